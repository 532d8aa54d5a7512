// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drills/item_range.h"
#include "drills/unit10_item.h"

#include <span>
#include <vector>

// The 29 items of the Unit 10 preposition drills: a section for each
// exercise, named after it, in the order the bank holds them.
namespace Unit10Bank {

// clang-format off
// {cue or ".", lead, answer, tail, person hint, also right}, person picture, preposition symbol
// Also right: él, ellos and usted may refer to the subject as sí does, and
// "mismo" may stress it; a relation the symbol shows may take another
// preposition that says the same.
inline constexpr Unit10Item exercise5[] = { // 10/5
    {{u"para", u"El cartero trae una carta", u"para ti", u".", u""}, 33, Symbol::Keep},
    {{u"en", u"Las chicas piensan", u"en él", u".", u""}, 35, Symbol::Keep},
    {{u"con", u"Todos los días me encuentro", u"contigo", u".", u""}, 34, Symbol::Keep},
    {{u"a", u"Los niños se dirigen", u"a vosotros", u".", u""}, 41, Symbol::Keep},
    {{u"A la derecha de", u"", u"A la derecha de usted", u"hay una puerta.", u""}, 37, Symbol::Keep},
    {{u"con", u"A María le gusta bailar", u"conmigo", u".", u""}, 31, Symbol::Keep},
    {{u"de", u"Vamos a despedirnos", u"de ellas", u".", u""}, 44, Symbol::Keep},
    {{u"con", u"Voy al cine", u"con ella", u".", u""}, 36, Symbol::Keep},
    {{u"entre", u"", u"Entre nosotros", u"no hay extranjeros.", u""}, 39, Symbol::Keep},
    {{u"para", u"Pedro compra un libro", u"para sí", u".", u"Pedro", {u"para él", u"para sí mismo", u"para él mismo"}}, 0, Symbol::Keep},
    {{u"con", u"No vamos a llevar mucha ropa", u"con nosotros", u".", u""}, 39, Symbol::Keep},
    {{u"con", u"Usted va a traer unos libros", u"consigo", u".", u"", {u"con usted"}}, 37, Symbol::Keep},
    {{u"frente a", u"", u"Frente a mí", u"veo a un hombre muy fuerte.", u""}, 31, Symbol::Keep},
    {{u"lejos de", u"Sus hijos no viven", u"lejos de ellos", u".", u""}, 43, Symbol::Keep},
    {{u"cerca de", u"Ellos siempre desean tener a sus hijos", u"cerca de sí", u".", u"", {u"cerca de ellos", u"cerca de sí mismos", u"cerca de ellos mismos"}}, 43, Symbol::Keep},
    {{u"de", u"Recibo muchos regalos", u"de ti", u".", u""}, 33, Symbol::Keep},
};
inline constexpr Unit10Item exercise6[] = { // 10/6
    {{u".", u"El perro corre", u"detrás de vosotros", u".", u"", {u"tras vosotros", u"tras de vosotros"}}, 41, Symbol::Behind},
    {{u".", u"Los niños juegan", u"con ella", u".", u""}, 36, Symbol::None},
    {{u".", u"El libro está", u"delante de ti", u".", u"", {u"enfrente de ti", u"frente a ti", u"ante ti"}}, 33, Symbol::InFront},
    {{u".", u"Las chicas toman el sol", u"junto a nosotros", u".", u"", {u"al lado de nosotros"}}, 39, Symbol::Beside},
    {{u".", u"", u"Entre ustedes", u"hay muchas chicas bonitas.", u""}, 46, Symbol::Between},
    {{u".", u"Quiero despedirme", u"de ti", u".", u""}, 33, Symbol::None},
    {{u".", u"Siempre estoy pensando", u"en ella", u".", u""}, 36, Symbol::None},
    {{u".", u"Isabel camina", u"delante de mí", u".", u"", {u"ante mí"}}, 31, Symbol::InFront},
    {{u".", u"Ella desea encontrarse", u"contigo", u".", u""}, 33, Symbol::None},
    {{u".", u"", u"Cerca de usted", u"hay un buzón.", u""}, 37, Symbol::Near},
    {{u".", u"Recibimos", u"de ti", u"pocas cartas.", u""}, 33, Symbol::None},
    {{u".", u"Voy a dirigirme", u"a él", u".", u""}, 35, Symbol::None},
    {{u".", u"Vives", u"lejos de mí", u".", u""}, 31, Symbol::Far},
};
// clang-format on

inline constexpr std::span<const Unit10Item> sections[] = {exercise5, exercise6};
inline constexpr auto items = joined<Unit10Item, itemCount<Unit10Item>(sections)>(sections);

} // namespace Unit10Bank

// The bank the Unit 10 window draws from.
inline constexpr std::span<const Unit10Item> unit10Bank(Unit10Bank::items);

// Its items as gap items, for the window that judges them so.
std::vector<GapItem> unit10GapItems();
