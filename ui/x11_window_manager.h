// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the X server and its window manager say, asked through the toolkit's
// own connection. For the placement and stacking of the program's windows
// only; nothing here is asked on another window system.

#include <cstdint>
#include <vector>
#include <xcb/xcb.h>

namespace X11 {

// The toolkit's connection to the X server, or none off X11.
xcb_connection_t* connection();
xcb_window_t root(xcb_connection_t* connection);
xcb_atom_t atom(xcb_connection_t* connection, const char* name);

// The 32-bit values of a window's property of that type (atoms, windows,
// cardinals); none when the window has no such property.
std::vector<uint32_t> property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name,
                               xcb_atom_t type);

// A window manager runs: it names its check window on the root window and
// on the check window itself (EWMH). A name left by one that has gone does
// not count.
bool windowManagerRuns(xcb_connection_t* connection);
// The running window manager lists the hint (an EWMH atom's name) among
// those it supports.
bool windowManagerSupports(xcb_connection_t* connection, const char* hint);

} // namespace X11
