// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// CIE L*a*b*, LCh(ab) and the Bradford adaptation: values that follow from
// the definitions, CSS Color 4's lab()/lch() example pairs and its D65/D50
// matrix, round trips over random values.
#include <colorwheel/color/CIELab.h>

#include <colorwheel/color/SRGB.h>

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

// The tests check the conversions between XYZ, L*a*b*, LCh and RGB against values worked out from
// the formulas, published pairs and matrix entries, and their own inverses. The white point is
// passed explicitly to the plain Lab functions, while the D50 variants take and return XYZ
// relative to D65 and adapt it on the way. Tolerances are near double rounding, except where the
// reference values are themselves rounded.
TEST(CIELabTest, LightnessFollowsTheDefinition) {
    for (const TXYZ& white : {D65White, D50White}) {
        const TLab w = XYZToLab(white, white);
        EXPECT_NEAR(w.L, 100.0, 1e-12);
        EXPECT_NEAR(w.a, 0.0, 1e-12);
        EXPECT_NEAR(w.b, 0.0, 1e-12);
        EXPECT_EQ(XYZToLab({0, 0, 0}, white).L, 0.0);
        // 18% gray: 116 * 0.18^(1/3) - 16.
        const TXYZ gray{0.18 * white.X, 0.18, 0.18 * white.Z};
        // Scaling X, Y and Z of the white by the same 0.18 keeps the color neutral; the cube root
        // is about 0.5646, and 116 * 0.5646 - 16 gives about 49.496.
        EXPECT_NEAR(XYZToLab(gray, white).L, 116.0 * std::cbrt(0.18) - 16.0, 1e-12);
        EXPECT_NEAR(XYZToLab(gray, white).L, 49.4961, 5e-5);
    }
    // Both pieces of f meet at Y = (6/29)^3, where L = 8.
    const double knee = 216.0 / 24389.0;
    // The cube root of the knee is 6/29, so L = 116 * 6/29 - 16 = 24 - 16 = 8. L depends on Y
    // alone, so X and Z can be 0.
    EXPECT_NEAR(XYZToLab({0, knee, 0}, D65White).L, 8.0, 1e-12);
    // A relative step of 1e-12 to each side lands on a different piece of f, so a jump between the
    // pieces would show here.
    EXPECT_NEAR(XYZToLab({0, knee * (1 + 1e-12), 0}, D65White).L, 8.0, 1e-9);
    EXPECT_NEAR(XYZToLab({0, knee * (1 - 1e-12), 0}, D65White).L, 8.0, 1e-9);
}

struct TLabLCHCase {
    TLab Lab;
    TLCH LCH;
};

// The pairs that CSS Color 4 shows as one color in lab() and in lch().
constexpr TLabLCHCase CssPairs[] = {
    {{29.2345, 39.3825, 20.0664}, {29.2345, 44.2, 27}},
    {{52.2345, 40.1645, 59.9971}, {52.2345, 72.2, 56.2}},
    {{60.2345, -5.3654, 58.956}, {60.2345, 59.2, 95.2}},
    {{62.2345, -34.9638, 47.7721}, {62.2345, 59.2, 126.2}},
    {{67.5345, -8.6911, -41.6019}, {67.5345, 42.5, 258.2}},
};

TEST(CIELabTest, LabAndLCHConvertBothWays) {
    for (const TLabLCHCase& c : CssPairs) {
        const TLCH lch = LabToLCH(c.Lab);
        // Lightness passes through unchanged, hence the exact comparison.
        EXPECT_EQ(lch.L, c.LCH.L);
        EXPECT_NEAR(lch.C, c.LCH.C, 5e-4) << c.LCH.h;
        // The last pair has a and b both negative: atan2 gives about -101.8 degrees, and adding
        // 360 makes the expected 258.2.
        EXPECT_NEAR(lch.h, c.LCH.h, 5e-3) << c.LCH.h;
        const TLab lab = LCHToLab(c.LCH);
        EXPECT_NEAR(lab.a, c.Lab.a, 5e-4) << c.LCH.h;
        EXPECT_NEAR(lab.b, c.Lab.b, 5e-4) << c.LCH.h;
    }
}

TEST(CIELabTest, HueOfGrayIsZeroAndNegativeChromaIsZero) {
    EXPECT_EQ(LabToLCH({50, 0, 0}).h, 0.0);
    // Chroma of about 1.4e-9 counts as gray. Without that threshold the angle of this rounding
    // noise would be reported as hue 315.
    EXPECT_EQ(LabToLCH({50, 1e-9, -1e-9}).h, 0.0);
    EXPECT_NEAR(LabToLCH({50, 0, -10}).h, 270.0, 1e-12);
    // Negative chroma is cut to 0 and not read as the opposite hue, which would give a of about
    // -15.3 and b of about -12.9.
    EXPECT_EQ(LCHToLab({50, -20, 40}), (TLab{50, 0, 0}));
    // A gray byte color has no hue either.
    EXPECT_EQ(LabToLCH(ColorToLab(0x00808080)).h, 0.0);
    // The matrices on this path can leave tiny a and b for a gray, which the threshold has to
    // absorb for the hue to be exactly 0.
    EXPECT_EQ(LabToLCH(XYZToLabD50(LinearSRGBToXYZ(RGBToLinearSRGB(MakeRGB(9, 9, 9))))).h, 0.0);
}

TEST(CIELabTest, BradfordMapsWhiteOntoWhiteAsCssColor4Does) {
    const TXYZ d50 = D65ToD50(D65White);
    EXPECT_NEAR(d50.X, D50White.X, 1e-15);
    EXPECT_NEAR(d50.Y, 1.0, 1e-15);
    EXPECT_NEAR(d50.Z, D50White.Z, 1e-15);
    // The first column of CSS Color 4's D65-to-D50 matrix and its inverse.
    const TXYZ x = D65ToD50({1, 0, 0});
    // A unit vector along X picks out the first column of the matrix.
    EXPECT_NEAR(x.X, 1.0479297925449969, 1e-14);
    EXPECT_NEAR(x.Y, 0.02962780877005599, 1e-14);
    EXPECT_NEAR(x.Z, -0.009243040646204504, 1e-14);
    // A unit vector along Z picks out the third column of the D50-to-D65 matrix.
    const TXYZ z = D50ToD65({0, 0, 1});
    EXPECT_NEAR(z.X, 0.06325924320057072, 1e-14);
    EXPECT_NEAR(z.Y, 0.021041441191917323, 1e-14);
    EXPECT_NEAR(z.Z, 1.330365926242124, 1e-14);
    // D50 L*a*b* of white stays white.
    const TLab white = XYZToLabD50(D65White);
    // The input is the D65 white, so L = 100 with a = b = 0 requires the adaptation to D50 before
    // the Lab step.
    EXPECT_NEAR(white.L, 100.0, 1e-12);
    EXPECT_NEAR(white.a, 0.0, 1e-12);
    EXPECT_NEAR(white.b, 0.0, 1e-12);
}

TEST(CIELabTest, RoundTripsOverRandomValues) {
    // The fixed seed repeats the same draws on each run with a given standard library, so a
    // failure can be reproduced.
    std::mt19937 random(21);
    std::uniform_real_distribution<double> lightness(0.0, 100.0), ab(-130.0, 130.0),
        chroma(0.0, 150.0), hue(0.0, 360.0), xyz(0.0, 1.1);
    for (int i = 0; i < 50000; ++i) {
        const TLab lab{lightness(random), ab(random), ab(random)};
        for (const TXYZ& white : {D65White, D50White}) {
            // Many of these triples are no real colors. With L = 0 and b = 130, f(Z) is 16/116 -
            // 130/200, about -0.51, so Z is negative; the round trip holds only if neither
            // direction clamps it.
            const TLab back = XYZToLab(LabToXYZ(lab, white), white);
            ASSERT_NEAR(back.L, lab.L, 1e-11);
            ASSERT_NEAR(back.a, lab.a, 1e-11);
            ASSERT_NEAR(back.b, lab.b, 1e-11);
        }
        const TLab viaD50 = XYZToLabD50(LabD50ToXYZ(lab));
        ASSERT_NEAR(viaD50.a, lab.a, 1e-11);
        ASSERT_NEAR(viaD50.b, lab.b, 1e-11);

        const TXYZ color{xyz(random), xyz(random), xyz(random)};
        const TXYZ adapted = D50ToD65(D65ToD50(color));
        ASSERT_NEAR(adapted.X, color.X, 1e-15);
        ASSERT_NEAR(adapted.Z, color.Z, 1e-15);

        const TLCH lch{lightness(random), chroma(random), hue(random)};
        const TLCH polar = LabToLCH(LCHToLab(lch));
        ASSERT_NEAR(polar.C, lch.C, 1e-12);
        // The hue gets a wider tolerance than the chroma because the same error in a and b turns
        // the angle further when chroma is small, which is why a failure prints the chroma.
        ASSERT_NEAR(polar.h, lch.h, 1e-9) << lch.C;
    }
}

TEST(CIELabTest, LabBackToRGBReturnsEveryColorOfAGrid) {
    // Steps of 15 hit both 0 and 255, giving 18 values per channel and 5832 colors. The counters
    // are int because an 8-bit one would wrap after 255 and never end the loop.
    for (int r = 0; r < 256; r += 15)
        for (int g = 0; g < 256; g += 15)
            for (int b = 0; b < 256; b += 15) {
                const TColor c = RGBRecToColor(MakeRGB(static_cast<std::uint8_t>(r),
                                                       static_cast<std::uint8_t>(g),
                                                       static_cast<std::uint8_t>(b)));
                // Equality is exact, so the error of the whole trip must stay below half a byte
                // step.
                ASSERT_EQ(RGBRecToColor(LabToRGB(ColorToLab(c))), c) << std::hex << c;
            }
}

TEST(CIELabTest, LabOutsideTheGamutIsClampedPerChannel) {
    // Each channel outside 0..1 in linear light is clamped on its own.
    EXPECT_EQ(RGBRecToColor(LabToRGB({50.0, -128.0, 127.0})), 0x00009800);
    // TColor holds blue in the high byte: red and blue are cut to 255, while green stays in range
    // at 0x8B, or 139.
    EXPECT_EQ(RGBRecToColor(LabToRGB({100.0, 127.0, -128.0})), 0x00FF8BFF);
}

} // namespace
