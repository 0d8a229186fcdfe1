// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// Bulk assignment: the AssignPalette overloads, the Palette write and the
// Source dispatch, with their events.
#include "PaletteTestSupport.h"

#include <colorwheel/color/Exceptions.h>

#include <functional>

namespace {

using Log = std::vector<std::string>;
// Runs the different ways of assigning three colors through the same two tests, so that they must
// agree on the resulting palette, the events and the lost selection. Each case hides its call
// behind a function taking the palette; the log is attached after the setup and emptied by Take.
// Onto the default palette one more ColorsChange is expected than onto filled colors. The plain
// tests cover appending, system colors, the limits on the color count, and sources that cannot be
// assigned.
const Log ColorsThenSelected{"ColorsChange", "SelectedColorChange"};
// Onto the default palette the implicit Clear reports first.
const Log ClearThenColorsThenSelected{"ColorsChange", "ColorsChange", "SelectedColorChange"};

const TIEArrayOfTRGB ThreeRGB{MakeRGB(255, 0, 0), MakeRGB(0, 255, 0), MakeRGB(0, 0, 255)};
const std::vector<TColor> ThreeColors{clRed, clLime, clBlue};

struct Assignment {
    const char* name;
    std::function<void(TIEColorPalette&)> run;
};

const Assignment Assignments[] = {
    {"TRGBArray", [](TIEColorPalette& p) { p.AssignPalette(ThreeRGB, false); }},
    {"TRGBSpan",
     [](TIEColorPalette& p) { p.AssignPalette(std::span<const TRGB>(ThreeRGB), false); }},
    {"TColorSpan",
     [](TIEColorPalette& p) { p.AssignPalette(std::span<const TColor>(ThreeColors), false); }},
    {"PaletteWrite", [](TIEColorPalette& p) { p.SetPalette(ThreeRGB); }},
    {"StringsSource",
     [](TIEColorPalette& p) {
         // The append argument is true here, yet the tests expect the old colors to be replaced: a
         // list of strings replaces the palette whatever that argument says.
         TStringList lines;
         for (const char* l : {"clRed", "clLime", "clBlue"})
             lines.Add(l);
         p.AssignPalette(&lines, true, true);
     }},
};

class PaletteAssignments : public PaletteTest, public ::testing::WithParamInterface<Assignment> {};

TEST_P(PaletteAssignments, OntoTheDefaultPaletteClearsItFirst) {
    // Selects a cell first, so that the -1 below shows a selection being dropped and not one that
    // was never made.
    fPalette->SetSelectedIndex(1);
    EventLog events;
    events.Attach(*fPalette);
    GetParam().run(*fPalette);
    EXPECT_EQ(events.Take(), ClearThenColorsThenSelected);
    EXPECT_FALSE(fPalette->DefaultColors());
    EXPECT_EQ(fPalette->Palette(), ThreeRGB);
    EXPECT_EQ(fPalette->SelectedIndex(), -1);
}

TEST_P(PaletteAssignments, OntoOwnColorsReplacesThem) {
    Fill(5);
    fPalette->SetSelectedIndex(2);
    EventLog events;
    events.Attach(*fPalette);
    GetParam().run(*fPalette);
    EXPECT_EQ(events.Take(), ColorsThenSelected);
    EXPECT_EQ(fPalette->Palette(), ThreeRGB);
    EXPECT_EQ(fPalette->SelectedIndex(), -1);
    EXPECT_EQ(fPalette->Colors().Lines(), (std::vector<std::string>{"clRed", "clLime", "clBlue"}));
}

INSTANTIATE_TEST_SUITE_P(Overloads, PaletteAssignments, ::testing::ValuesIn(Assignments),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PaletteTest, AppendKeepsTheColorsAndTheSelectionIndex) {
    Fill(2);
    fPalette->SetSelectedIndex(1);
    fPalette->AssignPalette(ThreeRGB, true);
    fPalette->AssignPalette(std::span<const TColor>(ThreeColors), true);
    // Two filled colors and two runs of three make 8. Index 2 is the first color of the first run
    // and index 7 the last of the second.
    ASSERT_EQ(fPalette->ColorCount(), 8);
    EXPECT_EQ(fPalette->SelectedIndex(), 1);
    EXPECT_EQ(fPalette->SelectedColor(), CellColor(1));
    EXPECT_EQ(fPalette->Palette()[2], MakeRGB(255, 0, 0));
    EXPECT_EQ(fPalette->Palette()[7], MakeRGB(0, 0, 255));
}

TEST_F(PaletteTest, TColorArrayKeepsSystemColorsWhileTRGBEntriesAreTakenAsGiven) {
    const TColor colors[] = {clBtnFace, clTransparent};
    fPalette->AssignPalette(std::span<const TColor>(colors), false);
    // The lines still carry the names, so the system color was not turned into fixed channel
    // values on the way in.
    EXPECT_EQ(fPalette->Colors().Lines(), (std::vector<std::string>{"clBtnFace", "clTransparent"}));
    const TRGB entries[] = {MakeRGB(1, 2, 3)};
    fPalette->AssignPalette(std::span<const TRGB>(entries), false);
    // An entry without a color name is written in hex with red in the low byte: 1, 2, 3 gives
    // $00030201.
    EXPECT_EQ(fPalette->Colors().Lines(), std::vector<std::string>{"$00030201"});
}

TEST_F(PaletteTest, AssignmentsRunTheLimitsOfThePipeline) {
    fPalette->SetMaxColors(2);
    fPalette->AssignPalette(ThreeRGB, false);
    EXPECT_EQ(fPalette->ColorCount(), 2);
    // A maximum of 0 is no limit: after it the palette grows to 4, past the earlier 2. Three
    // colors come from the array and the minimum of 4 is met with clNone at the end.
    fPalette->SetMaxColors(0);
    fPalette->SetMinColors(4);
    fPalette->AssignPalette(ThreeRGB, false);
    ASSERT_EQ(fPalette->ColorCount(), 4);
    EXPECT_EQ(fPalette->Colors().Lines().back(), "clNone");
}

TEST_F(PaletteTest, SourceOfAnotherKindIsAnInvalidSource) {
    EventLog events;
    events.Attach(*fPalette);
    TObject other;
    // The cast gives both elements the same type, without which the braced list could not be
    // deduced. The first pass clears the default palette; the second finds it already cleared, so
    // one event is logged for both.
    for (TObject* source : {&other, static_cast<TObject*>(nullptr)}) {
        try {
            fPalette->AssignPalette(source, false, false);
            ADD_FAILURE() << "no exception";
        } catch (const EIEException& e) {
            EXPECT_EQ(e.Message(), "Invalid Source");
        }
    }
    EXPECT_EQ(events.Take(), Log{"ColorsChange"}) << "only the Clear of the default palette";
    EXPECT_EQ(fPalette->ColorCount(), 0);

    Fill(3);
    events.Take();
    // With colors of its own and append set, nothing is cleared before the source is refused, so
    // neither the colors nor the log change.
    EXPECT_THROW(fPalette->AssignPalette(&other, true, false), EIEException);
    EXPECT_EQ(fPalette->ColorCount(), 3) << "own colors stay";
    EXPECT_TRUE(events.Take().empty());
}

} // namespace
