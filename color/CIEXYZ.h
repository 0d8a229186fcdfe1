// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// CIE XYZ: the two reference whites of CSS Color 4 and the Bradford
/// chromatic adaptation between them (https://www.w3.org/TR/css-color-4/,
/// "Sample code for color conversions"). XYZ values of this library are
/// relative to D65 unless a function says otherwise.

#include <colorwheel/color/ColorExport.h>
#include <colorwheel/color/ColorSpaces.h>

/// D65, the white of sRGB: chromaticity (0.3127, 0.3290), Y = 1.
inline constexpr TXYZ D65White{0.3127 / 0.3290, 1.0, (1.0 - 0.3127 - 0.3290) / 0.3290};
/// D50, the white of CSS's lab() and lch(): chromaticity (0.3457, 0.3585), Y = 1.
inline constexpr TXYZ D50White{0.3457 / 0.3585, 1.0, (1.0 - 0.3457 - 0.3585) / 0.3585};

///@{
/// XYZ seen under D65 as it looks under D50, by the linear Bradford transform
/// (Lam 1985), and back; each maps its white onto the other.
CW_COLOR_EXPORT TXYZ D65ToD50(const TXYZ& XYZ);
CW_COLOR_EXPORT TXYZ D50ToD65(const TXYZ& XYZ);
///@}
