#!/bin/sh
# SPDX-FileCopyrightText: 2026 The ZOA authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The first process of a screen reader's own PID namespace (see
# screen_reader_desktop.h): it starts the session bus, which starts the
# accessibility bus, and Orca, which starts its speech server, all inside the
# namespace. Orca allows one Orca per user and looks for others among the
# processes it sees; here it sees only these. When this process ends, the
# kernel ends everything in the namespace.
#
# Usage: screen_reader_session.sh ORCA_DEBUG_FILE [PROGRAM]
#
# With a program, it starts it at the first line of its input (once Orca is
# on), and ends at the end of its input: when the test closes it, and when the
# test dies. Without one, Orca runs alone, as a user's own does, and the
# session lasts as long as Orca.
set -e

# Only the test's desktop: neither the user's Wayland display nor their
# accessibility bus, whatever the environment names.
unset WAYLAND_DISPLAY AT_SPI_BUS_ADDRESS
# The bus's socket goes into the session's own runtime folder, not /tmp: a
# bus that the namespace's end kills leaves its socket behind, and there it
# goes with the test's scratch folder.
DBUS_SESSION_BUS_ADDRESS=$(dbus-daemon --session --fork --print-address=1 \
    --address="unix:tmpdir=$XDG_RUNTIME_DIR")
export DBUS_SESSION_BUS_ADDRESS

run_orca() {
    /usr/bin/python3 "$(dirname "$0")/orca_line_buffered.py" "$1" </dev/null
}

if [ $# -lt 2 ]; then
    run_orca "$1"
    exit
fi
run_orca "$1" &
read -r _ || exit 0
"$2" </dev/null &
exec cat >/dev/null
