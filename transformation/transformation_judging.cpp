// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "transformation/transformation_judging.h"

#include "drills/answer_rules.h"

using namespace AnswerRules;

Verdict judgeTransformationAnswer(const QString& tidied, const QStringList& accepted)
{
    // Trimming comes first, so blanks around a lone "¿" still count as nothing typed.
    const QString typed = trimBlanks(tidied);
    if (typed.isEmpty() || typed == u"¿")
        return {.boxText = typed};
    // After an opening "¿", the second character is capitalised: "¿vais a escribirnos?" becomes
    // "¿Vais a escribirnos?", and the box shows it corrected.
    const CapitalCorrection corrected = capitaliseAt(typed, typed.startsWith(u'¿') ? 1 : 0);
    // The comparison is case-sensitive and exact.
    const bool right = accepted.contains(corrected.text);
    return {.boxText = corrected.text,
            .capitalCorrected = corrected.wasSmall,
            .outcome = right ? Verdict::Outcome::Right : Verdict::Outcome::Wrong};
}
