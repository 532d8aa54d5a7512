// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringView>

// What each exercise practises, as the status lines describe it.
namespace ExerciseDescription {

// clang-format off
inline constexpr QStringView unit5Exercise3 =
    u"Unidad 5, ejercicio 3: Pronombres personales átonos, complemento directo, 3ra persona (lo/la, los/las)";
// Each constant views a UTF-16 literal with static storage, so the view stays valid for the whole
// run and can sit in exercise tables by value; the accented letters need no conversion when a
// status line shows them.
inline constexpr QStringView unit5Exercise4a =
    u"Unidad 5, ejercicio 4/a: Pronombres personales átonos, complemento directo y complemento indirecto, 3ra persona (lo/la, los/las; le/les)";
// The 4/b text below has the same wording apart from its code, so a change to the topic belongs in
// both.
inline constexpr QStringView unit5Exercise4b =
    u"Unidad 5, ejercicio 4/b: Pronombres personales átonos, complemento directo y complemento indirecto (me/nos, te/os; lo/la, los/las; le/les)";
inline constexpr QStringView unit5Exercise4c =
    u"Unidad 5, ejercicio 4/c: Pronombres personales átonos, complemento directo y complemento indirecto (me/nos, te/os; lo/la, los/las; le/les)";
inline constexpr QStringView unit5Exercise7a =
    u"Unidad 5, ejercicio 7/a: Pronombres personales átonos, concurrencia de dos pronombres (me lo, te las; se la, etc.)";
// Like 4/b and 4/c, 7/a and 7/b differ only in their code.
inline constexpr QStringView unit5Exercise7b =
    u"Unidad 5, ejercicio 7/b: Pronombres personales átonos, concurrencia de dos pronombres (me lo, te las; se la, etc.)";
// Names three exercises at once and gives only the topic they share, without the example forms
// that the single exercises list.
inline constexpr QStringView unit5Exercises3and4and7 =
    u"Unidad 5, ejercicios 3, 4 y 7: Pronombres personales átonos, combinación de dos pronombres";
inline constexpr QStringView unit5Exercise8 =
    u"Unidad 5, ejercicio 8: Pronombres personales átonos, uso redundante (El libro lo leo.)";
// Lists the same examples as 7/a and 7/b but calls the topic combinación rather than concurrencia.
inline constexpr QStringView unit5Exercise9 =
    u"Unidad 5, ejercicio 9: Pronombres personales átonos, combinación de dos pronombres (me lo, te las; se la, etc.)";
inline constexpr QStringView unit9Exercise11 =
    u"Unidad 9, ejercicio 11: Pronombres personales átonos con infinitivo o gerundio (Lo quiero leer./Quiero leerlo.)";
inline constexpr QStringView unit10Exercise5 =
    u"Unidad 10, ejercicio 5: Pronombres personales tónicos, uso con preposiciones (para mí, delante de ti, etc.)";
// Exercise 6 repeats exercise 5's wording, as exercise 8 repeats exercise 7's, so each pair is
// told apart only by its code.
inline constexpr QStringView unit10Exercise6 =
    u"Unidad 10, ejercicio 6: Pronombres personales tónicos, uso con preposiciones (para mí, delante de ti, etc.)";
inline constexpr QStringView unit10Exercise7 =
    u"Unidad 10, ejercicio 7: Pronombres personales tónicos, complemento directo y complemento indirecto (a mí [me], a ti [te], etc.)";
inline constexpr QStringView unit10Exercise8 =
    u"Unidad 10, ejercicio 8: Pronombres personales tónicos, complemento directo y complemento indirecto (a mí [me], a ti [te], etc.)";
inline constexpr QStringView unit10Exercise10 =
    u"Unidad 10, ejercicio 10: Pronombres reflexivos átonos y tónicos, uso con preposiciones (me ...  a mí mismo, de mí mismo, etc.)";
// The parenthesis shows one sentence in both orders, the pronouns before the verb and attached to
// the infinitive.
inline constexpr QStringView unit10Exercise11 =
    u"Unidad 10, ejercicio 11: Pronombres personales tónicos, uso con infinitivo y gerundio (Te lo quiero dar a ti./Quiero dártelo a ti.)";
inline constexpr QStringView unit11Exercise12 =
    u"Unidad 11, ejercicio 12: Pronombres personales átonos, uso con el imperativo (Dámelo./No me lo des.)";
// clang-format on

} // namespace ExerciseDescription
