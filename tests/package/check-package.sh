#!/bin/sh
# Looks into the Debian package unpacked by make-package.sh: its control
# fields, the program folder, the launcher, the desktop entry, the icons, the
# metadata and the documents, and that nothing lands anywhere else.
# Usage: check-package.sh <package folder> <source folder> <version>
set -eu
out=$1
src=$2
version=$3
root=$out/root
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

deb=$out/almarin_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { echo "FAIL: no package $deb"; ls "$out"; exit 1; }

# Control fields: name, the project's version, dependencies found by
# dpkg-shlibdeps together with the fonts the pages are drawn in.
[ "$(dpkg-deb -f "$deb" Package)" = almarin ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version $(dpkg-deb -f "$deb" Version) is not $version"
depends=$(dpkg-deb -f "$deb" Depends)
for want in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libc6 fonts-liberation2 fonts-dejavu-core; do
    echo "$depends" | tr ',' '\n' | grep -q "^ *$want\( \|$\)" || fail "Depends lacks $want: $depends"
done

# The program folder holds the executable and every file of data/program.
program=$root/usr/lib/almarin
[ -x "$program/almarin" ] && [ ! -L "$program/almarin" ] || fail "no executable $program/almarin"
(cd "$src/data/program" && find . -type f) | while read -r f; do
    cmp -s "$src/data/program/$f" "$program/$f" || echo "FAIL: $f is missing or differs in the program folder"
done | grep . && failures=$((failures + 1))

# The launcher is a relative link to the executable.
launcher=$root/usr/bin/almarin
[ -L "$launcher" ] || fail "$launcher is not a link"
[ "$(readlink "$launcher")" = ../lib/almarin/almarin ] || fail "launcher points at $(readlink "$launcher")"
[ "$(readlink -f "$launcher")" = "$(readlink -f "$program/almarin")" ] || fail "launcher does not reach the executable"

# Desktop entry, icons and metadata, where the desktop looks for them.
cmp -s "$src/packaging/almarin.desktop" "$root/usr/share/applications/almarin.desktop" || fail "desktop entry"
for size in 16 32 48 64 128 256; do
    icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/almarin.png
    file -b "$icon" | grep -q "^PNG image data, $size x $size," || fail "icon $icon: $(file -b "$icon")"
done
file -b "$root/usr/share/icons/hicolor/scalable/apps/almarin.svg" | grep -q "SVG" || fail "no scalable icon"
metainfo=$(find "$root/usr/share/metainfo" -name '*.metainfo.xml')
[ "$(echo "$metainfo" | wc -l)" -eq 1 ] && [ -n "$metainfo" ] || fail "metainfo files: $metainfo"
grep -q "<release version=\"$version\" date=\"[0-9-]*\"/>" "$metainfo" || fail "metainfo release is not $version"
grep -q "<launchable type=\"desktop-id\">almarin.desktop</launchable>" "$metainfo" || fail "metainfo launchable"
# A file manager offers the program for GEDCOM and vCard files.
grep -qx 'MimeType=application/x-gedcom;text/vcard;' "$root/usr/share/applications/almarin.desktop" || fail "desktop MIME types"
grep -qx 'Exec=almarin %f' "$root/usr/share/applications/almarin.desktop" || fail "desktop Exec takes a file"
if ! appstreamcli validate-tree --no-net "$root" >"$out/validate-tree.log" 2>&1; then
    cat "$out/validate-tree.log"
    fail "appstreamcli validate-tree"
fi

# Documents.
for f in usr/share/doc/almarin/copyright usr/share/doc/almarin/changelog.gz usr/share/man/man1/almarin.1.gz; do
    [ -f "$root/$f" ] || fail "no $f"
done
zcat "$root/usr/share/doc/almarin/changelog.gz" | head -1 | grep -q "^almarin ($version) " || fail "changelog is not of $version"

# Nothing else.
stray=$(cd "$root" && find . ! -type d | grep -v \
    -e '^\./usr/bin/almarin$' -e '^\./usr/lib/almarin/' -e '^\./usr/share/applications/almarin\.desktop$' \
    -e '^\./usr/share/icons/hicolor/[^/]*/apps/almarin\.\(png\|svg\)$' -e '^\./usr/share/metainfo/[^/]*\.metainfo\.xml$' \
    -e '^\./usr/share/doc/almarin/' -e '^\./usr/share/man/man1/almarin\.1\.gz$' || true)
[ -z "$stray" ] || fail "files outside the expected places: $stray"

[ $failures -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
echo "package $deb is laid out as expected"
