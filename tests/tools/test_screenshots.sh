#!/bin/sh
# The screenshot tool: every file it names is a picture it wrote, and a picture
# it cannot write stops it with that file's path and a failing exit status.
#   test_screenshots.sh MAKE_SCREENSHOTS PROGRAM_FOLDER
set -eu
tool=$1
program=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A folder that does not exist yet is made, and every named file is a PNG.
"$tool" --guide --program-folder "$program" "$work/new/shots" > "$work/names"
[ -s "$work/names" ] || fail "no file named"
while read -r file; do
    [ "$(head -c 4 "$file" | tail -c 3)" = "PNG" ] || fail "named but no picture: $file"
done < "$work/names"
[ "$(wc -l < "$work/names")" -eq "$(ls "$work/new/shots" | wc -l)" ] || fail "files written but not named"

# A picture that cannot be written (a folder stands in its place).
mkdir -p "$work/bad/main-month.png"
if "$tool" --program-folder "$program" "$work/bad" > "$work/bad-names" 2> "$work/bad-errors"; then
    fail "succeeded though main-month.png could not be written"
fi
grep -q "$work/bad/main-month.png" "$work/bad-errors" || fail "the error does not name the file"
if grep -q "main-month.png" "$work/bad-names"; then fail "the failed file was named as written"; fi

# An output folder that is a file.
: > "$work/file"
if "$tool" --program-folder "$program" "$work/file" 2> "$work/file-errors"; then
    fail "succeeded with a file as output folder"
fi
grep -q "$work/file" "$work/file-errors" || fail "the error does not name the folder"
echo "PASS"
