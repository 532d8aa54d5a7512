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
    Option3D1->setChecked(true);
    Option3D8->setChecked(true);
    D3->setChecked(true);
    Label4->setText(wrongAnswer);
}

void ConstructionWindow::wireControls()
{
    using A = Activity;
    using Q = QuestionType;
    using P = Person;
    // clang-format off
    activities      = optionGroup<A>(this, {{Option3D1, A::MakeSentences}, {Option3D2, A::Ask}, {Option3D3, A::Answer}});
    questionTypes   = optionGroup<Q>(this, {{Option3D4, Q::General}, {Option3D5, Q::PartialI}, {Option3D10, Q::PartialII}});
    subjects        = optionGroup<P>(this, {{Option3D6, P::First}, {Option3D7, P::Second}, {Option3D8, P::Third}, {Option3D9, P::Usted}});
    indirectObjects = optionGroup<P>(this, {{D1, P::First}, {D2, P::Second}, {D3, P::Third}, {D4, P::Usted}});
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
    connect(Command6, &QPushButton::clicked, this, &ConstructionWindow::startItem);
    connect(Command7, &QPushButton::clicked, this, &ConstructionWindow::checkAnswer);
    connect(Command1, &QPushButton::clicked, this, &ConstructionWindow::showSolution);
    connect(Command16, &QPushButton::clicked, this, &ConstructionWindow::showModel);
    connect(Command15, &QPushButton::clicked, this, &ConstructionWindow::showHelp);
    connect(Command9, &QPushButton::clicked, this, &QWidget::close);
    connect(Command3, &QPushButton::clicked, this, [this] {
        Command3->setEnabled(false);
        resetWindow();
        keysToStart();
    });
    connect(Image1, &PictureBox::clicked, this, &ConstructionWindow::showWords);
    connect(Text2, &AnswerBox::keyPressed, this, [this] {
        Label3->hide();
        Label10->hide();
    });
    pressOnEnter(Text2, Command7);
}

void ConstructionWindow::openForExercise()
{
    Command3->setEnabled(false);
    Command1->setEnabled(true);
    keysToStart();
}

AnswerBox* ConstructionWindow::keysAnswerBox() const
{
    return Text2;
}

QPushButton* ConstructionWindow::keysStartButton() const
{
    return Command6;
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

bool ConstructionWindow::exerciseChosen() const
{
    return !Command3->isEnabled();
}

void ConstructionWindow::resetWindow()
{
    Text2->hide();
    Command7->hide();
    Command1->hide();
    Label7->clear();
    Label7->hide();
    Frame3D5->hide();
    Image1->clearPicture();
    Label3->hide();
    Label10->clear();
    Label4->clear();
    Label3->clear();
    Label10->hide();
    Label11->clear();
    Label11->hide();
    Label12->hide();
    describeItem({});
    sets.end();
}

void ConstructionWindow::chooseActivity(Activity chosen)
{
    // What each activity offers, per option: c = chosen, e = enabled (its
    // choice kept), - = cleared and disabled. The indirect object may be any
    // person in every activity.
    // clang-format off
    const std::pair<Activity, const char*> offers[] = {
        //                         question type     subject
        //                         4  5  10          6  7  8  9
        {Activity::MakeSentences, "-  -  -           e  e  e  e"},
        {Activity::Ask,           "c  e  e           -  c  e  e"},
        {Activity::Answer,        "c  e  e           c  -  e  -"},
    };
    // clang-format on
    QRadioButton* const options[] = {Option3D4, Option3D5, Option3D10, Option3D6,
                                     Option3D7, Option3D8, Option3D9};
    for (const auto& [offered, states] : offers) {
        if (offered != chosen)
            continue;
        const QString marks = QString::fromLatin1(states).remove(u' ');
        for (std::size_t index = 0; index < std::size(options); ++index) {
            QRadioButton* option = options[index];
            const QChar mark = marks[static_cast<qsizetype>(index)];
            if (mark == u'-')
                unselect(option);
            option->setEnabled(mark != u'-');
            if (mark == u'c')
                option->setChecked(true);
        }
    }
    resetWindow();
}

void ConstructionWindow::chooseSubject(Person person)
{
    resetWindow();
    const QString badge = badgeOf(person);
    Label1->setText(badge);
    Label1->setVisible(!badge.isEmpty());
    Label6->setVisible(!badge.isEmpty());
}

void ConstructionWindow::chooseIndirectObject(Person person)
{
    resetWindow();
    const QString badge = badgeOf(person);
    Label15->setText(badge);
    Label15->setVisible(!badge.isEmpty());
    Label14->setVisible(!badge.isEmpty());
}

QString ConstructionWindow::asShown(const QString& sentence, bool openQuestion) const
{
    const QString capitalised = capitaliseAt(sentence, 0).text;
    return openQuestion ? QStringLiteral("¿") + capitalised : capitalised;
}

void ConstructionWindow::showQuestionWordColour(const QColor& colour)
{
    QPalette field = Label12->palette();
    field.setColor(QPalette::Window, colour);
    Label12->setPalette(field);
    // The word on the coloured field reads as well on every colour.
    QPalette word = Label11->palette();
    word.setColor(QPalette::WindowText, readableTextOn(colour));
    Label11->setPalette(word);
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
    Image1->setPicture(Picture::numbered(set + firstSetPicture), setPictureDescription(set));
}

void ConstructionWindow::startItem()
{
    // Where the keys already are, as after Modelo, a screen reader does not
    // read the answer box again: the item is said as news.
    const bool keysWereInTheAnswerBox = Text2->hasFocus();
    // Every run starts with all eight sets unasked, whatever came before.
    if (!sets.goesOn() && exerciseChosen()) {
        sets.begin(0, sentenceSetCount - 1, [] { return desktop().random(); });
        setOnScreen = sets.item();
        showSet(setOnScreen);
    }
    if (showItemFor(setOnScreen) && keysWereInTheAnswerBox)
        tellTheListener({}, AndTheItem::Yes);
}

bool ConstructionWindow::showItemFor(int set)
{
    Label3->clear();
    Label4->clear();
    Label10->clear();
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
    Frame3D5->setVisible(shown);
    Label7->setVisible(shown);
    if (shown)
        Label7->setText(asShown(item.question, true));
}

void ConstructionWindow::showAnswerBox()
{
    if (activity() == Activity::Ask && questionType() == QuestionType::PartialII) {
        Label12->show();
        Label11->show();
        Label11->setText(QStringLiteral("¿") + item.questionWord + QStringLiteral("?"));
    }
    Text2->show();
    Text2->setFocus();
    Text2->clear();
    Label4->hide();
    Label3->hide();
    Label10->hide();
    Command7->show();
    Command1->show();
    prepareSolutionLines();
    describeItem(
        spokenItem({.baseSentence = Label7->isHidden() ? QString() : Label7->text(),
                    .questionWord = Label11->isHidden() ? QString() : Label11->text(),
                    .pictures = {QStringLiteral("Imagen"), Image1->accessibleDescription()}}));
}

void ConstructionWindow::prepareSolutionLines()
{
    const bool asking = activity() == Activity::Ask;
    Label3->setText(asShown(item.modelAnswer, asking));
    if (!item.altAnswer2.isEmpty())
        Label10->setText(asShown(item.altAnswer2, asking));
}

void ConstructionWindow::pickNextSet()
{
    if (!sets.drawNext(0, sentenceSetCount - 1, [] { return desktop().random(); })) {
        endRun();
        return;
    }
    setOnScreen = sets.item();
    showSet(setOnScreen);
    Text2->clear();
    Label3->hide();
    Label10->hide();
    Label4->hide();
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
    Command6->setFocus();
}

void ConstructionWindow::checkAnswer()
{
    const bool asking = activity() == Activity::Ask;
    QStringList accepted;
    for (const QString& sentence :
         QStringList{item.modelAnswer, item.altAnswer2, item.altAnswer} + item.alsoRight)
        if (!sentence.isEmpty())
            accepted.append(asShown(sentence, asking));
    const Verdict verdict =
        judgeConstructionAnswer(tidied(Text2->text()), isQuestionPattern(item.pattern), accepted);
    applyVerdict(verdict, Text2,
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
    Label3->clear();
    Label10->clear();
    // The item answered has no solution left to show.
    item.modelAnswer.clear();
    sets.accept({});
    if (exerciseChosen())
        pickNextSet();
    // A listener hears the verdict and the next item; the end of a run, or a
    // set that makes no sense with the persons chosen, is said by its box.
    if (sets.goesOn() && Text2->isVisible())
        tellTheListener(spokenRightAnswer(accepted), AndTheItem::Yes);
}

void ConstructionWindow::refuseAnswer()
{
    desktop().beep();
    Label4->setText(wrongAnswer);
    Label4->show();
    // The keys go back to the box also when Siguiente was clicked.
    Text2->focusAtEnd();
    // The line is this window's refusal box: a listener hears it, and the item.
    tellTheListener(wrongAnswer, AndTheItem::Yes);
}

void ConstructionWindow::showSolution()
{
    Label3->show();
    if (activity() == Activity::Answer) {
        Label10->show();
        Label4->show();
    }
    prepareSolutionLines();
    Text2->setFocus();
    tellTheListener(spokenNamed(QStringLiteral("Solución"), shownTexts({Label3, Label10})));
}

void ConstructionWindow::showModel()
{
    // The model is the item of the first set, when the exercise is chosen;
    // otherwise of the set on screen.
    if (exerciseChosen())
        setOnScreen = 0;
    // The set's own picture, whether or not it has been asked in this run;
    // the answer box describes the item with it.
    showSet(setOnScreen);
    if (!showItemFor(setOnScreen))
        return;
    Command7->hide();
    Command1->hide();
    const bool answering = activity() == Activity::Answer;
    if (!item.question.isEmpty())
        Label7->setText(asShown(item.question, answering));
    const QString model = asShown(item.modelAnswer, activity() == Activity::Ask);
    Text2->setText(model);
    Label3->setText(model);
    if (answering && questionType() == QuestionType::General) {
        Label10->setText(asShown(item.altAnswer, false));
        Label10->show();
    }
    // The model ends any run: the next Comenzar starts a new one, in full.
    sets.end();
    // The model stands in the answer box, under its question.
    QStringList shown{shownTexts({Label7}), model, shownTexts({Label10})};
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
