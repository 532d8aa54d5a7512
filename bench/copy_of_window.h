// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window_copy.h"

// One of the program's windows as it stands, written down as plain data: every
// control of its client area that carries a laid-out name, with the pictures
// it shows, and its menus.
WindowCopy copyOfWindow(const QWidget* window);
