// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// System color resolution through the settable table.
#include <colorwheel/color/SysColors.h>

#include <gtest/gtest.h>

namespace {

// The installed table is shared by the whole process, so the classic scheme is put back after each
// test.
class SysColors : public ::testing::Test {
protected:
    void TearDown() override { SetSysColors(ClassicSysColors()); }
};

TEST_F(SysColors, StartWithTheClassicDesktopScheme) {
    // The leading :: is needed because the fixture class hides the function of the same name.
    EXPECT_EQ(::SysColors(), ClassicSysColors());
    EXPECT_EQ(ColorToRGB(clBtnFace), 0x00C8D0D4);
    EXPECT_EQ(ColorToRGB(clWindow), clWhite);
    EXPECT_EQ(ColorToRGB(clWindowText), clBlack);
    EXPECT_EQ(ColorToRGB(clHighlight), 0x006A240A);
}

TEST_F(SysColors, ResolveThroughTheInstalledTable) {
    TSysColorTable table{};
    // Entry i holds i in all three channels, so entry 15 reads 0x0F0F0F and a result tells which
    // index was used.
    for (int i = 0; i < SysColorCount; ++i)
        table[static_cast<std::size_t>(i)] = 0x00010000 * i + 0x00000100 * i + i;
    SetSysColors(table);
    EXPECT_EQ(ColorToRGB(clBtnFace), 0x000F0F0F);
    EXPECT_EQ(ColorToRGBRec(clMenuBar), MakeRGB(30, 30, 30));
    EXPECT_EQ(GetSysColor(5), 0x00050505);
}

TEST_F(SysColors, OnlyTheLowByteIndexesTheTable) {
    // 0x8000000F and 0x10F both have the low byte 0x0F, which is entry 15. Low bytes 0x40 and 0xFF
    // give black.
    EXPECT_EQ(ColorToRGB(static_cast<TColor>(0x8000000F)), ColorToRGB(clBtnFace));
    EXPECT_EQ(GetSysColor(0x10F), GetSysColor(15));
    EXPECT_EQ(ColorToRGB(static_cast<TColor>(0xFF000040)), clBlack);
    EXPECT_EQ(GetSysColor(-1), clBlack);
}

TEST_F(SysColors, TableEntriesResolveToPlainColors) {
    TSysColorTable table = ClassicSysColors();
    // The top byte is dropped, so the entry is not looked up a second time.
    table[15] = static_cast<TColor>(0xFF123456);
    SetSysColors(table);
    EXPECT_EQ(ColorToRGB(clBtnFace), 0x00123456);
}

TEST_F(SysColors, OtherValuesAreUnchanged) {
    for (TColor c : {clNone, clCustom, clTransparent, clDefault, clRed, 0x7FFFFFFF})
        EXPECT_EQ(ColorToRGB(c), c);
    EXPECT_EQ(ColorToRGBRec(clNone), MakeRGB(255, 255, 255));
    // Red is the low byte of a TColor: 0x123456 splits into red 0x56, green 0x34 and blue 0x12.
    EXPECT_EQ(ColorToRGBRec(0x00123456), MakeRGB(0x56, 0x34, 0x12));
}

} // namespace
