// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// Generated color runs for the palette: hue ranges, lightness ranges of one
/// color and linear gradients. Plain C++ (no Qt), so tools can use them too.

#include <colorwheel/color/ColorTypes.h>
#include <colorwheel/controls/PaletteCoreExport.h>

/// ColorCount colors whose hues step evenly from MinHue toward MaxHue at the
/// given saturation and value: hue i = round(i × (MaxHue − MinHue) / ColorCount)
/// + MinHue, rounded half to even, converted with HSVToRGB. A count of 0 gives
/// an empty array; a negative count raises ERangeError ("Range check error").
CW_PALETTE_CORE_EXPORT TIEArrayOfTRGB MakeHuePalette(int ColorCount, int MinHue, int MaxHue,
                                                     int Saturation, int Value);

/// ColorCount colors of Color's HSL hue and saturation whose lightness falls
/// from 1 − MinL/255 in steps of (MaxL − MinL) / (255 × ColorCount); MinL and
/// MaxL are on a 0..255 scale. A count of 0 gives an empty array; a negative
/// count raises ERangeError.
CW_PALETTE_CORE_EXPORT TIEArrayOfTRGB MakeLuminancePalette(TColor Color, int ColorCount, int MinL,
                                                           int MaxL);

/// ColorCount colors from Color1 to Color2 (both resolved with ColorToRGBRec),
/// the first exactly Color1 and the last exactly Color2. A count of 0 gives an
/// empty array; a negative count raises ERangeError.
CW_PALETTE_CORE_EXPORT TIEArrayOfTRGB MakeGradientPalette(TColor Color1, TColor Color2,
                                                          int ColorCount);
