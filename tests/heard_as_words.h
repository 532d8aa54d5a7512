// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Whether a screen reader says the text as words alone: letters, digits and
// blanks, and the marks that only end a word or a sentence (",", ".", "?",
// "!") or open a Spanish one ("¿", "¡"). Any other mark ("·", "/", ":", a lone
// ".", "…") a screen reader spells out at its usual punctuation level.
inline bool isSpokenAsWords(const QString& text)
{
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text[at];
        if (c.isLetterOrNumber() || c == u' ' || c == u'¿' || c == u'¡')
            continue;
        const bool endsAWord = at > 0 && (text[at - 1].isLetterOrNumber() ||
                                          QStringLiteral(".?!").contains(text[at - 1]));
        if (QStringLiteral(",.?!").contains(c) && endsAWord)
            continue;
        return false;
    }
    return true;
}
