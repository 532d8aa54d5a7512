// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "construction/construction_item.h"

#include "construction/sentence_patterns.h"

ConstructionItem buildItem(const ItemChoice& choice, const SentenceSets& words,
                           const std::function<double()>& random)
{
    ConstructionItem item;
    const auto patterns = patternsFor(choice.activity, choice.questionType, choice.subject.person);
    // The options cannot select a combination without a pattern; should one
    // come, no sentence is built, and no answer can pass an item left so.
    if (!patterns)
        return item;
    item.pattern = patterns->pattern;

    EngineInput input;
    input.set = choice.set;
    input.indirectObject = choice.indirectObject.person;
    input.activity = choice.activity;
    input.subject = choice.subject.person;
    input.questionType = choice.questionType;
    input.waitersVerb = words.verbThird[pluralSet];
    const auto call = [&](Pattern pattern, bool firstCall) {
        input.pattern = pattern;
        input.firstCall = firstCall;
        input.random = firstCall && input.questionType == QuestionType::PartialII ? random() : 0.0;
        const EngineResult result = buildSentences(input, words);
        if (result.questionWord) {
            item.questionWord = input.questionWord = *result.questionWord;
            item.questionColour = result.questionColour;
        }
        if (result.waitersVerb)
            input.waitersVerb = *result.waitersVerb;
        return result;
    };

    if (patterns->question) {
        const EngineResult question = call(*patterns->question, true);
        item.questionImpossible = question.impossible;
        if (question.impossible) {
            // The answer step starts afresh, as after any impossible choice.
            item.questionWord.clear();
            item.questionColour.reset();
            input.questionWord.clear();
            input.waitersVerb = words.verbThird[pluralSet];
        } else {
            item.question = question.modelAnswer.value_or(QString());
        }
    }
    // The answer step keeps the question's word, unless no question was built.
    const EngineResult answer = call(item.pattern, item.question.isEmpty());
    item.answerImpossible = answer.impossible;
    if (!answer.impossible) {
        item.modelAnswer = answer.modelAnswer.value_or(QString());
        item.altAnswer = answer.altAnswer.value_or(QString());
        item.altAnswer2 = answer.altAnswer2.value_or(QString());
        item.alsoRight = answer.alsoRight;
    }
    return item;
}
