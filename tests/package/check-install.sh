#!/bin/sh
# `cmake --install` (and so `make install PREFIX=...`) into a prefix of one's
# own: the program folder with its files, and the launcher that reaches it.
# Usage: check-install.sh <cmake> <build folder>
set -eu
cmake=$1
build=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/some/prefix
if ! "$cmake" --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1; then
    cat "$tmp/install.log"
    exit 1
fi
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
for f in lib/almarin/almarin lib/almarin/almarin.lng lib/almarin/Russian.ini lib/almarin/help/guide.htm \
         share/applications/almarin.desktop share/icons/hicolor/48x48/apps/almarin.png share/man/man1/almarin.1.gz; do
    [ -f "$prefix/$f" ] || fail "no $f"
done
[ -L "$prefix/bin/almarin" ] || fail "bin/almarin is not a link"
[ "$(readlink -f "$prefix/bin/almarin")" = "$(readlink -f "$prefix/lib/almarin/almarin")" ] ||
    fail "bin/almarin leads to $(readlink -f "$prefix/bin/almarin")"
# The prefix is moved as a whole: the link still reaches the program.
mv "$tmp/some" "$tmp/moved"
[ -x "$tmp/moved/prefix/bin/almarin" ] || fail "the launcher breaks when the prefix moves"
[ $failures -eq 0 ] || exit 1
echo "installed into a prefix of its own as expected"
