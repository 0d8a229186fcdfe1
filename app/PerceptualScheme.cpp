// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/app/PerceptualScheme.h>

#include <colorwheel/color/GamutMap.h>
#include <colorwheel/color/OKLab.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr double HueStep = 30.0;

TColor rotated(const TOKLCH& base, double degrees) {
    return OKLCHToColor({base.L, base.C, NormalizedHue(base.h + degrees)});
}

} // namespace

TWheelColors PerceptualWheelColors(TColor BaseColor, const TCellSet& Cells, TColor EmptyCellColor) {
    const TOKLCH base = ColorToOKLCH(BaseColor);
    TWheelColors wheel{};
    for (int i = 0; i < WheelCellCount; ++i)
        wheel[static_cast<std::size_t>(i)] =
            CellInSet(Cells, i) ? rotated(base, HueStep * i) : EmptyCellColor;
    return wheel;
}

THarmonyColors PerceptualHarmonyColors(TColor BaseColor) {
    const TOKLCH base = ColorToOKLCH(BaseColor);
    THarmonyColors colors{};
    for (std::size_t n = 0; n < colors.size(); ++n)
        colors[n] = rotated(base, HarmonyTable[n].HueOffset);
    return colors;
}

std::optional<TShades> PerceptualShadeColors(int CellIndex, TColor CellColor,
                                             const TCellSet& Cells) {
    if (!CellInSet(Cells, CellIndex)) return std::nullopt;
    const TOKLCH cell = ColorToOKLCH(CellColor);
    // The cell's own chroma can lie past the edge of its line (blue's does);
    // white and black have no chroma to give.
    const double edge = MaxSRGBChroma(cell.L, cell.h);
    const double maxChroma = edge > 0.0 ? std::max(edge, cell.C) : 0.0;
    TShades shades;
    for (int i = 0; i < ShadeCount; ++i) {
        const double chroma = maxChroma * (i + 1) / ShadeCount;
        shades.Colors[static_cast<std::size_t>(i)] = OKLCHToColor({cell.L, chroma, cell.h});
        // The first of two equally near shades stays selected.
        const double selected = maxChroma * (shades.SelectedIndex + 1) / ShadeCount;
        if (std::abs(cell.C - chroma) < std::abs(cell.C - selected)) shades.SelectedIndex = i;
    }
    return shades;
}
