#pragma once
// OKLab and its polar form OKLCH: Björn Ottosson, "A perceptual color space
// for image processing" (2020, https://bottosson.github.io/posts/oklab/), in
// the form CSS Color 4 adopted (https://www.w3.org/TR/css-color-4/, "The
// Oklab and Oklch color spaces"): XYZ (D65) to cone responses by its M1,
// cube roots, then its M2, with the matrices recomputed for the exact D65
// white so that white is L = 1, a = b = 0 and every gray has a = b = 0.

#include <colorwheel/color/ColorSpaces.h>
#include <colorwheel/color/ColorTypes.h>

TOKLab XYZToOKLab(const TXYZ& XYZ);
TXYZ OKLabToXYZ(const TOKLab& Lab);
/// The same through one matrix from linear sRGB, and back.
TOKLab LinearSRGBToOKLab(const TLinearSRGB& Color);
TLinearSRGB OKLabToLinearSRGB(const TOKLab& Lab);
/// Chroma hypot(a, b) and hue atan2(b, a); the hue of a gray is 0.
TOKLCH OKLabToOKLCH(const TOKLab& Lab);
/// The inverse of OKLabToOKLCH; a negative chroma is taken as 0.
TOKLab OKLCHToOKLab(const TOKLCH& LCH);

/// ΔEOK: the Euclidean distance in OKLab, as CSS Color 4 defines it (with
/// L on its 0..1 scale; 0.02 is the just noticeable difference).
double DeltaEOK(const TOKLab& A, const TOKLab& B);

/// OKLab and OKLCH of an sRGB color (system colors resolved).
TOKLab ColorToOKLab(TColor Color);
TOKLCH ColorToOKLCH(TColor Color);
