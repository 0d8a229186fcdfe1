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
QMenu* OpenMenu() {
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Clicks the menu entry with Text, as a person would; the menu closes.
void ChooseEntry(QMenu& Menu, const QString& Text) {
    for (QAction* Action : Menu.actions())
        if (Action->text() == Text) {
            QTest::mouseClick(&Menu, Qt::LeftButton, {}, Menu.actionGeometry(Action).center());
            return;
        }
    ADD_FAILURE() << "no entry " << Text.toStdString();
}

class WindowMouseTest : public SchemeWindowTest {
protected:
    void RightClickCell(TIEColorPalette& Palette, int Index) {
        clickCell(Palette, Index, Qt::RightButton);
    }
    void CloseMenu() {
        if (QMenu* Menu = OpenMenu()) Menu->close();
    }
    bool IsBold(THarmony H) const { return Form->CaptionLabel(H)->FontStyle() & fsBold; }
};

TEST_F(WindowMouseTest, RightClickOnTheButtonOpensOnlyTheDialog) {
    int Shown = 0;
    TColorDialog::TestAnswer = [&Shown](QColorDialog& Dialog) {
        ++Shown;
        Dialog.setCurrentColor(Qt::blue);
        return true;
    };
    QTest::mouseClick(Form->btnColor, Qt::RightButton, {}, QPoint(30, 30));
    EXPECT_EQ(Shown, 1);
    EXPECT_EQ(Base(), clBlue);
    EXPECT_EQ(OpenMenu(), nullptr);
    CloseMenu();
}

TEST_F(WindowMouseTest, RightClickOnAWheelCellIsTheCellClickThenItsMenu) {
    RightClickCell(*Form->ColorPalette1, 6);
    // The palette's non-selecting click: bold caption, that cell's shades,
    // the selection unchanged.
    EXPECT_TRUE(IsBold(THarmony::ColorComplementary));
    EXPECT_EQ(Form->ColorPalette1->SelectedIndex(), 0);
    EXPECT_EQ(RGBRecToColor(Form->ColorPaletteShades->Palette()[8]), clAqua);
    QMenu* Menu = OpenMenu();
    ASSERT_NE(Menu, nullptr);
    EXPECT_TRUE(Menu->geometry().contains(
        Form->ColorPalette1->mapToGlobal(cellCentre(*Form->ColorPalette1, 6)) + QPoint(1, 1)));
    ChooseEntry(*Menu, "Copy");
    EXPECT_EQ(ClipboardText(), "#00FFFF");
    EXPECT_EQ(OpenMenu(), nullptr);
}

TEST_F(WindowMouseTest, RightClickOnAShadeOpensTheMenuForThatShade) {
    RightClickCell(*Form->ColorPaletteShades, 0);
    EXPECT_EQ(Form->ColorPaletteShades->SelectedIndex(), 8);
    QMenu* Menu = OpenMenu();
    ASSERT_NE(Menu, nullptr);
    ChooseEntry(*Menu, "Copy");
    EXPECT_EQ(ClipboardText(), "#FFE3E3");
}

TEST_F(WindowMouseTest, MenuKeyOnAPaletteOpensTheMenuForItsSelectedCell) {
    Form->ColorPalette1->setFocus();
    Form->ColorPalette1->SetSelectedIndex(4);
    QContextMenuEvent Key(QContextMenuEvent::Keyboard, QPoint(0, 0), QPoint(0, 0));
    QApplication::sendEvent(Form->ColorPalette1, &Key);
    QMenu* Menu = OpenMenu();
    ASSERT_NE(Menu, nullptr);
    ChooseEntry(*Menu, "Copy");
    EXPECT_EQ(ClipboardText(), "#00FF00");
}

TEST_F(WindowMouseTest, RightOrMiddleClickOnTheListPicksNothing) {
    TListBox& List = *Form->lstColorCombinations;
    const QPoint Line = List.visualItemRect(List.item(4)).center();
    QTest::mouseClick(List.viewport(), Qt::MiddleButton, {}, Line);
    QTest::mouseClick(List.viewport(), Qt::RightButton, {}, Line);
    EXPECT_EQ(Combination(), 0);
    EXPECT_FALSE(Actions->History().UndoStack().canUndo());
    EXPECT_NE(OpenMenu(), nullptr); // the right button opens the window's menu
    CloseMenu();
}

TEST_F(WindowMouseTest, CtrlClickOnTheSelectedLineKeepsTheCombination) {
    PickCombination(4);
    TListBox& List = *Form->lstColorCombinations;
    QTest::mouseClick(List.viewport(), Qt::LeftButton, Qt::ControlModifier,
                      List.visualItemRect(List.item(4)).center());
    EXPECT_EQ(Combination(), 4);
    EXPECT_EQ(Form->ColorPalette1->Palette()[1], ColorToRGBRec(clBtnFace));
}

TEST_F(WindowMouseTest, HoverAndCopyFollowTheMouseAfterAMenuAndADialog) {
    TIEColorPalette& Wheel = *Form->ColorPalette1;
    MoveMouse(&Wheel, cellCentre(Wheel, 2));
    ASSERT_EQ(Wheel.IndexUnderCursor(), 2);
    RightClickCell(Wheel, 2);
    QMenu* Menu = OpenMenu();
    ASSERT_NE(Menu, nullptr);
    EXPECT_EQ(Wheel.IndexUnderCursor(), -1); // the menu has the mouse now
    ChooseEntry(*Menu, "Scheme report...");
    auto* Report = Form->findChild<TSchemeReportDialog*>();
    ASSERT_NE(Report, nullptr);
    QTest::keyClick(Report, Qt::Key_Escape);
    ASSERT_FALSE(Report->isVisible());
    Form->activateWindow(); // as the desktop does once the dialog is gone
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));

    MoveMouse(Form.get(), QPoint(5, 100)); // the bare background
    EXPECT_EQ(Wheel.IndexUnderCursor(), -1);
    Key(Qt::Key_C);
    EXPECT_EQ(ClipboardText(), "#FF0000");

    MoveMouse(&Wheel, cellCentre(Wheel, 3));
    EXPECT_EQ(Wheel.IndexUnderCursor(), 3);
}

TEST_F(WindowMouseTest, CopyAfterAMenuOverASwatchFollowsTheMouse) {
    TLabel* Swatch = Form->SwatchLabel(THarmony::ColorTriadic1);
    MoveMouse(Swatch, Swatch->rect().center());
    QTest::mouseClick(Swatch, Qt::RightButton, {}, Swatch->rect().center());
    ASSERT_NE(OpenMenu(), nullptr);
    QTest::keyClick(OpenMenu(), Qt::Key_Escape);
    MoveMouse(Form.get(), QPoint(5, 100));
    Key(Qt::Key_C);
    EXPECT_EQ(ClipboardText(), "#FF0000");
}

} // namespace
