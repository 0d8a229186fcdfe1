// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// The custom-colors text of the system color dialog: one "ColorA=BBGGRR" line
/// per slot, "A" to "P" for slots 0 to 15, six hexadecimal digits of a TColor
/// 0x00BBGGRR (blue first). Qt-free.

#include <colorwheel/color/ColorTypes.h>
#include <colorwheel/platform/PlatformExport.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

/// Number of custom color slots of the system color dialog.
inline constexpr int CustomColorCount = 16;

/// The sixteen slots; an empty optional is a slot the text leaves unset.
using TCustomColorSlots = std::array<std::optional<TColor>, CustomColorCount>;

/// Reads the lines (separated by CR LF, CR or LF). A line that is not exactly
/// "Color", a letter A..P, "=" and six hexadecimal digits is skipped, and so is
/// a second line for a slot already read; the slots without a valid line stay
/// unset. Never fails.
CW_PLATFORM_EXPORT TCustomColorSlots ReadCustomColors(std::string_view Text);

/// "Color", the slot letter, "=" and six upper-case hexadecimal digits of the
/// color's low 24 bits. Slot must lie in 0..15.
CW_PLATFORM_EXPORT std::string CustomColorLine(int Slot, TColor Color);

/// One line per set slot in slot order, each followed by CR LF (the form of
/// TStrings::Text).
CW_PLATFORM_EXPORT std::string WriteCustomColors(const TCustomColorSlots& Slots);
