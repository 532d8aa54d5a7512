// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drills/item_range.h"

#include <functional>

// Draws the next item of a run: uniform over the unanswered items of the
// exercise, taken in the bank's order, from one random number r in [0, 1).
// With every item of one run first..last unanswered this is the whole part of
// (last - first + 1) * r + first. The work is one pass over the items; -1
// when none of them is left.
int drawItem(const ExerciseItems& items, const std::function<bool(int)>& isAnswered, double r);

// The first item of a run: any of the exercise's.
int drawFirstItem(const ExerciseItems& items, double r);

// The next item of a run in which `shown` items of the exercise have been
// shown: -1 once every one of them has, and then no random number is asked for.
int drawNextItem(const ExerciseItems& items, int shown, const std::function<bool(int)>& isAnswered,
                 const std::function<double()>& random);
