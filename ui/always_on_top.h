// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QAction;
class QWidget;

// The "On&Top" item of a drill window: a checkable item whose checked mark is
// the only record of whether the window stays in front of the others.
// Choosing it (or trigger()) flips the mark and the window follows it.
void bindOnTopItem(QWidget* window, QAction* item);
