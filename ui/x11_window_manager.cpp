// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/x11_window_manager.h"

#include <QGuiApplication>
#include <algorithm>
#include <cstdlib>
#include <cstring>

xcb_connection_t* X11::connection()
{
    // Checking the platform name first means the X11 native interface is only asked for on xcb; on
    // any other platform, or when Qt offers no such interface, the result is null.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t X11::root(xcb_connection_t* connection)
{
    // Only the first screen's root window is used.
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

xcb_atom_t X11::atom(xcb_connection_t* connection, const char* name)
{
    // With only_if_exists set to 1, a name the server has never interned is not created, so the
    // reply carries XCB_ATOM_NONE. A failed request also gives XCB_ATOM_NONE.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    // xcb allocates its replies with malloc, so they are released with free, which also accepts
    // null.
    std::free(reply);
    return found;
}

std::vector<uint32_t> X11::property(xcb_connection_t* connection, xcb_window_t window,
                                    xcb_atom_t name, xcb_atom_t type)
{
    std::vector<uint32_t> values;
    if (name == XCB_ATOM_NONE)
        return values;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, name, type, 0, 1024), nullptr);
    // A property of another type or format counts as absent.
    if (reply && reply->format == 32 && reply->type == type) {
        const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        // The value length is in bytes; 12 bytes give 3 values.
        values.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

bool X11::windowManagerRuns(xcb_connection_t* connection)
{
    const xcb_atom_t check = atom(connection, "_NET_SUPPORTING_WM_CHECK");
    const std::vector<uint32_t> named =
        property(connection, root(connection), check, XCB_ATOM_WINDOW);
    // If the named window no longer exists, or does not name itself, this read comes back empty or
    // different, so the check fails.
    return !named.empty() && property(connection, named.front(), check, XCB_ATOM_WINDOW) ==
                                 std::vector{named.front()};
}

bool X11::windowManagerSupports(xcb_connection_t* connection, const char* hint)
{
    if (!windowManagerRuns(connection))
        return false;
    const xcb_atom_t wanted = atom(connection, hint);
    // An atom the server has never interned cannot appear in the supported list.
    if (wanted == XCB_ATOM_NONE)
        return false;
    const std::vector<uint32_t> supported =
        property(connection, root(connection), atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    return std::find(supported.begin(), supported.end(), wanted) != supported.end();
}
