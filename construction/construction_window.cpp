// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "construction/construction_window.h"

#include "construction/construction_help_text.h"
#include "construction/construction_judging.h"
#include "construction/sentence_patterns.h"
#include "construction/set_pictures.h"
#include "drills/answer_rules.h"
#include "drills/spoken_item.h"
#include "ui/answer_box.h"
#include "ui/contrast.h"
#include "ui/desktop.h"
#include "ui/hover_texts.h"
#include "ui/layout.h"
#include "ui/picture_box.h"
#include "ui/pictures.h"
#include "ui/window_placement.h"

#include <QAction>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace AnswerRules;

namespace {

// The words stand indented under the line that introduces them.
constexpr int wordListIndent = 9;

ConstructionModel::Random randomNumbers()
{
    return [] { return desktop().random(); };
}

// The group of option buttons, each with the value it chooses as its id.
template <typename Value>
QButtonGroup* optionGroup(QObject* owner,
                          std::initializer_list<std::pair<QRadioButton*, Value>> options)
{
    auto* group = new QButtonGroup(owner);
    for (const auto& [option, value] : options)
        group->addButton(option, int(value));
    return group;
}

// Shows the option chosen or not. An option button of a group can only be
// cleared with its group's rule suspended for a moment.
void showChosen(QAbstractButton* option, bool chosen)
{
    if (chosen) {
        option->setChecked(true);
        return;
    }
    QButtonGroup* group = option->group();
    group->setExclusive(false);
    option->setChecked(false);
    group->setExclusive(true);
}

// The badge that names a person chosen for the subject or the indirect
// object; none for the third person, which the set names.
QString badgeOf(std::optional<Person> person)
{
    switch (person.value_or(Person::Third)) {
    case Person::First:
        return QStringLiteral("1 / 1 1");
    case Person::Second:
        return QStringLiteral("2 / 2 2");
    case Person::Usted:
        return QStringLiteral("Ud./Uds.");
    case Person::Third:
        break;
    }
    return {};
}

// The texts of the lines that show, as a learner who looks reads them.
QString shownTexts(std::initializer_list<std::pair<bool, const QString*>> lines)
{
    QStringList texts;
    for (const auto& [shown, text] : lines)
        if (shown && !text->isEmpty())
            texts << *text;
    return texts.join(u' ');
}

} // namespace

ConstructionWindow::ConstructionWindow(QWidget* parent)
    : ProgramWindow(parent)
{
    setObjectName(registryName.toString());
    setWindowTitle(
        QStringLiteral("Z O A  ---  Pronombres personales: Unidad 5, Ejercicio 9 (+ Unidad 10)"));
    layOutControls();
    wireControls();
    addHoverTexts();

    fixClientArea(twipsSize(9600, 8010));

    // Load step.
    centreOnScreen(this);
    toggleOnTop();
    model.load();
}

void ConstructionWindow::wireControls()
{
    using A = Activity;
    using Q = QuestionType;
    using P = Person;
    // clang-format off
    activities      = optionGroup<A>(this, {{makeSentencesOption, A::MakeSentences}, {askOption, A::Ask}, {answerOption, A::Answer}});
    questionTypes   = optionGroup<Q>(this, {{generalQuestionOption, Q::General}, {hacerQuestionOption, Q::PartialI}, {wordQuestionOption, Q::PartialII}});
    subjects        = optionGroup<P>(this, {{subjectFirstOption, P::First}, {subjectSecondOption, P::Second}, {subjectThirdOption, P::Third}, {subjectUstedOption, P::Usted}});
    indirectObjects = optionGroup<P>(this, {{indirectFirstOption, P::First}, {indirectSecondOption, P::Second}, {indirectThirdOption, P::Third}, {indirectUstedOption, P::Usted}});
    // clang-format on
    connect(&model, &ConstructionModel::changed, this, &ConstructionWindow::render);
    // The learner's choices go to the model, which the window then shows.
    connect(activities, &QButtonGroup::idClicked, &model,
            [this](int id) { model.chooseActivity(Activity(id)); });
    connect(questionTypes, &QButtonGroup::idClicked, &model,
            [this](int id) { model.chooseQuestionType(QuestionType(id)); });
    connect(subjects, &QButtonGroup::idClicked, &model,
            [this](int id) { model.chooseSubject(Person(id)); });
    connect(indirectObjects, &QButtonGroup::idClicked, &model,
            [this](int id) { model.chooseIndirectObject(Person(id)); });
    connect(startButton, &QPushButton::clicked, this, &ConstructionWindow::startItem);
    connect(nextButton, &QPushButton::clicked, this, &ConstructionWindow::checkAnswer);
    connect(solutionButton, &QPushButton::clicked, this, &ConstructionWindow::showSolution);
    connect(modelButton, &QPushButton::clicked, this, &ConstructionWindow::showModel);
    connect(helpButton, &QPushButton::clicked, this, &ConstructionWindow::showHelp);
    connect(exitButton, &QPushButton::clicked, this, &QWidget::close);
    connect(exerciseButton, &QPushButton::clicked, &model, &ConstructionModel::chooseExercise);
    connect(setPicture, &PictureBox::clicked, this, &ConstructionWindow::showWords);
    connect(answerBox, &AnswerBox::keyPressed, &model, &ConstructionModel::hideSolutionLines);
    pressOnEnter(answerBox, nextButton);
}

void ConstructionWindow::openForExercise()
{
    model.openExercise();
}

AnswerBox* ConstructionWindow::keysAnswerBox() const
{
    return answerBox;
}

QPushButton* ConstructionWindow::keysStartButton() const
{
    return startButton;
}

bool ConstructionWindow::runGoesOn() const
{
    return model.sets().goesOn();
}

// The view.

void ConstructionWindow::render(ConstructionStep step)
{
    const ConstructionShown& shown = model.shown();
    showOptions();
    exerciseButton->setEnabled(!model.exerciseChosen());

    // The item: the set's picture, the question answered, the answer box and
    // its buttons, the solution lines, and the question word to begin with.
    if (shown.picture != pictureShown && shown.picture)
        setPicture->setPicture(Picture::numbered(*shown.picture + firstSetPicture),
                               setPictureDescription(*shown.picture));
    else if (shown.picture != pictureShown)
        setPicture->clearPicture();
    pictureShown = shown.picture;
    askedQuestionFrame->setVisible(shown.questionShown);
    askedQuestionLabel->setVisible(shown.questionShown);
    askedQuestionLabel->setText(shown.question);
    answerBox->setVisible(shown.answering);
    // The keys go into the answer box as it comes out, and at the end of a
    // refused answer; a screen reader hears them arrive there before the
    // item is described.
    if (step == ConstructionStep::ItemShown || step == ConstructionStep::SolutionShown)
        answerBox->setFocus();
    if (step == ConstructionStep::AnswerRefused)
        answerBox->focusAtEnd();
    // The learner's answer goes with the item it answered; the model is shown
    // in the answer box.
    if (step == ConstructionStep::NextItemBuilt || step == ConstructionStep::ItemShown)
        answerBox->clear();
    if (step == ConstructionStep::ModelShown)
        answerBox->setText(shown.solution);
    nextButton->setVisible(shown.answerButtons);
    solutionButton->setVisible(shown.answerButtons);
    solutionLabel->setText(shown.solution);
    solutionLabel->setVisible(shown.solutionShown);
    secondSolutionLabel->setText(shown.secondSolution);
    secondSolutionLabel->setVisible(shown.secondSolutionShown);
    refusalLabel->setText(shown.refusal);
    refusalLabel->setVisible(shown.refusalShown);
    if (shown.questionColour != questionColourShown && shown.questionColour)
        showQuestionWordColour(*shown.questionColour);
    questionColourShown = shown.questionColour;
    questionWordField->setVisible(shown.questionWordShown);
    questionWordLabel->setVisible(shown.questionWordShown);
    questionWordLabel->setText(shown.questionWord);

    // What a screen reader says of the item: the item once its answer box is
    // out, nothing once the window is idle.
    if (step == ConstructionStep::ItemShown)
        describeItem(spokenItem());
    const bool idle =
        step == ConstructionStep::WindowLoaded || step == ConstructionStep::ChoiceMade ||
        step == ConstructionStep::ExerciseChosen || step == ConstructionStep::ItemImpossible ||
        step == ConstructionStep::RunEnded;
    if (idle)
        describeItem({});

    // Once the exercise is chosen, and once the window is idle after a box,
    // Enter is meant to start anew: the keys go on Comenzar.
    if (step == ConstructionStep::ExerciseChosen || step == ConstructionStep::ExerciseOpened ||
        step == ConstructionStep::ItemImpossible)
        keysToStart();
    if (step == ConstructionStep::RunEnded)
        startButton->setFocus();
}

void ConstructionWindow::showOptions()
{
    const ConstructionChoices& choices = model.choices();
    for (QAbstractButton* option : activities->buttons())
        showChosen(option, activities->id(option) == int(choices.activity));
    // What the activity offers of the question types and the subjects, in
    // the order of its table: an option cleared before it is offered no
    // more, and chosen once it is offered.
    for (const OptionOffer& offer : optionOffers) {
        QAbstractButton* option = offer.questionType
                                      ? questionTypes->button(int(*offer.questionType))
                                      : subjects->button(int(*offer.subject));
        const bool chosen = offer.questionType ? choices.questionType == offer.questionType
                                               : choices.subject == offer.subject;
        if (!chosen)
            showChosen(option, false);
        option->setEnabled(offer.in(choices.activity) != Offer::Off);
        if (chosen)
            showChosen(option, true);
    }
    for (QAbstractButton* option : indirectObjects->buttons())
        showChosen(option, indirectObjects->id(option) == int(choices.indirectObject));

    const QString subjectBadgeText = badgeOf(choices.subject);
    subjectBadge->setText(subjectBadgeText);
    subjectBadge->setVisible(!subjectBadgeText.isEmpty());
    subjectBadgeField->setVisible(!subjectBadgeText.isEmpty());
    const QString indirectBadgeText = badgeOf(choices.indirectObject);
    indirectBadge->setText(indirectBadgeText);
    indirectBadge->setVisible(!indirectBadgeText.isEmpty());
    indirectBadgeField->setVisible(!indirectBadgeText.isEmpty());
}

void ConstructionWindow::showQuestionWordColour(const QColor& colour)
{
    QPalette field = questionWordField->palette();
    field.setColor(QPalette::Window, colour);
    questionWordField->setPalette(field);
    // The word on the coloured field reads as well on every colour.
    QPalette word = questionWordLabel->palette();
    word.setColor(QPalette::WindowText, readableTextOn(colour));
    questionWordLabel->setPalette(word);
}

QString ConstructionWindow::spokenItem() const
{
    const ConstructionShown& shown = model.shown();
    return ::spokenItem(
        {.baseSentence = shown.questionShown ? shown.question : QString(),
         .questionWord = shown.questionWordShown ? shown.questionWord : QString(),
         .pictures = {QStringLiteral("Imagen"),
                      shown.picture ? setPictureDescription(*shown.picture) : QString()}});
}

// The learner's steps.

void ConstructionWindow::logica()
{
    // "completmento" is the message's own spelling, kept letter for letter.
    desktop().message(this, QStringLiteral("ZOA: Pronombres personales"),
                      QStringLiteral("Esto es imposible o carece de lógica. Cambie la persona del "
                                     "sujeto o del completmento indirecto."),
                      Desktop::Icon::Exclamation);
    // The learner changes a person and starts again: Enter is meant for Comenzar.
    model.goIdle(ConstructionStep::ItemImpossible);
}

void ConstructionWindow::startItem()
{
    // Where the keys already are, as after Modelo, a screen reader does not
    // read the answer box again: the item is said as news.
    const bool keysWereInTheAnswerBox = answerBox->hasFocus();
    model.buildItem(randomNumbers());
    if (offerTheItem() && keysWereInTheAnswerBox)
        tellTheListener({}, AndTheItem::Yes);
}

bool ConstructionWindow::offerTheItem()
{
    // Each impossible step is said, and leaves the window idle; so does a
    // combination for which no sentence is built, as impossible as one the
    // rules call so: no item that no answer can pass.
    const ConstructionItem& item = model.item();
    if (item.questionImpossible)
        logica();
    if (item.answerImpossible)
        logica();
    if (item.impossible())
        return false;
    if (item.modelAnswer.isEmpty()) {
        logica();
        return false;
    }
    model.offerAnswer();
    return true;
}

void ConstructionWindow::pickNextSet()
{
    if (!model.buildNextItem(randomNumbers())) {
        endRun();
        return;
    }
    offerTheItem();
}

void ConstructionWindow::endRun()
{
    desktop().beep();
    desktop().message(
        this, QStringLiteral("ZOA"),
        QStringLiteral(
            "El ejercicio ha terminado. Si quiere recomenzarlo, pulse sobre \"Comenzar\"."),
        Desktop::Icon::None);
    // Enter starts the next run, as in the other drill windows.
    model.goIdle(ConstructionStep::RunEnded);
}

void ConstructionWindow::checkAnswer()
{
    const ConstructionItem& item = model.item();
    const bool asking = model.choices().activity == Activity::Ask;
    QStringList accepted;
    for (const QString& sentence :
         QStringList{item.modelAnswer, item.altAnswer2, item.altAnswer} + item.alsoRight)
        if (!sentence.isEmpty())
            accepted.append(asShown(sentence, asking));
    const Verdict verdict = judgeConstructionAnswer(tidied(answerBox->text()),
                                                    isQuestionPattern(item.pattern), accepted);
    applyVerdict(verdict, answerBox,
                 {// A small capital is corrected with a beep alone; the learner
                  // sends the corrected answer with the next Enter.
                  .capitalCorrected =
                      [this] {
                          desktop().beep();
                          tellTheListener(QStringLiteral("¡Atención a las mayúsculas!"));
                      },
                  .right = [this](const QString& accepted) { acceptAnswer(accepted); },
                  .wrong = [this] { refuseAnswer(); }});
}

void ConstructionWindow::acceptAnswer(const QString& accepted)
{
    model.accept();
    if (model.exerciseChosen())
        pickNextSet();
    // A listener hears the verdict and the next item; the end of a run, or a
    // set that makes no sense with the persons chosen, is said by its box.
    if (model.sets().goesOn() && model.shown().answering)
        tellTheListener(spokenRightAnswer(accepted), AndTheItem::Yes);
}

void ConstructionWindow::refuseAnswer()
{
    desktop().beep();
    // The keys go back to the box also when Siguiente was clicked.
    model.refuse();
    // The line is this window's refusal box: a listener hears it, and the item.
    tellTheListener(model.shown().refusal, AndTheItem::Yes);
}

void ConstructionWindow::showSolution()
{
    model.revealSolution();
    const ConstructionShown& shown = model.shown();
    tellTheListener(spokenNamed(QStringLiteral("Solución"),
                                shownTexts({{shown.solutionShown, &shown.solution},
                                            {shown.secondSolutionShown, &shown.secondSolution}})));
}

void ConstructionWindow::showModel()
{
    // The model is the item of the first set, when the exercise is chosen;
    // otherwise of the set on screen. The answer box describes the item with
    // the set's picture.
    model.buildModelItem(randomNumbers());
    if (!offerTheItem())
        return;
    model.showModel();
    // The model stands in the answer box, under its question.
    const ConstructionShown& shown = model.shown();
    QStringList said{shownTexts({{shown.questionShown, &shown.question}}), shown.solution,
                     shownTexts({{shown.secondSolutionShown, &shown.secondSolution}})};
    said.removeAll(QString());
    tellTheListener(spokenNamed(QStringLiteral("Modelo"), said.join(u' ')));
}

void ConstructionWindow::showWords()
{
    desktop().message(this, QStringLiteral("Palabras"),
                      QStringLiteral("Las palabras de la oración son:\r\n") +
                          QString(wordListIndent, u' ') +
                          Vocabulary::words().rowWords[std::size_t(model.setOnScreen())],
                      Desktop::Icon::Information);
}

void ConstructionWindow::showHelp()
{
    desktop().message(this, QStringLiteral("Ayuda"), constructionHelpText(),
                      Desktop::Icon::Information);
}
