#!/bin/sh
# Every screenshot the AppStream metadata names is one of ours in
# data/screenshots, with the width and height the metadata gives for it.
# Usage: check-screenshots.sh <metainfo file> <source folder>
set -eu
metainfo=$1
src=$2
count=0
failures=0
for image in $(sed -n 's#.*<image type="source" width="\([0-9]*\)" height="\([0-9]*\)">\([^<]*\)</image>.*#\1x\2@\3#p' "$metainfo"); do
    size=${image%%@*}
    name=$(basename "${image#*@}")
    count=$((count + 1))
    picture=$src/data/screenshots/$name
    if [ ! -f "$picture" ]; then
        echo "FAIL: $name is named in the metadata but not in data/screenshots"
        failures=$((failures + 1))
    elif ! file -b "$picture" | grep -q "^PNG image data, ${size%x*} x ${size#*x},"; then
        echo "FAIL: $name is $(file -b "$picture"), the metadata says $size"
        failures=$((failures + 1))
    fi
done
[ $count -gt 0 ] || { echo "FAIL: no screenshots in $metainfo"; exit 1; }
[ $failures -eq 0 ] || exit 1
echo "$count screenshots as the metadata names them"
