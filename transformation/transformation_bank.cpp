// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "transformation/transformation_bank.h"

namespace {

// clang-format off
const TransformationItem transformationBankRows[] = {
    // base sentence, first answer, second answer, cue, person picture, also right
    // Also right: "le" for a man or boy as direct object, which the Academy
    // admits, where the exercise does not name the forms it drills; "la" with
    // "ayudar", which takes a direct object as well; él and ella referring to
    // the subject after a preposition as sí does, but not doubling a reflexive
    // "se", where the Academy has "sí mismo"; the speaker, and the asker where
    // no picture shows them, of either sex; tú as well as usted, and vosotros
    // as well as ustedes, for an asker whom no picture shows.
    // 9/11
    {u"Estudiamos el español.", u"Estamos estudiándolo.", u"Lo estamos estudiando.", u"estar", keepPicture}, // 0
    {u"No te espero.", u"No puedo esperarte.", u"No te puedo esperar.", u"poder", keepPicture}, // 1
    {u"¿Nos escribís?", u"¿Vais a escribirnos?", u"¿Nos vais a escribir?", u"ir a", keepPicture}, // 2
    {u"¿Te pruebas el vestido?", u"¿Deseas probártelo?", u"¿Te lo deseas probar?", u"desear", keepPicture}, // 3
    {u"Abrimos las ventanas.", u"Queremos abrirlas.", u"Las queremos abrir.", u"querer", keepPicture}, // 4
    {u"Paro el coche.", u"Tengo que pararlo.", u"Lo tengo que parar.", u"tener que", keepPicture}, // 5
    {u"Ellos no ven la tele.", u"Ellos no suelen verla.", u"Ellos no la suelen ver.", u"soler", keepPicture}, // 6
    {u"No pagas la multa.", u"No tienes que pagarla.", u"No la tienes que pagar.", u"tener que", keepPicture}, // 7
    {u"No os explico la tarea.", u"No puedo explicárosla.", u"No os la puedo explicar.", u"poder", keepPicture}, // 8
    {u"¿Me regalas el reloj?", u"¿Vas a regalármelo?", u"¿Me lo vas a regalar?", u"ir a", keepPicture}, // 9
    {u"Corrijo los ejercicios.", u"Debo corregirlos.", u"Los debo corregir.", u"deber", keepPicture}, // 10
    {u"Nos duchamos.", u"Estamos duchándonos.", u"Nos estamos duchando.", u"estar", keepPicture}, // 11
    {u"Os escribo una carta.", u"Estoy escribiéndoosla.", u"Os la estoy escribiendo.", u"estar", keepPicture}, // 12
    {u"Te presento a Pedro.", u"Quiero presentártelo.", u"Te lo quiero presentar.", u"querer", keepPicture,
     {u"Quiero presentártele.", u"Te le quiero presentar."}}, // 13
    {u"Le traemos estos discos.", u"Vamos a traérselos.", u"Se los vamos a traer.", u"ir a", keepPicture}, // 14
    // 5/8
    {u"Los periodistas buscan al director.", u"Al director lo buscan los periodistas.", u"", u"!! director", keepPicture,
     {u"Al director le buscan los periodistas."}}, // 15
    {u"La secretaria escribe la carta.", u"La carta la escribe la secretaria.", u"", u"!! carta", keepPicture}, // 16
    {u"Tomamos el desayuno en la cocina.", u"El desayuno lo tomamos en la cocina.", u"", u"!! desayuno", keepPicture}, // 17
    {u"Espero a Carmen en el parque.", u"A Carmen la espero en el parque.", u"", u"!! Carmen", keepPicture}, // 18
    {u"Hablo a los extranjeros de Buda.", u"A los extranjeros les hablo de Buda.", u"", u"!! extranjeros", keepPicture}, // 19
    {u"Mando el paquete a España.", u"El paquete lo mando a España.", u"", u"!! paquete", keepPicture}, // 20
    {u"La maestra explica la gramática.", u"La gramática la explica la maestra.", u"", u"!! gramática", keepPicture}, // 21
    {u"Le doy las flores a Dolores.", u"A Dolores le doy las flores.", u"", u"!! Dolores", keepPicture}, // 22
    {u"Le entrego la carta al director.", u"La carta se la entrego al director.", u"", u"!! carta", keepPicture}, // 23
    {u"El botones sube las maletas.", u"Las maletas las sube el botones.", u"", u"!! maletas", keepPicture}, // 24
    {u"Les regalo una pelota a los niños.", u"A los niños les regalo una pelota.", u"", u"!! niños", keepPicture}, // 25
    // 10/7
    {u"¿A quién buscas?", u"Te busco a ti.", u"", u"", 33}, // 26
    {u"¿A quién le ayudan los niños?", u"Le ayudan a ella.", u"", u"", 36, {u"La ayudan a ella."}}, // 27
    {u"¿A quién enseña usted?", u"Os enseño a vosotros.", u"", u"", 41}, // 28
    {u"¿A quién le escribe usted?", u"Le escribo a él.", u"", u"", 35}, // 29
    {u"¿A quién llama Pedro?", u"Las llama a ellas.", u"", u"", 44}, // 30
    {u"¿A quién persigue el policía?", u"Nos persigue a nosotros.", u"", u"", 39}, // 31
    {u"¿A quién le duele la cabeza?", u"Te duele a ti.", u"", u"", 33}, // 32
    {u"¿A quién baña la madre?", u"Lo baña a él.", u"", u"", 35, {u"Le baña a él."}}, // 33
    {u"¿A quién invitan ellos?", u"Me invitan a mí.", u"", u"", 31}, // 34
    // 10/8
    {u"¿Te escribe tu hermana?", u"A mí sí me escribe, pero a él no.", u"", u"yo / él", keepPicture}, // 35
    {u"¿Os gusta trabajar los domingos?", u"A nosotros sí nos gusta, pero a ellos no.", u"", u"nosotros / ellos", keepPicture}, // 36
    {u"¿Te gusta el café sin azúcar?", u"A mí sí me gusta, pero a él no.", u"", u"yo / él", keepPicture}, // 37
    {u"¿Le escribe a usted su hermano?", u"A mí sí me escribe, pero a ellas no.", u"", u"yo / ellas", keepPicture}, // 38
    {u"¿Me invitas a la fiesta?", u"A ti sí te invito, pero a él no.", u"", u"tú / él", keepPicture}, // 39
    // 10/11
    {u"¿A quién quieren ustedes entregar la carta?", u"Se la queremos entregar a usted.", u"Queremos entregársela a usted.", u"", 37}, // 40
    {u"¿Vas a dar estas rosas a Inés?", u"Se las voy a dar a ella.", u"Voy a dárselas a ella.", u"", 36}, // 41
    {u"¿Puedes explicarme este ejercicio?", u"Te lo puedo explicar.", u"Puedo explicártelo.", u"", clearPicture,
     {u"Se lo puedo explicar.", u"Puedo explicárselo."}}, // 42
    {u"¿Estás buscándome a mí?", u"Te estoy buscando a ti.", u"Estoy buscándote a ti.", u"", 33}, // 43
    {u"¿Suele Dolores divertirse contigo?", u"Se suele divertir conmigo.", u"Suele divertirse conmigo.", u"", 31}, // 44
    {u"¿Va usted a presentarme a sus amigos?", u"Se los voy a presentar a ellos.", u"Voy a presentárselos a ellos.", u"", 43,
     {u"Se lo voy a presentar a ellos.", u"Voy a presentárselo a ellos.", u"Se la voy a presentar a ellos.",
      u"Voy a presentársela a ellos.", u"Te voy a presentar a ellos.", u"Voy a presentarte a ellos.",
      u"Te los voy a presentar a ellos.", u"Voy a presentártelos a ellos."}}, // 45
    {u"¿Con quién quieres ver la película?", u"La quiero ver contigo.", u"Quiero verla contigo.", u"", 33}, // 46
    {u"¿A quién está usted explicando la gramática?", u"Se la estoy explicando a ustedes.", u"Estoy explicándosela a ustedes.", u"", 45}, // 47
    // 10/10
    {u"¿Preparas el té para tu marido?", u"¿Para él? No. Lo preparo para mí misma.", u"", u"", keepPicture,
     {u"¿Para él? No. Lo preparo para mí mismo."}}, // 48
    {u"¿Habla usted con Carmen?", u"¿Con ella? No. Hablo conmigo mismo.", u"¿Con ella? No. Hablo conmigo misma.", u"", keepPicture}, // 49
    {u"¿Hablan ustedes de mí?", u"¿De usted? No. Hablamos de nosotros mismos.", u"¿De usted? No. Hablamos de nosotras mismas.", u"", keepPicture,
     {u"¿De ti? No. Hablamos de nosotros mismos.", u"¿De ti? No. Hablamos de nosotras mismas."}}, // 50
    {u"¿Miras a Isabel?", u"¿A ella? No. Me miro a mí mismo.", u"¿A ella? No. Me miro a mí misma.", u"", keepPicture}, // 51
    {u"¿Pones el libro delante de Pedro?", u"¿Delante de él? No. Lo pongo delante de mí mismo.", u"¿Delante de él? No. Lo pongo delante de mí misma.", u"", keepPicture}, // 52
    {u"¿Defiende Pablo a sus amigos?", u"¿A ellos? No. Se defiende a sí mismo.", u"", u"", keepPicture}, // 53
    {u"¿Desconfías de tu mujer?", u"¿De ella? No. Desconfío de mí mismo.", u"", u"", keepPicture,
     {u"¿De ella? No. Desconfío de mí misma."}}, // 54
    {u"¿Se ríen ustedes de nosotros?", u"¿De ustedes? No. Nos reímos de nosotros mismos.", u"¿De ustedes? No. Nos reímos de nosotras mismas.", u"", keepPicture,
     {u"¿De vosotros? No. Nos reímos de nosotros mismos.", u"¿De vosotros? No. Nos reímos de nosotras mismas.",
      u"¿De vosotras? No. Nos reímos de nosotros mismos.", u"¿De vosotras? No. Nos reímos de nosotras mismas."}}, // 55
    {u"¿Está Mercedes enfadada conmigo?", u"¿Contigo? No. Está enfadada consigo misma.", u"¿Con usted? No. Está enfadada consigo misma.", u"", keepPicture,
     {u"¿Contigo? No. Está enfadada con ella misma.", u"¿Con usted? No. Está enfadada con ella misma."}}, // 56
    // 11/12
    {u"Estoy enfermo. ¿Llamo al médico?", u"Llámalo.", u"No lo llames.", u"", 33, {u"Llámale.", u"No le llames."}}, // 57
    {u"Ahí viene Pedro. ¿Te lo presento?", u"Preséntamelo.", u"No me lo presentes.", u"", 33, {u"Preséntamele.", u"No me le presentes."}}, // 58
    {u"Son las doce de la noche. ¿Me acuesto?", u"Acuéstese.", u"No se acueste.", u"", 37}, // 59
    {u"Le debo a Miguel cien pesetas. ¿Se las devuelvo?", u"Devuélvaselas.", u"No se las devuelva.", u"", 37}, // 60
    {u"Vemos que estáis cansados. ¿Os ayudamos?", u"Ayudadnos.", u"No nos ayudéis.", u"", 41}, // 61
    {u"Ya tenemos que salir. ¿Nos despedimos?", u"Despidámonos.", u"No nos despidamos.", u"", 39}, // 62
    {u"María quiere conocer la verdad. ¿Se la decimos?", u"Dígansela.", u"No se la digan.", u"", 45}, // 63
    {u"Este libro me interesa. ¿Lo cojo?", u"Cógelo.", u"No lo cojas.", u"", 33}, // 64
    {u"Ya es tarde. ¿Nos levantamos?", u"Levantaos.", u"No os levantéis.", u"", 41}, // 65
    {u"Tengo calor. ¿Me quito la chaqueta?", u"Quítatela.", u"No te la quites.", u"", 33}, // 66
    {u"El coche de Carmen está roto. ¿Se lo arreglamos?", u"Arreglémoselo.", u"No se lo arreglemos.", u"", 39}, // 67
    {u"Conozco un chiste muy divertido. ¿Te lo cuento?", u"Cuéntamelo.", u"No me lo cuentes.", u"", 33}, // 68
    {u"La luz está encendida. ¿La apagamos?", u"Apagadla.", u"No la apaguéis.", u"", 41}, // 69
    {u"La vajilla está sucia. ¿La friego?", u"Friégala.", u"No la friegues.", u"", 33}, // 70
    {u"Nuestro hijo nos pide la grabadora. ¿Se la dejamos?", u"Déjensela.", u"No se la dejen.", u"", 45}, // 71
};
// clang-format on

} // namespace

// The window takes this span's size as its item count and itemOf indexes it by the numbers in the
// rows' trailing comments, 0 to 71, so inserting, removing or reordering a row shifts every later
// item number. A picture of keepPicture carries over whatever the previous item showed, so a row's
// picture also depends on the row before it. constinit has the span set up before any dynamic
// initialisation runs.
constinit const std::span<const TransformationItem> transformationBank(transformationBankRows);
