#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZOA authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package from this build and holds it to Debian's own checker.
set -euo pipefail
build=${1:?build directory}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >/dev/null
debs=("$out"/*.deb)
deb=${debs[0]}

# lintian refuses to look at packages as root unless it is told that it may.
as_root=()
[ "$(id -u)" != 0 ] || as_root=(--allow-root)
lintian "${as_root[@]}" --fail-on error,warning "$deb"

# A version bumped in the build but not in the changelog would ship a package
# whose history stops one release early.
version=$(dpkg-deb --field "$deb" Version)
latest=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/zoa/changelog.gz | gzip -dc |
    head -n 1)
case "$latest" in
"zoa ($version) "*) ;;
*)
    echo "changelog starts with '$latest', the package is version $version"
    exit 1
    ;;
esac
echo "package $(basename "$deb") passes lintian"
