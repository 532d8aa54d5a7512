// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "construction/pronoun_engine.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The person of the subject and the person of the indirect object, each a
// type of its own, so that the one is never given for the other.
struct Subject {
    Person person = Person::Third;
};
struct IndirectObject {
    Person person = Person::Third;
};

// What the learner has chosen for one item: the set on screen and the options.
struct ItemChoice {
    int set = 0;
    Activity activity = Activity::MakeSentences;
    QuestionType questionType = QuestionType::General;
    Subject subject{};
    IndirectObject indirectObject{};
};

// One item of the sentence-construction exercise as the window shows and
// judges it. Its sentences are as the engine builds them: first letter small,
// no "¿".
struct ConstructionItem {
    // The persons chosen make no sense together, found by the question step
    // (answering asks a question first) or by the answer step. Each finding
    // is said to the learner on its own.
    bool questionImpossible = false;
    bool answerImpossible = false;
    // The pattern of the sentence the learner types.
    Pattern pattern{};
    // Answering: the question the learner answers; empty otherwise.
    QString question;
    // The accepted sentences: the model, the two alternatives that the
    // solution lines may show ("" = none), and the others that are as right,
    // never shown.
    QString modelAnswer;
    QString altAnswer;
    QString altAnswer2;
    QStringList alsoRight;
    // A partial question with a question word: the word, and the colour of
    // the field it is shown on.
    QString questionWord;
    std::optional<QColor> questionColour;

    bool impossible() const { return questionImpossible || answerImpossible; }
};

// Builds one item: the question first where the learner answers one, then the
// sentence the learner types, each by one call of the engine, the second
// taking the question word and the waiters' verb from the first (the item
// keeps them between its calls). `random` is asked for a number in [0, 1)
// each time a question word is drawn.
ConstructionItem buildItem(const ItemChoice& choice, const SentenceSets& words,
                           const std::function<double()>& random);
