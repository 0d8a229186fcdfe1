#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the colorwheel authors
# SPDX-License-Identifier: MIT

# Installs the build into a fresh prefix and builds the examples against that
# install alone, as a program outside this tree is built: once with CMake's
# find_package(ColorWheel) and once with pkg-config and the compiler. Each
# program then runs on the offscreen platform with every symbol bound at
# start, so that a header, a symbol or a library missing from the install
# fails here.
# Usage: check-examples.sh SOURCE_DIR BUILD_DIR WORK_DIR [COMPILER_FLAG...]
set -euo pipefail
src=$1 build=$2 work=$3
shift 3
flags=("$@")
rm -rf "$work"
mkdir -p "$work"
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log"

# The examples see the install and the system, nothing of the source tree.
echo "== find_package(ColorWheel) from $prefix"
cmake -S "$src/examples" -B "$work/cmake" -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_CXX_FLAGS="${flags[*]} -Wall -Wextra -Wpedantic -Werror" >"$work/configure.log" ||
  { cat "$work/configure.log"; exit 1; }
cmake --build "$work/cmake" -j 2

echo "== pkg-config"
pcdir=$(dirname "$(find "$prefix" -name colorwheel-controls.pc)")
export PKG_CONFIG_PATH=$pcdir
libdir=$(pkg-config --variable=libdir colorwheel-controls)
mkdir -p "$work/pkg-config"
for example in palette_picker color_button_form; do
  # Qt's headers ask for position-independent code, as for any Qt program.
  # shellcheck disable=SC2046 # the flags are words
  g++ -std=c++20 -fPIC -Wall -Wextra -Wpedantic -Werror "${flags[@]}" \
    $(pkg-config --cflags colorwheel-controls colorwheel-color) \
    "$src/examples/$example/main.cpp" -o "$work/pkg-config/$example" \
    $(pkg-config --libs colorwheel-controls colorwheel-color) -Wl,-rpath,"$libdir"
done

# A GUI program runs until it is closed: one that is still running after a
# few seconds has loaded, bound its symbols and shown its window.
printf 'JASC-PAL\r\n0100\r\n4\r\n0 0 255\r\n255 0 0\r\n0 255 0\r\n255 255 0\r\n' >"$work/four.pal"
run() {
  local out=$work/$(basename "$(dirname "$1")")-$(basename "$1").out status=0
  QT_QPA_PLATFORM=offscreen LD_BIND_NOW=1 timeout 3 "$@" >"$out" 2>&1 || status=$?
  if [ "$status" -ne 124 ]; then
    echo "FAIL: $* ended with status $status before it was closed:"
    cat "$out"
    return 1
  fi
  cat "$out"
}
failures=0
for dir in "$work/cmake" "$work/pkg-config"; do
  run "$dir/palette_picker" "$work/four.pal" || failures=$((failures + 1))
  grep -q "four.pal: 4 colors by hue" "$work/$(basename "$dir")-palette_picker.out" ||
    { echo "FAIL: $dir/palette_picker did not load the palette"; failures=$((failures + 1)); }
  run "$dir/color_button_form" || failures=$((failures + 1))
  grep -q "#202020 on #FFF0E0" "$work/$(basename "$dir")-color_button_form.out" ||
    { echo "FAIL: $dir/color_button_form showed no contrast"; failures=$((failures + 1)); }
done
[ "$failures" -eq 0 ] || exit 1
echo "examples built and ran against $prefix with find_package and with pkg-config"
