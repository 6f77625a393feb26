#!/bin/sh
# Draws the windows and the pages headless into build/screenshots/ (or $2).
set -eu
build=${1:-build}
out=${2:-$build/screenshots}
export QT_QPA_PLATFORM=offscreen
"$build/screenshots" "$out" "$build" "${3:-}"
