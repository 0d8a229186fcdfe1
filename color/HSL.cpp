// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/color/HSL.h>

#include <colorwheel/color/SysColors.h>

#include <algorithm>
#include <cmath>

namespace {

// x in 0..1 to a byte: nearest integer with ties to even (the default
// rounding mode of nearbyint), then clamped. NaN reads as 0.
std::uint8_t toByte(double x) {
    const double scaled = std::nearbyint(x * 255.0);
    if (!(scaled > 0.0)) return 0;
    return static_cast<std::uint8_t>(std::min(scaled, 255.0));
}

} // namespace

void RGBToHSL(TRGB rgb, double& H, double& S, double& L) {
    const double r = rgb.r / 255.0;
    const double g = rgb.g / 255.0;
    const double b = rgb.b / 255.0;
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    L = (max + min) / 2.0;
    if (max == min) {
        H = 0.0;
        S = 0.0;
        return;
    }
    const double delta = max - min;
    S = L < 0.5 ? delta / (max + min) : delta / (2.0 - max - min);
    if (max == r)
        H = (g - b) / delta;
    else if (max == g)
        H = (b - r) / delta + 2.0;
    else
        H = (r - g) / delta + 4.0;
    H /= 6.0;
    if (H < 0.0) H += 1.0;
}

void ColorToHSL(TColor Color, double& H, double& S, double& L) {
    RGBToHSL(ColorToRGBRec(Color), H, S, L);
}

double HueToChannel(double p, double q, double h) {
    if (h < 0.0)
        h += 1.0;
    else if (h > 1.0)
        h -= 1.0;
    if (6.0 * h < 1.0) return p + (q - p) * h * 6.0;
    if (2.0 * h < 1.0) return q;
    if (3.0 * h < 2.0) return p + (q - p) * (2.0 / 3.0 - h) * 6.0;
    return p;
}

TRGB HSLToRGB(double H, double S, double L) {
    // One turn of hue correction only; a hue below -1 or above 2 stays out of
    // range and ends in clamped channels.
    if (H < 0.0)
        H += 1.0;
    else if (H > 1.0)
        H -= 1.0;
    S = std::clamp(S, 0.0, 1.0);
    L = std::clamp(L, 0.0, 1.0);
    if (S == 0.0) return MakeRGB(toByte(L), toByte(L), toByte(L));
    const double q = L <= 0.5 ? L * (1.0 + S) : L + S - L * S;
    const double p = 2.0 * L - q;
    return MakeRGB(toByte(HueToChannel(p, q, H + 1.0 / 3.0)), toByte(HueToChannel(p, q, H)),
                   toByte(HueToChannel(p, q, H - 1.0 / 3.0)));
}

TColor HSLToColor(double H, double S, double L) {
    return RGBRecToColor(HSLToRGB(H, S, L));
}

TCMYKReading ColorToCMYKReading(TColor Color) {
    const auto raw = static_cast<std::uint32_t>(Color);
    return {static_cast<std::uint8_t>(raw >> 24), static_cast<std::uint8_t>(raw >> 16),
            static_cast<std::uint8_t>(raw >> 8), static_cast<std::uint8_t>(raw)};
}
