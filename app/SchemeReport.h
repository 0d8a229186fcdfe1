// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// The figures of the scheme report: contrast between every pair of the
// scheme's colors and the pairs that a color-vision deficiency makes hard to
// tell apart. Qt-free; the window's dialog and colortool share it.

#include <colorwheel/app/ColorModel.h>
#include <colorwheel/app/SchemeEngine.h>
#include <colorwheel/color/ColorVision.h>
#include <colorwheel/color/Contrast.h>

#include <span>
#include <string>
#include <vector>

struct TNamedColor {
    std::string Name;
    TColor Color;
    std::string Group{}; // "base", "wheel", "harmony" or "shade"
};
using TNamedColors = std::vector<TNamedColor>;

/// The name of shade Shade (0..8) of wheel cell ShadesCell:
/// "Shade 3 of Complementary Color".
std::string ShadeName(int ShadesCell, int Shade);

/// The base, its nine harmonies in Model and the shades of wheel cell
/// ShadesCell (nine, or none after a click on a blank cell). The base goes by
/// the name of cell 0, a harmony by the role of its wheel cell.
TNamedColors ReportColors(TColor Base, int ShadesCell, std::span<const TColor> Shades,
                          TColorModel Model = TColorModel::HSV);
/// What the window shows, each color once under the first of its names: the
/// exact base (which cell 0 of the HSV wheel holds rounded to its grid), the
/// other wheel cells of the combination Cells in Model, the harmonies, then
/// the shades of wheel cell ShadesCell. The names are those of ReportColors.
TNamedColors ExportColors(TColor Base, const TCellSet& Cells, int ShadesCell,
                          std::span<const TColor> Shades, TColorModel Model = TColorModel::HSV);

/// ReportColors of the scheme of Base in Model, with the shades of wheel
/// cell ShadesCell computed in Model too (none when Cells lacks the cell).
TNamedColors ModelReportColors(TColor Base, const TCellSet& Cells, int ShadesCell,
                               TColorModel Model);

/// The darkest and the lightest OKLab L of a scheme's colors, 0..1.
struct TLightnessSpread {
    double Min{0}, Max{0};
};
/// The spread of Colors; 0 to 0 for no colors.
TLightnessSpread LightnessSpread(const TNamedColors& Colors);
/// The spread of a scheme computed in Model.
struct TModelLightness {
    TColorModel Model;
    TLightnessSpread Lightness;
};

struct TContrastPair {
    int A, B; // indices into the colors, A < B
    double Ratio;
    TContrastLevels Levels;
};
/// Every pair i < j, in order.
std::vector<TContrastPair> ContrastPairs(const TNamedColors& Colors);

struct TVisionPair {
    int A, B;
    double NormalDeltaE;    // CIEDE2000 as a trichromat sees them
    double SimulatedDeltaE; // CIEDE2000 of the simulated colors
};
/// The colors as seen with Vision, and the pairs that are apart for a
/// trichromat but under HardToTellApartDeltaE once simulated.
struct TVisionReport {
    TColorVision Vision;
    std::vector<TColor> Seen;
    std::vector<TVisionPair> HardPairs;
};
TVisionReport VisionReport(const TNamedColors& Colors, TColorVision Vision);

/// "4.48:1": the ratio to two decimals.
std::string RatioText(double Ratio);
