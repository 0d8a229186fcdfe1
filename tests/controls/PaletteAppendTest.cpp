// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// The Append...Palette runs: generated colors after the current ones, with
// the events of an appending assignment.
#include "PaletteTestSupport.h"

#include <colorwheel/color/Exceptions.h>
#include <colorwheel/color/HSV.h>

#include <functional>

namespace {

using Log = std::vector<std::string>;

// Appends generated runs of colors to a palette and compares the whole palette and the event log
// with fixed expectations. Each case pairs a call with the exact colors it must add, and both
// parameterized tests run it: once on the default palette, which gives way to the run, and once
// behind two filled colors, which stay in front. The log is attached after the setup, so it holds
// just what the append raised. The plain tests then cover negative counts, a zero count and the
// MaxColors limit.
struct AppendCase {
    const char* name;
    std::function<void(TIEColorPalette&)> run;
    TIEArrayOfTRGB run_colors;
};

// The hue run leaves out its end: 360 / 4 puts the hues 90 apart, at 0, 90, 180 and 270. The
// gradient includes both ends, and its middle channel 127.5 is expected as 127.
const AppendCase Appends[] = {
    {"Hue",
     [](TIEColorPalette& p) { p.AppendHuePalette(4, 0, 360, 99, 99); },
     {HSVToRGB(0, 99, 99), HSVToRGB(90, 99, 99), HSVToRGB(180, 99, 99), HSVToRGB(270, 99, 99)}},
    {"Luminance",
     [](TIEColorPalette& p) { p.AppendColorLuminancePalette(clRed, 4, 0, 255); },
     {MakeRGB(255, 255, 255), MakeRGB(255, 128, 128), MakeRGB(255, 0, 0), MakeRGB(128, 0, 0)}},
    {"Gradient",
     [](TIEColorPalette& p) { p.AppendGradientPalette(clWhite, clBlack, 3); },
     {MakeRGB(255, 255, 255), MakeRGB(127, 127, 127), MakeRGB(0, 0, 0)}},
};

class PaletteAppends : public PaletteTest, public ::testing::WithParamInterface<AppendCase> {};

TEST_P(PaletteAppends, OnTheDefaultPaletteOnlyTheRunRemains) {
    EventLog events;
    events.Attach(*fPalette);
    GetParam().run(*fPalette);
    EXPECT_EQ(fPalette->Palette(), GetParam().run_colors);
    EXPECT_EQ(events.Take(), (Log{"ColorsChange", "ColorsChange", "SelectedColorChange"}));
}

TEST_P(PaletteAppends, AfterOwnColorsTheRunComesLast) {
    Fill(2);
    fPalette->SetSelectedIndex(1);
    EventLog events;
    events.Attach(*fPalette);
    GetParam().run(*fPalette);
    TIEArrayOfTRGB expected =
        TIEArrayOfTRGB{ColorToRGBRec(CellColor(0)), ColorToRGBRec(CellColor(1))};
    expected.insert(expected.end(), GetParam().run_colors.begin(), GetParam().run_colors.end());
    EXPECT_EQ(fPalette->Palette(), expected);
    EXPECT_EQ(fPalette->SelectedIndex(), 1);
    EXPECT_EQ(events.Take(), (Log{"ColorsChange", "SelectedColorChange"}));
}

INSTANTIATE_TEST_SUITE_P(Runs, PaletteAppends, ::testing::ValuesIn(Appends),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PaletteTest, NegativeCountRaisesARangeErrorAfterTheDefaultPaletteWasCleared) {
    EventLog events;
    events.Attach(*fPalette);
    EXPECT_THROW(fPalette->AppendGradientPalette(clRed, clBlue, -1), ERangeError);
    EXPECT_EQ(fPalette->ColorCount(), 0);
    EXPECT_FALSE(fPalette->DefaultColors());
    // The default palette is cleared before the count is checked, so one event is logged although
    // the call throws, and no selection event follows.
    EXPECT_EQ(events.Take(), Log{"ColorsChange"});
    Fill(3);
    // Drops the events of Fill, so that the empty log below speaks for the two failing calls
    // alone.
    events.Take();
    EXPECT_THROW(fPalette->AppendColorLuminancePalette(clRed, -2, 0, 255), ERangeError);
    EXPECT_THROW(fPalette->AppendHuePalette(-2, 0, 360, 99, 99), ERangeError);
    EXPECT_EQ(fPalette->ColorCount(), 3);
    EXPECT_TRUE(events.Take().empty());
}

TEST_F(PaletteTest, ZeroCountAppendsNothingButStillReports) {
    Fill(3);
    EventLog events;
    events.Attach(*fPalette);
    fPalette->AppendGradientPalette(clRed, clBlue, 0);
    fPalette->AppendHuePalette(0, 0, 360, 99, 99);
    EXPECT_EQ(fPalette->ColorCount(), 3);
    EXPECT_EQ(events.Take(),
              (Log{"ColorsChange", "SelectedColorChange", "ColorsChange", "SelectedColorChange"}));
}

TEST_F(PaletteTest, MaxColorsCutsTheTailOfTheRun) {
    Fill(2);
    fPalette->SetMaxColors(4);
    fPalette->AppendHuePalette(12, 0, 360, 99, 99);
    ASSERT_EQ(fPalette->ColorCount(), 4);
    // Twelve hues over 360 degrees lie 30 apart. Two places are free behind the two filled colors,
    // so the hues 0 and 30 fit and index 3 holds 30.
    EXPECT_EQ(fPalette->Palette()[3], HSVToRGB(30, 99, 99));
}

} // namespace
