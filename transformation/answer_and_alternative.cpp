// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "transformation/answer_and_alternative.h"

QString answerAndAlternative(const QString& answer, const QString& alternative)
{
    if (alternative.isEmpty())
        return answer;
    return answer + QStringLiteral(" / ") + alternative;
}
