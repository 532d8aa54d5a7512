// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drills/gap_item.h"

#include <QRect>
#include <array>

// What stands before the base sentence in an exercise's model.
enum class ModelLead {
    Cue,     // the model item's cue
    Words,   // the person the model item's picture shows, in words
    Nothing, // the base sentence alone
};

struct TransformationExercise {
    QRect geometry; // in twips
    QStringView caption;
    DrillExercise exercise;
    QStringView buttonHover;
    bool bothAnswers; // Solución and Modelo show both accepted answers
    ModelLead modelLead;
    QStringView modelWords;
    int modelGap; // blanks between the lead and the base sentence
    QStringView cueHover;
    QStringView pictureHover;
};

// The exercise buttons of the transformation window, in the order in which
// the chosen exercise is looked for.
extern const std::array<TransformationExercise, 7> transformationExercises;
