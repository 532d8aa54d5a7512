// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drills/exercise_row.h"
#include "drills/item_display.h"
#include "drills/verdict.h"

#include <QString>
#include <QStringView>
#include <functional>

// The parts in which the drill windows differ, each window's written in one
// place, its constructor: the texts of its boxes, the presenter of its items,
// its judge, and when it offers its Solución and Ayuda buttons. The drill
// window (drills/drill_window.h) does the rest.

// The texts of a drill window's boxes.
struct DrillTexts {
    QStringView runTitle;    // the end of a run, and a corrected capital
    QStringView refuseTitle; // a wrong answer
    // The answer box's colour as the Ayuda box names it, in Spanish and in Hungarian.
    QStringView boxColour;
    QStringView boxColourInHungarian;
};

// The presenter of a window's items: what the item's controls show, what a
// listener hears of them, what a right answer adds to the transcript, and
// what Solución shows. The items are the window's bank's, by their number.
struct ItemPresenter {
    // What the controls show once the item comes on screen, where they showed
    // `before` (a picture an item does not name stays).
    std::function<ItemDisplay(int item, const ItemDisplay& before)> shown;
    // What they show once the item is taken off the screen.
    std::function<ItemDisplay(const ItemDisplay& before, ItemTakenBy takenBy)> cleared;
    // The item on screen as a listener hears it, made from what the controls
    // show: the line above the answer box is heard while it shows.
    std::function<QString(const ItemDisplay& shown, bool sentenceShown)> spoken;
    // The line a right answer, as accepted, adds to the transcript.
    std::function<QString(int item, const QString& accepted)> transcriptLine;
    // What Solución shows for the item in the exercise.
    std::function<QString(int item, const ExerciseRow& exercise)> solution;
};

// What a judge judges: the item drawn last, the exercise chosen (none
// before one is), and whether the item's words are on screen.
struct JudgedItem {
    int item;
    const ExerciseRow* exercise;
    bool onScreen;
};

// Judges the tidied answer to an item, touching nothing.
using Judge = std::function<Verdict(const QString& tidied, const JudgedItem& item)>;

// When the window shows its Solución button: once the item on screen has
// been refused twice in a run, or from the exercise's first Comenzar.
enum class SolutionOffered { AfterTwoRefusals, OnceARunHasBegun };
// When it shows Ayuda: from the start, or from the first Comenzar.
enum class HelpOffered { FromTheStart, OnceARunHasBegun };

struct DrillParts {
    DrillTexts texts;
    ItemPresenter presenter;
    Judge judge;
    SolutionOffered solution;
    HelpOffered help;
};
