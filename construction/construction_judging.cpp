// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "construction/construction_judging.h"

#include "drills/answer_rules.h"

using namespace AnswerRules;

Verdict judgeConstructionAnswer(const QString& tidied, bool question,
                                const QStringList& acceptedSentences)
{
    // Trimming comes first, so the capital check, the box text and the comparison all work on the
    // same trimmed answer.
    const QString typed = trimBlanks(tidied);
    if (!question) {
        const CapitalCorrection corrected = capitaliseAt(typed, 0);
        if (corrected.wasSmall)
            return {.boxText = corrected.text,
                    .capitalCorrected = true,
                    .outcome = Verdict::Outcome::NotJudged};
    }
    // This return does not set capitalCorrected; contains() compares case-sensitively, letter for
    // letter, so a missing accent or mark makes the answer Wrong.
    return {.boxText = typed,
            .outcome = acceptedSentences.contains(typed) ? Verdict::Outcome::Right
                                                         : Verdict::Outcome::Wrong};
}
