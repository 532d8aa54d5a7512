// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// What judging one answer found. Judging never touches a window: the drill
// window applies a verdict afterwards, in a fixed order (the box's text, the
// capital warning, then acceptance or refusal).
struct Verdict {
    enum class Outcome {
        NotJudged, // nothing to judge yet: an empty answer, or a capital just corrected
        Right,
        Wrong,
    };
    QString boxText;               // what the answer box shows from now on
    bool capitalCorrected = false; // a small opening letter became a capital
    Outcome outcome = Outcome::NotJudged;
};
