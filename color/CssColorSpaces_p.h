// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// The rows of the CSS color function table for the continuous color spaces
// (not part of the API): oklab(), oklch(), lab(), lch() and color() in the
// predefined spaces srgb, srgb-linear, xyz, xyz-d65 and xyz-d50. Each takes
// the three components of the modern syntax (no commas) as CSS Color 4
// reads them and gamut-maps a color outside sRGB as CSS does.

#include <colorwheel/color/CssColor.h>

namespace cw::detail {

std::optional<TColor> CssOklabColor(const TCssArguments& Arguments);
std::optional<TColor> CssOklchColor(const TCssArguments& Arguments);
std::optional<TColor> CssLabColor(const TCssArguments& Arguments);
std::optional<TColor> CssLchColor(const TCssArguments& Arguments);
std::optional<TColor> CssSrgbColor(const TCssArguments& Arguments);
std::optional<TColor> CssSrgbLinearColor(const TCssArguments& Arguments);
std::optional<TColor> CssXyzD65Color(const TCssArguments& Arguments);
std::optional<TColor> CssXyzD50Color(const TCssArguments& Arguments);

} // namespace cw::detail
