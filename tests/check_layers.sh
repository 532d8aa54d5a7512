#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZOA authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Every #include of the program's own headers follows the layer picture:
#   ui  <-  drills  <-  transformation, construction  <-  app
# A layer may include its own headers and those of the layers beneath it, and
# nothing else; the tests, tools and benchmarks may include any layer. Lists
# every include that breaks the picture and fails if there is one.
set -euo pipefail
root=${1:?source directory}
cd "$root"

declare -A may_use=(
    [ui]="ui"
    [drills]="drills ui"
    [transformation]="transformation drills ui"
    [construction]="construction drills ui"
    [app]="app construction transformation drills ui"
)
layers="ui drills transformation construction app"

wrong=0
for layer in $layers; do
    for file in "$layer"/*.cpp "$layer"/*.h; do
        [ -e "$file" ] || continue
        while IFS= read -r line; do
            used=${line#*\"}
            used=${used%%/*}
            # Only the program's own layers are checked; Qt and the system are not.
            case " $layers " in *" $used "*) ;; *) continue ;; esac
            case " ${may_use[$layer]} " in
                *" $used "*) ;;
                *) echo "$file: $line (a $layer file may use: ${may_use[$layer]})"; wrong=1 ;;
            esac
        done < <(grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]*/' "$file" || true)
    done
done

# A folder that holds sources but no layer would escape the check.
for folder in */; do
    folder=${folder%/}
    case " $layers tests tools bench resources packaging docs LICENSES " in *" $folder "*) continue ;; esac
    case "$folder" in build*) continue ;; esac
    if compgen -G "$folder/*.cpp" >/dev/null || compgen -G "$folder/*.h" >/dev/null; then
        echo "$folder/: sources outside the layers"
        wrong=1
    fi
done

if [ "$wrong" -ne 0 ]; then
    exit 1
fi
echo "every include follows the layers"
