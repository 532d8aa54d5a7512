// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drills/gap_item.h"

#include <QRect>
#include <array>

struct Unit5Exercise {
    QRect geometry; // in twips
    QStringView caption;
    DrillExercise exercise;
};

// The exercise buttons of the Unit 5 window, in the order in which the
// chosen exercise is looked for.
extern const std::array<Unit5Exercise, 7> unit5Exercises;
