// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drills/unit10_exercises.h"

#include "drills/exercise_descriptions.h"
#include "drills/unit10_bank.h"

namespace {

using namespace Unit10Bank;
using namespace ExerciseDescription;

// The items of the bank's sections named.
constexpr ExerciseItems items(std::initializer_list<std::span<const Unit10Item>> named)
{
    return itemsOf<Unit10Item>(sections, named);
}

// The instruction the main menu writes, two blanks after "preposición" as it
// has always had them; the window's own buttons leave the line as it is.
constexpr QStringView preposition =
    u"Complete con la preposición  y el pronombre personal adecuado:";

// clang-format off
const ExerciseRow unit10ExercisesRows[] = {
    // twips               caption   button      code      items                description      instruction  object forms      prompt
    //  icon on the menu   caption   top   left  picture  code      instruction
    {{6480, 0, 855, 495}, u"10/&5", {"Command5", u"10/5.", items({exercise5}), unit10Exercise5, {},          ObjectForms::Any, ItemPrompt::Preposition},
     {"AniPushButton1",    u"&10/5", 2400, 3960, "10-5",  u"10/5.", preposition}},
    {{7320, 0, 855, 495}, u"10/&6", {"Command6", u"10/6.", items({exercise6}), unit10Exercise6, {},          ObjectForms::Any, ItemPrompt::PrepositionSymbol},
     {"AniPushButton2",    u"10/&6", 2400, 4920, "10-6",  u"10/6.", preposition}},
};
// clang-format on

} // namespace

constinit const std::span<const ExerciseRow> unit10Exercises(unit10ExercisesRows);
