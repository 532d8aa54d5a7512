// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>
#include <vector>

// One drill run as a value, without a widget in sight: the items of a bank
// that the run has answered, the item on screen and how often it has been
// refused, the transcript as written, and whether the run goes on. A window
// shows it and hands it the learner's steps; the random numbers come from the
// caller, in the order the run asks for them: one for the first item, then
// one for each next item.
//
// The item last drawn outlives its run: an exercise change abandons the run
// but leaves the item on screen, and Siguiente still judges it.
class DrillRun {
public:
    using Random = std::function<double()>;

    // A run over a bank of that many items, none answered, none on screen.
    explicit DrillRun(int itemCount = 0);

    // Whether a run goes on: Comenzar has drawn an item and the run has not
    // ended or been abandoned since.
    bool goesOn() const { return shown > 0; }
    // Whether an item has been drawn, in this run or the last one.
    bool hasItem() const { return current >= 0 && current < int(answered.size()); }
    // The item last drawn; -1 before the first draw.
    int item() const { return current; }
    bool isAnswered(int item) const;
    int shownCount() const { return shown; }
    const QString& transcript() const { return written; }

    // Comenzar: every item of the bank unanswered, the transcript empty, and
    // the first item drawn from the exercise's items `first` to `last`. A
    // run that goes on keeps its item and its marks.
    void begin(int first, int last, const Random& random);
    // A right answer to the item: it is answered, and its line is written.
    void accept(const QString& transcriptLine);
    // Draws the next unanswered item of `first` to `last`: true when there
    // was one; false when every item has been shown, and the run is over
    // once the window has said so (end).
    bool drawNext(int first, int last, const Random& random);
    // A wrong answer: how often the item on screen has now been refused in
    // this run (a refusal outside a run does not count).
    int refuse();
    int refusals() const { return refused; }
    // The run is over: every item unanswered again, none going on. The
    // transcript stays as written until the next Comenzar.
    void end();
    // An exercise change abandons the run: marks and transcript cleared, the
    // last item kept.
    void abandon();

private:
    std::vector<bool> answered;
    int current = -1;
    int shown = 0;
    int refused = 0;
    QString written;
};
