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

DrillWindow::DrillWindow(int bankSize, QWidget* parent)
    : ProgramWindow(parent)
    , run(bankSize)
{
}

// The window as laid out.

void DrillWindow::makeSharedControls(const SharedControlPlaces& places)
{
    const DrillLooks look = looks();
    auto at = [](const QRect& t) { return twips(t.x(), t.y(), t.width(), t.height()); };
    QWidget* w = background;
    // clang-format off
    shared.start       = makeButton(w, "Command1", at(places.comenzar),    "&Comenzar",  look.command);
    shared.help        = makeButton(w, "Command4", at(places.ayuda),       "&Ayuda",     look.command);
    shared.exit        = makeButton(w, "Command3", at(places.salir),       "&Salir",     look.command);
    shared.heading     = makeLabel(w,  "Label4",   at(places.heading),     "Ejercicios:", look.heading);
    shared.code        = makeLabel(w,  "Label1",   at(places.code),        "",           look.code);
    shared.instruction = makeLabel(w,  "Label2",   at(places.instruction), places.instructionText.toString(), look.instruction);
    shared.next        = makeButton(w, "Command2", at(places.siguiente),   "Si&guiente", look.command);
    shared.statusLine  = makeLabel(w,  "Label3",   at(places.statusLine),  "",           look.status);
    // clang-format on
}

void DrillWindow::makeTranscriptBox(QRect geometry)
{
    QPlainTextEdit* box = shared.transcript = new QPlainTextEdit(background);
    box->setObjectName(QStringLiteral("Text5"));
    box->setReadOnly(true);
    box->setGeometry(geometry);
    box->setFont(layoutFont(QStringLiteral("Times New Roman"), 12));
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setAccessibleName(QStringLiteral("Oraciones aceptadas"));
}

void DrillWindow::makeAnswerBox(QRect geometry, const QColor& text, const QColor& back)
{
    AnswerBox* box = shared.answer = new AnswerBox(background);
    box->setObjectName(QStringLiteral("Text2"));
    box->setAccessibleName(QStringLiteral("Respuesta"));
    box->setGeometry(geometry);
    box->setFont(layoutFont(QStringLiteral("Times New Roman"), 12));
    box->setAlignment(Qt::AlignCenter);
    QPalette colours = box->palette();
    colours.setColor(QPalette::Text, text);
    colours.setColor(QPalette::Base, back);
    box->setPalette(colours);
}

void DrillWindow::finishWindow(const std::vector<const ExerciseRow*>& rows,
                               std::span<const char* const> tabOrder, QSize clientAreaTwips)
{
    makeExerciseButtons(rows);
    shared.options = addOnTopMenu(QStringLiteral("mnuOptions"), QStringLiteral("On&Top"));
    QList<QWidget*> controls;
    for (const char* name : tabOrder)
        controls << background->findChild<QWidget*>(QString::fromLatin1(name));
    controls.removeAll(nullptr);
    setTabOrderOf(controls);
    loadWindow(twipsSize(clientAreaTwips.width(), clientAreaTwips.height()));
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

void DrillWindow::makeExerciseButtons(const std::vector<const ExerciseRow*>& rows)
{
    const QFont font = layoutFont(QStringLiteral("MS Sans Serif"), 13.5);
    exercises.reserve(rows.size());
    for (const ExerciseRow* row : rows) {
        QPushButton* button =
            makeButton(background, row->exercise.button, twips(row->geometry), row->caption, font);
        // A listener hears the exercise by its name, not by the marks of its code.
        button->setAccessibleName(spokenExerciseName(row->exercise.description));
        exercises.push_back({button, row});
    }
    // Each button chooses its own row, wherever the row stands in the table.
    for (const ExerciseButton& exercise : exercises)
        connect(exercise.button, &QPushButton::clicked, this,
                [this, &exercise] { chooseExercise(exercise); });
}

void DrillWindow::loadWindow(QSize clientArea)
{
    connect(shared.start, &QPushButton::clicked, this, &DrillWindow::startRun);
    connect(shared.next, &QPushButton::clicked, this, &DrillWindow::checkAnswer);
    connect(shared.exit, &QPushButton::clicked, this, &QWidget::close);
    connect(shared.help, &QPushButton::clicked, this, &DrillWindow::showHelp);
    pressOnEnter(shared.answer, shared.next);
    HoverTexts* texts = shared.hover =
        new HoverTexts(shared.statusLine, background, [] { return QString(); });
    // The buttons every drill window shares explain themselves the same way.
    texts->add(shared.start, QStringLiteral("Para comenzar/recomenzar el ejercicio, pulse aquí."));
    // "siguente" is the text's own spelling, kept letter for letter.
    texts->add(
        shared.next,
        QStringLiteral("Para comprobar su solución y pasar a la oración siguente pulse aquí."));
    texts->add(shared.exit, QStringLiteral("Para terminar el ejercicio, pulse aquí."));
    // The exercise code shows the chosen exercise's description.
    texts->add(shared.code, moviText());
    for (const ExerciseButton& exercise : exercises) {
        const ExerciseRow& row = *exercise.row;
        texts->add(exercise.button,
                   (row.hover.isEmpty() ? row.exercise.description : row.hover).toString());
    }

    fixClientArea(clientArea);
    centreOnScreen(this);
    toggleOnTop();
    showState();
}

// The model, and the states the controls take from it.

const DrillExercise* DrillWindow::chosenExercise() const
{
    return chosen ? &chosen->row->exercise : nullptr;
}

void DrillWindow::showState()
{
    // The chosen exercise's button is the one disabled; Comenzar starts a run
    // of it while none goes on. Siguiente is there once a run has begun, and
    // is the default button, enabled, as laid out, but while a run is over:
    // then no item waits for its answer.
    for (const ExerciseButton& exercise : exercises)
        exercise.button->setEnabled(&exercise != chosen);
    shared.start->setEnabled(chosen && !run.goesOn());
    const bool judging = !run.hasItem() || run.awaitsAnswer();
    shared.next->setVisible(run.hasItem());
    shared.next->setEnabled(judging);
    shared.next->setDefault(judging);
}

AnswerBox* DrillWindow::keysAnswerBox() const
{
    return shared.answer;
}

QPushButton* DrillWindow::keysStartButton() const
{
    return shared.start;
}

bool DrillWindow::runGoesOn() const
{
    return run.goesOn();
}

// Choosing an exercise.

void DrillWindow::openForExercise(const ExerciseRow& exercise)
{
    const auto own = std::find_if(exercises.begin(), exercises.end(),
                                  [&exercise](const auto& own) { return own.row == &exercise; });
    if (own == exercises.end())
        return;
    chosen = &*own;
    run.setItems(exercise.exercise.items);
    showState();
    shared.code->setText(exercise.icon.code.toString());
    shared.instruction->setText(exercise.icon.instruction.toString());
    describeExercise();
    keysToStart();
}

void DrillWindow::chooseExercise(const ExerciseButton& exercise)
{
    // Where the keys stay on Comenzar, as after its access key, a screen
    // reader does not read it again: the exercise is said as news.
    const bool keysWereOnStart = shared.start->hasFocus();
    takeExercise(exercise);
    const DrillExercise& row = exercise.row->exercise;
    shared.code->setText(row.code.toString());
    if (!row.instruction.isEmpty())
        shared.instruction->setText(row.instruction.toString());
    describeExercise();
    // The chosen button is disabled now, and the toolkit hands its focus to
    // the next exercise button; Enter is meant to start this one.
    keysToStart();
    if (keysWereOnStart)
        tellTheListener(shared.start->accessibleDescription());
}

void DrillWindow::takeExercise(const ExerciseButton& exercise)
{
    // A run abandoned here leaves the item drawn last, which Siguiente still
    // judges; its display goes, and so do the answer and the transcript.
    chosen = &exercise;
    run.setItems(exercise.row->exercise.items);
    clearItem(ItemTakenBy::ExerciseChange);
    describeItem({});
    shared.answer->clear();
    shared.transcript->clear();
    showState();
}

void DrillWindow::describeExercise()
{
    // Comenzar has the keys once an exercise is chosen, and a screen reader
    // reads its description with it: the exercise and its instruction, as
    // the window shows them.
    const DrillExercise* exercise = chosenExercise();
    shared.start->setAccessibleDescription(
        spokenSentences({exercise ? spokenExerciseName(exercise->description) : QString(),
                         spokenWords(shared.instruction->text())}));
}

void DrillWindow::movi()
{
    if (const DrillExercise* exercise = chosenExercise())
        shared.statusLine->setText(exercise->description.toString());
}

HoverTexts::Text DrillWindow::moviText()
{
    // The status line keeps the description movi writes there.
    return [this]() -> std::optional<QString> {
        movi();
        return std::nullopt;
    };
}

// A run.

void DrillWindow::startRun()
{
    // Where the keys already are, a screen reader does not read the box again.
    const bool keysWereInTheAnswerBox = shared.answer->hasFocus();
    shared.help->show();
    shared.transcript->clear();
    if (chosen)
        run.begin([] { return desktop().random(); });
    if (!run.hasItem()) {
        showState();
        return;
    }
    // Comenzar, which has the keys, gives way once the answer box has them:
    // a screen reader hears them arrive there, and reads the item.
    shared.answer->setFocus();
    showState();
    emit runBegun();
    showItem();
    describeItemOnScreen();
    if (keysWereInTheAnswerBox)
        tellTheListener({}, AndTheItem::Yes);
}

void DrillWindow::describeItemOnScreen()
{
    describeItem(spokenItem(shownItem()));
}

void DrillWindow::pickNextItem()
{
    if (!run.drawNext([] { return desktop().random(); })) {
        endRun();
        return;
    }
    showState();
    shared.answer->clear();
    showItem();
    describeItemOnScreen();
}

void DrillWindow::acceptAnswer(const QString& accepted)
{
    const QString line = transcriptLine(accepted);
    run.accept();
    writeToTranscript(line);
    // The caret at the end of the transcript, and the newest sentence in view.
    QPlainTextEdit* box = shared.transcript;
    if (!box->textCursor().atEnd())
        box->moveCursor(QTextCursor::End);
    box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
    if (run.goesOn())
        pickNextItem();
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
    QTextCursor end(shared.transcript->document());
    end.movePosition(QTextCursor::End);
    end.insertText(text);
}

void DrillWindow::endRun()
{
    // The last item answered, Siguiente has nothing to judge.
    showState();
    desktop().beep();
    desktop().message(
        this, runTitle(),
        QStringLiteral(
            "El ejercicio ha terminado. Si quiere recomenzarlo, haga clic en \"Comenzar\"."),
        Desktop::Icon::Exclamation);
    run.end();
    clearItem(ItemTakenBy::RunEnd);
    describeItem({});
    showState();
    shared.answer->clear();
    shared.start->setFocus();
}

void DrillWindow::showHelp()
{
    desktop().message(this, QStringLiteral("Ayuda"), helpText(), Desktop::Icon::Information);
}

// Judging an answer.

void DrillWindow::checkAnswer()
{
    if (!run.hasItem())
        return;
    applyVerdict(judge(AnswerRules::tidied(shared.answer->text())), shared.answer,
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
    shared.answer->focusAtEnd();
    run.refuse();
    showState();
}
