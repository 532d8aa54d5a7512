#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZOA authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into a scratch prefix and checks what a desktop finds there.
set -euo pipefail
build=${1:?build directory}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/zoa share/applications/org.example.Zoa.desktop \
            share/metainfo/org.example.Zoa.metainfo.xml \
            share/icons/hicolor/scalable/apps/org.example.Zoa.svg; do
    [ -e "$prefix/$file" ] || { echo "missing after install: $file"; exit 1; }
done
desktop-file-validate "$prefix/share/applications/org.example.Zoa.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/org.example.Zoa.metainfo.xml"
echo "installed and valid"
