// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drills/unit5_exercises.h"

#include "drills/exercise_descriptions.h"
#include "drills/unit5_bank.h"

namespace {

using namespace Unit5Bank;
using namespace ExerciseDescription;

// The items of the bank's sections named.
constexpr ExerciseItems items(std::initializer_list<std::span<const GapItem>> named)
{
    return itemsOf<GapItem>(sections, named);
}

// "3+4+7" runs the items of the exercises it is named after and no other: a
// section added to the bank joins it only once it is named here.
const ExerciseItems exercises3and4and7 =
    items({exercise3, exercise4a, exercise4b, exercise4c, exercise7a, exercise7b});

// The instructions the main menu writes; the window's own buttons leave the
// instruction line as it is.
constexpr QStringView finishSentence = u"Termine la oración según el modelo:";
constexpr QStringView answerModel = u"Conteste según el modelo:";
constexpr QStringView answerOrFinish = u"Conteste o termine la oración, según el caso:";

// clang-format off
// "4/&a" and "4/&c" share their access keys with "&Ayuda" and "&Comenzar":
// Alt+A and Alt+C move the focus between the two controls that share them,
// and Space or Enter then presses the one the learner wants. Kept as the
// window has always had them.
const ExerciseRow unit5ExercisesRows[] = {
    // twips                  caption    button       code       items                description               instruction  object forms
    //  icon on the menu      caption    top   left   picture        code       instruction
    {{5280, 0, 735, 495},    u"&3",     {"Command5",  u"5/3.",   items({exercise3}),  unit5Exercise3,           {},          ObjectForms::LoLaOnly},
     {"AniButton9",           u"5/&3",   960,  120,   "5-3",         u"5/3:",   finishSentence}},
    {{6000, 0, 735, 495},    u"4/&a",   {"Command6",  u"5/4/a.", items({exercise4a}), unit5Exercise4a,          {},          ObjectForms::Any},
     {"AniButton1",           u"5/&4/a", 960,  1080,  "5-4-a",       u"5/4/a:", answerModel}},
    {{6720, 0, 735, 495},    u"&4/b",   {"Command7",  u"5/4/b.", items({exercise4b}), unit5Exercise4b,          {},          ObjectForms::Any},
     {"AniButton3",           u"5/4/&b", 960,  2040,  "5-4-b",       u"5/4/b:", answerModel}},
    {{7440, 0, 735, 495},    u"4/&c",   {"Command8",  u"5/4/c.", items({exercise4c}), unit5Exercise4c,          {},          ObjectForms::Any},
     {"AniButton10",          u"5/4/&c", 960,  3000,  "5-4-c",       u"5/4/c:", answerModel}},
    {{8160, 0, 735, 495},    u"&7/a",   {"Command9",  u"5/7/a.", items({exercise7a}), unit5Exercise7a,          {},          ObjectForms::Any},
     {"AniButton11",          u"5/7/&a", 960,  3960,  "5-7-a",       u"5/7/a:", answerModel}},
    {{8880, 0, 735, 495},    u"7/&b",   {"Command10", u"5/7/b.", items({exercise7b}), unit5Exercise7b,          {},          ObjectForms::Any},
     {"AniButton4",           u"5/&7/b", 960,  4920,  "5-7-b",       u"5/7/b:", answerModel}},
    {{8520, 480, 1095, 495}, u"3&+4+7", {"Command11", u"3+4+7.", exercises3and4and7,  unit5Exercises3and4and7,  {},          ObjectForms::Any},
     {"AniButton5",           u"3&+4+7", 2400, 120,   "3plus4plus7", u"3+4+7.", answerOrFinish}},
};
// clang-format on

} // namespace

constinit const std::span<const ExerciseRow> unit5Exercises(unit5ExercisesRows);
