// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// The integer HSV model: H 0..359 degrees, S and V on a 0..99 grid.

#include <colorwheel/color/ColorExport.h>
#include <colorwheel/color/ColorTypes.h>

/// H 0..359, S and V 0..99 of rgb; a gray has H = 0 and S = 0.
CW_COLOR_EXPORT void RGBToHSV(TRGB rgb, int& H, int& S, int& V);
/// RGBToHSV of ColorToRGBRec(Color): system colors resolved, markers white.
CW_COLOR_EXPORT void ColorToHSV(TColor Color, int& H, int& S, int& V);
/// Accepts H in -360..720 (one period corrected), clamps S and V to 0..99.
CW_COLOR_EXPORT TRGB HSVToRGB(int H, int S, int V);
/// RGBRecToColor of HSVToRGB.
CW_COLOR_EXPORT TColor HSVToColor(int H, int S, int V);
