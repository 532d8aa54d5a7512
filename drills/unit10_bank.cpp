// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drills/unit10_bank.h"

namespace {

// clang-format off
const Unit10Item unit10BankRows[] = {
    // {cue or ".", lead, answer, tail, person hint, also right}, person picture, preposition symbol
    // Also right: él, ellos and usted may refer to the subject as sí does, and
    // "mismo" may stress it; a relation the symbol shows may take another
    // preposition that says the same.
    // 10/5
    {{u"para", u"El cartero trae una carta", u"para ti", u".", u""}, 33, Symbol::Keep}, // 0
    {{u"en", u"Las chicas piensan", u"en él", u".", u""}, 35, Symbol::Keep}, // 1
    {{u"con", u"Todos los días me encuentro", u"contigo", u".", u""}, 34, Symbol::Keep}, // 2
    {{u"a", u"Los niños se dirigen", u"a vosotros", u".", u""}, 41, Symbol::Keep}, // 3
    {{u"A la derecha de", u"", u"A la derecha de usted", u"hay una puerta.", u""}, 37, Symbol::Keep}, // 4
    {{u"con", u"A María le gusta bailar", u"conmigo", u".", u""}, 31, Symbol::Keep}, // 5
    {{u"de", u"Vamos a despedirnos", u"de ellas", u".", u""}, 44, Symbol::Keep}, // 6
    {{u"con", u"Voy al cine", u"con ella", u".", u""}, 36, Symbol::Keep}, // 7
    {{u"entre", u"", u"Entre nosotros", u"no hay extranjeros.", u""}, 39, Symbol::Keep}, // 8
    {{u"para", u"Pedro compra un libro", u"para sí", u".", u"Pedro", {u"para él", u"para sí mismo", u"para él mismo"}}, 0, Symbol::Keep}, // 9
    {{u"con", u"No vamos a llevar mucha ropa", u"con nosotros", u".", u""}, 39, Symbol::Keep}, // 10
    {{u"con", u"Usted va a traer unos libros", u"consigo", u".", u"", {u"con usted"}}, 37, Symbol::Keep}, // 11
    {{u"frente a", u"", u"Frente a mí", u"veo a un hombre muy fuerte.", u""}, 31, Symbol::Keep}, // 12
    {{u"lejos de", u"Sus hijos no viven", u"lejos de ellos", u".", u""}, 43, Symbol::Keep}, // 13
    {{u"cerca de", u"Ellos siempre desean tener a sus hijos", u"cerca de sí", u".", u"", {u"cerca de ellos", u"cerca de sí mismos", u"cerca de ellos mismos"}}, 43, Symbol::Keep}, // 14
    {{u"de", u"Recibo muchos regalos", u"de ti", u".", u""}, 33, Symbol::Keep}, // 15
    // 10/6
    {{u".", u"El perro corre", u"detrás de vosotros", u".", u"", {u"tras vosotros", u"tras de vosotros"}}, 41, Symbol::Behind}, // 16
    {{u".", u"Los niños juegan", u"con ella", u".", u""}, 36, Symbol::None}, // 17
    {{u".", u"El libro está", u"delante de ti", u".", u"", {u"enfrente de ti", u"frente a ti", u"ante ti"}}, 33, Symbol::InFront}, // 18
    {{u".", u"Las chicas toman el sol", u"junto a nosotros", u".", u"", {u"al lado de nosotros"}}, 39, Symbol::Beside}, // 19
    {{u".", u"", u"Entre ustedes", u"hay muchas chicas bonitas.", u""}, 46, Symbol::Between}, // 20
    {{u".", u"Quiero despedirme", u"de ti", u".", u""}, 33, Symbol::None}, // 21
    {{u".", u"Siempre estoy pensando", u"en ella", u".", u""}, 36, Symbol::None}, // 22
    {{u".", u"Isabel camina", u"delante de mí", u".", u"", {u"ante mí"}}, 31, Symbol::InFront}, // 23
    {{u".", u"Ella desea encontrarse", u"contigo", u".", u""}, 33, Symbol::None}, // 24
    {{u".", u"", u"Cerca de usted", u"hay un buzón.", u""}, 37, Symbol::Near}, // 25
    {{u".", u"Recibimos", u"de ti", u"pocas cartas.", u""}, 33, Symbol::None}, // 26
    {{u".", u"Voy a dirigirme", u"a él", u".", u""}, 35, Symbol::None}, // 27
    {{u".", u"Vives", u"lejos de mí", u".", u""}, 31, Symbol::Far}, // 28
};
// clang-format on

} // namespace

constinit const std::span<const Unit10Item> unit10Bank(unit10BankRows);

std::vector<GapItem> unit10GapItems()
{
    std::vector<GapItem> items;
    for (const Unit10Item& row : unit10Bank)
        items.push_back(row.text);
    return items;
}
