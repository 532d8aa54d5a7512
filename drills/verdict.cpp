// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drills/verdict.h"

#include "ui/answer_box.h"

void applyVerdict(const Verdict& verdict, AnswerBox* box, const VerdictSteps& steps)
{
    // The box takes the corrected text in one go, since a long paste makes
    // every change of the box's text cost a new layout of the whole line; an
    // unchanged text keeps its caret.
    if (box->text() != verdict.boxText)
        box->setText(verdict.boxText);
    if (verdict.capitalCorrected)
        steps.capitalCorrected();
    switch (verdict.outcome) {
    case Verdict::Outcome::NotJudged:
        box->focusAtEnd();
        break;
    case Verdict::Outcome::Right:
        steps.right(verdict.boxText);
        break;
    case Verdict::Outcome::Wrong:
        steps.wrong();
        break;
    }
}
