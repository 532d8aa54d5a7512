// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// The top-left corner of a window of outer size `outer` (frame included) in
// the middle of the whole screen. A window larger than the screen's free area
// (the area panels leave) keeps its top-left corner inside that area, so that
// its title bar and menu bar can be reached.
QPoint centredPosition(const QRect& screen, const QRect& available, const QSize& outer);

// Places a top-level window that is not shown yet in the middle of its
// screen, frame and all. Where the window manager tells the frame it will
// draw before the window is shown (X11 window managers that follow EWMH),
// the window comes up there and stays; elsewhere it is placed by the size
// Qt knows, and once more when the window manager has framed it.
void centreOnScreen(QWidget* window);
