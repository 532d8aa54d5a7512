// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The notation in which the grammar engine's rules write their sentences
// ("S LE+V3 DI IO+'.'"), and the sentences read from it: the engine's own
// business, shared by its rule table and its word orders.

#include <QString>
#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

// The words of one set, named as the sentence rules name them. HACE and HACES
// are "hace" and "haces", or "hacen" and "hacéis" in the plural set; TU is
// "tú", or "vosotros". AMI2, ATI2, YO2 and TU2 are AMI, ATI, YO and TU in the
// other gender where the person has one ("a nosotras" beside "a nosotros"),
// and the same words where it has none: the person badges the learner
// chooses ("1 / 1 1", "2 / 2 2") give no gender. AEL is the stressed
// pronoun that stands for the set's indirect object ("a ella" for "a la
// secretaria").
struct Words {
    QString S, IO, DD, DI, V1, V2, V3, LO, LE, TE, ME, AMI, ATI, AUD, UD, YO, TU, QW, HACE, HACES;
    QString AMI2{}, ATI2{}, YO2{}, TU2{}, AEL{};
};

using Word = QString Words::*;

struct WordCode {
    std::u16string_view code;
    Word word;
};

// clang-format off
inline constexpr WordCode wordCodes[] = {
    {u"S",   &Words::S},   {u"IO",  &Words::IO},  {u"DD",  &Words::DD},  {u"DI",   &Words::DI},
    {u"V1",  &Words::V1},  {u"V2",  &Words::V2},  {u"V3",  &Words::V3},  {u"LO",   &Words::LO},
    {u"LE",  &Words::LE},  {u"TE",  &Words::TE},  {u"ME",  &Words::ME},  {u"AMI",  &Words::AMI},
    {u"ATI", &Words::ATI}, {u"AUD", &Words::AUD}, {u"UD",  &Words::UD},  {u"YO",   &Words::YO},
    {u"TU",  &Words::TU},  {u"QW",  &Words::QW},  {u"HACE", &Words::HACE}, {u"HACES", &Words::HACES},
    {u"AMI2", &Words::AMI2}, {u"ATI2", &Words::ATI2}, {u"YO2", &Words::YO2}, {u"TU2", &Words::TU2},
    {u"AEL", &Words::AEL},
};
// clang-format on

// Where a code stands among the word codes; -1 for none. (An index, not a
// pointer: a sanitized build does not take a pointer's test for null as a
// constant.)
constexpr int wordCodeIndex(std::u16string_view code)
{
    for (int i = 0; i < int(std::size(wordCodes)); ++i)
        if (wordCodes[i].code == code)
            return i;
    return -1;
}

// Reads one sentence of the rules: a blank is written as it is, '+' joins two
// elements with nothing between them, a quoted text is written without its
// quotes, and any other element is the code of a word. Hands every piece of
// text and every word to the caller in order; false for an unknown code or an
// open quote. The signs of the also-right column ("[", "]", "|", "/") write
// nothing, so that the column can be checked word by word as well.
template <typename Text, typename WordOf>
constexpr bool readSentence(std::u16string_view rule, Text text, WordOf word)
{
    constexpr std::u16string_view signs = u"[]|/";
    while (!rule.empty()) {
        std::size_t end = 1;
        if (rule[0] == u' ') {
            text(rule.substr(0, 1));
        } else if (rule[0] == u'\'') {
            end = rule.find(u'\'', 1);
            if (end == rule.npos)
                return false;
            text(rule.substr(1, end - 1));
            ++end;
        } else if (rule[0] != u'+' && signs.find(rule[0]) == signs.npos) {
            end = std::min(rule.find_first_of(u" +'[]|/"), rule.size());
            const int code = wordCodeIndex(rule.substr(0, end));
            if (code < 0)
                return false;
            word(wordCodes[code].word);
        }
        rule.remove_prefix(end);
    }
    return true;
}

// A sentence of the rules read once: its pieces of text and its words, in
// order. A blank between two elements is a piece of its own.
struct Piece {
    std::u16string text;
    Word word = nullptr;

    bool operator==(const Piece&) const = default;
};
using Pieces = std::vector<Piece>;

Pieces piecesOf(std::u16string_view rule);

// One sentence with the words of the set.
QString sentence(const Pieces& pieces, const Words& words);

// The plain sentences, in the notation of the other columns, that an
// also-right column stands for: each "[X]" with X and without it, each
// "A|B" with A and with B; " / " stands between two sentences.
std::vector<std::u16string> plainSentences(std::u16string_view column);

// The activities a rule serves: Ask is every activity but answering.
enum On { Any, Ask, Answer };
// The question word a rule needs.
enum Asked { AnyWord, Que, Quien, AQuien };
