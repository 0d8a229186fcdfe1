// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// Packing helpers and the small integer helpers used everywhere.
#include <colorwheel/color/ColorTypes.h>

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(ColorTypes, PackingPutsRedInTheLowByte) {
    constexpr TRGB rgb = MakeRGB(0x56, 0x34, 0x12);
    static_assert(rgb.r == 0x56 && rgb.g == 0x34 && rgb.b == 0x12);
    EXPECT_EQ(RGBRecToColor(rgb), 0x00123456);
    EXPECT_EQ(RGBRecToColor(MakeRGB(255, 255, 255)), clWhite);
    // Blue first in memory, as a 24-bit pixel row stores it.
    const TIEArrayOfTRGB row{MakeRGB(1, 2, 3)};
    const auto* bytes = reinterpret_cast<const unsigned char*>(row.data());
    EXPECT_EQ(bytes[0], 3);
    EXPECT_EQ(bytes[2], 1);
}

TEST(ColorTypes, IntegerHelpers) {
    EXPECT_EQ(IntMax(-1, 1), 1);
    EXPECT_EQ(IntMin(-1, 1), -1);
    EXPECT_EQ(IntMax(INT_MIN, INT_MAX), INT_MAX);
    EXPECT_EQ(IntMin(INT_MIN, INT_MAX), INT_MIN);
    EXPECT_EQ(ClampByte(-5), 0);
    EXPECT_EQ(ClampByte(0), 0);
    EXPECT_EQ(ClampByte(17), 17);
    EXPECT_EQ(ClampByte(255), 255);
    EXPECT_EQ(ClampByte(256), 255);
    EXPECT_EQ(ClampByte(INT_MIN), 0);
}

} // namespace
