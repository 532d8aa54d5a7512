// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drills/exercise_row.h"
#include "transformation/transformation_item.h"

#include <span>

// What stands before the base sentence in an exercise's model.
enum class ModelLead {
    Cue,     // the model item's cue
    Words,   // the person the model item's picture shows, in words
    Nothing, // the base sentence alone
};

// What Solución and Modelo show of an item's accepted answers.
enum class ShownAnswers { First, Both };

// What an exercise accepts beyond each item's own answers: one rule for every
// item of it.
enum class AlsoRightRule {
    None,
    // The fronted complement may be set off by a comma, as the Academy's
    // spelling allows: "Al director, lo buscan los periodistas."
    CommaAfterFrontedComplement,
};

// An exercise button of the transformation window, and how the exercise
// shows its model, its solutions and the hover texts of its cue and picture.
// The model is an item of the bank, named in the exercise's row; it reads as
// the bank has it, even once the learner has answered it in a run.
struct TransformationExercise {
    ExerciseRow row;
    ShownAnswers shownAnswers;
    const TransformationItem* model;
    ModelLead modelLead;
    QStringView modelWords;
    int modelGap; // blanks between the lead and the base sentence
    QStringView cueHover;
    QStringView pictureHover;
    AlsoRightRule alsoRight = AlsoRightRule::None;
};

// The exercise buttons of the transformation window.
extern const std::span<const TransformationExercise> transformationExercises;
