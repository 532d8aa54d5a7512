// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drills/gap_item.h"

#include <span>

// The sixty items of the Unit 5 drills, in item order: 0-11 exercise 3,
// 12-18 4/a, 19-27 4/b, 28-41 4/c, 42-52 7/a, 53-59 7/b.
extern const std::span<const GapItem> unit5Bank;
