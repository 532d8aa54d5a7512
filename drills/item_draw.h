// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

// Draws the next item of a run: uniform over the unanswered items of
// first..last, from one random number r in [0, 1). With every item unanswered
// this is the whole part of (last - first + 1) * r + first. The work is one
// pass over the range; -1 when no item of the range is left.
int drawItem(int first, int last, const std::function<bool(int)>& isAnswered, double r);
