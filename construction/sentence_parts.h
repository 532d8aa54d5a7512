// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A sentence of the rules as a teacher reads it: not a string of words but
// its parts (who does it, the clitics with the verb, what is given, to whom),
// which Spanish lets stand in more than one order.

#include "construction/sentence_notation.h"

#include <optional>
#include <string_view>

enum class Part {
    Opening,        // "Sí, " before an answer to a sí/no question
    QuestionWord,   // QW, or "Qué" before "hace"
    Subject,        // S, UD, YO, YO2, TU, TU2
    VerbGroup,      // the clitics and the verb: "se "+LO V3, ME+V2, HACE
    DirectObject,   // DD or DI
    IndirectObject, // IO, AEL, AUD, AMI, AMI2, ATI, ATI2
    End,            // "." or "?"
    Blank,          // between two parts, or inside the verb group
    None,           // nothing a sentence of the rules holds
};

// The words that may be a sentence's subject, and its indirect object.
inline constexpr Word subjectWords[] = {&Words::S,   &Words::UD, &Words::YO,
                                        &Words::YO2, &Words::TU, &Words::TU2};
inline constexpr Word indirectObjectWords[] = {&Words::IO,   &Words::AEL, &Words::AUD, &Words::AMI,
                                               &Words::AMI2, &Words::ATI, &Words::ATI2};
// The clitics of the indirect object: "se" stands for le or les before lo,
// la, los and las; "le " is the one a "¿A quién…?" question writes out.
inline constexpr Word indirectCliticWords[] = {&Words::LE, &Words::TE, &Words::ME};
inline constexpr std::u16string_view indirectCliticTexts[] = {u"se ", u"Se ", u"le "};

template <typename Range, typename Value>
constexpr bool among(const Range& range, const Value& value)
{
    for (const auto& each : range)
        if (each == value)
            return true;
    return false;
}

constexpr Part partOf(Word word)
{
    if (among(subjectWords, word))
        return Part::Subject;
    if (among(indirectObjectWords, word))
        return Part::IndirectObject;
    if (word == &Words::DD || word == &Words::DI)
        return Part::DirectObject;
    if (word == &Words::QW)
        return Part::QuestionWord;
    if (among(indirectCliticWords, word) || word == &Words::LO || word == &Words::V1 ||
        word == &Words::V2 || word == &Words::V3 || word == &Words::HACE || word == &Words::HACES)
        return Part::VerbGroup;
    return Part::None;
}

constexpr Part partOf(std::u16string_view text)
{
    if (text == u" ")
        return Part::Blank;
    if (text == u"Sí, ")
        return Part::Opening;
    if (text == u"Qué")
        return Part::QuestionWord;
    if (text == u"." || text == u"?")
        return Part::End;
    if (among(indirectCliticTexts, text))
        return Part::VerbGroup;
    return Part::None;
}

// Whether a sentence of the rules reads into its parts: every element a part
// of it, each part once, the pieces of each part together.
template <typename Rule>
constexpr bool readsIntoParts(Rule rule)
{
    bool seen[int(Part::None)] = {};
    Part last = Part::None;
    bool readable = true;
    const auto take = [&](Part part) {
        if (part == Part::None) {
            readable = false;
        } else if (part != Part::Blank && part != last) {
            readable = readable && !seen[int(part)];
            seen[int(part)] = true;
            last = part;
        }
    };
    return readSentence(
               rule, [&](std::u16string_view text) { take(partOf(text)); },
               [&](Word word) { take(partOf(word)); }) &&
           readable;
}

// One sentence of the rules in its parts; a part it does not say is empty.
struct SentenceParts {
    Pieces opening, questionWord, subject, verbGroup, directObject, indirectObject, end;

    Pieces& operator[](Part part);
    const Pieces& operator[](Part part) const;
};

// The parts of a sentence the rules write; none for a sentence that does not
// read into them. A clitic that the rules write with its capital, as it opens
// their sentence ("Se "), is small: where it stands is decided anew.
std::optional<SentenceParts> partsOf(const Pieces& sentence);

// The sentence without its subject, in the order it was written ("el jefe me
// da unas flores." is "me da unas flores.").
Pieces withoutItsSubject(const Pieces& sentence);
