// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drills/drill_window.h"

#include "drills/answer_rules.h"
#include "drills/help_text.h"
#include "drills/spoken_item.h"
#include "ui/answer_box.h"
#include "ui/desktop.h"
#include "ui/hover_texts.h"
#include "ui/layout.h"
#include "ui/picture_box.h"
#include "ui/window_placement.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace {

// A learner refused this often on one item is offered Solución, where the
// window offers it so.
constexpr int refusalsBeforeSolution = 2;

DrillRun::Random randomNumbers()
{
    return [] { return desktop().random(); };
}

} // namespace

DrillWindow::DrillWindow(int bankSize, DrillParts parts, QWidget* parent)
    : ProgramWindow(parent)
    , parts(std::move(parts))
    , model(bankSize, this->parts.presenter)
{
    connect(&model, &DrillModel::changed, this, &DrillWindow::render);
}

// The window as laid out.

void DrillWindow::makeSharedControls(const SharedControlPlaces& places)
{
    const DrillLooks look = looks();
    QWidget* w = background;
    // clang-format off
    shared.start       = makeButton(w, "Command1", twips(places.comenzar),    "&Comenzar",  look.command);
    shared.help        = makeButton(w, "Command4", twips(places.ayuda),       "&Ayuda",     look.command);
    shared.exit        = makeButton(w, "Command3", twips(places.salir),       "&Salir",     look.command);
    shared.heading     = makeLabel(w,  "Label4",   twips(places.heading),     "Ejercicios:", look.heading);
    shared.code        = makeLabel(w,  "Label1",   twips(places.code),        "",           look.code);
    shared.instruction = makeLabel(w,  "Label2",   twips(places.instruction), places.instructionText, look.instruction);
    shared.next        = makeButton(w, "Command2", twips(places.siguiente),   "Si&guiente", look.command);
    shared.statusLine  = makeLabel(w,  "Label3",   twips(places.statusLine),  "",           look.status);
    // clang-format on
    laidOutInstruction = places.instructionText.toString();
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

void DrillWindow::makeSentenceLabel(QRect geometry, const LabelLook& look)
{
    item.sentence = makeLabel(background, "Label9", geometry, "", look);
}

void DrillWindow::makeHintLabel(QRect geometry, const LabelLook& look)
{
    item.hint = makeLabel(background, "Label8", geometry, "", look);
}

void DrillWindow::makeLeadLabel(QRect geometry, const LabelLook& look)
{
    item.lead = makeLabel(background, "Label6", geometry, "", look);
}

void DrillWindow::makeTailLabel(QRect geometry, const LabelLook& look)
{
    item.tail = makeLabel(background, "Label7", geometry, "", look);
}

void DrillWindow::makePersonPicture(QRect geometry)
{
    item.person = new PictureBox("Image1", geometry, PictureBox::Fit::Centre, background);
    item.person->setAccessibleName(QStringLiteral("Persona"));
}

void DrillWindow::makeSymbolPicture(QRect geometry)
{
    item.symbol = new PictureBox("Image2", geometry, PictureBox::Fit::Centre, background);
    item.symbol->setAccessibleName(QStringLiteral("Símbolo de la preposición"));
}

void DrillWindow::makeSolutionButton(QRect geometryTwips, const QFont& font)
{
    item.solution = makeButton(background, "Command12", twips(geometryTwips), "So&lución", font);
}

void DrillWindow::makeModelButton(QRect geometryTwips, const QFont& font)
{
    item.model = makeButton(background, "Command13", twips(geometryTwips), "&Modelo", font);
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
                [this, &exercise] { chooseExercise(*exercise.row); });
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
    model.load(laidOutInstruction);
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
    return model.run().goesOn();
}

// The view.

void DrillWindow::render(DrillStep step)
{
    const DrillRun& run = model.run();
    // The keys go into the answer box before a control the step disables
    // could hand them on to the next one in the tab order. At Comenzar,
    // which has them, a screen reader hears them arrive there, and then
    // reads the item.
    if (step == DrillStep::RunBegun && run.hasItem())
        shared.answer->setFocus();
    if (step == DrillStep::AnswerRefused)
        shared.answer->focusAtEnd();
    // The learner's answer goes with the item it answered, and the transcript
    // with the run that wrote it.
    if (step == DrillStep::ExerciseChosen || step == DrillStep::NextItemShown ||
        step == DrillStep::RunEnded)
        shared.answer->clear();
    if (step == DrillStep::ExerciseChosen || step == DrillStep::RunBegun)
        shared.transcript->clear();

    // The chosen exercise's button is the one disabled; Comenzar starts a run
    // of it while none goes on. Siguiente is there once an item has been
    // drawn, and is the default button, enabled, as laid out, but while a run
    // is over: then no item waits for its answer.
    for (const ExerciseButton& exercise : exercises)
        exercise.button->setEnabled(exercise.row != model.chosen());
    shared.start->setEnabled(model.chosen() && !run.goesOn());
    const bool judging = !run.hasItem() || run.awaitsAnswer();
    shared.next->setVisible(run.hasItem());
    shared.next->setEnabled(judging);
    shared.next->setDefault(judging);
    shared.help->setVisible(parts.help == HelpOffered::FromTheStart || model.anyRunBegun());
    if (item.solution) {
        // Refusals count while the item is on screen in a run, not after an
        // exercise change has taken it away; a new item starts them again.
        const bool afterRefusals = parts.solution == SolutionOffered::AfterTwoRefusals;
        const bool offered =
            afterRefusals ? run.refusals() >= refusalsBeforeSolution : run.hasBegun();
        if (afterRefusals && step == DrillStep::AnswerRefused &&
            run.refusals() == refusalsBeforeSolution)
            tellTheListener(
                QStringLiteral("Ya puede ver la solución con el botón Solución, Alt más L."));
        item.solution->setVisible(offered);
    }
    if (item.model)
        item.model->setVisible(run.hasBegun());
    if (item.sentence)
        item.sentence->setVisible(sentenceShown());

    // The item's controls, and the item as the answer box describes it to a
    // screen reader, made from what the controls show.
    const bool itemComes = step == DrillStep::FirstItemShown || step == DrillStep::NextItemShown;
    showItemControls(model.display());
    if (itemComes)
        shared.answer->setFocus();
    if (itemComes || step == DrillStep::ExerciseChosen || step == DrillStep::RunEnded)
        describeItem(run.itemOnScreen() ? parts.presenter.spoken(model.display(), sentenceShown())
                                        : QString());

    // The exercise's code and instruction, and Comenzar, which has the keys
    // once an exercise is chosen, describing them to a screen reader.
    shared.code->setText(model.code());
    shared.instruction->setText(model.instruction());
    if (const QString described = exerciseDescribed(); described != exerciseShown) {
        shared.start->setAccessibleDescription(described);
        exerciseShown = described;
    }
    // An exercise chosen, or a run ended: Enter is meant to start a run. A
    // chosen button is disabled now, and the toolkit has handed its keys to
    // the next exercise button.
    if (step == DrillStep::ExerciseOpened || step == DrillStep::ExerciseChosen ||
        step == DrillStep::RunEnded)
        keysToStart();
}

void DrillWindow::showItemControls(const ItemDisplay& shown)
{
    const std::pair<QLabel*, const QString*> texts[] = {{item.sentence, &shown.sentence},
                                                        {item.lead, &shown.lead},
                                                        {item.tail, &shown.tail},
                                                        {item.hint, &shown.hint}};
    for (const auto& [label, text] : texts)
        if (label)
            label->setText(*text);
    const std::pair<PictureBox*, const ShownPicture ItemDisplay::*> pictures[] = {
        {item.person, &ItemDisplay::person}, {item.symbol, &ItemDisplay::symbol}};
    for (const auto& [box, picture] : pictures)
        if (box && !(shown.*picture == itemShown.*picture))
            box->setPicture((shown.*picture).picture, (shown.*picture).description);
    itemShown = shown;
}

bool DrillWindow::sentenceShown() const
{
    const ExerciseRow* chosen = model.chosen();
    return !(chosen && chosen->exercise.prompt == ItemPrompt::PrepositionSymbol &&
             model.run().hasBegun());
}

QString DrillWindow::exerciseDescribed() const
{
    const ExerciseRow* chosen = model.chosen();
    if (!chosen)
        return {};
    return spokenSentences(
        {spokenExerciseName(chosen->exercise.description), spokenWords(model.instruction())});
}

// The learner's steps.

void DrillWindow::openForExercise(const ExerciseRow& exercise)
{
    if (std::any_of(exercises.begin(), exercises.end(),
                    [&exercise](const ExerciseButton& own) { return own.row == &exercise; }))
        model.open(exercise);
}

void DrillWindow::chooseExercise(const ExerciseRow& exercise)
{
    // Where the keys stay on Comenzar, as after its access key, a screen
    // reader does not read it again: the exercise is said as news.
    const bool keysWereOnStart = shared.start->hasFocus();
    model.choose(exercise);
    if (keysWereOnStart)
        tellTheListener(exerciseDescribed());
}

void DrillWindow::movi()
{
    if (const ExerciseRow* chosen = model.chosen())
        shared.statusLine->setText(chosen->exercise.description.toString());
}

HoverTexts::Text DrillWindow::moviText()
{
    // The status line keeps the description movi writes there.
    return [this]() -> std::optional<QString> {
        movi();
        return std::nullopt;
    };
}

void DrillWindow::startRun()
{
    // Where the keys already are, a screen reader does not read the box again.
    const bool keysWereInTheAnswerBox = shared.answer->hasFocus();
    model.begin(randomNumbers());
    if (!model.run().hasItem())
        return;
    emit runBegun();
    model.showDrawnItem();
    if (keysWereInTheAnswerBox)
        tellTheListener({}, AndTheItem::Yes);
}

void DrillWindow::checkAnswer()
{
    const DrillRun& run = model.run();
    if (!run.hasItem())
        return;
    const QString answer = AnswerRules::tidied(shared.answer->text());
    applyVerdict(parts.judge(answer, {run.item(), model.chosen(), run.itemOnScreen()}),
                 shared.answer,
                 {.capitalCorrected = [this] { warnAboutCapitals(); },
                  .right = [this](const QString& accepted) { acceptAnswer(accepted); },
                  .wrong = [this] { refuseAnswer(); }});
}

void DrillWindow::warnAboutCapitals()
{
    desktop().beep();
    desktop().message(this, parts.texts.runTitle.toString(),
                      QStringLiteral("¡Atención a las mayúsculas!"), Desktop::Icon::Exclamation);
}

void DrillWindow::acceptAnswer(const QString& accepted)
{
    const QString line = parts.presenter.transcriptLine(model.run().item(), accepted);
    writeToTranscript(line);
    // The caret at the end of the transcript, and the newest sentence in view.
    QPlainTextEdit* box = shared.transcript;
    if (!box->textCursor().atEnd())
        box->moveCursor(QTextCursor::End);
    box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
    // A listener hears the verdict and the next item; the end of a run is
    // said by its box.
    const DrillStep step = model.accept(randomNumbers());
    if (step == DrillStep::RunOver)
        endRun();
    else if (step == DrillStep::NextItemShown)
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

void DrillWindow::refuseAnswer()
{
    desktop().beep();
    desktop().message(this, parts.texts.refuseTitle.toString(),
                      QStringLiteral("No es correcto. Vuelva a probarlo."),
                      Desktop::Icon::Exclamation);
    // The learner corrects the answer next, whether Siguiente was pressed with
    // Enter or with the mouse.
    model.refuse();
}

void DrillWindow::endRun()
{
    desktop().beep();
    desktop().message(
        this, parts.texts.runTitle.toString(),
        QStringLiteral(
            "El ejercicio ha terminado. Si quiere recomenzarlo, haga clic en \"Comenzar\"."),
        Desktop::Icon::Exclamation);
    model.end();
}

void DrillWindow::showHelp()
{
    desktop().message(this, QStringLiteral("Ayuda"),
                      drillHelpText(parts.texts.boxColour.toString(),
                                    parts.texts.boxColourInHungarian.toString()),
                      Desktop::Icon::Information);
}

bool DrillWindow::showSolution()
{
    const DrillRun& run = model.run();
    if (!run.hasItem() || !model.chosen())
        return false;
    desktop().message(this, QStringLiteral("Solución"),
                      parts.presenter.solution(run.item(), *model.chosen()),
                      Desktop::Icon::Exclamation);
    return true;
}
