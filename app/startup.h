#pragma once

// Teaches the window registry how to create each of the program's windows.
void registerWindows();

// Everything the program does before its event loop: fonts, windows, and the
// first window on screen.
void startProgram();
