// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// How a typed answer is tidied and judged. Only blanks (U+0020) are trimmed
// or collapsed; everything else is compared exactly, letter for letter.
namespace AnswerRules {

QString trimBlanks(const QString& text);
QString leftTrimBlanks(const QString& text);
QString rightTrimBlanks(const QString& text);

// Every run of two or more blanks becomes one blank; blanks at the ends are
// shortened the same way, not removed.
QString collapseBlankRuns(const QString& text);

// Text that looks the same is judged the same: a decomposed "á" from an input
// method counts as the precomposed letter.
QString composed(const QString& text);

// How every window tidies a typed answer before judging it: composed, and its
// runs of blanks collapsed. The box shows the result, so the learner sees it.
QString tidied(const QString& typed);

// The answer opens the sentence when nothing but an opening mark stands before it.
bool answerOpensSentence(const QString& leadCaption);

struct CapitalCorrection {
    QString text;
    bool wasSmall = false; // the learner typed a small letter that now is a capital
};

// Upper-cases the character (a whole code point) that starts at position `at`,
// the Spanish accented letters included; a character without a capital stays.
CapitalCorrection capitaliseAt(const QString& text, qsizetype at);

// The whole sentence the learner built equals the stored one.
bool isRightAnswer(const QString& leadCaption, const QString& typed, const QString& tailCaption,
                   const QString& lead, const QString& answer, const QString& tail);

} // namespace AnswerRules
