// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QWidget;

// Runs `work` once the window has painted itself for the first time and that
// picture has gone to the screen: what a window need not have for its first
// picture waits until then. Like every timer of the program, it waits while a
// message box is open. Works given for the same window run in the order given;
// none runs once the window is gone.
void afterFirstPaint(QWidget* window, std::function<void()> work);
