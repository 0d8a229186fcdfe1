// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// 3×3 matrices of the color-space conversions (not part of the API). The
// matrices a conversion publishes are written down once; their products and
// inverses are computed here at compile time, so that the two directions of
// a conversion are inverse to the last bits of a double.

#include <array>

namespace cw::detail {

using TVector3 = std::array<double, 3>;
using TMatrix3 = std::array<TVector3, 3>;

/// m v.
constexpr TVector3 Transform(const TMatrix3& m, const TVector3& v) {
    return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2],
            m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
            m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

/// a b: b applied first.
constexpr TMatrix3 Product(const TMatrix3& a, const TMatrix3& b) {
    TMatrix3 product{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k)
                product[i][j] += a[i][k] * b[k][j];
    return product;
}

/// The inverse by cofactors; every matrix inverted here is far from singular.
constexpr TMatrix3 Inverse(const TMatrix3& m) {
    const auto cofactor = [&m](int row, int col) {
        const int r0 = (row + 1) % 3, r1 = (row + 2) % 3;
        const int c0 = (col + 1) % 3, c1 = (col + 2) % 3;
        return m[r0][c0] * m[r1][c1] - m[r0][c1] * m[r1][c0];
    };
    const double det =
        m[0][0] * cofactor(0, 0) + m[0][1] * cofactor(0, 1) + m[0][2] * cofactor(0, 2);
    TMatrix3 inverse{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            inverse[i][j] = cofactor(j, i) / det;
    return inverse;
}

/// The diagonal matrix of v.
constexpr TMatrix3 Diagonal(const TVector3& v) {
    return {{{v[0], 0, 0}, {0, v[1], 0}, {0, 0, v[2]}}};
}

} // namespace cw::detail
