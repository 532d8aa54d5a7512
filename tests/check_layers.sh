#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZOA authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Every #include of the program's own headers follows the layer picture:
#   ui  <-  drills  <-  transformation, construction  <-  app
# A layer may include its own headers and those of the layers beneath it, and
# nothing else; the tests, tools and benchmarks may include any layer. Every
# form counts: "layer/file.h" and <layer/file.h> as the include path finds
# them, a quoted path beside the including file ("../app/file.h") and a path
# through ".." (<ui/../app/file.h>), which the compiler finds whatever the
# include path is. An include through a macro (#include HEADER) cannot be
# held to the picture, so a layer has none. Lists every include that breaks
# the picture and fails if there is one.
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

# The folder of the project that an include of `file` reaches, or nothing.
reached_folder() {
    local file=$1 line=$2 path found
    [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*([\"\<])([^\"\>]+)[\"\>] ]] || return 0
    path=${BASH_REMATCH[2]}
    if [ "${BASH_REMATCH[1]}" = '"' ] &&
        { [ -e "$(dirname "$file")/$path" ] || [[ $path == ./* || $path == ../* ]]; }; then
        found=$(realpath -m --relative-to=. "$(dirname "$file")/$path")
    else
        found=$(realpath -m --relative-to=. "$path")
    fi
    case "$found" in */*) echo "${found%%/*}" ;; esac
}

wrong=0
for layer in $layers; do
    for file in "$layer"/*.cpp "$layer"/*.h; do
        [ -e "$file" ] || continue
        while IFS= read -r line; do
            if ! [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"\<] ]]; then
                echo "$file: $line (an include through a macro, which no check can follow)"
                wrong=1
                continue
            fi
            used=$(reached_folder "$file" "$line")
            # Only the program's own layers are checked; Qt and the system are not.
            case " $layers " in *" $used "*) ;; *) continue ;; esac
            case " ${may_use[$layer]} " in
                *" $used "*) ;;
                *) echo "$file: $line (a $layer file may use: ${may_use[$layer]})"; wrong=1 ;;
            esac
        done < <(grep -E '^[[:space:]]*#[[:space:]]*include' "$file" || true)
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
