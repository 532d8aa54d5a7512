# SPDX-FileCopyrightText: 2026 The ZOA authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Prints the locale that an application tells the accessibility bus.

A screen reader asks an application for its locale (the AT-SPI Application
interface's GetLocale) to know the language of its texts. The bus is the one
the X display names (its root window's AT_SPI_BUS property).

Usage: application_locale.py APPLICATION_NAME
"""

import subprocess
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

LOCALE_MESSAGES = 5  # AT-SPI's locale type for the language of messages

name = sys.argv[1]
desktop = Atspi.get_desktop(0)
application = None
for index in range(desktop.get_child_count()):
    child = desktop.get_child_at_index(index)
    if child is not None and child.get_name() == name:
        application = child
if application is None:
    sys.exit(f"no application called {name} on the accessibility bus")

prop = subprocess.run(["xprop", "-root", "AT_SPI_BUS"], capture_output=True, text=True,
                      check=True).stdout
address = prop.split("=", 1)[1].strip().strip('"')
bus = Gio.DBusConnection.new_for_address_sync(
    address,
    Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
    | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
    None, None)
reply = bus.call_sync(application.app.bus_name, "/org/a11y/atspi/accessible/root",
                      "org.a11y.atspi.Application", "GetLocale",
                      GLib.Variant("(u)", (LOCALE_MESSAGES,)), GLib.VariantType("(s)"),
                      Gio.DBusCallFlags.NONE, 60000, None)
print(reply.unpack()[0])
