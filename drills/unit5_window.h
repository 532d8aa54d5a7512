// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drills/drill_window.h"
#include "drills/unit5_exercises.h"

#include <QStringView>

// The Unit 5 drill window: seven exercises on the unstressed object pronouns
// over one bank of gap items.
class Unit5Window : public DrillWindow {
    Q_OBJECT
public:
    // Its name: the window registry's key for it, and its object name.
    static constexpr QStringView registryName = u"zoa_prn1";
    // Its exercises: their buttons, and their icons on the main menu.
    static constexpr const std::span<const ExerciseRow>& exercises = unit5Exercises;

    explicit Unit5Window(QWidget* parent = nullptr);

private:
    void addHoverTexts();
};
