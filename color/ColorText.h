// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// Text forms of colors: HTML codes, the color-name table and palette lines.

#include <colorwheel/color/ColorExport.h>
#include <colorwheel/color/ColorTypes.h>
#include <colorwheel/color/Exceptions.h>

#include <span>
#include <string>
#include <string_view>

/// A color name with its value.
struct TColorName {
    std::string_view Name; ///< The name, as "clRed" or "clBtnFace".
    TColor Value;          ///< Its color value.
};
/// The 186 names in their fixed order; value to name takes the first match.
CW_COLOR_EXPORT std::span<const TColorName> ColorNameTable();

/// `#RRGGBB` read from the stored bytes; "none" for clNone when NoneAsText.
CW_COLOR_EXPORT std::string ColorToHTML(TColor Color, bool NoneAsText);
/// The first table name of the value, else "$" and eight hex digits.
CW_COLOR_EXPORT std::string ColorToString(TColor Color);
/// The value of a table name, the case of ASCII letters ignored.
CW_COLOR_EXPORT bool IdentToColor(const std::string& Name, TColor& Color);
/// A name (case ignored), an integer, `#RRGGBB` or `#RGB`; else EConvertError.
CW_COLOR_EXPORT TColor StringToColor(const std::string& S);
/// StringToColor without the exception: false when the text is no color.
CW_COLOR_EXPORT bool TryStringToColor(const std::string& S, TColor& Color);
/// Integer syntax of the text conversions: blanks, sign, decimal digits or
/// hex after $, x, X or 0x; the whole text consumed. Hexadecimal digits give
/// a 32-bit pattern (up to FFFFFFFF, so $FF00000F is clBtnFace); decimal must
/// fit in a signed 32-bit integer. False on failure, Value then untouched.
CW_COLOR_EXPORT bool TryStrToInt(const std::string& S, int& Value);
/// "clCustom", "clTransparent", else ColorToString.
CW_COLOR_EXPORT std::string ColorToPaletteText(TColor Color);
/// Reads every form that ColorToPaletteText writes, plus "r g b"; raises
/// EConvertError("Invalid RGB format").
CW_COLOR_EXPORT TColor PaletteTextToColor(const std::string& S);
/// Three integers separated by single spaces, each taken as its low byte.
CW_COLOR_EXPORT TRGB RGBTextToRGB(const std::string& S);
