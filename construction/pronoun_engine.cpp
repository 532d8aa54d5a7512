// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "construction/pronoun_engine.h"

#include "construction/arrangements.h"
#include "construction/sentence_notation.h"
#include "construction/sentence_parts.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

const QString que = QStringLiteral("Qué");
const QString quien = QStringLiteral("Quién");
const QString aQuien = QStringLiteral("A quién");

const QColor yellow(255, 255, 0);
const QColor green(0, 255, 0);
const QColor lightBrown(184, 136, 99);
const QColor darkBrown(128, 64, 0);

struct QuestionWord {
    const QString& word;
    QColor colour;
};

// clang-format off
// The plural persons' pronouns, each beside its other gender.
constexpr std::pair<QStringView, QStringView> genders[] = {
    {u"nosotros",   u"nosotras"},   {u"vosotros",   u"vosotras"},
    {u"a nosotros", u"a nosotras"}, {u"a vosotros", u"a vosotras"},
};
// clang-format on

// The indirect objects a row serves, as bits that add up.
enum Io {
    D1 = 1 << int(Person::First),
    D2 = 1 << int(Person::Second),
    D3 = 1 << int(Person::Third),
    D4 = 1 << int(Person::Usted),
    AnyIo = D1 | D2 | D3 | D4,
};

// One rule: the model answer and up to two other accepted sentences, each in
// the notation read by readSentence(); or the combination is impossible. The
// last column holds the other sentences that are as right, in the same
// notation with two more signs: "[X]" may be left out, "A|B" is word A or
// word B; " / " stands between two such sentences. They are accepted, never
// shown.
struct Row {
    On on;
    Pattern pattern;
    Asked word;
    int io;
    std::u16string_view model, alt = {}, alt2 = {};
    std::u16string_view alsoRight = {};
};

// The model answer of a row whose persons make no sense together.
constexpr std::u16string_view impossible = u"impossible";

using enum Pattern;

// Every sentence the engine writes: the first row that fits an item gives its
// sentences, and a combination with no row writes nothing.
// clang-format off
constexpr Row rows[] = {
    // Making sentences: the set's subject, yo, tú, usted.
    {Any,    StatementNoun,     AnyWord, D1,           u"S ME+V3 DI+'.'", {}, {},
     u"S ME+V3 DD+'.'"},
    {Any,    StatementNoun,     AnyWord, D2,           u"S TE+V3 DI+'.'", {}, {},
     u"S TE+V3 DD+'.'"},
    {Any,    StatementNoun,     AnyWord, D3,           u"S LE+V3 DI IO+'.'",  u"S V3 DI IO+'.'", {},
     u"S [LE+]V3 DD IO+'.'"},
    {Any,    StatementNoun,     AnyWord, D4,           u"S LE+V3 DI AUD+'.'", u"S LE+V3 DI+'.'", {},
     u"S LE+V3 DD+'.'"},
    {Any,    StatementYo,       AnyWord, D1,           impossible},
    {Any,    StatementYo,       AnyWord, D2,           u"TE+V1 DI+'.'", {}, {},
     u"TE+V1 DD+'.'"},
    {Any,    StatementYo,       AnyWord, D3,           u"LE+V1 DI IO+'.'",    u"V1 DI IO+'.'", {},
     u"[LE+]V1 DD IO+'.'"},
    {Any,    StatementYo,       AnyWord, D4,           u"LE+V1 DI AUD+'.'",   u"LE+V1 DI+'.'", {},
     u"LE+V1 DD+'.'"},
    {Any,    StatementTu,       AnyWord, D1,           u"ME+V2 DI+'.'", {}, {},
     u"ME+V2 DD+'.'"},
    {Any,    StatementTu,       AnyWord, D2 | D4,      impossible},
    {Any,    StatementTu,       AnyWord, D3,           u"LE+V2 DI IO+'.'",    u"V2 DI IO+'.'", {},
     u"[LE+]V2 DD IO+'.'"},
    {Any,    StatementUsted,    AnyWord, D1,           u"UD ME+V3 DI+'.'", {}, {},
     u"UD ME+V3 DD+'.'"},
    {Any,    StatementUsted,    AnyWord, D2 | D4,      impossible},
    {Any,    StatementUsted,    AnyWord, D3,           u"UD LE+V3 DI IO+'.'", u"UD V3 DI IO+'.'", {},
     u"UD [LE+]V3 DD IO+'.'"},

    // General questions, asking.
    {Ask,    GeneralNoun,       AnyWord, D1,           u"ME+V3 S DI+'?'",     u"ME+V3 S DD+'?'"},
    {Ask,    GeneralNoun,       AnyWord, D2,           u"TE+V3 S DI+'?'",     u"TE+V3 S DD+'?'"},
    {Ask,    GeneralNoun,       AnyWord, D3,           u"LE+V3 S DI IO+'?'",  u"V3 S DI IO+'?'",  u"LE+V3 S DD IO+'?'",
     u"V3 S DD IO+'?'"},
    {Ask,    GeneralNoun,       AnyWord, D4,           u"LE+V3 S DI AUD+'?'", u"LE+V3 S DI+'?'",  u"LE+V3 S DD AUD+'?'",
     u"LE+V3 S DD+'?'"},
    {Ask,    GeneralTu,         AnyWord, D1,           u"ME+V2 DI+'?'",       u"ME+V2 DD+'?'", {},
     u"ME+V2 TU|TU2 DI|DD+'?'"},
    {Ask,    GeneralTu,         AnyWord, D2 | D4,      impossible},
    {Ask,    GeneralTu,         AnyWord, D3,           u"LE+V2 DI IO+'?'",    u"V2 DI IO+'?'",    u"LE+V2 DD IO+'?'",
     u"V2 DD IO+'?' / [LE+]V2 TU|TU2 DI|DD IO+'?'"},
    {Ask,    GeneralUsted,      AnyWord, D1,           u"ME+V3 UD DD+'?'",    u"ME+V3 UD DI+'?'"},
    {Ask,    GeneralUsted,      AnyWord, D2 | D4,      impossible},
    {Ask,    GeneralUsted,      AnyWord, D3,           u"LE+V3 UD DD IO+'?'", u"V3 UD DI IO+'?'", u"LE+V3 UD DI IO+'?'",
     u"V3 UD DD IO+'?'"},

    // General questions, answering: each question with its answer.
    {Answer, GeneralNoun,       AnyWord, D1,           u"TE+V3 S DD+'?'"},
    {Answer, GeneralNoun,       AnyWord, D2 | D4,      u"ME+V3 S DD+'?'"},
    {Answer, GeneralNoun,       AnyWord, D3,           u"LE+V3 S DD IO+'?'"},
    {Answer, GeneralAnswerNoun, AnyWord, D1,           u"'Sí, '+ME+LO V3+'.'",    u"'Sí, '+ME+V3 DI+'.'", {},
     u"'Sí, '+ME+V3 DD+'.'"},
    {Answer, GeneralAnswerNoun, AnyWord, D2,           u"'Sí, '+TE+LO V3+'.'",    u"'Sí, '+TE+V3 DI+'.'", {},
     u"'Sí, '+TE+V3 DD+'.'"},
    {Answer, GeneralAnswerNoun, AnyWord, D3,           u"'Sí, '+'se '+LO V3+'.'", u"'Sí, '+LE+V3 DI+'.'", u"'Sí, '+LE+V3 DI IO+'.'",
     u"'Sí, '+LE+V3 DD+'.'"},
    {Answer, GeneralAnswerNoun, AnyWord, D4,           u"'Sí, '+'se '+LO V3+'.'", u"'Sí, '+LE+V3 DI+'.'", u"'Sí, '+LE+V3 DI AUD+'.'",
     u"'Sí, '+LE+V3 DD+'.'"},
    {Answer, GeneralTu,         AnyWord, D1,           impossible},
    {Answer, GeneralTu,         AnyWord, D2,           u"ME+V2 DD+'?'"},
    {Answer, GeneralTu,         AnyWord, D3,           u"LE+V2 DD IO+'?'"},
    {Answer, GeneralTu,         AnyWord, D4,           u"ME+V3 UD DD+'?'"},
    {Answer, GeneralAnswerYo,   AnyWord, D2,           u"'Sí, '+TE+LO V1+'.'",    u"'Sí, '+TE+V1 DI+'.'", {},
     u"'Sí, '+TE+V1 DD+'.'"},
    {Answer, GeneralAnswerYo,   AnyWord, D3,           u"'Sí, '+'se '+LO V1+'.'", u"'Sí, '+LE+V1 DI+'.'", u"'Sí, '+LE+V1 DI IO+'.'",
     u"'Sí, '+LE+V1 DD+'.'"},
    {Answer, GeneralAnswerYo,   AnyWord, D4,           u"'Sí, '+'se '+LO V1+'.'", u"'Sí, '+LE+V1 DI+'.'", u"'Sí, '+LE+V1 DI AUD+'.'",
     u"'Sí, '+LE+V1 DD+'.'"},

    // Partial questions with "hacer", and their answers.
    {Any,    HacerNoun,         AnyWord, AnyIo,        u"'Qué' HACE S+'?'"},
    {Ask,    HacerTu,           AnyWord, AnyIo,        u"'Qué' HACES+'?'", {}, {},
     u"'Qué' HACES TU|TU2+'?'"},
    {Answer, HacerTu,           AnyWord, D1,           impossible},
    {Answer, HacerTu,           AnyWord, D2 | D3,      u"'Qué' HACES+'?'"},
    {Answer, HacerTu,           AnyWord, D4,           u"'Qué' HACE UD+'?'"},
    {Any,    HacerUsted,        AnyWord, AnyIo,        u"'Qué' HACE UD+'?'"},
    // The answers to "¿Qué hace…?" are the statements: statementsUnsaid below.

    // Partial questions with a question word, asking.
    {Ask,    WordNoun,          Que,     D1,           u"QW ME+V3 S+'?'"},
    {Ask,    WordNoun,          Que,     D2,           u"QW TE+V3 S+'?'"},
    {Ask,    WordNoun,          Que,     D3,           u"QW LE+V3 S IO+'?'",     u"QW V3 S IO+'?'"},
    {Ask,    WordNoun,          Que,     D4,           u"QW LE+V3 S AUD+'?'",    u"QW LE+V3 S+'?'"},
    {Ask,    WordNoun,          Quien,   D1,           u"QW ME+V3 DD+'?'",       u"QW ME+V3 DI+'?'"},
    {Ask,    WordNoun,          Quien,   D2,           u"QW TE+V3 DD+'?'",       u"QW TE+V3 DI+'?'"},
    {Ask,    WordNoun,          Quien,   D3,           u"QW LE+V3 DD IO+'?'",    u"QW V3 DI IO+'?'",       u"QW LE+V3 DI IO+'?'",
     u"QW V3 DD IO+'?'"},
    {Ask,    WordNoun,          Quien,   D4,           u"QW LE+V3 DD AUD+'?'",   u"QW LE+V3 DI AUD+'?'",   u"QW LE+V3 DI+'?'",
     u"QW LE+V3 DD+'?'"},
    {Ask,    WordNoun,          AQuien,  D3,           u"QW 'le '+V3 S DD+'?'",  u"QW 'le '+V3 S DI+'?'",  u"QW V3 S DI+'?'",
     u"QW V3 S DD+'?'"},
    {Ask,    WordNoun,          AQuien,  D1 | D2 | D4, impossible},
    {Ask,    WordTu,            Que,     D1,           u"QW ME+V2+'?'", {}, {},
     u"QW ME+V2 TU|TU2+'?'"},
    {Ask,    WordTu,            Que,     D3,           u"QW LE+V2 IO+'?'",       u"QW V2 IO+'?'", {},
     u"QW [LE+]V2 TU|TU2 IO+'?'"},
    {Ask,    WordTu,            Que,     D2 | D4,      impossible},
    {Ask,    WordTu,            AQuien,  D1 | D3,      u"QW 'le '+V2 DD+'?'",    u"QW 'le '+V2 DI+'?'",    u"QW V2 DI+'?'",
     u"QW V2 DD+'?' / QW ['le '+]V2 TU|TU2 DD|DI+'?'"},
    {Ask,    WordTu,            AQuien,  D2 | D4,      impossible},
    {Ask,    WordUsted,         Que,     D1,           u"QW ME+V3 UD+'?'"},
    {Ask,    WordUsted,         Que,     D3,           u"QW LE+V3 UD IO+'?'",    u"QW V3 UD IO+'?'"},
    {Ask,    WordUsted,         Que,     D2 | D4,      impossible},
    {Ask,    WordUsted,         AQuien,  D3,           u"QW 'le '+V3 UD DD+'?'", u"QW 'le '+V3 UD DI+'?'", u"QW V3 UD DI+'?'",
     u"QW V3 UD DD+'?'"},
    {Ask,    WordUsted,         AQuien,  D1 | D2 | D4, impossible},

    // Partial questions with a question word, answering: each question with
    // its answer.
    {Answer, WordNoun,          Que,     D1,           u"QW TE+V3 S+'?'"},
    {Answer, WordNoun,          Que,     D2 | D4,      u"QW ME+V3 S+'?'"},
    {Answer, WordNoun,          Que,     D3,           u"QW LE+V3 S IO+'?'"},
    {Answer, WordNoun,          Quien,   D1,           u"QW TE+V3 DD+'?'"},
    {Answer, WordNoun,          Quien,   D2 | D4,      u"QW ME+V3 DD+'?'"},
    {Answer, WordNoun,          Quien,   D3,           u"QW LE+V3 DD IO+'?'"},
    {Answer, WordNoun,          AQuien,  AnyIo,        u"QW 'le '+V3 S DD+'?'"},
    {Answer, WordAnswerNoun,    Que,     D1,           u"ME+V3 DI+'.'", {}, {},
     u"ME+V3 DD+'.'"},
    {Answer, WordAnswerNoun,    Que,     D2,           u"TE+V3 DI+'.'", {}, {},
     u"TE+V3 DD+'.'"},
    {Answer, WordAnswerNoun,    Que,     D3,           u"LE+V3 DI+'.'", {}, {},
     u"LE+V3 DD+'.'"},
    {Answer, WordAnswerNoun,    Que,     D4,           u"LE+V3 DI+'.'", {}, {},
     u"LE+V3 DD+'.'"},
    {Answer, WordAnswerNoun,    Quien,   D1,           u"ME+LO V3 S+'.'", {}, {},
     u"ME+V3 DD S+'.'"},
    {Answer, WordAnswerNoun,    Quien,   D2,           u"TE+LO V3 S+'.'", {}, {},
     u"TE+V3 DD S+'.'"},
    {Answer, WordAnswerNoun,    Quien,   D3,           u"'Se '+LO V3 S+'.'", {}, {},
     u"LE+V3 DD S+'.'"},
    {Answer, WordAnswerNoun,    Quien,   D4,           u"'Se '+LO V3 S+'.'", {}, {},
     u"LE+V3 DD S+'.'"},
    {Answer, WordAnswerNoun,    AQuien,  D1,           u"ME+LO V3 AMI+'.'", {}, {},
     u"ME+V3 DD AMI+'.'"},
    {Answer, WordAnswerNoun,    AQuien,  D2,           u"TE+LO V3 ATI+'.'", {}, {},
     u"TE+V3 DD ATI+'.'"},
    {Answer, WordAnswerNoun,    AQuien,  D3,           u"'Se '+LO V3 IO+'.'", {}, {},
     u"LE+V3 DD IO+'.'"},
    {Answer, WordAnswerNoun,    AQuien,  D4,           u"'Se '+LO V3 AUD+'.'", {}, {},
     u"LE+V3 DD AUD+'.'"},
    {Answer, WordTu,            Que,     D1,           impossible},
    {Answer, WordTu,            Que,     D2,           u"QW ME+V2+'?'"},
    {Answer, WordTu,            Que,     D3,           u"QW LE+V2 IO+'?'", u"QW V2 IO+'?'"},
    {Answer, WordTu,            Que,     D4,           u"QW ME+V3 UD+'?'"},
    {Answer, WordTu,            Quien,   D2 | D4,      u"QW ME+V3 DD+'?'"},
    {Answer, WordTu,            Quien,   D3,           u"QW LE+V3 DD IO+'?'"},
    {Answer, WordTu,            AQuien,  D2 | D3,      u"QW 'le '+V2 DD+'?'"},
    {Answer, WordTu,            AQuien,  D4,           u"QW 'le '+V3 UD DD+'?'"},
    {Answer, WordAnswerYo,      Que,     D2,           u"TE+V1 DI+'.'", {}, {},
     u"TE+V1 DD+'.'"},
    {Answer, WordAnswerYo,      Que,     D3,           u"LE+V1 DI+'.'", {}, {},
     u"LE+V1 DD+'.'"},
    {Answer, WordAnswerYo,      Que,     D4,           u"LE+V1 DI+'.'", {}, {},
     u"LE+V1 DD+'.'"},
    {Answer, WordAnswerYo,      Quien,   D2,           u"TE+LO V1 YO+'.'", {}, {},
     u"TE+V1 DD YO+'.'"},
    {Answer, WordAnswerYo,      Quien,   D3,           u"'Se '+LO V1 YO+'.'", {}, {},
     u"LE+V1 DD YO+'.'"},
    {Answer, WordAnswerYo,      Quien,   D4,           u"'Se '+LO V1 YO+'.'", {}, {},
     u"LE+V1 DD YO+'.'"},
    {Answer, WordAnswerYo,      AQuien,  D2,           u"TE+LO V1 ATI+'.'", {}, {},
     u"TE+V1 DD ATI+'.'"},
    {Answer, WordAnswerYo,      AQuien,  D3,           u"'Se '+LO V1 IO+'.'", {}, {},
     u"LE+V1 DD IO+'.'"},
    {Answer, WordAnswerYo,      AQuien,  D4,           u"'Se '+LO V1 AUD+'.'", {}, {},
     u"LE+V1 DD AUD+'.'"},
};
// clang-format on

// The answers that are the statements of the same persons with their subject
// unsaid: "¿Qué hace el jefe?" "Me da unas flores.", as "El jefe me da unas
// flores." states it; every sentence of the statement's row, and the same
// combinations impossible.
constexpr std::pair<Pattern, Pattern> statementsUnsaid[] = {
    {HacerAnswerNoun, StatementNoun},
    {HacerAnswerYo, StatementYo},
};

// Every "[" of an also-right column is closed before the next one opens.
constexpr bool bracketsPair(std::u16string_view column)
{
    bool open = false;
    for (const char16_t c : column) {
        if (c == u'[' || c == u']') {
            if (open == (c == u'['))
                return false;
            open = !open;
        }
    }
    return !open;
}

// Every sentence of a column reads into its parts; " / " stands between two.
constexpr bool everySentenceReadsIntoParts(std::u16string_view column)
{
    constexpr std::u16string_view between = u" / ";
    for (std::size_t from = 0; from <= column.size();) {
        const std::size_t at = std::min(column.find(between, from), column.size());
        if (!readsIntoParts(column.substr(from, at - from)))
            return false;
        from = at + between.size();
    }
    return true;
}

constexpr bool everyRowReads()
{
    const auto skip = [](auto) {};
    for (const Row& row : rows) {
        if (row.model == impossible)
            continue;
        for (std::u16string_view sentence : {row.model, row.alt, row.alt2, row.alsoRight})
            if (!readSentence(sentence, skip, skip) ||
                (!sentence.empty() && !everySentenceReadsIntoParts(sentence)))
                return false;
        if (!bracketsPair(row.alsoRight))
            return false;
    }
    return true;
}
static_assert(everyRowReads(), "a row uses an unknown word code, leaves a quote or a bracket "
                               "open, or writes a sentence that does not read into its parts");

// A row's sentences read: the three it shows, and the others as right: the
// plain sentences of its also-right column, and every arrangement of their
// parts that a teacher accepts (construction/arrangements.cpp).
struct ReadRow {
    std::optional<Pieces> model, alt, alt2;
    std::vector<Pieces> alsoRight;
};

// The person a row's "le" and "se" stand for, where it serves one alone.
std::optional<Person> indirectObjectOf(const Row& row)
{
    for (const Person person : {Person::First, Person::Second, Person::Third, Person::Usted})
        if (row.io == 1 << int(person))
            return person;
    return std::nullopt;
}

// A row's sentences read, in every arrangement the rule of `scope` takes;
// with their subject left out, where the rule says the row's statements
// unsaid.
ReadRow readSentencesOf(const Row& row, RuleScope scope, bool subjectUnsaid)
{
    ReadRow read;
    const auto optionalPieces = [subjectUnsaid](std::u16string_view rule) {
        if (rule.empty())
            return std::optional<Pieces>();
        Pieces pieces = piecesOf(rule);
        return std::optional<Pieces>(subjectUnsaid ? withoutItsSubject(pieces) : pieces);
    };
    read.model = optionalPieces(row.model);
    read.alt = optionalPieces(row.alt);
    read.alt2 = optionalPieces(row.alt2);
    for (const std::u16string& rule : plainSentences(row.alsoRight))
        read.alsoRight.push_back(*optionalPieces(rule));
    std::vector<Pieces> accepted;
    for (const std::optional<Pieces>& shown : {read.model, read.alt, read.alt2})
        if (shown)
            accepted.push_back(*shown);
    accepted.insert(accepted.end(), read.alsoRight.begin(), read.alsoRight.end());
    for (Pieces& other : otherArrangements(accepted, scope, indirectObjectOf(row)))
        read.alsoRight.push_back(std::move(other));
    return read;
}

// The pattern whose statements an answer's pattern says unsaid, if any.
std::optional<Pattern> statementSaidUnsaid(Pattern answer)
{
    for (const auto& [unsaid, statement] : statementsUnsaid)
        if (unsaid == answer)
            return statement;
    return std::nullopt;
}

// The sentences of a row, read the first time an item needs them and kept for
// the life of the program; and of a statement's row as an answer says them,
// its subject unsaid.
const ReadRow& readRow(const Row& row, Pattern asked)
{
    static std::vector<std::optional<ReadRow>> read(std::size(rows) * 2);
    const bool subjectUnsaid = asked != row.pattern;
    std::optional<ReadRow>& kept =
        read[std::size_t(&row - std::begin(rows)) * 2 + (subjectUnsaid ? 1 : 0)];
    if (!kept)
        kept = subjectUnsaid ? readSentencesOf(row, {asked, Answer, AnyWord}, true)
                             : readSentencesOf(row, {row.pattern, row.on, row.word}, false);
    return *kept;
}

// The row for one item, or none.
const Row* rowFor(const EngineInput& in, const QString& questionWord)
{
    const Asked asked = questionWord == que      ? Que
                        : questionWord == quien  ? Quien
                        : questionWord == aQuien ? AQuien
                                                 : AnyWord; // fits rows for any word only
    const bool answering = in.activity == Activity::Answer;
    // A person outside the four fits rows for any indirect object only.
    const auto person = static_cast<unsigned>(in.indirectObject);
    const int io = person < 4 ? 1 << person : 0;
    const auto fits = [&](const Row& row) {
        return row.pattern == in.pattern && (row.on == Any || (row.on == Answer) == answering) &&
               (row.word == AnyWord || row.word == asked) &&
               (row.io == AnyIo || (row.io & io) != 0);
    };
    const auto* row = std::find_if(std::begin(rows), std::end(rows), fits);
    return row == std::end(rows) ? nullptr : row;
}

// The pronoun in the other gender, or the same where it has none.
QString otherGender(const QString& pronoun)
{
    for (const auto& [masculine, feminine] : genders) {
        if (pronoun == masculine)
            return feminine.toString();
        if (pronoun == feminine)
            return masculine.toString();
    }
    return pronoun;
}

// The question words a partial question may use, and the colour of each.
std::vector<QuestionWord> questionWordsFor(const EngineInput& in)
{
    if (in.activity == Activity::Ask && in.subject == Person::Second)
        return {{que, yellow}, {aQuien, darkBrown}};
    if (in.activity == Activity::Answer)
        return {{que, yellow}, {quien, green}, {aQuien, lightBrown}};
    if (in.activity != Activity::Ask)
        return {};
    // Asking about the noun of the set or about usted: only the words that
    // make a question with the chosen indirect object, so that a possible
    // choice never turns out impossible by chance.
    if (in.subject == Person::Third)
        return in.indirectObject == Person::Third
                   ? std::vector<QuestionWord>{{que, yellow}, {quien, green}, {aQuien, darkBrown}}
                   : std::vector<QuestionWord>{{que, yellow}, {quien, green}};
    if (in.subject == Person::Usted)
        return in.indirectObject == Person::First
                   ? std::vector<QuestionWord>{{que, yellow}}
                   : std::vector<QuestionWord>{{que, yellow}, {aQuien, darkBrown}};
    return {};
}

} // namespace

EngineResult buildSentences(const EngineInput& in, const SentenceSets& words)
{
    EngineResult result;
    if (in.set < 0 || in.set >= sentenceSetCount)
        return result;
    const int r = in.set;

    // Step 1: the question word of a partial question, once per item.
    QString questionWord = in.questionWord;
    if (in.firstCall && in.questionType == QuestionType::PartialII) {
        const std::vector<QuestionWord> choices = questionWordsFor(in);
        if (!choices.empty()) {
            // A draw outside [0, 1), not a number included, still picks a word.
            const double draw = in.random > 0.0 ? std::min(in.random, 1.0) : 0.0;
            const auto k =
                std::min(static_cast<std::size_t>(choices.size() * draw), choices.size() - 1);
            questionWord = choices[k].word;
            result.questionWord = questionWord;
            result.questionColour = choices[k].colour;
        }
    }

    // Step 2: the subject pronouns of the set.
    const bool plural = r == pluralSet;
    const QString ustedPronoun = plural ? QStringLiteral("ustedes") : QStringLiteral("usted");
    const QString yoPronoun = plural ? QStringLiteral("nosotros") : QStringLiteral("yo");

    // "Quién" asks about one of the waiters: a singular verb in the question,
    // the plural again in the answer.
    const bool answering = in.activity == Activity::Answer;
    if (questionWord == quien &&
        ((in.pattern == WordNoun && (answering || plural)) || (in.pattern == WordTu && answering)))
        result.waitersVerb = QStringLiteral("sirve");
    if (answering && (in.pattern == WordAnswerNoun || in.pattern == WordAnswerYo))
        result.waitersVerb = QStringLiteral("sirven");

    Words w{words.subjectNouns[r],
            words.indirectObjects[r],
            words.definiteObjects[r],
            words.indefiniteObjects[r],
            words.verbFirst[r],
            words.verbSecond[r],
            words.verbThird[r],
            words.cliticLo[r],
            words.cliticLe[r],
            words.cliticTe[r],
            words.cliticMe[r],
            words.stressedFirst[r],
            words.stressedSecond[r],
            words.stressedUsted[r],
            ustedPronoun,
            yoPronoun,
            plural ? QStringLiteral("vosotros") : QStringLiteral("tú"),
            questionWord,
            plural ? QStringLiteral("hacen") : QStringLiteral("hace"),
            plural ? QStringLiteral("hacéis") : QStringLiteral("haces")};
    w.AMI2 = otherGender(w.AMI);
    w.ATI2 = otherGender(w.ATI);
    w.YO2 = otherGender(w.YO);
    w.TU2 = otherGender(w.TU);
    w.AEL = words.stressedThird[r];
    if (plural && !in.waitersVerb.isEmpty())
        w.V3 = in.waitersVerb;
    if (plural && result.waitersVerb)
        w.V3 = *result.waitersVerb;

    // Step 3: the sentences.
    const std::optional<Pattern> statement = statementSaidUnsaid(in.pattern);
    EngineInput ruled = in;
    if (statement)
        ruled.pattern = *statement;
    if (const Row* row = rowFor(ruled, questionWord)) {
        if (row->model == impossible) {
            result.impossible = true;
        } else {
            const ReadRow& read = readRow(*row, in.pattern);
            const auto built = [&w](const std::optional<Pieces>& pieces) {
                return pieces ? std::optional<QString>(sentence(*pieces, w)) : std::nullopt;
            };
            result.modelAnswer = built(read.model);
            result.altAnswer = built(read.alt);
            result.altAnswer2 = built(read.alt2);
            result.alsoRight.reserve(qsizetype(read.alsoRight.size()));
            for (const Pieces& pieces : read.alsoRight)
                result.alsoRight.append(sentence(pieces, w));
            result.alsoRight.removeDuplicates();
        }
    }
    return result;
}
