// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// The matrix from linear sRGB to CIE XYZ (D65), shared by the conversions
// that start from sRGB (not part of the API).

#include "Matrix3_p.h"

namespace cw::detail {

// As CSS Color 4 gives it: the exact rationals of the primaries (0.64, 0.33),
// (0.30, 0.60), (0.15, 0.06) and the white (0.3127, 0.3290).
inline constexpr TMatrix3 LinearSRGBToXYZMatrix{{
    {506752.0 / 1228815.0, 87881.0 / 245763.0, 12673.0 / 70218.0},
    {87098.0 / 409605.0, 175762.0 / 245763.0, 12673.0 / 175545.0},
    {7918.0 / 409605.0, 87881.0 / 737289.0, 1001167.0 / 1053270.0},
}};

} // namespace cw::detail
