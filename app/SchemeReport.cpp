// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/app/SchemeReport.h>

#include <colorwheel/color/ColorText.h>
#include <colorwheel/color/OKLab.h>
#include <colorwheel/color/SysColors.h>

#include <algorithm>
#include <cstdio>

namespace {

// The harmonies go by the role of the wheel cell of the same hue, so that a
// color has one name wherever it appears.
std::string harmonyName(std::size_t harmony) {
    return CellRoleName(HarmonyTable[harmony].Cell);
}

// Adds color unless the list holds it already: each color once, under the
// first name it had.
void addOnce(TNamedColors& out, TNamedColor color) {
    // Only the color is compared, so a later entry with another name or group is dropped. The
    // callers' order of adding therefore decides which name survives.
    if (std::ranges::none_of(out, [&](const TNamedColor& c) { return c.Color == color.Color; }))
        out.push_back(std::move(color));
}

void addShades(TNamedColors& out, int shadesCell, std::span<const TColor> shades, bool once) {
    // The index in shades is the shade number, so the span must start at shade 0. With once unset,
    // equal shades all stay.
    for (std::size_t i = 0; i < shades.size(); ++i) {
        TNamedColor shade{ShadeName(shadesCell, static_cast<int>(i)), ColorToRGB(shades[i]),
                          "shade"};
        if (once)
            addOnce(out, std::move(shade));
        else
            out.push_back(std::move(shade));
    }
}

} // namespace

std::string ShadeName(int ShadesCell, int Shade) {
    // Shade counts from 0 but the name from 1: shade 2 reads "Shade 3 of ...".
    return "Shade " + std::to_string(Shade + 1) + " of " + CellRoleName(ShadesCell);
}

TNamedColors ReportColors(TColor Base, int ShadesCell, std::span<const TColor> Shades,
                          TColorModel Model) {
    // Colors that coincide are kept here, unlike in ExportColors, so that each role has its own
    // entry even when, say, a gray base makes harmonies equal.
    TNamedColors out{{CellRoleName(0), ColorToRGB(Base), "base"}};
    const THarmonyColors harmonies = HarmonyColors(Model, Base);
    for (std::size_t n = 0; n < HarmonyTable.size(); ++n)
        out.push_back({harmonyName(n), harmonies[n], "harmony"});
    addShades(out, ShadesCell, Shades, false);
    return out;
}

TNamedColors ExportColors(TColor Base, const TCellSet& Cells, int ShadesCell,
                          std::span<const TColor> Shades, TColorModel Model) {
    // The exact base stands for cell 0, which holds it rounded to the HSV grid.
    TNamedColors out{{CellRoleName(0), ColorToRGB(Base), "base"}};
    // Cells outside the combination are skipped by CellInSet below, so the blank color clNone
    // passed here does not reach the list.
    const TWheelColors wheel = WheelColors(Model, Base, Cells, clNone);
    for (int i = 1; i < WheelCellCount; ++i)
        if (CellInSet(Cells, i))
            addOnce(out, {CellRoleName(i), wheel[static_cast<std::size_t>(i)], "wheel"});
    // Harmonies follow the wheel cells, so one whose color is already listed adds nothing; the
    // others join in table order.
    const THarmonyColors harmonies = HarmonyColors(Model, Base);
    for (std::size_t n = 0; n < HarmonyTable.size(); ++n)
        addOnce(out, {harmonyName(n), harmonies[n], "harmony"});
    addShades(out, ShadesCell, Shades, true);
    return out;
}

TNamedColors ModelReportColors(TColor Base, const TCellSet& Cells, int ShadesCell,
                               TColorModel Model) {
    const TWheelColors wheel = WheelColors(Model, Base, Cells, clNone);
    // The range is tested before wheel is indexed; a cell number outside it gives a report without
    // shades.
    const bool isCell = ShadesCell >= 0 && ShadesCell < WheelCellCount;
    const std::optional<TShades> shades =
        isCell ? ShadeColors(Model, ShadesCell, wheel[static_cast<std::size_t>(ShadesCell)], Cells)
               : std::nullopt;
    // The span points into the local shades, which is sound because ReportColors copies the colors
    // before this function returns.
    return ReportColors(
        Base, ShadesCell,
        shades ? std::span<const TColor>(shades->Colors) : std::span<const TColor>(), Model);
}

TLightnessSpread LightnessSpread(const TNamedColors& Colors) {
    // Without this return, no colors would leave the starting values, a minimum of 1 above a
    // maximum of 0.
    if (Colors.empty()) return {};
    // The limits start reversed, so the first color sets both: an L of 0.6 gives 0.6 to 0.6.
    TLightnessSpread spread{1.0, 0.0};
    for (const TNamedColor& c : Colors) {
        const double l = ColorToOKLab(c.Color).L;
        spread.Min = std::min(spread.Min, l);
        spread.Max = std::max(spread.Max, l);
    }
    return spread;
}

std::vector<TContrastPair> ContrastPairs(const TNamedColors& Colors) {
    std::vector<TContrastPair> pairs;
    // n colors give n(n-1)/2 pairs: a base, nine harmonies and nine shades are 19 colors and 171
    // pairs.
    const int n = static_cast<int>(Colors.size());
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            const double ratio = ContrastRatio(Colors[static_cast<std::size_t>(i)].Color,
                                               Colors[static_cast<std::size_t>(j)].Color);
            // The levels are judged on the unrounded ratio: 4.496 is shown as "4.50:1" but graded
            // as 4.496.
            pairs.push_back({i, j, ratio, ContrastLevelsOf(ratio)});
        }
    return pairs;
}

TVisionReport VisionReport(const TNamedColors& Colors, TColorVision Vision) {
    // Seen keeps the order of Colors, so one index serves both lists.
    TVisionReport report{Vision, {}, {}};
    for (const TNamedColor& c : Colors)
        report.Seen.push_back(SimulateColorVision(c.Color, Vision));
    const int n = static_cast<int>(Colors.size());
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            const auto a = static_cast<std::size_t>(i), b = static_cast<std::size_t>(j);
            const double normal = CIEDE2000(Colors[a].Color, Colors[b].Color);
            const double seen = CIEDE2000(report.Seen[a], report.Seen[b]);
            // A pair already close in normal vision is not blamed on the deficiency. A normal
            // difference exactly at the limit counts as apart, and so does a simulated one.
            if (normal >= HardToTellApartDeltaE && seen < HardToTellApartDeltaE)
                report.HardPairs.push_back({i, j, normal, seen});
        }
    return report;
}

std::string RatioText(double Ratio) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f:1", Ratio);
    return text;
}
