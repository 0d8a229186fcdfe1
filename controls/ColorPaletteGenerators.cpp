// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// TIEColorPalette: generated runs appended after the current colors.
#include <colorwheel/controls/iexColorPalette.h>

#include <colorwheel/controls/PaletteGenerators.h>

// Each run switches the default palette off first (clearing it when it was
// on), then builds the array, so a count error leaves the palette cleared.

void TIEColorPalette::AppendColorLuminancePalette(TColor Color, int Count, int MinL, int MaxL) {
    SetDefaultColors(false);
    AssignPalette(MakeLuminancePalette(Color, Count, MinL, MaxL), true);
}

void TIEColorPalette::AppendHuePalette(int Count, int MinHue, int MaxHue, int Saturation,
                                       int Value) {
    SetDefaultColors(false);
    AssignPalette(MakeHuePalette(Count, MinHue, MaxHue, Saturation, Value), true);
}

void TIEColorPalette::AppendGradientPalette(TColor Color1, TColor Color2, int Count) {
    SetDefaultColors(false);
    AssignPalette(MakeGradientPalette(Color1, Color2, Count), true);
}
