// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// CSS Color 4 text of a color in the continuous color spaces: oklch(),
/// oklab(), lab(), lch() and color() in srgb, srgb-linear and xyz-d65, each
/// component a plain number
/// (no percentages), with enough decimals that the text reads back to the
/// same bytes and without trailing zeros. lab() and lch() are relative to D50,
/// as CSS defines them; the hue of a gray is 0.

#include <colorwheel/color/ColorExport.h>
#include <colorwheel/color/ColorTypes.h>

#include <string>

/// "oklch(0.627955 0.257683 29.2339)": L 0..1, chroma, hue in degrees.
CW_COLOR_EXPORT std::string ColorToCssOklch(TColor Color);
/// "oklab(0.627955 0.224863 0.125846)".
CW_COLOR_EXPORT std::string ColorToCssOklab(TColor Color);
/// "lab(54.2905 80.8049 69.891)": L 0..100 and a, b under D50.
CW_COLOR_EXPORT std::string ColorToCssLab(TColor Color);
/// "lch(54.2905 106.8372 40.8526)".
CW_COLOR_EXPORT std::string ColorToCssLch(TColor Color);
/// "color(srgb 1 0.505882 0)": the channels 0..1.
CW_COLOR_EXPORT std::string ColorToCssSrgb(TColor Color);
/// "color(srgb-linear 1 0.219526 0)": linear light 0..1.
CW_COLOR_EXPORT std::string ColorToCssSrgbLinear(TColor Color);
/// "color(xyz-d65 0.412391 0.212639 0.019331)": CIE XYZ under D65, white Y = 1.
CW_COLOR_EXPORT std::string ColorToCssXyzD65(TColor Color);

/// V as a CSS number with at most Decimals places, without trailing zeros
/// ("0.5", "-12", "0" for -0.00001 at four places), whatever the C locale.
CW_COLOR_EXPORT std::string CssNumber(double V, int Decimals);
