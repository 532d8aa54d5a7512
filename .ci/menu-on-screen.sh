#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZOA authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command that should bring ZOA up, on a private X screen, as a learner
# would: the main menu must be on screen within 60 s, and the command must
# return once the program whose window that is has been ended. A command that
# ends before the menu shows, or a menu that never shows, fails.
#   menu-on-screen.sh LABEL COMMAND [ARGUMENT...]
set -euo pipefail
label=${1:?label}
shift
if [ -z "${ZOA_MENU_CHECK_SCREEN:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" env ZOA_MENU_CHECK_SCREEN=1 "$0" "$label" "$@"
fi

output=$(mktemp)
trap 'rm -f "$output"' EXIT
"$@" >"$output" 2>&1 &
command=$!
fail() {
    echo "$label: $1"
    echo "--- what it printed:"
    cat "$output"
    kill "$command" 2>/dev/null || true
    exit 1
}

milliseconds() { date +%s%3N; }
started=$(milliseconds)
window=""
while [ -z "$window" ]; do
    kill -0 "$command" 2>/dev/null || fail "ended before the main menu was on screen"
    [ $(($(milliseconds) - started)) -lt 60000 ] || fail "no main menu on screen within 60 s"
    window=$(xdotool search --onlyvisible --name 'U\. 5-11: pronombres$' 2>/dev/null | head -n 1) ||
        true
    [ -n "$window" ] || sleep 0.2
done
title=$(xdotool getwindowname "$window")
program=$(xdotool getwindowpid "$window")
echo "$label: main menu \"$title\" on screen after $(($(milliseconds) - started)) ms (process $program)"

kill "$program"
ended=$(milliseconds)
while kill -0 "$command" 2>/dev/null; do
    [ $(($(milliseconds) - ended)) -lt 30000 ] || fail "still running 30 s after its program was ended"
    sleep 0.2
done
wait "$command" || true
echo "$label: program ended, command returned"
