// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drills/exercise_row.h"

#include <QIcon>
#include <QStringView>
#include <span>

// One icon of the main menu and the exercise it opens, read from the exercise
// table of the window that runs it: the icon, the description that names the
// exercise on the menu, the window, and the exercise's row in that window's
// table, which the menu hands the window.
struct CatalogueRow {
    MenuIcon icon;
    QStringView description;
    QStringView window; // the registry name of the window it opens
    const ExerciseRow* exercise;
};

// The icons, in the menu's reading order: row by row from the left,
// whatever the order of the windows' tables.
std::span<const CatalogueRow> exerciseCatalogue();

// The picture of an icon, one shared icon for the life of the program, so
// that what it has drawn once is drawn from its cache the next time.
QIcon exerciseIcon(const CatalogueRow& row);
