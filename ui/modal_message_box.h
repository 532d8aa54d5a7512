// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/desktop.h"

// Shows a real modal message box with one OK button and returns when it is
// closed: by the learner, or, when `answerAfterMs` is not negative, by Enter
// pressed on its OK button after that many milliseconds (tests hold boxes
// open that way). True when the box was answered so; false when its event
// loop returned without an answer, as every event loop does once the
// application has been asked to quit.
bool runModalMessageBox(QWidget* owner, const QString& title, const QString& text,
                        Desktop::Icon icon, int answerAfterMs = -1);

// The width a message box needs so that the window manager can show its whole
// title: the title in the application's font in bold, as title bars draw it,
// and room for the window icon and three frame buttons beside it.
int messageBoxWidthForTitle(const QString& title);
