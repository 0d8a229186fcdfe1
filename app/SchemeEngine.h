// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// The scheme engine: from a base color and a color combination it derives the
// color wheel, the harmony colors and the saturation shades of a wheel cell,
// all on the integer HSV grid. Pure functions; no Qt.

#include <colorwheel/color/ColorTypes.h>

#include <array>
#include <bitset>
#include <optional>
#include <string>
#include <string_view>

/// A set of cell indices 0..255; an index outside that range is never a member.
using TCellSet = std::bitset<256>;

inline constexpr int WheelCellCount = 12;
inline constexpr int HarmonyCount = 9;
inline constexpr int ShadeCount = 9;
inline constexpr int CombinationCount = 7;

using TWheelColors = std::array<TColor, WheelCellCount>;
using THarmonyColors = std::array<TColor, HarmonyCount>;

/// The nine harmonies, in the order in which they are computed and shown.
enum class THarmony {
    ColorComplementary,
    ColorAnalogousColor1,
    ColorAnalogousColor2,
    ColorSplitComplementary1,
    ColorSplitComplementary2,
    ColorTriadic1,
    ColorTriadic2,
    ColorTetradic1,
    ColorTetradic2,
};

struct THarmonyInfo {
    THarmony Harmony;
    int HueOffset;            // degrees added to the base hue
    int Cell;                 // the wheel cell of the same hue
    std::string_view Caption; // the swatch caption
};
/// The harmony table, in THarmony order.
extern const std::array<THarmonyInfo, HarmonyCount> HarmonyTable;
/// The row of one harmony.
const THarmonyInfo& HarmonyInfo(THarmony Harmony);

/// The items of the combination list, item index 0 first.
extern const std::array<std::string_view, CombinationCount> CombinationNames;

/// Nine saturation shades of a cell, palest first, and the one nearest to the
/// cell's own saturation.
struct TShades {
    std::array<TColor, ShadeCount> Colors{};
    int SelectedIndex{0};
    friend bool operator==(const TShades&, const TShades&) = default;
};

/// Membership with the range check: false for an index outside 0..255.
bool CellInSet(const TCellSet& Cells, int Index);
/// The cell set of combination ItemIndex 0..6; any other index (-1: no item
/// chosen) keeps Current.
TCellSet CombinationCells(int ItemIndex, const TCellSet& Current);
/// Cell i holds the base hue + 30*i at the base saturation and value when i
/// is in Cells, else EmptyCellColor.
TWheelColors WheelColors(TColor BaseColor, const TCellSet& Cells, TColor EmptyCellColor);
/// The nine harmony colors of the base, in HarmonyTable order.
THarmonyColors HarmonyColors(TColor BaseColor);
/// The shades of wheel cell CellIndex holding CellColor; nothing when the
/// cell is not in Cells.
std::optional<TShades> ShadeColors(int CellIndex, TColor CellColor, const TCellSet& Cells);
/// The role of a wheel cell ("Original Color", ...); empty for any other index.
std::string CellRoleName(int CellIndex);
/// The harmony whose caption is emphasised when the cell is clicked.
std::optional<THarmony> CellHarmony(int CellIndex);
