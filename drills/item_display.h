// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/pictures.h"

#include <QString>

// A picture an item shows, and what it shows in words for a listener; none
// while the picture is null.
struct ShownPicture {
    Picture picture{};
    QString description{};

    bool operator==(const ShownPicture&) const = default;
};

// What the controls of a drill window's item show, as a value, each empty
// while it shows nothing: the line above the answer box (Label9: the base
// sentence, or the preposition to use), the box beside it (Label8: the person
// hint, or the cue), the words before and after the answer box with their
// blank towards it (Label6, Label7), the person picture (Image1) and the
// preposition's symbol (Image2). A window's presenter makes it from the item;
// the window shows it, and what a listener hears of the item is made from it.
struct ItemDisplay {
    QString sentence{};
    QString hint{};
    QString lead{};
    QString tail{};
    ShownPicture person{};
    ShownPicture symbol{};

    bool operator==(const ItemDisplay&) const = default;
};

// What takes an item off the screen: another exercise chosen, or the end of
// its run. Some pictures stay on screen at the end of a run.
enum class ItemTakenBy { ExerciseChange, RunEnd };
