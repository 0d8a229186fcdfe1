// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// TCanvas follows the GDI pixel rules: half-open rectangles, the pen
// outline on the boundary, lines without their end point, the two-pixel pen,
// the classic edges and the inverting focus rectangle.
#include "FixedSysColors.h"

#include <colorwheel/platform/Canvas.h>

#include <gtest/gtest.h>

#include <QImage>

namespace {

using Rows = std::vector<std::string>;

// Draws on small in-memory images through TCanvas and compares the result pixel by pixel. Image
// makes a canvas-sized picture in one color, the test draws on it, and Grid turns it into one
// string per row with one letter per pixel, so that an expectation reads as a picture. Images too
// large for that are checked at single pixels. GoogleTest builds a new fixture for each test, so
// no image or system color setup is shared between them.
class CanvasTest : public ::testing::Test {
protected:
    // A member, so that it exists before the test body starts and until it has ended; the edge
    // tests expect the Fixed colors.
    FixedSysColors fColors;

    static QImage Image(int w, int h, TColor fill = clWhite) {
        // This format has no alpha, so pixel() returns opaque values that compare equal to those
        // made by qRgb.
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(rgbOf(fill));
        return img;
    }
    // Covers the colors most tests draw with. Tests that invert pixels call pixelGrid with a table
    // of their own, which adds cyan and yellow.
    static Rows Grid(const QImage& img) {
        return pixelGrid(img, {{clWhite, '.'},
                               {clBlack, '#'},
                               {clRed, 'r'},
                               {clBlue, 'b'},
                               {FixedHighlight, 'H'},
                               {FixedLight, 'L'},
                               {FixedShadow, 'S'},
                               {FixedDarkShadow, 'D'},
                               {FixedFace, 'F'}});
    }
};

// The rectangle {1, 1, 4, 3} covers columns 1 to 3 and rows 1 to 2; right and bottom are not
// painted.
TEST_F(CanvasTest, FillRectCoversLeftToRightMinusOne) {
    QImage img = Image(6, 4);
    TCanvas c(img);
    c.Brush.Color = clRed;
    c.FillRect({1, 1, 4, 3});
    EXPECT_EQ(Grid(img), (Rows{"......", ".rrr..", ".rrr..", "......"}));
}

// The first rectangle has no width and the second has its right side left of its left side, which
// is not swapped into order. All three calls share one image, so a pixel from any of them shows.
TEST_F(CanvasTest, FillRectDrawsNothingForEmptyOrInvertedRectsOrAClearBrush) {
    QImage img = Image(4, 4);
    TCanvas c(img);
    c.Brush.Color = clRed;
    c.FillRect({2, 2, 2, 4});
    c.FillRect({3, 3, 1, 1});
    c.Brush.Style = bsClear;
    c.FillRect({0, 0, 4, 4});
    EXPECT_EQ(Grid(img), (Rows{"....", "....", "....", "...."}));
}

// With right 5 and bottom 4 the outline runs on columns 1 and 4 and rows 1 and 3. That leaves
// columns 2 and 3 of row 2 for the brush.
TEST_F(CanvasTest, RectangleOutlinesTheSameBoundaryAndFillsInside) {
    QImage img = Image(6, 5);
    TCanvas c(img);
    c.Pen.Color = clBlack;
    c.Brush.Color = clRed;
    c.Rectangle(1, 1, 5, 4);
    EXPECT_EQ(Grid(img), (Rows{"......", ".####.", ".#rr#.", ".####.", "......"}));
}

// The boundary lies on columns 1 and 5 and rows 1 and 4, as with a thin pen. The wide pen covers
// each of these and the one before it, so columns 0 and 4 and rows 0 and 3 are black too, and the
// stroke reaches one pixel outside at the left and top.
TEST_F(CanvasTest, RectangleWithATwoPixelPenStrokesTheBoundaryWithTheWidePen) {
    QImage img = Image(7, 6);
    TCanvas c(img);
    c.Pen.Color = clBlack;
    c.Pen.Width = 2;
    c.Brush.Color = clRed;
    c.Rectangle(1, 1, 6, 5);
    EXPECT_EQ(Grid(img), (Rows{"######.", "######.", "##rr##.", "######.", "######.", "......."}));
}

// Column 3 and row 2, where a pen would draw the right and bottom outline, stay unpainted. The
// left and top sides are filled.
TEST_F(CanvasTest, RectangleWithoutPenFillsTheInteriorOnePixelShort) {
    QImage img = Image(6, 4);
    TCanvas c(img);
    c.Pen.Style = psClear;
    c.Brush.Color = clRed;
    c.Rectangle(0, 0, 4, 3);
    EXPECT_EQ(Grid(img), (Rows{"rrr...", "rrr...", "......", "......"}));
}

TEST_F(CanvasTest, PenlessRectanglesMakeTheTwoByTwoCheckerOfAFiftyByTwentyFiveSwatch) {
    QImage img = Image(50, 25);
    TCanvas c(img);
    c.Pen.Style = psClear;
    c.Brush.Color = clGray;
    // The 1 added makes up for the missing last column and row: Rectangle(0, 0, 26, 13) fills
    // columns 0 to 24 and rows 0 to 11, right up to the second square.
    c.Rectangle(0, 0, 50 / 2 + 1, 25 / 2 + 1);
    // Starts at (25, 12) and has nothing added, so it ends at column 48 and row 23 and leaves the
    // last column and row white.
    c.Rectangle(50 / 2, 25 / 2, 50, 25);
    const QRgb gray = rgbOf(clGray);
    const QRgb white = rgbOf(clWhite);
    EXPECT_EQ(img.pixel(0, 0), gray);
    EXPECT_EQ(img.pixel(24, 11), gray);
    EXPECT_EQ(img.pixel(25, 11), white);
    EXPECT_EQ(img.pixel(24, 12), white);
    EXPECT_EQ(img.pixel(25, 12), gray);
    EXPECT_EQ(img.pixel(48, 23), gray);
    EXPECT_EQ(img.pixel(49, 23), white) << "one short on the right";
    EXPECT_EQ(img.pixel(48, 24), white) << "one short at the bottom";
}

// The outline takes the brush color, not the pen's, and the inside keeps what was there.
TEST_F(CanvasTest, FrameRectIsAOnePixelBrushOutline) {
    QImage img = Image(6, 5);
    TCanvas c(img);
    c.Brush.Color = clBlack;
    c.FrameRect({1, 1, 5, 4});
    EXPECT_EQ(Grid(img), (Rows{"......", ".####.", ".#..#.", ".####.", "......"}));
}

// The start counts and the end does not, in whichever direction the line runs: from (4, 2) to (1,
// 2) columns 4, 3 and 2 are drawn. The anti-diagonal ends at (0, 4), below the image, so all its
// four pixels are visible.
TEST_F(CanvasTest, LineToDrawsTheStartPointAndNotTheEndPoint) {
    struct Case {
        const char* name;
        TPoint from, to;
        Rows pixels;
    };
    const Case cases[] = {
        {"horizontal", {1, 1}, {4, 1}, {".....", ".###.", ".....", "....."}},
        {"leftwards", {4, 2}, {1, 2}, {".....", ".....", "..###", "....."}},
        {"vertical", {0, 0}, {0, 3}, {"#....", "#....", "#....", "....."}},
        {"diagonal", {0, 0}, {3, 3}, {"#....", ".#...", "..#..", "....."}},
        {"anti-diagonal", {4, 0}, {0, 4}, {"....#", "...#.", "..#..", ".#..."}},
        {"zero length", {2, 2}, {2, 2}, {".....", ".....", ".....", "....."}},
    };
    for (const auto& k : cases) {
        QImage img = Image(5, 4);
        TCanvas c(img);
        c.Pen.Color = clBlack;
        c.MoveTo(k.from.X, k.from.Y);
        c.LineTo(k.to.X, k.to.Y);
        EXPECT_EQ(Grid(img), k.pixels) << k.name;
        // The position is the end point even though that pixel was not drawn, so a following
        // LineTo starts there and fills it.
        EXPECT_EQ(c.PenPos(), k.to) << k.name;
    }
}

TEST_F(CanvasTest, PolylineSharesCornersLikeTheGridLines) {
    // MoveTo(L, T), LineTo(L, B - 1), LineTo(R, B - 1): left and bottom edge.
    QImage img = Image(5, 4);
    TCanvas c(img);
    c.Pen.Color = clBlack;
    c.MoveTo(0, 0);
    // Draws rows 0 to 2 only. The corner (0, 3) comes from the next line, as its start point, and
    // (4, 3) stays open.
    c.LineTo(0, 3);
    c.LineTo(4, 3);
    EXPECT_EQ(Grid(img), (Rows{"#....", "#....", "#....", "####."}));
}

// The line from (1, 2) to (4, 2) fills rows 1 and 2 and columns 0 to 4. Unlike the thin pen, it
// includes the end point, and it begins one column before the start.
TEST_F(CanvasTest, TwoPixelPenCoversTheRowAboveAndBothEnds) {
    QImage img = Image(6, 4);
    TCanvas c(img);
    c.Pen.Color = clBlack;
    c.Pen.Width = 2;
    c.MoveTo(1, 2);
    c.LineTo(4, 2);
    EXPECT_EQ(Grid(img), (Rows{"......", "#####.", "#####.", "......"}));
}

// Row y covers columns 2 - y to 4 - y, cut at the left side: row 1 has columns 1 to 3, row 3 only
// 0 and 1.
TEST_F(CanvasTest, TwoPixelDiagonalIsThreePixelsAcrossPerRow) {
    // The red-line marker: from the upper right to the lower left corner.
    QImage img = Image(5, 5);
    TCanvas c(img);
    c.Pen.Color = clRed;
    c.Pen.Width = 2;
    c.MoveTo(4, 0);
    c.LineTo(0, 4);
    EXPECT_EQ(Grid(img), (Rows{"..rrr", ".rrr.", "rrr..", "rr...", "r...."}));
}

TEST_F(CanvasTest, ClearPenDrawsNoLineButMoves) {
    QImage img = Image(4, 2);
    TCanvas c(img);
    c.Pen.Style = psClear;
    c.MoveTo(0, 0);
    c.LineTo(3, 0);
    EXPECT_EQ(Grid(img), (Rows{"....", "...."}));
    EXPECT_EQ(c.PenPos(), (TPoint{3, 0}));
}

// The right and bottom sides own the corners they share with the top and left ones. The double
// edges put the second ring one pixel further in, and the blue center shows that nothing is
// filled.
TEST_F(CanvasTest, EdgesInTheClassicColors) {
    struct Case {
        const char* name;
        unsigned edge;
        Rows pixels;
    };
    const Case cases[] = {
        {"raised inner alone is one raised ring",
         BDR_RAISEDINNER,
         {"HHHHHS", "HbbbbS", "HbbbbS", "HbbbbS", "SSSSSS"}},
        {"sunken outer", BDR_SUNKENOUTER, {"SSSSSH", "SbbbbH", "SbbbbH", "SbbbbH", "HHHHHH"}},
        {"raised: two rings", EDGE_RAISED, {"LLLLLD", "LHHHSD", "LHbbSD", "LSSSSD", "DDDDDD"}},
        {"sunken: two rings", EDGE_SUNKEN, {"SSSSSH", "SDDDLH", "SDbbLH", "SLLLLH", "HHHHHH"}},
    };
    for (const auto& k : cases) {
        QImage img = Image(6, 5, clBlue);
        TCanvas c(img);
        // A color that none of the edges uses, so a brush changed for drawing and not put back is
        // noticed below.
        c.Brush.Color = clBlack;
        DrawEdge(c, {0, 0, 6, 5}, k.edge, BF_RECT);
        EXPECT_EQ(Grid(img), k.pixels) << k.name;
        EXPECT_EQ(c.Brush.Color, clBlack) << "the brush is left as it was";
    }
}

// The bottom side takes the shared corner, so the left side shows in rows 0 and 1 only.
TEST_F(CanvasTest, EdgeOnSomeSidesOnly) {
    QImage img = Image(4, 3, clBlue);
    TCanvas c(img);
    DrawEdge(c, {0, 0, 4, 3}, BDR_SUNKENOUTER, BF_LEFT | BF_BOTTOM);
    EXPECT_EQ(Grid(img), (Rows{"Sbbb", "Sbbb", "HHHH"}));
}

// The pixels of the boundary whose x + y is even are inverted: row 0 has columns 0, 2 and 4, row 3
// has 1 and 3, and row 1 has none because its boundary columns are 0 and 4.
TEST_F(CanvasTest, FocusRectInvertsEveryOtherBoundaryPixelAndTwiceRestores) {
    QImage img = Image(5, 4);
    // This pixel lies on the pattern, since 2 + 0 is even. It turns cyan, which shows an inversion
    // and not plain black dots.
    img.setPixel(2, 0, rgbOf(clRed));
    const QImage before = img.copy();
    TCanvas c(img);
    c.DrawFocusRect({0, 0, 5, 4});
    EXPECT_EQ(pixelGrid(img, {{clWhite, '.'}, {clBlack, '#'}, {0x00FFFF00, 'c'}}),
              (Rows{"#.c.#", ".....", "#...#", ".#.#."}));
    c.DrawFocusRect({0, 0, 5, 4});
    EXPECT_EQ(img, before);
}

// The left and right sides are the same column here. Inverting it once for each side would cancel
// out and leave nothing visible.
TEST_F(CanvasTest, FocusRectOfOnePixelWidthStillInverts) {
    QImage img = Image(3, 3);
    TCanvas c(img);
    c.DrawFocusRect({0, 0, 1, 3});
    EXPECT_EQ(Grid(img), (Rows{"#..", "...", "#.."}));
}

TEST_F(CanvasTest, DrawCopiesABitmapAtAPointClipped) {
    QImage src = Image(3, 2, clRed);
    src.setPixel(0, 0, rgbOf(clBlue));
    QImage img = Image(5, 4);
    TCanvas c(img);
    // Only two of the three source columns fit, at columns 3 and 4.
    c.Draw(3, 1, src);
    // Source column 2 lands on column 0, and the second source row falls below the image, so a
    // single red pixel remains.
    c.Draw(-2, 3, src);
    EXPECT_EQ(Grid(img), (Rows{".....", "...br", "...rr", "r...."}));
}

TEST_F(CanvasTest, ClipRectLimitsEveryOperation) {
    QImage img = Image(6, 3);
    TCanvas c(img);
    EXPECT_EQ(c.ClipRect(), (TRect{0, 0, 6, 3}));
    c.SetClipRect({2, -5, 4, 50});
    // The requested rectangle is cut to the image: top -5 becomes 0 and bottom 50 becomes 3.
    EXPECT_EQ(c.ClipRect(), (TRect{2, 0, 4, 3}));
    c.Brush.Color = clRed;
    c.FillRect({0, 0, 6, 1});
    c.Pen.Color = clBlack;
    c.MoveTo(0, 1);
    c.LineTo(6, 1);
    c.Draw(0, 2, Image(6, 1, clBlue));
    // Inverts what the earlier steps painted, so it must come last: at (2, 0) red becomes cyan and
    // at (2, 2) blue becomes yellow.
    c.DrawFocusRect({0, 0, 6, 3});
    EXPECT_EQ(pixelGrid(img, {{clWhite, '.'},
                              {clBlack, '#'},
                              {clRed, 'r'},
                              {clBlue, 'b'},
                              {0x00FFFF00, 'c'},
                              {clYellow, 'y'}}),
              (Rows{"..cr..", "..##..", "..yb.."}));
}

// A TColor holds red in its lowest byte and blue in the third, so 0x00336699 is red 99, green 66,
// blue 33. Values that name no system color lose their top byte and draw as the rest.
TEST_F(CanvasTest, SystemColorsResolveAndSpecialValuesDrawAsTheirLow24Bits) {
    struct Case {
        const char* name;
        TColor color;
        QRgb pixel;
    };
    const Case cases[] = {
        {"plain", 0x00336699, qRgb(0x99, 0x66, 0x33)},
        {"system color through the table", clBtnFace, rgbOf(FixedFace)},
        {"clNone", clNone, qRgb(0xFF, 0xFF, 0xFF)},
        {"clCustom", clCustom, qRgb(0xFF, 0xFF, 0xFF)},
        {"clDefault", clDefault, qRgb(0, 0, 0)},
        {"top byte ignored", 0x01123456, qRgb(0x56, 0x34, 0x12)},
    };
    for (const auto& k : cases) {
        QImage img = Image(2, 1, clBlue);
        TCanvas c(img);
        c.Brush.Color = k.color;
        // The brush paints pixel 0 and the pen pixel 1, which checks both ways of resolving a
        // color. The image starts blue, which no case expects, so an undrawn pixel fails.
        c.FillRect({0, 0, 1, 1});
        c.Pen.Color = k.color;
        c.MoveTo(1, 0);
        c.LineTo(2, 0);
        EXPECT_EQ(img.pixel(0, 0), k.pixel) << k.name << " brush";
        EXPECT_EQ(img.pixel(1, 0), k.pixel) << k.name << " pen";
    }
}

TEST_F(CanvasTest, TextOutFillsItsBoxWithTheBrushAndDrawsInTheFontColor) {
    QImage img = Image(60, 30);
    TCanvas c(img);
    c.Brush.Color = clBlue;
    c.FontColor = clRed;
    c.TextOut(5, 4, "Hi");
    const int w = c.TextWidth("Hi");
    // Even an empty text has the height of a line, which serves here as the height of the box
    // around "Hi".
    const int h = c.TextHeight("");
    ASSERT_GT(w, 0);
    EXPECT_EQ(img.pixel(5, 4), rgbOf(clBlue));
    EXPECT_EQ(img.pixel(4, 4), rgbOf(clWhite));
    // The first pixel beyond the box on both axes, so the box is half-open like a rectangle.
    EXPECT_EQ(img.pixel(5 + w, 4 + h), rgbOf(clWhite));
    int inked = 0;
    // Counts pixels that differ from the background instead of red ones, since smoothed glyph
    // edges may mix both colors.
    for (int y = 4; y < 4 + h; ++y)
        for (int x = 5; x < 5 + w; ++x)
            inked += img.pixel(x, y) != rgbOf(clBlue);
    EXPECT_GT(inked, 0);

    QImage clear = Image(60, 30);
    TCanvas t(clear);
    t.Brush.Style = bsClear;
    t.TextOut(5, 4, "Hi");
    EXPECT_EQ(clear.pixel(5, 4), rgbOf(clWhite)) << "no background with a clear brush";
}

} // namespace
