// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window_stacking.h"

#include "ui/x11_window_manager.h"

bool windowSystemKeepsWindowsBeneath()
{
    // Worked out on the first call only and kept for every later one.
    static const bool keeps = [] {
        xcb_connection_t* connection = X11::connection();
        // False without an X connection; otherwise true when no window manager runs or the running
        // one supports _NET_WM_STATE_BELOW.
        return connection && (!X11::windowManagerRuns(connection) ||
                              X11::windowManagerSupports(connection, "_NET_WM_STATE_BELOW"));
    }();
    return keeps;
}
