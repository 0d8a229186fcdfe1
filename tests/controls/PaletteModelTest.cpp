// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// The palette's color list, selection, limits and the events of each change.
#include "PaletteTestSupport.h"

#include <colorwheel/color/Exceptions.h>
#include <colorwheel/color/HSV.h>

namespace {
using Log = std::vector<std::string>;
// Expected logs are compared whole with what EventLog::Take returns, so an additional event or a
// different order fails a test just as a missing one does.
const Log ColorsChange{"ColorsChange"};
const Log ColorsThenSelected{"ColorsChange", "SelectedColorChange"};
const Log Selected{"SelectedColorChange"};
} // namespace

TEST_F(PaletteTest, NewPaletteHoldsTheEightyHueDefaultPalette) {
    TIEColorPalette p;
    EXPECT_EQ(p.ColorCount(), 80);
    EXPECT_TRUE(p.DefaultColors());
    // The text lines stay empty although 80 colors exist: the default palette is not mirrored in
    // Colors().
    EXPECT_EQ(p.Colors().Count(), 0);
    EXPECT_EQ(p.SelectedIndex(), -1);
    EXPECT_EQ(p.SelectedColor(), clNone);
    EXPECT_EQ(p.Width(), 200);
    EXPECT_EQ(p.Height(), 200);
    EXPECT_EQ(p.CellSize(), 22);
    EXPECT_EQ(p.HintFormat(), "%HTML% (RGB: %RGB_R%, %RGB_G%, %RGB_B%)");
    EXPECT_FALSE(p.Ctl3D());
    EXPECT_TRUE(p.TabStop());
    // Step 4.5: even entries on multiples of 9, odd halves to the even neighbour.
    const int hues[] = {0, 4, 9, 14, 18, 22, 27, 32};
    const TIEArrayOfTRGB colors = p.Palette();
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(colors[i], HSVToRGB(hues[i], 99, 99)) << "entry " << i;
    // 80 entries over 360 degrees give the step of 4.5, so entry 79 lies at 355.5 and goes to the
    // even 356.
    EXPECT_EQ(colors[79], HSVToRGB(356, 99, 99));
}

TEST_F(PaletteTest, ColorCountRegeneratesOnlyTheDefaultPalette) {
    EventLog events;
    events.Attach(*fPalette);
    fPalette->SetColorCount(12);
    ASSERT_EQ(fPalette->ColorCount(), 12);
    // 360 / 12 is a whole 30 degrees, so no hue needs rounding here.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(fPalette->Palette()[i], HSVToRGB(30 * i, 99, 99));
    EXPECT_EQ(events.Take(), ColorsThenSelected);

    // The flag is already true, and setting it again neither rebuilds the list nor reports
    // anything.
    fPalette->SetDefaultColors(true);
    EXPECT_TRUE(events.Take().empty());
    fPalette->SetColorCount(0);
    EXPECT_EQ(fPalette->ColorCount(), 0);
    EXPECT_EQ(events.Take(), ColorsThenSelected);
    fPalette->SetColorCount(12);
    EXPECT_THROW(fPalette->SetColorCount(-1), ERangeError);
    EXPECT_EQ(fPalette->ColorCount(), 12) << "a negative count leaves the list alone";
    // Drops what SetColorCount(12) logged above, so that the next Take sees the events of
    // SetDefaultColors(false) alone.
    events.Take();
    // Leaving the default palette empties the list but, unlike a new count, reports no selection
    // change.
    fPalette->SetDefaultColors(false);
    EXPECT_EQ(fPalette->ColorCount(), 0);
    EXPECT_EQ(events.Take(), ColorsChange);
    // With the default palette off the count is not a way to grow the list: asking for 5 leaves it
    // at 0.
    fPalette->SetColorCount(5);
    EXPECT_EQ(fPalette->ColorCount(), 0);
}

TEST_F(PaletteTest, ClearThenAddColorKeepsAnOldSelectionIndexWithoutEvents) {
    fPalette->SetSelectedIndex(3);
    EventLog events;
    events.Attach(*fPalette);
    fPalette->Clear();
    EXPECT_EQ(events.Take(), ColorsChange);
    // Clear also turns the default palette off. The AddColor calls below depend on it, since an
    // add onto the default palette would clear the list once more.
    EXPECT_FALSE(fPalette->DefaultColors());
    for (int i = 0; i < 12; ++i)
        fPalette->AddColor(CellColor(i));
    EXPECT_TRUE(events.Take().empty());
    EXPECT_EQ(fPalette->ColorCount(), 12);
    // Index 3 outlives the empty list and points at a color again once four have been added, which
    // is why SelectedColor is now the new cell 3.
    EXPECT_EQ(fPalette->SelectedIndex(), 3);
    EXPECT_EQ(fPalette->SelectedColor(), CellColor(3));
    fPalette->AddColor(MakeRGB(1, 2, 3));
    EXPECT_EQ(fPalette->Palette().back(), MakeRGB(1, 2, 3));
}

TEST_F(PaletteTest, AddColorOntoTheDefaultPaletteClearsItFirst) {
    EventLog events;
    events.Attach(*fPalette);
    fPalette->AddColor(clRed);
    EXPECT_EQ(fPalette->ColorCount(), 1);
    // The one event comes from the implicit Clear; adding to a list that is not the default
    // palette is silent, as the test above shows.
    EXPECT_EQ(events.Take(), ColorsChange);
}

TEST_F(PaletteTest, LimitsPadAndTrimThroughThePipeline) {
    Fill(5);
    fPalette->SetMaxColors(5);
    fPalette->AddColor(clRed);
    EXPECT_EQ(fPalette->ColorCount(), 6) << "AddColor applies no limit";
    // The new minimum is already met, but setting it applies both limits again, and the maximum of
    // 5 now cuts the sixth color.
    fPalette->SetMinColors(1);
    EXPECT_EQ(fPalette->ColorCount(), 5);

    // Both limits go back to 0 before the refill. A maximum of 0 means no upper limit, otherwise
    // the padding to 5 below would be cut away.
    fPalette->SetMinColors(0);
    fPalette->SetMaxColors(0);
    Fill(2);
    fPalette->SetMinColors(5);
    ASSERT_EQ(fPalette->ColorCount(), 5);
    EXPECT_EQ(fPalette->Colors().Count(), 5);
    // Entries 0 and 1 come from Fill(2); the three that padding appends read as clNone.
    for (int i = 2; i < 5; ++i)
        EXPECT_EQ(fPalette->Palette()[i], ColorToRGBRec(clNone));
    fPalette->SetMinColors(0);
    fPalette->SetMaxColors(3);
    EXPECT_EQ(fPalette->ColorCount(), 3);

    fPalette->SetMaxColors(4);
    // A minimum above a set maximum is lowered to it: 10 becomes 4.
    fPalette->SetMinColors(10);
    EXPECT_EQ(fPalette->MinColors(), 4);
    fPalette->SetMaxColors(-3);
    EXPECT_EQ(fPalette->MaxColors(), 0);
    // A negative minimum is stored as given, whereas the negative maximum above became 0.
    fPalette->SetMinColors(-2);
    EXPECT_EQ(fPalette->MinColors(), -2);
}

TEST_F(PaletteTest, SelectionSettersFireEveryTime) {
    Fill(6);
    // The list now has seven colors, with CellColor(2) at index 2 and again at index 6.
    fPalette->AddColor(CellColor(2));
    EventLog events;
    events.Attach(*fPalette);

    struct Case {
        const char* Name;
        bool ByColor;
        int Value;
        int Index;
    };
    // The rows run in order on one palette, so "same index again" depends on the row before it
    // having selected 4. Index 7 equals the count and becomes -1, while -5 is kept and still reads
    // as clNone.
    const Case cases[] = {
        {"index in range", false, 4, 4},
        {"same index again", false, 4, 4},
        {"index at the count", false, 7, -1},
        {"negative index is stored", false, -5, -5},
        {"color twice selects the first", true, CellColor(2), 2},
        {"color not in list", true, clAqua, -1},
    };
    for (const Case& c : cases) {
        if (c.ByColor)
            fPalette->SetSelectedColor(c.Value);
        else
            fPalette->SetSelectedIndex(c.Value);
        EXPECT_EQ(fPalette->SelectedIndex(), c.Index) << c.Name;
        EXPECT_EQ(fPalette->SelectedColor(), c.Index >= 0 ? CellColor(c.Index) : clNone) << c.Name;
        EXPECT_EQ(events.Take(), Selected) << c.Name;
    }
}

TEST_F(PaletteTest, ExchangeColorsSwapsAndReportsTheFirstBadIndex) {
    Fill(4);
    fPalette->SetSelectedIndex(1);
    fPalette->ExchangeColors(1, 3);
    EXPECT_EQ(fPalette->SelectedColor(), CellColor(3)) << "the selection follows the index";
    // Returns the text of the exception, or "no error" so that a call that does not throw fails
    // the comparison.
    const auto messageOf = [this](int a, int b) {
        try {
            fPalette->ExchangeColors(a, b);
        } catch (const EIEException& e) {
            return e.Message();
        }
        return std::string("no error");
    };
    EXPECT_EQ(messageOf(0, 4), "Index out of bounds (4)");
    // Both indices are bad here; the message names the first argument, so that one is checked
    // first.
    EXPECT_EQ(messageOf(-1, 4), "Index out of bounds (-1)");
    // Index 0 was valid in the failed call with 4, yet its color is unchanged: nothing is written
    // before both indices are checked.
    EXPECT_EQ(fPalette->Palette()[0], ColorToRGBRec(CellColor(0)));
}

TEST_F(PaletteTest, PaletteReadResolvesSystemColors) {
    fPalette->Clear();
    fPalette->AddColor(clBtnFace);
    fPalette->AddColor(clCustom);
    const TIEArrayOfTRGB colors = fPalette->Palette();
    EXPECT_EQ(colors[0], ColorToRGBRec(TestBtnFace));
    // clCustom has no RGB value of its own and reads back as white.
    EXPECT_EQ(colors[1], MakeRGB(255, 255, 255));
}

TEST_F(PaletteTest, ColorLinesAreReadBackNormalized) {
    TStringList lines;
    lines.Add("");
    lines.Add("not a color");
    lines.Add("255 128 0");
    EventLog events;
    events.Attach(*fPalette);
    fPalette->SetColors(lines);
    EXPECT_EQ(events.Take(), (Log{"ColorsChange", "ColorsChange", "SelectedColorChange"}))
        << "the implicit Clear of the default palette reports first";
    EXPECT_EQ(fPalette->ColorCount(), 1);
    EXPECT_EQ(fPalette->SelectedIndex(), -1);
    // The empty and the unreadable line are dropped. The hex form runs blue, green, red, so "255
    // 128 0" becomes 00 80 FF.
    EXPECT_EQ(fPalette->Colors().Lines(), std::vector<std::string>{"$000080FF"});

    lines.Clear();
    lines.Add("clRed");
    lines.Add("255 128 0");
    lines.Add("#0000FF");
    fPalette->SetColors(lines);
    // One ColorsChange fewer than before: the default palette is already gone, so no implicit
    // Clear comes first.
    EXPECT_EQ(events.Take(), ColorsThenSelected);
    // A value with a color name is written back as that name, so "#0000FF", which runs red, green,
    // blue, returns as clBlue.
    EXPECT_EQ(fPalette->Colors().Lines(),
              (std::vector<std::string>{"clRed", "$000080FF", "clBlue"}));

    fPalette->Colors().Add("clLime");
    EXPECT_EQ(fPalette->ColorCount(), 4) << "editing the returned lines reassigns the colors";
    // The argument is the palette's own list, so a setter that emptied its lines before reading
    // the argument would lose the colors.
    fPalette->SetColors(fPalette->Colors());
    EXPECT_EQ(fPalette->ColorCount(), 4) << "assigning the lines to themselves keeps them";
}
