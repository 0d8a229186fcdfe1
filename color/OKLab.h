// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// OKLab and its polar form OKLCH: Björn Ottosson, "A perceptual color space
/// for image processing" (2020, https://bottosson.github.io/posts/oklab/), in
/// the form CSS Color 4 adopted (https://www.w3.org/TR/css-color-4/, "The
/// Oklab and Oklch color spaces"): XYZ (D65) to cone responses by its M1,
/// cube roots, then its M2, with the matrices recomputed for the exact D65
/// white so that white is L = 1, a = b = 0 and every gray has a = b = 0.

#include <colorwheel/color/ColorExport.h>
#include <colorwheel/color/ColorSpaces.h>
#include <colorwheel/color/ColorTypes.h>

///@{
/// OKLab of CIE XYZ relative to D65, and back.
CW_COLOR_EXPORT TOKLab XYZToOKLab(const TXYZ& XYZ);
CW_COLOR_EXPORT TXYZ OKLabToXYZ(const TOKLab& Lab);
///@}
///@{
/// The same through one matrix from linear sRGB, and back.
CW_COLOR_EXPORT TOKLab LinearSRGBToOKLab(const TLinearSRGB& Color);
CW_COLOR_EXPORT TLinearSRGB OKLabToLinearSRGB(const TOKLab& Lab);
///@}
/// Chroma hypot(a, b) and hue atan2(b, a); the hue of a gray is 0.
CW_COLOR_EXPORT TOKLCH OKLabToOKLCH(const TOKLab& Lab);
/// The inverse of OKLabToOKLCH; a negative chroma is taken as 0.
CW_COLOR_EXPORT TOKLab OKLCHToOKLab(const TOKLCH& LCH);

/// ΔEOK: the Euclidean distance in OKLab, as CSS Color 4 defines it (with
/// L on its 0..1 scale; 0.02 is the just noticeable difference).
CW_COLOR_EXPORT double DeltaEOK(const TOKLab& A, const TOKLab& B);

///@{
/// OKLab and OKLCH of an sRGB color (system colors resolved).
CW_COLOR_EXPORT TOKLab ColorToOKLab(TColor Color);
CW_COLOR_EXPORT TOKLCH ColorToOKLCH(TColor Color);
///@}
