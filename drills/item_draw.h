// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

// Draws the next item of a run: uniform over the unanswered items of
// first..last, from one random number r in [0, 1). With every item unanswered
// this is the whole part of (last - first + 1) * r + first. The work is one
// pass over the range; -1 when no item of the range is left.
int drawItem(int first, int last, const std::function<bool(int)>& isAnswered, double r);

// The first item of a run: any of first..last.
int drawFirstItem(int first, int last, double r);

// The next item of a run in which `shown` items of first..last have been
// shown: -1 once every one of them has, and then no random number is asked for.
int drawNextItem(int first, int last, int shown, const std::function<bool(int)>& isAnswered,
                 const std::function<double()>& random);
