// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drills/verdict.h"

#include <QStringList>

// Judges a tidied answer to a transformation item: the whole sentence, trimmed,
// starting with a capital (after an opening "¿", the letter that follows it).
// Nothing typed, or a bare "¿", is not judged. The answer is right when it is
// one of the item's accepted answers, letter for letter.
Verdict judgeTransformationAnswer(const QString& tidied, const QStringList& accepted);
