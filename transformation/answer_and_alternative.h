// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Both accepted answers of an item as the model and the solution show them,
// "first / second"; an item with one answer shows it alone, with no bare
// " / " after it.
QString answerAndAlternative(const QString& answer, const QString& alternative);
