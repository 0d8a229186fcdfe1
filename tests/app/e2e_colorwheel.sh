#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the colorwheel authors
# SPDX-License-Identifier: MIT

# End-to-end test of the colorwheel program as a person uses it: the real
# binary on a private X server (Xvfb), real X input from xdotool, checks on
# screenshots taken with ImageMagick.
#
#   e2e_colorwheel.sh COLORWHEEL CLOSE_WINDOW SCREENSHOT OPENBOX
#
# COLORWHEEL is the program, CLOSE_WINDOW the helper that asks a window to
# close, SCREENSHOT where the final picture of the window is kept (and,
# beside it with "-palette" added to its name, that of a Palette window),
# OPENBOX the window manager that the last part of the test runs the program
# under.
# Every process the test starts is ended when it exits, whatever the outcome.
set -euo pipefail

colorwheel=$1
close_window=$2
screenshot=$3
openbox=$4
title='Color Wheel Colors using the HSV color model'

work=$(mktemp -d)
xvfb_pid=
app_pid=
wm_pid=
cleanup() {
  if [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; then
    kill "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
  fi
  if [ -n "$wm_pid" ]; then
    kill "$wm_pid" 2>/dev/null || true
    wait "$wm_pid" 2>/dev/null || true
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

step "an unknown option is a usage error with status 2"
status=0
"$colorwheel" --bogus >"$work/out" 2>"$work/err" || status=$?
[ "$status" -eq 2 ] || fail "exit status $status for --bogus, expected 2"
grep -q '^colorwheel: unknown option --bogus$' "$work/err" || fail "unclear message: $(cat "$work/err")"
[ ! -s "$work/out" ] || fail "--bogus printed on standard output: $(cat "$work/out")"

# A private X server; it picks a free display number and writes it to fd 3
# once it accepts connections. Without -noreset it resets whenever its last
# client leaves, and drops a client that connects meanwhile (about one
# connection in thirty when clients come one after another).
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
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
# No session bus. Without an address, the accessibility bridge starts
# dbus-launch from a fork of the program, whose other threads are busy at that
# moment; under AddressSanitizer such a child can spin forever on a lock one of
# them held, and the program waits for it before its window opens. An address
# that leads nowhere fails at once, without a fork.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus"

# poll SECONDS COMMAND...: runs COMMAND every tenth of a second until it
# succeeds, for at most SECONDS; fails when time runs out. The waits are
# long: a loaded machine can take seconds for what takes a blink alone.
poll() {
  local end=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.1
  done
}

# Prints the windows that `xdotool search ARGS...` finds, one a line, none
# when there are none. A window that goes away while xdotool looks at it
# ends xdotool with an X error (BadWindow): the search is made again then.
windows() {
  local found
  for _ in $(seq 100); do
    if found=$(xdotool search "$@" 2>"$work/search.err"); then
      printf '%s\n' "$found"
      return 0
    fi
    grep -q 'X Error' "$work/search.err" || return 0
    sleep 0.05
  done
  echo "xdotool search $* failed each time: $(cat "$work/search.err")" >&2
  return 1
}

# wait_window_for SECONDS ARGS...: prints the first window that
# `xdotool search ARGS...` finds once there is one; fails after SECONDS.
wait_window_for() {
  local found='' seconds=$1
  shift
  found_window() {
    found=$(windows "$@" | head -n1)
    [ -n "$found" ]
  }
  poll "$seconds" found_window "$@" || return 1
  echo "$found"
}

# wait_window ARGS...: wait_window_for a minute.
wait_window() { wait_window_for 60 "$@"; }

# The number of windows of the program on screen, hints left out: its
# window, and a menu or a dialog when one is open.
shown_windows() {
  local w type count=0
  for w in $(windows --onlyvisible --pid "$app_pid"); do
    type=$(xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null) || continue
    [[ $type == *_NET_WM_WINDOW_TYPE_TOOLTIP* ]] || count=$((count + 1))
  done
  echo "$count"
}

# Waits until the program shows more windows than its own (a menu opened).
wait_menu() {
  menu_shown() { [ "$(shown_windows)" -gt 1 ]; }
  poll 30 menu_shown || fail "no menu opened"
}

# Waits until the program shows only its own window (a menu closed).
wait_menu_gone() {
  menu_gone() { [ "$(shown_windows)" -eq 1 ]; }
  poll 30 menu_gone || fail "the program still shows $(shown_windows) windows"
}

# Waits until no window titled $1 is on screen.
wait_gone() {
  window_gone() { [ -z "$(windows --onlyvisible --name "$1")" ]; }
  poll 30 window_gone "$1" || fail "the window \"$1\" stayed open"
}

# wait_focus WINDOW WHAT: waits until WINDOW has the keyboard focus, which
# the program or the window manager gives it; keys sent before would reach
# another window, or none.
wait_focus() {
  has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
  poll 30 has_focus "$1" || fail "$2 did not get the keyboard focus"
}

# focus_window WINDOW WHAT: gives WINDOW the keyboard focus, as a window
# manager would, until it has it: the program may meanwhile activate another
# of its windows, as it does the Palette window that it opens at start.
focus_window() {
  focused() {
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
    xdotool windowfocus "$1" 2>/dev/null || true
    return 1
  }
  poll 30 focused "$1" || fail "$2 did not get the keyboard focus"
}

# Prints the client area of window $1 on screen: "X Y WIDTH HEIGHT".
client_area() {
  xwininfo -id "$1" | sed -n 's/^ *Absolute upper-left X: *\(-*[0-9]*\)/\1/p; s/^ *Absolute upper-left Y: *\(-*[0-9]*\)/\1/p; s/^ *Width: *\([0-9]*\)/\1/p; s/^ *Height: *\([0-9]*\)/\1/p' | tr '\n' ' '
}

# Starts the program with the arguments given and waits for its window: wid,
# and its client area in win_x, win_y, win_width, win_height. Under a window
# manager, the window is framed and has the keyboard focus by then; without
# one, the test gives it the focus.
start_program() {
  "$colorwheel" "$@" >"$work/app.log" 2>&1 &
  app_pid=$!
  # --all: the window of the program with that title, not any of either.
  wid=$(wait_window --all --onlyvisible --pid "$app_pid" --name "^${title}\$") ||
    fail "no window titled \"$title\""
  [ "$(xdotool getwindowname "$wid")" = "$title" ] || fail "wrong title"
  if [ -n "$wm_pid" ]; then
    framed() { xprop -id "$wid" _NET_FRAME_EXTENTS 2>/dev/null | grep -q ' = '; }
    poll 30 framed || fail "the window manager did not frame the window"
    wait_focus "$wid" "the window"
  else
    focus_window "$wid" "the window"
  fi
  # The window manager may still be moving the window into place: its place
  # is taken once it has stood still for half a second.
  local area last='' still=0
  stands_still() {
    area=$(client_area "$wid")
    if [ "$area" = "$last" ]; then
      still=$((still + 1))
    else
      still=0
      last=$area
    fi
    [ "$still" -ge 5 ]
  }
  poll 30 stands_still || true
  read -r win_x win_y win_width win_height <<<"$area"
  [ "$win_width" -eq 699 ] && [ "$win_height" -eq 577 ] ||
    fail "client area ${win_width}x$win_height, expected 699x577"
}

# Prints the text on the X clipboard once it is $1, or fails.
expect_clipboard() {
  local copied=
  clipboard_holds() {
    copied=$(timeout 10 xclip -o -selection clipboard 2>/dev/null || true)
    [ "$copied" = "$1" ]
  }
  poll 30 clipboard_holds "$1" || fail "clipboard holds [$copied], expected [$1]"
}

# Closes the window; the program must end with status 0.
close_program() {
  "$close_window" "$wid"
  ended() { ! kill -0 "$app_pid" 2>/dev/null; }
  poll 60 ended || fail "the program is still running after its window was closed"
  local status=0
  wait "$app_pid" || status=$?
  app_pid=
  [ "$status" -eq 0 ] || fail "exit status $status after closing the window"
}

step "the window opens"
start_program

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

# expect WHAT "EXPECTED COLORS" POINTS...: waits, up to half a minute of
# screenshots, for the window to repaint into the expected colors.
expect() {
  local what=$1 expected=$2 actual=
  shift 2
  shows_expected() {
    actual=$(colors_at "$@")
    [ "$actual" = "$expected" ]
  }
  poll 30 shows_expected "$@" || fail "$what: expected [$expected], got [$actual]"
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
dialog=$(wait_window --onlyvisible --name '^Select Color$') || fail "the color dialog did not open"
xdotool mousemove --window "$dialog" 20 20
wait_focus "$dialog" "the color dialog"
xdotool key alt+h ctrl+a
xdotool type '#dc143c'
# Enter confirms; the dialog closes on the press, and its release, which
# reaches the color button, must not open the dialog again.
xdotool key Return
wait_gone '^Select Color$'
expect "wheel of crimson" \
  "DB173B DB5517 DBB717 9DDB17 3BDB17 17DB55 17DBB7 179DDB 173BDB 5517DB B717DB DB179D" \
  $(wheel_points)
expect "swatches of crimson" "17DBB7 DB5517 DB179D 17DB55 179DDB 3BDB17 173BDB 9DDB17 5517DB" \
  $(swatch_points)
expect "shades of the new cell 0" "DBC4C9 DBADB4 DB93A0 DB7C8E DB6279 DB4B64 DB3152 DB1A3E DB0029" \
  $(shade_points)
[ -z "$(windows --onlyvisible --name '^Select Color$')" ] || fail "the dialog opened again"
convert "$work/shot.png" -crop "${win_width}x${win_height}+${win_x}+${win_y}" +repage "$screenshot"

step "(e) Ctrl+C puts the swatch under the mouse on the X clipboard"
# The dialog took the focus with it; without a window manager nothing gives
# it back.
focus_window "$wid" "the window"
xdotool mousemove --window "$wid" "$(swatch 0 | cut -d, -f1)" "$(swatch 0 | cut -d, -f2)"
xdotool key ctrl+c
expect_clipboard "#17DBB7"

step "(f) the context menu exports the scheme as Adobe Swatch Exchange"
# Should the keys still miss the menu, what they left open is closed and the
# menu opened once more.
for try in 1 2 3; do
  xdotool mousemove --window "$wid" "${face_point%,*}" "${face_point#*,}" click 3
  wait_menu
  xdotool key Up Return # the last item, "Export scheme..."
  export_dialog=$(wait_window_for 20 --onlyvisible --name '^Export scheme$') && break
  [ "$try" -eq 3 ] && fail "the export dialog did not open"
  echo "the export dialog did not open on try $try" >&2
  close_popups() {
    [ "$(shown_windows)" -eq 1 ] && return 0
    xdotool key Escape
    return 1
  }
  poll 30 close_popups || fail "Escape did not close what was open: $(shown_windows) windows"
done
wait_focus "$export_dialog" "the export dialog"
# The dialog proposes a name; typed over it, the path goes in whole.
xdotool key ctrl+a
xdotool type "$work/scheme.ase"
xdotool key Return
exported() { [ -s "$work/scheme.ase" ]; }
poll 30 exported || fail "no exported file"
# "ASEF", version 1.0, then 21 blocks, what the window shows once each: the
# base, the eleven other wheel cells (the harmonies among them) and the nine
# shades of cell 0.
header=$(head -c 12 "$work/scheme.ase" | od -An -tx1 | tr -d ' \n')
[ "$header" = "415345460001000000000015" ] || fail "exported file starts with $header"

step "closing the window ends the program with status 0"
close_program

step "(i) a palette file named on the command line opens in a Palette window"
printf 'GIMP Palette\nName: Project\n#\n 18  52  86\tInk\n250 240 230\tPaper\n' >"$work/project.gpl"
start_program "$work/project.gpl"
palette_title='project.gpl – Palette'
pwid=$(wait_window --all --onlyvisible --pid "$app_pid" --name '^project\.gpl') ||
  fail "no Palette window for project.gpl"
# Waits until the palette window's title is $1.
expect_palette_title() {
  local name=
  titled() {
    name=$(xdotool getwindowname "$pwid")
    [ "$name" = "$1" ]
  }
  poll 30 titled "$1" || fail "the Palette window is titled [$name], expected [$1]"
}
expect_palette_title "$palette_title"

step "(j) Add scheme (Ctrl+Shift+A) adds the scheme of red and marks the palette changed"
focus_window "$pwid" "the Palette window"
xdotool key ctrl+shift+a
expect_palette_title 'project.gpl* – Palette'
# The window with its cells: the two of the file, then the scheme's.
read -r px py pw ph <<<"$(client_area "$pwid")"
palette_shot="${screenshot%.png}-palette.png"
shown=
shows_five() {
  import -window root "$work/shot.png"
  convert "$work/shot.png" -crop "${pw}x${ph}+${px}+${py}" +repage "$palette_shot"
  shown=$(convert "$palette_shot" -format %c histogram:info:- | grep -o -i -E '#(123456|FAF0E6|FF0000|00FFFF|FF8100)' | sort -u | wc -l)
  [ "$shown" -eq 5 ]
}
poll 30 shows_five || fail "the Palette window shows $shown of the five colors looked for"

step "(k) Ctrl+S saves the palette in its own file and format"
xdotool key ctrl+s
expect_palette_title "$palette_title"
head -n 5 "$work/project.gpl" | tr '\t' '|' >"$work/saved-head"
printf 'GIMP Palette\nName: Project\nColumns: 0\n#\n 18  52  86|Ink\n' | cmp -s - "$work/saved-head" ||
  fail "the saved palette starts: $(cat "$work/saved-head")"
grep -q -P '^250 240 230\tPaper$' "$work/project.gpl" || fail "the file's second color is gone"
grep -q -P '^255   0   0\tOriginal Color$' "$work/project.gpl" || fail "no base color in the saved file"
grep -q -P '^  0 255 255\tComplementary Color$' "$work/project.gpl" || fail "no complementary color in the saved file"
colors=$(grep -c -P '^ *[0-9]+ +[0-9]+ +[0-9]+\t' "$work/project.gpl")
# The two of the file, the base, the eleven other wheel cells and the eight
# shades of cell 0 that are not the base.
[ "$colors" -eq 22 ] || fail "the saved palette holds $colors colors, expected 22"

step "(l) closing the main window asks about a changed palette; Escape keeps both open"
xdotool key ctrl+b # the base color once more: a change
expect_palette_title 'project.gpl* – Palette'
"$close_window" "$wid"
question=$(wait_window --onlyvisible --name '^Unsaved palette$') ||
  fail "no question about the unsaved palette"
wait_focus "$question" "the question about the unsaved palette"
xdotool key Escape
wait_gone '^Unsaved palette$'
kill -0 "$app_pid" 2>/dev/null || fail "the program ended with an unsaved palette"
[ "$(grep -c -P '^ *[0-9]+ +[0-9]+ +[0-9]+\t' "$work/project.gpl")" -eq 22 ] || fail "the palette file changed"
focus_window "$pwid" "the Palette window"
xdotool key ctrl+z # back to what was saved: nothing to ask
expect_palette_title "$palette_title"
close_program

# The same program under a window manager, which frames its windows.
step "under openbox"
"$openbox" --sm-disable --config-file /dev/null >"$work/openbox.log" 2>&1 &
wm_pid=$!
# A window manager that has taken the screen names its check window on the
# root window, and the check window names the window manager.
wm_running() {
  kill -0 "$wm_pid" 2>/dev/null || fail "openbox ended: $(cat "$work/openbox.log")"
  local check
  check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p')
  [ -n "$check" ] && xprop -id "$check" _NET_WM_NAME 2>/dev/null | grep -q '"Openbox"'
}
poll 60 wm_running || fail "openbox did not take the screen: $(cat "$work/openbox.log")"
start_program

step "(g) a right click on the button opens only the color dialog, its frame just below the button"
# The frame's top-left corner 2 pixels left of the button and 2 below it;
# the button lies at (24, 24) in the window and is 73 pixels high.
want="$((win_x + 24 - 2)),$((win_y + 24 + 73 + 2))"
# Prints where the color dialog's frame is once it is at $want, or where it
# was last.
dialog_frame() {
  local frame='' extents left top dx dy _
  frame_in_place() {
    extents=$(xprop -id "$dialog" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ' ')
    [ -n "$extents" ] || return 1
    IFS=, read -r left _ top _ <<<"$extents"
    read -r dx dy _ <<<"$(client_area "$dialog")"
    frame="$((dx - left)),$((dy - top))"
    [ "$frame" = "$want" ]
  }
  poll 30 frame_in_place || true
  echo "$frame"
}
xdotool mousemove --window "$wid" 60 60 click 3
dialog=$(wait_window --onlyvisible --name '^Select Color$') || fail "the color dialog did not open"
frame=$(dialog_frame)
[ "$frame" = "$want" ] || fail "the dialog's frame is at ${frame:-?}, expected $want"
wait_focus "$dialog" "the color dialog"
xdotool key Escape
wait_gone '^Select Color$'
sleep 0.3 # a menu would open at once
[ "$(shown_windows)" -eq 1 ] || fail "a right click on the button left $(shown_windows) windows open"

step "(h) after a menu and a dialog, Ctrl+C copies what is under the mouse: the base"
# The window manager gives the focus back once the dialog has gone.
wait_focus "$wid" "the window"
xdotool mousemove --window "$wid" "$(wheel_cell 2 | cut -d, -f1)" "$(wheel_cell 2 | cut -d, -f2)" click 3
wait_menu
xdotool key Escape
wait_menu_gone
xdotool key F2
report=$(wait_window --onlyvisible --name '^Scheme report$') || fail "the scheme report did not open"
wait_focus "$report" "the scheme report"
xdotool key Escape
wait_gone '^Scheme report$'
wait_focus "$wid" "the window"
xdotool mousemove --window "$wid" "${face_point%,*}" "${face_point#*,}"
xdotool key ctrl+c
expect_clipboard "#FF0000"
close_program
echo "screenshot: $screenshot"
