// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "transformation/transformation_bank.h"
#include "transformation/transformation_exercises.h"

#include <QStringList>

// Every answer a transformation item accepts, letter for letter: its first
// and second answer, the answers as right as they are, and each of these as
// the exercise's rule also allows it.
QStringList acceptedAnswers(const TransformationItem& item, AlsoRightRule rule);

// The answer with a comma after its fronted complement, which ends with the
// word the cue names ("!! director": "Al director, lo buscan los
// periodistas."); the answer itself where the word is not found.
QString withCommaAfterFrontedComplement(const QString& answer, QStringView cue);
