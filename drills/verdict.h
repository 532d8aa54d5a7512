// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>

class AnswerBox;

// What judging one answer found. Judging never touches a window: the window
// applies a verdict afterwards with applyVerdict.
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

// What a window does on each finding of a verdict. A right answer hands on
// the answer as accepted: the box's text, tidied and its capital corrected.
struct VerdictSteps {
    std::function<void()> capitalCorrected;
    std::function<void(const QString& accepted)> right;
    std::function<void()> wrong;
};

// Applies a verdict, always in this order: the answer box takes its new text,
// the step for a corrected capital runs, then the step for the outcome. An
// answer not judged yet keeps the keys in the box, at the end of its text.
void applyVerdict(const Verdict& verdict, AnswerBox* box, const VerdictSteps& steps);
