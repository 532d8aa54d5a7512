// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drills/exercise_row.h"

#include <span>

// The exercise buttons of the Unit 10 window: 10/5 and 10/6, in that order.
extern const std::span<const ExerciseRow> unit10Exercises;
