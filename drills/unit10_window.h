// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drills/gap_drill_window.h"
#include "drills/unit10_exercises.h"

#include <QStringView>

class PictureBox;

// The Unit 10 drill window: stressed pronouns after prepositions. A person
// picture tells which pronoun is wanted; in 10/5 a cue gives the preposition,
// in 10/6 a symbol shows the spatial relation.
class Unit10Window : public GapDrillWindow {
    Q_OBJECT
public:
    // Its name: the window registry's key for it, and its object name.
    static constexpr QStringView registryName = u"zoa_prn4";
    // Its exercises: their buttons, and their icons on the main menu.
    static constexpr const std::span<const ExerciseRow>& exercises = unit10Exercises;

    explicit Unit10Window(QWidget* parent = nullptr);

protected:
    void showItem() override;
    void clearItem(ItemTakenBy takenBy) override;
    void showState() override;
    ShownItem shownItem() const override;
    QString helpText() const override;

private:
    // Shows the person picture of the item on screen.
    void Ikon();
    // Shows the preposition symbol of a 10/6 item.
    void Ikon2();
    void addHoverTexts();
    // Whether the chosen exercise prompts its items so.
    bool prompts(ItemPrompt prompt) const;

    PictureBox* personPicture = nullptr; // Image1
    PictureBox* symbolPicture = nullptr; // Image2
};
