// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/desktop.h"

// Shows a real modal message box with one OK button and returns when it is
// closed: by the learner, or, when `answerAfterMs` is not negative, by itself
// after that many milliseconds (tests hold boxes open that way).
void runModalMessageBox(QWidget* owner, const QString& title, const QString& text,
                        Desktop::Icon icon, int answerAfterMs = -1);
