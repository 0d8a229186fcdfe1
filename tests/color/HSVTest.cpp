// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// The integer HSV model: sample values, rounding on the 0..99 grid, clamping
// and hue correction.
#include <colorwheel/color/HSV.h>
#include <colorwheel/color/SysColors.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

// Checks the integer HSV model, with hue in degrees 0..359 and saturation and value in 0..99,
// against tables of known colors and over sweeps. A small value type gathers the three output
// parameters, so that whole triples can be compared and printed. Results are expected to be
// inexact: the grid is coarser than a byte, so the tables hold the color that comes back beside
// the one that went in. The system color test swaps the shared table and restores the classic one
// afterwards.
struct HSV {
    int H, S, V;
    friend bool operator==(const HSV&, const HSV&) = default;
};

HSV toHSV(TColor c) {
    HSV r{};
    ColorToHSV(c, r.H, r.S, r.V);
    return r;
}

// GoogleTest finds this operator through the argument's namespace and prints readable triples on
// failure instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const HSV& v) {
    return os << "(" << v.H << ", " << v.S << ", " << v.V << ")";
}

// The last field is what the grid returns, which may differ from the input. Gray 128 gives V = 128
// * 99 / 255 = 49.7 -> 50, and 50 * 255 / 99 = 128.8 -> 129, hence 0x81 in each channel.
struct ColorCase {
    const char* name;
    TColor color;
    HSV hsv;
    TColor back;
};

class ColorToHSVOfSampleColors : public ::testing::TestWithParam<ColorCase> {};

TEST_P(ColorToHSVOfSampleColors, ConvertsAndComesBackOnTheGrid) {
    const ColorCase& c = GetParam();
    EXPECT_EQ(toHSV(c.color), c.hsv);
    // Starts from the row's triple rather than the computed one, so an error in one direction does
    // not hide or cause a failure in the other.
    EXPECT_EQ(HSVToColor(c.hsv.H, c.hsv.S, c.hsv.V), c.back);
}

// Take expected values from the integer arithmetic, not from the real-number formula. Crimson is
// (220, 20, 60), which on paper has hue 348 and saturation 200 / 220 * 99 = 90, while the row
// holds 349 and 89.
INSTANTIATE_TEST_SUITE_P(
    HSV, ColorToHSVOfSampleColors,
    ::testing::Values(ColorCase{"Red", 0x000000FF, {0, 99, 99}, 0x000000FF},
                      ColorCase{"Green", 0x0000FF00, {120, 99, 99}, 0x0000FF00},
                      ColorCase{"Blue", 0x00FF0000, {240, 99, 99}, 0x00FF0000},
                      ColorCase{"White", 0x00FFFFFF, {0, 0, 99}, 0x00FFFFFF},
                      ColorCase{"Black", 0x00000000, {0, 0, 0}, 0x00000000},
                      ColorCase{"Gray", 0x00808080, {0, 0, 50}, 0x00818181},
                      ColorCase{"DarkGray", 0x007F7F7F, {0, 0, 49}, 0x007E7E7E},
                      ColorCase{"Brown", 0x00123456, {30, 78, 33}, 0x00123455},
                      ColorCase{"Crimson", 0x003C14DC, {349, 89, 85}, 0x003B17DB},
                      ColorCase{"YellowRedWinsTie", 0x0000FFFF, {60, 99, 99}, 0x0000FFFF}),
    [](const auto& info) { return std::string(info.param.name); });

struct TripleCase {
    const char* name;
    HSV hsv;
    TRGB rgb;
};

class HSVToRGBOfSampleTriples : public ::testing::TestWithParam<TripleCase> {};

TEST_P(HSVToRGBOfSampleTriples, GivesTheExpectedChannels) {
    const TripleCase& c = GetParam();
    EXPECT_EQ(HSVToRGB(c.hsv.H, c.hsv.S, c.hsv.V), c.rgb);
    EXPECT_EQ(HSVToColor(c.hsv.H, c.hsv.S, c.hsv.V), RGBRecToColor(c.rgb));
}

// NegativeHue must match Hue330, as -30 + 360 = 330. Saturation and value are clamped into 0..99,
// so 100 acts as 99 and -5 as 0; with V at 99 the latter is white, whatever the hue.
INSTANTIATE_TEST_SUITE_P(
    HSV, HSVToRGBOfSampleTriples,
    ::testing::Values(TripleCase{"Hue30", {30, 99, 99}, MakeRGB(255, 129, 0)},
                      TripleCase{"Hue60", {60, 99, 99}, MakeRGB(255, 255, 0)},
                      TripleCase{"Hue90", {90, 99, 99}, MakeRGB(129, 255, 0)},
                      TripleCase{"Hue180", {180, 99, 99}, MakeRGB(0, 255, 255)},
                      TripleCase{"Hue330", {330, 99, 99}, MakeRGB(255, 0, 129)},
                      TripleCase{"HalfSaturation", {45, 50, 80}, MakeRGB(206, 180, 103)},
                      TripleCase{"NegativeHue", {-30, 99, 99}, MakeRGB(255, 0, 129)},
                      TripleCase{"LargestWheelHue", {689, 99, 99}, MakeRGB(255, 0, 134)},
                      TripleCase{"ClampedTo99", {0, 100, 100}, MakeRGB(255, 0, 0)},
                      TripleCase{"NegativeClampedTo0", {0, -5, -1}, MakeRGB(0, 0, 0)},
                      TripleCase{
                          "NegativeSaturationIsGray", {200, -5, 99}, MakeRGB(255, 255, 255)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HSV, ZeroSaturationIgnoresHue) {
    EXPECT_EQ(HSVToRGB(123, 0, 50), HSVToRGB(0, 0, 50));
    EXPECT_EQ(HSVToRGB(0, 0, 50), MakeRGB(129, 129, 129));
}

TEST(HSV, HueIsCorrectedByOnePeriod) {
    EXPECT_EQ(HSVToColor(360, 99, 99), HSVToColor(0, 99, 99));
    // One turn less leaves 360, which must still give the same color as 0.
    EXPECT_EQ(HSVToColor(720, 99, 99), HSVToColor(0, 99, 99));
    EXPECT_EQ(HSVToColor(-360, 80, 70), HSVToColor(0, 80, 70));
    EXPECT_EQ(HSVToColor(689, 99, 99), HSVToColor(329, 99, 99));
    EXPECT_EQ(HSVToColor(-30, 60, 40), HSVToColor(330, 60, 40));
}

TEST(HSV, HuesBeyondOnePeriodWrapAndStayOnTheGrid) {
    EXPECT_EQ(HSVToColor(1000, 99, 99), HSVToColor(280, 99, 99));
    EXPECT_EQ(HSVToColor(-400, 99, 99), HSVToColor(320, 99, 99));
    // The remainder of a negative number is negative or zero in C++, so the expected hue needs the
    // added turn: INT_MIN % 360 is -128, which becomes 232.
    EXPECT_EQ(HSVToColor(INT_MIN, 99, 99), HSVToColor(INT_MIN % 360 + 360, 99, 99));
    EXPECT_EQ(HSVToColor(INT_MAX, INT_MAX, INT_MAX), HSVToColor(INT_MAX % 360, 99, 99));
}

TEST(HSV, GraysHaveNoHueOrSaturation) {
    for (int c = 0; c < 256; ++c) {
        const HSV hsv = toHSV(RGBRecToColor(MakeRGB(c, c, c)));
        EXPECT_EQ(hsv.H, 0) << c;
        EXPECT_EQ(hsv.S, 0) << c;
        const TRGB back = HSVToRGB(hsv.H, hsv.S, hsv.V);
        // Only grayness is required here, not the same gray, because 256 levels cannot survive 100
        // steps of V.
        EXPECT_TRUE(back.r == back.g && back.g == back.b) << c;
    }
}

TEST(HSV, SpecialValuesReadAsWhite) {
    for (TColor special : {clNone, clCustom, clTransparent}) {
        EXPECT_EQ(toHSV(special), (HSV{0, 0, 99}));
        EXPECT_EQ(RGBRecToColor(ColorToRGBRec(special)), clWhite);
    }
}

TEST(HSV, SystemColorsAreResolvedFirst) {
    TSysColorTable table = ClassicSysColors();
    // Entry 15 is the one clBtnFace resolves to. The color is that of the Brown row, so the same
    // triple is expected.
    table[15] = 0x00123456;
    SetSysColors(table);
    EXPECT_EQ(toHSV(clBtnFace), (HSV{30, 78, 33}));
    // Without this, later tests in the same process would resolve clBtnFace to brown.
    SetSysColors(ClassicSysColors());
}

// The grid has fewer steps than a byte, and saturation and hue are truncated,
// so a round trip moves channels: the brightest one (it becomes V) by at most
// one unit, the others by at most four over the whole byte cube.
TEST(HSV, RoundTripStaysNearTheColor) {
    int worstBrightest = 0;
    int worstAny = 0;
    for (int r = 0; r < 256; r += 3)
        for (int g = 0; g < 256; g += 5)
            for (int b = 0; b < 256; b += 2) {
                int h, s, v;
                RGBToHSV(MakeRGB(r, g, b), h, s, v);
                // ASSERT ends the test at the first triple off the grid, before it is converted
                // back.
                ASSERT_TRUE(h >= 0 && h <= 359 && s >= 0 && s <= 99 && v >= 0 && v <= 99);
                const TRGB back = HSVToRGB(h, s, v);
                worstBrightest =
                    std::max(worstBrightest,
                             std::abs(std::max({back.r, back.g, back.b}) - std::max({r, g, b})));
                worstAny = std::max(
                    {worstAny, std::abs(back.r - r), std::abs(back.g - g), std::abs(back.b - b)});
            }
    // Equality also demands that the error of one unit really occurs in this sweep; the next check
    // is only an upper limit.
    EXPECT_EQ(worstBrightest, 1);
    EXPECT_LE(worstAny, 4);
}

TEST(HSV, PlainColorsSurviveThePackingHelpers) {
    // The values with three different bytes would reveal swapped channels, which black, white and
    // gray cannot. The top byte is zero in all of them, so no special or system color is involved.
    for (TColor c : {0x00000000, 0x00123456, 0x00FFFFFF, 0x00808080, 0x00F0CAA6})
        EXPECT_EQ(RGBRecToColor(ColorToRGBRec(c)), c);
}

} // namespace
