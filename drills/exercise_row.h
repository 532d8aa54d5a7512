// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drills/item_range.h"

#include <QRect>
#include <QStringView>
#include <span>
#include <vector>

// The forms of the third person's object pronoun that an exercise drills.
// Where its description names "lo" and "la" alone, "le" for a man, which
// Spanish allows, is the form the exercise drills against; elsewhere it is right.
enum class ObjectForms { Any, LoLaOnly };

// What the line above a gap sentence shows, and which picture helps: the base
// sentence, the preposition to use, or no line but the preposition's symbol.
enum class ItemPrompt { BaseSentence, Preposition, PrepositionSymbol };

// One exercise of a drill window: its button, the code the button writes,
// the items of the window's bank it runs (by their sections' names) and the
// description the status line shows for it. A window whose buttons also
// rewrite the instruction line gives it here.
struct DrillExercise {
    const char* button;
    QStringView code;
    ExerciseItems items;
    QStringView description;
    QStringView instruction = {};
    ObjectForms objectForms = ObjectForms::Any;
    ItemPrompt prompt = ItemPrompt::BaseSentence;
};

// An exercise's icon on the main menu: its laid-out name, caption and place
// (twips), its picture (resources/exercises/NAME.svg), and what the menu
// writes into the window it opens: the code and the instruction. Its hover
// text names the exercise: the exercise's description, or its own where it
// gives one. An exercise without an icon has no name.
struct MenuIcon {
    const char* name = nullptr;
    QStringView caption = {};
    int top = 0;
    int left = 0;
    const char* picture = nullptr;
    QStringView code = {};
    QStringView instruction = {};
    QStringView description = {};
};

// One row of a window's exercise table, the one table of the exercise: where
// its button stands, what the button says, the exercise it chooses, its icon
// on the main menu, and its button's hover text when that is not the
// exercise's description. The main menu makes its icons from these rows and
// hands the window the row of the icon clicked.
struct ExerciseRow {
    QRect geometry; // in twips
    QStringView caption;
    DrillExercise exercise;
    MenuIcon icon = {};
    QStringView hover = {};
};

// The rows of a table, as a window makes its exercise buttons from them.
inline std::vector<const ExerciseRow*> rowsOf(std::span<const ExerciseRow> table)
{
    std::vector<const ExerciseRow*> rows;
    for (const ExerciseRow& row : table)
        rows.push_back(&row);
    return rows;
}
