// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// The window from the keyboard: every control that takes the focus shows it,
// and Enter or Space on a wheel cell is a click on it.
#include "tests/QtPrinters.h"
#include "tests/app/SchemeWindowTest.h"

#include <colorwheel/app/SchemeEngine.h>
#include <colorwheel/color/HSV.h>
#include <colorwheel/platform/Label.h>

namespace {

// These tests drive the window by synthetic key presses and compare either its state or what it
// paints. The fixture's helpers read a harmony's caption weight and render a widget twice, once
// with the focus elsewhere and once with the focus on it. The key test follows a click's effects
// through caption, shades and selection, and the others cover the focus frame and the Tab chain.
class WindowKeyboardTest : public SchemeWindowTest {
protected:
    bool IsBold(THarmony H) const { return Form->CaptionLabel(H)->FontStyle() & fsBold; }
    // The widget drawn with the focus elsewhere and with the focus on it.
    static std::pair<QImage, QImage> WithoutAndWithFocus(QWidget& Widget, QWidget& Elsewhere) {
        // Moving the focus away first makes the first picture valid even when Widget already holds
        // the focus.
        Elsewhere.setFocus();
        const QImage without = Widget.grab().toImage();
        Widget.setFocus();
        // The focus stays on Widget afterwards, which callers may check.
        return {without, Widget.grab().toImage()};
    }
};

TEST_F(WindowKeyboardTest, EnterOrSpaceOnAWheelCellActsAsAClick) {
    TIEColorPalette& wheel = *Form->ColorPalette1;
    wheel.setFocus();
    // Starting at cell 0, three steps of 30 degrees reach hue 90, the color expected below in
    // shade cell 8.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&wheel, Qt::Key_Right);
    EXPECT_FALSE(IsBold(THarmony::ColorTetradic1)); // moving alone is no click
    QTest::keyClick(&wheel, Qt::Key_Return);
    EXPECT_TRUE(IsBold(THarmony::ColorTetradic1));
    EXPECT_EQ(RGBRecToColor(Form->ColorPaletteShades->Palette()[8]), HSVToColor(90, 99, 99));

    // The selection goes on from cell 3 to cell 6, hue 180, which is aqua for a red base.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&wheel, Qt::Key_Right);
    QTest::keyClick(&wheel, Qt::Key_Space);
    EXPECT_TRUE(IsBold(THarmony::ColorComplementary));
    EXPECT_FALSE(IsBold(THarmony::ColorTetradic1));
    EXPECT_EQ(RGBRecToColor(Form->ColorPaletteShades->Palette()[8]), clAqua);
    EXPECT_EQ(wheel.SelectedIndex(), 6);
}

TEST_F(WindowKeyboardTest, FocusFrameIsOffByDefaultAndOnInTheWindow) {
    TIEColorPalette plain;
    EXPECT_FALSE(plain.FocusFrame());
    EXPECT_FALSE(plain.property("focusFrame").toBool());
    EXPECT_TRUE(Form->ColorPalette1->FocusFrame());
    EXPECT_TRUE(Form->ColorPaletteShades->FocusFrame());

    // Off, the focused palette paints as before.
    TIEColorPalette& wheel = *Form->ColorPalette1;
    wheel.SetFocusFrame(false);
    auto [without, with] = WithoutAndWithFocus(wheel, *Form->lstColorCombinations);
    EXPECT_EQ(without, with);
    wheel.SetFocusFrame(true);
    // The tie assigns to the two names bound above, so both pictures are replaced before the
    // second comparison.
    std::tie(without, with) = WithoutAndWithFocus(wheel, *Form->lstColorCombinations);
    EXPECT_NE(without, with);
}

TEST_F(WindowKeyboardTest, EveryControlThatTakesTheFocusShowsIt) {
    QWidget* controls[] = {Form->btnColor, Form->ColorPalette1, Form->lstColorCombinations,
                           Form->ColorPaletteShades};
    for (QWidget* control : controls) {
        // The button cannot be its own elsewhere, so it alone borrows the wheel.
        QWidget* elsewhere =
            control == Form->btnColor ? static_cast<QWidget*>(Form->ColorPalette1) : Form->btnColor;
        const auto [without, with] = WithoutAndWithFocus(*control, *elsewhere);
        // This tells a control that refused the focus from one that has it but paints no sign of
        // it.
        EXPECT_TRUE(control->hasFocus()) << control->objectName().toStdString();
        EXPECT_NE(without, with) << control->objectName().toStdString();
    }
}

TEST_F(WindowKeyboardTest, TabReachesEveryControl) {
    Form->btnColor->setFocus();
    std::vector<std::string> reached;
    for (int i = 0; i < 4; ++i) {
        // The name is taken before Tab is pressed, so a control visited twice would push another
        // out of the four.
        reached.push_back(QApplication::focusWidget()->objectName().toStdString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // Sorting leaves the tab order itself untested; uppercase names come before lowercase ones.
    std::sort(reached.begin(), reached.end());
    EXPECT_EQ(reached, (std::vector<std::string>{"ColorPalette1", "ColorPaletteShades", "btnColor",
                                                 "lstColorCombinations"}));
}

} // namespace
