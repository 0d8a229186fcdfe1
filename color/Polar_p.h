// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// The polar forms LCh(ab) and OKLCH of the two Lab spaces (not part of the
// API): chroma and hue of (a, b) and back.

#include <colorwheel/color/ColorSpaces.h>

#include <cmath>
#include <numbers>

namespace cw::detail {

struct TPolar {
    double C, h;
};

/// Chroma and hue in degrees of (a, b). A chroma below PowerlessChroma is
/// the rounding of an achromatic color, whose hue CSS Color 4 calls
/// powerless: the hue is 0 then, as a gray's HSV hue is.
inline TPolar ToPolar(double a, double b, double PowerlessChroma) {
    const double c = std::hypot(a, b);
    if (c < PowerlessChroma) return {c, 0.0};
    return {c, NormalizedHue(std::atan2(b, a) * 180.0 / std::numbers::pi)};
}

/// (a, b) of chroma C and hue h in degrees.
inline void FromPolar(double C, double h, double& a, double& b) {
    const double radians = h * std::numbers::pi / 180.0;
    a = C * std::cos(radians);
    b = C * std::sin(radians);
}

} // namespace cw::detail
