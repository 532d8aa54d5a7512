// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drills/unit5_exercises.h"

#include "drills/exercise_descriptions.h"

// clang-format off
const std::array<Unit5Exercise, 7> unit5Exercises{{
    {{5280, 0, 735, 495},    u"&3",     {"Command5",  u"5/3.",   0, 11,
        ExerciseDescription::unit5Exercise3}},
    {{6000, 0, 735, 495},    u"4/&a",   {"Command6",  u"5/4/a.", 12, 18,
        ExerciseDescription::unit5Exercise4a}},
    {{6720, 0, 735, 495},    u"&4/b",   {"Command7",  u"5/4/b.", 19, 27,
        ExerciseDescription::unit5Exercise4b}},
    {{7440, 0, 735, 495},    u"4/&c",   {"Command8",  u"5/4/c.", 28, 41,
        ExerciseDescription::unit5Exercise4c}},
    {{8160, 0, 735, 495},    u"&7/a",   {"Command9",  u"5/7/a.", 42, 52,
        ExerciseDescription::unit5Exercise7a}},
    {{8880, 0, 735, 495},    u"7/&b",   {"Command10", u"5/7/b.", 53, 59,
        ExerciseDescription::unit5Exercise7b}},
    {{8520, 480, 1095, 495}, u"3&+4+7", {"Command11", u"3+4+7.", 0, 59,
        ExerciseDescription::unit5Exercises3and4and7}},
}};
// clang-format on
