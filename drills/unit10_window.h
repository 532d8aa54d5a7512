// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drills/drill_window.h"
#include "drills/unit10_exercises.h"

#include <QStringView>

// The Unit 10 drill window: stressed pronouns after prepositions, over gap
// items. A person picture tells which pronoun is wanted; in 10/5 a cue gives
// the preposition, in 10/6 a symbol shows the spatial relation.
class Unit10Window : public DrillWindow {
    Q_OBJECT
public:
    // Its name: the window registry's key for it, and its object name.
    static constexpr QStringView registryName = u"zoa_prn4";
    // Its exercises: their buttons, and their icons on the main menu.
    static constexpr const std::span<const ExerciseRow>& exercises = unit10Exercises;

    explicit Unit10Window(QWidget* parent = nullptr);

private:
    void addHoverTexts();
    // Whether the chosen exercise prompts its items so.
    bool prompts(ItemPrompt prompt) const;
};
