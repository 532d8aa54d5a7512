// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drills/drill_run.h"
#include "drills/exercise_row.h"
#include "drills/spoken_item.h"
#include "drills/verdict.h"
#include "ui/hover_texts.h"
#include "ui/layout.h"
#include "ui/program_window.h"

#include <QStringList>
#include <span>
#include <vector>

class AnswerBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;

// The faces and looks the drill windows' layouts share. The labels that show
// the texts of an item draw a text too long for them smaller rather than cut it.
struct DrillLooks {
    QFont command;         // Comenzar, Ayuda, Salir, Siguiente
    LabelLook heading;     // "Ejercicios:"
    LabelLook code;        // the exercise code
    LabelLook instruction; // the instruction line
    LabelLook lead;        // the words before the gap
    LabelLook tail;        // the words after the gap
    LabelLook onWhite;     // the base sentence, the cue
    LabelLook status;      // the status line
};

// Where a drill window's layout puts the controls that every drill window
// has, in twips.
struct SharedControlPlaces {
    QRect comenzar;
    QRect ayuda;
    QRect salir;
    QRect heading; // "Ejercicios:"
    QRect code;
    QRect instruction;
    QStringView instructionText;
    QRect siguiente;
    QRect statusLine;
};

// The drill-run cycle that the drill windows share: choose an exercise,
// Comenzar, judge each answer, draw the next unanswered item at random, end
// the run. A window lays out its controls, gives its bank's size and its
// exercise table, and supplies the steps in which it differs (docs/DESIGN.md
// lists them in the order they run).
//
// The window is a view of its model: the exercise chosen and the run
// (`DrillRun`), which holds the chosen exercise's items and the item drawn
// last. The controls' states are derived from them (`showState`), and the
// judge reads the item from the bank, never from the labels.
class DrillWindow : public ProgramWindow {
    Q_OBJECT
public:
    // The main menu opens the window for an exercise of its table, the row of
    // the icon clicked: the exercise chosen, and the code and instruction of
    // its icon written in, in that order; the window's own exercise change
    // does not run.
    void openForExercise(const ExerciseRow& exercise);

signals:
    // Comenzar has drawn the first item of a run, which is shown next.
    void runBegun();

protected:
    // A window over a bank of that many items.
    explicit DrillWindow(int bankSize, QWidget* parent = nullptr);

    // A window's constructor makes the shared controls first, then its own,
    // and ends with finishWindow: the exercise buttons of its table, the
    // options menu, the tab order (the controls by their laid-out names, in
    // the order Tab visits them), and the load step, which wires the controls
    // to the cycle.
    void makeSharedControls(const SharedControlPlaces& places);
    void makeTranscriptBox(QRect geometry);
    void makeAnswerBox(QRect geometry, const QColor& text, const QColor& back);
    void finishWindow(const std::vector<const ExerciseRow*>& rows,
                      std::span<const char* const> tabOrder, QSize clientAreaTwips);
    DrillLooks looks() const;

    // The controls every drill window has, by what they do; each carries its
    // laid-out name as its object name.
    QPushButton* startButton() const { return shared.start; }
    QPushButton* nextButton() const { return shared.next; }
    QPushButton* exitButton() const { return shared.exit; }
    QPushButton* helpButton() const { return shared.help; }
    QLabel* instructionLabel() const { return shared.instruction; }
    AnswerBox* answerBox() const { return shared.answer; }
    QPlainTextEdit* transcriptBox() const { return shared.transcript; }
    HoverTexts* hoverTexts() const { return shared.hover; }
    // A hover text that writes the chosen exercise's description into the
    // status line, for the labels that name the exercise (movi).
    HoverTexts::Text moviText();

    // The model: the exercise chosen, none before one is, and the run.
    const DrillExercise* chosenExercise() const;
    const DrillRun& drillRun() const { return run; }

    // The steps a window supplies.
    // Shows the item drawn last: its texts and pictures.
    virtual void showItem() = 0;
    // Empties the item's display, at an exercise change and at the end of a
    // run; the item stays the run's. Some pictures stay on screen until the
    // exercise changes.
    enum class ItemTakenBy { ExerciseChange, RunEnd };
    virtual void clearItem(ItemTakenBy takenBy) = 0;
    // Judges the tidied answer to the item drawn last; touches nothing.
    virtual Verdict judge(const QString& tidied) const = 0;
    // The line a right answer, as accepted, adds to the transcript.
    virtual QString transcriptLine(const QString& accepted) const = 0;
    // The texts of the item on screen, as a screen reader says them.
    virtual ShownItem shownItem() const = 0;
    virtual QString runTitle() const = 0;
    virtual QString refuseTitle() const = 0;
    virtual QString helpText() const = 0;
    // Sets the controls' states from the exercise chosen and the run; a
    // window that has states of its own derives them too, after the base.
    virtual void showState();

    AnswerBox* keysAnswerBox() const override;
    QPushButton* keysStartButton() const override;
    bool runGoesOn() const override;

private:
    struct ExerciseButton {
        QPushButton* button;
        const ExerciseRow* row;
    };

    void loadWindow(QSize clientArea);
    // One button per row of the window's exercise table, in the table's order.
    void makeExerciseButtons(const std::vector<const ExerciseRow*>& rows);

    void chooseExercise(const ExerciseButton& exercise);
    // The exercise chosen, from the menu or by its button: the run takes its
    // items, the display is emptied, and the start button says it.
    void takeExercise(const ExerciseButton& exercise);
    void startRun();
    void pickNextItem();
    void acceptAnswer(const QString& accepted);
    void endRun();
    void showHelp();
    // Siguiente, or Enter in the answer box: the answer is tidied (composed,
    // runs of blanks collapsed), judged by the window, and the verdict applied
    // through applyVerdict, always in this order.
    void checkAnswer();
    void warnAboutCapitals();
    void refuseAnswer();
    // Writes the description of the chosen exercise into the status line.
    void movi();
    // Writes at the end of the transcript, wherever a click has put its caret.
    void writeToTranscript(const QString& text);
    // The item on screen as the answer box describes it to a screen reader.
    void describeItemOnScreen();
    // The chosen exercise as the start button describes it to a screen reader.
    void describeExercise();

    // The controls every drill window has, each under its laid-out name.
    struct SharedControls {
        QPushButton* start = nullptr;         // Command1 "&Comenzar"
        QPushButton* help = nullptr;          // Command4 "&Ayuda"
        QPushButton* exit = nullptr;          // Command3 "&Salir"
        QLabel* heading = nullptr;            // Label4 "Ejercicios:"
        QLabel* code = nullptr;               // Label1, the exercise code
        QLabel* instruction = nullptr;        // Label2, the instruction line
        QPushButton* next = nullptr;          // Command2 "Si&guiente"
        QLabel* statusLine = nullptr;         // Label3, the hover texts
        AnswerBox* answer = nullptr;          // Text2
        QPlainTextEdit* transcript = nullptr; // Text5
        QMenu* options = nullptr;             // mnuOptions "&Opciones"
        HoverTexts* hover = nullptr;
    } shared;

    std::vector<ExerciseButton> exercises;
    const ExerciseButton* chosen = nullptr;
    DrillRun run;
};
