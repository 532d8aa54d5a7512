// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drills/gap_item.h"
#include "drills/item_range.h"

#include <span>

// The items of the Unit 5 drills: a section for each exercise, named
// after it, in the order the bank holds them.
namespace Unit5Bank {

// clang-format off
// base sentence, lead, answer, tail, person hint, also right, "le" for a man
// Also right: where the tail names the indirect object, it may be doubled
// by "se" before the object pronoun, as Spanish mostly does; where no hint
// names the askers, they may be answered as ustedes ("se") as well as
// vosotros ("os"), and one asker as usted ("le") as well as tú ("te").
inline constexpr GapItem exercise3[] = { // 5/3
    {u"Pedro ve a Carmen.", u"Yo también", u"la veo", u".", u""},
    {u"El periodista busca al director.", u"Tú también", u"lo buscas", u".", u"", {}, u"le buscas"},
    {u"La maestra enseña a los niños.", u"El maestro también", u"los enseña", u".", u""},
    {u"Tú esperas a las chicas.", u"Yo también", u"las espero", u".", u""},
    {u"El conserje saluda al huésped.", u"Los camareros también", u"lo saludan", u".", u"", {}, u"le saludan"},
    {u"Los alumnos visitan a la profesora.", u"Los profesores también", u"la visitan", u".", u""},
    {u"Allí vemos unos árboles.", u"El chófer también", u"los ve", u".", u""},
    {u"Miguel come paella.", u"Nosotros también", u"la comemos", u".", u""},
    {u"Yo leo el periódico.", u"El señor Toro también", u"lo lee", u".", u""},
    {u"Nosotros miramos los coches.", u"Vosotros también", u"los miráis", u".", u""},
    {u"Tú escribes las cartas.", u"Ellos también", u"las escriben", u".", u""},
    {u"Yo abro el libro.", u"Tú también", u"lo abres", u".", u""},
};
// Seven questions answered with "Sí," and one object pronoun; they follow the twelve of 5/3 in
// sections. Only the last takes another answer, "se la vendemos", because its tail "al médico"
// names the indirect object that "se" may double.
inline constexpr GapItem exercise4a[] = { // 5/4/a
    {u"¿Hablas a los extranjeros de la fábrica?", u"Sí,", u"les hablo", u"de la fábrica.", u""},
    {u"¿Escribes una carta a María?", u"Sí,", u"le escribo", u"una carta.", u""},
    {u"¿Entrega usted la llave a los huéspedes?", u"Sí,", u"les entrego", u"la llave.", u""},
    {u"¿Explica la profesora la gramática?", u"Sí,", u"la explica", u".", u""},
    {u"¿Esperáis a las chicas?", u"Sí,", u"las esperamos", u".", u""},
    {u"¿Vendes el coche al director?", u"Sí,", u"le vendo", u"el coche.", u""},
    {u"¿Vendéis la casa al médico?", u"Sí,", u"la vendemos", u"al médico.", u"", {u"se la vendemos"}},
};
// Nine items. The first also takes "le presto" under the rule above that one asker may be answered
// as usted. The two items with the hint "2 2" take no "se" form, while "¿Nos llama…" without a
// hint still has only "os llama".
inline constexpr GapItem exercise4b[] = { // 5/4/b
    {u"¿Me prestas el coche?", u"Sí,", u"te presto", u"el coche.", u"", {u"le presto"}},
    {u"¿Nos esperáis en el bar?", u"Sí,", u"os esperamos", u"en el bar.", u"2 2"},
    {u"¿Das una propina al camarero?", u"Sí,", u"le doy", u"una propina.", u""},
    {u"¿Traes la cerveza a los clientes?", u"Sí,", u"les traigo", u"la cerveza.", u""},
    {u"¿Te escriben las chicas?", u"Sí,", u"me escriben", u".", u""},
    {u"¿Ves a las chicas?", u"Sí,", u"las veo", u".", u""},
    {u"¿Escribes a las chicas?", u"Sí,", u"les escribo", u".", u""},
    {u"¿Nos llama el director?", u"Sí,", u"os llama", u".", u"2 2"},
    {u"¿Os gusta la cerveza?", u"Sí,", u"nos gusta", u".", u""},
};
// Fourteen items with an empty lead, so the answer opens the sentence and starts with a capital.
// "Le traigo" is the usted form beside "Te traigo", and the two items whose tail begins with "a"
// take the doubled "Se lo mando" and "Se la explico".
inline constexpr GapItem exercise4c[] = { // 5/4/c
    {u"¿Dónde esperáis el taxi?", u"", u"Lo esperamos", u"en la calle.", u""},
    {u"¿Qué regaláis a las chicas?", u"", u"Les regalamos", u"unos libros.", u""},
    {u"¿De dónde traes las maletas?", u"", u"Las traigo", u"de la estación.", u""},
    {u"¿A quién mandas este paquete?", u"", u"Lo mando", u"a Juana.", u"", {u"Se lo mando"}},
    {u"¿Qué me traes?", u"", u"Te traigo", u"una botella de cerveza.", u"", {u"Le traigo"}},
    {u"¿Dónde preparamos el desayuno?", u"", u"Lo preparamos", u"en la cocina.", u"1 1"},
    {u"¿Qué explicas a los alumnos?", u"", u"Les explico", u"la gramática.", u""},
    {u"¿A quiénes explicas la gramática?", u"", u"La explico", u"a los alumnos.", u"", {u"Se la explico"}},
    {u"¿Quiénes nos esperan en el bar?", u"", u"Os esperan", u"los invitados españoles.", u"2 2"},
    {u"¿Quién me busca?", u"", u"Te busca", u"un periodista.", u"2"},
    {u"¿Qué te da el cliente en el bar?", u"", u"Me da", u"una propina.", u""},
    {u"¿Qué bebida te gusta?", u"", u"Me gusta", u"el vino tinto.", u""},
    {u"¿Quién llama a la secretaria?", u"", u"La llama", u"el jefe.", u""},
    {u"¿Dónde veis la televisión?", u"", u"La vemos", u"en la habitación.", u""},
};
// Eleven items whose answers pair an indirect with a direct pronoun. Their leads are "Sí," with a
// comma or "No" without one, and the lead is shown as written. Only the last item, with no hint
// naming the askers, also takes the ustedes answer "se los regalamos".
inline constexpr GapItem exercise7a[] = { // 5/7/a
    {u"¿Sube el camarero la cena a los huéspedes?", u"Sí,", u"se la sube", u".", u""},
    {u"¿Explica la maestra la lección a los niños?", u"No", u"se la explica", u".", u""},
    {u"¿Traéis estas flores a las chicas?", u"Sí,", u"se las traemos", u".", u""},
    {u"¿Compras este lápiz para Carlos?", u"No", u"se lo compro", u".", u""},
    {u"¿Presta usted los libros a los alumnos?", u"No", u"se los presto", u".", u""},
    {u"¿Venden ustedes el coche al director?", u"Sí,", u"se lo vendemos", u".", u""},
    {u"¿Entrega el dependiente el paquete a Luis?", u"Sí,", u"se lo entrega", u".", u""},
    {u"¿Prepara Carmen la cena para los niños?", u"No", u"se la prepara", u".", u""},
    {u"¿Te receta el médico la medicina?", u"No", u"me la receta", u".", u""},
    {u"¿Te lavas las manos?", u"Sí,", u"me las lavo", u".", u""},
    {u"¿Nos regaláis estos libros?", u"No", u"os los regalamos", u".", u"",
     {u"se los regalamos"}},
};
// Seven items, again with an empty lead and a capitalised answer of two pronouns; here the tail
// names the subject or a circumstance. No item takes another answer.
inline constexpr GapItem exercise7b[] = { // 5/7/b
    {u"¿Quién te manda las flores?", u"", u"Me las manda", u"Juan.", u""},
    {u"¿Con qué te secas las manos?", u"", u"Me las seco", u"con la toalla.", u""},
    {u"¿Dónde entregáis las cartas a Luis?", u"", u"Se las entregamos", u"en la oficina.", u""},
    {u"¿Con qué agua se lava Luisa las manos?", u"", u"Se las lava", u"con agua tibia.", u""},
    {u"¿Quién os sube las maletas a la habitación?", u"", u"Nos las sube", u"el botones.", u""},
    {u"¿Quién manda las cartas a Dolores?", u"", u"Se las manda", u"Luis.", u""},
    {u"¿Qué banco presta el dinero al señor Gómez?", u"", u"Se lo presta", u"el Banco de España.", u""},
};
// clang-format on

inline constexpr std::span<const GapItem> sections[] = {exercise3,  exercise4a, exercise4b,
                                                        exercise4c, exercise7a, exercise7b};
// The count is a template argument, so itemCount must be evaluable over sections at compile time,
// and the array's size follows the sections without a number kept by hand. An exercise array
// enters the bank only once it is listed in sections, and its place in that list sets where its
// items sit.
inline constexpr auto items = joined<GapItem, itemCount<GapItem>(sections)>(sections);

} // namespace Unit5Bank

// The bank the Unit 5 window draws from.
inline constexpr std::span<const GapItem> unit5Bank(Unit5Bank::items);
