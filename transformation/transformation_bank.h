// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drills/item_range.h"
#include "transformation/transformation_item.h"

#include <span>

// The 72 items of the transformation drills: a section for each exercise,
// named after it, in the order the bank holds them.
namespace TransformationBank {

// clang-format off
// base sentence, first answer, second answer, cue, person picture, also right
// Also right: "le" for a man or boy as direct object, which the Academy
// admits, where the exercise does not name the forms it drills; "la" with
// "ayudar", which takes a direct object as well; él and ella referring to
// the subject after a preposition as sí does, but not doubling a reflexive
// "se", where the Academy has "sí mismo"; the speaker, and the asker where
// no picture shows them, of either sex; tú as well as usted, and vosotros
// as well as ustedes, for an asker whom no picture shows.
inline constexpr TransformationItem exercise9_11[] = { // 9/11
    {u"Estudiamos el español.", u"Estamos estudiándolo.", u"Lo estamos estudiando.", u"estar", keepPicture},
    {u"No te espero.", u"No puedo esperarte.", u"No te puedo esperar.", u"poder", keepPicture},
    {u"¿Nos escribís?", u"¿Vais a escribirnos?", u"¿Nos vais a escribir?", u"ir a", keepPicture},
    {u"¿Te pruebas el vestido?", u"¿Deseas probártelo?", u"¿Te lo deseas probar?", u"desear", keepPicture},
    {u"Abrimos las ventanas.", u"Queremos abrirlas.", u"Las queremos abrir.", u"querer", keepPicture},
    {u"Paro el coche.", u"Tengo que pararlo.", u"Lo tengo que parar.", u"tener que", keepPicture},
    {u"Ellos no ven la tele.", u"Ellos no suelen verla.", u"Ellos no la suelen ver.", u"soler", keepPicture},
    {u"No pagas la multa.", u"No tienes que pagarla.", u"No la tienes que pagar.", u"tener que", keepPicture},
    {u"No os explico la tarea.", u"No puedo explicárosla.", u"No os la puedo explicar.", u"poder", keepPicture},
    {u"¿Me regalas el reloj?", u"¿Vas a regalármelo?", u"¿Me lo vas a regalar?", u"ir a", keepPicture},
    {u"Corrijo los ejercicios.", u"Debo corregirlos.", u"Los debo corregir.", u"deber", keepPicture},
    {u"Nos duchamos.", u"Estamos duchándonos.", u"Nos estamos duchando.", u"estar", keepPicture},
    {u"Os escribo una carta.", u"Estoy escribiéndoosla.", u"Os la estoy escribiendo.", u"estar", keepPicture},
    {u"Te presento a Pedro.", u"Quiero presentártelo.", u"Te lo quiero presentar.", u"querer", keepPicture,
     {u"Quiero presentártele.", u"Te le quiero presentar."}},
    {u"Le traemos estos discos.", u"Vamos a traérselos.", u"Se los vamos a traer.", u"ir a", keepPicture},
};
// The cue is "!! " followed by the last word of the fronted complement. Under the exercise's
// CommaAfterFrontedComplement rule, withCommaAfterFrontedComplement looks for that word to also
// accept the answer with a comma after it, as in "Al director, lo buscan los periodistas." Each
// item has only one answer, with an empty second answer, so answerAndAlternative shows the first
// alone.
inline constexpr TransformationItem exercise5_8[] = { // 5/8
    {u"Los periodistas buscan al director.", u"Al director lo buscan los periodistas.", u"", u"!! director", keepPicture,
     {u"Al director le buscan los periodistas."}},
    {u"La secretaria escribe la carta.", u"La carta la escribe la secretaria.", u"", u"!! carta", keepPicture},
    {u"Tomamos el desayuno en la cocina.", u"El desayuno lo tomamos en la cocina.", u"", u"!! desayuno", keepPicture},
    {u"Espero a Carmen en el parque.", u"A Carmen la espero en el parque.", u"", u"!! Carmen", keepPicture},
    {u"Hablo a los extranjeros de Buda.", u"A los extranjeros les hablo de Buda.", u"", u"!! extranjeros", keepPicture},
    {u"Mando el paquete a España.", u"El paquete lo mando a España.", u"", u"!! paquete", keepPicture},
    {u"La maestra explica la gramática.", u"La gramática la explica la maestra.", u"", u"!! gramática", keepPicture},
    {u"Le doy las flores a Dolores.", u"A Dolores le doy las flores.", u"", u"!! Dolores", keepPicture},
    {u"Le entrego la carta al director.", u"La carta se la entrego al director.", u"", u"!! carta", keepPicture},
    {u"El botones sube las maletas.", u"Las maletas las sube el botones.", u"", u"!! maletas", keepPicture},
    {u"Les regalo una pelota a los niños.", u"A los niños les regalo una pelota.", u"", u"!! niños", keepPicture},
};
// The cue is empty, so the numbered picture is the only help: it shows the person the answer's
// pronoun names. For example, 33 goes with "Te busco a ti." The model leads with "(2)" instead of
// a cue. Items 27 and 33 also accept "la" with "ayudar" and "le" for a male direct object.
inline constexpr TransformationItem exercise10_7[] = { // 10/7
    {u"¿A quién buscas?", u"Te busco a ti.", u"", u"", 33},
    {u"¿A quién le ayudan los niños?", u"Le ayudan a ella.", u"", u"", 36, {u"La ayudan a ella."}},
    {u"¿A quién enseña usted?", u"Os enseño a vosotros.", u"", u"", 41},
    {u"¿A quién le escribe usted?", u"Le escribo a él.", u"", u"", 35},
    {u"¿A quién llama Pedro?", u"Las llama a ellas.", u"", u"", 44},
    {u"¿A quién persigue el policía?", u"Nos persigue a nosotros.", u"", u"", 39},
    {u"¿A quién le duele la cabeza?", u"Te duele a ti.", u"", u"", 33},
    {u"¿A quién baña la madre?", u"Lo baña a él.", u"", u"", 35, {u"Le baña a él."}},
    {u"¿A quién invitan ellos?", u"Me invitan a mí.", u"", u"", 31},
};
// The cue names two persons, and the answer says "sí" for the first and "no" for the second. For
// example, "yo / él" gives "A mí sí me escribe, pero a él no." Every item keeps the picture, so
// whatever picture was already on screen stays.
inline constexpr TransformationItem exercise10_8[] = { // 10/8
    {u"¿Te escribe tu hermana?", u"A mí sí me escribe, pero a él no.", u"", u"yo / él", keepPicture},
    {u"¿Os gusta trabajar los domingos?", u"A nosotros sí nos gusta, pero a ellos no.", u"", u"nosotros / ellos", keepPicture},
    {u"¿Te gusta el café sin azúcar?", u"A mí sí me gusta, pero a él no.", u"", u"yo / él", keepPicture},
    {u"¿Le escribe a usted su hermano?", u"A mí sí me escribe, pero a ellas no.", u"", u"yo / ellas", keepPicture},
    {u"¿Me invitas a la fiesta?", u"A ti sí te invito, pero a él no.", u"", u"tú / él", keepPicture},
};
// The first answer puts the pronouns before the auxiliary and the second attaches them to the
// infinitive or gerund. This exercise shows both, as "first / second". The item with clearPicture
// empties the picture, and with no asker shown its also-right forms accept "Se lo" for usted
// beside "Te lo".
inline constexpr TransformationItem exercise10_11[] = { // 10/11
    {u"¿A quién quieren ustedes entregar la carta?", u"Se la queremos entregar a usted.", u"Queremos entregársela a usted.", u"", 37},
    {u"¿Vas a dar estas rosas a Inés?", u"Se las voy a dar a ella.", u"Voy a dárselas a ella.", u"", 36},
    {u"¿Puedes explicarme este ejercicio?", u"Te lo puedo explicar.", u"Puedo explicártelo.", u"", clearPicture,
     {u"Se lo puedo explicar.", u"Puedo explicárselo."}},
    {u"¿Estás buscándome a mí?", u"Te estoy buscando a ti.", u"Estoy buscándote a ti.", u"", 33},
    {u"¿Suele Dolores divertirse contigo?", u"Se suele divertir conmigo.", u"Suele divertirse conmigo.", u"", 31},
    {u"¿Va usted a presentarme a sus amigos?", u"Se los voy a presentar a ellos.", u"Voy a presentárselos a ellos.", u"", 43,
     {u"Se lo voy a presentar a ellos.", u"Voy a presentárselo a ellos.", u"Se la voy a presentar a ellos.",
      u"Voy a presentársela a ellos.", u"Te voy a presentar a ellos.", u"Voy a presentarte a ellos.",
      u"Te los voy a presentar a ellos.", u"Voy a presentártelos a ellos."}},
    {u"¿Con quién quieres ver la película?", u"La quiero ver contigo.", u"Quiero verla contigo.", u"", 33},
    {u"¿A quién está usted explicando la gramática?", u"Se la estoy explicando a ustedes.", u"Estoy explicándosela a ustedes.", u"", 45},
};
// The model has no lead and no gap, so it is the base sentence, two line breaks, then both
// answers. Where a second answer exists it gives the other sex or the other form of address. Items
// 48 and 54 keep that variant in alsoRight instead. Item 53 has a single answer because "se" is
// reflexive there.
inline constexpr TransformationItem exercise10_10[] = { // 10/10
    {u"¿Preparas el té para tu marido?", u"¿Para él? No. Lo preparo para mí misma.", u"", u"", keepPicture,
     {u"¿Para él? No. Lo preparo para mí mismo."}},
    {u"¿Habla usted con Carmen?", u"¿Con ella? No. Hablo conmigo mismo.", u"¿Con ella? No. Hablo conmigo misma.", u"", keepPicture},
    {u"¿Hablan ustedes de mí?", u"¿De usted? No. Hablamos de nosotros mismos.", u"¿De usted? No. Hablamos de nosotras mismas.", u"", keepPicture,
     {u"¿De ti? No. Hablamos de nosotros mismos.", u"¿De ti? No. Hablamos de nosotras mismas."}},
    {u"¿Miras a Isabel?", u"¿A ella? No. Me miro a mí mismo.", u"¿A ella? No. Me miro a mí misma.", u"", keepPicture},
    {u"¿Pones el libro delante de Pedro?", u"¿Delante de él? No. Lo pongo delante de mí mismo.", u"¿Delante de él? No. Lo pongo delante de mí misma.", u"", keepPicture},
    {u"¿Defiende Pablo a sus amigos?", u"¿A ellos? No. Se defiende a sí mismo.", u"", u"", keepPicture},
    {u"¿Desconfías de tu mujer?", u"¿De ella? No. Desconfío de mí mismo.", u"", u"", keepPicture,
     {u"¿De ella? No. Desconfío de mí misma."}},
    {u"¿Se ríen ustedes de nosotros?", u"¿De ustedes? No. Nos reímos de nosotros mismos.", u"¿De ustedes? No. Nos reímos de nosotras mismas.", u"", keepPicture,
     {u"¿De vosotros? No. Nos reímos de nosotros mismos.", u"¿De vosotros? No. Nos reímos de nosotras mismas.",
      u"¿De vosotras? No. Nos reímos de nosotros mismos.", u"¿De vosotras? No. Nos reímos de nosotras mismas."}},
    {u"¿Está Mercedes enfadada conmigo?", u"¿Contigo? No. Está enfadada consigo misma.", u"¿Con usted? No. Está enfadada consigo misma.", u"", keepPicture,
     {u"¿Contigo? No. Está enfadada con ella misma.", u"¿Con usted? No. Está enfadada con ella misma."}},
};
// The first answer is the affirmative imperative and the second the negative one, so the solution
// reads, for example, "Llámalo. / No lo llames." Each item sets its own picture number, which
// personPicture resolves. The first two items also accept "le" for a male direct object.
inline constexpr TransformationItem exercise11_12[] = { // 11/12
    {u"Estoy enfermo. ¿Llamo al médico?", u"Llámalo.", u"No lo llames.", u"", 33, {u"Llámale.", u"No le llames."}},
    {u"Ahí viene Pedro. ¿Te lo presento?", u"Preséntamelo.", u"No me lo presentes.", u"", 33, {u"Preséntamele.", u"No me le presentes."}},
    {u"Son las doce de la noche. ¿Me acuesto?", u"Acuéstese.", u"No se acueste.", u"", 37},
    {u"Le debo a Miguel cien pesetas. ¿Se las devuelvo?", u"Devuélvaselas.", u"No se las devuelva.", u"", 37},
    {u"Vemos que estáis cansados. ¿Os ayudamos?", u"Ayudadnos.", u"No nos ayudéis.", u"", 41},
    {u"Ya tenemos que salir. ¿Nos despedimos?", u"Despidámonos.", u"No nos despidamos.", u"", 39},
    {u"María quiere conocer la verdad. ¿Se la decimos?", u"Dígansela.", u"No se la digan.", u"", 45},
    {u"Este libro me interesa. ¿Lo cojo?", u"Cógelo.", u"No lo cojas.", u"", 33},
    {u"Ya es tarde. ¿Nos levantamos?", u"Levantaos.", u"No os levantéis.", u"", 41},
    {u"Tengo calor. ¿Me quito la chaqueta?", u"Quítatela.", u"No te la quites.", u"", 33},
    {u"El coche de Carmen está roto. ¿Se lo arreglamos?", u"Arreglémoselo.", u"No se lo arreglemos.", u"", 39},
    {u"Conozco un chiste muy divertido. ¿Te lo cuento?", u"Cuéntamelo.", u"No me lo cuentes.", u"", 33},
    {u"La luz está encendida. ¿La apagamos?", u"Apagadla.", u"No la apaguéis.", u"", 41},
    {u"La vajilla está sucia. ¿La friego?", u"Friégala.", u"No la friegues.", u"", 33},
    {u"Nuestro hijo nos pide la grabadora. ¿Se la dejamos?", u"Déjensela.", u"No se la dejen.", u"", 45},
};
// clang-format on

inline constexpr std::span<const TransformationItem> sections[] = {
    exercise9_11,  exercise5_8,   exercise10_7, exercise10_8,
    exercise10_11, exercise10_10, exercise11_12};
// The bank is the seven sections placed end to end in the order of sections: 15 + 11 + 9 + 5 + 8 +
// 9 + 15 = 72 items. So exercise5_8 starts at item 15 and exercise11_12 at item 57. Reordering
// sections, or adding a row to one, renumbers every later item.
inline constexpr auto items =
    joined<TransformationItem, itemCount<TransformationItem>(sections)>(sections);

} // namespace TransformationBank

// The bank the transformation window draws from.
inline constexpr std::span<const TransformationItem> transformationBank(TransformationBank::items);
