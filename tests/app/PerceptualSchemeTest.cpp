// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// The perceptual scheme engine: on a table of bases, the wheel keeps the
// base's OKLab lightness where the HSV wheel spreads it, the harmonies are
// the wheel's cells, the shades keep the cell's lightness and hue; grays,
// white and black; the model switch and its names.
#include <colorwheel/app/ColorModel.h>
#include <colorwheel/app/PerceptualScheme.h>

#include <colorwheel/color/ColorText.h>
#include <colorwheel/color/GamutMap.h>
#include <colorwheel/color/OKLab.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace {

// Compares the OKLCH scheme functions with the HSV ones and with fixed values, over a table of
// saturated bases, grays and seeded random colors. A base goes through the wheel first; harmonies
// are then checked against the wheel's cells, and shades are made from a cell's own color.
// Lightness, chroma and hue are measured on the resulting byte colors, so the limits leave room
// for rounding. BlankColor marks cells outside the chosen set.
constexpr TColor BlankColor = 0x00ABCDEF;

// Combination 0 yields all twelve cells even from an empty set, so the tests can use it as the
// full wheel.
TCellSet allColors() {
    return CombinationCells(0, TCellSet{});
}

double lightness(TColor c) {
    return ColorToOKLab(c).L;
}

// Name serves only to identify the base in failure messages.
struct TBase {
    const char* Name;
    TColor Color;
};

// Saturated bases around the hue circle, from dark to light.
constexpr TBase SaturatedBases[] = {
    {"red", clRed},       {"crimson", 0x003C14DC}, {"blue", clBlue},       {"lime", clLime},
    {"yellow", clYellow}, {"sky", 0x00F0A030},     {"forest", 0x00205020}, {"rust", 0x003366CC},
    {"purple", clPurple}, {"fuchsia", clFuchsia},
};

TEST(PerceptualSchemeTest, WheelKeepsTheBaseLightnessWhereHSVSpreadsIt) {
    // The red wheel: OKLab L of every cell in both models.
    const TWheelColors hsv = WheelColors(TColorModel::HSV, clRed, allColors(), BlankColor);
    const TWheelColors oklch = WheelColors(TColorModel::OKLCH, clRed, allColors(), BlankColor);
    // The projection makes minmax compare by lightness yet return the colors themselves, which is
    // why the results can be checked against clBlue and clYellow.
    const auto [hsvMin, hsvMax] = std::ranges::minmax(hsv, {}, lightness);
    const auto [okMin, okMax] = std::ranges::minmax(oklch, {}, lightness);
    // HSV: from the blue cell 8 (L 0.452) to the yellow cell 2 (L 0.968).
    EXPECT_EQ(hsvMin, clBlue);
    EXPECT_EQ(hsvMax, clYellow);
    EXPECT_NEAR(lightness(hsvMin), 0.4520, 1e-4);
    EXPECT_NEAR(lightness(hsvMax), 0.9680, 1e-4);
    // OKLCH: all twelve between 0.6184 and 0.6368 around the base's 0.6280.
    EXPECT_NEAR(lightness(okMin), 0.6184, 1e-4);
    // Both ends lie within 0.01 of the base: 0.6280 - 0.6184 = 0.0096 and 0.6368 - 0.6280 =
    // 0.0088. This is well inside the limit of 0.02 used for the other bases.
    EXPECT_NEAR(lightness(okMax), 0.6368, 1e-4);

    for (const TBase& base : SaturatedBases) {
        const double l = lightness(base.Color);
        // The largest distance of any HSV cell from the base. For red it comes from yellow: 0.9680
        // - 0.6280 = 0.34. One far cell is enough to pass 0.1, whereas in OKLCH every cell must
        // stay below 0.02.
        double hsvSpread = 0.0;
        for (TColor c : WheelColors(TColorModel::HSV, base.Color, allColors(), BlankColor))
            hsvSpread = std::max(hsvSpread, std::abs(lightness(c) - l));
        EXPECT_GT(hsvSpread, 0.1) << base.Name;
        for (TColor c : WheelColors(TColorModel::OKLCH, base.Color, allColors(), BlankColor))
            EXPECT_LT(std::abs(lightness(c) - l), 0.02)
                << base.Name << " " << ColorToHTML(c, false);
    }
}

TEST(PerceptualSchemeTest, WheelAndFirstShadesOfRed) {
    // Exact values with blue in the high byte: cell 1, 0x000068D0, is red D0, green 68, blue 00.
    // They pin the result to the byte, so any change in the conversion or the rounding shows here.
    constexpr TWheelColors expected{0x000000FF, 0x000068D0, 0x000082AC, 0x0000957E,
                                    0x0036A800, 0x008AA200, 0x00B29C00, 0x00E29200,
                                    0x00FF7755, 0x00FF4FA3, 0x00D22FD6, 0x008400F5};
    EXPECT_EQ(PerceptualWheelColors(clRed, allColors(), BlankColor), expected);
    // From the grayest to the most colorful. The first, 0x007F8299, is red 99, green 82, blue 7F,
    // and the last is red itself.
    constexpr std::array<TColor, ShadeCount> shades{0x007F8299, 0x00757CA9, 0x006A74B7,
                                                    0x005F6CC4, 0x005462D1, 0x004756DD,
                                                    0x003847E9, 0x002632F4, 0x000000FF};
    const std::optional<TShades> cell0 = PerceptualShadeColors(0, clRed, allColors());
    // An assertion that ends the test, because the lines below dereference the optional.
    ASSERT_TRUE(cell0);
    EXPECT_EQ(cell0->Colors, shades);
    EXPECT_EQ(cell0->SelectedIndex, 8); // red is on the edge of sRGB
}

TEST(PerceptualSchemeTest, CellsHarmoniesAndCombinations) {
    for (const TBase& base : SaturatedBases) {
        const TWheelColors wheel = PerceptualWheelColors(base.Color, allColors(), BlankColor);
        EXPECT_EQ(wheel[0], base.Color) << base.Name; // a byte color maps onto itself
        const THarmonyColors harmonies = PerceptualHarmonyColors(base.Color);
        // HarmonyTable gives the cell for each harmony, so its color must equal that cell of the
        // full wheel exactly, without a tolerance.
        for (std::size_t n = 0; n < HarmonyTable.size(); ++n)
            EXPECT_EQ(harmonies[n], wheel[static_cast<std::size_t>(HarmonyTable[n].Cell)])
                << base.Name << " " << HarmonyTable[n].Caption;
        const TCellSet triadic = CombinationCells(4, allColors());
        const TWheelColors shown = PerceptualWheelColors(base.Color, triadic, BlankColor);
        // Narrowing the set must not shift the remaining colors: a cell in the set looks as it
        // does on the full wheel, and the others are blank.
        for (int i = 0; i < WheelCellCount; ++i)
            EXPECT_EQ(shown[static_cast<std::size_t>(i)],
                      CellInSet(triadic, i) ? wheel[static_cast<std::size_t>(i)] : BlankColor)
                << base.Name << " " << i;
    }
}

TEST(PerceptualSchemeTest, ShadesKeepLightnessAndHueAndRiseInChroma) {
    for (const TBase& base : SaturatedBases) {
        const TWheelColors wheel = PerceptualWheelColors(base.Color, allColors(), BlankColor);
        for (int cell : {0, 3, 6}) {
            const TColor color = wheel[static_cast<std::size_t>(cell)];
            const TOKLCH own = ColorToOKLCH(color);
            // The shades start from the cell's own color and not from the base, so the expected
            // lightness and hue are the cell's.
            const std::optional<TShades> shades = PerceptualShadeColors(cell, color, allColors());
            ASSERT_TRUE(shades) << base.Name;
            // Starting at 0 requires even the first shade to have some chroma. The 1.0 is above
            // any sRGB chroma, so the first shade always replaces it.
            double previous = 0.0, nearest = 1.0;
            for (std::size_t i = 0; i < shades->Colors.size(); ++i) {
                const TOKLCH shade = ColorToOKLCH(shades->Colors[i]);
                // Rounding to bytes moves a shade by a few thousandths, off
                // the line of the cell's hue too.
                EXPECT_NEAR(shade.L, own.L, 0.005) << base.Name << " " << cell << " " << i;
                const double radians = own.h * std::numbers::pi / 180.0;
                const TOKLab lab = ColorToOKLab(shades->Colors[i]);
                // This is the distance in the a-b plane from the line through gray at the cell's
                // hue; for hue 0 it is simply |b|. Comparing hue angles would fail for the grayest
                // shades, where one byte step turns the angle a lot.
                EXPECT_LT(std::abs(lab.b * std::cos(radians) - lab.a * std::sin(radians)), 0.005)
                    << base.Name << " " << cell << " " << i;
                EXPECT_GT(shade.C, previous) << base.Name << " " << cell << " " << i;
                previous = shade.C;
                nearest = std::min(nearest, std::abs(shade.C - own.C));
            }
            // The last is the most colorful sRGB color of that lightness and
            // hue, or the cell itself where it lies beyond (blue does).
            EXPECT_NEAR(previous, std::max(MaxSRGBChroma(own.L, own.h), own.C), 0.005)
                << base.Name << " " << cell;
            // Compares chroma distances instead of indexes, since two neighboring shades can be
            // almost equally near after rounding. The selected one may be at most 0.003 off the
            // best distance.
            const TOKLCH selected =
                ColorToOKLCH(shades->Colors[static_cast<std::size_t>(shades->SelectedIndex)]);
            EXPECT_NEAR(std::abs(selected.C - own.C), nearest, 0.003) << base.Name << " " << cell;
        }
    }
}

TEST(PerceptualSchemeTest, GraysWhiteAndBlack) {
    for (TColor gray : {TColor{0x00808080}, TColor{0x00202020}, clWhite, clBlack}) {
        // Without chroma, turning the hue changes nothing, so each cell must equal the gray to the
        // byte.
        const TWheelColors wheel = PerceptualWheelColors(gray, allColors(), BlankColor);
        for (TColor c : wheel)
            EXPECT_EQ(c, gray) << ColorToHTML(gray, false);
        for (TColor c : PerceptualHarmonyColors(gray))
            EXPECT_EQ(c, gray) << ColorToHTML(gray, false);
        const std::optional<TShades> shades = PerceptualShadeColors(0, gray, allColors());
        ASSERT_TRUE(shades);
        // Index 0 is the grayest shade and so the nearest to a color without chroma.
        EXPECT_EQ(shades->SelectedIndex, 0) << ColorToHTML(gray, false);
    }
    // A gray's shades run toward hue 0 at its lightness, as in HSV; white
    // and black have no chroma to give.
    const std::optional<TShades> gray = PerceptualShadeColors(0, 0x00808080, allColors());
    const TOKLCH last = ColorToOKLCH(gray->Colors.back());
    EXPECT_NEAR(last.L, lightness(0x00808080), 0.005);
    // Hue 0 may come out slightly below 360. Adding 10 before normalizing moves the wrap away: 359
    // becomes 9 and 1 becomes 11, both within 2 of 10.
    EXPECT_NEAR(NormalizedHue(last.h + 10.0), 10.0, 2.0);
    EXPECT_GT(last.C, 0.2);
    for (TColor end : {clWhite, clBlack}) {
        const std::optional<TShades> shades = PerceptualShadeColors(0, end, allColors());
        for (TColor c : shades->Colors)
            EXPECT_EQ(c, end);
    }
}

TEST(PerceptualSchemeTest, NoShadesOutsideTheSet) {
    // This set contains cell 6 but not cell 3. The calls below also try -1 and 12, the first
    // indexes outside the wheel on either side, which must give no shades instead of reading past
    // the cells.
    const TCellSet complementary = CombinationCells(1, allColors());
    EXPECT_FALSE(PerceptualShadeColors(3, clRed, complementary));
    EXPECT_FALSE(PerceptualShadeColors(-1, clRed, allColors()));
    EXPECT_FALSE(PerceptualShadeColors(12, clRed, allColors()));
    // The color passed is that of the cell, here aqua, which is red's opposite on the HSV wheel.
    EXPECT_TRUE(PerceptualShadeColors(6, clAqua, complementary));
}

TEST(PerceptualSchemeTest, RandomBasesKeepTheirLightness) {
    // A fixed seed, and the standard defines the sequence of mt19937, so the same thousand bases
    // are tested on each platform.
    std::mt19937 random(27);
    for (int n = 0; n < 1000; ++n) {
        // The mask keeps the three color bytes and clears the top one, which is zero in a plain
        // color.
        const auto base = static_cast<TColor>(random() & 0x00FFFFFF);
        const double l = lightness(base);
        // ASSERT stops at the first bad cell; with EXPECT a broken engine could report up to 12000
        // failures.
        for (TColor c : PerceptualWheelColors(base, allColors(), BlankColor))
            ASSERT_LT(std::abs(lightness(c) - l), 0.02) << ColorToHTML(base, false);
    }
}

TEST(PerceptualSchemeTest, ModelSwitchNamesAndTitles) {
    for (const TBase& base : SaturatedBases) {
        // The overload without a model is the HSV engine. Both branches of the switch are compared
        // with the direct call, so a swapped or altered branch would show.
        EXPECT_EQ(WheelColors(TColorModel::HSV, base.Color, allColors(), BlankColor),
                  WheelColors(base.Color, allColors(), BlankColor));
        EXPECT_EQ(HarmonyColors(TColorModel::HSV, base.Color), HarmonyColors(base.Color));
        EXPECT_EQ(ShadeColors(TColorModel::HSV, 0, base.Color, allColors()),
                  ShadeColors(0, base.Color, allColors()));
        EXPECT_EQ(WheelColors(TColorModel::OKLCH, base.Color, allColors(), BlankColor),
                  PerceptualWheelColors(base.Color, allColors(), BlankColor));
        EXPECT_EQ(HarmonyColors(TColorModel::OKLCH, base.Color),
                  PerceptualHarmonyColors(base.Color));
        EXPECT_EQ(ShadeColors(TColorModel::OKLCH, 0, base.Color, allColors()),
                  PerceptualShadeColors(0, base.Color, allColors()));
    }
    EXPECT_EQ(WindowTitle(TColorModel::HSV), "Color Wheel Colors using the HSV color model");
    EXPECT_EQ(WindowTitle(TColorModel::OKLCH), "Color Wheel Colors using the OKLCH color model");
    // Each model's name must lead back to the model, which keeps a name written out by one
    // function readable by the other.
    for (TColorModel model : ColorModels)
        EXPECT_EQ(ColorModelOfName(ColorModelName(model)), model);
    // Upper and lower case make no difference; an unknown or empty name gives no model rather than
    // a default one.
    EXPECT_EQ(ColorModelOfName("oklch"), TColorModel::OKLCH);
    EXPECT_EQ(ColorModelOfName("Hsv"), TColorModel::HSV);
    EXPECT_FALSE(ColorModelOfName("lab"));
    EXPECT_FALSE(ColorModelOfName(""));
}

} // namespace
