// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drills/answer_rules.h"

namespace AnswerRules {

namespace {
// Only U+0020 counts as a blank, so tabs and no-break spaces are never trimmed or collapsed and
// take part in every comparison.
constexpr QChar blank = u' ';
}

QString leftTrimBlanks(const QString& text)
{
    qsizetype start = 0;
    // A text made only of blanks runs the index to its size and comes out empty.
    while (start < text.size() && text[start] == blank)
        ++start;
    return text.mid(start);
}

QString rightTrimBlanks(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == blank)
        --end;
    return text.left(end);
}

QString trimBlanks(const QString& text)
{
    // An all-blank text comes out empty, because the right trim leaves nothing for the left trim
    // to scan.
    return leftTrimBlanks(rightTrimBlanks(text));
}

QString collapseBlankRuns(const QString& text)
{
    QString tidy;
    tidy.reserve(text.size());
    bool previousWasBlank = false;
    for (const QChar c : text) {
        const bool isBlank = c == blank;
        // The first blank of a run is kept and the rest dropped, because the flag follows every
        // character, kept or not: "a␣␣␣b" becomes "a␣b".
        if (!(isBlank && previousWasBlank))
            tidy.append(c);
        previousWasBlank = isBlank;
    }
    return tidy;
}

QString composed(const QString& text)
{
    return text.normalized(QString::NormalizationForm_C);
}

QString tidied(const QString& typed)
{
    // Blanks at the ends are not trimmed here, so the box keeps them and isRightAnswer trims them
    // when it judges.
    return collapseBlankRuns(composed(typed));
}

bool answerOpensSentence(const QString& leadCaption)
{
    const QString lead = trimBlanks(leadCaption);
    // Only the inverted marks open a sentence: a caption of "␣¿␣" trims to "¿" and counts, while
    // any other lead, such as "Yo", does not.
    return lead.isEmpty() || lead == u"¡" || lead == u"¿";
}

CapitalCorrection capitaliseAt(const QString& text, qsizetype at)
{
    // An empty text or a position outside it comes back unchanged, with wasSmall false.
    if (at < 0 || at >= text.size())
        return {text, false};
    qsizetype length = 1;
    char32_t character = text[at].unicode();
    // A lone high surrogate, with no low one after it, is treated as a single unit.
    if (text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
        character = QChar::surrogateToUcs4(text[at], text[at + 1]);
        length = 2;
    }
    const QString capital = QString::fromUcs4(&character, 1).toUpper();
    // A capital that grows into several letters (German "ß" becomes "SS") is
    // no capital of one letter: such a character has none.
    if (capital.size() != length || capital == text.mid(at, length))
        return {text, false};
    // Reaching this line means the upper-casing changed the character and kept its length, so the
    // learner's letter was small, as "é" becoming "É".
    QString corrected = text;
    corrected.replace(at, length, capital);
    return {corrected, true};
}

bool isRightAnswer(const QString& leadCaption, const QString& typed, const QString& tailCaption,
                   const QString& lead, const QString& answer, const QString& tail)
{
    // Blanks are dropped only where the captions meet the typed text, and only on the learner's
    // side. The stored lead, answer and tail are joined as they are, so they match only when they
    // carry no blanks at those joins.
    const QString candidate =
        rightTrimBlanks(leadCaption) + trimBlanks(typed) + leftTrimBlanks(tailCaption);
    return candidate == lead + answer + tail;
}

} // namespace AnswerRules
