// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>

class QWidget;

// A window's or a box's title as a listener hears it: in words, with none of
// the marks and spaced letters a screen reader would spell out
// ("Pronombres --- Unidad 5" is "Pronombres, Unidad 5").
QString titleInWords(QStringView title);

// The window names itself by its title in words, now and whenever its title
// changes; what it shows in its title bar stays as it is.
void namesItsTitleInWords(QWidget* window);
