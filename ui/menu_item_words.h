// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QAction;

// A menu item that a listener hears by words of its own ("Acerca de" for
// "&Acerca de ..."), a screen reader spelling out the marks of its caption;
// its caption and access key stay as they are.
void nameInWords(QAction* item, const QString& words);
