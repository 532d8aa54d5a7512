#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZOA authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the real-desktop suites of a build (the X desktop under openbox, the
# keyboard journeys under every window manager make test walks them under,
# and the Wayland desktop) round after round, with two CPU-bound processes
# running beside them, as on a busy machine: a wait that reads a state still
# on its way shows here as a failure. Not part of make test; run it after
# `make test` has built the suites.
#
#   tools/real-desktop-under-load.sh [BUILD_FOLDER] [ROUNDS]
set -uo pipefail
build=$(cd "${1:-build}" && pwd) || exit 2
rounds=${2:-20}
suites='^(tst_real_desktop|tst_keyboard_journeys.*|tst_wayland_desktop)$'

busy=()
for _ in 1 2; do
    (while :; do :; done) &
    busy+=($!)
done
trap 'kill "${busy[@]}" 2>/dev/null' EXIT

logs=$(mktemp -d)
failed=0
for round in $(seq "$rounds"); do
    if (cd "$build" && ctest -R "$suites" --output-on-failure) >"$logs/round-$round.txt" 2>&1; then
        echo "round $round: passed"
    else
        failed=$((failed + 1))
        echo "round $round: FAILED"
        grep -E 'FAIL!|Failed|\*\*\*' "$logs/round-$round.txt" | head -n 10
    fi
done
echo "real-desktop suites under load: $failed of $rounds rounds failed (logs in $logs)"
[ "$failed" -eq 0 ]
