// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// A palette and a color button outside any application window, as
// assistive technology sees them: the controls bring their own interfaces
// without help from the program that uses them.
#include <colorwheel/controls/ColorAccessibility.h>
#include <colorwheel/controls/iexColorButton.h>
#include <colorwheel/controls/iexColorPalette.h>

#include <QAccessible>
#include <QWidget>
#include <QtTest>
#include <gtest/gtest.h>

#include <string>

namespace {

class ControlAccessibilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        fWindow.resize(300, 200);
        fPalette = new TIEColorPalette(&fWindow);
        fPalette->Clear();
        for (const TColor color : {clRed, clLime, clBlue})
            fPalette->AddColor(color);
        fButton = new TIEColorButton(&fWindow);
        fButton->SetBounds(210, 0, 50, 25);
        fWindow.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fWindow));
    }

    QWidget fWindow;
    TIEColorPalette* fPalette{nullptr};
    TIEColorButton* fButton{nullptr};
};

TEST_F(ControlAccessibilityTest, PaletteIsAListOfCellsNamedByDefault) {
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(fPalette);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->text(QAccessible::Name), "Color palette");
    ASSERT_EQ(list->childCount(), 3);
    EXPECT_EQ(list->child(0)->text(QAccessible::Name), "Color 1, #FF0000");
    EXPECT_EQ(list->child(2)->text(QAccessible::Name), "Color 3, #0000FF");

    SetPaletteCellNames(fPalette, [](int index) { return "Tone " + std::to_string(index + 1); });
    EXPECT_EQ(list->child(1)->text(QAccessible::Name), "Tone 2, #00FF00");
}

// Once the palette has scrolled, a cell's rectangle is still where the cell
// is shown, and the point at its centre still names that cell.
TEST_F(ControlAccessibilityTest, ChildAtOfAScrolledPaletteCountsTheScrollOffsetOnce) {
    fPalette->SetDefaultColors(true);
    fPalette->SetSelectedIndex(79);
    ASSERT_GT(fPalette->ViewY(), 0);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(fPalette);
    for (const int index : {79, 60}) {
        const QPoint centre = list->child(index)->rect().center();
        EXPECT_EQ(list->childAt(centre.x(), centre.y()), list->child(index)) << index;
        QTest::mouseMove(fPalette, fPalette->mapFromGlobal(centre));
        EXPECT_EQ(fPalette->IndexUnderCursor(), index);
    }
}

TEST_F(ControlAccessibilityTest, SelectionAndColorFollowTheControls) {
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(fPalette);
    fPalette->SetSelectedIndex(2);
    EXPECT_FALSE(list->child(0)->state().selected);
    EXPECT_TRUE(list->child(2)->state().selected);

    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(fButton);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->role(), QAccessible::Button);
    EXPECT_EQ(button->text(QAccessible::Name), "Color");
    fButton->SetSelectedColor(clBlue);
    EXPECT_EQ(button->text(QAccessible::Description), "#0000FF");
}

} // namespace
