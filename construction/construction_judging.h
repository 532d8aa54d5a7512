// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drills/verdict.h"

#include <QStringList>

// Judges a tidied answer to a sentence-construction item. The answer is
// trimmed. A statement that starts with a small letter gets its capital and is
// not judged yet: the learner sees the correction and presses Enter again. A
// question is taken as typed. The answer is right when it is one of the
// accepted sentences as the window shows them, letter for letter.
Verdict judgeConstructionAnswer(const QString& tidied, bool question,
                                const QStringList& acceptedSentences);
