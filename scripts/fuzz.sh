#!/bin/sh
# Builds the fuzz targets with clang, libFuzzer and the address and
# undefined-behaviour sanitizers, and runs each for a given number of seconds.
#   scripts/fuzz.sh [BUILD_DIR] [SECONDS] [TARGET...]
# Each target starts from its committed seeds (fuzz/corpus/NAME) and keeps
# what it finds in BUILD_DIR/corpus/NAME; a fault leaves its input in
# BUILD_DIR/findings/ and makes the script fail.
set -eu
cd "$(dirname "$0")/.."
build=${1:-build-fuzz}
seconds=${2:-60}
[ $# -gt 0 ] && shift
[ $# -gt 0 ] && shift
targets="$*"
[ -n "$targets" ] || targets="fuzz_personfile fuzz_settingsfile fuzz_holidayfile fuzz_languagefile fuzz_languagelist fuzz_gedcom fuzz_vcard fuzz_csvexport fuzz_jpeg fuzz_icsexport"

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DALMARIN_FUZZ=ON >/dev/null
# shellcheck disable=SC2086
cmake --build "$build" -j 2 --target $targets

export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8
# Qt and the font libraries keep memory to the end of the run on purpose.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
mkdir -p "$build/findings"
status=0
for target in $targets; do
    corpus="$build/corpus/$target"
    mkdir -p "$corpus"
    echo "== $target: $seconds s"
    if ! "$build/fuzz/$target" "$corpus" "fuzz/corpus/$target" \
        -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -max_len=8192 \
        -print_final_stats=1 -artifact_prefix="$build/findings/$target-" >"$build/$target.log" 2>&1; then
        echo "$target found a fault: see $build/$target.log and $build/findings/"
        status=1
    fi
    grep -E "^stat::number_of_executed_units|^Done|^#[0-9]+ *DONE" "$build/$target.log" | tail -2 || true
done
exit $status
