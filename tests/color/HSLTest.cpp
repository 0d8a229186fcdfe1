// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// HSL in doubles 0..1 and the raw CMYK reading of a color value.
#include <colorwheel/color/HSL.h>
#include <colorwheel/color/SysColors.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Checks the conversions between byte RGB and HSL doubles in both directions, then how the CMYK
// reading splits a color value into bytes. Tables of rows drive parameterized tests for known
// values, while loops sweep grays, halfway lightnesses and a coarse cube of colors. Output
// variables that start at -1 expose a result that was not written. One test replaces the shared
// system color table and has to put the classic one back, since tests that run later in the
// process may read it.
struct HSLCase {
    const char* name;
    TRGB rgb;
    double H, S, L;
    int hintH, hintS, hintL; // x * 255, rounded to even
};

class RGBToHSLOfSampleColors : public ::testing::TestWithParam<HSLCase> {};

TEST_P(RGBToHSLOfSampleColors, ConvertsBothWays) {
    const HSLCase& c = GetParam();
    double h = -1, s = -1, l = -1;
    RGBToHSL(c.rgb, h, s, l);
    EXPECT_NEAR(h, c.H, 1e-12);
    EXPECT_NEAR(s, c.S, 1e-12);
    EXPECT_NEAR(l, c.L, 1e-12);
    // nearbyint follows the current rounding mode, by default halves to even: a lightness of 0.5
    // gives 127.5 and so 128, while yellow's hue gives 42.5 and so 42.
    EXPECT_EQ(std::nearbyint(h * 255), c.hintH);
    EXPECT_EQ(std::nearbyint(s * 255), c.hintS);
    EXPECT_EQ(std::nearbyint(l * 255), c.hintL);
    // The way back starts from the doubles just computed, not from the row's, so their last-bit
    // differences must not move a channel.
    EXPECT_EQ(HSLToRGB(h, s, l), c.rgb);
    EXPECT_EQ(HSLToColor(h, s, l), RGBRecToColor(c.rgb));
}

// Brown can be traced by hand: the largest channel is 86 and the smallest 18, so L = (86 + 18) /
// 510, S = 68 / 104 for a lightness below one half, and H = (52 - 18) / 68 / 6 = 1/12.
INSTANTIATE_TEST_SUITE_P(
    HSL, RGBToHSLOfSampleColors,
    ::testing::Values(HSLCase{"Red", MakeRGB(255, 0, 0), 0, 1, 0.5, 0, 255, 128},
                      HSLCase{"Green", MakeRGB(0, 255, 0), 1.0 / 3, 1, 0.5, 85, 255, 128},
                      HSLCase{"Blue", MakeRGB(0, 0, 255), 2.0 / 3, 1, 0.5, 170, 255, 128},
                      HSLCase{"Yellow", MakeRGB(255, 255, 0), 1.0 / 6, 1, 0.5, 42, 255, 128},
                      HSLCase{"Gray", MakeRGB(128, 128, 128), 0, 0, 128.0 / 255, 0, 0, 128},
                      HSLCase{"Brown", MakeRGB(86, 52, 18), 1.0 / 12, 68.0 / 104, 104.0 / 510, 21,
                              167, 52}),
    [](const auto& info) { return std::string(info.param.name); });

struct ToRGBCase {
    const char* name;
    double H, S, L;
    TRGB rgb;
};

class HSLToRGBOfSampleTriples : public ::testing::TestWithParam<ToRGBCase> {};

TEST_P(HSLToRGBOfSampleTriples, GivesTheExpectedChannels) {
    const ToRGBCase& c = GetParam();
    EXPECT_EQ(HSLToRGB(c.H, c.S, c.L), c.rgb);
}

// Cyanish spans 0.25 to 0.75, which gives 63.75 -> 64 and 191.25 -> 191. In SaturationClamped, S
// counts as 1 and green is 76.5 on paper; halves to even would make that 76, so the expected 77
// depends on the last bits of the double arithmetic.
INSTANTIATE_TEST_SUITE_P(
    HSL, HSLToRGBOfSampleTriples,
    ::testing::Values(ToRGBCase{"Cyanish", 0.5, 0.5, 0.5, MakeRGB(64, 191, 191)},
                      ToRGBCase{"SaturationClamped", 0.1, 1.5, 0.25, MakeRGB(128, 77, 0)},
                      ToRGBCase{"HueOneIsRed", 1, 1, 0.5, MakeRGB(255, 0, 0)},
                      ToRGBCase{"HalfGrayTiesToEven", 0.3, 0, 0.5, MakeRGB(128, 128, 128)},
                      ToRGBCase{"LightnessClamped", 0.3, 0.5, 2.0, MakeRGB(255, 255, 255)},
                      ToRGBCase{"NegativeLightness", 0.3, 0.5, -1.0, MakeRGB(0, 0, 0)},
                      ToRGBCase{"NegativeSaturation", 0.7, -1.0, 0.2, MakeRGB(51, 51, 51)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HSL, GraysHaveNoHueOrSaturation) {
    for (int c = 0; c < 256; c += 5) {
        double h = -1, s = -1, l = -1;
        RGBToHSL(MakeRGB(c, c, c), h, s, l);
        EXPECT_EQ(h, 0.0);
        EXPECT_EQ(s, 0.0);
        EXPECT_EQ(HSLToRGB(h, s, l), MakeRGB(c, c, c));
    }
}

// An exact half goes to the even neighbour: 126.5 -> 126, 127.5 -> 128.
TEST(HSL, ChannelsRoundHalvesToEven) {
    // Stops at 254, because the next half, 255.5, would need a lightness above 1.
    for (int k = 0; k < 255; ++k) {
        const double l = (k + 0.5) / 255.0;
        const int even = k % 2 == 0 ? k : k + 1;
        EXPECT_EQ(HSLToRGB(0, 0, l), MakeRGB(even, even, even)) << k;
    }
}

TEST(HSL, ZeroSaturationIgnoresHue) {
    EXPECT_EQ(HSLToRGB(0.9, 0, 0.4), HSLToRGB(0, 0, 0.4));
}

TEST(HSL, HueIsCorrectedByOneTurn) {
    EXPECT_EQ(HSLToRGB(-0.25, 0.8, 0.4), HSLToRGB(0.75, 0.8, 0.4));
    EXPECT_EQ(HSLToRGB(1.25, 0.8, 0.4), HSLToRGB(0.25, 0.8, 0.4));
}

TEST(HSL, FarHuesAndNaNStayDefined) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(HSLToRGB(nan, nan, nan), MakeRGB(0, 0, 0));
    EXPECT_EQ(HSLToRGB(0.2, 0.5, nan), MakeRGB(0, 0, 0));
    // Hues outside -1..2 stay out of range after the one correction; the
    // channels are still clamped bytes.
    const TRGB far = HSLToRGB(5.0, 1.0, 0.5);
    // Only equality among the channels is required, not a particular gray; the two infinite or
    // huge hues below merely have to return.
    EXPECT_EQ(far.r, far.g);
    EXPECT_EQ(far.g, far.b);
    (void)HSLToRGB(-inf, 1.0, 0.5);
    (void)HSLToRGB(1e300, 1.0, 0.5);
}

// The steps 15, 17 and 5 all divide 255, so each loop reaches both 0 and 255.
TEST(HSL, RoundTripOverASweepIsExact) {
    for (int r = 0; r < 256; r += 15)
        for (int g = 0; g < 256; g += 17)
            for (int b = 0; b < 256; b += 5) {
                double h, s, l;
                RGBToHSL(MakeRGB(r, g, b), h, s, l);
                // Hue stays strictly below 1, since 1 would be a second name for red at 0.
                ASSERT_TRUE(h >= 0 && h < 1 && s >= 0 && s <= 1 && l >= 0 && l <= 1);
                EXPECT_EQ(HSLToRGB(h, s, l), MakeRGB(r, g, b));
            }
}

TEST(HSL, ColorToHSLResolvesSystemColorsAndReadsMarkersAsWhite) {
    double h, s, l;
    ColorToHSL(clNone, h, s, l);
    EXPECT_EQ(l, 1.0);
    TSysColorTable table = ClassicSysColors();
    // Entry 5 is the one clWindow resolves to. Pure red in 0x00BBGGRR order makes the expected H,
    // S and L exact.
    table[5] = 0x000000FF;
    SetSysColors(table);
    ColorToHSL(clWindow, h, s, l);
    EXPECT_EQ(h, 0.0);
    EXPECT_EQ(s, 1.0);
    EXPECT_EQ(l, 0.5);
    // The checks above are EXPECT, not ASSERT, so a failing one still reaches this restore.
    SetSysColors(ClassicSysColors());
}

struct CMYKCase {
    const char* name;
    TColor color;
    int C, M, Y, K;
};

class CMYKReading : public ::testing::TestWithParam<CMYKCase> {};

TEST_P(CMYKReading, ReadsTheRawBytes) {
    const CMYKCase& c = GetParam();
    const TCMYKReading r = ColorToCMYKReading(c.color);
    EXPECT_EQ(r.C, c.C);
    EXPECT_EQ(r.M, c.M);
    EXPECT_EQ(r.Y, c.Y);
    EXPECT_EQ(r.K, c.K);
}

// From the top byte down, the value is read as C, M, Y, K: 0x00123456 gives 0, 0x12, 0x34, 0x56.
// No system color lookup happens, so clBtnFace shows its own bytes, 0xFF00000F.
INSTANTIATE_TEST_SUITE_P(HSL, CMYKReading,
                         ::testing::Values(CMYKCase{"Red", clRed, 0, 0, 0, 255},
                                           CMYKCase{"Blue", clBlue, 0, 255, 0, 0},
                                           CMYKCase{"BtnFaceUnresolved", clBtnFace, 255, 0, 0, 15},
                                           CMYKCase{"Mixed", 0x00123456, 0, 0x12, 0x34, 0x56},
                                           CMYKCase{"None", clNone, 0x1F, 255, 255, 255}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
