// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/color/CIEXYZ.h>

#include "Matrix3_p.h"

namespace {

using cw::detail::Diagonal;
using cw::detail::Inverse;
using cw::detail::Product;
using cw::detail::TMatrix3;
using cw::detail::Transform;
using cw::detail::TVector3;

// The Bradford cone response matrix.
constexpr TMatrix3 Bradford{{
    {0.8951, 0.2664, -0.1614},
    {-0.7502, 1.7135, 0.0367},
    {0.0389, -0.0685, 1.0296},
}};

constexpr TVector3 vector(const TXYZ& xyz) {
    return {xyz.X, xyz.Y, xyz.Z};
}

// Von Kries scaling of the cone responses from white From to white To.
constexpr TMatrix3 adaptation(const TXYZ& fromWhite, const TXYZ& toWhite) {
    const TVector3 from = Transform(Bradford, vector(fromWhite));
    const TVector3 to = Transform(Bradford, vector(toWhite));
    // Applied right to left: XYZ to cone responses, each response scaled by to / from, then back
    // to XYZ. For fromWhite the scaling cancels its own responses and leaves those of toWhite, so
    // no response of fromWhite may be 0.
    return Product(
        Inverse(Bradford),
        Product(Diagonal({to[0] / from[0], to[1] / from[1], to[2] / from[2]}), Bradford));
}

constexpr TMatrix3 D65ToD50Matrix = adaptation(D65White, D50White);
// Inverting the forward matrix, not building a second adaptation, makes the two undo each other up
// to rounding. Both are compile-time constants and depend on no initialization order.
constexpr TMatrix3 D50ToD65Matrix = Inverse(D65ToD50Matrix);

TXYZ transformed(const TMatrix3& m, const TXYZ& xyz) {
    const TVector3 v = Transform(m, vector(xyz));
    return {v[0], v[1], v[2]};
}

} // namespace

TXYZ D65ToD50(const TXYZ& XYZ) {
    return transformed(D65ToD50Matrix, XYZ);
}

TXYZ D50ToD65(const TXYZ& XYZ) {
    return transformed(D50ToD65Matrix, XYZ);
}
