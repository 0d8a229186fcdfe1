#!/usr/bin/env bash
# Start-up of the colorwheel program on a private X server: time from process
# start to the first painted frame of the window, and resident memory after
# start-up. Builds the Release benchmarks first (make bench).
#
#   bench/startup.sh [RUNS]     (default 10 runs; prints each run and the median)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-10}
make --no-print-directory bench >/dev/null
program=build-bench/app/colorwheel
probe=build-bench/bench/startup_probe

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 200); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
export DISPLAY=":$(head -n1 "$work/display")" QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
# Qt wants a private runtime directory; without one it warns on every start.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"

"$probe" "$program" >/dev/null # warm the file cache
for i in $(seq "$runs"); do
  "$probe" "$program" | tee -a "$work/runs"
done
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
echo "median over $runs runs: first paint $(sed 's/.*first_paint_ms=\([0-9.]*\).*/\1/' "$work/runs" | median) ms," \
  "resident $(sed 's/.*rss_kb=\([0-9]*\).*/\1/' "$work/runs" | median) kB"
