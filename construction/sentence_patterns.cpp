// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "construction/sentence_patterns.h"

namespace {

struct PatternRow {
    Activity activity;
    QuestionType type;
    Person subject;
    std::optional<int> question;
    int pattern;
};

using A = Activity;
using Q = QuestionType;
using P = Person;

// clang-format off
constexpr PatternRow patternTable[] = {
    // make sentences: the question type plays no part
    {A::MakeSentences, Q::General, P::Third,  {},  1},
    {A::MakeSentences, Q::General, P::First,  {},  2},
    {A::MakeSentences, Q::General, P::Second, {},  3},
    {A::MakeSentences, Q::General, P::Usted,  {}, 19},
    // ask
    {A::Ask,    Q::General,   P::Third,  {},  8},
    {A::Ask,    Q::General,   P::Second, {},  9},
    {A::Ask,    Q::General,   P::Usted,  {}, 12},
    {A::Ask,    Q::PartialI,  P::Third,  {},  4},
    {A::Ask,    Q::PartialI,  P::Second, {},  5},
    {A::Ask,    Q::PartialI,  P::Usted,  {}, 13},
    {A::Ask,    Q::PartialII, P::Third,  {}, 14},
    {A::Ask,    Q::PartialII, P::Second, {}, 16},
    {A::Ask,    Q::PartialII, P::Usted,  {}, 18},
    // answer: the question, then the answer
    {A::Answer, Q::General,   P::Third,   8, 10},
    {A::Answer, Q::General,   P::First,   9, 11},
    {A::Answer, Q::PartialI,  P::Third,   4,  6},
    {A::Answer, Q::PartialI,  P::First,   5,  7},
    {A::Answer, Q::PartialII, P::Third,  14, 15},
    {A::Answer, Q::PartialII, P::First,  16, 17},
};
// clang-format on

} // namespace

std::optional<ItemPatterns> patternsFor(Activity activity, QuestionType type, Person subject)
{
    if (activity == Activity::MakeSentences)
        type = QuestionType::General;
    for (const PatternRow& row : patternTable)
        if (row.activity == activity && row.type == type && row.subject == subject)
            return ItemPatterns{row.question, row.pattern};
    return std::nullopt;
}

bool isQuestionPattern(int pattern)
{
    for (const PatternRow& row : patternTable)
        if ((row.activity == Activity::Ask && row.pattern == pattern) || row.question == pattern)
            return true;
    return false;
}
