// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drills/item_range.h"

#include <functional>
#include <vector>

// One drill run as a value, without a widget in sight: the items of the
// chosen exercise, which of them the run has answered, the item drawn last
// and how often it has been refused, and whether the run goes on. A window
// shows it and hands it the learner's steps; the random numbers come from
// the caller, in the order the run asks for them: one for the first item,
// then one for each next item.
//
// The item last drawn outlives its run: an exercise change abandons the run
// and takes the item off the screen, but Siguiente still judges it.
class DrillRun {
public:
    using Random = std::function<double()>;

    // A run over a bank of that many items, none answered, none on screen,
    // no exercise's items chosen.
    explicit DrillRun(int itemCount = 0);

    // The items of the exercise chosen, which the runs take from now on; the
    // choice abandons any run.
    void setItems(const ExerciseItems& items);

    // Whether a run goes on: Comenzar has drawn an item and the run has not
    // ended or been abandoned since.
    bool goesOn() const { return shown > 0; }
    // Whether Comenzar has started a run since the items were chosen.
    bool hasBegun() const { return begun; }
    // Whether an item has been drawn, in this run or an earlier one.
    bool hasItem() const { return current >= 0 && current < int(answered.size()); }
    // The item last drawn; -1 before the first draw.
    int item() const { return current; }
    // Whether the item drawn last stands on screen: from its draw until the
    // run ends or an exercise change takes it away.
    bool itemOnScreen() const { return onScreen; }
    // Whether an item waits for its answer, which Siguiente judges: from
    // Comenzar until the run's last item is answered. The item an exercise
    // change took away waits on, answered or not, until Comenzar or the end
    // of a run.
    bool awaitsAnswer() const
    {
        return hasItem() && !complete && (!goesOn() || !isAnswered(current));
    }
    bool isAnswered(int item) const;

    // Comenzar: every item of the bank unanswered and the first item drawn
    // from the exercise's. A run that goes on keeps its item and its marks.
    void begin(const Random& random);
    // A right answer to the item: it is answered.
    void accept();
    // Draws the next unanswered item of the exercise's: true when there was
    // one; false when every item has been shown, and the run is over once
    // the window has said so (end).
    bool drawNext(const Random& random);
    // A wrong answer: how often the item on screen has now been refused in
    // this run (a refusal outside a run does not count).
    int refuse();
    int refusals() const { return refused; }
    // The run is over: every item unanswered again, none going on, none on
    // screen, none waiting for its answer.
    void end();
    // An exercise change abandons the run: marks cleared and the item taken
    // off the screen, but kept, and still waiting for its answer.
    void abandon();

private:
    void clearMarks();

    std::vector<bool> answered;
    ExerciseItems chosen;
    int current = -1;
    int shown = 0;
    int refused = 0;
    bool begun = false;
    bool onScreen = false;
    bool complete = false;
};
