// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// Generated runs: hue ranges, lightness ranges of one color, gradients.
#include <colorwheel/controls/PaletteGenerators.h>

#include "PaletteCoreTestSupport.h"
#include <colorwheel/color/Exceptions.h>
#include <colorwheel/color/HSV.h>
#include <colorwheel/color/SysColors.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <ostream>
#include <vector>

namespace {

// Builds the expected colors for the hue tests from plain hue numbers, going through HSVToRGB with
// saturation and value at 99. The generator tests compare whole color arrays, so an expectation
// can be written as a short list of degrees while a wrong hue, order or count still fails.
TIEArrayOfTRGB huePalette(const std::vector<int>& hues) {
    TIEArrayOfTRGB colors;
    for (const int h : hues)
        colors.push_back(HSVToRGB(h, 99, 99));
    return colors;
}

TEST(MakeHuePalette, DefaultPaletteRoundsHalfStepsToEven) {
    // The step is 360 / 80 = 4.5, so every odd entry lands on a half. Ties go to the even number:
    // 4.5 gives 4, 13.5 gives 14, 22.5 gives 22.
    const TIEArrayOfTRGB colors = MakeHuePalette(80, 0, 360, 99, 99);
    // An assertion that stops the test, because the iterator arithmetic below needs at least 12
    // entries.
    ASSERT_EQ(colors.size(), 80u);
    const TIEArrayOfTRGB head(colors.begin(), colors.begin() + 12);
    EXPECT_EQ(head, huePalette({0, 4, 9, 14, 18, 22, 27, 32, 36, 40, 45, 50}));
    // The range end is exclusive: the last entry is 79 * 4.5 = 355.5, rounded to 356, and 360 is
    // not produced.
    const TIEArrayOfTRGB tail(colors.end() - 3, colors.end());
    EXPECT_EQ(tail, huePalette({346, 351, 356}));
}

TEST(MakeHuePalette, TwelveHuesStepThirtyDegrees) {
    EXPECT_EQ(MakeHuePalette(12, 0, 360, 99, 99),
              huePalette({0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330}));
}

// Recomputes each hue independently of the generator. The offset is rounded before MinHue is
// added, which matters for ties: in {6, -3, 0} the second offset is 0.5, which rounds to 0 and
// gives -3, while rounding the sum -2.5 would give -2.
TEST(MakeHuePalette, HuesAreTheStepsRoundedAsNearbyintRoundsThem) {
    struct Range {
        int Count, MinHue, MaxHue;
    };
    // Half steps, negative steps and offsets, and ranges past 32 bits.
    const Range ranges[] = {
        {80, 0, 360},      {7, 0, 360},           {360, 0, 180},         {16, 360, 0}, {6, -3, 0},
        {1000, -720, 720}, {4, INT_MIN, INT_MAX}, {9, INT_MAX, INT_MIN}, {64, 5, -27}};
    for (const Range& r : ranges) {
        // Widening to double before subtracting avoids int overflow, since INT_MAX - INT_MIN is
        // 4294967295.
        const double step = (static_cast<double>(r.MaxHue) - r.MinHue) / r.Count;
        std::vector<int> hues;
        for (int i = 0; i < r.Count; ++i) {
            // An offset alone can exceed int: the last one of {4, INT_MIN, INT_MAX} is about
            // 3221225471. It fits only after MinHue is added in 64 bits.
            const auto offset = static_cast<long long>(std::nearbyint(i * step)) + r.MinHue;
            hues.push_back(static_cast<int>(std::clamp<long long>(offset, INT_MIN, INT_MAX)));
        }
        EXPECT_EQ(MakeHuePalette(r.Count, r.MinHue, r.MaxHue, 99, 99), huePalette(hues))
            << r.Count << " hues from " << r.MinHue << " to " << r.MaxHue;
    }
}

TEST(MakeHuePalette, SaturationAndValueAreClampedByTheHSVModel) {
    // The hues here run downward, 90, 60, 30. Saturation 100 and value 150 must give the same
    // colors as 99, the top of both scales.
    EXPECT_EQ(MakeHuePalette(3, 90, 0, 100, 150), MakeHuePalette(3, 90, 0, 99, 99));
}

TEST(MakeHuePalette, ExtremeHueRangeDoesNotOverflow) {
    const TIEArrayOfTRGB colors = MakeHuePalette(4, INT_MIN, INT_MAX, 99, 99);
    EXPECT_EQ(colors.size(), 4u);
}

// A count of zero is a valid request for nothing, while a negative one raises an error instead of
// being treated as empty.
TEST(Generators, ZeroCountGivesEmptyAndNegativeCountIsARangeError) {
    EXPECT_TRUE(MakeHuePalette(0, 0, 360, 99, 99).empty());
    EXPECT_TRUE(MakeLuminancePalette(clRed, 0, 0, 255).empty());
    EXPECT_TRUE(MakeGradientPalette(clRed, clBlue, 0).empty());
    EXPECT_THROW(MakeHuePalette(-1, 0, 360, 99, 99), ERangeError);
    EXPECT_THROW(MakeLuminancePalette(clRed, -1, 0, 255), ERangeError);
    EXPECT_THROW(MakeGradientPalette(clRed, clBlue, -3), ERangeError);
}

TEST(MakeLuminancePalette, RedFromWhiteTowardBlack) {
    // Levels count down from white in steps of 255 / 4 = 63.75. Level 127.5 is pure red and the
    // last, 191.25, is half-dark red; black would need level 255, which is excluded.
    const TIEArrayOfTRGB expected{MakeRGB(255, 255, 255), MakeRGB(255, 128, 128),
                                  MakeRGB(255, 0, 0), MakeRGB(128, 0, 0)};
    EXPECT_EQ(MakeLuminancePalette(clRed, 4, 0, 255), expected);
}

// Gray has no saturation, so changing its lightness must not tint it.
TEST(MakeLuminancePalette, GrayGivesGraysOnly) {
    for (const TRGB& c : MakeLuminancePalette(clGray, 9, 0, 255)) {
        EXPECT_EQ(c.r, c.g);
        EXPECT_EQ(c.g, c.b);
    }
}

TEST(MakeLuminancePalette, BoundsOutsideTheByteScaleClampToWhiteAndBlack) {
    // The step is 1275 / 2 = 637.5, giving levels -255 and 382.5, which are then limited to 0 and
    // 255. Limiting the bounds first would put the second level at 127.5, which is red rather than
    // black.
    const TIEArrayOfTRGB colors = MakeLuminancePalette(clRed, 2, -255, 1020);
    EXPECT_EQ(colors[0], MakeRGB(255, 255, 255));
    EXPECT_EQ(colors[1], MakeRGB(0, 0, 0));
}

struct GradientCase {
    const char* name;
    TColor from;
    TColor to;
    int count;
    TIEArrayOfTRGB expected;
};

class MakeGradientPaletteCases : public ::testing::TestWithParam<GradientCase> {};

// Unlike the hue and lightness runs, a gradient includes its end color. In RedToBlueFive the
// weights i * 255 / 4 round to 0, 64, 128, 191 and 255, so red falls to 255 - 64 = 191, then to
// 127. In BlackToDarkGrayThree the middle weight is 128 and 10 * 128 / 255 = 5.02 is cut to 5. A
// single entry has no gap to divide, so it is the start color.
TEST_P(MakeGradientPaletteCases, WeightsRoundHalvesUpAndChannelsTruncateTowardTheStart) {
    const GradientCase& c = GetParam();
    EXPECT_EQ(MakeGradientPalette(c.from, c.to, c.count), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, MakeGradientPaletteCases,
    ::testing::Values(
        GradientCase{
            "BlackToDarkGrayTwo", clBlack, 0x0A0A0A, 2, {MakeRGB(0, 0, 0), MakeRGB(10, 10, 10)}},
        GradientCase{"BlackToDarkGrayThree",
                     clBlack,
                     0x0A0A0A,
                     3,
                     {MakeRGB(0, 0, 0), MakeRGB(5, 5, 5), MakeRGB(10, 10, 10)}},
        GradientCase{"WhiteToBlack",
                     clWhite,
                     clBlack,
                     3,
                     {MakeRGB(255, 255, 255), MakeRGB(127, 127, 127), MakeRGB(0, 0, 0)}},
        GradientCase{"SingleEntryIsTheFirstColor", clRed, clBlue, 1, {MakeRGB(255, 0, 0)}},
        GradientCase{"RedToBlueFive",
                     clRed,
                     clBlue,
                     5,
                     {MakeRGB(255, 0, 0), MakeRGB(191, 0, 64), MakeRGB(127, 0, 128),
                      MakeRGB(64, 0, 191), MakeRGB(0, 0, 255)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MakeGradientPalette, SystemColorsAreResolved) {
    // The expected values come from the same system color lookup, so the test does not depend on
    // the desktop's color scheme.
    const TIEArrayOfTRGB colors = MakeGradientPalette(clBtnFace, clWindowText, 2);
    EXPECT_EQ(colors[0], ColorToRGBRec(clBtnFace));
    EXPECT_EQ(colors[1], ColorToRGBRec(clWindowText));
}

} // namespace
