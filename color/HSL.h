// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// HSL in doubles 0..1 and the CMYK reading of a color value's raw bytes.

#include <colorwheel/color/ColorExport.h>
#include <colorwheel/color/ColorTypes.h>

#include <cstdint>

/// Hue, saturation and lightness of rgb, each 0..1 (the hue as a fraction
/// of the circle, 0 for a gray).
CW_COLOR_EXPORT void RGBToHSL(TRGB rgb, double& H, double& S, double& L);
/// RGBToHSL of ColorToRGBRec(Color): system colors resolved.
CW_COLOR_EXPORT void ColorToHSL(TColor Color, double& H, double& S, double& L);
/// The color of hue, saturation and lightness 0..1, each channel rounded.
CW_COLOR_EXPORT TRGB HSLToRGB(double H, double S, double L);
/// RGBRecToColor of HSLToRGB.
CW_COLOR_EXPORT TColor HSLToColor(double H, double S, double L);
/// One channel 0..1 of the HSL conversion: hue h (a fraction of the circle,
/// one turn corrected) between the bounds p and q.
CW_COLOR_EXPORT double HueToChannel(double p, double q, double h);

/// The four bytes of the stored value, most significant first; no conversion
/// and no system color resolution.
struct TCMYKReading {
    std::uint8_t C{0}; ///< bits 24..31
    std::uint8_t M{0}; ///< bits 16..23
    std::uint8_t Y{0}; ///< bits 8..15
    std::uint8_t K{0}; ///< bits 0..7
};
/// The four bytes of Color as TCMYKReading.
CW_COLOR_EXPORT TCMYKReading ColorToCMYKReading(TColor Color);
