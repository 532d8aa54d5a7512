// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drills/drill_parts.h"
#include "drills/drill_run.h"
#include "drills/exercise_row.h"
#include "drills/item_display.h"

#include <QObject>
#include <QString>

// The steps of the learner that change what a drill window shows. The window
// shows the whole value anew after each, and the step says what the window
// does besides: where the keys go, and whether the answer box or the
// transcript is emptied.
enum class DrillStep {
    WindowLoaded,          // the window as it opens
    ExerciseOpened,        // the main menu opened the window for an exercise
    ExerciseChosen,        // its button chose an exercise
    RunBegun,              // Comenzar: a run begun, its first item drawn
    FirstItemShown,        // that item on screen
    NextItemShown,         // a right answer, and the next item on screen
    AbandonedItemAnswered, // a right answer to the item an exercise change took away
    AnswerRefused,         // a wrong answer
    RunOver,               // a right answer to the last item: the run is over
    RunEnded,              // the end of the run said
};

// What a drill window shows, as one value, without a widget in sight: the
// exercise chosen, with the code and instruction written for it; the run
// (DrillRun); what the item's controls show (ItemDisplay, made by the
// window's presenter); and whether a run has begun since the window opened.
// Each step of the learner changes it by one call and is told by `changed`,
// on which the window shows the value (DrillWindow::render).
class DrillModel : public QObject {
    Q_OBJECT
public:
    // A model over a bank of that many items, whose items the presenter shows.
    DrillModel(int bankSize, const ItemPresenter& presenter);

    const ExerciseRow* chosen() const { return exercise; }
    const QString& code() const { return codeShown; }
    const QString& instruction() const { return instructionShown; }
    const DrillRun& run() const { return drill; }
    const ItemDisplay& display() const { return shown; }
    bool anyRunBegun() const { return runBegunSinceOpened; }

    // The window's load step: the value as the window opens, its
    // instruction line as laid out.
    void load(const QString& instruction);
    // The main menu opens the window for its exercise: the code and the
    // instruction of its icon written.
    void open(const ExerciseRow& row);
    // Its button chooses the exercise: a run going on is abandoned and its
    // item taken off the screen; the exercise's code is written, and its
    // instruction where it rewrites the line.
    void choose(const ExerciseRow& row);
    // Comenzar: a run of the chosen exercise begun, its first item drawn but
    // not yet on screen.
    void begin(const DrillRun::Random& random);
    void showDrawnItem();
    // A right answer to the item drawn last: answered; the next item drawn
    // and shown while the run goes on, or the run over after its last.
    // Returns the step taken.
    DrillStep accept(const DrillRun::Random& random);
    void refuse();
    // The end of the run said: every item unanswered, the item off the screen.
    void end();

signals:
    void changed(DrillStep step);

private:
    const ItemPresenter& presenter;
    const ExerciseRow* exercise = nullptr;
    QString codeShown;
    QString instructionShown;
    DrillRun drill;
    ItemDisplay shown;
    bool runBegunSinceOpened = false;
};
