#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the colorwheel authors
# SPDX-License-Identifier: MIT

# Installs a build into a fresh root with the prefix /usr and checks that every
# file is where a desktop, a software centre and man look for it, and that the
# files refer to each other correctly.
# Usage: check-install.sh BUILD_DIR ROOT VERSION DESIGNER_PLUGIN
set -euo pipefail
build=$1 root=$2 version=$3 designer_plugin=$4
id=org.colorwheel.ColorWheel

rm -rf "$root"
cmake --install "$build" --prefix "$root/usr" >/dev/null
usr=$root/usr
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

programs=(colorwheel colortool)
expected=(
  share/applications/$id.desktop
  share/metainfo/$id.metainfo.xml
  share/icons/hicolor/scalable/apps/$id.svg
  share/man/man1/colorwheel.1.gz
  share/man/man1/colortool.1.gz
  share/doc/colorwheel/changelog.gz
  share/doc/colorwheel/changelog.Debian.gz
  "$designer_plugin"
)
sizes=(16 22 24 32 48 64 128 256 512)
for s in "${sizes[@]}"; do expected+=("share/icons/hicolor/${s}x${s}/apps/$id.png"); done
for f in "${expected[@]}"; do
  [ -f "$usr/$f" ] || fail "not installed: $f"
done

# The installed programs run from the prefix and report this version, the
# copyright and the license.
# REUSE-IgnoreStart
notice="Copyright 2026 the colorwheel authors
License: MIT <https://spdx.org/licenses/MIT.html>"
for p in "${programs[@]}"; do
  exe=$usr/bin/$p
  [ -x "$exe" ] || { fail "not installed: bin/$p"; continue; }
  out=$("$exe" --version 2>&1) || fail "$p --version failed: $out"
  [ "$out" = "$p $version"$'\n'"$notice" ] || fail "$p --version printed '$out', not '$p $version' and the notice"
done

# Each package's doc folder holds the machine-readable copyright file; the
# pkg-config files, the CMake package and the metainfo state the license.
docs=("$usr"/share/doc/*/)
[ ${#docs[@]} -eq 3 ] || fail "not three doc folders, one per package: ${docs[*]}"
for doc in "${docs[@]}"; do
  [ "$(head -n 1 "$doc/copyright" 2>/dev/null)" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
    fail "${doc#"$usr/"}copyright is missing or not machine-readable"
done
pcs=$(find "$usr/lib" -path '*/pkgconfig/colorwheel-*.pc')
[ -n "$pcs" ] || fail "no pkg-config file installed"
for pc in $pcs; do
  grep -qx 'License: MIT' "$pc" || fail "$pc has no License: MIT"
done
config=$(find "$usr/lib" -path '*/cmake/ColorWheel/ColorWheelConfig.cmake')
grep -qx '# SPDX-License-Identifier: MIT' "$config" 2>/dev/null || fail "ColorWheelConfig.cmake states no license"
# REUSE-IgnoreEnd

# Each PNG is drawn at the size of its folder.
for s in "${sizes[@]}"; do
  png=$usr/share/icons/hicolor/${s}x${s}/apps/$id.png
  [ -f "$png" ] || continue
  kind=$(file -b "$png")
  [[ $kind == "PNG image data, $s x $s,"* ]] || fail "$png is not $s x $s: $kind"
done

# The menu entry names the installed icon and program.
desktop=$usr/share/applications/$id.desktop
if [ -f "$desktop" ]; then
  icon=$(sed -n 's/^Icon=//p' "$desktop")
  [ -f "$usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "Icon=$icon is not in the hicolor theme"
  exec=$(sed -n 's/^Exec=//p' "$desktop")
  [ -x "$usr/bin/${exec%% *}" ] || fail "Exec=$exec is not an installed program"
  desktop-file-validate "$desktop" | grep -E 'warning:|error:' && fail "installed desktop entry does not validate"
fi

# The metainfo carries this version and agrees with the desktop entry and the
# icons; validate-tree checks the installed tree as a software centre reads it.
metainfo=$usr/share/metainfo/$id.metainfo.xml
if [ -f "$metainfo" ]; then
  grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo has no release $version"
  grep -q "<project_license>MIT</project_license>" "$metainfo" || fail "metainfo has no project_license MIT"
  appstreamcli validate-tree --no-net "$root" >/dev/null || fail "appstreamcli validate-tree failed on $root"
fi

# man finds and formats both pages under the prefix, with this version.
for page in colorwheel colortool; do
  out=$(MANPATH=$usr/share/man MANWIDTH=80 man "$page" 2>&1) || { fail "man $page: $out"; continue; }
  grep -q "colorwheel $version" <<<"$out" || fail "man $page does not show version $version"
done

# colortool(1) describes every command that `colortool --help` lists.
if [ -x "$usr/bin/colortool" ]; then
  page=$(MANPATH=$usr/share/man MANWIDTH=200 man colortool 2>/dev/null) || true
  commands=$("$usr/bin/colortool" --help | sed -n '/^Subcommands:/,$ s/^  \([a-z]\+\) .*/\1/p')
  [ -n "$commands" ] || fail "colortool --help lists no commands"
  for c in $commands; do
    grep -q "^       $c\b" <<<"$page" || fail "colortool(1) does not describe the command $c"
  done
fi

[ "$failures" -eq 0 ] || { echo "$failures failure(s) in $root"; exit 1; }
echo "installed tree in $root is complete"
