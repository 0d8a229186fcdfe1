// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// Copy formats: templates written with the palette's hint tokens that turn a
// color into clipboard text, and the reader of pasted color text. Qt-free.

#include <colorwheel/color/ColorTypes.h>

#include <optional>
#include <span>
#include <string>

struct TCopyFormat {
    std::string Name;
    std::string Template; // hint tokens: %HTML%, %RGB_R%, %HSV_H%, ...
};

/// The copy formats' own tokens beside the hint tokens: the color as a CSS
/// function, precise enough to paste back as the same color. hsl(h, s%, l%):
inline constexpr char CssHslToken[] = "%CSS_HSL%";
/// oklch(L C h), oklab(L a b), lab(L a b) and lch(L C h) (D50) and
/// color(srgb r g b), as CssColorSpaces.h writes them.
inline constexpr char CssOklchToken[] = "%CSS_OKLCH%";
inline constexpr char CssOklabToken[] = "%CSS_OKLAB%";
inline constexpr char CssLabToken[] = "%CSS_LAB%";
inline constexpr char CssLchToken[] = "%CSS_LCH%";
inline constexpr char CssSrgbToken[] = "%CSS_SRGB%";

/// The formats every user has, "HTML" first (the default).
std::span<const TCopyFormat> BuiltInCopyFormats();

/// Template expanded for Color; a system color is resolved first, so the
/// text always gives the color as it is seen.
std::string CopyText(const std::string& Template, TColor Color);

/// A plain color 0x00BBGGRR from pasted text: every CSS form (ParseCssColor:
/// "rebeccapurple", #F80, #FF8100CC, rgb(255 129 0 / 50%), hsl(30, 100%,
/// 50%), oklch(0.7 0.15 40), lab(), lch(), oklab(), color(srgb ...), ...,
/// gamut-mapped into sRGB), every form of a palette line (clRed, "255 129
/// 0", $000081FF, 33023), and six hexadecimal digits without "#". Blanks
/// around the text are ignored; system colors are resolved. Nothing for any
/// other text, for the markers (clNone, clTransparent, ...) and for integers
/// past 24 bits. What a built-in format copies reads back as the same color.
std::optional<TColor> ParsePastedColor(const std::string& Text);
