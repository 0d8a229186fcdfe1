// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// sRGB: the transfer curve at its defining points, the matrix against the
// primaries and white it is made of, and the byte conversions.
#include <colorwheel/color/SRGB.h>

#include <colorwheel/color/Contrast.h>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <random>

namespace {

TEST(SRGBTest, TransferCurveAtItsDefiningPoints) {
    EXPECT_EQ(DecodeSRGBChannel(0.0), 0.0);
    EXPECT_DOUBLE_EQ(DecodeSRGBChannel(1.0), 1.0);
    EXPECT_DOUBLE_EQ(EncodeSRGBChannel(1.0), 1.0);
    // The linear toe ends at 0.04045 (0.0031308 in linear light).
    EXPECT_DOUBLE_EQ(DecodeSRGBChannel(0.04045), 0.04045 / 12.92);
    EXPECT_DOUBLE_EQ(DecodeSRGBChannel(0.0405), std::pow(0.0955 / 1.055, 2.4));
    EXPECT_DOUBLE_EQ(EncodeSRGBChannel(0.0031308), 0.0031308 * 12.92);
    EXPECT_DOUBLE_EQ(DecodeSRGBChannel(0.5), std::pow(0.555 / 1.055, 2.4));
    EXPECT_NEAR(DecodeSRGBChannel(0.5), 0.2140411, 1e-7);
    // Beyond 0..1 the curve continues, odd-symmetric below 0.
    EXPECT_DOUBLE_EQ(DecodeSRGBChannel(-0.5), -DecodeSRGBChannel(0.5));
    EXPECT_DOUBLE_EQ(EncodeSRGBChannel(-0.2), -EncodeSRGBChannel(0.2));
    EXPECT_GT(DecodeSRGBChannel(1.2), 1.0);
}

TEST(SRGBTest, TransferCurveRoundTrips) {
    // The standard's two knee constants are rounded (0.04045 / 12.92 is
    // 0.00313080495, not 0.0031308), which leaves 3e-8 there and 1e-15
    // elsewhere.
    std::mt19937 random(19);
    std::uniform_real_distribution<double> channel(-1.0, 2.0);
    for (int i = 0; i < 100000; ++i) {
        const double x = channel(random);
        const double tolerance = std::abs(std::abs(x) - 0.04045) < 1e-6 ? 3e-8 : 1e-14;
        ASSERT_NEAR(EncodeSRGBChannel(DecodeSRGBChannel(x)), x, tolerance) << x;
        ASSERT_NEAR(DecodeSRGBChannel(EncodeSRGBChannel(x)), x, 1e-14) << x;
    }
}

TEST(SRGBTest, ByteTableIsTheCurve) {
    for (int k = 0; k < 256; ++k) {
        ASSERT_EQ(LinearOfByte(static_cast<std::uint8_t>(k)), DecodeSRGBChannel(k / 255.0)) << k;
        // WCAG's contrast reads the same curve.
        ASSERT_EQ(SRGBToLinear(k), LinearOfByte(static_cast<std::uint8_t>(k))) << k;
    }
}

// XYZ of chromaticity (x, y) with Y = 1.
TXYZ fromChromaticity(double x, double y) {
    return {x / y, 1.0, (1.0 - x - y) / y};
}

TEST(SRGBTest, MatrixIsMadeOfThePrimariesAndTheWhite) {
    // Each primary at full strength lies on its chromaticity, and the three
    // add up to the white: that fixes the matrix.
    const std::array<TXYZ, 3> primaries{fromChromaticity(0.64, 0.33), fromChromaticity(0.30, 0.60),
                                        fromChromaticity(0.15, 0.06)};
    const std::array<TLinearSRGB, 3> units{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    for (std::size_t i = 0; i < 3; ++i) {
        const TXYZ xyz = LinearSRGBToXYZ(units[i]);
        EXPECT_NEAR(xyz.X / xyz.Y, primaries[i].X, 1e-14) << i;
        EXPECT_NEAR(xyz.Z / xyz.Y, primaries[i].Z, 1e-14) << i;
    }
    const TXYZ white = LinearSRGBToXYZ({1, 1, 1});
    EXPECT_NEAR(white.X, D65White.X, 1e-15);
    EXPECT_NEAR(white.Y, 1.0, 1e-15);
    EXPECT_NEAR(white.Z, D65White.Z, 1e-15);
    // Y of the primaries: the luminance weights of sRGB.
    EXPECT_NEAR(LinearSRGBToXYZ(units[0]).Y, 0.2126, 5e-5);
    EXPECT_NEAR(LinearSRGBToXYZ(units[1]).Y, 0.7152, 5e-5);
    EXPECT_NEAR(LinearSRGBToXYZ(units[2]).Y, 0.0722, 5e-5);
}

TEST(SRGBTest, XYZRoundTrips) {
    std::mt19937 random(20);
    std::uniform_real_distribution<double> channel(-0.5, 1.5);
    for (int i = 0; i < 100000; ++i) {
        const TLinearSRGB c{channel(random), channel(random), channel(random)};
        const TLinearSRGB back = XYZToLinearSRGB(LinearSRGBToXYZ(c));
        ASSERT_NEAR(back.r, c.r, 1e-14);
        ASSERT_NEAR(back.g, c.g, 1e-14);
        ASSERT_NEAR(back.b, c.b, 1e-14);
    }
}

TEST(SRGBTest, BytesRoundAndClip) {
    EXPECT_EQ(RGBToSRGB(MakeRGB(255, 0, 51)), (TSRGB{1.0, 0.0, 0.2}));
    EXPECT_EQ(ColorToSRGB(clRed), (TSRGB{1.0, 0.0, 0.0}));
    EXPECT_EQ(SRGBToRGB({0.5, 0.501, 0.499}), MakeRGB(128, 128, 127));
    EXPECT_EQ(SRGBToRGB({1.2, -0.1, 1.0}), MakeRGB(255, 0, 255));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(SRGBToRGB({nan, 0.0, 1.0}), MakeRGB(0, 0, 255));
    EXPECT_TRUE(InSRGBGamut({0.0, 1.0, 0.5}));
    EXPECT_FALSE(InSRGBGamut({0.0, 1.0000001, 0.5}));
    EXPECT_FALSE(InSRGBGamut({-1e-9, 1.0, 0.5}));
    EXPECT_EQ(ClipSRGB({1.5, -0.5, 0.25}), (TSRGB{1.0, 0.0, 0.25}));
}

} // namespace
