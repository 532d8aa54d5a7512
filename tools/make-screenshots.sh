#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZOA authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the program and saves pictures of every window under docs/screenshots,
# at normal size and at twice the size (HiDPI), on a private virtual screen.
# Needs Debian's xvfb (make test installs it).
set -euo pipefail
cd "$(dirname "$0")/.."
make build >/dev/null
run() { xvfb-run -a -s "-screen 0 1600x1200x24" env QT_QPA_PLATFORM=xcb "$@"; }
run ./build/zoa_screenshots docs/screenshots
run env QT_SCALE_FACTOR=2 ./build/zoa_screenshots docs/screenshots/hidpi
