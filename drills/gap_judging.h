// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drills/verdict.h"

#include <QStringList>

// The sentence of a gap item as it stands on screen and as the bank has it.
struct GapSentence {
    QString leadCaption; // the lead as its label shows it, with its blank
    QString tailCaption; // the tail as its label shows it, with its blank
    QString lead;
    QString answer;
    QString tail;
    QStringList alsoRight; // other answers as right as the stored one
};

// Judges a tidied answer to a gap item. An answer that opens the sentence is
// trimmed and starts with a capital; an empty one is not judged. The answer is
// right when lead, answer and tail make the stored sentence letter for letter,
// or the sentence with one of the answers that are as right.
Verdict judgeGapAnswer(const QString& tidied, const GapSentence& sentence);
