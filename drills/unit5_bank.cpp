// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drills/unit5_bank.h"

namespace {

// clang-format off
const GapItem unit5BankRows[] = {
    // base sentence, lead, answer, tail, person hint, also right, "le" for a man
    // Also right: where the tail names the indirect object, it may be doubled
    // by "se" before the object pronoun, as Spanish mostly does; where no hint
    // names the askers, they may be answered as ustedes ("se") as well as
    // vosotros ("os").
    // 5/3
    {u"Pedro ve a Carmen.", u"Yo también", u"la veo", u".", u""}, // 0
    {u"El periodista busca al director.", u"Tú también", u"lo buscas", u".", u"", {}, u"le buscas"}, // 1
    {u"La maestra enseña a los niños.", u"El maestro también", u"los enseña", u".", u""}, // 2
    {u"Tú esperas a las chicas.", u"Yo también", u"las espero", u".", u""}, // 3
    {u"El conserje saluda al huésped.", u"Los camareros también", u"lo saludan", u".", u"", {}, u"le saludan"}, // 4
    {u"Los alumnos visitan a la profesora.", u"Los profesores también", u"la visitan", u".", u""}, // 5
    {u"Allí vemos unos árboles.", u"El chófer también", u"los ve", u".", u""}, // 6
    {u"Miguel come paella.", u"Nosotros también", u"la comemos", u".", u""}, // 7
    {u"Yo leo el periódico.", u"El señor Toro también", u"lo lee", u".", u""}, // 8
    {u"Nosotros miramos los coches.", u"Vosotros también", u"los miráis", u".", u""}, // 9
    {u"Tú escribes las cartas.", u"Ellos también", u"las escriben", u".", u""}, // 10
    {u"Yo abro el libro.", u"Tú también", u"lo abres", u".", u""}, // 11
    // 5/4/a
    {u"¿Hablas a los extranjeros de la fábrica?", u"Sí,", u"les hablo", u"de la fábrica.", u""}, // 12
    {u"¿Escribes una carta a María?", u"Sí,", u"le escribo", u"una carta.", u""}, // 13
    {u"¿Entrega usted la llave a los huéspedes?", u"Sí,", u"les entrego", u"la llave.", u""}, // 14
    {u"¿Explica la profesora la gramática?", u"Sí,", u"la explica", u".", u""}, // 15
    {u"¿Esperáis a las chicas?", u"Sí,", u"las esperamos", u".", u""}, // 16
    {u"¿Vendes el coche al director?", u"Sí,", u"le vendo", u"el coche.", u""}, // 17
    {u"¿Vendéis la casa al médico?", u"Sí,", u"la vendemos", u"al médico.", u"", {u"se la vendemos"}}, // 18
    // 5/4/b
    {u"¿Me prestas el coche?", u"Sí,", u"te presto", u"el coche.", u""}, // 19
    {u"¿Nos esperáis en el bar?", u"Sí,", u"os esperamos", u"en el bar.", u"2 2"}, // 20
    {u"¿Das una propina al camarero?", u"Sí,", u"le doy", u"una propina.", u""}, // 21
    {u"¿Traes la cerveza a los clientes?", u"Sí,", u"les traigo", u"la cerveza.", u""}, // 22
    {u"¿Te escriben las chicas?", u"Sí,", u"me escriben", u".", u""}, // 23
    {u"¿Ves a las chicas?", u"Sí,", u"las veo", u".", u""}, // 24
    {u"¿Escribes a las chicas?", u"Sí,", u"les escribo", u".", u""}, // 25
    {u"¿Nos llama el director?", u"Sí,", u"os llama", u".", u"2 2"}, // 26
    {u"¿Os gusta la cerveza?", u"Sí,", u"nos gusta", u".", u""}, // 27
    // 5/4/c
    {u"¿Dónde esperáis el taxi?", u"", u"Lo esperamos", u"en la calle.", u""}, // 28
    {u"¿Qué regaláis a las chicas?", u"", u"Les regalamos", u"unos libros.", u""}, // 29
    {u"¿De dónde traes las maletas?", u"", u"Las traigo", u"de la estación.", u""}, // 30
    {u"¿A quién mandas este paquete?", u"", u"Lo mando", u"a Juana.", u"", {u"Se lo mando"}}, // 31
    {u"¿Qué me traes?", u"", u"Te traigo", u"una botella de cerveza.", u""}, // 32
    {u"¿Dónde preparamos el desayuno?", u"", u"Lo preparamos", u"en la cocina.", u"1 1"}, // 33
    {u"¿Qué explicas a los alumnos?", u"", u"Les explico", u"la gramática.", u""}, // 34
    {u"¿A quiénes explicas la gramática?", u"", u"La explico", u"a los alumnos.", u"", {u"Se la explico"}}, // 35
    {u"¿Quiénes nos esperan en el bar?", u"", u"Os esperan", u"los invitados españoles.", u"2 2"}, // 36
    {u"¿Quién me busca?", u"", u"Te busca", u"un periodista.", u"2"}, // 37
    {u"¿Qué te da el cliente en el bar?", u"", u"Me da", u"una propina.", u""}, // 38
    {u"¿Qué bebida te gusta?", u"", u"Me gusta", u"el vino tinto.", u""}, // 39
    {u"¿Quién llama a la secretaria?", u"", u"La llama", u"el jefe.", u""}, // 40
    {u"¿Dónde veis la televisión?", u"", u"La vemos", u"en la habitación.", u""}, // 41
    // 5/7/a
    {u"¿Sube el camarero la cena a los huéspedes?", u"Sí,", u"se la sube", u".", u""}, // 42
    {u"¿Explica la maestra la lección a los niños?", u"No", u"se la explica", u".", u""}, // 43
    {u"¿Traéis estas flores a las chicas?", u"Sí,", u"se las traemos", u".", u""}, // 44
    {u"¿Compras este lápiz para Carlos?", u"No", u"se lo compro", u".", u""}, // 45
    {u"¿Presta usted los libros a los alumnos?", u"No", u"se los presto", u".", u""}, // 46
    {u"¿Venden ustedes el coche al director?", u"Sí,", u"se lo vendemos", u".", u""}, // 47
    {u"¿Entrega el dependiente el paquete a Luis?", u"Sí,", u"se lo entrega", u".", u""}, // 48
    {u"¿Prepara Carmen la cena para los niños?", u"No", u"se la prepara", u".", u""}, // 49
    {u"¿Te receta el médico la medicina?", u"No", u"me la receta", u".", u""}, // 50
    {u"¿Te lavas las manos?", u"Sí,", u"me las lavo", u".", u""}, // 51
    {u"¿Nos regaláis estos libros?", u"No", u"os los regalamos", u".", u"",
     {u"se los regalamos"}}, // 52
    // 5/7/b
    {u"¿Quién te manda las flores?", u"", u"Me las manda", u"Juan.", u""}, // 53
    {u"¿Con qué te secas las manos?", u"", u"Me las seco", u"con la toalla.", u""}, // 54
    {u"¿Dónde entregáis las cartas a Luis?", u"", u"Se las entregamos", u"en la oficina.", u""}, // 55
    {u"¿Con qué agua se lava Luisa las manos?", u"", u"Se las lava", u"con agua tibia.", u""}, // 56
    {u"¿Quién os sube las maletas a la habitación?", u"", u"Nos las sube", u"el botones.", u""}, // 57
    {u"¿Quién manda las cartas a Dolores?", u"", u"Se las manda", u"Luis.", u""}, // 58
    {u"¿Qué banco presta el dinero al señor Gómez?", u"", u"Se lo presta", u"el Banco de España.", u""}, // 59
};
// clang-format on

} // namespace

// The span views the 60 rows where they lie, so an item's number is its index: 0–11 are 5/3, 12–18
// are 5/4/a, 19–27 are 5/4/b, 28–41 are 5/4/c, 42–52 are 5/7/a and 53–59 are 5/7/b. Inserting a
// row shifts the number of every row after it. The sixth field lists other answers taken as right,
// and the seventh the "le" form for a man, as in row 1, where "le buscas" goes with "lo buscas".
// Being constinit, the span is set before any dynamic initializer runs, so other files' static
// objects may read it.
constinit const std::span<const GapItem> unit5Bank(unit5BankRows);
