#!/bin/sh
# The layering rule: ui/ may include core/, core/ never includes ui/, and no two
# folders include each other. Prints each breach and fails; silent when all holds.
# Usage: check-layers.sh [SOURCE_FOLDER]   (default: the src/ beside this script)
src=${1:-$(dirname "$0")/../src}
cd "$src" || exit 2
find core ui app -name '*.h' -o -name '*.cpp' | sort | while read -r file; do
    sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file" |
        while read -r included; do
            case $included in
                */*) echo "${file%/*} ${included%/*} $file $included" ;;
            esac
        done
done | awk '
    $2 !~ /^(core|ui|app)\// { next }
    $1 ~ /^core/ && $2 ~ /^ui/ { print $3 " (core) includes " $4 " (ui)"; bad = 1 }
    $1 != $2 { edge[$1 " " $2] = $3 " includes " $4 }
    END {
        for (e in edge) {
            split(e, p, " ")
            back = p[2] " " p[1]
            if ((back in edge) && p[1] < p[2]) {
                print p[1] " and " p[2] " include each other: " edge[e] "; " edge[back]
                bad = 1
            }
        }
        exit bad
    }'
