// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// What judging one answer found. Judging never touches a window: the drill
// window applies a verdict afterwards, in a fixed order (the box's text, the
// capital warning, then acceptance or refusal).
struct Verdict {
    QString boxText;               // what the answer box shows from now on
    bool capitalCorrected = false; // a small opening letter became a capital
    bool judged = false;           // false: nothing to judge (an empty answer)
    bool right = false;            // meaningful only when judged
};
