// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drills/unit10_exercises.h"

#include "drills/exercise_descriptions.h"
#include "drills/unit10_bank.h"

namespace {

using namespace Unit10Bank;

// The items of the bank's sections named.
constexpr ExerciseItems items(std::initializer_list<std::span<const Unit10Item>> named)
{
    return itemsOf<Unit10Item>(sections, named);
}

// clang-format off
const ExerciseRow unit10ExercisesRows[] = {
    // twips               caption   button      code      items   description                          instruction  object forms      prompt
    {{6480, 0, 855, 495}, u"10/&5", {"Command5", u"10/5.", items({exercise5}),  ExerciseDescription::unit10Exercise5, {},          ObjectForms::Any, ItemPrompt::Preposition}},
    {{7320, 0, 855, 495}, u"10/&6", {"Command6", u"10/6.", items({exercise6}), ExerciseDescription::unit10Exercise6, {},          ObjectForms::Any, ItemPrompt::PrepositionSymbol}},
};
// clang-format on

} // namespace

constinit const std::span<const ExerciseRow> unit10Exercises(unit10ExercisesRows);
