// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/color/CIELab.h>

#include "Polar_p.h"
#include <colorwheel/color/SRGB.h>
#include <colorwheel/color/SysColors.h>

#include <algorithm>
#include <cmath>

namespace {

// Converts between XYZ, L\*a\*b\*, its polar form and byte colors. The cube-root curve f and its
// inverse carry the two basic conversions, which take the reference white from the caller. The
// byte-color pair fixes that white to D65, while the D50 pair adapts the XYZ value before or after
// the conversion, so that value and white belong together.
constexpr double epsilon = 216.0 / 24389.0; // (6/29)^3
constexpr double kappa = 24389.0 / 27.0;    // (29/3)^3

// Grays come out of the arithmetic with chromas below 1e-12, every other
// byte color far above this.
constexpr double powerlessChroma = 1e-7;

double f(double t) {
    // Both branches give 6/29 at epsilon: the cube root of (6/29)^3, and (8 + 16) / 116. The
    // straight part keeps the slope finite near 0 and takes negative t as well.
    return t > epsilon ? std::cbrt(t) : (kappa * t + 16.0) / 116.0;
}

double inverseF(double ft) {
    const double cube = ft * ft * ft;
    // Testing the cube picks the same branch as f did, since ft > 6/29 exactly when its cube is
    // above epsilon.
    return cube > epsilon ? cube : (116.0 * ft - 16.0) / kappa;
}

} // namespace

TLab XYZToLab(const TXYZ& XYZ, const TXYZ& White) {
    const double fx = f(XYZ.X / White.X);
    const double fy = f(XYZ.Y / White.Y);
    const double fz = f(XYZ.Z / White.Z);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

TXYZ LabToXYZ(const TLab& Lab, const TXYZ& White) {
    const double fy = (Lab.L + 16.0) / 116.0;
    const double fx = fy + Lab.a / 500.0;
    const double fz = fy - Lab.b / 200.0;
    // Y straight from L: the same split as f's, at L = κε = 8.
    const double y = Lab.L > kappa * epsilon ? fy * fy * fy : Lab.L / kappa;
    return {White.X * inverseF(fx), White.Y * y, White.Z * inverseF(fz)};
}

TLCH LabToLCH(const TLab& Lab) {
    const cw::detail::TPolar polar = cw::detail::ToPolar(Lab.a, Lab.b, powerlessChroma);
    return {Lab.L, polar.C, polar.h};
}

TLab LCHToLab(const TLCH& LCH) {
    TLab lab{LCH.L, 0.0, 0.0};
    cw::detail::FromPolar(std::max(LCH.C, 0.0), LCH.h, lab.a, lab.b);
    return lab;
}

TLab ColorToLab(TColor Color) {
    return XYZToLab(LinearSRGBToXYZ(RGBToLinearSRGB(ColorToRGBRec(Color))), D65White);
}

TRGB LabToRGB(const TLab& Lab) {
    return SRGBToRGB(LinearSRGBToSRGB(XYZToLinearSRGB(LabToXYZ(Lab, D65White))));
}

TLab XYZToLabD50(const TXYZ& XYZ) {
    return XYZToLab(D65ToD50(XYZ), D50White);
}

TXYZ LabD50ToXYZ(const TLab& Lab) {
    return D50ToD65(LabToXYZ(Lab, D50White));
}
