// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "construction/vocabulary.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>

// The persons a learner chooses for the subject and the indirect object.
enum class Person {
    First,  // 1/11
    Second, // 2/22
    Third,  // 3/33: the noun of the set
    Usted,  // Ud./Uds.
};

enum class Activity { MakeSentences, Ask, Answer };
enum class QuestionType { General, PartialI, PartialII };

// The sentence patterns, numbered as the exercise's own table numbers them.
// Asking uses the questions; answering asks one of them first (its subject
// the learner, "tú"), then wants the answer ("yo", or the set's noun).
enum class Pattern : int {
    // make sentences, by subject
    StatementNoun = 1,
    StatementYo = 2,
    StatementTu = 3,
    StatementUsted = 19,
    // general questions (sí/no), and the answers to them
    GeneralNoun = 8,
    GeneralTu = 9,
    GeneralUsted = 12,
    GeneralAnswerNoun = 10,
    GeneralAnswerYo = 11,
    // partial questions with "hacer", and the answers to them
    HacerNoun = 4,
    HacerTu = 5,
    HacerUsted = 13,
    HacerAnswerNoun = 6,
    HacerAnswerYo = 7,
    // partial questions with a question word, and the answers to them
    WordNoun = 14,
    WordTu = 16,
    WordUsted = 18,
    WordAnswerNoun = 15,
    WordAnswerYo = 17,
};

// Everything the engine reads for one call.
struct EngineInput {
    Pattern pattern{}; // any other value than the named ones builds nothing
    int set = 0;       // 0..7
    Person indirectObject = Person::Third;
    Activity activity = Activity::MakeSentences;
    Person subject = Person::Third;
    QuestionType questionType = QuestionType::General;
    QString questionWord;  // kept from the first call of the item
    bool firstCall = true; // the first call for the item draws the question word
    double random = 0.0;   // uniform in [0, 1), for that draw
    // The verb of the waiters' set (the plural set) in the third person, as
    // the item keeps it between its calls (see EngineResult::waitersVerb);
    // empty for the set's own.
    QString waitersVerb;
};

// Everything the engine writes; a field left empty is not written.
struct EngineResult {
    bool impossible = false;
    std::optional<QString> modelAnswer;
    std::optional<QString> altAnswer;
    std::optional<QString> altAnswer2;
    // The other sentences that are as right: accepted, never shown.
    QStringList alsoRight;
    std::optional<QString> questionWord;
    std::optional<QColor> questionColour;
    // The waiters' verb for this call and the calls after it in the item:
    // "¿Quién…?" asks about one waiter, and the answer names them all.
    std::optional<QString> waitersVerb;
};

// Builds the sentences that one item of the sentence-construction exercise
// accepts, by choosing entries of the sentence sets and joining them; or says
// that the chosen persons make no sense together. The first letter is left
// small and no "¿" is added: the window does both.
EngineResult buildSentences(const EngineInput& input, const SentenceSets& words);
