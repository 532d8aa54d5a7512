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

const QString wrongAnswer =
    QStringLiteral("No es correcto. Pruébelo otra vez. ¡Atención a la ortografía!");
// The words stand indented under the line that introduces them.
constexpr int wordListIndent = 9;
// An option button of a group can only be cleared with its group's rule
// suspended for a moment.
void unselect(QRadioButton* option)
{
    QButtonGroup* group = option->group();
    group->setExclusive(false);
    option->setChecked(false);
    group->setExclusive(true);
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

// The value of the group's chosen option, or the one a group without a
// choice stands for.
template <typename Value>
Value chosenIn(const QButtonGroup* group, Value none)
{
    const int id = group->checkedId();
    return id < 0 ? none : Value(id);
}

// The badge that names a person chosen for the subject or the indirect
// object; none for the third person, which the set names.
QString badgeOf(Person person)
{
    switch (person) {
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

// The texts of the labels that show, as a learner who looks reads them.
QString shownTexts(std::initializer_list<const QLabel*> labels)
{
    QStringList texts;
    for (const QLabel* label : labels)
        if (!label->isHidden() && !label->text().isEmpty())
            texts << label->text();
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
    makeSentencesOption->setChecked(true);
    subjectThirdOption->setChecked(true);
    indirectThirdOption->setChecked(true);
    refusalLabel->setText(wrongAnswer);
    sets.setItems({0, sentenceSetCount - 1});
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
    // Each choice acts as it is made; the option it replaces acts on nothing.
    auto onChoice = [this](QButtonGroup* group, auto act) {
        connect(group, &QButtonGroup::idToggled, this, [act](int id, bool on) {
            if (on)
                act(id);
        });
    };
    onChoice(activities, [this](int id) { chooseActivity(Activity(id)); });
    onChoice(questionTypes, [this](int) { resetWindow(); });
    onChoice(subjects, [this](int id) { chooseSubject(Person(id)); });
    onChoice(indirectObjects, [this](int id) { chooseIndirectObject(Person(id)); });
    connect(startButton, &QPushButton::clicked, this, &ConstructionWindow::startItem);
    connect(nextButton, &QPushButton::clicked, this, &ConstructionWindow::checkAnswer);
    connect(solutionButton, &QPushButton::clicked, this, &ConstructionWindow::showSolution);
    connect(modelButton, &QPushButton::clicked, this, &ConstructionWindow::showModel);
    connect(helpButton, &QPushButton::clicked, this, &ConstructionWindow::showHelp);
    connect(exitButton, &QPushButton::clicked, this, &QWidget::close);
    connect(exerciseButton, &QPushButton::clicked, this, [this] {
        chooseTheExercise();
        resetWindow();
        keysToStart();
    });
    connect(setPicture, &PictureBox::clicked, this, &ConstructionWindow::showWords);
    connect(answerBox, &AnswerBox::keyPressed, this, [this] {
        solutionLabel->hide();
        secondSolutionLabel->hide();
    });
    pressOnEnter(answerBox, nextButton);
}

void ConstructionWindow::openForExercise()
{
    chooseTheExercise();
    solutionButton->setEnabled(true);
    keysToStart();
}

void ConstructionWindow::chooseTheExercise()
{
    exerciseChosen = true;
    // The exercise button marks the exercise chosen by being disabled.
    exerciseButton->setEnabled(false);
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
    return sets.goesOn();
}

Activity ConstructionWindow::activity() const
{
    return chosenIn(activities, Activity::MakeSentences);
}

QuestionType ConstructionWindow::questionType() const
{
    return chosenIn(questionTypes, QuestionType::General);
}

Person ConstructionWindow::subject() const
{
    return chosenIn(subjects, Person::Third);
}

Person ConstructionWindow::indirectObject() const
{
    return chosenIn(indirectObjects, Person::Third);
}

void ConstructionWindow::resetWindow()
{
    answerBox->hide();
    nextButton->hide();
    solutionButton->hide();
    askedQuestionLabel->clear();
    askedQuestionLabel->hide();
    askedQuestionFrame->hide();
    setPicture->clearPicture();
    solutionLabel->hide();
    secondSolutionLabel->clear();
    refusalLabel->clear();
    solutionLabel->clear();
    secondSolutionLabel->hide();
    questionWordLabel->clear();
    questionWordLabel->hide();
    questionWordField->hide();
    describeItem({});
    sets.end();
}

void ConstructionWindow::chooseActivity(Activity chosen)
{
    // What each activity offers of the question types and subjects: the
    // option chosen, kept as it was, or cleared and disabled. The indirect
    // object may be any person in every activity.
    enum Offer { Chosen, Kept, Off };
    struct OptionOffer {
        QRadioButton* ConstructionWindow::*option;
        Offer makeSentences, ask, answer;
    };
    using W = ConstructionWindow;
    // clang-format off
    const OptionOffer offers[] = {
        // option                    make sentences  ask     answer
        {&W::generalQuestionOption,  Off,            Chosen, Chosen},
        {&W::hacerQuestionOption,    Off,            Kept,   Kept},
        {&W::wordQuestionOption,     Off,            Kept,   Kept},
        {&W::subjectFirstOption,     Kept,           Off,    Chosen},
        {&W::subjectSecondOption,    Kept,           Chosen, Off},
        {&W::subjectThirdOption,     Kept,           Kept,   Kept},
        {&W::subjectUstedOption,     Kept,           Kept,   Off},
    };
    // clang-format on
    for (const OptionOffer& offer : offers) {
        QRadioButton* option = this->*offer.option;
        const Offer made = chosen == Activity::MakeSentences ? offer.makeSentences
                           : chosen == Activity::Ask         ? offer.ask
                                                             : offer.answer;
        if (made == Off)
            unselect(option);
        option->setEnabled(made != Off);
        if (made == Chosen)
            option->setChecked(true);
    }
    resetWindow();
}

void ConstructionWindow::chooseSubject(Person person)
{
    resetWindow();
    const QString badge = badgeOf(person);
    subjectBadge->setText(badge);
    subjectBadge->setVisible(!badge.isEmpty());
    subjectBadgeField->setVisible(!badge.isEmpty());
}

void ConstructionWindow::chooseIndirectObject(Person person)
{
    resetWindow();
    const QString badge = badgeOf(person);
    indirectBadge->setText(badge);
    indirectBadge->setVisible(!badge.isEmpty());
    indirectBadgeField->setVisible(!badge.isEmpty());
}

QString ConstructionWindow::asShown(const QString& sentence, bool openQuestion) const
{
    const QString capitalised = capitaliseAt(sentence, 0).text;
    return openQuestion ? QStringLiteral("¿") + capitalised : capitalised;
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

void ConstructionWindow::logica()
{
    // "completmento" is the message's own spelling, kept letter for letter.
    desktop().message(this, QStringLiteral("ZOA: Pronombres personales"),
                      QStringLiteral("Esto es imposible o carece de lógica. Cambie la persona del "
                                     "sujeto o del completmento indirecto."),
                      Desktop::Icon::Exclamation);
    resetWindow();
    // The learner changes a person and starts again: Enter is meant for Comenzar.
    keysToStart();
}

void ConstructionWindow::showSet(int set)
{
    setPicture->setPicture(Picture::numbered(set + firstSetPicture), setPictureDescription(set));
}

void ConstructionWindow::startItem()
{
    // Where the keys already are, as after Modelo, a screen reader does not
    // read the answer box again: the item is said as news.
    const bool keysWereInTheAnswerBox = answerBox->hasFocus();
    // Every run starts with all eight sets unasked, whatever came before.
    if (!sets.goesOn() && exerciseChosen) {
        sets.begin([] { return desktop().random(); });
        setOnScreen = sets.item();
        showSet(setOnScreen);
    }
    if (showItemFor(setOnScreen) && keysWereInTheAnswerBox)
        tellTheListener({}, AndTheItem::Yes);
}

bool ConstructionWindow::showItemFor(int set)
{
    solutionLabel->clear();
    refusalLabel->clear();
    secondSolutionLabel->clear();
    item = buildItem(
        {set, activity(), questionType(), Subject{subject()}, IndirectObject{indirectObject()}},
        Vocabulary::words(), [] { return desktop().random(); });
    if (item.questionColour)
        showQuestionWordColour(*item.questionColour);
    showQuestion();
    // Each impossible step is said, and leaves the window idle; so does a
    // combination for which no sentence is built, as impossible as one the
    // rules call so: no item that no answer can pass.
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
    showAnswerBox();
    return true;
}

void ConstructionWindow::showQuestion()
{
    const bool shown = activity() == Activity::Answer && !item.question.isEmpty();
    askedQuestionFrame->setVisible(shown);
    askedQuestionLabel->setVisible(shown);
    if (shown)
        askedQuestionLabel->setText(asShown(item.question, true));
}

void ConstructionWindow::showAnswerBox()
{
    if (activity() == Activity::Ask && questionType() == QuestionType::PartialII) {
        questionWordField->show();
        questionWordLabel->show();
        questionWordLabel->setText(QStringLiteral("¿") + item.questionWord + QStringLiteral("?"));
    }
    answerBox->show();
    answerBox->setFocus();
    answerBox->clear();
    refusalLabel->hide();
    solutionLabel->hide();
    secondSolutionLabel->hide();
    nextButton->show();
    solutionButton->show();
    prepareSolutionLines();
    describeItem(spokenItem(
        {.baseSentence = askedQuestionLabel->isHidden() ? QString() : askedQuestionLabel->text(),
         .questionWord = questionWordLabel->isHidden() ? QString() : questionWordLabel->text(),
         .pictures = {QStringLiteral("Imagen"), setPicture->accessibleDescription()}}));
}

void ConstructionWindow::prepareSolutionLines()
{
    const bool asking = activity() == Activity::Ask;
    solutionLabel->setText(asShown(item.modelAnswer, asking));
    if (!item.altAnswer2.isEmpty())
        secondSolutionLabel->setText(asShown(item.altAnswer2, asking));
}

void ConstructionWindow::pickNextSet()
{
    if (!sets.drawNext([] { return desktop().random(); })) {
        endRun();
        return;
    }
    setOnScreen = sets.item();
    showSet(setOnScreen);
    answerBox->clear();
    solutionLabel->hide();
    secondSolutionLabel->hide();
    refusalLabel->hide();
    showItemFor(setOnScreen);
}

void ConstructionWindow::endRun()
{
    desktop().beep();
    desktop().message(
        this, QStringLiteral("ZOA"),
        QStringLiteral(
            "El ejercicio ha terminado. Si quiere recomenzarlo, pulse sobre \"Comenzar\"."),
        Desktop::Icon::None);
    resetWindow();
    // Enter starts the next run, as in the other drill windows.
    startButton->setFocus();
}

void ConstructionWindow::checkAnswer()
{
    const bool asking = activity() == Activity::Ask;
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
    solutionLabel->clear();
    secondSolutionLabel->clear();
    // The item answered has no solution left to show.
    item.modelAnswer.clear();
    sets.accept();
    if (exerciseChosen)
        pickNextSet();
    // A listener hears the verdict and the next item; the end of a run, or a
    // set that makes no sense with the persons chosen, is said by its box.
    if (sets.goesOn() && answerBox->isVisible())
        tellTheListener(spokenRightAnswer(accepted), AndTheItem::Yes);
}

void ConstructionWindow::refuseAnswer()
{
    desktop().beep();
    refusalLabel->setText(wrongAnswer);
    refusalLabel->show();
    // The keys go back to the box also when Siguiente was clicked.
    answerBox->focusAtEnd();
    // The line is this window's refusal box: a listener hears it, and the item.
    tellTheListener(wrongAnswer, AndTheItem::Yes);
}

void ConstructionWindow::showSolution()
{
    solutionLabel->show();
    if (activity() == Activity::Answer) {
        secondSolutionLabel->show();
        refusalLabel->show();
    }
    prepareSolutionLines();
    answerBox->setFocus();
    tellTheListener(
        spokenNamed(QStringLiteral("Solución"), shownTexts({solutionLabel, secondSolutionLabel})));
}

void ConstructionWindow::showModel()
{
    // The model is the item of the first set, when the exercise is chosen;
    // otherwise of the set on screen.
    if (exerciseChosen)
        setOnScreen = 0;
    // The set's own picture, whether or not it has been asked in this run;
    // the answer box describes the item with it.
    showSet(setOnScreen);
    if (!showItemFor(setOnScreen))
        return;
    nextButton->hide();
    solutionButton->hide();
    const bool answering = activity() == Activity::Answer;
    if (!item.question.isEmpty())
        askedQuestionLabel->setText(asShown(item.question, answering));
    const QString model = asShown(item.modelAnswer, activity() == Activity::Ask);
    answerBox->setText(model);
    solutionLabel->setText(model);
    if (answering && questionType() == QuestionType::General) {
        secondSolutionLabel->setText(asShown(item.altAnswer, false));
        secondSolutionLabel->show();
    }
    // The model ends any run: the next Comenzar starts a new one, in full.
    sets.end();
    // The model stands in the answer box, under its question.
    QStringList shown{shownTexts({askedQuestionLabel}), model, shownTexts({secondSolutionLabel})};
    shown.removeAll(QString());
    tellTheListener(spokenNamed(QStringLiteral("Modelo"), shown.join(u' ')));
}

void ConstructionWindow::showWords()
{
    desktop().message(this, QStringLiteral("Palabras"),
                      QStringLiteral("Las palabras de la oración son:\r\n") +
                          QString(wordListIndent, u' ') +
                          Vocabulary::words().rowWords[std::size_t(setOnScreen)],
                      Desktop::Icon::Information);
}

void ConstructionWindow::showHelp()
{
    desktop().message(this, QStringLiteral("Ayuda"), constructionHelpText(),
                      Desktop::Icon::Information);
}
