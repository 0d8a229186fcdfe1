// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// CIE 1976 L*a*b* and its polar form LCh(ab) (CIE 15:2004, section 8.2.1),
/// with the exact constants ε = 216/24389 and κ = 24389/27 that CSS Color 4
/// uses in place of the rounded 0.008856 and 903.3. L*a*b* is relative to a
/// reference white: D65 for the color differences of this library, D50 for
/// CSS's lab() and lch().

#include <colorwheel/color/CIEXYZ.h>
#include <colorwheel/color/ColorExport.h>
#include <colorwheel/color/ColorSpaces.h>
#include <colorwheel/color/ColorTypes.h>

/// L*a*b* of XYZ, both relative to White (D65White or D50White).
CW_COLOR_EXPORT TLab XYZToLab(const TXYZ& XYZ, const TXYZ& White);
/// The inverse of XYZToLab.
CW_COLOR_EXPORT TXYZ LabToXYZ(const TLab& Lab, const TXYZ& White);
/// Chroma hypot(a, b) and hue atan2(b, a); the hue of a gray is 0.
CW_COLOR_EXPORT TLCH LabToLCH(const TLab& Lab);
/// The inverse of LabToLCH; a negative chroma is taken as 0.
CW_COLOR_EXPORT TLab LCHToLab(const TLCH& LCH);

/// L*a*b* under D65 of an sRGB color (system colors resolved).
CW_COLOR_EXPORT TLab ColorToLab(TColor Color);
/// The sRGB color of an L*a*b* value under D65, each channel clipped.
CW_COLOR_EXPORT TRGB LabToRGB(const TLab& Lab);

/// L*a*b* under D50 of XYZ under D65, adapted by Bradford: CSS's lab().
CW_COLOR_EXPORT TLab XYZToLabD50(const TXYZ& XYZ);
/// The inverse of XYZToLabD50.
CW_COLOR_EXPORT TXYZ LabD50ToXYZ(const TLab& Lab);
