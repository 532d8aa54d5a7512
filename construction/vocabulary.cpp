// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "construction/vocabulary.h"

namespace Vocabulary {

namespace {

using SetWords = std::array<QStringView, sentenceSetCount>;

// Builds each word table of SentenceSets, one string per set, from constant lists and hands out
// the filled tables. Each list holds one entry per set, and entry n belongs to set n in every
// list. The tables are filled once, on the first call of words, and every later call shares that
// result.
void fill(SetTexts& table, const SetWords& words)
{
    // Each view is copied into a QString, so the table keeps its own text; the same index is used
    // for the list and for the table.
    for (int set = 0; set < sentenceSetCount; ++set)
        table[set] = words[set].toString();
}

// clang-format off
const SetWords subjectNounsWords{u"el jefe", u"el bibliotecario", u"Pablo", u"el camarero", u"el cartero", u"la maestra", u"Carmen", u"los camareros"};
// The clitic and stressed lists below follow this list in number and gender: "a la secretaria"
// takes le and "a ella", while "a los lectores" takes les and "a ellos".
const SetWords indirectObjectsWords{u"a la secretaria", u"a los lectores", u"a las chicas", u"al médico", u"a Ana", u"a los niños", u"a Juan", u"a los clientes"};
const SetWords definiteObjectsWords{u"las flores", u"los libros", u"las cartas", u"el coche", u"el paquete", u"las matemáticas", u"la carta", u"el vino"};
// Not every entry has an article like "un" or "una": sets 3 and 5 keep their definite forms, and
// set 7 has the bare "vino".
const SetWords indefiniteObjectsWords{u"unas flores", u"unos libros", u"unas cartas", u"el coche", u"un paquete", u"las matemáticas", u"una carta", u"vino"};
const SetWords verbFirstWords{u"doy", u"presto", u"mando", u"vendo", u"traigo", u"explico", u"escribo", u"servimos"};
const SetWords verbSecondWords{u"das", u"prestas", u"mandas", u"vendes", u"traes", u"explicas", u"escribes", u"servís"};
const SetWords verbThirdWords{u"da", u"presta", u"manda", u"vende", u"trae", u"explica", u"escribe", u"sirven"};
// These agree with the definite object of the same set, so "las flores" gives las and "el coche"
// gives lo.
const SetWords cliticLoWords{u"las", u"los", u"las", u"lo", u"lo", u"las", u"la", u"lo"};
// Each clitic ends in its own blank, so a rule joins it to the verb with '+' and gets "le da".
const SetWords cliticLeWords{u"le ", u"les ", u"les ", u"le ", u"le ", u"les ", u"le ", u"les "};
const SetWords cliticTeWords{u"te ", u"os ", u"os ", u"te ", u"te ", u"os ", u"te ", u"os "};
const SetWords cliticMeWords{u"me ", u"nos ", u"nos ", u"me ", u"me ", u"nos ", u"me ", u"nos "};
const SetWords stressedFirstWords{u"a mí", u"a nosotros", u"a nosotros", u"a mí", u"a mí", u"a nosotros", u"a mí", u"a nosotros"};
const SetWords stressedSecondWords{u"a ti", u"a vosotros", u"a vosotras", u"a ti", u"a ti", u"a vosotros", u"a ti", u"a vosotros"};
const SetWords stressedUstedWords{u"a usted", u"a ustedes", u"a ustedes", u"a usted", u"a usted", u"a ustedes", u"a usted", u"a ustedes"};
// This list doubles the set's indirect object, as in "a él" for "al médico".
const SetWords stressedThirdWords{u"a ella", u"a ellos", u"a ellas", u"a él", u"a ella", u"a ellos", u"a él", u"a ellos"};
// Each entry is a comma-separated list; setPictureDescription appends it after " Palabras, ".
const SetWords rowWordsWords{u"dar, jefe, secretaria, flor", u"prestar, bibliotecario, lector, libro", u"mandar, Pablo, chica, carta", u"vender, camarero, médico, coche", u"traer, cartero, Ana, paquete", u"explicar, maestra, niño, matemáticas", u"escribir, Carmen, Juan, carta", u"servir, camarero, cliente, vino"};
// clang-format on

void fillSubjectNouns(SentenceSets& tables)
{
    fill(tables.subjectNouns, subjectNounsWords);
}
void fillIndirectObjects(SentenceSets& tables)
{
    fill(tables.indirectObjects, indirectObjectsWords);
}
void fillDefiniteObjects(SentenceSets& tables)
{
    fill(tables.definiteObjects, definiteObjectsWords);
}
void fillIndefiniteObjects(SentenceSets& tables)
{
    fill(tables.indefiniteObjects, indefiniteObjectsWords);
}
void fillVerbFirst(SentenceSets& tables)
{
    fill(tables.verbFirst, verbFirstWords);
}
void fillVerbSecond(SentenceSets& tables)
{
    fill(tables.verbSecond, verbSecondWords);
}
void fillVerbThird(SentenceSets& tables)
{
    fill(tables.verbThird, verbThirdWords);
}
void fillCliticLo(SentenceSets& tables)
{
    fill(tables.cliticLo, cliticLoWords);
}
void fillCliticLe(SentenceSets& tables)
{
    fill(tables.cliticLe, cliticLeWords);
}
void fillCliticTe(SentenceSets& tables)
{
    fill(tables.cliticTe, cliticTeWords);
}
void fillCliticMe(SentenceSets& tables)
{
    fill(tables.cliticMe, cliticMeWords);
}
void fillStressedFirst(SentenceSets& tables)
{
    fill(tables.stressedFirst, stressedFirstWords);
}
void fillStressedSecond(SentenceSets& tables)
{
    fill(tables.stressedSecond, stressedSecondWords);
}
void fillStressedUsted(SentenceSets& tables)
{
    fill(tables.stressedUsted, stressedUstedWords);
}
void fillStressedThird(SentenceSets& tables)
{
    fill(tables.stressedThird, stressedThirdWords);
}
void fillRowWords(SentenceSets& tables)
{
    fill(tables.rowWords, rowWordsWords);
}

// Each call writes a table that no other call touches, so the order of the calls does not change
// the result.
SentenceSets filled()
{
    SentenceSets tables;
    // In the order the construction window has always loaded them.
    fillSubjectNouns(tables);
    fillVerbFirst(tables);
    fillVerbSecond(tables);
    fillVerbThird(tables);
    fillIndefiniteObjects(tables);
    fillDefiniteObjects(tables);
    fillIndirectObjects(tables);
    fillCliticMe(tables);
    fillStressedFirst(tables);
    fillCliticTe(tables);
    fillStressedSecond(tables);
    fillCliticLe(tables);
    fillCliticLo(tables);
    fillRowWords(tables);
    fillStressedUsted(tables);
    // The one table the engine gained later: the pronoun that doubles the
    // set's indirect object ("a ella se las da").
    fillStressedThird(tables);
    return tables;
}

} // namespace

const SentenceSets& words()
{
    // The function-local static is built on the first call under C++'s one-time initialization,
    // and every call returns the same tables for as long as the program runs.
    static const SentenceSets tables = filled();
    return tables;
}

} // namespace Vocabulary
