// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// System color resolution: the table behind every TColor with the top bit set.

#include <colorwheel/color/ColorExport.h>
#include <colorwheel/color/ColorTypes.h>

#include <array>

/// Number of slots in the system color table (indices 0..30 are defined).
inline constexpr int SysColorCount = 31;
/// The system colors by their index, each a plain color.
using TSysColorTable = std::array<TColor, SysColorCount>;

/// The classic desktop defaults, used until the platform installs a table.
CW_COLOR_EXPORT const TSysColorTable& ClassicSysColors();
/// Replaces the whole table (the platform fills it from the desktop palette;
/// tests install a fixed one).
CW_COLOR_EXPORT void SetSysColors(const TSysColorTable& table);
/// The current table.
CW_COLOR_EXPORT const TSysColorTable& SysColors();
/// The plain 0x00BBGGRR color of system color index (Index AND 0xFF); an
/// index past the table gives black.
CW_COLOR_EXPORT TColor GetSysColor(int Index);
/// A negative value resolves through GetSysColor(value AND 0xFF); every other
/// value is returned unchanged.
CW_COLOR_EXPORT TColor ColorToRGB(TColor Color);
/// ColorToRGB, then r, g, b from bits 0..23 (special values read as white).
CW_COLOR_EXPORT TRGB ColorToRGBRec(TColor Color);
