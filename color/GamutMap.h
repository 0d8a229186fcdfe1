// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// Gamut mapping into sRGB as CSS Color 4 specifies it
/// (https://www.w3.org/TR/css-color-4/, "Binary search gamut mapping with
/// local MINDE"): keep the OKLCH lightness and hue, reduce the chroma by
/// binary search until the color clipped into sRGB is within the just
/// noticeable difference ΔEOK 0.02 of the reduced color, and take that
/// clipped color. An sRGB color comes back as it is.

#include <colorwheel/color/ColorExport.h>
#include <colorwheel/color/ColorSpaces.h>
#include <colorwheel/color/ColorTypes.h>

/// The CSS Color 4 gamut-mapped sRGB color of Color, every channel 0..1.
/// Lightness 1 and above is white, 0 and below black. A component that is
/// not a finite number is taken as 0 (an infinite chroma as the largest).
CW_COLOR_EXPORT TSRGB GamutMapToSRGB(const TOKLCH& Color);
/// The largest OKLCH chroma that sRGB holds at lightness L and hue h, to
/// 1e-7; 0 at lightness 0 and 1 and beyond.
CW_COLOR_EXPORT double MaxSRGBChroma(double L, double h);
///@{
/// GamutMapToSRGB rounded to bytes.
CW_COLOR_EXPORT TRGB OKLCHToRGB(const TOKLCH& Color);
CW_COLOR_EXPORT TColor OKLCHToColor(const TOKLCH& Color);
///@}
