// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drills/gap_judging.h"

#include "drills/answer_rules.h"

#include <algorithm>

using namespace AnswerRules;

Verdict judgeGapAnswer(const QString& tidied, const GapSentence& sentence)
{
    Verdict verdict{tidied};
    if (answerOpensSentence(sentence.leadCaption)) {
        // Only an answer that opens the sentence is trimmed and capitalised; any other is compared
        // as tidied.
        verdict.boxText = trimBlanks(tidied);
        // An empty trimmed answer returns before any outcome is set.
        if (verdict.boxText.isEmpty())
            return verdict;
        const CapitalCorrection corrected = capitaliseAt(verdict.boxText, 0);
        verdict.boxText = corrected.text;
        // Records that a small first letter was raised, so "me lo" becomes "Me lo" and is flagged.
        verdict.capitalCorrected = corrected.wasSmall;
    }
    const auto makesTheSentenceWith = [&](const QString& answer) {
        return isRightAnswer(sentence.leadCaption, verdict.boxText, sentence.tailCaption,
                             sentence.lead, answer, sentence.tail);
    };
    // The stored answer is tried first, and any_of stops at the first also-right answer that fits;
    // the lambda reads verdict by reference, so it compares the capitalised box text.
    const bool right =
        makesTheSentenceWith(sentence.answer) ||
        std::any_of(sentence.alsoRight.begin(), sentence.alsoRight.end(), makesTheSentenceWith);
    verdict.outcome = right ? Verdict::Outcome::Right : Verdict::Outcome::Wrong;
    return verdict;
}
