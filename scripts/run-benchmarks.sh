#!/bin/sh
# Runs every benchmark program of the build, headless.
set -eu
build=${1:-build}
export QT_QPA_PLATFORM=offscreen
status=0
for program in "$build"/bench/bench_*; do
    [ -f "$program" ] && [ -x "$program" ] || continue
    echo "== $(basename "$program")"
    "$program" --benchmark_counters_tabular=true || status=1
done
exit $status
