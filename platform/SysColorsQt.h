// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// The system color table from Qt's palette. The color model keeps the table
/// (color/SysColors.h); this fills it from the desktop's palette.

#include <colorwheel/color/SysColors.h>
#include <colorwheel/platform/PlatformExport.h>

#include <optional>

class QPalette;

/// The palette's color for a system color value (top bit set), or nothing
/// for the entries Qt's palette has no role for (captions, desktop,
/// gradients), which keep their classic values.
CW_PLATFORM_EXPORT std::optional<TColor> PaletteSysColor(const QPalette& Palette, TColor SysColor);
/// The classic table with every entry that has a palette role replaced.
CW_PLATFORM_EXPORT TSysColorTable SysColorsFromPalette(const QPalette& Palette);
/// Installs SysColorsFromPalette of the application's palette when a
/// QApplication exists, and follows later palette changes; without one the
/// table stays as it is (the classic defaults until someone installs one).
/// The program calls it once after creating its QApplication; tests instead
/// install a fixed table with SetSysColors.
CW_PLATFORM_EXPORT void LoadSysColorsFromApplication();
