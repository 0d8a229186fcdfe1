// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// CSS Color 4 gamut mapping into sRGB: in-gamut colors unchanged, the ends
// of the lightness axis, and what the search promises for colors outside:
// lightness and hue kept, the result within the JND of the reduced color and
// close to the most colorful sRGB color of that lightness and hue.
#include <colorwheel/color/GamutMap.h>

#include <colorwheel/color/OKLab.h>
#include <colorwheel/color/SRGB.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

TOKLab labOf(const TSRGB& color) {
    return LinearSRGBToOKLab(SRGBToLinearSRGB(color));
}

TEST(GamutMapTest, SRGBColorsComeBackUnchanged) {
    std::mt19937 random(24);
    std::uniform_int_distribution<int> channel(0, 255);
    for (int i = 0; i < 20000; ++i) {
        const TRGB rgb = MakeRGB(channel(random), channel(random), channel(random));
        const TColor color = RGBRecToColor(rgb);
        ASSERT_EQ(OKLCHToColor(ColorToOKLCH(color)), color) << std::hex << color;
        const TSRGB mapped = GamutMapToSRGB(ColorToOKLCH(color));
        ASSERT_NEAR(mapped.r, rgb.r / 255.0, 1e-13);
        ASSERT_NEAR(mapped.g, rgb.g / 255.0, 1e-13);
        ASSERT_NEAR(mapped.b, rgb.b / 255.0, 1e-13);
    }
}

bool inside(const TOKLCH& color) {
    const TLinearSRGB linear = OKLabToLinearSRGB(OKLCHToOKLab(color));
    return InSRGBGamut({linear.r, linear.g, linear.b});
}

TEST(GamutMapTest, MaxSRGBChromaIsTheEdgeOfTheGamut) {
    // The primaries and secondaries lie on the edge.
    for (TColor c : {clRed, clLime, clYellow, clAqua, clFuchsia}) {
        const TOKLCH edge = ColorToOKLCH(c);
        EXPECT_NEAR(MaxSRGBChroma(edge.L, edge.h), edge.C, 2e-7) << std::hex << c;
    }
    // All but blue: the line of its lightness and hue leaves sRGB at 0.2656
    // (red dips below 0 by up to 0.0007) and only touches it again at blue.
    const TOKLCH blue = ColorToOKLCH(clBlue);
    EXPECT_NEAR(MaxSRGBChroma(blue.L, blue.h), 0.2656, 1e-4);
    std::mt19937 random(28);
    std::uniform_real_distribution<double> lightness(0.001, 0.999), hue(0.0, 360.0);
    for (int i = 0; i < 2000; ++i) {
        const double l = lightness(random), h = hue(random);
        const double c = MaxSRGBChroma(l, h);
        ASSERT_TRUE(inside({l, c, h})) << l << " " << h;
        ASSERT_FALSE(inside({l, c + 2e-7, h})) << l << " " << h;
    }
    EXPECT_EQ(MaxSRGBChroma(0.0, 30.0), 0.0);
    EXPECT_EQ(MaxSRGBChroma(1.0, 30.0), 0.0);
    EXPECT_EQ(MaxSRGBChroma(-0.5, 30.0), 0.0);
}

TEST(GamutMapTest, LightnessBeyondTheEndsIsWhiteOrBlack) {
    EXPECT_EQ(OKLCHToColor({1.0, 0.3, 120.0}), clWhite);
    EXPECT_EQ(OKLCHToColor({1.5, 0.0, 0.0}), clWhite);
    EXPECT_EQ(OKLCHToColor({0.0, 0.3, 120.0}), clBlack);
    EXPECT_EQ(OKLCHToColor({-0.2, 0.1, 0.0}), clBlack);
}

TEST(GamutMapTest, OutOfGamutColorsLandAtTheGamutEdgeOfTheirLightnessAndHue) {
    std::mt19937 random(25);
    std::uniform_real_distribution<double> lightness(0.05, 0.95), chroma(0.0, 0.5), hue(0.0, 360.0);
    int mapped = 0;
    for (int i = 0; i < 600; ++i) {
        const TOKLCH origin{lightness(random), chroma(random), hue(random)};
        if (inside(origin)) continue;
        ++mapped;
        const TSRGB result = GamutMapToSRGB(origin);
        ASSERT_TRUE(InSRGBGamut(result));
        const TOKLCH seen = OKLabToOKLCH(labOf(result));
        // Some chroma between the most colorful sRGB color of the origin's
        // lightness and hue and the origin's own is within the JND of the
        // result: the search's answer.
        const double boundary = MaxSRGBChroma(origin.L, origin.h);
        double nearest = 1.0;
        for (double c = boundary; c <= origin.C; c += 2e-4)
            nearest =
                std::min(nearest, DeltaEOK(labOf(result), OKLCHToOKLab({origin.L, c, origin.h})));
        ASSERT_LT(nearest, 0.02) << origin.L << " " << origin.C << " " << origin.h;
        // Clipping takes little of the chroma that sRGB holds there (less
        // than 0.0005 in this run), and it never adds any to the origin's.
        ASSERT_GT(seen.C, boundary - 0.005) << origin.L << " " << origin.C << " " << origin.h;
        ASSERT_LE(seen.C, origin.C + 1e-9);
    }
    EXPECT_GT(mapped, 200);
}

TEST(GamutMapTest, SlightlyOutsideIsClipped) {
    // Past the gamut by less than the JND: the clipped color is the answer.
    const TOKLCH red = ColorToOKLCH(clRed);
    const TSRGB result = GamutMapToSRGB({red.L, red.C + 0.005, red.h});
    const TSRGB clipped =
        ClipSRGB(LinearSRGBToSRGB(OKLabToLinearSRGB(OKLCHToOKLab({red.L, red.C + 0.005, red.h}))));
    EXPECT_NEAR(result.r, clipped.r, 1e-12);
    EXPECT_NEAR(result.g, clipped.g, 1e-12);
    EXPECT_NEAR(result.b, clipped.b, 1e-12);
}

TEST(GamutMapTest, NumbersThatAreNoColorsEndInAColor) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(OKLCHToColor({nan, 0.1, 30.0}), clBlack);
    EXPECT_EQ(OKLCHToColor({0.5, nan, 30.0}), OKLCHToColor({0.5, 0.0, 0.0}));
    EXPECT_EQ(OKLCHToColor({0.5, 0.1, inf}), OKLCHToColor({0.5, 0.1, 0.0}));
    EXPECT_TRUE(InSRGBGamut(GamutMapToSRGB({0.6, inf, 30.0})));
    EXPECT_TRUE(InSRGBGamut(GamutMapToSRGB({0.6, 1e300, 30.0})));
}

} // namespace
