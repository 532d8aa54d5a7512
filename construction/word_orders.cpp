// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "construction/word_orders.h"

#include <QChar>
#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

namespace {

using enum Pattern;

// Where an order puts its words.
enum class To {
    Front,                 // before everything else
    End,                   // last, before the full stop or the question mark
    BeforeTheDirectObject, // in front of the direct object they follow
};

// What an order does with its words.
enum class Step {
    Moves,        // the word the sentence holds goes elsewhere
    MovesDoubled, // the same, but only where a clitic doubles it: "a mí me las da"
    Names,        // the subject that the sentence leaves unsaid is said
};

template <typename... Patterns>
constexpr unsigned patterns(Patterns... each)
{
    return ((1u << unsigned(each)) | ...);
}
constexpr unsigned everyPattern = ~0u;

// One word order: the rules it serves (their activity, patterns and question
// word), what it does, the words it does it with ("A|B": word A or word B, as
// in the rules' also-right column), and where they go.
struct WordOrder {
    On on;
    unsigned patterns;
    Asked word;
    Step step;
    std::u16string_view words;
    To to;
};

constexpr std::u16string_view theSubject = u"S|UD|YO|YO2|TU|TU2";
constexpr std::u16string_view theIndirectObject = u"IO|AUD|AMI|AMI2|ATI|ATI2";

// Applied in this order, each to what the ones above it have made as well.
// clang-format off
constexpr WordOrder wordOrders[] = {
    // An answer to "¿Qué hace…?" or "¿Qué…?" that names its own subject:
    // "el jefe me da unas flores.", "yo le doy unas flores a la secretaria."
    // The learner answers as "yo", never as "usted".
    {Answer, patterns(HacerAnswerNoun),              AnyWord, Step::Names,        u"S",              To::Front},
    {Answer, patterns(WordAnswerNoun),               Que,     Step::Names,        u"S",              To::Front},
    {Answer, patterns(HacerAnswerYo),                AnyWord, Step::Names,        u"YO|YO2",         To::Front},
    {Answer, patterns(WordAnswerYo),                 Que,     Step::Names,        u"YO|YO2",         To::Front},
    // An answer to "¿Quién…?" with its subject first: "el jefe me las da."
    {Answer, patterns(WordAnswerNoun, WordAnswerYo), Quien,   Step::Moves,        theSubject,        To::Front},
    // An answer to "¿A quién…?" with its stressed object first, always with
    // its clitic: "a la secretaria se las da."
    {Answer, patterns(WordAnswerNoun, WordAnswerYo), AQuien,  Step::MovesDoubled, theIndirectObject, To::Front},
    // A sí/no question with its subject before the verb, or at its end:
    // "el jefe le da unas flores a la secretaria?", "le da unas flores a la
    // secretaria el jefe?"
    {Ask,    patterns(GeneralNoun, GeneralTu, GeneralUsted), AnyWord, Step::Moves, theSubject,       To::Front},
    {Ask,    patterns(GeneralNoun, GeneralTu, GeneralUsted), AnyWord, Step::Moves, theSubject,       To::End},
    // The indirect object before the direct one: "le da a la secretaria unas
    // flores."
    {Any,    everyPattern,                           AnyWord, Step::Moves,        theIndirectObject, To::BeforeTheDirectObject},
};
// clang-format on

bool serves(const WordOrder& order, RuleScope scope)
{
    return (order.on == Any || scope.on == Any || order.on == scope.on) &&
           (order.patterns & (1u << unsigned(scope.pattern))) != 0 &&
           (order.word == AnyWord || order.word == scope.word);
}

std::vector<Word> wordsOf(std::u16string_view codes)
{
    std::vector<Word> words;
    for (std::size_t from = 0; from <= codes.size();) {
        const std::size_t bar = std::min(codes.find(u'|', from), codes.size());
        words.push_back(wordCodes[wordCodeIndex(codes.substr(from, bar - from))].word);
        from = bar + 1;
    }
    return words;
}

// A sentence as the elements between its blanks ("le+da", "unas flores"),
// and the mark it ends with, which stays at its end.
struct Elements {
    std::vector<Pieces> elements;
    Pieces end;
};

Elements elementsOf(const Pieces& sentence)
{
    Elements split{{Pieces{}}, {}};
    for (const Piece& piece : sentence) {
        if (!piece.word && piece.text == u" ")
            split.elements.emplace_back();
        else
            split.elements.back().push_back(piece);
    }
    Pieces& last = split.elements.back();
    if (!last.empty() && !last.back().word &&
        (last.back().text == u"." || last.back().text == u"?")) {
        split.end.push_back(last.back());
        last.pop_back();
    }
    return split;
}

Pieces joined(const Elements& split)
{
    Pieces sentence;
    for (const Pieces& element : split.elements) {
        if (!sentence.empty())
            sentence.push_back({u" "});
        sentence.insert(sentence.end(), element.begin(), element.end());
    }
    sentence.insert(sentence.end(), split.end.begin(), split.end.end());
    return sentence;
}

bool isOneOf(const Pieces& element, const std::vector<Word>& words)
{
    return element.size() == 1 &&
           std::find(words.begin(), words.end(), element.front().word) != words.end();
}

// The element that is one of `words` alone, or none.
std::optional<std::size_t> elementOf(const Elements& split, const std::vector<Word>& words)
{
    for (std::size_t i = 0; i < split.elements.size(); ++i)
        if (isOneOf(split.elements[i], words))
            return i;
    return std::nullopt;
}

// An indirect-object clitic stands in the sentence: le, me, te, or "se".
bool doubled(const Pieces& sentence)
{
    return std::any_of(sentence.begin(), sentence.end(), [](const Piece& piece) {
        return piece.word == &Words::LE || piece.word == &Words::ME || piece.word == &Words::TE ||
               (!piece.word && (piece.text == u"se " || piece.text == u"Se "));
    });
}

// Puts `element` first. The rules write a text of their own that opens a
// sentence with its capital ("Se "); it is small once it no longer opens it.
// A word keeps its letters: "Pablo" is a name wherever it stands.
void putFirst(Elements& split, Pieces element)
{
    if (Pieces& opening = split.elements.front(); !opening.empty() && !opening.front().word) {
        std::u16string& text = opening.front().text;
        if (!text.empty())
            text.front() = QChar(text.front()).toLower().unicode();
    }
    split.elements.insert(split.elements.begin(), std::move(element));
}

// The sentence in the order `order` makes of it, as many as it has words to
// choose from; none where it does not fit.
std::vector<Pieces> reordered(const Pieces& sentence, const WordOrder& order)
{
    const std::vector<Word> words = wordsOf(order.words);
    Elements split = elementsOf(sentence);
    const std::optional<std::size_t> at = elementOf(split, words);
    if (order.step == Step::Names) {
        std::vector<Pieces> named;
        if (at)
            return named;
        for (const Word word : words) {
            Elements with = split;
            putFirst(with, {Piece{{}, word}});
            named.push_back(joined(with));
        }
        return named;
    }
    if (!at || (order.step == Step::MovesDoubled && !doubled(sentence)))
        return {};
    const std::size_t i = *at;
    auto& elements = split.elements;
    switch (order.to) {
    case To::Front: {
        if (i == 0)
            return {};
        Pieces moved = std::move(elements[i]);
        elements.erase(elements.begin() + std::ptrdiff_t(i));
        putFirst(split, std::move(moved));
        break;
    }
    case To::End:
        if (i + 1 == elements.size())
            return {};
        std::rotate(elements.begin() + std::ptrdiff_t(i), elements.begin() + std::ptrdiff_t(i) + 1,
                    elements.end());
        break;
    case To::BeforeTheDirectObject: {
        if (i == 0 || !isOneOf(elements[i - 1], {&Words::DI, &Words::DD}))
            return {};
        std::swap(elements[i - 1], elements[i]);
        break;
    }
    }
    return {joined(split)};
}

} // namespace

Pieces withoutItsSubject(const Pieces& sentence)
{
    Elements split = elementsOf(sentence);
    if (split.elements.size() < 2 || !isOneOf(split.elements.front(), wordsOf(theSubject)))
        return sentence;
    split.elements.erase(split.elements.begin());
    return joined(split);
}

std::vector<Pieces> otherWordOrders(const std::vector<Pieces>& accepted, RuleScope scope)
{
    std::vector<Pieces> all = accepted;
    for (const WordOrder& order : wordOrders) {
        if (!serves(order, scope))
            continue;
        const std::size_t before = all.size();
        for (std::size_t i = 0; i < before; ++i)
            for (Pieces& other : reordered(all[i], order))
                if (std::find(all.begin(), all.end(), other) == all.end())
                    all.push_back(std::move(other));
    }
    all.erase(all.begin(), all.begin() + std::ptrdiff_t(accepted.size()));
    return all;
}
