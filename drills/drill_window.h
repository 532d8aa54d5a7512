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
#include <optional>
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
// the run. A window lays out its controls, supplies its bank and exercise
// list, and overrides the few steps in which it differs (docs/DESIGN.md lists
// them in the order they run).
//
// The chosen exercise is the exercise button that is disabled; no variable
// duplicates it, and `chosenRow` is the one place that reads it. The run
// itself is a value (`DrillRun`): the window shows it and hands it the
// learner's steps; the items' texts are read from the window's bank.
class DrillWindow : public ProgramWindow {
    Q_OBJECT
public:
    // The main menu opens the window for the exercise of that code (as the
    // window's table writes it, "5/3."): its button disabled (the exercise
    // chosen), Comenzar enabled, the menu's code and instruction written in,
    // in that order; the window's own exercise change does not run. A code
    // that is none of the window's stops the program.
    void openForExercise(QStringView exerciseCode, QStringView code, QStringView instruction);

protected:
    explicit DrillWindow(QWidget* parent = nullptr);

    // A window's constructor makes the shared controls first, then its own,
    // and ends with finishWindow: the exercise buttons of its table, Comenzar
    // waiting for an exercise and Siguiente for a run, the options menu, the
    // tab order (the exercise buttons between `before` and `after`), and the
    // load step, which wires the controls to the cycle.
    void makeSharedControls(const SharedControlPlaces& places);
    void finishWindow(std::vector<ExerciseRow> rows, const QList<QWidget*>& before,
                      const QList<QWidget*>& after, QSize clientAreaTwips);

    // Controls that every drill window has, placed where its layout says.
    DrillLooks looks() const;
    void makeTranscriptBox(QRect geometry);
    void makeAnswerBox(QRect geometry, const QColor& text, const QColor& back);
    // Writes the description of the chosen exercise into the status line.
    void movi();
    // A hover text that runs movi, for the labels that name the exercise.
    HoverTexts::Text moviText();

    // The row of the chosen exercise: the first whose button is disabled.
    std::optional<std::size_t> chosenRow() const;
    const DrillExercise* chosenExercise() const;
    // The run the window shows.
    const DrillRun& drillRun() const { return run; }

    void chooseExercise(std::size_t row);
    virtual void resetExercise();
    void startRun();
    void pickNextItem(int first, int last);
    void acceptAnswer(const QString& accepted);
    void endRun();
    void showHelp();

    // Siguiente, or Enter in the answer box: the answer is tidied (composed,
    // runs of blanks collapsed), judged by the window, and the verdict applied
    // through applyVerdict, always in this order.
    void checkAnswer();
    void warnAboutCapitals();
    void refuseAnswer();

    // The steps a window supplies.
    virtual std::size_t itemCount() const = 0;
    virtual void showItem() = 0;
    // Judges the tidied answer to the item on screen; touches nothing.
    virtual Verdict judge(const QString& tidied) const = 0;
    // The line a right answer, as accepted, adds to the transcript.
    virtual QString transcriptLine(const QString& accepted) const = 0;
    // The texts of the item on screen, as a screen reader says them.
    virtual ShownItem shownItem() const = 0;
    virtual QString runTitle() const = 0;
    virtual QString refuseTitle() const = 0;
    virtual QString helpText() const = 0;
    // Empties the item display at the end of a run.
    virtual void clearItemDisplay();
    // Hooks around the shared steps; by default they do nothing.
    virtual void beforeFirstDraw() {}
    virtual void onRunStarted() {}
    virtual void afterItemShown() {}
    // After a refusal of the item on screen, with how often it has now been
    // refused in the run.
    virtual void afterRefusal(int refusals) { Q_UNUSED(refusals); }

    AnswerBox* keysAnswerBox() const override;
    QPushButton* keysStartButton() const override;
    bool runGoesOn() const override;

    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    AnswerBox* Text2 = nullptr;
    QPlainTextEdit* Text5 = nullptr;
    QMenu* mnuOptions = nullptr;
    HoverTexts* hover = nullptr;

private:
    void loadWindow(QSize clientArea);
    // Writes at the end of the transcript, wherever a click has put its caret.
    void writeToTranscript(const QString& text);
    // The item on screen as the answer box describes it to a screen reader.
    void describeItemOnScreen();
    // The chosen exercise as the start button describes it to a screen reader.
    void describeExercise();
    // One button per row of the window's exercise table, in the table's order.
    void makeExerciseButtons(std::vector<ExerciseRow> rows);
    QList<QWidget*> exerciseButtonsInTabOrder() const;

    struct ExerciseButton {
        QPushButton* button;
        ExerciseRow row;
    };
    std::vector<ExerciseButton> exercises;
    DrillRun run;
};
