// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drills/drill_window.h"
#include "transformation/transformation_exercises.h"

#include <QStringView>

// The transformation drill window: seven exercises of units 5 to 11 in which
// the learner turns a base sentence into another; an item may accept two
// answers, and the window shows a cue, a person picture, the model of the
// exercise and the solution of the item.
class TransformationWindow : public DrillWindow {
    Q_OBJECT
public:
    // Its name: the window registry's key for it, and its object name.
    static constexpr QStringView registryName = u"zoa_prn2";
    // Its exercises: their buttons, and their icons on the main menu.
    static constexpr const std::span<const TransformationExercise>& exercises =
        transformationExercises;

    explicit TransformationWindow(QWidget* parent = nullptr);

private:
    // Modelo, and every Comenzar before the run's first item: the exercise's
    // model item, with its answer.
    void showModel();
    void addHoverTexts();
};
