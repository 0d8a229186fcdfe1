// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// The scheme engine: wheel, harmonies, shades and the cell tables.
#include <colorwheel/app/SchemeEngine.h>

#include <colorwheel/color/HSV.h>

#include <gtest/gtest.h>

namespace {

// The color given to cells outside the shown set. It must differ from the real wheel colors in
// these tests, or a hidden cell could pass for a shown one.
constexpr TColor BlankColor = 0x00ABCDEF;

// Item 0 selects the twelve wheel cells 0 to 11, not every index a TCellSet can hold. The empty
// set passed in has no effect, because a valid item replaces it.
TCellSet allColors() {
    return CombinationCells(0, TCellSet{});
}

// Hue in degrees, then saturation and value, both on a scale that ends at 99. Pure red is 0, 99,
// 99.
std::array<int, 3> hsv(TColor c) {
    std::array<int, 3> r{};
    ColorToHSV(c, r[0], r[1], r[2]);
    return r;
}

TEST(SchemeEngine, EachCombinationHasItsNameAndItsCells) {
    // Neighbouring cells are 30 degrees apart, so a row can be read as angles: 0, 4, 8 are the
    // hues 0, 120 and 240 degrees from the base.
    const std::vector<std::vector<int>> expected{{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
                                                 {0, 6},
                                                 {0, 1, 11},
                                                 {0, 5, 7},
                                                 {0, 4, 8},
                                                 {0, 3, 6, 9},
                                                 {0, 2, 10}};
    const std::array<const char*, 7> names{"All Colors",           "Complementary Colors",
                                           "Analogous Colors",     "Split Complementary Colors",
                                           "Triadic Colors",       "Tetradic Colors",
                                           "Less Analogous Colors"};
    TCellSet stale;
    // Neither 12 nor 200 is a wheel cell, so if either bit survived, the old set would have been
    // merged instead of replaced.
    stale.set(200).set(12);
    for (int item = 0; item < CombinationCount; ++item) {
        TCellSet want;
        for (int cell : expected[static_cast<std::size_t>(item)])
            want.set(static_cast<std::size_t>(cell));
        // The set is replaced whole, stale bits included.
        EXPECT_EQ(CombinationCells(item, stale), want) << item;
        EXPECT_EQ(CombinationNames[static_cast<std::size_t>(item)],
                  names[static_cast<std::size_t>(item)]);
    }
}

TEST(SchemeEngine, OtherItemIndicesKeepTheCurrentSet) {
    TCellSet current;
    current.set(3).set(255);
    // The indices just outside the valid range 0 to 6 are tried, along with the lowest int. That
    // one is written as a subtraction because the literal 2147483648 does not fit an int.
    for (int item : {-1, 7, 100, -2147483647 - 1})
        EXPECT_EQ(CombinationCells(item, current), current) << item;
}

TEST(SchemeEngine, MembershipOutsideTheSetRangeIsFalse) {
    TCellSet all;
    // With every bit set, a false answer can only come from the range check. A bit that happened
    // to be clear would prove nothing.
    all.set();
    EXPECT_TRUE(CellInSet(all, 0));
    EXPECT_TRUE(CellInSet(all, 255));
    EXPECT_FALSE(CellInSet(all, -1));
    EXPECT_FALSE(CellInSet(all, 256));
}

TEST(SchemeEngine, RedWheelHarmoniesAndShades) {
    const TWheelColors wheel = WheelColors(clRed, allColors(), BlankColor);
    const TWheelColors expected{0x000000FF, 0x000081FF, 0x0000FFFF, 0x0000FF81,
                                0x0000FF00, 0x0081FF00, 0x00FFFF00, 0x00FF8100,
                                0x00FF0000, 0x00FF0081, 0x00FF00FF, 0x008100FF};
    EXPECT_EQ(wheel, expected);

    // The harmonies follow the order of HarmonyTable, not of the wheel: cells 6, 1, 11, 5, 7, 4,
    // 8, 3, 9.
    const THarmonyColors harmonies{0x00FFFF00, 0x000081FF, 0x008100FF, 0x0081FF00, 0x00FF8100,
                                   0x0000FF00, 0x00FF0000, 0x0000FF81, 0x00FF0081};
    EXPECT_EQ(HarmonyColors(clRed), harmonies);

    const auto shades = ShadeColors(0, wheel[0], allColors());
    ASSERT_TRUE(shades);
    // The shades run from pale to full, with saturation rising by 11 from 11 to 99 while hue and
    // value stay. The first has green and blue at 255 * (1 - 11 / 99), about 227 or E3. Red itself
    // has saturation 99, so the last shade, index 8, is the selected one.
    const TShades want{{0x00E3E3FF, 0x00C6C6FF, 0x00AAAAFF, 0x008E8EFF, 0x007171FF, 0x005555FF,
                        0x003939FF, 0x001C1CFF, 0x000000FF},
                       8};
    EXPECT_EQ(*shades, want);
}

TEST(SchemeEngine, ShadesComeFromTheStoredCellColor) {
    EXPECT_EQ(hsv(0x003C14DC), (std::array<int, 3>{349, 89, 85}));
    const TWheelColors wheel = WheelColors(0x003C14DC, allColors(), BlankColor);
    // Cell 0 is not the base itself but the base after a trip through whole-number HSV: 349, 89,
    // 85 turns back into 0x003B17DB. Reading that color again gives saturation 88, so a second
    // trip may shift it once more.
    EXPECT_EQ(wheel[0], 0x003B17DB);
    EXPECT_EQ(hsv(wheel[0]), (std::array<int, 3>{349, 88, 85}));
    const auto shades = ShadeColors(0, wheel[0], allColors());
    ASSERT_TRUE(shades);
    // Value 85 keeps red at DB in all nine shades. The selected shade is only the nearest one:
    // index 7 is 0x003E1ADB, while the cell holds 0x003B17DB.
    const TShades want{{0x00C9C4DB, 0x00B4ADDB, 0x00A093DB, 0x008E7CDB, 0x007962DB, 0x00644BDB,
                        0x005231DB, 0x003E1ADB, 0x002900DB},
                       7};
    EXPECT_EQ(*shades, want);
}

// A harmony and the wheel cell at the same angle must show the same color to the last bit. Bases
// other than pure red are included because rounding could make two separate calculations disagree.
// Triadic Color 1, for instance, is cell 4 and so has an offset of 120 degrees.
TEST(SchemeEngine, HarmoniesEqualTheWheelCellsOfTheirHue) {
    for (TColor base : {clRed, TColor{0x003C14DC}, TColor{0x00123456}, TColor{0x0067B4CE}}) {
        const TWheelColors wheel = WheelColors(base, allColors(), BlankColor);
        const THarmonyColors harmonies = HarmonyColors(base);
        for (std::size_t n = 0; n < HarmonyTable.size(); ++n) {
            EXPECT_EQ(harmonies[n], wheel[static_cast<std::size_t>(HarmonyTable[n].Cell)]);
            EXPECT_EQ(HarmonyTable[n].HueOffset, 30 * HarmonyTable[n].Cell);
        }
    }
}

TEST(SchemeEngine, HiddenCellsGetTheEmptyColorAndNoShades) {
    const TCellSet triadic = CombinationCells(4, TCellSet{});
    const TWheelColors all = WheelColors(clRed, allColors(), BlankColor);
    const TWheelColors wheel = WheelColors(clRed, triadic, BlankColor);
    for (int i = 0; i < WheelCellCount; ++i) {
        const auto cell = static_cast<std::size_t>(i);
        const bool shown = i == 0 || i == 4 || i == 8;
        EXPECT_EQ(wheel[cell], shown ? all[cell] : BlankColor) << i;
        // A hidden cell gives no shades at all, even though a color, the blank one, is passed in
        // for it.
        EXPECT_EQ(ShadeColors(i, wheel[cell], triadic).has_value(), shown) << i;
    }
    // The triadic set is passed as the current one and must leave no trace: cells 4 and 8 go blank
    // and cell 6 appears.
    const TWheelColors complementary = WheelColors(clRed, CombinationCells(1, triadic), BlankColor);
    int changed = 0;
    for (std::size_t i = 0; i < all.size(); ++i)
        changed += complementary[i] != all[i];
    // Ten of the twelve cells go blank; only 0 and 6 keep their color.
    EXPECT_EQ(changed, 10);
    EXPECT_EQ(complementary[0], all[0]);
    EXPECT_EQ(complementary[6], all[6]);
}

TEST(SchemeEngine, NoCellGivesNoShades) {
    TCellSet all;
    all.set();
    // These two indices fall outside the range of the set, although all its bits are on. Index 12
    // below is within that range but is not a member of the set passed.
    EXPECT_FALSE(ShadeColors(-1, clRed, all));
    EXPECT_FALSE(ShadeColors(256, clRed, all));
    EXPECT_FALSE(ShadeColors(12, clRed, allColors()));
}

TEST(SchemeEngine, GraysWhiteAndBlack) {
    const TWheelColors gray = WheelColors(0x00808080, allColors(), BlankColor);
    for (TColor c : gray)
        EXPECT_EQ(c, 0x00818181);
    for (TColor c : HarmonyColors(0x00808080))
        EXPECT_EQ(c, 0x00818181);
    const auto grayShades = ShadeColors(0, gray[0], allColors());
    ASSERT_TRUE(grayShades);
    // The palest shade has saturation 11, which is the nearest to 0.
    EXPECT_EQ(grayShades->SelectedIndex, 0);
    EXPECT_EQ(grayShades->Colors[8], HSVToColor(0, 99, 50)); // toward red at the same value

    const TWheelColors white = WheelColors(clWhite, allColors(), BlankColor);
    for (TColor c : white)
        EXPECT_EQ(c, clWhite);
    const auto whiteShades = ShadeColors(3, white[3], allColors());
    const auto redShades = ShadeColors(0, clRed, allColors());
    ASSERT_TRUE(whiteShades && redShades);
    // White has lost its hue and reads as hue 0 at full value, the same as red, even in cell 3.
    // The shades are therefore equal to red's, and only the selected index differs.
    EXPECT_EQ(whiteShades->Colors, redShades->Colors);
    EXPECT_EQ(whiteShades->SelectedIndex, 0);

    const TWheelColors black = WheelColors(clBlack, allColors(), BlankColor);
    for (TColor c : black)
        EXPECT_EQ(c, clBlack);
    // With value 0 every saturation is black, so the nine shades cannot be told apart.
    const auto blackShades = ShadeColors(0, clBlack, allColors());
    ASSERT_TRUE(blackShades);
    for (TColor c : blackShades->Colors)
        EXPECT_EQ(c, clBlack);
}

// A color of the given HSV saturation: red with equal green and blue.
TColor colorWithSaturation(int s) {
    // Saturation falls from 99 to 0 as x rises from 0 to 255, so the first match is the most
    // saturated color that still reads as s.
    for (int x = 0; x < 256; ++x) {
        const TColor c = RGBRecToColor(MakeRGB(255, x, x));
        if (hsv(c)[1] == s) return c;
    }
    // ADD_FAILURE marks the test as failed but does not leave the function, so a color must still
    // be returned.
    ADD_FAILURE() << "no color with saturation " << s;
    return clRed;
}

TEST(SchemeEngine, SelectedShadeIsTheNearestSaturation) {
    // Each pair of rows sits on the two sides of a border halfway between shades. Saturation 16 is
    // 5 away from 11 and 6 away from 22, so it selects shade 0; 17 is 5 away from 22 and selects
    // shade 1. Steps of 11 leave no whole number exactly in the middle, so there are no ties.
    const std::array<std::pair<int, int>, 18> bySaturation{{{0, 0},
                                                            {16, 0},
                                                            {17, 1},
                                                            {27, 1},
                                                            {28, 2},
                                                            {38, 2},
                                                            {39, 3},
                                                            {49, 3},
                                                            {50, 4},
                                                            {60, 4},
                                                            {61, 5},
                                                            {71, 5},
                                                            {72, 6},
                                                            {82, 6},
                                                            {83, 7},
                                                            {93, 7},
                                                            {94, 8},
                                                            {99, 8}}};
    for (const auto& [saturation, shade] : bySaturation) {
        const auto shades = ShadeColors(0, colorWithSaturation(saturation), allColors());
        ASSERT_TRUE(shades);
        EXPECT_EQ(shades->SelectedIndex, shade) << saturation;
    }
}

TEST(SchemeEngine, EachCellHasItsRoleAndItsHarmony) {
    // A cell may have a role without a harmony: the base and the two less analogous cells are
    // named but have no THarmony. An index off the wheel gives an empty name and no harmony.
    struct Cell {
        int index;
        const char* role;
        std::optional<THarmony> harmony;
    };
    const Cell cells[] = {
        {0, "Original Color", std::nullopt},
        {1, "Analogous Color 1", THarmony::ColorAnalogousColor1},
        {2, "Less Analogous Color 1", std::nullopt},
        {3, "Tetradic Color 1", THarmony::ColorTetradic1},
        {4, "Triadic Color 1", THarmony::ColorTriadic1},
        {5, "Split Complementary Color 1", THarmony::ColorSplitComplementary1},
        {6, "Complementary Color", THarmony::ColorComplementary},
        {7, "Split Complementary Color 2", THarmony::ColorSplitComplementary2},
        {8, "Triadic Color 2", THarmony::ColorTriadic2},
        {9, "Tetradic Color 2", THarmony::ColorTetradic2},
        {10, "Less Analogous Color 2", std::nullopt},
        {11, "Analogous Color 2", THarmony::ColorAnalogousColor2},
        {-1, "", std::nullopt},
        {12, "", std::nullopt},
        {255, "", std::nullopt},
    };
    for (const Cell& c : cells) {
        EXPECT_EQ(CellRoleName(c.index), c.role) << c.index;
        EXPECT_EQ(CellHarmony(c.index), c.harmony) << c.index;
        // This checks the way back as well: the harmony found for a cell must point to that same
        // cell.
        if (c.harmony) {
            EXPECT_EQ(HarmonyInfo(*c.harmony).Cell, c.index);
        }
    }
}

TEST(SchemeEngine, HarmonyCaptions) {
    // The captions cannot be built from the role names by adding a colon: cell 5 has the role
    // Split Complementary Color 1 but the caption Split Complementary 1 Color.
    const std::array<std::pair<THarmony, const char*>, 9> captions{{
        {THarmony::ColorComplementary, "Complementary Color:"},
        {THarmony::ColorAnalogousColor1, "Analogous Color 1:"},
        {THarmony::ColorAnalogousColor2, "Analogous Color 2:"},
        {THarmony::ColorSplitComplementary1, "Split Complementary 1 Color:"},
        {THarmony::ColorSplitComplementary2, "Split Complementary 2 Color:"},
        {THarmony::ColorTriadic1, "Triadic Color 1:"},
        {THarmony::ColorTriadic2, "Triadic Color 2:"},
        {THarmony::ColorTetradic1, "Tetradic Color 1:"},
        {THarmony::ColorTetradic2, "Tetradic Color 2:"},
    }};
    for (std::size_t n = 0; n < captions.size(); ++n) {
        // The position in the table matters too, because HarmonyColors returns its colors in this
        // order and callers pair the two by index.
        EXPECT_EQ(HarmonyTable[n].Harmony, captions[n].first);
        EXPECT_EQ(HarmonyInfo(captions[n].first).Caption, captions[n].second);
    }
}

} // namespace
