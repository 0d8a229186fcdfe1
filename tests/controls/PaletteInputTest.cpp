// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// Real mouse and keyboard input on the palette through Qt Test: selection at
// the press, the cell click with its veto or request, drags out of the
// control, and every row of the key table.
#define QTEST_QPA_MOUSE_HANDLING
#include "PaletteDriver.h"
#include "PaletteTestSupport.h"
#include <colorwheel/platform/QtColor.h>

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

namespace {
using Log = std::vector<std::string>;

/// A frameless 6-column grid of 60-pixel cells: widget and client coordinates agree.
class PaletteInput : public PaletteTest {
protected:
    // The line edit takes the focus so that a test can tell whether a click moved it to the
    // palette. Handlers are attached last: selecting cell 2 and filling the grid happen before
    // that and leave the log empty.
    void SetUp() override {
        PaletteTest::SetUp();
        fOther = new QLineEdit(&fWindow);
        fOther->move(600, 600);
        fOther->show();
        MakeGrid(12);
        fPalette->SetSelectedIndex(2);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fWindow));
        fOther->setFocus();
        Attach();
    }
    // The mouse-down handler logs the selection as it stands at that moment, which shows whether
    // the press had already moved it.
    void Attach() {
        fPalette->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) {
            fLog.push_back("MouseDown selected " + std::to_string(fPalette->SelectedIndex()));
        };
        fPalette->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) {
            fLog.push_back("MouseUp");
        };
        fPalette->OnSelectedColorChange = [this](TObject*) {
            fLog.push_back("SelectedColorChange");
        };
        // The log entry records whether the color matches the index, with clNone expected outside
        // 0 to 11, and the value of allow before this handler changes it.
        fPalette->OnCellClick = [this](TObject* sender, TMouseButton button, TShiftState, int index,
                                       TColor color, bool& allow) {
            EXPECT_EQ(sender, fPalette);
            // Allow as it came in.
            fLog.push_back(
                "CellClick " + std::to_string(button) + " " + std::to_string(index) + " " +
                (color == (index >= 0 && index < 12 ? CellColor(index) : clNone) ? "color"
                                                                                 : "wrong") +
                (allow ? " allowed" : " refused"));
            // The same flip means two things: a left click arrives allowed and becomes vetoed,
            // while a right click arrives refused and becomes a request to select.
            if (fFlipAllow) allow = !allow;
        };
    }

    QLineEdit* fOther{nullptr};
    Log fLog;
    bool fFlipAllow{false};
};
} // namespace

TEST_F(PaletteInput, ClickSelectsAtThePressAndReportsAfterMouseUp) {
    clickCell(*fPalette, 5);
    // The selection is already 5 when MouseDown runs, but its change is reported last, once the
    // cell click had its chance to veto.
    EXPECT_EQ(fLog, (Log{"MouseDown selected 5", "CellClick 0 5 color allowed", "MouseUp",
                         "SelectedColorChange"}));
    EXPECT_EQ(fPalette->SelectedIndex(), 5);
    EXPECT_TRUE(fPalette->hasFocus());
}

TEST_F(PaletteInput, VetoedClickRestoresTheSelection) {
    fFlipAllow = true;
    clickCell(*fPalette, 5);
    // The press moved the selection from 2 to 5 and the veto moved it back. Nothing changed in the
    // end, so no SelectedColorChange follows.
    EXPECT_EQ(fLog, (Log{"MouseDown selected 5", "CellClick 0 5 color allowed", "MouseUp"}));
    EXPECT_EQ(fPalette->SelectedIndex(), 2);
}

TEST_F(PaletteInput, ClickOnTheSelectedCellReportsNoChange) {
    clickCell(*fPalette, 2);
    EXPECT_EQ(fLog, (Log{"MouseDown selected 2", "CellClick 0 2 color allowed", "MouseUp"}));
}

TEST_F(PaletteInput, RightClickSelectsOnlyWhenTheHandlerAsks) {
    clickCell(*fPalette, 7, Qt::RightButton);
    // A right press leaves the selection at 2 and the click arrives refused. With allow left
    // alone, neither selection nor focus moves.
    EXPECT_EQ(fLog, (Log{"MouseDown selected 2", "CellClick 1 7 color refused", "MouseUp"}));
    EXPECT_FALSE(fPalette->hasFocus());
    fLog.clear();
    fFlipAllow = true;
    clickCell(*fPalette, 7, Qt::RightButton);
    // The press still reports 2: here the selection moves to 7 after the click handler has set
    // allow, not at the press.
    EXPECT_EQ(fLog, (Log{"MouseDown selected 2", "CellClick 1 7 color refused", "MouseUp",
                         "SelectedColorChange"}));
    EXPECT_EQ(fPalette->SelectedIndex(), 7);
}

TEST_F(PaletteInput, RightClickSelectionMakesEveryButtonSelect) {
    // With this option the right and middle buttons behave as the left one does: they select at
    // the press, arrive allowed and take the focus.
    fPalette->SetRightClickSelection(true);
    clickCell(*fPalette, 7, Qt::RightButton);
    EXPECT_EQ(fLog, (Log{"MouseDown selected 7", "CellClick 1 7 color allowed", "MouseUp",
                         "SelectedColorChange"}));
    fLog.clear();
    clickCell(*fPalette, 8, Qt::MiddleButton);
    EXPECT_EQ(fLog, (Log{"MouseDown selected 8", "CellClick 2 8 color allowed", "MouseUp",
                         "SelectedColorChange"}));
    EXPECT_TRUE(fPalette->hasFocus());
}

TEST_F(PaletteInput, PressBesideTheLastCellClearsTheSelection) {
    Fill(10);
    fPalette->SetSelectedIndex(2);
    // Drops whatever refilling and reselecting logged, so that the comparison below covers the
    // click alone.
    fLog.clear();
    // With ten colors place 11 holds no cell. The press therefore selects -1, and the click is
    // still reported, with index -1 and clNone.
    clickCell(*fPalette, 11);
    EXPECT_EQ(fLog, (Log{"MouseDown selected -1", "CellClick 0 -1 color allowed", "MouseUp",
                         "SelectedColorChange"}));
}

TEST_F(PaletteInput, DragOutOfTheControlKeepsThePressSelectionWithoutAClick) {
    QTest::mousePress(fPalette, Qt::LeftButton, Qt::NoModifier, cellCentre(*fPalette, 5));
    QTest::mouseMove(fPalette, QPoint(-30, -30));
    // The release lies outside the control, so there is no cell click and thus no veto. The
    // selection made at the press stands and is reported after MouseUp.
    QTest::mouseRelease(fPalette, Qt::LeftButton, Qt::NoModifier, QPoint(-30, -30));
    EXPECT_EQ(fLog, (Log{"MouseDown selected 5", "MouseUp", "SelectedColorChange"}));
    EXPECT_EQ(fPalette->SelectedIndex(), 5);
}

namespace {
// From and To are the selection before and after the key, with -1 for none. A page is 2 rows of 6,
// so 3 goes to 15, and 27 + 12 is cut to 29. Starting from -1 the same sums apply: Right gives 0,
// Down 5 and Page Down 11. Up in the first row stays put, whereas Page Up from 5 goes to 0. With
// 28 colors the last row holds 24 to 27, so Down from 22 or 25 ends at 27.
struct KeyCase {
    const char* Name;
    Qt::Key Key;
    // The code that OnKeyDown is expected to receive for the Qt key.
    int VirtualKey;
    int Count;
    int From, To;
};
// A 6-column grid with two visible rows.
const KeyCase KeyCases[] = {
    {"Enter", Qt::Key_Return, VK_RETURN, 30, 3, 3},
    {"Space", Qt::Key_Space, VK_SPACE, 30, 3, 3},
    {"PageUpBackToThree", Qt::Key_PageUp, VK_PRIOR, 30, 15, 3},
    {"PageUpStopsAtZero", Qt::Key_PageUp, VK_PRIOR, 30, 5, 0},
    {"PageUpAtZero", Qt::Key_PageUp, VK_PRIOR, 30, 0, 0},
    {"PageUpWithoutSelection", Qt::Key_PageUp, VK_PRIOR, 30, -1, -1},
    {"PageDownTwoRows", Qt::Key_PageDown, VK_NEXT, 30, 3, 15},
    {"PageDownStopsAtTheEnd", Qt::Key_PageDown, VK_NEXT, 30, 27, 29},
    {"PageDownWithoutSelection", Qt::Key_PageDown, VK_NEXT, 30, -1, 11},
    {"End", Qt::Key_End, VK_END, 30, 3, 29},
    {"EndWithoutSelection", Qt::Key_End, VK_END, 30, -1, 29},
    {"Home", Qt::Key_Home, VK_HOME, 30, 3, 0},
    {"HomeWithoutSelection", Qt::Key_Home, VK_HOME, 30, -1, -1},
    {"Left", Qt::Key_Left, VK_LEFT, 30, 3, 2},
    {"LeftAtZero", Qt::Key_Left, VK_LEFT, 30, 0, 0},
    {"Up", Qt::Key_Up, VK_UP, 30, 9, 3},
    {"UpInTheFirstRow", Qt::Key_Up, VK_UP, 30, 3, 3},
    {"Right", Qt::Key_Right, VK_RIGHT, 30, 3, 4},
    {"RightOnTheLastCell", Qt::Key_Right, VK_RIGHT, 30, 29, 29},
    {"RightWithoutSelection", Qt::Key_Right, VK_RIGHT, 30, -1, 0},
    {"Down", Qt::Key_Down, VK_DOWN, 30, 3, 9},
    {"DownOnTheLastRow", Qt::Key_Down, VK_DOWN, 30, 27, 29},
    {"DownIntoAPartialRow", Qt::Key_Down, VK_DOWN, 28, 22, 27},
    {"DownWithinTheLastRow", Qt::Key_Down, VK_DOWN, 28, 25, 27},
    {"DownWithoutSelection", Qt::Key_Down, VK_DOWN, 30, -1, 5},
};
class PaletteKeys : public PaletteInput, public ::testing::WithParamInterface<KeyCase> {};
} // namespace

TEST_P(PaletteKeys, MovesTheSelectionAndReports) {
    const KeyCase& c = GetParam();
    // Six columns with margins need 366 pixels and the scroll bar takes 17, which makes 383. The
    // key table depends on six columns and two visible rows, hence the two ASSERTs.
    fPalette->SetWidth(383); // six columns beside the scroll bar
    Fill(c.Count);
    ASSERT_EQ(fPalette->ColCount(), 6);
    ASSERT_EQ(fPalette->VisibleRowCount(), 2);
    fPalette->SetSelectedIndex(c.From);
    fPalette->setFocus();
    // Clearing comes after the fill, the selection and the focus change, so the log holds the
    // effects of the key alone.
    fLog.clear();
    fPalette->OnKeyDown = [this](TObject*, int& key, TShiftState) {
        fLog.push_back("KeyDown " + std::to_string(key));
        // Zeroing the key in the handler does not stop the palette: the selection must still move
        // to the expected cell.
        key = 0;
    };
    QTest::keyClick(fPalette, c.Key);
    EXPECT_EQ(fPalette->SelectedIndex(), c.To);
    // SelectedColorChange is expected for all rows of the table, also where the selection stays,
    // such as Enter on 3 or Left on 0.
    EXPECT_EQ(fLog, (Log{"KeyDown " + std::to_string(c.VirtualKey), "SelectedColorChange"}));
    EXPECT_TRUE(fPalette->hasFocus());
}

INSTANTIATE_TEST_SUITE_P(KeyTable, PaletteKeys, ::testing::ValuesIn(KeyCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(PaletteInput, OtherKeysLeaveTheSelectionAlone) {
    fPalette->setFocus();
    fLog.clear();
    QTest::keyClick(fPalette, Qt::Key_A);
    EXPECT_EQ(fPalette->SelectedIndex(), 2);
    // Looks for the absence of one entry instead of comparing the whole log, so other entries
    // would not fail the test.
    EXPECT_TRUE(std::find(fLog.begin(), fLog.end(), "SelectedColorChange") == fLog.end());
}

// In a QDialog, Return normally presses the default button and arrow keys can move the focus
// between children. The palette has to consume these keys itself. This test has no fixture, so it
// sets theming on its own; the child widgets are deleted by the dialog.
TEST(PaletteInDialog, ReturnAndArrowsStayWithThePalette) {
    IEGlobalSettings().SetEnableTheming(false);
    QDialog dialog;
    auto* ok = new QPushButton("OK", &dialog);
    ok->setDefault(true);
    ok->move(0, 150);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    auto* palette = new TIEColorPalette(&dialog);
    palette->SetBounds(0, 0, 200, 100);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    palette->setFocus();
    palette->SetSelectedIndex(0);
    QTest::keyClick(palette, Qt::Key_Right);
    QTest::keyClick(palette, Qt::Key_Down);
    QTest::keyClick(palette, Qt::Key_Return);
    // Accepting the dialog would have set the result to 1 and hidden it.
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(palette->hasFocus());
    // Right goes from 0 to 1 and Down adds one row. The column count is asked for because this
    // test does not fix the cell size.
    EXPECT_EQ(palette->SelectedIndex(), 1 + palette->ColCount());
}

TEST_F(PaletteTest, PressOnAPartlyVisibleCellScrollsItIntoView) {
    MakeWheel();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fWindow));
    // Client (10, 125) is cell 10, whose bottom edge lies at 183; the thin
    // line puts the client origin at widget (1, 1).
    QTest::mousePress(fPalette, Qt::LeftButton, Qt::NoModifier, QPoint(11, 126));
    EXPECT_EQ(fPalette->SelectedIndex(), 10);
    // Row 2 spans 123 to 183 and the client is 126 high, so the view moves by 57, just enough to
    // show the bottom edge. The release below, at the same widget point, then falls on content y =
    // 182, which is still cell 10.
    EXPECT_EQ(fPalette->ViewY(), 183 - 126);
    QTest::mouseRelease(fPalette, Qt::LeftButton, Qt::NoModifier, QPoint(11, 126));
}

TEST_F(PaletteTest, ScrollBarActionsReachTheView) {
    MakeWheel();
    QScrollBar* bar = fPalette->VertScrollBar();
    // A single step is one cell of 60 pixels and a page is the client height of 126, so the view
    // goes to 60 and then to 186. The maximum is 966 - 126 = 840.
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(fPalette->ViewY(), 60);
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(fPalette->ViewY(), 186);
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(fPalette->ViewY(), 840);
    // One scroll unit is 965 / 65535 pixels, so offset 840 corresponds to position 57046. The
    // bar's highest value is 56980, and the view nevertheless stands at 840.
    EXPECT_EQ(bar->value(), 65535 - 8556 + 1) << "the position stops where the page meets the end";
    bar->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(fPalette->ViewY(), 0);
}

// The cell the mouse finds is the cell painted under it, also in a scrolled
// view whose client area lies inside a frame.
TEST_F(PaletteTest, ScrolledCellsAreHitWhereTheyArePainted) {
    MakeWheel();
    Fill(80);
    fPalette->SetViewY(130);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fWindow));
    const QImage shown = fPalette->RenderClient();
    // With the view at 130, row 2 is painted from -7 to 53 and row 3 from 53 to 113. These four
    // cells are the first and last columns of both rows, and their centres are visible.
    for (const int index : {10, 14, 15, 19}) {
        const TPoint centre = cellCentreInClient(*fPalette, index);
        EXPECT_EQ(FromQColor(shown.pixelColor(centre.X, centre.Y)), CellColor(index)) << index;
        // The image above is read in client coordinates, but the mouse needs widget coordinates,
        // which include the frame.
        QTest::mouseMove(fPalette, cellCentre(*fPalette, index));
        EXPECT_EQ(fPalette->IndexUnderCursor(), index);
    }
}
