// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/color/OKLab.h>

#include "Matrix3_p.h"
#include "Polar_p.h"
#include "SRGBMatrix_p.h"
#include <colorwheel/color/SRGB.h>
#include <colorwheel/color/SysColors.h>

#include <algorithm>
#include <cmath>

namespace {

using cw::detail::Inverse;
using cw::detail::Product;
using cw::detail::TMatrix3;
using cw::detail::Transform;
using cw::detail::TVector3;

// M1 and M2 as CSS Color 4 gives them. They agree with the ten-digit
// matrices of Ottosson's post to 6e-8; their extra digits make M1 map the
// D65 white to cone responses (1, 1, 1) and M2 map those to (1, 0, 0).
constexpr TMatrix3 XYZToLMS{{
    {0.8190224379967030, 0.3619062600528904, -0.1288737815209879},
    {0.0329836539323885, 0.9292868615863434, 0.0361446663506424},
    {0.0481771893596242, 0.2642395317527308, 0.6335478284694309},
}};
constexpr TMatrix3 LMSToLab{{
    {0.2104542683093140, 0.7936177747023054, -0.0040720430116193},
    {1.9779985324311684, -2.4285922420485799, 0.4505937096174110},
    {0.0259040424655478, 0.7827717124575296, -0.8086757549230774},
}};
constexpr TMatrix3 LMSToXYZ = Inverse(XYZToLMS);
constexpr TMatrix3 LabToLMS = Inverse(LMSToLab);

constexpr TMatrix3 LinearSRGBToLMS = Product(XYZToLMS, cw::detail::LinearSRGBToXYZMatrix);
constexpr TMatrix3 LMSToLinearSRGB = Inverse(LinearSRGBToLMS);

// Grays come out of the arithmetic with chromas below 1e-14, every other
// byte color above 1e-3.
constexpr double powerlessChroma = 1e-9;

TOKLab labOfLMS(const TVector3& lms) {
    const TVector3 lab =
        Transform(LMSToLab, {std::cbrt(lms[0]), std::cbrt(lms[1]), std::cbrt(lms[2])});
    return {lab[0], lab[1], lab[2]};
}

TVector3 lmsOfLab(const TOKLab& lab) {
    const TVector3 root = Transform(LabToLMS, TVector3{lab.L, lab.a, lab.b});
    return {root[0] * root[0] * root[0], root[1] * root[1] * root[1], root[2] * root[2] * root[2]};
}

} // namespace

TOKLab XYZToOKLab(const TXYZ& XYZ) {
    return labOfLMS(Transform(XYZToLMS, TVector3{XYZ.X, XYZ.Y, XYZ.Z}));
}

TXYZ OKLabToXYZ(const TOKLab& Lab) {
    const TVector3 xyz = Transform(LMSToXYZ, lmsOfLab(Lab));
    return {xyz[0], xyz[1], xyz[2]};
}

TOKLab LinearSRGBToOKLab(const TLinearSRGB& Color) {
    return labOfLMS(Transform(LinearSRGBToLMS, TVector3{Color.r, Color.g, Color.b}));
}

TLinearSRGB OKLabToLinearSRGB(const TOKLab& Lab) {
    const TVector3 rgb = Transform(LMSToLinearSRGB, lmsOfLab(Lab));
    return {rgb[0], rgb[1], rgb[2]};
}

TOKLCH OKLabToOKLCH(const TOKLab& Lab) {
    const cw::detail::TPolar polar = cw::detail::ToPolar(Lab.a, Lab.b, powerlessChroma);
    return {Lab.L, polar.C, polar.h};
}

TOKLab OKLCHToOKLab(const TOKLCH& LCH) {
    TOKLab lab{LCH.L, 0.0, 0.0};
    cw::detail::FromPolar(std::max(LCH.C, 0.0), LCH.h, lab.a, lab.b);
    return lab;
}

double DeltaEOK(const TOKLab& A, const TOKLab& B) {
    const double dL = A.L - B.L, da = A.a - B.a, db = A.b - B.b;
    return std::sqrt(dL * dL + da * da + db * db);
}

TOKLab ColorToOKLab(TColor Color) {
    return LinearSRGBToOKLab(RGBToLinearSRGB(ColorToRGBRec(Color)));
}

TOKLCH ColorToOKLCH(TColor Color) {
    return OKLabToOKLCH(ColorToOKLab(Color));
}
