// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "construction/arrangements.h"

#include "construction/sentence_parts.h"

#include <QChar>
#include <functional>
#include <span>
#include <string>
#include <unordered_set>
#include <utility>

namespace {

using enum Pattern;

// The kinds of sentence a learner types, each arranged by its own row below.
enum class Kind {
    Statement,      // making sentences: "el jefe le da unas flores a la secretaria."
    Answer,         // "Sí, se las da.", "le da unas flores."
    AnswerToQuien,  // "Se las da el jefe.": the subject is what was asked
    AnswerToAQuien, // "Se las da a la secretaria.": the indirect object was asked
    YesNoQuestion,  // "¿Le da el jefe unas flores a la secretaria?"
    WordQuestion,   // "¿Qué le da el jefe a la secretaria?", "¿Qué hace el jefe?"
    AQuienQuestion, // "¿A quién le da el jefe las flores?"
};

// Whether the subject is said.
enum class Said {
    AsWritten,          // where the rule says it, and only there
    PronounMayBeUnsaid, // yo, tú, nosotros, vosotros may be left out; a noun or usted is said
    SaidOrUnsaid,       // the verb names it: said or left out
    Always,             // what the question asked: always said
};

// Where the subject may stand, as bits that add up.
enum Places : unsigned {
    First = 1,             // before the verb group (after a fronted indirect object)
    AfterTheVerb = 2,      // right after the verb group
    BetweenTheObjects = 4, // between the two objects: the subject asked by "¿Quién…?" said
                           // after what was given ("le da las flores el jefe a la secretaria.")
    Last = 8,              // last, before the full stop or the question mark
};
constexpr unsigned firstOrAfter = First | AfterTheVerb | Last;

// What may double the clitic of the indirect object ("me", "le", "se").
enum class Doubled {
    Never,                 // "¿A quién le da…?": the question word is the object
    ByAStressedFormOrNoun, // "a mí", "a ti", "a usted"; "a ella" or "a la secretaria"
    ByTheNounInTheThird,   // the same, but the third person by its noun, which was asked
};

struct Placing {
    Kind kind;
    Said subject;
    unsigned subjectStands;
    Doubled indirectObject;
    bool doubledOneOpens; // a doubled indirect object may open the sentence
};

// clang-format off
constexpr Placing placings[] = {
    // kind                the subject               it stands                         the clitic doubled              first
    {Kind::Statement,      Said::PronounMayBeUnsaid, firstOrAfter,                     Doubled::ByAStressedFormOrNoun, true},
    {Kind::Answer,         Said::SaidOrUnsaid,       firstOrAfter,                     Doubled::ByAStressedFormOrNoun, true},
    {Kind::AnswerToQuien,  Said::Always,             firstOrAfter | BetweenTheObjects, Doubled::ByAStressedFormOrNoun, true},
    {Kind::AnswerToAQuien, Said::SaidOrUnsaid,       firstOrAfter,                     Doubled::ByTheNounInTheThird,   true},
    {Kind::YesNoQuestion,  Said::AsWritten,          firstOrAfter,                     Doubled::ByAStressedFormOrNoun, false},
    {Kind::WordQuestion,   Said::AsWritten,          AfterTheVerb | Last,              Doubled::ByAStressedFormOrNoun, false},
    {Kind::AQuienQuestion, Said::AsWritten,          AfterTheVerb | Last,              Doubled::Never,                 false},
};
// clang-format on

// The kind of the sentences a rule accepts; none for the question that
// answering asks, which the learner reads and does not type.
std::optional<Kind> kindOf(RuleScope scope)
{
    switch (scope.pattern) {
    case StatementNoun:
    case StatementYo:
    case StatementTu:
    case StatementUsted:
        return Kind::Statement;
    case GeneralAnswerNoun:
    case GeneralAnswerYo:
    case HacerAnswerNoun:
    case HacerAnswerYo:
        return Kind::Answer;
    case WordAnswerNoun:
    case WordAnswerYo:
        return scope.word == Quien    ? Kind::AnswerToQuien
               : scope.word == AQuien ? Kind::AnswerToAQuien
                                      : Kind::Answer;
    case GeneralNoun:
    case GeneralTu:
    case GeneralUsted:
    case HacerNoun:
    case HacerTu:
    case HacerUsted:
    case WordNoun:
    case WordTu:
    case WordUsted:
        break;
    }
    if (scope.on == Answer)
        return std::nullopt;
    switch (scope.pattern) {
    case GeneralNoun:
    case GeneralTu:
    case GeneralUsted:
        return Kind::YesNoQuestion;
    case WordNoun:
    case WordTu:
    case WordUsted:
        if (scope.word == AQuien)
            return Kind::AQuienQuestion;
        break;
    default:
        break;
    }
    return Kind::WordQuestion;
}

const Placing& placingOf(Kind kind)
{
    for (const Placing& placing : placings)
        if (placing.kind == kind)
            return placing;
    return placings[0];
}

Word wordIn(const Pieces& part, std::span<const Word> words)
{
    for (const Piece& piece : part)
        if (piece.word && among(words, piece.word))
            return piece.word;
    return nullptr;
}

// The words a subject may be said in: either gender of a pronoun that has
// two; the verb's own person where the rule leaves it unsaid. An answer in
// the third person speaks of the set's noun, never of usted.
std::vector<Word> sayableSubjects(const SentenceParts& parts)
{
    constexpr Word verbs[] = {&Words::V1, &Words::V2, &Words::V3, &Words::HACE, &Words::HACES};
    const Word written = wordIn(parts.subject, subjectWords);
    const Word verb = wordIn(parts.verbGroup, verbs);
    if (written == &Words::YO || written == &Words::YO2 || (!written && verb == &Words::V1))
        return {&Words::YO, &Words::YO2};
    if (written == &Words::TU || written == &Words::TU2 ||
        (!written && (verb == &Words::V2 || verb == &Words::HACES)))
        return {&Words::TU, &Words::TU2};
    if (written)
        return {written};
    return {&Words::S};
}

// The subjects a sentence may have: nullptr where it is left unsaid.
std::vector<Word> subjectsOf(const SentenceParts& parts, Said said)
{
    const bool written = !parts.subject.empty();
    std::vector<Word> subjects = sayableSubjects(parts);
    const bool pronoun = subjects.front() == &Words::YO || subjects.front() == &Words::TU;
    bool mayBeUnsaid = false, mayBeSaid = false;
    switch (said) {
    case Said::AsWritten:
        mayBeSaid = written;
        mayBeUnsaid = !written;
        break;
    case Said::PronounMayBeUnsaid:
        mayBeSaid = written || pronoun;
        mayBeUnsaid = !written || pronoun;
        break;
    case Said::SaidOrUnsaid:
        mayBeSaid = mayBeUnsaid = true;
        break;
    case Said::Always:
        mayBeSaid = true;
        break;
    }
    if (!mayBeSaid)
        subjects.clear();
    if (mayBeUnsaid)
        subjects.insert(subjects.begin(), nullptr);
    return subjects;
}

// The person whose clitic stands in the verb group, if any.
std::optional<Person> cliticPerson(const SentenceParts& parts, std::optional<Person> ruleIndirect)
{
    for (const Piece& piece : parts.verbGroup) {
        if (piece.word == &Words::ME)
            return Person::First;
        if (piece.word == &Words::TE)
            return Person::Second;
        if (piece.word == &Words::LE || (!piece.word && among(indirectCliticTexts, piece.text))) {
            if (ruleIndirect == Person::Third || ruleIndirect == Person::Usted)
                return ruleIndirect;
            constexpr Word nounOrUsted[] = {&Words::AUD, &Words::IO};
            const Word written = wordIn(parts.indirectObject, nounOrUsted);
            if (written == &Words::AUD)
                return Person::Usted;
            if (written == &Words::IO)
                return Person::Third;
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// The words that may double the clitic of `person`.
std::vector<Word> doublingWords(Person person, Doubled doubled)
{
    switch (person) {
    case Person::First:
        return {&Words::AMI, &Words::AMI2};
    case Person::Second:
        return {&Words::ATI, &Words::ATI2};
    case Person::Usted:
        return {&Words::AUD};
    case Person::Third:
        break;
    }
    return doubled == Doubled::ByTheNounInTheThird ? std::vector<Word>{&Words::IO}
                                                   : std::vector<Word>{&Words::IO, &Words::AEL};
}

// One way to say the indirect object: its word (none: unsaid), and whether
// it may open the sentence.
struct IndirectObjectSaid {
    Word word = nullptr;
    bool mayOpen = false;
};

std::vector<IndirectObjectSaid> indirectObjectsOf(const SentenceParts& parts,
                                                  const Placing& placing,
                                                  std::optional<Person> ruleIndirect)
{
    const Word written = wordIn(parts.indirectObject, indirectObjectWords);
    const std::optional<Person> clitic =
        placing.indirectObject == Doubled::Never ? std::nullopt : cliticPerson(parts, ruleIndirect);
    std::vector<Word> doubling;
    if (clitic)
        doubling = doublingWords(*clitic, placing.indirectObject);
    // A stressed form of another person than the clitic's, or a noun that no
    // clitic doubles, is said as written: after the verb.
    if (written && !among(doubling, written))
        return {{written, false}};
    std::vector<IndirectObjectSaid> said;
    if (!written)
        said.push_back({});
    for (const Word word : doubling)
        said.push_back({word, placing.doubledOneOpens});
    return said;
}

// A sentence's words in one arrangement, joined as the rules join them: a
// blank between two parts, none after "Sí, " and before the final mark.
class Arrangement {
public:
    void add(const Pieces& part)
    {
        if (part.empty())
            return;
        if (!pieces.empty() && !endsWithBlank())
            pieces.push_back({u" "});
        pieces.insert(pieces.end(), part.begin(), part.end());
    }
    void add(Word word)
    {
        if (word)
            add(Pieces{{{}, word}});
    }
    void end(const Pieces& mark) { pieces.insert(pieces.end(), mark.begin(), mark.end()); }
    Pieces pieces;

private:
    bool endsWithBlank() const
    {
        return !pieces.back().word && !pieces.back().text.empty() &&
               pieces.back().text.back() == u' ';
    }
};

// Every arrangement of one sentence's parts that the placing allows.
void arrange(const SentenceParts& parts, const Placing& placing, std::optional<Person> ruleIndirect,
             const std::function<void(Pieces)>& take)
{
    for (const Word subject : subjectsOf(parts, placing.subject))
        for (const IndirectObjectSaid& indirect : indirectObjectsOf(parts, placing, ruleIndirect))
            for (const bool opens : {false, true}) {
                if (opens && !indirect.mayOpen)
                    continue;
                // What follows the verb group, in either order.
                std::vector<Pieces> after;
                if (!parts.directObject.empty())
                    after.push_back(parts.directObject);
                if (indirect.word && !opens)
                    after.push_back({{{}, indirect.word}});
                std::vector<std::vector<Pieces>> orders{after};
                if (after.size() == 2)
                    orders.push_back({after[1], after[0]});
                for (const std::vector<Pieces>& objects : orders) {
                    // The places of the subject: -1 before the verb group, k
                    // after the k-th of the objects.
                    std::vector<int> places;
                    const int count = int(objects.size());
                    if (!subject) {
                        places.push_back(0);
                    } else {
                        if (placing.subjectStands & First)
                            places.push_back(-1);
                        if (placing.subjectStands & AfterTheVerb)
                            places.push_back(0);
                        if (placing.subjectStands & BetweenTheObjects)
                            for (int k = 1; k < count; ++k)
                                places.push_back(k);
                        if ((placing.subjectStands & Last) && count > 0)
                            places.push_back(count);
                    }
                    for (const int place : places) {
                        Arrangement sentence;
                        sentence.add(parts.opening);
                        sentence.add(parts.questionWord);
                        if (opens)
                            sentence.add(indirect.word);
                        if (place < 0)
                            sentence.add(subject);
                        sentence.add(parts.verbGroup);
                        for (int k = 0; k <= count; ++k) {
                            if (k == place)
                                sentence.add(subject);
                            if (k < count)
                                sentence.add(objects[std::size_t(k)]);
                        }
                        sentence.end(parts.end);
                        take(std::move(sentence.pieces));
                    }
                }
            }
}

// A sentence's pieces as one text, for telling sentences apart: a word by its
// place among the word codes, outside the letters any text uses. The first
// letter is small, as the window capitalises it.
std::u16string keyOf(const Pieces& sentence)
{
    std::u16string key;
    for (const Piece& piece : sentence) {
        if (!piece.word) {
            key += piece.text;
            continue;
        }
        for (int i = 0; i < int(std::size(wordCodes)); ++i)
            if (wordCodes[i].word == piece.word)
                key += char16_t(0xE000 + i);
    }
    if (!key.empty())
        key.front() = QChar(key.front()).toLower().unicode();
    return key;
}

} // namespace

std::vector<Pieces> otherArrangements(const std::vector<Pieces>& accepted, RuleScope scope,
                                      std::optional<Person> indirectObject)
{
    std::vector<Pieces> others;
    const std::optional<Kind> kind = kindOf(scope);
    if (!kind)
        return others;
    const Placing& placing = placingOf(*kind);
    std::unordered_set<std::u16string> known;
    for (const Pieces& sentence : accepted)
        known.insert(keyOf(sentence));
    for (const Pieces& sentence : accepted) {
        const std::optional<SentenceParts> parts = partsOf(sentence);
        if (!parts)
            continue;
        arrange(*parts, placing, indirectObject, [&](Pieces arranged) {
            if (known.insert(keyOf(arranged)).second)
                others.push_back(std::move(arranged));
        });
    }
    return others;
}
