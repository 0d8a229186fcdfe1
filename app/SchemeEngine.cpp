// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/app/SchemeEngine.h>

#include <colorwheel/color/HSV.h>

#include <algorithm>
#include <cstdlib>

namespace {

// Turns one base color into a wheel, harmony colors and shades by splitting it into whole hue,
// saturation and value, changing one of them and recombining. WheelColors and HarmonyColors add
// hue offsets, while ShadeColors replaces the saturation. Cell sets choose which wheel cells are
// filled and which may have shades, so one set should serve both calls. The functions keep no
// state between calls; they share constant tables whose row order matters, because several are
// read by position.
constexpr int HueStep = 30;
constexpr int ShadeStep = 11;

// The role of each wheel cell, as its hint names it.
constexpr std::array<std::string_view, WheelCellCount> CellRoles{
    "Original Color",         "Analogous Color 1",
    "Less Analogous Color 1", "Tetradic Color 1",
    "Triadic Color 1",        "Split Complementary Color 1",
    "Complementary Color",    "Split Complementary Color 2",
    "Triadic Color 2",        "Tetradic Color 2",
    "Less Analogous Color 2", "Analogous Color 2",
};

// Each index must lie in 0..255: std::bitset::set throws std::out_of_range for others, and a
// negative one becomes huge in the cast.
TCellSet cellSet(std::initializer_list<int> cells) {
    TCellSet set;
    for (int cell : cells)
        set.set(static_cast<std::size_t>(cell));
    return set;
}

const std::array<TCellSet, CombinationCount>& combinationSets() {
    // Built once, on the first call. The order must match CombinationNames, since one item index
    // reads both: item 3 is the split complementary set, cells 0, 5 and 7, at hue offsets 0, 150
    // and 210.
    static const std::array<TCellSet, CombinationCount> sets{
        cellSet({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
        cellSet({0, 6}),
        cellSet({0, 1, 11}),
        cellSet({0, 5, 7}),
        cellSet({0, 4, 8}),
        cellSet({0, 3, 6, 9}),
        cellSet({0, 2, 10}),
    };
    return sets;
}

bool isWheelCell(int cellIndex) {
    return cellIndex >= 0 && cellIndex < WheelCellCount;
}

} // namespace

// Cell times HueStep must equal HueOffset, as in 11 * 30 = 330, or a harmony would differ from the
// wheel cell it is paired with.
const std::array<THarmonyInfo, HarmonyCount> HarmonyTable{{
    {THarmony::ColorComplementary, 180, 6, "Complementary Color:"},
    {THarmony::ColorAnalogousColor1, 30, 1, "Analogous Color 1:"},
    {THarmony::ColorAnalogousColor2, 330, 11, "Analogous Color 2:"},
    {THarmony::ColorSplitComplementary1, 150, 5, "Split Complementary 1 Color:"},
    {THarmony::ColorSplitComplementary2, 210, 7, "Split Complementary 2 Color:"},
    {THarmony::ColorTriadic1, 120, 4, "Triadic Color 1:"},
    {THarmony::ColorTriadic2, 240, 8, "Triadic Color 2:"},
    {THarmony::ColorTetradic1, 90, 3, "Tetradic Color 1:"},
    {THarmony::ColorTetradic2, 270, 9, "Tetradic Color 2:"},
}};

const std::array<std::string_view, CombinationCount> CombinationNames{
    "All Colors",     "Complementary Colors", "Analogous Colors",      "Split Complementary Colors",
    "Triadic Colors", "Tetradic Colors",      "Less Analogous Colors",
};

const THarmonyInfo& HarmonyInfo(THarmony Harmony) {
    // Reads by enumerator value with no range check, so rows must stay in THarmony order.
    return HarmonyTable[static_cast<std::size_t>(Harmony)];
}

bool CellInSet(const TCellSet& Cells, int Index) {
    return Index >= 0 && static_cast<std::size_t>(Index) < Cells.size() &&
           Cells.test(static_cast<std::size_t>(Index));
}

TCellSet CombinationCells(int ItemIndex, const TCellSet& Current) {
    if (ItemIndex < 0 || ItemIndex >= CombinationCount) return Current;
    return combinationSets()[static_cast<std::size_t>(ItemIndex)];
}

TWheelColors WheelColors(TColor BaseColor, const TCellSet& Cells, TColor EmptyCellColor) {
    int h = 0, s = 0, v = 0;
    ColorToHSV(BaseColor, h, s, v);
    TWheelColors wheel{};
    for (int i = 0; i < WheelCellCount; ++i) {
        // The largest hue passed is 359 + 330; HSVToColor brings it back.
        wheel[static_cast<std::size_t>(i)] =
            CellInSet(Cells, i) ? HSVToColor(h + HueStep * i, s, v) : EmptyCellColor;
    }
    return wheel;
}

// Uses the same hue, saturation and value as WheelColors, so each result equals the filled wheel
// cell named in its table row.
THarmonyColors HarmonyColors(TColor BaseColor) {
    int h = 0, s = 0, v = 0;
    ColorToHSV(BaseColor, h, s, v);
    THarmonyColors colors{};
    for (std::size_t n = 0; n < colors.size(); ++n)
        colors[n] = HSVToColor(h + HarmonyTable[n].HueOffset, s, v);
    return colors;
}

std::optional<TShades> ShadeColors(int CellIndex, TColor CellColor, const TCellSet& Cells) {
    if (!CellInSet(Cells, CellIndex)) return std::nullopt;
    // The cell's own color, not the base: its saturation can differ by one.
    int h = 0, s = 0, v = 0;
    ColorToHSV(CellColor, h, s, v);
    TShades shades;
    for (int i = 0; i < ShadeCount; ++i) {
        // Runs from 11 to 99, so no shade is fully gray or fully saturated. With s = 50, index 3
        // (44) is 6 away and index 4 (55) is 5 away, so 4 is selected; with s = 0, index 0 stays.
        const int saturation = ShadeStep * (i + 1);
        shades.Colors[static_cast<std::size_t>(i)] = HSVToColor(h, saturation, v);
        // The steps are 11 apart and s is whole, so there is never a tie.
        if (std::abs(s - saturation) < std::abs(s - ShadeStep * (shades.SelectedIndex + 1)))
            shades.SelectedIndex = i;
    }
    return shades;
}

std::string CellRoleName(int CellIndex) {
    return isWheelCell(CellIndex) ? std::string(CellRoles[static_cast<std::size_t>(CellIndex)])
                                  : std::string();
}

// The harmony that shares the cell's hue: HarmonyTable's Cell column read backwards.
std::optional<THarmony> CellHarmony(int CellIndex) {
    // Cell 7 finds the row with offset 210. Cells 0, 2 and 10 have no row and give nullopt, as
    // does an index off the wheel.
    const auto row = std::ranges::find(HarmonyTable, CellIndex, &THarmonyInfo::Cell);
    if (row == HarmonyTable.end()) return std::nullopt;
    return row->Harmony;
}
