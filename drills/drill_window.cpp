// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drills/drill_window.h"

#include "drills/answer_rules.h"
#include "ui/answer_box.h"
#include "ui/desktop.h"
#include "ui/hover_texts.h"
#include "ui/layout.h"
#include "ui/window_placement.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <string_view>

DrillWindow::DrillWindow(QWidget* parent)
    : ProgramWindow(parent)
{
}

void DrillWindow::makeSharedControls(const SharedControlPlaces& places)
{
    const DrillLooks look = looks();
    auto at = [](const QRect& t) { return twips(t.x(), t.y(), t.width(), t.height()); };
    QWidget* w = background;
    // clang-format off
    Command1 = makeButton(w, "Command1", at(places.comenzar),    "&Comenzar",  look.command);
    Command4 = makeButton(w, "Command4", at(places.ayuda),       "&Ayuda",     look.command);
    Command3 = makeButton(w, "Command3", at(places.salir),       "&Salir",     look.command);
    Label4   = makeLabel(w,  "Label4",   at(places.heading),     "Ejercicios:", look.heading);
    Label1   = makeLabel(w,  "Label1",   at(places.code),        "",           look.code);
    Label2   = makeLabel(w,  "Label2",   at(places.instruction), places.instructionText.toString(), look.instruction);
    Command2 = makeButton(w, "Command2", at(places.siguiente),   "Si&guiente", look.command);
    Label3   = makeLabel(w,  "Label3",   at(places.statusLine),  "",           look.status);
    // clang-format on
}

void DrillWindow::finishWindow(std::vector<ExerciseRow> rows, const QList<QWidget*>& before,
                               const QList<QWidget*>& after, QSize clientAreaTwips)
{
    makeExerciseButtons(std::move(rows));
    Command1->setEnabled(false);
    Command2->hide();
    mnuOptions = addOnTopMenu(QStringLiteral("mnuOptions"), QStringLiteral("On&Top"));
    setTabOrderOf(before + exerciseButtonsInTabOrder() + after);
    loadWindow(twipsSize(clientAreaTwips.width(), clientAreaTwips.height()));
}

void DrillWindow::loadWindow(QSize clientArea)
{
    connect(Command1, &QPushButton::clicked, this, &DrillWindow::startRun);
    connect(Command2, &QPushButton::clicked, this, &DrillWindow::checkAnswer);
    connect(Command3, &QPushButton::clicked, this, &QWidget::close);
    connect(Command4, &QPushButton::clicked, this, &DrillWindow::showHelp);
    pressOnEnter(Text2, Command2);
    Command2->setDefault(true);
    hover = new HoverTexts(Label3, background, [] { return QString(); });
    // The buttons every drill window shares explain themselves the same way.
    hover->add(Command1, QStringLiteral("Para comenzar/recomenzar el ejercicio, pulse aquí."));
    // "siguente" is the text's own spelling, kept letter for letter.
    hover->add(
        Command2,
        QStringLiteral("Para comprobar su solución y pasar a la oración siguente pulse aquí."));
    hover->add(Command3, QStringLiteral("Para terminar el ejercicio, pulse aquí."));
    // The exercise code shows the chosen exercise's description.
    hover->add(Label1, moviText());
    for (const ExerciseButton& exercise : exercises) {
        const ExerciseRow& row = exercise.row;
        hover->add(exercise.button,
                   (row.hover.isEmpty() ? row.exercise.description : row.hover).toString());
    }

    fixClientArea(clientArea);

    centreOnScreen(this);
    toggleOnTop();
    run = DrillRun(int(itemCount()));
}

DrillLooks DrillWindow::looks() const
{
    const QFont arial12 = layoutFont(QStringLiteral("Arial"), 12);
    const QFont times12 = layoutFont(QStringLiteral("Times New Roman"), 12);
    // "Window colour" and "window text": the system's colours of a text field.
    const QColor windowColour = palette().color(QPalette::Base);
    const QColor windowText = palette().color(QPalette::Text);
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    return {
        layoutFont(QStringLiteral("MS Sans Serif"), 9.75),
        {arial12, Qt::AlignCenter},
        {arial12, right},
        {arial12, left, Palette::black, Palette::lightGrey, Border::None, Lines::One,
         LongCaption::Shrunk},
        {times12, right, windowText, windowColour, Border::Single, Lines::One, LongCaption::Shrunk},
        {times12, left, windowText, windowColour, Border::Single, Lines::One, LongCaption::Shrunk},
        {times12, Qt::AlignCenter, Palette::black, Palette::white, Border::Single, Lines::One,
         LongCaption::Shrunk},
        {times12, Qt::AlignCenter, Palette::white, Palette::darkGrey, Border::Single,
         Lines::Wrapped}};
}

void DrillWindow::makeTranscriptBox(QRect geometry)
{
    Text5 = new QPlainTextEdit(background);
    Text5->setObjectName(QStringLiteral("Text5"));
    Text5->setReadOnly(true);
    Text5->setGeometry(geometry);
    Text5->setFont(layoutFont(QStringLiteral("Times New Roman"), 12));
    Text5->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text5->setAccessibleName(QStringLiteral("Oraciones aceptadas"));
}

void DrillWindow::makeAnswerBox(QRect geometry, const QColor& text, const QColor& back)
{
    Text2 = new AnswerBox(background);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setAccessibleName(QStringLiteral("Respuesta"));
    Text2->setGeometry(geometry);
    Text2->setFont(layoutFont(QStringLiteral("Times New Roman"), 12));
    Text2->setAlignment(Qt::AlignCenter);
    QPalette colours = Text2->palette();
    colours.setColor(QPalette::Text, text);
    colours.setColor(QPalette::Base, back);
    Text2->setPalette(colours);
}

void DrillWindow::makeExerciseButtons(std::vector<ExerciseRow> rows)
{
    const QFont font = layoutFont(QStringLiteral("MS Sans Serif"), 13.5);
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const ExerciseRow& row = rows[index];
        const QRect& g = row.geometry;
        QPushButton* button =
            makeButton(background, QString::fromLatin1(row.exercise.button),
                       twips(g.x(), g.y(), g.width(), g.height()), row.caption.toString(), font);
        // A listener hears the exercise by its name, not by the marks of its code.
        button->setAccessibleName(spokenExerciseName(row.exercise.description));
        connect(button, &QPushButton::clicked, this, [this, index] { chooseExercise(index); });
        exercises.push_back({button, row});
    }
}

QList<QWidget*> DrillWindow::exerciseButtonsInTabOrder() const
{
    QList<QWidget*> buttons(static_cast<qsizetype>(exercises.size()));
    for (const ExerciseButton& exercise : exercises) {
        const int place = exercise.row.tabPlace;
        // The table gives each button its own place, 0 to one less than the
        // number of buttons; another is a fault of the table, found at once.
        if (place < 0 || place >= buttons.size() || buttons[place])
            qFatal("%s: exercise %s has tab place %d, which is no free place",
                   qPrintable(objectName()), exercise.row.exercise.button, place);
        buttons[place] = exercise.button;
    }
    return buttons;
}

void DrillWindow::openForExercise(QStringView exerciseCode, QStringView code,
                                  QStringView instruction)
{
    const auto own =
        std::find_if(exercises.begin(), exercises.end(), [exerciseCode](const auto& own) {
            return own.row.exercise.code == exerciseCode;
        });
    // A code of no exercise of this window is a fault of the program's own
    // tables, which no learner can cause: it stops the program rather than
    // do nothing.
    if (own == exercises.end())
        qFatal("%s has no exercise %s", qPrintable(objectName()),
               qPrintable(exerciseCode.toString()));
    own->button->setEnabled(false);
    Command1->setEnabled(true);
    Label1->setText(code.toString());
    Label2->setText(instruction.toString());
    describeExercise();
    keysToStart();
}

void DrillWindow::describeExercise()
{
    // Comenzar has the keys once an exercise is chosen, and a screen reader
    // reads its description with it: the exercise and its instruction, as
    // the window shows them.
    const DrillExercise* exercise = chosenExercise();
    Command1->setAccessibleDescription(
        spokenSentences({exercise ? spokenExerciseName(exercise->description) : QString(),
                         spokenWords(Label2->text())}));
}

void DrillWindow::movi()
{
    if (const DrillExercise* exercise = chosenExercise())
        Label3->setText(exercise->description.toString());
}

HoverTexts::Text DrillWindow::moviText()
{
    // The status line keeps the description movi writes there.
    return [this]() -> std::optional<QString> {
        movi();
        return std::nullopt;
    };
}

std::optional<std::size_t> DrillWindow::chosenRow() const
{
    for (std::size_t index = 0; index < exercises.size(); ++index)
        if (!exercises[index].button->isEnabled())
            return index;
    return std::nullopt;
}

const DrillExercise* DrillWindow::chosenExercise() const
{
    const auto row = chosenRow();
    return row ? &exercises[*row].row.exercise : nullptr;
}

AnswerBox* DrillWindow::keysAnswerBox() const
{
    return Text2;
}

QPushButton* DrillWindow::keysStartButton() const
{
    return Command1;
}

bool DrillWindow::runGoesOn() const
{
    return run.goesOn();
}

void DrillWindow::chooseExercise(std::size_t row)
{
    // Where the keys stay on Comenzar, as after its access key, a screen
    // reader does not read it again: the exercise is said as news.
    const bool keysWereOnStart = Command1->hasFocus();
    resetExercise();
    exercises[row].button->setEnabled(false);
    const DrillExercise& exercise = exercises[row].row.exercise;
    Label1->setText(exercise.code.toString());
    if (!exercise.instruction.isEmpty())
        Label2->setText(exercise.instruction.toString());
    describeExercise();
    // The chosen button is disabled now, and the toolkit hands its focus to
    // the next exercise button; Enter is meant to start this one.
    keysToStart();
    if (keysWereOnStart)
        tellTheListener(Command1->accessibleDescription());
}

void DrillWindow::resetExercise()
{
    Command1->setEnabled(true);
    for (const ExerciseButton& row : exercises)
        row.button->setEnabled(true);
    Label6->clear();
    Label7->clear();
    Label8->clear();
    Label9->clear();
    describeItem({});
    Text2->clear();
    Text5->clear();
    // A run abandoned here leaves answered marks behind; the next run must
    // find every item of its exercise again.
    run.abandon();
}

void DrillWindow::startRun()
{
    // Where the keys already are, a screen reader does not read the box again.
    const bool keysWereInTheAnswerBox = Text2->hasFocus();
    Command2->show();
    Command4->show();
    Command2->setEnabled(true);
    Command2->setDefault(true);
    Text5->clear();
    if (const DrillExercise* exercise = chosenExercise()) {
        if (!run.goesOn())
            beforeFirstDraw();
        run.begin(exercise->first, exercise->last, [] { return desktop().random(); });
    }
    onRunStarted();
    if (!run.hasItem())
        return;
    showItem();
    Command1->setEnabled(false);
    afterItemShown();
    describeItemOnScreen();
    if (keysWereInTheAnswerBox)
        tellTheListener({}, AndTheItem::Yes);
}

void DrillWindow::describeItemOnScreen()
{
    describeItem(spokenItem(shownItem()));
}

void DrillWindow::pickNextItem(int first, int last)
{
    if (!run.drawNext(first, last, [] { return desktop().random(); })) {
        endRun();
        return;
    }
    showItem();
    Text2->clear();
    Text2->setFocus();
    afterItemShown();
    describeItemOnScreen();
}

void DrillWindow::acceptAnswer(const QString& accepted)
{
    const QString line = transcriptLine(accepted);
    run.accept(line);
    writeToTranscript(line);
    // The caret at the end of the transcript, and the newest sentence in view.
    if (!Text5->textCursor().atEnd())
        Text5->moveCursor(QTextCursor::End);
    Text5->verticalScrollBar()->setValue(Text5->verticalScrollBar()->maximum());
    if (run.goesOn()) {
        if (const DrillExercise* exercise = chosenExercise())
            pickNextItem(exercise->first, exercise->last);
    }
    // A listener hears the verdict and the next item; the end of a run is
    // said by its box.
    if (run.goesOn() && run.hasItem())
        tellTheListener(spokenRightAnswer(line), AndTheItem::Yes);
}

void DrillWindow::writeToTranscript(const QString& text)
{
    // The transcript is one paragraph, as the text is written: a screen
    // reader, a copy and a triple click take it whole. A cursor of the
    // document, not the box's own, writes at the end whatever the learner has
    // selected, in one edit.
    QTextCursor end(Text5->document());
    end.movePosition(QTextCursor::End);
    end.insertText(text);
}

void DrillWindow::endRun()
{
    desktop().beep();
    Command2->setDefault(false);
    Command2->setEnabled(false);
    desktop().message(
        this, runTitle(),
        QStringLiteral(
            "El ejercicio ha terminado. Si quiere recomenzarlo, haga clic en \"Comenzar\"."),
        Desktop::Icon::Exclamation);
    clearItemDisplay();
    Command1->setEnabled(true);
    Text2->clear();
    Command1->setFocus();
    run.end();
}

void DrillWindow::clearItemDisplay()
{
    describeItem({});
    Label6->clear();
    Label7->clear();
    Label8->clear();
    Label9->clear();
}

void DrillWindow::showHelp()
{
    desktop().message(this, QStringLiteral("Ayuda"), helpText(), Desktop::Icon::Information);
}

void DrillWindow::checkAnswer()
{
    if (!run.hasItem())
        return;
    applyVerdict(judge(AnswerRules::tidied(Text2->text())), Text2,
                 {.capitalCorrected = [this] { warnAboutCapitals(); },
                  .right = [this](const QString& accepted) { acceptAnswer(accepted); },
                  .wrong = [this] { refuseAnswer(); }});
}

void DrillWindow::warnAboutCapitals()
{
    desktop().beep();
    desktop().message(this, runTitle(), QStringLiteral("¡Atención a las mayúsculas!"),
                      Desktop::Icon::Exclamation);
}

void DrillWindow::refuseAnswer()
{
    desktop().beep();
    desktop().message(this, refuseTitle(), QStringLiteral("No es correcto. Vuelva a probarlo."),
                      Desktop::Icon::Exclamation);
    // The learner corrects the answer next, whether Siguiente was pressed with
    // Enter or with the mouse.
    Text2->focusAtEnd();
    afterRefusal(run.refuse());
}
