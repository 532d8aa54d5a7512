// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Enter on a focused push button or icon button of the window presses it, as
// Space does: the learner who tabs to a button, or whose focus a message box
// left there, expects it. Option buttons and text boxes keep their own Enter.
// The window's buttons must exist when this is called.
void pressFocusedButtonOnEnter(QWidget* window);
