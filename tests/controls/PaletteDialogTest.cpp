// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// TIEPaletteDialog in its modal loop: picking by click and by keyboard,
// cancelling, and where it opens.
#include <colorwheel/controls/PaletteDialog.h>

#include "tests/ModalAnswer.h"
#include "tests/controls/PaletteDriver.h"
#include <colorwheel/controls/iexColorPalette.h>
#include <colorwheel/platform/Screen.h>

#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Opens the palette dialog for real and answers it from a callback that is registered before
// Execute, because Execute does not return until the dialog is closed. The fixture hands over
// twenty distinct entries, and Entry gives the color a test expects back from SelCol. The
// callbacks click a cell, send keys to the palette control, or read the window frame and reject.
// The placement cases then check when a custom position is used and when the dialog is centered
// instead.
class PaletteDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Red runs from 0 to 190 in steps of 10, which fits a byte and makes the entries distinct,
        // so a wrongly picked cell shows up as a wrong color.
        for (int i = 0; i < 20; ++i)
            entries.push_back(MakeRGB(static_cast<std::uint8_t>(10 * i), 0x80, 0x40));
        dialog.SetPalette(entries.data(), static_cast<int>(entries.size()));
    }
    TColor Entry(int I) const { return RGBRecToColor(entries[static_cast<std::size_t>(I)]); }

    std::vector<TRGB> entries;
    TIEPaletteDialog dialog;
};

TEST_F(PaletteDialogTest, OffersExactlyTheGivenEntries) {
    EXPECT_EQ(dialog.PaletteControl().ColorCount(), 20);
    EXPECT_EQ(dialog.PaletteControl().Palette(), entries);
}

TEST_F(PaletteDialogTest, ClickPicksTheCell) {
    answerModal<TIEPaletteDialog>([](TIEPaletteDialog& d) { clickCell(d.PaletteControl(), 17); });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.SelCol(), Entry(17));
}

TEST_F(PaletteDialogTest, ArrowsAndEnterPickTheCell) {
    answerModal<TIEPaletteDialog>([](TIEPaletteDialog& d) {
        QWidget* grid = &d.PaletteControl();
        // Focus is meaningful only in an active window, so the focus check has to wait for that.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        EXPECT_EQ(QApplication::focusWidget(), grid);
        QTest::keyClick(grid, Qt::Key_Right); // nothing selected: selects cell 0
        QTest::keyClick(grid, Qt::Key_Down);
        QTest::keyClick(grid, Qt::Key_Right);
        QTest::keyClick(grid, Qt::Key_Return);
    });
    ASSERT_TRUE(dialog.Execute());
    // From cell 0, Down moves one row on, to index ColCount, and Right adds 1. The column count is
    // asked from the control, so the test holds for any layout with enough cells.
    EXPECT_EQ(dialog.SelCol(), Entry(dialog.PaletteControl().ColCount() + 1));
}

TEST_F(PaletteDialogTest, LongPaletteScrollsToItsLastEntry) {
    std::vector<TRGB> many;
    // Red wraps at 256 and green then counts on, so entry 299 is (43, 1, 7) and differs from entry
    // 43, which is (43, 0, 7).
    for (int i = 0; i < 300; ++i)
        many.push_back(
            MakeRGB(static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i / 256), 7));
    dialog.SetPalette(many.data(), static_cast<int>(many.size()));
    answerModal<TIEPaletteDialog>([](TIEPaletteDialog& d) {
        TIEColorPalette& p = d.PaletteControl();
        EXPECT_TRUE(p.VertScrollBarVisible());
        EXPECT_EQ(p.ColCount(), 16);
        QTest::keyClick(&p, Qt::Key_End);
        EXPECT_GT(p.ViewY(), 0);
        QTest::keyClick(&p, Qt::Key_Return);
    });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.SelCol(), RGBRecToColor(many.back()));
}

TEST_F(PaletteDialogTest, EscapeCancels) {
    answerModal<TIEPaletteDialog>([](TIEPaletteDialog& d) {
        // Moves to a cell first, so that Escape must cancel even with a selection made.
        QTest::keyClick(&d.PaletteControl(), Qt::Key_Right);
        QTest::keyClick(&d.PaletteControl(), Qt::Key_Escape);
    });
    EXPECT_FALSE(dialog.Execute());
}

struct PlaceCase {
    const char* Name;
    int X; // a negative value counts from the screen's right edge
    int Y;
    // True when the dialog must open exactly at the given point, false when it must be centered.
    bool Custom;
};

class PaletteDialogPlacement : public PaletteDialogTest,
                               public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(PaletteDialogPlacement, CustomPositionOnlyWhenItFits) {
    const PlaceCase& c = GetParam();
    const TMonitor screen = PrimaryScreen();
    // An X of -20 becomes the screen width minus 20, which leaves too little room on any screen
    // size.
    const int x = c.X < 0 ? screen.Width + c.X : c.X;
    dialog.SetCustomPos(x, c.Y);
    QRect frame;
    answerModal<TIEPaletteDialog>([&](TIEPaletteDialog& d) {
        // The frame is read while the dialog is still open, since its place is what the test
        // compares after Execute returns.
        frame = d.frameGeometry();
        d.reject();
    });
    dialog.Execute();
    if (c.Custom) {
        EXPECT_EQ(frame.topLeft(), QPoint(x, c.Y));
    } else {
        EXPECT_EQ(frame.left(), (screen.Width - frame.width()) / 2);
        EXPECT_EQ(frame.top(), (screen.Height - frame.height()) / 2);
    }
}

// Only 0, 0 together counts as no position; 0, 90 is a real one and must be used.
INSTANTIATE_TEST_SUITE_P(Cases, PaletteDialogPlacement,
                         ::testing::Values(PlaceCase{"Fits", 120, 90, true},
                                           PlaceCase{"OriginMeansCentered", 0, 0, false},
                                           PlaceCase{"PastTheRightEdge", -20, 90, false},
                                           PlaceCase{"PastTheBottom", 120, 5000, false},
                                           PlaceCase{"OnlyXZeroIsAPosition", 0, 90, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
