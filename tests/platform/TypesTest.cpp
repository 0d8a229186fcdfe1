// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// Rectangles, system metrics and the global settings.
#include <colorwheel/platform/GlobalSettings.h>
#include <colorwheel/platform/Types.h>

#include <gtest/gtest.h>

namespace {

// Every step works on the same rectangle, so each expectation builds on the one before. Inflating
// by 2 and 3 moves each side outwards: 10 - 2 = 8, 20 - 3 = 17, 30 + 2 = 32, 40 + 3 = 43.
TEST(Rect, InflateGrowsAndNegativeShrinks) {
    TRect r{10, 20, 30, 40};
    InflateRect(r, 2, 3);
    EXPECT_EQ(r, (TRect{8, 17, 32, 43}));
    InflateRect(r, -5, -5);
    EXPECT_EQ(r, (TRect{13, 22, 27, 38}));
    // An offset moves opposite sides alike, so the 14 by 16 size survives: 13 - 13 = 0 and 27 - 13
    // = 14.
    OffsetRect(r, -13, 2);
    EXPECT_EQ(r, (TRect{0, 24, 14, 40}));
    EXPECT_EQ(r.Width(), 14);
    EXPECT_EQ(r.Height(), 16);
}

TEST(SystemMetrics, FixedLogicalPixels) {
    EXPECT_EQ(GetSystemMetrics(SM_CXBORDER), 1);
    EXPECT_EQ(GetSystemMetrics(SM_CYBORDER), 1);
    EXPECT_EQ(GetSystemMetrics(SM_CXEDGE), 2);
    EXPECT_EQ(GetSystemMetrics(SM_CYEDGE), 2);
    EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), 17);
    // An index without a metric gives 0.
    EXPECT_EQ(GetSystemMetrics(9999), 0);
}

TEST(GlobalSettings, DefaultsAndTheDefaultCustomColorsText) {
    TIEGlobalSettings s;
    EXPECT_TRUE(s.EnableTheming());
    EXPECT_EQ(s.CustomHintTimeout(), 10000);
    const std::string text = s.ColorDialogCustomColors();
    // Thirteen characters of text and a two-character line break make the 15.
    EXPECT_EQ(text.substr(0, 15), "ColorA=D670DA\r\n");
    EXPECT_EQ(text.substr(text.size() - 13), "ColorP=1E69D2") << "no break after the last line";
    EXPECT_EQ(text.size(), 16u * 13u + 15u * 2u);
    s.SetColorDialogCustomColors("ColorA=000000");
    EXPECT_EQ(s.ColorDialogCustomColors(), "ColorA=000000");
    s.SetColorDialogCustomColors("");
    EXPECT_EQ(s.ColorDialogCustomColors(), TIEGlobalSettings::DefaultCustomColors());
    // Both calls must return one shared object, hence the comparison of addresses.
    EXPECT_EQ(&IEGlobalSettings(), &IEGlobalSettings());
}

} // namespace
