#!/bin/sh
# Builds the Debian package the way `make package` does, into a folder of its
# own, and unpacks it into <folder>/root for the package tests.
# Usage: make-package.sh <cpack> <build folder> <package folder>
set -eu
cpack=$1
build=$2
out=$3
rm -rf "$out"
mkdir -p "$out"
if ! "$cpack" --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1; then
    cat "$out/cpack.log"
    exit 1
fi
set -- "$out"/almarin_*.deb
[ $# -eq 1 ] && [ -f "$1" ] || { echo "expected one package in $out, found: $*"; exit 1; }
dpkg-deb -x "$1" "$out/root"
echo "built and unpacked $1"
