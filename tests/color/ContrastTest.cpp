// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// WCAG contrast ratios against WCAG's own examples and the level marks.
#include <colorwheel/color/Contrast.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Rounding to a whole number of hundredths before dividing gives the same double as a literal such
// as 4.48, which lets the test compare with EXPECT_DOUBLE_EQ.
double rounded2(double x) {
    return std::round(x * 100.0) / 100.0;
}

struct TRatioCase {
    const char* Name;
    TColor A, B;
    double Ratio; // to two decimals
};

// The ratio is (lighter + 0.05) / (darker + 0.05): 1.05 / 0.05 is 21, and red's luminance of
// 0.2126 gives 1.05 / 0.2626, about 4.0. Black and white appear in both orders because the order
// must not matter.
constexpr TRatioCase RatioCases[] = {
    {"black on white", clBlack, clWhite, 21.0},
    {"white on black", clWhite, clBlack, 21.0},
    {"gray 777777 on white", 0x00777777, clWhite, 4.48},
    {"gray 767676 on white, the lightest AA gray", 0x00767676, clWhite, 4.54},
    {"same color", 0x00336699, 0x00336699, 1.0},
    {"pure red on white", clRed, clWhite, 4.0},
};

TEST(ContrastTest, RatiosOfKnownPairs) {
    for (const TRatioCase& c : RatioCases)
        EXPECT_DOUBLE_EQ(rounded2(ContrastRatio(c.A, c.B)), c.Ratio) << c.Name;
}

TEST(ContrastTest, LevelsAreMetBeforeRounding) {
    // 4.48:1 reads as 4.5 when rounded to one decimal, yet fails AA.
    const TContrastLevels gray = ContrastLevelsOf(ContrastRatio(0x00777777, clWhite));
    EXPECT_FALSE(gray.AA);
    EXPECT_TRUE(gray.AALarge);
    EXPECT_FALSE(gray.AAA);
    EXPECT_FALSE(gray.AAALarge);

    const TContrastLevels black = ContrastLevelsOf(21.0);
    EXPECT_TRUE(black.AA && black.AALarge && black.AAA && black.AAALarge);

    // A ratio exactly on the limit passes, while 2.99 misses the 3 for large text.
    const TContrastLevels edge = ContrastLevelsOf(7.0);
    EXPECT_TRUE(edge.AAA);
    EXPECT_FALSE(ContrastLevelsOf(2.99).AALarge);
}

// Decoding and encoding must be inverse for all 256 bytes; linear values outside 0 to 1 are
// clamped to the end bytes instead of wrapping.
TEST(ContrastTest, LuminanceEndsAndChannelRoundTrip) {
    EXPECT_DOUBLE_EQ(RelativeLuminance(clBlack), 0.0);
    EXPECT_NEAR(RelativeLuminance(clWhite), 1.0, 1e-12);
    for (int c = 0; c <= 255; ++c)
        EXPECT_EQ(LinearToSRGB(SRGBToLinear(c)), c) << c;
    EXPECT_EQ(LinearToSRGB(-0.5), 0);
    EXPECT_EQ(LinearToSRGB(1.5), 255);
}

} // namespace
