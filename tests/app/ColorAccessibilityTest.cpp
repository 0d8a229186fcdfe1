// The palettes and the button as assistive technology sees them, and the
// window's controls on a screen with a device pixel ratio of 2.
#define QTEST_QPA_MOUSE_HANDLING
#include "tests/QtPrinters.h"
#include <colorwheel/app/Unit1.h>
#include <colorwheel/controls/iexColorButton.h>
#include <colorwheel/controls/iexColorPalette.h>

#include <QAccessible>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class ColorAccessibilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, SettingsDir.path());
        Form = std::make_unique<TForm1>();
        Form->show();
        Form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    }
    QTemporaryDir SettingsDir;
    std::unique_ptr<TForm1> Form;
};

TEST_F(ColorAccessibilityTest, WheelIsAListOfNamedCells) {
    QAccessibleInterface* List = QAccessible::queryAccessibleInterface(Form->ColorPalette1);
    ASSERT_NE(List, nullptr);
    EXPECT_EQ(List->role(), QAccessible::List);
    EXPECT_EQ(List->text(QAccessible::Name), "Color wheel");
    ASSERT_EQ(List->childCount(), 12);
    QAccessibleInterface* Cell = List->child(1);
    ASSERT_NE(Cell, nullptr);
    EXPECT_EQ(Cell->role(), QAccessible::ListItem);
    EXPECT_EQ(Cell->text(QAccessible::Name), "Analogous Color 1, #FF8100");
    EXPECT_EQ(List->child(0)->text(QAccessible::Name), "Original Color, #FF0000");
    EXPECT_EQ(List->indexOfChild(Cell), 1);
    EXPECT_EQ(Cell->parent(), List);
    EXPECT_EQ(List->childAt(Cell->rect().center().x(), Cell->rect().center().y()), Cell);

    QAccessibleInterface* Shades = QAccessible::queryAccessibleInterface(Form->ColorPaletteShades);
    ASSERT_EQ(Shades->childCount(), 9);
    EXPECT_EQ(Shades->child(0)->text(QAccessible::Name), "Shade 1, #FFE3E3");
}

TEST_F(ColorAccessibilityTest, SelectionAndFocusFollowTheSelectedCell) {
    QAccessibleInterface* List = QAccessible::queryAccessibleInterface(Form->ColorPalette1);
    EXPECT_TRUE(List->child(0)->state().selected);
    EXPECT_FALSE(List->child(0)->state().focused);
    EXPECT_EQ(List->focusChild(), nullptr);

    Form->ColorPalette1->setFocus();
    Form->ColorPalette1->SetSelectedIndex(3);

    EXPECT_FALSE(List->child(0)->state().selected);
    EXPECT_TRUE(List->child(3)->state().selected);
    EXPECT_TRUE(List->child(3)->state().focused);
    EXPECT_EQ(List->focusChild(), List->child(3));
}

TEST_F(ColorAccessibilityTest, ButtonReportsItsColor) {
    QAccessibleInterface* Button = QAccessible::queryAccessibleInterface(Form->btnColor);
    ASSERT_NE(Button, nullptr);
    EXPECT_EQ(Button->role(), QAccessible::Button);
    EXPECT_EQ(Button->text(QAccessible::Name), "Base color");
    EXPECT_EQ(Button->text(QAccessible::Description), "#FF0000");
    Form->btnColor->SetSelectedColor(clBlue);
    EXPECT_EQ(Button->text(QAccessible::Description), "#0000FF");
}

TEST_F(ColorAccessibilityTest, RemovedCellsAreNoLongerValid) {
    QAccessibleInterface* List = QAccessible::queryAccessibleInterface(Form->ColorPaletteShades);
    QAccessibleInterface* Last = List->child(8);
    ASSERT_TRUE(Last->isValid());
    Form->ColorPaletteShades->Clear();
    EXPECT_FALSE(Last->isValid());
    EXPECT_EQ(List->childCount(), 0);
    EXPECT_EQ(List->child(0), nullptr);
}

// At a device pixel ratio of 2 every logical pixel becomes a 2 x 2 block of
// one color: no smoothing blurs the cell edges, frames or grid lines.
TEST_F(ColorAccessibilityTest, ControlsStayCrispAtDevicePixelRatioTwo) {
    for (QWidget* W : std::initializer_list<QWidget*>{Form->ColorPalette1, Form->ColorPaletteShades,
                                                      Form->btnColor}) {
        QImage Single(W->size(), QImage::Format_RGB32);
        W->render(&Single);
        QImage Double(W->size() * 2, QImage::Format_RGB32);
        Double.setDevicePixelRatio(2.0);
        W->render(&Double);
        int Mismatches = 0;
        for (int y = 0; y < Double.height(); ++y)
            for (int x = 0; x < Double.width(); ++x)
                Mismatches += Double.pixel(x, y) != Single.pixel(x / 2, y / 2);
        EXPECT_EQ(Mismatches, 0) << W->objectName().toStdString();
    }
}

} // namespace
