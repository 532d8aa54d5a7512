// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A real X desktop of the test's own: an Xvfb server and a window manager on
// it, and the X tools and a connection of the test's own to the server that
// look at it from outside the program. The manager is openbox unless
// ZOA_TEST_WINDOW_MANAGER names another that learners use: xfwm4 (with its
// compositor off) or metacity. They differ in focus and stacking, which is
// what these tests look at.

#include "patience.h"

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>

class QObject;
class QWidget;

namespace RealDesktop {

// Starts the desktop, runs the Qt Test suite on it, stops it: a test's main().
int runTests(QObject& suite, int argc, char* argv[]);

// The window manager the desktop runs, by its command's name.
QString windowManager();

// Starts the server and the window manager and points this process at them
// (DISPLAY, and Qt's X11 platform). The error is empty when all went well.
QString start();
void stop();

// Runs an X tool on the desktop: whether it succeeded, and what it printed.
bool run(const QString& program, const QStringList& arguments, QString* output = nullptr);
QString tool(const QString& program, const QStringList& arguments);

// The window's X window, as the X tools name it ("0x400006").
QString idOf(const QWidget* window);

// The window as the X server shows it: whether it is mapped and viewable,
// whether a window manager manages it (popups and tooltips are not managed),
// its inside on the screen and, once the manager has reparented it into its
// frame, the frame extents the manager announced.
struct Placement {
    bool viewable = false;
    bool managed = false;
    QRect inside;
    std::optional<QMargins> frame;

    // The frame on the screen; empty until the window is framed.
    QRect framed() const { return frame ? inside.marginsAdded(*frame) : QRect(); }
};
Placement placementOf(const QWidget* window);

// The window stands where the program put it, as the X server shows it:
// viewable, framed if a window manager manages it, and its inside and frame
// where Qt has them. A move the program asked for and the window manager has
// not made yet, or a framing Qt has not heard of yet, shows as a difference.
bool standsWherePut(const QWidget* window, const Placement& seen);
bool standsWherePut(const QWidget* window);

// A point of a control on the screen, where the X server shows its window.
QPoint onScreen(const QWidget* control, QPoint local);

// The window's frame as the window manager drew it, read from X: the window's
// place on the screen widened by the frame extents the manager announced. An
// empty rectangle until the window is mapped and framed.
QRect frameOf(const QWidget* window);
// The frame, title bar and all, stands in the middle of the screen, where the
// program puts its windows once the window manager has framed them.
bool isCentred(const QRect& frame);
// The window's states as the window manager keeps them (_NET_WM_STATE).
QStringList statesOf(const QWidget* window);
// Where the window stands in the window manager's stack, counted from the
// bottom; -1 when the manager does not know it.
int stackingPlace(const QWidget* window);

} // namespace RealDesktop
