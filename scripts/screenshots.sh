#!/bin/sh
# Draws the windows and the pages headless into PNG files.
#
#   scripts/screenshots.sh [BUILD [OUTPUT [LANGUAGE]]]
#       everything, into BUILD/screenshots/ unless OUTPUT is given
#   scripts/screenshots.sh --guide [BUILD]
#       the user guide's pictures, in English, into data/program/help/pictures/
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
if [ "${1:-}" = "--guide" ]; then
    build=${2:-build}
    set -- --guide --language English "$here/data/program/help/pictures"
else
    build=${1:-build}
    out=${2:-$build/screenshots}
    language=${3:-}
    if [ -e "$out" ] && [ ! -d "$out" ]; then
        echo "screenshots.sh: $out is a file, not a folder (an older build's screenshot program?); remove it" >&2
        exit 1
    fi
    if [ -n "$language" ]; then
        set -- --language "$language" "$out"
    else
        set -- "$out"
    fi
fi
export QT_QPA_PLATFORM=offscreen
exec "$build/make_screenshots" --program-folder "$build" "$@"
