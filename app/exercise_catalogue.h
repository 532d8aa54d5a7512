// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QStringView>
#include <span>

// One icon of the main menu and the exercise it launches: the drill window,
// the exercise by its code as the window's exercise table writes it, whose
// button, disabled, marks the exercise as chosen (none for the construction
// window, which has one), and the code and instruction written into that
// window.
struct CatalogueRow {
    const char* icon;
    QStringView caption;
    int top; // twips
    int left;
    const char* picture;
    QStringView window; // the registry name of the window it opens
    QStringView exercise;
    QStringView code;
    QStringView instruction;
    QStringView description;
};

// The icons, each with its place on the menu; the rows may stand in any order.
extern const std::span<const CatalogueRow> exerciseCatalogue;

// The picture of an icon, one shared icon for the life of the program, so
// that what it has drawn once is drawn from its cache the next time.
QIcon exerciseIcon(const CatalogueRow& row);
