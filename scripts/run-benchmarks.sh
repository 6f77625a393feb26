#!/bin/sh
# Runs every benchmark program of the build, headless; then the start-up to
# the first window once more as a user meets it: on an X server (Xvfb) with a
# window manager (openbox), each window mapped and painted.
set -eu
build=${1:-build}
export QT_QPA_PLATFORM=offscreen
status=0
for program in "$build"/bench/bench_*; do
    [ -f "$program" ] && [ -x "$program" ] || continue
    echo "== $(basename "$program")"
    "$program" --benchmark_counters_tabular=true || status=1
done

echo "== bench_startup, first window on Xvfb with openbox"
fifo=$(mktemp -u)
mkfifo "$fifo"
# Xvfb picks a free display and writes its number to descriptor 3.
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
xvfb=$!
display=""
read -r display <"$fifo" || true
rm -f "$fifo"
if [ -z "$display" ]; then
    echo "Xvfb did not start" >&2
    exit 1
fi
DISPLAY=:$display openbox >/dev/null 2>&1 &
wm=$!
sleep 1
DISPLAY=:$display QT_QPA_PLATFORM=xcb "$build/bench/bench_startup" --benchmark_filter=FirstWindow \
    --benchmark_counters_tabular=true || status=1
kill "$wm" "$xvfb" 2>/dev/null || true
wait "$wm" "$xvfb" 2>/dev/null || true
exit $status
