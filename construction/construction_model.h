// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "construction/construction_item.h"
#include "construction/vocabulary.h"
#include "drills/drill_run.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <optional>

// What the learner has chosen in the sentence-construction window: the mode
// the window shows. An option group may have none of its options chosen: the
// question types while the activity asks no question.
struct ConstructionChoices {
    Activity activity = Activity::MakeSentences;
    std::optional<QuestionType> questionType{};
    std::optional<Person> subject = Person::Third;
    Person indirectObject = Person::Third;

    bool operator==(const ConstructionChoices&) const = default;
};

// What an activity does to an option of the question types or the subjects
// when it is chosen: the option chosen, kept as it was, or cleared and
// offered no more. The indirect object may be any person in every activity.
enum class Offer { Chosen, Kept, Off };
struct OptionOffer {
    // The option: a question type or a subject.
    std::optional<QuestionType> questionType;
    std::optional<Person> subject;
    Offer makeSentences, ask, answer;

    Offer in(Activity activity) const;
};

// clang-format off
inline constexpr OptionOffer optionOffers[] = {
    // option                          make sentences  ask            answer
    {QuestionType::General,   {},      Offer::Off,     Offer::Chosen, Offer::Chosen},
    {QuestionType::PartialI,  {},      Offer::Off,     Offer::Kept,   Offer::Kept},
    {QuestionType::PartialII, {},      Offer::Off,     Offer::Kept,   Offer::Kept},
    {{}, Person::First,                Offer::Kept,    Offer::Off,    Offer::Chosen},
    {{}, Person::Second,               Offer::Kept,    Offer::Chosen, Offer::Off},
    {{}, Person::Third,                Offer::Kept,    Offer::Kept,   Offer::Kept},
    {{}, Person::Usted,                Offer::Kept,    Offer::Kept,   Offer::Off},
};
// clang-format on

// The choices once the learner chooses the activity, its offers applied in
// the order of the table.
ConstructionChoices withActivity(ConstructionChoices choices, Activity activity);

// A sentence as the window shows it: its first letter a capital, and a
// question opened with "¿".
QString asShown(const QString& sentence, bool openQuestion);

// What the window shows of its item, each control's part of it.
struct ConstructionShown {
    std::optional<int> picture{}; // the set whose picture shows
    bool questionShown = false;   // the question answered, above the answer box
    QString question{};
    bool answering = false;         // the answer box out
    bool answerButtons = false;     // Siguiente and Solución there
    bool questionWordShown = false; // the question word to begin with, on its field
    QString questionWord{};
    std::optional<QColor> questionColour{}; // the field's colour, the last an item gave
    bool solutionShown = false;             // the solution lines
    QString solution{};
    bool secondSolutionShown = false;
    QString secondSolution{};
    bool refusalShown = false; // the line that refuses an answer
    QString refusal{};
};

// The steps of the learner that change what the window shows. The window
// shows the whole value anew after each, and the step says where the keys go
// and what becomes of the learner's answer.
enum class ConstructionStep {
    WindowLoaded,        // the window as it opens
    ChoiceMade,          // an option chosen: the window idle
    ExerciseChosen,      // its button chose the exercise: the window idle
    ExerciseOpened,      // the main menu opened the window for it
    ItemBuilt,           // Comenzar or Modelo: the item of the set built
    NextItemBuilt,       // a right answer: the next set drawn, its item built
    ItemShown,           // the item's answer box out
    ItemImpossible,      // the persons chosen make no sense together, as said: idle
    ItemAnswered,        // a right answer
    AnswerRefused,       // a wrong answer
    SolutionShown,       // Solución
    SolutionLinesHidden, // a key in the answer box
    ModelShown,          // the model in the answer box, under its question
    RunEnded,            // the end of the run said: idle
};

// What the sentence-construction window shows, as one value, without a
// widget in sight: the choices, whether the exercise is chosen, the run over
// the sentence sets, the item built last and what the window shows of it.
// Each step of the learner changes it by one call and is told by `changed`,
// on which the window shows the value (ConstructionWindow::render).
class ConstructionModel : public QObject {
    Q_OBJECT
public:
    using Random = DrillRun::Random;

    ConstructionModel();

    const ConstructionChoices& choices() const { return chosen; }
    bool exerciseChosen() const { return exercise; }
    const DrillRun& sets() const { return run; }
    int setOnScreen() const { return set; }
    const ConstructionItem& item() const { return built; }
    const ConstructionShown& shown() const { return view; }

    // The load step: making sentences, of the third persons.
    void load();
    void chooseActivity(Activity activity);
    void chooseQuestionType(QuestionType questionType);
    void chooseSubject(Person person);
    void chooseIndirectObject(Person person);
    // The exercise chosen by its button, a set may be drawn from now on; the
    // main menu opens the window for it without making the window idle.
    void chooseExercise();
    void openExercise();

    // Comenzar: a run's first set drawn where none goes on and the exercise
    // is chosen; the item of the set on screen built.
    void buildItem(const Random& random);
    // Modelo: the item of the first set where the exercise is chosen, of the
    // set on screen otherwise, built.
    void buildModelItem(const Random& random);
    // The next set of the run drawn and its item built; false when every set
    // has been.
    bool buildNextItem(const Random& random);
    // The item's answer box out, with its solution lines ready.
    void offerAnswer();
    // The window idle: the item off the screen and any run over; the item
    // itself is kept until the next is built.
    void goIdle(ConstructionStep step);
    void accept();
    void refuse();
    void revealSolution();
    void hideSolutionLines();
    // The model in the answer box: the run, if any, is over.
    void showModel();

signals:
    void changed(ConstructionStep step);

private:
    void build(const Random& random);
    void clearItem();
    void prepareSolutionLines();
    void choose(const ConstructionChoices& choices);

    ConstructionChoices chosen;
    bool exercise = false;
    // The run over the sentence sets: the sets asked, the one drawn last.
    DrillRun run{sentenceSetCount};
    // The set whose item the window builds: the one drawn last, or the
    // model's, set 0.
    int set = 0;
    ConstructionItem built;
    ConstructionShown view;
};
