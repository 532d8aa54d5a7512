// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drills/drill_model.h"

// The presenter is held by reference and must outlive the model.
DrillModel::DrillModel(int bankSize, const ItemPresenter& presenter)
    : presenter(presenter)
    , drill(bankSize)
{
}

void DrillModel::load(const QString& instruction)
{
    instructionShown = instruction;
    emit changed(DrillStep::WindowLoaded);
}

void DrillModel::open(const ExerciseRow& row)
{
    // The row is kept as a pointer, so it must outlive the model.
    exercise = &row;
    // setItems abandons any run. Unlike choose, open leaves the item controls and the begun flag
    // as they were.
    drill.setItems(row.exercise.items);
    codeShown = row.icon.code.toString();
    instructionShown = row.icon.instruction.toString();
    emit changed(DrillStep::ExerciseOpened);
}

void DrillModel::choose(const ExerciseRow& row)
{
    // A run abandoned here leaves the item drawn last, which Siguiente still
    // judges, off the screen.
    exercise = &row;
    drill.setItems(row.exercise.items);
    shown = presenter.cleared(shown, ItemTakenBy::ExerciseChange);
    codeShown = row.exercise.code.toString();
    // An exercise without its own instruction keeps the line shown before.
    if (!row.exercise.instruction.isEmpty())
        instructionShown = row.exercise.instruction.toString();
    emit changed(DrillStep::ExerciseChosen);
}

void DrillModel::begin(const DrillRun::Random& random)
{
    runBegunSinceOpened = true;
    // Without a chosen exercise the run does not start, yet the begun flag is set and RunBegun is
    // still emitted.
    if (exercise)
        drill.begin(random);
    emit changed(DrillStep::RunBegun);
}

void DrillModel::showDrawnItem()
{
    shown = presenter.shown(drill.item(), shown);
    emit changed(DrillStep::FirstItemShown);
}

DrillStep DrillModel::accept(const DrillRun::Random& random)
{
    const bool runGoesOn = drill.goesOn();
    drill.accept();
    // When no run goes on, the answer was to an item an exercise change took away, and nothing new
    // is drawn.
    DrillStep step = DrillStep::AbandonedItemAnswered;
    if (runGoesOn && drill.drawNext(random)) {
        shown = presenter.shown(drill.item(), shown);
        step = DrillStep::NextItemShown;
    } else if (runGoesOn) {
        // The run is not ended here; the window says so and calls end.
        step = DrillStep::RunOver;
    }
    emit changed(step);
    return step;
}

void DrillModel::refuse()
{
    drill.refuse();
    emit changed(DrillStep::AnswerRefused);
}

void DrillModel::end()
{
    drill.end();
    shown = presenter.cleared(shown, ItemTakenBy::RunEnd);
    emit changed(DrillStep::RunEnded);
}
