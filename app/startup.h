// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Teaches the window registry how to create each of the program's windows.
void registerWindows();

// Everything the program does before its event loop: fonts, the program
// icon, the windows, and the start-up splash on screen.
void startProgram();

// After the event loop: every window still open goes with the program.
void discardWindows();
