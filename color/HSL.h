#pragma once
// HSL in doubles 0..1 and the CMYK reading of a color value's raw bytes.

#include <colorwheel/color/ColorExport.h>
#include <colorwheel/color/ColorTypes.h>

#include <cstdint>

CW_COLOR_EXPORT void RGBToHSL(TRGB rgb, double& H, double& S, double& L);
CW_COLOR_EXPORT void ColorToHSL(TColor Color, double& H, double& S, double& L);
CW_COLOR_EXPORT TRGB HSLToRGB(double H, double S, double L);
CW_COLOR_EXPORT TColor HSLToColor(double H, double S, double L);
CW_COLOR_EXPORT double HueToChannel(double p, double q, double h);

/// The four bytes of the stored value, most significant first; no conversion
/// and no system color resolution.
struct TCMYKReading {
    std::uint8_t C{0}; // bits 24..31
    std::uint8_t M{0}; // bits 16..23
    std::uint8_t Y{0}; // bits 8..15
    std::uint8_t K{0}; // bits 0..7
};
CW_COLOR_EXPORT TCMYKReading ColorToCMYKReading(TColor Color);
