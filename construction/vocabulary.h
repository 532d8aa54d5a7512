// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <array>

// The word forms of the eight sentence sets of the sentence-construction
// exercise. Every form the grammar engine may need is stored ready-made, so
// the engine only chooses entries and joins them; entry i of every table
// belongs to set i. The clitics le/te/me end in a blank, so that clitic and
// verb are simply joined.

constexpr int sentenceSetCount = 8;

// The set whose words are plural: the waiters. Its yo is "nosotros", its usted
// "ustedes", and a "Quién" question asks about one of them.
constexpr int pluralSet = 7;

using SetTexts = std::array<QString, sentenceSetCount>;

struct SentenceSets {
    SetTexts subjectNouns;      // subject noun phrase (third person)
    SetTexts indirectObjects;   // indirect object noun phrase, with "a"/"al"
    SetTexts definiteObjects;   // direct object with definite article
    SetTexts indefiniteObjects; // direct object with indefinite article (or bare)
    SetTexts verbFirst;         // verb, first person (yo; nosotros in set 7)
    SetTexts verbSecond;        // verb, second person (tú; vosotros in set 7)
    SetTexts verbThird;         // verb, third person and usted (ellos/ustedes in set 7)
    SetTexts cliticLo;          // direct-object clitic replacing the direct object
    SetTexts cliticLe;          // indirect-object clitic, third person and usted
    SetTexts cliticTe;          // indirect-object clitic, second person
    SetTexts cliticMe;          // indirect-object clitic, first person
    SetTexts stressedFirst;     // stressed indirect object, first person
    SetTexts stressedSecond;    // stressed indirect object, second person
    SetTexts stressedUsted;     // stressed indirect object, usted/ustedes
    SetTexts stressedThird;     // stressed pronoun for the set's indirect object
    SetTexts rowWords;          // the words of the set as shown to the learner
};

namespace Vocabulary {

// The words of the eight sets, filled the first time they are asked for and
// never changed: what changes while the exercise runs is kept elsewhere, the
// sets asked by the window's run, the waiters' verb by the item being built.
const SentenceSets& words();

} // namespace Vocabulary
