// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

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

// Each test gets its own shown and active main form. SettingsDir is declared before Form, so it is
// destroyed after it: the form can still reach its settings folder while it closes.
class ColorAccessibilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The path must be set before the form is built, so that user settings opened in the
        // native format from then on land in the temporary folder and not in the real ones of
        // whoever runs the tests.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, SettingsDir.path());
        Form = std::make_unique<TForm1>();
        Form->show();
        Form->activateWindow();
        // The focus checks need an active window. A fatal failure here in SetUp makes GoogleTest
        // skip the test body.
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    }
    QTemporaryDir SettingsDir;
    std::unique_ptr<TForm1> Form;
};

TEST_F(ColorAccessibilityTest, WheelIsAListOfNamedCells) {
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(Form->ColorPalette1);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->text(QAccessible::Name), "Color wheel");
    ASSERT_EQ(list->childCount(), 12);
    QAccessibleInterface* cell = list->child(1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->role(), QAccessible::ListItem);
    EXPECT_EQ(cell->text(QAccessible::Name), "Analogous Color 1, #FF8100");
    EXPECT_EQ(list->child(0)->text(QAccessible::Name), "Original Color, #FF0000");
    EXPECT_EQ(list->indexOfChild(cell), 1);
    EXPECT_EQ(cell->parent(), list);
    // Both rect() and childAt() work in screen coordinates, so the center of a cell must lead back
    // to that same cell.
    EXPECT_EQ(list->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);

    QAccessibleInterface* shades = QAccessible::queryAccessibleInterface(Form->ColorPaletteShades);
    ASSERT_EQ(shades->childCount(), 9);
    EXPECT_EQ(shades->child(0)->text(QAccessible::Name), "Shade 1, #FFE3E3");
}

TEST_F(ColorAccessibilityTest, SelectionAndFocusFollowTheSelectedCell) {
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(Form->ColorPalette1);
    EXPECT_TRUE(list->child(0)->state().selected);
    EXPECT_FALSE(list->child(0)->state().focused);
    // Cell 0 is selected but the palette has no keyboard focus yet, so no cell may claim it.
    EXPECT_EQ(list->focusChild(), nullptr);

    Form->ColorPalette1->setFocus();
    Form->ColorPalette1->SetSelectedIndex(3);

    EXPECT_FALSE(list->child(0)->state().selected);
    EXPECT_TRUE(list->child(3)->state().selected);
    EXPECT_TRUE(list->child(3)->state().focused);
    EXPECT_EQ(list->focusChild(), list->child(3));
}

TEST_F(ColorAccessibilityTest, ButtonReportsItsColor) {
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(Form->btnColor);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->role(), QAccessible::Button);
    EXPECT_EQ(button->text(QAccessible::Name), "Base color");
    EXPECT_EQ(button->text(QAccessible::Description), "#FF0000");
    // The interface was fetched before the color changes, so the new description shows that it
    // reads the button anew at each query.
    Form->btnColor->SetSelectedColor(clBlue);
    EXPECT_EQ(button->text(QAccessible::Description), "#0000FF");
}

TEST_F(ColorAccessibilityTest, RemovedCellsAreNoLongerValid) {
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(Form->ColorPaletteShades);
    // The last of the nine shades is held across Clear(): its interface must outlive the cell and
    // report itself invalid.
    QAccessibleInterface* last = list->child(8);
    ASSERT_TRUE(last->isValid());
    Form->ColorPaletteShades->Clear();
    EXPECT_FALSE(last->isValid());
    EXPECT_EQ(list->childCount(), 0);
    EXPECT_EQ(list->child(0), nullptr);
}

// At a device pixel ratio of 2 every logical pixel becomes a 2 x 2 block of
// one color: no smoothing blurs the cell edges, frames or grid lines.
TEST_F(ColorAccessibilityTest, ControlsStayCrispAtDevicePixelRatioTwo) {
    for (QWidget* w : std::initializer_list<QWidget*>{Form->ColorPalette1, Form->ColorPaletteShades,
                                                      Form->btnColor}) {
        QImage single(w->size(), QImage::Format_RGB32);
        w->render(&single);
        QImage doubled(w->size() * 2, QImage::Format_RGB32);
        // The ratio has to be set before render(), so that the painter sees the same logical size
        // as for the single image.
        doubled.setDevicePixelRatio(2.0);
        w->render(&doubled);
        // Halving the coordinates maps each block to one pixel: (6, 4), (7, 4), (6, 5) and (7, 5)
        // are all compared with (3, 2). Counting gives one failure per control instead of one per
        // pixel.
        int mismatches = 0;
        for (int y = 0; y < doubled.height(); ++y)
            for (int x = 0; x < doubled.width(); ++x)
                mismatches += doubled.pixel(x, y) != single.pixel(x / 2, y / 2);
        EXPECT_EQ(mismatches, 0) << w->objectName().toStdString();
    }
}

} // namespace
