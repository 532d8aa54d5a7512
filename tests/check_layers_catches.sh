#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZOA authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The include check catches an include that breaks the layers however it is
# written, and lets the right ones pass: a small tree of the layers' folders,
# one file of the lowest layer reaching up to the top in every form.
set -euo pipefail
check=$(cd "$(dirname "$0")" && pwd)/check_layers.sh
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree"/{ui,drills,app}
touch "$tree/app/main_menu.h" "$tree/ui/desktop.h" "$tree/drills/drill_window.h"
cat >"$tree/ui/reaching_up.cpp" <<'CPP'
#include "ui/desktop.h"
#include "desktop.h"
#include <QWidget>
#include "app/main_menu.h"
#include <app/main_menu.h>
#include "../app/main_menu.h"
#include <ui/../app/main_menu.h>
#  include "../drills/drill_window.h"
#define ABOVE "../app/main_menu.h"
#include ABOVE
CPP
cat >"$tree/app/fine.cpp" <<'CPP'
#include "../ui/desktop.h"
#include <drills/drill_window.h>
CPP

if report=$("$check" "$tree"); then
    echo "the check passed a tree whose ui reaches up"
    exit 1
fi
echo "$report"
for expected in '"app/main_menu.h"' '<app/main_menu.h>' '"../app/main_menu.h"' \
                '<ui/../app/main_menu.h>' '"../drills/drill_window.h"' 'include ABOVE'; do
    grep -qF "$expected" <<<"$report" || { echo "not caught: $expected"; exit 1; }
done
[ "$(wc -l <<<"$report")" -eq 6 ] || { echo "a right include was reported"; exit 1; }
echo "every wrong include caught, the right ones passed"
