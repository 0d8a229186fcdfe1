#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the colorwheel authors
# SPDX-License-Identifier: MIT

# Start-up of colorwheel beside two anchors measured in the same run: a bare
# Qt Widgets window and the same window with one label (bench/BareWindow.cpp),
# started in turn on a private X server. For each program: the time from
# process start to its first painted frame, the resident (RSS) and
# proportional (PSS) memory once start-up has settled, with the private part
# of it (which, unlike PSS, does not depend on what else the machine runs),
# and the processor time its main thread used by the first frame (which a
# busy machine disturbs less than the time on the clock); then the medians
# over all rounds and colorwheel's ratios to the anchors.
#
#   bench/startup.sh [BUILD_DIR [ROUNDS]]
#
# BUILD_DIR is the Release build of the benchmarks, anywhere on disk
# (default: build-bench in the checkout); it is configured and brought up to
# date first. ROUNDS defaults to 15.
set -euo pipefail
checkout=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$checkout/build-bench}")
rounds=${2:-15}

if [ ! -f "$build/CMakeCache.txt" ]; then
  generator=()
  command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
  cmake -S "$checkout" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTING=OFF -DCW_BENCH=ON >/dev/null
fi
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target colorwheel startup_probe bare_window >/dev/null
probe=$build/bench/startup_probe
names=(bare label colorwheel)
declare -A command=(
  [bare]="$build/bench/bare_window"
  [label]="$build/bench/bare_window --label"
  [colorwheel]="$build/app/colorwheel"
)
declare -A title=([bare]="bare Qt window" [label]="Qt window with a label" [colorwheel]="colorwheel")

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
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
# Qt wants a private runtime directory; the programs' settings stay in the run's folder.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config"

for name in "${names[@]}"; do
  # shellcheck disable=SC2086 # the command holds the program and its arguments
  "$probe" ${command[$name]} >/dev/null 2>&1 || true # warms the file cache
done
# A busy X server now and then refuses a connection; such a run is tried again.
measure() {
  local name=$1 attempt
  for attempt in 1 2 3; do
    # shellcheck disable=SC2086
    "$probe" ${command[$name]} >>"$work/$name" 2>"$work/error" && return 0
  done
  echo "startup.sh: ${title[$name]} failed: $(cat "$work/error")" >&2
  return 1
}
for _ in $(seq "$rounds"); do
  for name in "${names[@]}"; do
    measure "$name"
  done
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
values() { sed "s/.*$2=\([0-9.]*\).*/\1/" "$work/$1"; }
field() { values "$1" "$2" | median; }
declare -A paint cpu rss pss private
echo "Start-up, medians of $rounds rounds ($(cut -d' ' -f1-3 /proc/loadavg | sed 's/^/load average /') on $(nproc) cores):"
# The quickest run beside the median shows how much a busy machine slowed the others.
printf '  %-24s %12s %10s %10s %12s %12s %12s\n' program "first paint" quickest "main CPU" RSS PSS \
  private
for name in "${names[@]}"; do
  paint[$name]=$(field "$name" first_paint_ms)
  cpu[$name]=$(field "$name" main_cpu_ms)
  rss[$name]=$(field "$name" rss_kb)
  pss[$name]=$(field "$name" pss_kb)
  private[$name]=$(field "$name" private_kb)
  printf '  %-24s %9.1f ms %7.1f ms %7.1f ms %9.0f kB %9.0f kB %9.0f kB\n' "${title[$name]}" \
    "${paint[$name]}" "$(values "$name" first_paint_ms | sort -n | head -n1)" "${cpu[$name]}" \
    "${rss[$name]}" "${pss[$name]}" "${private[$name]}"
done
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
verdict() { awk -v r="$1" -v g="$2" 'BEGIN { print (r <= g) ? "met" : "NOT MET" }'; }
for anchor in bare label; do
  p=$(ratio "${paint[colorwheel]}" "${paint[$anchor]}")
  r=$(ratio "${rss[colorwheel]}" "${rss[$anchor]}")
  s=$(ratio "${pss[colorwheel]}" "${pss[$anchor]}")
  c=$(ratio "${cpu[colorwheel]}" "${cpu[$anchor]}")
  v=$(ratio "${private[colorwheel]}" "${private[$anchor]}")
  echo "  colorwheel / ${title[$anchor]}: first paint ${p}x, RSS ${r}x, PSS ${s}x" \
    "(private ${v}x); main thread's CPU by the first frame ${c}x"
done
p=$(ratio "${paint[colorwheel]}" "${paint[bare]}")
r=$(ratio "${rss[colorwheel]}" "${rss[bare]}")
s=$(ratio "${pss[colorwheel]}" "${pss[bare]}")
echo "  goals against the bare window: first paint ${p}x <= 1.2x $(verdict "$p" 1.2)," \
  "RSS ${r}x <= 1.2x $(verdict "$r" 1.2), PSS ${s}x <= 1.3x $(verdict "$s" 1.3)"
