// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// The palette's grid layout, cell geometry and vertical scrolling, on the
// application's wheel (369 × 128, thin line) and shades (688 × 68, no frame).
#include "PaletteDriver.h"
#include "PaletteTestSupport.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtTest>

#include <span>
#include <vector>

namespace {
// One row of the table: the palette to build, then the measurements expected from its layout.
// RowCountField is the stored field and differs from RowCount() for an empty palette, 1 against 0.
struct LayoutCase {
    const char* Name;
    bool Shades;
    int Colors; // -1 keeps the default palette
    int ClientWidth, ClientHeight;
    // Both extents are in pixels and include the margins of 3 on either side. ExtentX counts the
    // columns that fit, not the ones in use: nine shades still give 11 * 60 + 6 = 666.
    int ColCount, ExtentY, RowCountField, ExtentX;
    bool ScrollBar;
    int RowCount, VisibleRowCount;
};

// Twelve colors need 2 * 60 + 6 = 126 pixels, exactly the client height, so no scroll bar appears.
// A thirteenth needs a third row: the bar takes 17 pixels, the width drops from 367 to 350, and
// just 5 columns fit. The 80 default colors then make 16 rows, or 966 pixels.
const LayoutCase LayoutCases[] = {
    {"Wheel12", false, 12, 367, 126, 6, 126, 2, 366, false, 2, 2},
    {"Wheel13", false, 13, 350, 126, 5, 186, 3, 306, true, 3, 2},
    {"Wheel80Default", false, -1, 350, 126, 5, 966, 16, 306, true, 16, 2},
    {"WheelEmpty", false, 0, 367, 126, 6, 66, 1, 366, false, 0, 0},
    {"Shades9", true, 9, 688, 68, 11, 66, 1, 666, false, 1, 1},
};

class PaletteLayout : public PaletteTest, public ::testing::WithParamInterface<LayoutCase> {};
} // namespace

TEST_P(PaletteLayout, ColumnsExtentsRowsAndScrollBarFollowSizeAndColors) {
    const LayoutCase& c = GetParam();
    c.Shades ? MakeShades() : MakeWheel();
    // Zero is a real count that empties the palette; a negative one skips the fill.
    if (c.Colors >= 0) Fill(c.Colors);
    const TIEColorPalette& p = *fPalette;
    EXPECT_EQ(p.ClientWidth(), c.ClientWidth);
    EXPECT_EQ(p.ClientHeight(), c.ClientHeight);
    EXPECT_EQ(p.ColCount(), c.ColCount);
    EXPECT_EQ(p.ExtentY(), c.ExtentY);
    EXPECT_EQ(TIEColorPaletteProbe::RowCountField(p), c.RowCountField);
    EXPECT_EQ(p.ExtentX(), c.ExtentX);
    EXPECT_EQ(p.VertScrollBarVisible(), c.ScrollBar);
    EXPECT_EQ(p.RowCount(), c.RowCount);
    EXPECT_EQ(p.VisibleRowCount(), c.VisibleRowCount);
    EXPECT_EQ(p.ViewX(), 0);
    EXPECT_EQ(p.ViewY(), 0);
    if (c.ScrollBar) {
        // The bar has a fixed range of 65535 units, so the pixels per unit follow from the content
        // height. For 186 pixels that is 185 / 65535, and a page of 126 pixels becomes 44634
        // units.
        EXPECT_DOUBLE_EQ(TIEColorPaletteProbe::RYScroll(p), (c.ExtentY - 1) / 65535.0);
        EXPECT_EQ(p.VertScrollBar()->pageStep(),
                  static_cast<int>(126 / ((c.ExtentY - 1) / 65535.0)));
        EXPECT_EQ(p.VertScrollBar()->value(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Palettes, PaletteLayout, ::testing::ValuesIn(LayoutCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(PaletteTest, WheelCellRectanglesAndPoints) {
    MakeWheel();
    Fill(12);
    for (int i = 0; i < 12; ++i) {
        // Cells run row by row from the margin of 3. Cell 7 is column 1 of row 1 and starts at
        // (63, 63).
        const int l = 3 + 60 * (i % 6), t = 3 + 60 * (i / 6);
        EXPECT_EQ(fPalette->GetCellRect(i), Rect(l, t, l + 60, t + 60)) << "cell " << i;
    }
    EXPECT_EQ(fPalette->GetCellRect(-1), Rect(0, 0, 0, 0));
    EXPECT_EQ(fPalette->GetCellRect(12), Rect(3, 123, 63, 183))
        << "past the end: where it would lie";

    struct Point {
        int X, Y, Index;
    };
    // The expected index is row * 6 + column, with no check of the column. At x = 365 the column
    // is (365 - 3) / 60 = 6, which in row 0 gives index 6, the first cell of the next row. At (10,
    // 125) the row is 2 and the index 12, past the end, hence -1. The margin at (0, 0) counts as
    // cell 0.
    const Point points[] = {
        {0, 0, 0},     {62, 62, 0},    {63, 3, 1},    {365, 10, 6} /* right of the last column */,
        {10, 125, -1}, {362, 122, 11}, {300, 70, 10},
    };
    for (const Point& pt : points)
        EXPECT_EQ(fPalette->IndexAtPos(pt.X, pt.Y), pt.Index) << pt.X << ", " << pt.Y;
}

// A parentless widget that is shown is a window in Qt; the palette lays
// itself out as one.
TEST_F(PaletteTest, ParentlessPaletteShownAsAWindowLaysOutAndTakesClicks) {
    TestPalette window;
    window.SetBorderStyle(bsNone);
    window.SetCellSize(60);
    window.SetColorCount(12);
    // 366 by 126 is the exact size of six columns and two rows with margins and no frame.
    window.resize(366, 126);
    EXPECT_EQ(window.ColCount(), 0) << "no layout before it is shown";
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.ColCount(), 6);
    EXPECT_EQ(window.ExtentY(), 126);
    EXPECT_EQ(window.GetCellRect(7), Rect(63, 63, 123, 123));
    EXPECT_FALSE(window.VertScrollBarVisible());

    int clicked = -1;
    window.OnCellClick = [&](TObject*, TMouseButton, TShiftState, int index, TColor, bool&) {
        clicked = index;
    };
    clickCell(window, 7);
    EXPECT_EQ(clicked, 7);
    EXPECT_EQ(window.SelectedIndex(), 7);

    // Three columns would fit 186 pixels but need four rows, 246 pixels high. The scroll bar this
    // calls for leaves 169 pixels, enough for 2 columns.
    window.resize(186, 126);
    EXPECT_EQ(window.ColCount(), 2) << "resizing the window lays it out again";
    EXPECT_TRUE(window.VertScrollBarVisible());

    // Put into a layout later, it keeps its window and follows its new size.
    QWidget host;
    auto* layout = new QHBoxLayout(&host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(&window);
    // 726 is 12 * 60 + 6, so all twelve cells fit in one row.
    host.resize(726, 126);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    EXPECT_EQ(window.ColCount(), 12);
    // Adding the palette to the layout made host its parent. Both live on the stack and host is
    // destroyed first, which would delete the palette as its child, so it has to be detached here.
    layout->removeWidget(&window);
    window.setParent(nullptr);
}

TEST_F(PaletteTest, RightToLeftMirrorsTheColumns) {
    MakeWheel();
    Fill(12);
    fPalette->SetBiDiMode(bdRightToLeft);
    // Columns count from the right edge of the client area: 367 - 3 - 60 = 304. Cell 7, in column
    // 1, lies 60 pixels further left, at 244.
    EXPECT_EQ(fPalette->GetCellRect(0), Rect(304, 3, 364, 63));
    EXPECT_EQ(fPalette->GetCellRect(7), Rect(244, 63, 304, 123));
    EXPECT_EQ(fPalette->IndexAtPos(360, 10), 0);
    EXPECT_EQ(fPalette->IndexAtPos(300, 70), 7);
}

TEST_F(PaletteTest, MarginsAndCellSizeSetters) {
    MakeWheel();
    Fill(12);
    // A margin of -1 centres the cells: (367 - 360) div 2 = 3. ExtentX then counts the cells
    // alone, 360 instead of 366.
    fPalette->SetHorzMargin(-1);
    EXPECT_EQ(fPalette->ColCount(), 6);
    EXPECT_EQ(fPalette->ExtentX(), 360);
    EXPECT_EQ(TIEColorPaletteProbe::CurrHorzMargin(*fPalette), 3);
    EXPECT_EQ(fPalette->GetCellRect(0).Left, 3);

    fPalette->SetVertMargin(-1);
    EXPECT_EQ(TIEColorPaletteProbe::CurrVertMargin(*fPalette), 3) << "(126 - 120) div 2";

    fPalette->SetHorzMargin(-7);
    EXPECT_EQ(TIEColorPaletteProbe::CurrHorzMargin(*fPalette), 0) << "other negatives count as 0";

    // A size of 2 is ignored and the old 60 remains, while 3 is accepted.
    fPalette->SetCellSize(2);
    EXPECT_EQ(fPalette->CellSize(), 60);
    fPalette->SetCellSize(3);
    EXPECT_EQ(fPalette->CellSize(), 3);
}

TEST_F(PaletteTest, TooNarrowForOneCellKeepsTheLastLayout) {
    MakeWheel();
    Fill(12);
    // The thin line leaves 68 pixels, enough for one column, but its twelve rows need the scroll
    // bar. That leaves 51, too few for a cell, so the previous column count and extent stay.
    fPalette->SetWidth(70);
    EXPECT_EQ(fPalette->ColCount(), 6);
    EXPECT_EQ(fPalette->ExtentY(), 126);
    fPalette->SetWidth(369);
    EXPECT_EQ(fPalette->ColCount(), 6);
}

TEST_F(PaletteTest, FrameFollowsBorderStyleAndCtl3D) {
    MakeWheel();
    EXPECT_EQ(fPalette->ClientHeight(), 126);
    fPalette->SetCtl3D(true);
    EXPECT_EQ(fPalette->ClientHeight(), 124) << "sunken two-pixel edge";
    // No border wins over Ctl3D, which is still on here, so the full height of 128 is client area.
    fPalette->SetBorderStyle(bsNone);
    EXPECT_EQ(fPalette->ClientHeight(), 128);
    fPalette->SetBorderStyle(bsSingle);
    fPalette->SetCtl3D(false);
    EXPECT_EQ(fPalette->ClientHeight(), 126);
}

namespace {
// A step of -1 stands for the default: one cell of 60 for lines and the client height of 126 for
// pages. From 120, a page up would reach -6 and is cut to 0. Thumb position 32768 gives 32768 *
// 965 / 65535 = 482.5, cut to 482. With Tracking off, thumb-track messages are ignored but the
// final thumb position still counts.
struct ScrollCase {
    const char* Name;
    int Code;
    int Pos;
    int LineStep, PageStep;
    bool Tracking;
    int ViewY; // from 120
};
const ScrollCase ScrollCases[] = {
    {"LineUp", SB_LINEUP, 0, -1, -1, true, 60},
    {"LineDown", SB_LINEDOWN, 0, -1, -1, true, 180},
    {"LineDownByStep", SB_LINEDOWN, 0, 10, -1, true, 130},
    {"PageUpClamps", SB_PAGEUP, 0, -1, -1, true, 0},
    {"PageDown", SB_PAGEDOWN, 0, -1, -1, true, 246},
    {"PageUpByStep", SB_PAGEUP, 0, -1, 50, true, 70},
    {"ThumbPosition", SB_THUMBPOSITION, 32768, -1, -1, true, 482},
    {"ThumbPositionWithoutTracking", SB_THUMBPOSITION, 32768, -1, -1, false, 482},
    {"ThumbTrack", SB_THUMBTRACK, 32768, -1, -1, true, 482},
    {"ThumbTrackWithoutTracking", SB_THUMBTRACK, 32768, -1, -1, false, 120},
    {"Top", SB_TOP, 0, -1, -1, true, 0},
    {"Bottom", SB_BOTTOM, 0, -1, -1, true, 840},
    {"EndScroll", SB_ENDSCROLL, 0, -1, -1, true, 120},
};
class PaletteScroll : public PaletteTest, public ::testing::WithParamInterface<ScrollCase> {};
} // namespace

TEST_P(PaletteScroll, MovesTheViewByTheCode) {
    const ScrollCase& c = GetParam();
    MakeWheel();
    fPalette->SetViewY(120);
    ASSERT_EQ(fPalette->ViewY(), 120);
    fPalette->ScrollBarParams() = {c.LineStep, c.PageStep, c.Tracking};
    TWMScroll message{c.Code, c.Pos, 0};
    fPalette->WMVScroll(message);
    EXPECT_EQ(fPalette->ViewY(), c.ViewY);
}

INSTANTIATE_TEST_SUITE_P(Codes, PaletteScroll, ::testing::ValuesIn(ScrollCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(PaletteTest, ViewYIsClampedByTheLayout) {
    MakeWheel();
    // The limit is 846, six pixels beyond the 840 that SB_BOTTOM reaches, since 120 and not the
    // client height of 126 is subtracted.
    fPalette->SetViewY(5000);
    EXPECT_EQ(fPalette->ViewY(), 966 - 120) << "fExtentY - H";
    fPalette->SetViewY(-40);
    EXPECT_EQ(fPalette->ViewY(), 0);
    Fill(12);
    fPalette->SetViewY(50);
    EXPECT_EQ(fPalette->ViewY(), 0) << "content fits";
}

TEST_F(PaletteTest, WheelMovesOneCellPerMessage) {
    MakeWheel();
    fPalette->SetViewY(120);
    struct Turn {
        int Delta, ViewY;
    };
    // The sign of the delta decides, not its size: 360 moves up one cell just as 120 does, and 0
    // moves down like a negative delta. The last turn shows the stop at 0.
    for (const Turn t : {Turn{120, 60}, Turn{-120, 120}, Turn{0, 180}, Turn{360, 120},
                         Turn{120, 60}, Turn{120, 0}, Turn{120, 0}}) {
        TWMMouseWheel message;
        message.WheelDelta = t.Delta;
        fPalette->WMMouseWheel(message);
        EXPECT_EQ(fPalette->ViewY(), t.ViewY) << "delta " << t.Delta;
    }
}

TEST_F(PaletteTest, RealWheelEventsScrollUnlessAnEventHandledThem) {
    MakeWheel();
    const QPointF pos(50, 50);
    const auto turn = [&](int delta) {
        // The vertical angle delta carries the turn. sendEvent delivers synchronously, so the view
        // can be checked right after it.
        QWheelEvent e(pos, fPalette->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(fPalette, &e);
    };
    turn(-120);
    EXPECT_EQ(fPalette->ViewY(), 60);
    fPalette->OnMouseWheel = [](TObject*, TShiftState, int, TPoint, bool& handled) {
        handled = true;
    };
    turn(-120);
    EXPECT_EQ(fPalette->ViewY(), 60);
}

TEST_F(PaletteTest, ThumbReleaseJumpedTheViewBackOneScrollUnit) {
    // One column of 65536 cells of 22 pixels: 1441798 pixels of content,
    // 22.0004 pixels per scroll unit.
    fPalette->SetBounds(0, 0, 47, 200);
    std::vector<TColor> colors(65536);
    for (std::size_t i = 0; i < colors.size(); ++i)
        colors[i] = static_cast<TColor>(i);
    fPalette->AssignPalette(std::span<const TColor>(colors), false);
    ASSERT_EQ(fPalette->ColCount(), 1);
    ASSERT_EQ(fPalette->ExtentY(), 1441798);
    QScrollBar* bar = fPalette->VertScrollBar();
    // With the slider held down, setting its position acts like a user dragging the thumb.
    bar->setSliderDown(true);
    bar->setSliderPosition(30000);
    EXPECT_EQ(fPalette->ViewY(), 660012) << "trunc(30000 * 1441797 / 65535)";
    // Releasing sets the bar from the view: 660012 / 22.0004 = 29999.98, cut to 29999. The view
    // must not be computed again from that rounded position, or it would land on 659990.
    bar->setSliderDown(false);
    EXPECT_EQ(fPalette->ViewY(), 660012) << "not 659990, one unit back";
    EXPECT_EQ(bar->value(), 29999) << "the position the view's offset gives";
}

TEST_F(PaletteTest, SelectingTheLastCellScrollsItsBottomIntoView) {
    MakeWheel();
    // Cell 79 is in row 15, from 903 to 963, so the view moves to 837, where its bottom edge meets
    // the client's.
    fPalette->SetSelectedIndex(79);
    EXPECT_EQ(fPalette->ViewY(), 963 - 126);
    EXPECT_EQ(fPalette->VertScrollBar()->value(), static_cast<int>(837 / (965 / 65535.0)));
    fPalette->SetSelectedIndex(0);
    // Scrolling back stops at the top edge of cell 0, so the margin of 3 pixels above it stays out
    // of view.
    EXPECT_EQ(fPalette->ViewY(), 3);
}
