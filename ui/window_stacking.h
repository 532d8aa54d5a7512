// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Whether the window system keeps a window that asks to stay beneath the
// others (Qt::WindowStaysOnBottomHint) beneath them by itself, whenever it is
// shown: on X11 under a window manager that knows the "below" state, or with
// no window manager at all, where the X server stacks windows as they are
// lowered. Not on Wayland, where the compositor stacks windows in the order
// they come, nor under an X window manager that knows no such state
// (weston's). Asked of the X server once; the answer is kept.
bool windowSystemKeepsWindowsBeneath();
