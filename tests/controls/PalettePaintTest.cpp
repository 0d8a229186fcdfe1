// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// Rendered pixels of the palette: each cell style in each state, the
// transparent markers, clCustom, the disabled look, right-to-left columns,
// row skipping and the painting events. Theming is off, system colors fixed.
#include "PaletteTestSupport.h"
#include "tests/platform/FixedSysColors.h"

#include <colorwheel/color/Exceptions.h>

#include <QImage>

namespace {
// Paints a small palette into an image and compares single pixels with fixed colors. Each table
// row gives a look and its probes; the fixture brings cell 1 into the wanted state through the
// public mouse and selection calls, renders, and records the states and rectangles reported by the
// paint event. This fill color has three different channels, red 80, green 40 and blue 20 in hex,
// so swapped channels would show.
constexpr TColor Cell = 0x00204080;
// Cell 1 of the strip: Left 23, Top 3, Right 43, Bottom 23.
constexpr int L = 23, T = 3, R = 43, B = 23;

// A pixel at (L + DX, T + DY) and the color expected there.
struct Probe {
    // Offsets may leave the range 0 to 19 of the cell: {5, -1} is the grid line above it and {20,
    // 5} the left line of the next cell.
    int DX, DY;
    TColor Expected;
};

// One look of cell 1. In the default style the swatch has its border at offsets 3 and 16 and its
// fill from 4 to 15, and the state frame runs along 0 and 19. In the bordered grid the black line
// is at offset 0 and the fill starts at 1, or at 2 once the cell is hovered or selected.
struct PixelCase {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* Name;
    TIECellStyle Style;
    // Used twice: it tells Enter what to do, and it is the state the paint event must report for
    // cell 1.
    TIEColorCellState State;
    bool Enabled;
    std::vector<Probe> Probes;
};

// One case per row, kept as a table.
// clang-format off
const std::vector<PixelCase> PixelCases = {
    {"DefaultNone", iecsDefault, iestNone, true,
     {{0, 0, TestBackground}, {2, 2, TestBackground}, {3, 3, TestBtnShadow}, {4, 4, Cell},
      {16, 16, TestBtnShadow}, {15, 15, Cell}}},
    {"DefaultOver", iecsDefault, iestOver, true,
     {{0, 0, TestBtnHighlight}, {10, 0, TestBtnHighlight}, {0, 10, TestBtnHighlight}, {19, 10, TestBtnShadow},
      {10, 19, TestBtnShadow}, {19, 19, TestBtnShadow}, {1, 1, TestBackground}, {3, 3, TestBtnShadow},
      {4, 4, Cell}}},
    {"DefaultDown", iecsDefault, iestDown, true,
     {{0, 0, TestBtnShadow}, {10, 0, TestBtnShadow}, {19, 10, TestBtnHighlight}, {19, 19, TestBtnHighlight},
      {1, 1, TestBackground}, {4, 4, Cell}}},
    {"DefaultChecked", iecsDefault, iestChecked, true,
     {{0, 0, TestBtnShadow}, {19, 19, TestBtnHighlight}, {4, 4, Cell}}},
    {"DefaultCheckedHover", iecsDefault, iestCheckedHover, true,
     {{0, 0, TestBtnShadow}, {19, 19, TestBtnHighlight}, {4, 4, Cell}}},
    {"DefaultDisabledSelected", iecsDefault, iestChecked, false,
     {{0, 0, TestBackground}, {3, 3, clGray}, {4, 4, clGray}, {16, 16, clGray}}},
    {"GridNone", iecsBorderedGrid, iestNone, true,
     {{0, 5, clBlack}, {5, 19, clBlack}, {5, -1, clBlack}, {20, 5, clBlack}, {1, 0, Cell}, {19, 18, Cell},
      {1, 18, Cell}}},
    {"GridOver", iecsBorderedGrid, iestOver, true,
     {{1, 1, Test3DLight}, {20, 20, Test3DDkShadow}, {19, 19, TestBtnShadow}, {2, 2, Cell}, {17, 17, Cell},
      {18, 18, TestBackground}}},
    {"GridChecked", iecsBorderedGrid, iestChecked, true,
     {{0, 0, TestBtnShadow}, {19, 19, TestBtnHighlight}, {1, 1, TestBackground}, {2, 2, Cell}, {17, 17, Cell}}},
    {"GridDisabled", iecsBorderedGrid, iestNone, false,
     {{0, 5, TestBackground}, {1, 5, clGray}, {5, 19, TestBackground}}},
    {"FlatNone", iecsFlatGrid, iestNone, true, {{0, 5, TestBackground}, {5, 19, TestBackground}, {1, 0, Cell}}},
    {"FlatOver", iecsFlatGrid, iestOver, true,
     {{1, 1, Test3DLight}, {20, 20, Test3DDkShadow}, {2, 2, Cell}}},
};
// clang-format on

} // namespace

/// A one-row strip of four 20-pixel cells without a frame, margins 3.
class PaletteStrip : public PaletteTest {
protected:
    void SetUp() override {
        PaletteTest::SetUp();
        fPalette->SetBorderStyle(bsNone);
        // 86 is 3 + 4 * 20 + 3 and 26 is 3 + 20 + 3, so four columns and one row fit exactly
        // inside the margins.
        fPalette->SetBounds(0, 0, 86, 26);
        fPalette->SetColor(TestBackground);
        fPalette->SetParentBackground(false);
        Colors({Cell, Cell, Cell, Cell});
    }
    void Colors(const std::vector<TColor>& List) {
        // Clear also switches the default palette off, so an empty List leaves a palette without
        // any colors.
        fPalette->Clear();
        for (TColor c : List)
            fPalette->AddColor(c);
        // The probe offsets count on 20 pixels; a new palette has cells of 22.
        fPalette->SetCellSize(20);
    }
    /// Puts cell Index into State through the mouse handlers and the selection.
    void Enter(int Index, TIEColorCellState State) {
        // The middle of the cell: index 1 gives 3 + 20 + 10 = 33. This holds for the first row in
        // left-to-right order only, and y = 10 in the calls below lies in that row, which spans 3
        // to 22.
        const int x = 3 + 20 * Index + 10;
        switch (State) {
        case iestNone:
            break;
        case iestOver:
            fPalette->CMMouseEnter();
            fPalette->MouseMove(0, x, 10);
            break;
        case iestChecked:
            fPalette->SetSelectedIndex(Index);
            break;
        // The state is made of two independent facts, the pointer over the cell and the cell being
        // selected, so both are set up.
        case iestCheckedHover:
            fPalette->CMMouseEnter();
            fPalette->MouseMove(0, x, 10);
            fPalette->SetSelectedIndex(Index);
            break;
        // The pointer enters and moves onto the cell before the button goes down, the order in
        // which a real mouse delivers these calls.
        case iestDown:
            fPalette->CMMouseEnter();
            fPalette->MouseMove(0, x, 10);
            fPalette->MouseDown(mbLeft, ssLeft, x, 10);
            break;
        }
    }
    /// Renders and records the state each cell was painted in.
    QImage Render() {
        // Starts the records afresh, so that after each call entry i belongs to cell i.
        fStates.clear();
        fRects.clear();
        // Replaces whatever handler was set. A cell that an OnPaintCell handler takes over gets no
        // after-paint event and would be absent from the records, shifting the later entries;
        // tests with such a handler call RenderClient themselves.
        fPalette->OnAfterPaintCell = [this](TObject*, TCanvas&, TRect cellRect, TColor, int,
                                            TIEColorCellState s, TIETransparentStyle&, bool&) {
            fStates.push_back(s);
            fRects.push_back(cellRect);
        };
        return fPalette->RenderClient();
    }
    std::vector<TIEColorCellState> fStates;
    std::vector<TRect> fRects;
};

class PaletteStripPixels : public PaletteStrip, public ::testing::WithParamInterface<PixelCase> {};

TEST_P(PaletteStripPixels, CellEdgesInEachStyleAndState) {
    const PixelCase& c = GetParam();
    fPalette->SetCellStyle(c.Style);
    Enter(1, c.State);
    // Disabling comes after Enter, so the mouse and the selection act on an enabled control. The
    // state survives it: DefaultDisabledSelected is still painted as iestChecked, only in gray.
    fPalette->SetEnabled(c.Enabled);
    const QImage image = Render();
    ASSERT_EQ(image.size(), QSize(86, 26));
    // Stops the test here if cells are missing, because the next line reads entry 1.
    ASSERT_EQ(fStates.size(), 4u);
    EXPECT_EQ(fStates[1], c.State);
    for (const Probe& p : c.Probes)
        EXPECT_EQ(pixelAt(image, L + p.DX, T + p.DY), p.Expected)
            << "at (L+" << p.DX << ", T+" << p.DY << ")";
}

INSTANTIATE_TEST_SUITE_P(Looks, PaletteStripPixels, ::testing::ValuesIn(PixelCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(PaletteStrip, PressedCellKeepsOtherCellsFromLightingUp) {
    Enter(1, iestDown);
    // The button is still held and the pointer is now at x = 53, over cell 2. Cell 2 stays plain,
    // and cell 1 falls back from down to checked, since the press has selected it.
    fPalette->MouseMove(ssLeft, 3 + 20 * 2 + 10, 10);
    Render();
    EXPECT_EQ(fStates, (std::vector{iestNone, iestChecked, iestNone, iestNone}));
    // Back over the cell where the press began, which looks pressed again without a second
    // MouseDown.
    fPalette->MouseMove(ssLeft, 3 + 20 * 1 + 10, 10);
    Render();
    EXPECT_EQ(fStates[1], iestDown);
    fPalette->MouseUp(mbLeft, 0, 3 + 20 * 1 + 10, 10);
    Render();
    // Releasing the button leaves the cell selected with the pointer still over it, hence the
    // combined state.
    EXPECT_EQ(fStates[1], iestCheckedHover);
}

TEST_F(PaletteStrip, GridLinesOfTheFirstRowAndTheLastColumn) {
    fPalette->SetCellStyle(iecsBorderedGrid);
    // The top line of a row normally lies one pixel above it, at T - 1 = 2 for the usual margin.
    // With Top 0 that would be y = -1, outside the image, so the line moves into the cell.
    fPalette->SetVertMargin(0);
    QImage image = Render();
    EXPECT_EQ(pixelAt(image, 30, 0), clBlack) << "top line at y = 0 for Top 0";
    EXPECT_EQ(pixelAt(image, 30, 1), Cell) << "the fill starts one pixel lower";
    // 83 is 3 + 4 * 20, the first pixel after the last cell, where no neighbour exists to draw its
    // left line.
    EXPECT_EQ(pixelAt(image, 83, 5), clBlack) << "the last column draws its right edge";
    EXPECT_EQ(pixelAt(image, 84, 5), TestBackground);

    // A grid that ends at the control's outer width keeps its last pixel free.
    fPalette->SetHorzMargin(0);
    // Four cells of 20 now fill the width exactly, so the closing line has no room at x = 80, and
    // the last cell's fill ends at 78 instead of 79.
    fPalette->SetWidth(80);
    image = Render();
    EXPECT_EQ(pixelAt(image, 78, 5), Cell);
    EXPECT_EQ(pixelAt(image, 79, 5), TestBackground);
}

TEST_F(PaletteStrip, PartialLastRowClosesItsLastCell) {
    fPalette->SetCellStyle(iecsBorderedGrid);
    // Five colors in four columns put cell 4 alone into a second row, with Left 3 and Top 23; the
    // height below grows by that one row of 20.
    Colors({Cell, Cell, Cell, Cell, Cell});
    fPalette->SetHeight(46);
    const QImage image = Render();
    EXPECT_EQ(pixelAt(image, 23, 30), clBlack) << "right edge of cell 4";
    // x = 43 would be the right edge of a cell 5. Empty places in the last row get no lines.
    EXPECT_EQ(pixelAt(image, 43, 30), TestBackground);
}

TEST_F(PaletteStrip, EventRectanglesTakeInTheSharedGridLine) {
    Render();
    EXPECT_EQ(fRects[1], Rect(L, T, R, B));
    fPalette->SetCellStyle(iecsFlatGrid);
    Render();
    // One pixel wider than in the default style: the rectangle now ends at 44 and includes the
    // line at x = 43, which the next cell draws as its left edge.
    EXPECT_EQ(fRects[1], Rect(L, T, R + 1, B));
    // Margins of 3 on both sides leave 37 pixels, enough for one column of 20 but not for two.
    fPalette->SetWidth(43);
    ASSERT_EQ(fPalette->ColCount(), 1);
    Render();
    EXPECT_EQ(fRects[0], Rect(3, 3, 23, 23)) << "one column: not widened";
}

TEST_F(PaletteStrip, CustomCellShowsOnlyTheBackgroundAndItsFrame) {
    Colors({Cell, clCustom, Cell, Cell});
    QImage image = Render();
    // Offset (3, 3) is where an ordinary swatch has its border, so clCustom loses the border as
    // well as the fill.
    EXPECT_EQ(pixelAt(image, L + 3, T + 3), TestBackground);
    EXPECT_EQ(pixelAt(image, L + 10, T + 10), TestBackground);
    fPalette->SetSelectedIndex(1);
    image = Render();
    // The selection frame does not depend on the swatch and is drawn around the empty middle.
    EXPECT_EQ(pixelAt(image, L, T), TestBtnShadow);
    EXPECT_EQ(pixelAt(image, L + 10, T + 10), TestBackground);
}

TEST_F(PaletteStrip, NotSelectableDrawsNoFramesButStillShrinksTheFill) {
    fPalette->SetSelectable(false);
    fPalette->SetCellStyle(iecsBorderedGrid);
    // Selecting by index still takes effect on a palette that is not selectable; the narrower fill
    // checked below comes from that state.
    Enter(1, iestChecked);
    const QImage image = Render();
    EXPECT_EQ(pixelAt(image, L, T + 5), TestBackground) << "no grid line";
    EXPECT_EQ(pixelAt(image, L + 1, T + 5), TestBackground);
    // The selected cell's fill starts at offset 2, as in the GridChecked row, although the frame
    // that needs the space is not drawn.
    EXPECT_EQ(pixelAt(image, L + 2, T + 5), Cell);
    EXPECT_EQ(pixelAt(image, L - 20, T + 5), TestBackground) << "plain cells have no line either";
    // x = 4 is offset 1 of cell 0: a plain cell gives up just the one pixel of its line.
    EXPECT_EQ(pixelAt(image, L - 19, T), Cell);
}

namespace {
// One transparent marker in one cell style. With checkers in the default style the fill from 4 to
// 15 splits into squares of 6 pixels: offsets 4 and 9 on the top row are white, 10 and 15 silver,
// and (15, 15) is white again, diagonally opposite. The squares follow the fill, so in the
// bordered grid they start at offset 1 and the silver one is already reached at 10.
struct MarkerCase {
    const char* Name;
    TIECellStyle Style;
    TIETransparentStyle Marker;
    TIEColorCellState State;
    std::vector<Probe> Probes;
};
// One case per row, kept as a table.
// clang-format off
const std::vector<MarkerCase> MarkerCases = {
    {"DefaultCheckers", iecsDefault, ietsCheckers, iestNone,
     {{3, 3, TestBtnShadow}, {4, 4, clWhite}, {9, 4, clWhite}, {10, 4, clSilver}, {15, 4, clSilver},
      {4, 9, clWhite}, {4, 10, clSilver}, {15, 15, clWhite}, {16, 16, TestBtnShadow}}},
    {"DefaultRedLine", iecsDefault, ietsRedLine, iestNone,
     {{3, 3, TestBackground}, {4, 4, TestBtnShadow}, {6, 6, clWhite}, {10, 9, clRed}, {15, 4, clRed}}},
    {"DefaultCross", iecsDefault, ietsCross, iestNone,
     {{3, 3, TestBtnShadow}, {8, 8, TestBtnShadow}, {11, 8, TestBtnShadow}, {5, 8, clWhite}}},
    {"GridCheckers", iecsBorderedGrid, ietsCheckers, iestNone,
     {{0, 0, TestBtnShadow}, {1, 1, clWhite}, {10, 1, clSilver}, {1, 10, clSilver}}},
    {"GridCheckersSelected", iecsBorderedGrid, ietsCheckers, iestChecked,
     {{0, 0, TestBtnShadow}, {1, 1, TestBtnShadow}, {2, 2, clWhite}}},
    {"GridRedLine", iecsBorderedGrid, ietsRedLine, iestNone,
     {{4, 4, clBlack}, {6, 6, clWhite}, {10, 9, clRed}}},
    {"GridRedLineSelected", iecsBorderedGrid, ietsRedLine, iestChecked,
     {{4, 4, TestBackground}, {7, 7, clWhite}, {10, 9, clRed}, {5, 14, clRed}}},
    {"GridCross", iecsBorderedGrid, ietsCross, iestNone, {{0, 0, clBlack}, {5, 5, clBlack}, {2, 5, clWhite}}},
    {"GridCrossSelected", iecsBorderedGrid, ietsCross, iestChecked,
     {{0, 0, TestBtnShadow}, {1, 1, clBlack}, {5, 5, clBlack}}},
};
// clang-format on
class PaletteMarkers : public PaletteStrip, public ::testing::WithParamInterface<MarkerCase> {};
} // namespace

TEST_P(PaletteMarkers, TransparentCellMarkerGeometry) {
    const MarkerCase& c = GetParam();
    // Cell 1 alone is transparent; the opaque neighbours supply the usual grid lines around it.
    Colors({Cell, clTransparent, Cell, Cell});
    fPalette->SetCellStyle(c.Style);
    fPalette->SetTransparentCellStyle(c.Marker);
    Enter(1, c.State);
    const QImage image = Render();
    for (const Probe& p : c.Probes)
        EXPECT_EQ(pixelAt(image, L + p.DX, T + p.DY), p.Expected)
            << "at (L+" << p.DX << ", T+" << p.DY << ")";
}

INSTANTIATE_TEST_SUITE_P(Markers, PaletteMarkers, ::testing::ValuesIn(MarkerCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(PaletteStrip, DisabledTransparentCellIsGray) {
    Colors({Cell, clTransparent, Cell, Cell});
    fPalette->SetEnabled(false);
    const QImage image = Render();
    EXPECT_EQ(pixelAt(image, L + 3, T + 3), clGray);
    EXPECT_EQ(pixelAt(image, L + 4, T + 4), clGray);
    // With checkers, (4, 4) and (10, 4) lie in squares of different color; both being gray shows
    // that a disabled cell has no marker pattern.
    EXPECT_EQ(pixelAt(image, L + 10, T + 4), clGray);
}

TEST_F(PaletteStrip, PaintCellEventsCanTakeOverACellOrChangeTheMarker) {
    Colors({clTransparent, clTransparent, Cell, Cell});
    std::vector<int> before, after;
    // Style is passed by reference and what the handler writes stays in the palette. It is set for
    // cell 0 only, before that cell is drawn, yet cell 1 and the next pass use the cross too.
    // Setting handled for cell 2 suppresses both its drawing and its after-paint event.
    fPalette->OnPaintCell = [&](TObject* sender, TCanvas& canvas, TRect, TColor, int index,
                                TIEColorCellState, TIETransparentStyle& style, bool& handled) {
        EXPECT_EQ(sender, fPalette);
        EXPECT_EQ(canvas.Brush.Color, TestBackground);
        before.push_back(index);
        if (index == 0) style = ietsCross;
        handled = index == 2;
    };
    // Calls RenderClient directly, because Render would put its own handler into OnAfterPaintCell.
    const QImage image = fPalette->RenderClient();
    fPalette->OnAfterPaintCell = [&](TObject*, TCanvas&, TRect, TColor, int index,
                                     TIEColorCellState, TIETransparentStyle&, bool& handled) {
        EXPECT_FALSE(handled);
        after.push_back(index);
    };
    fPalette->RenderClient();
    // Two passes with the same OnPaintCell handler give eight entries. The after-paint handler was
    // set between them, so it saw the second pass alone, without the handled cell 2.
    EXPECT_EQ(before, (std::vector{0, 1, 2, 3, 0, 1, 2, 3}));
    EXPECT_EQ(after, (std::vector{0, 1, 3}));
    EXPECT_EQ(fPalette->TransparentCellStyle(), ietsCross);
    EXPECT_EQ(pixelAt(image, 3 + 8, 3 + 8), TestBtnShadow) << "cell 0 is a cross";
    EXPECT_EQ(pixelAt(image, L + 8, T + 8), TestBtnShadow) << "and so is cell 1";
    EXPECT_EQ(pixelAt(image, L + 20 + 3, T + 3), TestBackground) << "cell 2 was handled";
    EXPECT_EQ(pixelAt(image, L + 20 + 10, T + 10), TestBackground);
}

TEST_F(PaletteStrip, EmptyPalettePaintsOnlyTheBackground) {
    // No colors at all: neither the default palette nor a frame may appear in its place.
    Colors({});
    const QImage image = fPalette->RenderClient();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(pixelAt(image, x, y), TestBackground) << x << "," << y;
}

TEST_F(PaletteStrip, RightToLeftPutsCellZeroAtTheRightAndKeepsScreenEdges) {
    Colors({clRed, Cell, Cell, clLime});
    fPalette->SetBiDiMode(bdRightToLeft);
    fPalette->SetCellStyle(iecsBorderedGrid);
    const QImage image = Render();
    // Cell 0 takes the rightmost column, 3 + 3 * 20 = 63, and its rectangle is still widened to
    // the right, from 83 to 84.
    EXPECT_EQ(fRects[0], Rect(63, 3, 84, 23));
    EXPECT_EQ(pixelAt(image, 70, 10), clRed);
    EXPECT_EQ(pixelAt(image, 10, 10), clLime);
    EXPECT_EQ(pixelAt(image, 63, 10), clBlack) << "cell 0 draws its screen-left edge";
    EXPECT_EQ(pixelAt(image, 83, 10), TestBackground) << "nobody draws the right edge of cell 0";
    // In this order the last column is the leftmost one, x from 3 to 22, so its closing line falls
    // on 23 and not on the outer side of the grid.
    EXPECT_EQ(pixelAt(image, 23, 10), clBlack) << "the last column draws its screen-right edge";
}

TEST_F(PaletteTest, ScrolledPaintDrawsTheVisibleRows) {
    MakeWheel();
    fPalette->SetColor(TestBackground);
    fPalette->SetParentBackground(false);
    Fill(80);
    std::vector<int> painted;
    fPalette->OnPaintCell = [&](TObject*, TCanvas&, TRect, TColor, int index, TIEColorCellState,
                                TIETransparentStyle&, bool&) { painted.push_back(index); };
    // Scrolls before rendering. The image shows only the view, so image row 0 is row 130 of the
    // content.
    fPalette->SetViewY(130);
    const QImage image = fPalette->RenderClient();
    ASSERT_EQ(image.size(), QSize(350, 126));
    // Cells 10 and 20 both stand at the left edge and 24 ends the last painted row, which means
    // five columns: the painted rows begin with 10, 15 and 20.
    EXPECT_EQ(painted.front(), 10) << "rows ending above the view are skipped";
    EXPECT_EQ(painted.back(), 24) << "the walk stops below the view";
    EXPECT_EQ(pixelAt(image, 10, 20), CellColor(10));
    EXPECT_EQ(pixelAt(image, 10, 120), CellColor(20));
}

TEST_F(PaletteStrip, ThemedLooksDrawToolBarElements) {
    IEGlobalSettings().SetEnableTheming(true);
    // Taken before the pointer enters, as the reference for the two comparisons below.
    const QImage plain = fPalette->RenderClient();
    Enter(1, iestOver);
    const QImage hot = fPalette->RenderClient();
    EXPECT_EQ(pixelAt(plain, L, T), TestBackground) << "themed plain cells get no element";
    // The theme decides the exact pixels of the hot element, so the test asks only that cell 1
    // changed and that the area left of it did not.
    EXPECT_NE(hot.copy(L, T, 20, 20), plain.copy(L, T, 20, 20));
    EXPECT_EQ(hot.copy(0, 0, 20, 26), plain.copy(0, 0, 20, 26));
    fPalette->SetEnabled(false);
    const QImage disabled = fPalette->RenderClient();
    EXPECT_EQ(pixelAt(disabled, L + 10, T + 10), clGray);

    fPalette->SetCellStyle(iecsBorderedGrid);
    // The pointer is not moved in again: the hover set by Enter outlasts disabling and enabling,
    // which is why cell 1 gets the silver lines below.
    fPalette->SetEnabled(true);
    const QImage grid = fPalette->RenderClient();
    EXPECT_EQ(pixelAt(grid, L - 20, T + 5), clBlack) << "plain cells: black lines";
    EXPECT_EQ(pixelAt(grid, L, T + 5), clSilver) << "the hovered cell: silver lines";
}

TEST_F(PaletteStrip, FailingPaintHandlerEndsThePass) {
    std::vector<int> painted;
    fPalette->OnPaintCell = [&](TObject*, TCanvas&, TRect, TColor, int index, TIEColorCellState,
                                TIETransparentStyle&, bool&) {
        painted.push_back(index);
        // Thrown after the index is recorded, so the failing cell itself appears in the list. The
        // exception passes through RenderClient to the caller, and cells 2 and 3 get no event.
        if (index == 1) throw EIEException("paint failed");
    };
    EXPECT_THROW(fPalette->RenderClient(), EIEException);
    EXPECT_EQ(painted, (std::vector{0, 1})) << "the remaining cells are not drawn";
}
