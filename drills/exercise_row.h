// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drills/item_range.h"

#include <QRect>
#include <QStringView>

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

// One row of a drill window's exercise table: where its button stands, what
// the button says, the exercise it chooses, and its hover text when that is
// not the exercise's description.
struct ExerciseRow {
    QRect geometry; // in twips
    QStringView caption;
    DrillExercise exercise;
    QStringView hover = {};
};
