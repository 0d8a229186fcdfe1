// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// The perceptual scheme engine: the wheel, the harmonies and the shades of
// the scheme engine computed in OKLCH instead of on the HSV grid. Hues step
// by the same offsets, but every color keeps the base's OKLab lightness and
// chroma, so that the cells look equally light and equally colorful; a hue
// that sRGB cannot show at that lightness and chroma is gamut-mapped (CSS
// Color 4), which keeps the lightness within 0.02. The cell sets, roles and
// harmony tables are those of SchemeEngine.h. Pure functions; no Qt.

#include <colorwheel/app/SchemeEngine.h>

/// Cell i holds the base's OKLCH hue + 30*i at the base's lightness and
/// chroma when i is in Cells, else EmptyCellColor; cell 0 is the base.
TWheelColors PerceptualWheelColors(TColor BaseColor, const TCellSet& Cells, TColor EmptyCellColor);
/// The nine harmony colors of the base in OKLCH, in HarmonyTable order.
THarmonyColors PerceptualHarmonyColors(TColor BaseColor);
/// Nine shades of the cell's color at its lightness and hue, by chroma:
/// shade i has i/9 of the largest chroma sRGB shows there (or of the cell's
/// own, when that is larger), palest first; the selected one is nearest to
/// the cell's own chroma. Nothing when the cell is not in Cells.
std::optional<TShades> PerceptualShadeColors(int CellIndex, TColor CellColor,
                                             const TCellSet& Cells);
