// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "construction/construction_model.h"

#include "drills/answer_rules.h"

namespace {

// The same refusal line is written by load() and refuse(); clearItem() empties it, so after any
// choice it stays blank until an answer is refused.
const QString wrongAnswer =
    QStringLiteral("No es correcto. Pruébelo otra vez. ¡Atención a la ortografía!");

} // namespace

// Answer leaves the switch and takes the final return, which also serves any value outside the
// three cases.
Offer OptionOffer::in(Activity activity) const
{
    switch (activity) {
    case Activity::MakeSentences:
        return makeSentences;
    case Activity::Ask:
        return ask;
    case Activity::Answer:
        break;
    }
    return answer;
}

// For each offer that names a question type or a subject, a value the new activity turns Off is
// dropped only if it is the one chosen, and a value it marks Chosen is set. Offers are walked in
// order, so when two mark the same field Chosen, the later one wins.
ConstructionChoices withActivity(ConstructionChoices choices, Activity activity)
{
    choices.activity = activity;
    for (const OptionOffer& offer : optionOffers) {
        const Offer made = offer.in(activity);
        if (offer.questionType && made == Offer::Off && choices.questionType == offer.questionType)
            choices.questionType.reset();
        if (offer.questionType && made == Offer::Chosen)
            choices.questionType = offer.questionType;
        if (offer.subject && made == Offer::Off && choices.subject == offer.subject)
            choices.subject.reset();
        if (offer.subject && made == Offer::Chosen)
            choices.subject = offer.subject;
    }
    return choices;
}

// The capital is made before the "¿" is prepended, so capitaliseAt at index 0 reaches the first
// letter: "le da flores?" with openQuestion becomes "¿Le da flores?".
QString asShown(const QString& sentence, bool openQuestion)
{
    const QString capitalised = AnswerRules::capitaliseAt(sentence, 0).text;
    return openQuestion ? QStringLiteral("¿") + capitalised : capitalised;
}

ConstructionModel::ConstructionModel()
{
    run.setItems({0, sentenceSetCount - 1});
}

void ConstructionModel::load()
{
    chosen = {};
    // clearItem() empties the refusal line, so the line must be written after this call.
    clearItem();
    // The line that refuses an answer is written as the window opens, and
    // shows once an answer is refused.
    view.refusal = wrongAnswer;
    emit changed(ConstructionStep::WindowLoaded);
}

void ConstructionModel::choose(const ConstructionChoices& choices)
{
    // Each choice acts as it is made; the option it replaces acts on nothing.
    if (choices == chosen)
        return;
    chosen = choices;
    // A real change drops the built view and ends the run, so the next exercise item begins a new
    // run.
    clearItem();
    emit changed(ConstructionStep::ChoiceMade);
}

void ConstructionModel::chooseActivity(Activity activity)
{
    // withActivity settles the question type and subject for the new activity before choose()
    // compares the whole set of choices.
    if (activity != chosen.activity)
        choose(withActivity(chosen, activity));
}

void ConstructionModel::chooseQuestionType(QuestionType questionType)
{
    // The copy keeps the other choices; choose() ignores it when nothing differs.
    ConstructionChoices choices = chosen;
    choices.questionType = questionType;
    choose(choices);
}

void ConstructionModel::chooseSubject(Person person)
{
    ConstructionChoices choices = chosen;
    choices.subject = person;
    choose(choices);
}

void ConstructionModel::chooseIndirectObject(Person person)
{
    ConstructionChoices choices = chosen;
    choices.indirectObject = person;
    choose(choices);
}

void ConstructionModel::chooseExercise()
{
    exercise = true;
    clearItem();
    emit changed(ConstructionStep::ExerciseChosen);
}

void ConstructionModel::openExercise()
{
    // Unlike chooseExercise(), this keeps the shown item and the run; it only sets the flag and
    // tells the window.
    exercise = true;
    emit changed(ConstructionStep::ExerciseOpened);
}

// refusalShown, questionColour and the set are left as they are; ending the run lets the next
// buildItem() in an exercise begin a fresh one.
void ConstructionModel::clearItem()
{
    view.answering = false;
    view.answerButtons = false;
    view.questionShown = false;
    view.question.clear();
    view.picture.reset();
    view.solutionShown = false;
    view.solution.clear();
    view.secondSolutionShown = false;
    view.secondSolution.clear();
    view.refusal.clear();
    view.questionWordShown = false;
    view.questionWord.clear();
    run.end();
}

void ConstructionModel::goIdle(ConstructionStep step)
{
    clearItem();
    emit changed(step);
}

void ConstructionModel::build(const Random& random)
{
    view.solution.clear();
    view.refusal.clear();
    view.secondSolution.clear();
    // Unset choices fall back to General and the third person; the indirect object is passed as
    // chosen.
    built = ::buildItem({set, chosen.activity, chosen.questionType.value_or(QuestionType::General),
                         Subject{chosen.subject.value_or(Person::Third)},
                         IndirectObject{chosen.indirectObject}},
                        Vocabulary::words(), random);
    // The colour is replaced only when the new item has one; otherwise the one already on view
    // stays.
    if (built.questionColour)
        view.questionColour = built.questionColour;
    // The question the learner answers stands above the answer box.
    view.questionShown = chosen.activity == Activity::Answer && !built.question.isEmpty();
    if (view.questionShown)
        view.question = asShown(built.question, true);
}

void ConstructionModel::buildItem(const Random& random)
{
    // Every run starts with all eight sets unasked, whatever came before.
    if (!run.goesOn() && exercise) {
        run.begin(random);
        set = run.item();
        view.picture = set;
    }
    build(random);
    emit changed(ConstructionStep::ItemBuilt);
}

void ConstructionModel::buildModelItem(const Random& random)
{
    // The set's own picture, whether or not it has been asked in this run.
    if (exercise)
        set = 0;
    view.picture = set;
    build(random);
    emit changed(ConstructionStep::ItemBuilt);
}

bool ConstructionModel::buildNextItem(const Random& random)
{
    // With no item left to draw, nothing changes, no signal is sent, and false tells the caller.
    if (!run.drawNext(random))
        return false;
    set = run.item();
    view.picture = set;
    view.solutionShown = false;
    view.secondSolutionShown = false;
    view.refusalShown = false;
    build(random);
    emit changed(ConstructionStep::NextItemBuilt);
    return true;
}

void ConstructionModel::offerAnswer()
{
    // Only asking with PartialII shows the drawn word, wrapped as "¿…?".
    if (chosen.activity == Activity::Ask && chosen.questionType == QuestionType::PartialII) {
        view.questionWordShown = true;
        view.questionWord = QStringLiteral("¿") + built.questionWord + QStringLiteral("?");
    }
    view.answering = true;
    view.refusalShown = false;
    view.solutionShown = false;
    view.secondSolutionShown = false;
    view.answerButtons = true;
    // The solution lines are filled now but stay hidden until revealSolution() sets their flags.
    prepareSolutionLines();
    emit changed(ConstructionStep::ItemShown);
}

void ConstructionModel::prepareSolutionLines()
{
    const bool asking = chosen.activity == Activity::Ask;
    view.solution = asShown(built.modelAnswer, asking);
    // Without a second alternative the line keeps what build() left in it, which is empty.
    if (!built.altAnswer2.isEmpty())
        view.secondSolution = asShown(built.altAnswer2, asking);
}

void ConstructionModel::accept()
{
    view.solution.clear();
    view.secondSolution.clear();
    // The item answered has no solution left to show.
    built.modelAnswer.clear();
    run.accept();
    emit changed(ConstructionStep::ItemAnswered);
}

void ConstructionModel::refuse()
{
    view.refusal = wrongAnswer;
    view.refusalShown = true;
    emit changed(ConstructionStep::AnswerRefused);
}

void ConstructionModel::revealSolution()
{
    view.solutionShown = true;
    if (chosen.activity == Activity::Answer) {
        view.secondSolutionShown = true;
        view.refusalShown = true;
    }
    prepareSolutionLines();
    emit changed(ConstructionStep::SolutionShown);
}

void ConstructionModel::hideSolutionLines()
{
    view.solutionShown = false;
    view.secondSolutionShown = false;
    emit changed(ConstructionStep::SolutionLinesHidden);
}

void ConstructionModel::showModel()
{
    view.answerButtons = false;
    const bool answering = chosen.activity == Activity::Answer;
    if (!built.question.isEmpty())
        view.question = asShown(built.question, answering);
    view.solution = asShown(built.modelAnswer, chosen.activity == Activity::Ask);
    // Here the second line is altAnswer, not altAnswer2, and only for a General answer; an unset
    // type counts as General, as it does in build().
    if (answering && chosen.questionType.value_or(QuestionType::General) == QuestionType::General) {
        view.secondSolution = asShown(built.altAnswer, false);
        view.secondSolutionShown = true;
    }
    // The model ends any run: the next Comenzar starts a new one, in full.
    run.end();
    emit changed(ConstructionStep::ModelShown);
}
