// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// OKLab and OKLCH against Ottosson's post (its table of XYZ values and its
// ten-digit reference code), the sRGB primaries as CSS Color 4 gives them,
// CSS Color 4's oklab()/oklch() example pairs, and round trips.
#include <colorwheel/color/OKLab.h>

#include <colorwheel/color/SRGB.h>

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

struct TXYZCase {
    TXYZ XYZ;
    TOKLab Lab; // to three decimals
};

// Ottosson's published XYZ to OKLab values.
constexpr TXYZCase PublishedXYZValues[] = {
    {{0.950, 1.000, 1.089}, {1.000, 0.000, 0.000}},
    {{1.000, 0.000, 0.000}, {0.450, 1.236, -0.019}},
    {{0.000, 1.000, 0.000}, {0.922, -0.671, 0.263}},
    {{0.000, 0.000, 1.000}, {0.153, -1.415, -0.449}},
};

TEST(OKLabTest, XYZOfWhiteAndPrimariesGivesThePublishedValues) {
    for (const TXYZCase& c : PublishedXYZValues) {
        const TOKLab lab = XYZToOKLab(c.XYZ);
        EXPECT_NEAR(lab.L, c.Lab.L, 5e-4) << c.XYZ.X << " " << c.XYZ.Y << " " << c.XYZ.Z;
        EXPECT_NEAR(lab.a, c.Lab.a, 5e-4) << c.XYZ.X << " " << c.XYZ.Y << " " << c.XYZ.Z;
        EXPECT_NEAR(lab.b, c.Lab.b, 5e-4) << c.XYZ.X << " " << c.XYZ.Y << " " << c.XYZ.Z;
    }
}

// The post's code, linear sRGB to OKLab and back, with its ten-digit matrices.
TOKLab postLinearSRGBToOKLab(const TLinearSRGB& c) {
    const double l = std::cbrt(0.4122214708 * c.r + 0.5363325363 * c.g + 0.0514459929 * c.b);
    const double m = std::cbrt(0.2119034982 * c.r + 0.6806995451 * c.g + 0.1073969566 * c.b);
    const double s = std::cbrt(0.0883024619 * c.r + 0.2817188376 * c.g + 0.6299787005 * c.b);
    return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
            1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

TLinearSRGB postOKLabToLinearSRGB(const TOKLab& c) {
    const double l = std::pow(c.L + 0.3963377774 * c.a + 0.2158037573 * c.b, 3);
    const double m = std::pow(c.L - 0.1055613458 * c.a - 0.0638541728 * c.b, 3);
    const double s = std::pow(c.L - 0.0894841775 * c.a - 1.2914855480 * c.b, 3);
    return {4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s,
            -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s,
            -0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s};
}

TEST(OKLabTest, AgreesWithTheTenDigitReferenceConversion) {
    // The ten-digit matrices differ from the exact ones in the last digits.
    std::mt19937 random(22);
    std::uniform_real_distribution<double> channel(0.0, 1.0);
    for (int i = 0; i < 20000; ++i) {
        const TLinearSRGB c{channel(random), channel(random), channel(random)};
        const TOKLab ours = LinearSRGBToOKLab(c), post = postLinearSRGBToOKLab(c);
        ASSERT_NEAR(ours.L, post.L, 1e-7);
        ASSERT_NEAR(ours.a, post.a, 1e-7);
        ASSERT_NEAR(ours.b, post.b, 1e-7);
        const TLinearSRGB back = OKLabToLinearSRGB(ours), postBack = postOKLabToLinearSRGB(ours);
        ASSERT_NEAR(back.r, postBack.r, 1e-7);
        ASSERT_NEAR(back.g, postBack.g, 1e-7);
        ASSERT_NEAR(back.b, postBack.b, 1e-7);
    }
}

struct TColorCase {
    const char* Name;
    TColor Color;
    TOKLab Lab;
    double C, h;
};

// The sRGB primaries and secondaries in OKLab, as CSS Color 4 computes them.
constexpr TColorCase Primaries[] = {
    {"red", clRed, {0.627955, 0.224863, 0.125846}, 0.257683, 29.2339},
    {"lime", clLime, {0.866440, -0.233888, 0.179498}, 0.294827, 142.4953},
    {"blue", clBlue, {0.452014, -0.032457, -0.311528}, 0.313214, 264.0520},
};

TEST(OKLabTest, SRGBPrimariesGiveTheirPublishedOKLab) {
    for (const TColorCase& c : Primaries) {
        const TOKLab lab = ColorToOKLab(c.Color);
        EXPECT_NEAR(lab.L, c.Lab.L, 5e-7) << c.Name;
        EXPECT_NEAR(lab.a, c.Lab.a, 5e-7) << c.Name;
        EXPECT_NEAR(lab.b, c.Lab.b, 5e-7) << c.Name;
        const TOKLCH lch = ColorToOKLCH(c.Color);
        EXPECT_NEAR(lch.C, c.C, 5e-7) << c.Name;
        EXPECT_NEAR(lch.h, c.h, 5e-5) << c.Name;
    }
}

TEST(OKLabTest, WhiteAndGraysAreAchromatic) {
    const TOKLab white = ColorToOKLab(clWhite);
    EXPECT_NEAR(white.L, 1.0, 1e-15);
    EXPECT_NEAR(white.a, 0.0, 1e-15);
    EXPECT_NEAR(white.b, 0.0, 1e-15);
    const TOKLab d65 = XYZToOKLab(D65White);
    EXPECT_NEAR(d65.L, 1.0, 1e-15);
    EXPECT_NEAR(d65.a, 0.0, 1e-15);
    EXPECT_NEAR(d65.b, 0.0, 1e-15);
    EXPECT_EQ(ColorToOKLab(clBlack), (TOKLab{0, 0, 0}));
    for (int k = 0; k < 256; ++k) {
        const TOKLCH gray = ColorToOKLCH(RGBRecToColor(MakeRGB(k, k, k)));
        ASSERT_LT(gray.C, 1e-14) << k;
        ASSERT_EQ(gray.h, 0.0) << k;
    }
    // L is the cube root of the luminance for grays: 18% gray at 0.5646.
    EXPECT_NEAR(LinearSRGBToOKLab({0.18, 0.18, 0.18}).L, std::cbrt(0.18), 1e-15);
}

struct TPolarCase {
    TOKLab Lab;
    TOKLCH LCH;
};

// The pairs that CSS Color 4 shows as one color in oklab() and in oklch().
constexpr TPolarCase CssPairs[] = {
    {{0.40101, 0.1147, 0.0453}, {0.40101, 0.12332, 21.555}},
    {{0.59686, 0.1009, 0.1192}, {0.59686, 0.15619, 49.7694}},
    {{0.65125, -0.0320, 0.1274}, {0.65125, 0.13138, 104.097}},
    {{0.66016, -0.1084, 0.1114}, {0.66016, 0.15546, 134.231}},
    {{0.72322, -0.0465, -0.1150}, {0.72322, 0.12403, 247.996}},
};

TEST(OKLabTest, OKLabAndOKLCHConvertBothWays) {
    // The a and b of the examples have four decimals.
    for (const TPolarCase& c : CssPairs) {
        const TOKLCH lch = OKLabToOKLCH(c.Lab);
        EXPECT_NEAR(lch.C, c.LCH.C, 1e-4) << c.LCH.h;
        EXPECT_NEAR(lch.h, c.LCH.h, 0.05) << c.LCH.h;
        const TOKLab lab = OKLCHToOKLab(c.LCH);
        EXPECT_NEAR(lab.a, c.Lab.a, 1e-4) << c.LCH.h;
        EXPECT_NEAR(lab.b, c.Lab.b, 1e-4) << c.LCH.h;
    }
}

TEST(OKLabTest, RoundTripsOverRandomValues) {
    std::mt19937 random(23);
    // OKLab values of colors around the sRGB gamut: far from every gamut, a
    // cone response near 0 loses digits in its cube root.
    std::uniform_real_distribution<double> lightness(0.0, 1.0), linear(-0.2, 1.2), chroma(0.0, 0.4),
        hue(0.0, 360.0), xyz(0.0, 1.1);
    for (int i = 0; i < 50000; ++i) {
        const TOKLab lab = LinearSRGBToOKLab({linear(random), linear(random), linear(random)});
        const TOKLab viaXYZ = XYZToOKLab(OKLabToXYZ(lab));
        ASSERT_NEAR(viaXYZ.L, lab.L, 1e-12);
        ASSERT_NEAR(viaXYZ.a, lab.a, 1e-12);
        ASSERT_NEAR(viaXYZ.b, lab.b, 1e-12);
        const TOKLab viaRGB = LinearSRGBToOKLab(OKLabToLinearSRGB(lab));
        ASSERT_NEAR(viaRGB.L, lab.L, 1e-12);
        ASSERT_NEAR(viaRGB.a, lab.a, 1e-12);
        ASSERT_NEAR(viaRGB.b, lab.b, 1e-12);

        const TXYZ color{xyz(random), xyz(random), xyz(random)};
        const TXYZ back = OKLabToXYZ(XYZToOKLab(color));
        ASSERT_NEAR(back.X, color.X, 1e-12);
        ASSERT_NEAR(back.Y, color.Y, 1e-12);
        ASSERT_NEAR(back.Z, color.Z, 1e-12);

        const TOKLCH lch{lightness(random), chroma(random), hue(random)};
        const TOKLCH polar = OKLabToOKLCH(OKLCHToOKLab(lch));
        ASSERT_NEAR(polar.C, lch.C, 1e-15);
        ASSERT_NEAR(polar.h, lch.h, 1e-9) << lch.C;
    }
}

TEST(OKLabTest, DeltaEOKIsTheDistanceInOKLab) {
    EXPECT_DOUBLE_EQ(DeltaEOK({0.5, 0.1, -0.1}, {0.5, 0.1, -0.1}), 0.0);
    EXPECT_DOUBLE_EQ(DeltaEOK({0.5, 0.0, 0.0}, {0.5, 0.03, 0.04}), 0.05);
    EXPECT_DOUBLE_EQ(DeltaEOK(ColorToOKLab(clBlack), ColorToOKLab(clWhite)), 1.0);
}

} // namespace
