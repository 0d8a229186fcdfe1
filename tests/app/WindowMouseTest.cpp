// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// The window under the mouse as a person uses it: one press does one thing,
// a right click on a cell is the palette's click followed by the menu for
// that cell, the list picks with the left button only, and hover and the
// copy target follow the mouse after a popup or a dialog.
#include "tests/QtPrinters.h"
#include "tests/app/SchemeWindowTest.h"
#include <colorwheel/app/SchemeHistory.h>
#include <colorwheel/app/SchemeReportDialog.h>
#include <colorwheel/color/SysColors.h>
#include <colorwheel/platform/Label.h>

#include <QColorDialog>
#include <QMenu>

namespace {

// The context menu open now, or nullptr.
QMenu* openMenu() {
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Clicks the menu entry with that text, as a person would; the menu closes.
void chooseEntry(QMenu& menu, const QString& text) {
    for (QAction* action : menu.actions())
        if (action->text() == text) {
            QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(action).center());
            return;
        }
    ADD_FAILURE() << "no entry " << text.toStdString();
}

class WindowMouseTest : public SchemeWindowTest {
protected:
    void RightClickCell(TIEColorPalette& Palette, int Index) {
        clickCell(Palette, Index, Qt::RightButton);
    }
    void CloseMenu() {
        if (QMenu* menu = openMenu()) menu->close();
    }
    bool IsBold(THarmony H) const { return Form->CaptionLabel(H)->FontStyle() & fsBold; }
};

TEST_F(WindowMouseTest, RightClickOnTheButtonOpensOnlyTheDialog) {
    int shown = 0;
    TColorDialog::TestAnswer = [&shown](QColorDialog& dialog) {
        ++shown;
        dialog.setCurrentColor(Qt::blue);
        return true;
    };
    QTest::mouseClick(Form->btnColor, Qt::RightButton, {}, QPoint(30, 30));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Base(), clBlue);
    EXPECT_EQ(openMenu(), nullptr);
    CloseMenu();
}

TEST_F(WindowMouseTest, RightClickOnAWheelCellIsTheCellClickThenItsMenu) {
    RightClickCell(*Form->ColorPalette1, 6);
    // The palette's non-selecting click: bold caption, that cell's shades,
    // the selection unchanged.
    EXPECT_TRUE(IsBold(THarmony::ColorComplementary));
    EXPECT_EQ(Form->ColorPalette1->SelectedIndex(), 0);
    EXPECT_EQ(RGBRecToColor(Form->ColorPaletteShades->Palette()[8]), clAqua);
    QMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->geometry().contains(
        Form->ColorPalette1->mapToGlobal(cellCentre(*Form->ColorPalette1, 6)) + QPoint(1, 1)));
    chooseEntry(*menu, "Copy");
    EXPECT_EQ(ClipboardText(), "#00FFFF");
    EXPECT_EQ(openMenu(), nullptr);
}

TEST_F(WindowMouseTest, RightClickOnAShadeOpensTheMenuForThatShade) {
    RightClickCell(*Form->ColorPaletteShades, 0);
    EXPECT_EQ(Form->ColorPaletteShades->SelectedIndex(), 8);
    QMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    chooseEntry(*menu, "Copy");
    EXPECT_EQ(ClipboardText(), "#FFE3E3");
}

TEST_F(WindowMouseTest, MenuKeyOnAPaletteOpensTheMenuForItsSelectedCell) {
    Form->ColorPalette1->setFocus();
    Form->ColorPalette1->SetSelectedIndex(4);
    QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(0, 0), QPoint(0, 0));
    QApplication::sendEvent(Form->ColorPalette1, &key);
    QMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    chooseEntry(*menu, "Copy");
    EXPECT_EQ(ClipboardText(), "#00FF00");
}

TEST_F(WindowMouseTest, RightOrMiddleClickOnTheListPicksNothing) {
    TListBox& list = *Form->lstColorCombinations;
    const QPoint line = list.visualItemRect(list.item(4)).center();
    QTest::mouseClick(list.viewport(), Qt::MiddleButton, {}, line);
    QTest::mouseClick(list.viewport(), Qt::RightButton, {}, line);
    EXPECT_EQ(Combination(), 0);
    EXPECT_FALSE(Actions->History().UndoStack().canUndo());
    EXPECT_NE(openMenu(), nullptr); // the right button opens the window's menu
    CloseMenu();
}

TEST_F(WindowMouseTest, CtrlClickOnTheSelectedLineKeepsTheCombination) {
    PickCombination(4);
    TListBox& list = *Form->lstColorCombinations;
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier,
                      list.visualItemRect(list.item(4)).center());
    EXPECT_EQ(Combination(), 4);
    EXPECT_EQ(Form->ColorPalette1->Palette()[1], ColorToRGBRec(clBtnFace));
}

TEST_F(WindowMouseTest, HoverAndCopyFollowTheMouseAfterAMenuAndADialog) {
    TIEColorPalette& wheel = *Form->ColorPalette1;
    MoveMouse(&wheel, cellCentre(wheel, 2));
    ASSERT_EQ(wheel.IndexUnderCursor(), 2);
    RightClickCell(wheel, 2);
    QMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(wheel.IndexUnderCursor(), -1); // the menu has the mouse now
    chooseEntry(*menu, "Scheme report...");
    auto* report = Form->findChild<TSchemeReportDialog*>();
    ASSERT_NE(report, nullptr);
    QTest::keyClick(report, Qt::Key_Escape);
    ASSERT_FALSE(report->isVisible());
    Form->activateWindow(); // as the desktop does once the dialog is gone
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));

    MoveMouse(Form.get(), QPoint(5, 100)); // the bare background
    EXPECT_EQ(wheel.IndexUnderCursor(), -1);
    Key(Qt::Key_C);
    EXPECT_EQ(ClipboardText(), "#FF0000");

    MoveMouse(&wheel, cellCentre(wheel, 3));
    EXPECT_EQ(wheel.IndexUnderCursor(), 3);
}

TEST_F(WindowMouseTest, CopyAfterAMenuOverASwatchFollowsTheMouse) {
    TLabel* swatch = Form->SwatchLabel(THarmony::ColorTriadic1);
    MoveMouse(swatch, swatch->rect().center());
    QTest::mouseClick(swatch, Qt::RightButton, {}, swatch->rect().center());
    ASSERT_NE(openMenu(), nullptr);
    QTest::keyClick(openMenu(), Qt::Key_Escape);
    MoveMouse(Form.get(), QPoint(5, 100));
    Key(Qt::Key_C);
    EXPECT_EQ(ClipboardText(), "#FF0000");
}

} // namespace
