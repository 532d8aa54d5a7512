// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "transformation/transformation_exercises.h"

#include "drills/exercise_descriptions.h"
#include "transformation/transformation_bank.h"

namespace {

constexpr QStringView transform = u"Transforme la oración según el modelo:";
constexpr QStringView answerModel = u"Conteste según el modelo:";
constexpr QStringView complement = u"El complemento directo o el complemento indirecto.";
constexpr QStringView complementPerson = u"La persona gramatical(Complemento)";

} // namespace

using namespace ExerciseDescription;

namespace {

using namespace TransformationBank;

// The items of the bank's sections named.
constexpr ExerciseItems items(std::initializer_list<std::span<const TransformationItem>> named)
{
    return itemsOf<TransformationItem>(sections, named);
}

// "9/&11" and "&10/11" share Alt+1: it moves the focus between the two
// buttons, and Space or Enter then presses the one the learner wants. Kept as
// the window has always had them.
// Each row: the button (twips, caption) and its exercise (button, code, items,
// description, instruction); its icon on the main menu (name, caption, top,
// left, picture, the code and instruction the menu writes); then what
// Solución and Modelo show, the model item, and the hover texts of the cue
// and the picture.
// clang-format off
const TransformationExercise transformationExercisesRows[] = {
    {{{6495, 0, 975, 495}, u"9/&11",
      {"Command5", u"9/11.", items({exercise9_11}), unit9Exercise11, transform},
      {"AniButton14", u"9/&11", 2400, 3000, "9-11", u"9/11:", transform}},
     ShownAnswers::Both, &exercise9_11[0], ModelLead::Cue, u"", 10,
     u"El verbo auxiliar (estar, ir, tener que, etc.)", u""},
    {{{5520, 0, 975, 495}, u"&5/8",
      {"Command6", u"5/8.", items({exercise5_8}), unit5Exercise8, transform},
      {"AniButton15", u"&5/8", 2400, 1080, "5-8", u"5/8:", transform}},
     ShownAnswers::First, &exercise5_8[0], ModelLead::Cue, u"", 5,
     complement, u"", AlsoRightRule::CommaAfterFrontedComplement},
    {{{7470, 0, 975, 495}, u"10/&7",
      {"Command7", u"10/7.", items({exercise10_7}), unit10Exercise7, answerModel},
      {"AniButton13", u"&10/7", 3840, 600, "10-7", u"10/7:", answerModel}},
     ShownAnswers::First, &exercise10_7[0], ModelLead::Words, u"(2)", 5,
     u"", complementPerson},
    {{{8445, 0, 975, 495}, u"10/&8",
      {"Command8", u"10/8.", items({exercise10_8}), unit10Exercise8, answerModel},
      {"AniButton16", u"10/&8", 3840, 1560, "10-8", u"10/8:", answerModel}},
     ShownAnswers::First, &exercise10_8[0], ModelLead::Cue, u"", 5,
     complement, u""},
    {{{7470, 480, 975, 495}, u"&10/11",
      {"Command9", u"10/11.", items({exercise10_11}), unit10Exercise11, answerModel},
      {"AniButton2", u"10&/11", 3840, 3480, "10-11", u"10/11:", answerModel}},
     ShownAnswers::Both, &exercise10_11[0], ModelLead::Words, u"(usted)", 5,
     u"", complementPerson},
    // The status line describes 10/10 by the words of 10/5 and 10/6, as it
    // always has; the button's hover text and the icon's name the exercise.
    {{{6495, 480, 975, 495}, u"1&0/10",
      {"Command10", u"10/10.", items({exercise10_10}),
       u"Unidad 10, ejercicio 10: Pronombres personales tónicos, uso con preposiciones (para mí, delante de ti, etc.)",
       answerModel},
      {"AniButton6", u"1&0/10", 3840, 2520, "10-10", u"10/10:", answerModel, unit10Exercise10},
      u"Unidad 10, ejercicio 10: Pronombres reflexivos átonos y tónicos, uso con preposiciones (me ... a mí mismo, de mí mismo, etc.)"},
     ShownAnswers::Both, &exercise10_10[0], ModelLead::Nothing, u"", 0,
     u"", u""},
    {{{8445, 480, 975, 495}, u"11/1&2",
      {"Command11", u"11/12.", items({exercise11_12}), unit11Exercise12, answerModel},
      {"AniButton7", u"11/12", 3840, 4440, "11-12", u"11/12:", answerModel}},
     ShownAnswers::Both, &exercise11_12[0], ModelLead::Words, u"(2)", 1,
     u"", u"La persona gramatical(Sujeto)"},
};
// clang-format on

} // namespace

constinit const std::span<const TransformationExercise>
    transformationExercises(transformationExercisesRows);
