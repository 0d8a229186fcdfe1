// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// Sorting inside the palette: the setters, the sort step of the pipeline,
// the selection across a sort, and the nearest-color selection.
#include "PaletteTestSupport.h"

#include <colorwheel/color/ColorText.h>
#include <colorwheel/color/HSV.h>

namespace {

using Log = std::vector<std::string>;
// The whole expected log for one selection event: comparing against it also fails on a second
// event or on any ColorsChange.
const Log Selected{"SelectedColorChange"};

class PaletteSortTest : public PaletteTest {
protected:
    // Adds the colors one by one; AddColor does not sort, so tests can set up an unsorted list
    // even after a sort method is set.
    void SetColors(std::vector<TColor> Colors) {
        fPalette->Clear();
        for (const TColor c : Colors)
            fPalette->AddColor(c);
    }
    // Reads the entries back through the palette's text lines, so the expected lists check both
    // order and duplicates.
    std::vector<TColor> List() const {
        std::vector<TColor> colors;
        const TStrings& lines = fPalette->Colors();
        for (const std::string& l : lines.Lines())
            colors.push_back(PaletteTextToColor(l));
        return colors;
    }
};

TEST_F(PaletteSortTest, SortOrderWithoutAMethodOnlyStoresTheValue) {
    SetColors({clRed, clWhite, clBlack});
    EventLog events;
    events.Attach(*fPalette);
    fPalette->SetSortOrder(iesoDescending);
    EXPECT_EQ(fPalette->SortOrder(), iesoDescending);
    EXPECT_EQ(List(), (std::vector<TColor>{clRed, clWhite, clBlack}));
    EXPECT_TRUE(events.Take().empty());
}

TEST_F(PaletteSortTest, SortMethodSortsAndKeepsTheSelectedColor) {
    SetColors({clRed, clWhite, clBlack});
    fPalette->SetSelectedIndex(1);
    EventLog events;
    events.Attach(*fPalette);
    fPalette->SetSortMethod(iesmRed);
    // White and red tie at red 255, while black has 0; descending then reverses the full order,
    // tie included, so white stays at index 1.
    EXPECT_EQ(List(), (std::vector<TColor>{clBlack, clWhite, clRed}))
        << "white's larger green and blue put it before red";
    EXPECT_EQ(fPalette->SelectedColor(), clWhite);
    EXPECT_EQ(events.Take(), Selected);

    // Take emptied the log above, so the next check counts only what this call fires.
    fPalette->SetSortOrder(iesoDescending);
    EXPECT_EQ(List(), (std::vector<TColor>{clRed, clWhite, clBlack}));
    EXPECT_EQ(fPalette->SelectedIndex(), 1);
    EXPECT_EQ(events.Take(), Selected) << "fires also when the selection did not move";
}

TEST_F(PaletteSortTest, SettingTheSameMethodAgainDoesNotSort) {
    SetColors({clRed, clBlack});
    fPalette->SetSortMethod(iesmRed);
    // Appended behind the sorted black and red; a second sort would move it ahead of red, which
    // makes a needless sort visible.
    fPalette->AddColor(clBlack);
    EventLog events;
    events.Attach(*fPalette);
    fPalette->SetSortMethod(iesmRed);
    EXPECT_EQ(List(), (std::vector<TColor>{clBlack, clRed, clBlack})) << "AddColor does not sort";
    EXPECT_TRUE(events.Take().empty());
}

// The selection is found again by color, not by position: index 2 held red, and after the sort the
// first red is at 0.
TEST_F(PaletteSortTest, DuplicatedSelectedColorSelectsTheFirstEqualEntry) {
    SetColors({clRed, clBlue, clRed});
    fPalette->SetSelectedIndex(2);
    fPalette->SetSortMethod(iesmBlue);
    EXPECT_EQ(List(), (std::vector<TColor>{clRed, clRed, clBlue}));
    EXPECT_EQ(fPalette->SelectedIndex(), 0);
}

TEST_F(PaletteSortTest, WithoutSelectionAPaddedNoneEntryIsSelected) {
    SetColors({clRed, clLime});
    fPalette->SetSortMethod(iesmDelphi);
    fPalette->SetSelectedIndex(-1);
    // Padding to three entries adds one clNone, which equals the selected color while the index is
    // -1, so the lookup matches it at index 2.
    fPalette->SetMinColors(3);
    EXPECT_EQ(List(), (std::vector<TColor>{clRed, clLime, clNone}));
    EXPECT_EQ(fPalette->SelectedIndex(), 2)
        << "the selected color clNone is looked up after the sort";
}

TEST_F(PaletteSortTest, EveryPipelineRunSortsAndReportsTheSelectionFirst) {
    fPalette->SetSortMethod(iesmHSVHue);
    fPalette->SetSortOrder(iesoDescending);
    // Pale blue and pale red share their hues with full ones, so the tie key
    // (saturation) orders them.
    fPalette->AssignPalette(TIEArrayOfTRGB{MakeRGB(128, 128, 255), MakeRGB(255, 128, 128)}, false);
    EventLog events;
    events.Attach(*fPalette);
    fPalette->AppendHuePalette(3, 0, 360, 99, 99);
    EXPECT_EQ(events.Take(), (Log{"SelectedColorChange", "ColorsChange", "SelectedColorChange"}));
    // TColor holds blue in its high byte, so 0xFF8080 is the pale blue. Three hues over 360
    // degrees give 0, 120 and 240; descending puts 240 first, and within one hue the full color
    // (saturation 99) before the pale one (about 50).
    EXPECT_EQ(List(),
              (std::vector<TColor>{HSVToColor(240, 99, 99), 0xFF8080, HSVToColor(120, 99, 99),
                                   HSVToColor(0, 99, 99), 0x8080FF}));
    const TColor transparent[] = {clTransparent};
    fPalette->AssignPalette(std::span<const TColor>(transparent), true);
    EXPECT_EQ(List().back(), clTransparent) << "descending puts transparent last";
}

TEST_F(PaletteSortTest, SelectNearestColorPicksTheFirstOfEquallyNearEntries) {
    SetColors({clBlack, clWhite, clBlack});
    EventLog events;
    events.Attach(*fPalette);
    // Each channel is 10 away from black and 245 from white; the blacks at 0 and 2 tie, and the
    // lower index wins.
    fPalette->SelectNearestColor(0x0A0A0A);
    EXPECT_EQ(fPalette->SelectedIndex(), 0);
    EXPECT_EQ(events.Take(), Selected);
}

TEST_F(PaletteSortTest, SelectNearestColorTreatsSpecialValuesAsWhite) {
    SetColors({clRed, clNone});
    // clNone counts as white and so matches exactly, while red is 255 off in both green and blue.
    fPalette->SelectNearestColor(clWhite);
    EXPECT_EQ(fPalette->SelectedIndex(), 1);
}

TEST_F(PaletteSortTest, SelectNearestColorOnAnEmptyPaletteDoesNothing) {
    // Clearing before Attach keeps any events of the clearing itself out of the log.
    fPalette->Clear();
    EventLog events;
    events.Attach(*fPalette);
    fPalette->SelectNearestColor(clRed);
    EXPECT_TRUE(events.Take().empty());
    EXPECT_EQ(fPalette->SelectedIndex(), -1);
}

// A negative result places the first color earlier in ascending order; with iesmNone even
// different colors compare equal.
TEST_F(PaletteSortTest, CompareColorsIsTheSortComparison) {
    EXPECT_LT(TIEColorPalette::CompareColors(clTransparent, clBlack, iesmRed), 0);
    EXPECT_LT(TIEColorPalette::CompareColors(clWhite, clRed, iesmRed), 0);
    EXPECT_EQ(TIEColorPalette::CompareColors(clWhite, clRed, iesmNone), 0);
}

} // namespace
