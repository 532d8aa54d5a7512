// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "construction/sentence_patterns.h"

namespace {

// Maps the learner's activity, question type and subject person onto the sentence pattern of an
// item, and onto the question that answering asks first. patternsFor searches the table for the
// matching row. isQuestionPattern searches the same table for every pattern that a learner asks or
// that an answer starts from.
struct PatternRow {
    Activity activity;
    QuestionType type;
    Person subject;
    // Set only in the answering rows; it is the question that is shown before the answer.
    std::optional<Pattern> question;
    Pattern pattern;
};

using A = Activity;
using Q = QuestionType;
using P = Person;
using enum Pattern;

// clang-format off
constexpr PatternRow patternTable[] = {
    // make sentences: the question type plays no part
    {A::MakeSentences, Q::General,   P::Third,  {},          StatementNoun},
    {A::MakeSentences, Q::General,   P::First,  {},          StatementYo},
    {A::MakeSentences, Q::General,   P::Second, {},          StatementTu},
    {A::MakeSentences, Q::General,   P::Usted,  {},          StatementUsted},
    // ask
    {A::Ask,           Q::General,   P::Third,  {},          GeneralNoun},
    {A::Ask,           Q::General,   P::Second, {},          GeneralTu},
    {A::Ask,           Q::General,   P::Usted,  {},          GeneralUsted},
    {A::Ask,           Q::PartialI,  P::Third,  {},          HacerNoun},
    {A::Ask,           Q::PartialI,  P::Second, {},          HacerTu},
    {A::Ask,           Q::PartialI,  P::Usted,  {},          HacerUsted},
    {A::Ask,           Q::PartialII, P::Third,  {},          WordNoun},
    {A::Ask,           Q::PartialII, P::Second, {},          WordTu},
    {A::Ask,           Q::PartialII, P::Usted,  {},          WordUsted},
    // answer: the question, then the answer
    {A::Answer,        Q::General,   P::Third,  GeneralNoun, GeneralAnswerNoun},
    {A::Answer,        Q::General,   P::First,  GeneralTu,   GeneralAnswerYo},
    {A::Answer,        Q::PartialI,  P::Third,  HacerNoun,   HacerAnswerNoun},
    {A::Answer,        Q::PartialI,  P::First,  HacerTu,     HacerAnswerYo},
    {A::Answer,        Q::PartialII, P::Third,  WordNoun,    WordAnswerNoun},
    {A::Answer,        Q::PartialII, P::First,  WordTu,      WordAnswerYo},
};
// clang-format on

} // namespace

std::optional<ItemPatterns> patternsFor(Activity activity, QuestionType type, Person subject)
{
    // The type plays no part in making sentences, so (MakeSentences, PartialII, First) finds the
    // General row and gives StatementYo.
    if (activity == Activity::MakeSentences)
        type = QuestionType::General;
    // No two rows share all three keys, so the first match is the only one.
    for (const PatternRow& row : patternTable)
        if (row.activity == activity && row.type == type && row.subject == subject)
            return ItemPatterns{row.question, row.pattern};
    // Asking with First, or answering with Second or Usted, finds no row.
    return std::nullopt;
}

bool isQuestionPattern(Pattern pattern)
{
    for (const PatternRow& row : patternTable)
        if ((row.activity == Activity::Ask && row.pattern == pattern) || row.question == pattern)
            return true;
    return false;
}
