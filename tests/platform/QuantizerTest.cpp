// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// TIEQuantizer: the color map it fills from bitmaps of any format.
#include <colorwheel/platform/Quantizer.h>

#include "tests/quantizer/ColorKeys.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

namespace {

// Builds small bitmaps with known colors, runs the quantizer over them and checks both the count
// and the entries written to the caller's map. The map's size and the requested color count each
// limit the result.
TEST(IEQuantizer, FillsTheColorMap) {
    TIEBitmap bitmap(7, 5);
    const TRGB colors[] = {MakeRGB(1, 2, 3), MakeRGB(200, 100, 0), MakeRGB(0, 255, 0)};
    // Row 0 uses index 0 throughout, but row 1 runs 0, 1, 2, 0, 1, 2, 0, so all three colors
    // occur.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            bitmap.Row(y)[static_cast<std::size_t>(x)] = colors[(x * y) % 3];
    std::vector<TRGB> map(65536);
    const TIEQuantizer quantizer(bitmap, map, 255);
    EXPECT_EQ(quantizer.fFoundColors, 3);
    EXPECT_EQ(quantizer.FoundColors(), 3);
    EXPECT_EQ(colorKeys({map.begin(), map.begin() + 3}),
              colorKeys({std::begin(colors), std::end(colors)}));

    // A smaller map or NCol bounds the count.
    std::vector<TRGB> two(2);
    EXPECT_EQ(TIEQuantizer(bitmap, two, 255).fFoundColors, 2);
    EXPECT_EQ(TIEQuantizer(bitmap, map, 1).fFoundColors, 1);
    EXPECT_EQ(TIEQuantizer(bitmap, map, 0).fFoundColors, 0);
    EXPECT_EQ(TIEQuantizer(bitmap, map, 3, true).fFoundColors, 3);
}

TEST(IEQuantizer, OtherFormatsAndEmptyBitmaps) {
    TIEBitmap paletted(4, 4, ie8p);
    paletted.SetPalette(0, MakeRGB(9, 8, 7));
    std::vector<TRGB> map(16);
    const TIEQuantizer quantizer(paletted, map, 16);
    // Fatal on failure, because map[0] is worth reading only if a color was found.
    ASSERT_EQ(quantizer.fFoundColors, 1);
    EXPECT_EQ(map[0], MakeRGB(9, 8, 7));
    // Reading through the palette must leave the source bitmap in its own format.
    EXPECT_EQ(paletted.PixelFormat(), ie8p);

    const TIEBitmap empty;
    EXPECT_EQ(TIEQuantizer(empty, map, 16).fFoundColors, 0);
    const TIEBitmap none(0, 0);
    EXPECT_EQ(TIEQuantizer(none, map, 16).fFoundColors, 0);
}

} // namespace
