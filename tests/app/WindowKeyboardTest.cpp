// The window from the keyboard: every control that takes the focus shows it,
// and Enter or Space on a wheel cell is a click on it.
#include "tests/QtPrinters.h"
#include "tests/app/SchemeWindowTest.h"

#include <colorwheel/app/SchemeEngine.h>
#include <colorwheel/color/HSV.h>
#include <colorwheel/platform/Label.h>

namespace {

class WindowKeyboardTest : public SchemeWindowTest {
protected:
    bool IsBold(THarmony H) const { return Form->CaptionLabel(H)->FontStyle() & fsBold; }
    // The widget drawn with the focus elsewhere and with the focus on it.
    static std::pair<QImage, QImage> WithoutAndWithFocus(QWidget& Widget, QWidget& Elsewhere) {
        Elsewhere.setFocus();
        const QImage without = Widget.grab().toImage();
        Widget.setFocus();
        return {without, Widget.grab().toImage()};
    }
};

TEST_F(WindowKeyboardTest, EnterOrSpaceOnAWheelCellActsAsAClick) {
    TIEColorPalette& Wheel = *Form->ColorPalette1;
    Wheel.setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&Wheel, Qt::Key_Right);
    EXPECT_FALSE(IsBold(THarmony::ColorTetradic1)); // moving alone is no click
    QTest::keyClick(&Wheel, Qt::Key_Return);
    EXPECT_TRUE(IsBold(THarmony::ColorTetradic1));
    EXPECT_EQ(RGBRecToColor(Form->ColorPaletteShades->Palette()[8]), HSVToColor(90, 99, 99));

    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&Wheel, Qt::Key_Right);
    QTest::keyClick(&Wheel, Qt::Key_Space);
    EXPECT_TRUE(IsBold(THarmony::ColorComplementary));
    EXPECT_FALSE(IsBold(THarmony::ColorTetradic1));
    EXPECT_EQ(RGBRecToColor(Form->ColorPaletteShades->Palette()[8]), clAqua);
    EXPECT_EQ(Wheel.SelectedIndex(), 6);
}

TEST_F(WindowKeyboardTest, FocusFrameIsOffByDefaultAndOnInTheWindow) {
    TIEColorPalette Plain;
    EXPECT_FALSE(Plain.FocusFrame());
    EXPECT_FALSE(Plain.property("focusFrame").toBool());
    EXPECT_TRUE(Form->ColorPalette1->FocusFrame());
    EXPECT_TRUE(Form->ColorPaletteShades->FocusFrame());

    // Off, the focused palette paints as before.
    TIEColorPalette& Wheel = *Form->ColorPalette1;
    Wheel.SetFocusFrame(false);
    auto [without, with] = WithoutAndWithFocus(Wheel, *Form->lstColorCombinations);
    EXPECT_EQ(without, with);
    Wheel.SetFocusFrame(true);
    std::tie(without, with) = WithoutAndWithFocus(Wheel, *Form->lstColorCombinations);
    EXPECT_NE(without, with);
}

TEST_F(WindowKeyboardTest, EveryControlThatTakesTheFocusShowsIt) {
    QWidget* Controls[] = {Form->btnColor, Form->ColorPalette1, Form->lstColorCombinations,
                           Form->ColorPaletteShades};
    for (QWidget* Control : Controls) {
        QWidget* Elsewhere =
            Control == Form->btnColor ? static_cast<QWidget*>(Form->ColorPalette1) : Form->btnColor;
        const auto [without, with] = WithoutAndWithFocus(*Control, *Elsewhere);
        EXPECT_TRUE(Control->hasFocus()) << Control->objectName().toStdString();
        EXPECT_NE(without, with) << Control->objectName().toStdString();
    }
}

TEST_F(WindowKeyboardTest, TabReachesEveryControl) {
    Form->btnColor->setFocus();
    std::vector<std::string> Reached;
    for (int i = 0; i < 4; ++i) {
        Reached.push_back(QApplication::focusWidget()->objectName().toStdString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    std::sort(Reached.begin(), Reached.end());
    EXPECT_EQ(Reached, (std::vector<std::string>{"ColorPalette1", "ColorPaletteShades", "btnColor",
                                                 "lstColorCombinations"}));
}

} // namespace
