#!/usr/bin/env bash
# End-to-end test of the colorwheel program as a person uses it: the real
# binary on a private X server (Xvfb), real X input from xdotool, checks on
# screenshots taken with ImageMagick.
#
#   e2e_colorwheel.sh COLORWHEEL CLOSE_WINDOW SCREENSHOT
#
# COLORWHEEL is the program, CLOSE_WINDOW the helper that asks a window to
# close, SCREENSHOT where the final picture of the window is kept. Every
# process the test starts is ended when it exits, whatever the outcome.
set -euo pipefail

colorwheel=$1
close_window=$2
screenshot=$3
title='Color Wheel Colors using the HSV color model'

work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
  if [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; then
    kill "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
  fi
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  if [ -s "$work/app.log" ]; then
    echo "--- colorwheel output:" >&2
    cat "$work/app.log" >&2
  fi
  [ -f "$work/shot.png" ] && cp "$work/shot.png" "${screenshot%.png}-failed.png"
  exit 1
}
step() { echo "== $*"; }

step "without a display the program says so in one line and exits non-zero"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$colorwheel" >"$work/out" 2>"$work/err" || status=$?
[ "$status" -ne 0 ] || fail "exit status 0 without a display"
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "expected one line on stderr, got: $(cat "$work/err")"
grep -q '^colorwheel: .*display' "$work/err" || fail "unclear message: $(cat "$work/err")"

# A private X server; it picks a free display number and writes it to fd 3
# once it accepts connections.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 200); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"
for _ in $(seq 200); do
  xdpyinfo >/dev/null 2>&1 && break
  kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb on $DISPLAY ended: $(cat "$work/xvfb.log")"
  sleep 0.05
done
xdpyinfo >/dev/null 2>&1 || fail "Xvfb on $DISPLAY accepts no connection: $(cat "$work/xvfb.log")"
unset WAYLAND_DISPLAY
# Qt wants a private runtime directory; without one it warns on every start.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
# The program remembers recent colors and copy formats: keep them out of the
# user's own settings.
export XDG_CONFIG_HOME="$work/config"
export QT_QPA_PLATFORM=xcb
# Qt keeps some allocations until exit by design; leaks are not this test's subject.
export ASAN_OPTIONS=detect_leaks=0

step "the window opens"
"$colorwheel" >"$work/app.log" 2>&1 &
app_pid=$!
wid=$(timeout 30 xdotool search --sync --onlyvisible --name "^${title}\$" | head -n1) ||
  fail "no window titled \"$title\""
[ "$(xdotool getwindowname "$wid")" = "$title" ] || fail "wrong title"
eval "$(xdotool getwindowgeometry --shell "$wid")" # X, Y, WIDTH, HEIGHT
[ "$WIDTH" -eq 699 ] && [ "$HEIGHT" -eq 577 ] || fail "client area ${WIDTH}x$HEIGHT, expected 699x577"
win_x=$X
win_y=$Y
win_width=$WIDTH
win_height=$HEIGHT

# Points inside the window, "x,y" in client coordinates.
wheel_cell() { echo "$((146 + 60 * ($1 % 6))),$((58 + 60 * ($1 / 6)))"; }
shade_cell() { echo "$((36 + 60 * $1)),224"; }
swatch() { echo "$((115 + 225 * ($1 % 3))),$((321 + 101 * ($1 / 3)))"; }
face_point="5,100"

wheel_points() { for i in $(seq 0 11); do wheel_cell "$i"; done; }
shade_points() { for i in $(seq 0 8); do shade_cell "$i"; done; }
swatch_points() { for i in $(seq 0 8); do swatch "$i"; done; }

# Prints the colors (RRGGBB) at the given window points on a fresh screenshot.
colors_at() {
  import -window root "$work/shot.png"
  local format="" p
  for p in "$@"; do
    format+="%[hex:p{$((win_x + ${p%,*})),$((win_y + ${p#*,}))}] "
  done
  convert "$work/shot.png" -format "$format" info: | tr 'a-f' 'A-F' | sed 's/ *$//'
}

# expect WHAT "EXPECTED COLORS" POINTS...: waits, a bounded number of
# screenshots, for the window to repaint into the expected colors.
expect() {
  local what=$1 expected=$2 actual=
  shift 2
  for _ in $(seq 40); do
    actual=$(colors_at "$@")
    [ "$actual" = "$expected" ] && return 0
    sleep 0.1
  done
  fail "$what: expected [$expected], got [$actual]"
}

# Clicks a window point, then parks the pointer on a plain spot, so that
# neither hot tracking nor a hint covers the pixels checked next.
click() {
  xdotool mousemove --window "$wid" "${1%,*}" "${1#*,}" click 1
  xdotool mousemove --window "$wid" 690 165
}

red_wheel="FF0000 FF8100 FFFF00 81FF00 00FF00 00FF81 00FFFF 0081FF 0000FF 8100FF FF00FF FF0081"
red_swatches="00FFFF FF8100 FF0081 00FF81 0081FF 00FF00 0000FF 81FF00 8100FF"
red_shades="FFE3E3 FFC6C6 FFAAAA FF8E8E FF7171 FF5555 FF3939 FF1C1C FF0000"

step "(a) the wheel, swatches and shades of red"
expect "wheel of red" "$red_wheel" $(wheel_points)
expect "swatches of red" "$red_swatches" $(swatch_points)
expect "shades of cell 0" "$red_shades" $(shade_points)
face=$(colors_at "$face_point")

step "(b) \"Triadic Colors\" leaves cells 0, 4 and 8"
click 560,30 # "All Colors", the first line
xdotool key Down Down Down Down
read -r -a red <<<"$red_wheel"
triadic=""
for i in $(seq 0 11); do
  case $i in 0 | 4 | 8) triadic+="${red[$i]} " ;; *) triadic+="$face " ;; esac
done
expect "triadic wheel" "${triadic% }" $(wheel_points)
expect "swatches unchanged" "$red_swatches" $(swatch_points)

step "(c) cell 6: blank under Triadic, cyan shades under All Colors"
click "$(wheel_cell 6)"
expect "no shades for a blank cell" "$(printf "$face %.0s" $(seq 9) | sed 's/ $//')" $(shade_points)
click 560,30
expect "all twelve cells again" "$red_wheel" $(wheel_points)
click "$(wheel_cell 6)"
expect "shades of cell 6" "E3FFFF C6FFFF AAFFFF 8EFFFF 71FFFF 55FFFF 39FFFF 1CFFFF 00FFFF" $(shade_points)

step "(d) a new base color through the color dialog's own HTML field"
click 60,60
dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '^Select Color$' | head -n1) ||
  fail "the color dialog did not open"
xdotool mousemove --window "$dialog" 20 20
xdotool key alt+h ctrl+a
xdotool type '#dc143c'
# Enter confirms; the dialog closes on the press, and its release, which
# reaches the color button, must not open the dialog again.
xdotool key Return
for _ in $(seq 100); do
  xdotool search --onlyvisible --name '^Select Color$' >/dev/null || break
  sleep 0.05
done
xdotool search --onlyvisible --name '^Select Color$' >/dev/null && fail "the dialog stayed open"
expect "wheel of crimson" \
  "DB173B DB5517 DBB717 9DDB17 3BDB17 17DB55 17DBB7 179DDB 173BDB 5517DB B717DB DB179D" \
  $(wheel_points)
expect "swatches of crimson" "17DBB7 DB5517 DB179D 17DB55 179DDB 3BDB17 173BDB 9DDB17 5517DB" \
  $(swatch_points)
expect "shades of the new cell 0" "DBC4C9 DBADB4 DB93A0 DB7C8E DB6279 DB4B64 DB3152 DB1A3E DB0029" \
  $(shade_points)
xdotool search --onlyvisible --name '^Select Color$' >/dev/null && fail "the dialog opened again"
convert "$work/shot.png" -crop "${win_width}x${win_height}+${win_x}+${win_y}" +repage "$screenshot"

step "(e) Ctrl+C puts the swatch under the mouse on the X clipboard"
xdotool windowfocus --sync "$wid" 2>/dev/null || true
xdotool mousemove --window "$wid" "$(swatch 0 | cut -d, -f1)" "$(swatch 0 | cut -d, -f2)"
sleep 0.2
xdotool key ctrl+c
copied=
for _ in $(seq 40); do
  copied=$(timeout 5 xclip -o -selection clipboard 2>/dev/null || true)
  [ "$copied" = "#17DBB7" ] && break
  sleep 0.1
done
[ "$copied" = "#17DBB7" ] || fail "clipboard holds [$copied], expected [#17DBB7]"

step "(f) the context menu exports the scheme as Adobe Swatch Exchange"
xdotool mousemove --window "$wid" "${face_point%,*}" "${face_point#*,}" click 3
sleep 0.3
xdotool key Up Return # the last item, "Export scheme..."
export_dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '^Export scheme$' | head -n1) ||
  fail "the export dialog did not open"
xdotool type "$work/scheme.ase"
xdotool key Return
for _ in $(seq 100); do
  [ -s "$work/scheme.ase" ] && break
  sleep 0.05
done
[ -s "$work/scheme.ase" ] || fail "no exported file"
# "ASEF", version 1.0, then 21 blocks, what the window shows once each: the
# base, the eleven other wheel cells (the harmonies among them) and the nine
# shades of cell 0.
header=$(head -c 12 "$work/scheme.ase" | od -An -tx1 | tr -d ' \n')
[ "$header" = "415345460001000000000015" ] || fail "exported file starts with $header"

step "closing the window ends the program with status 0"
"$close_window" "$wid"
status=
for _ in $(seq 100); do
  if ! kill -0 "$app_pid" 2>/dev/null; then
    status=0
    wait "$app_pid" || status=$?
    break
  fi
  sleep 0.05
done
[ -n "$status" ] || fail "the program is still running after its window was closed"
app_pid=
[ "$status" -eq 0 ] || fail "exit status $status after closing the window"
echo "screenshot: $screenshot"
