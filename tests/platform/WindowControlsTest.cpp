// The form, label and list box as the window code uses them.
#define QTEST_QPA_MOUSE_HANDLING
#include "tests/QtPrinters.h"
#include "tests/platform/ShownControls.h"
#include <colorwheel/platform/Form.h>
#include <colorwheel/platform/Label.h>
#include <colorwheel/platform/ListBox.h>
#include <colorwheel/platform/Panel.h>
#include <colorwheel/platform/QtColor.h>

#include <QGuiApplication>
#include <QScreen>
#include <QtTest>
#include <gtest/gtest.h>

namespace {

class TCreatedForm : public TForm {
public:
    explicit TCreatedForm(int& Count) {
        OnCreate = [&Count](TObject*) { ++Count; };
        DoCreate();
    }
};

TEST(Form, CaptionClientSizeFontAndCreateHook) {
    int Created = 0;
    TCreatedForm Form(Created);
    EXPECT_EQ(Created, 1);
    Form.SetCaption("Color Wheel");
    Form.SetClientWidth(699);
    Form.SetClientHeight(577);
    EXPECT_EQ(Form.Caption(), "Color Wheel");
    EXPECT_EQ(Form.windowTitle(), QStringLiteral("Color Wheel"));
    EXPECT_EQ(Form.ClientWidth(), 699);
    EXPECT_EQ(Form.ClientHeight(), 577);
    EXPECT_EQ(Form.font().family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(Form.font().pixelSize(), 13);
    EXPECT_EQ(Form.Color(), clBtnFace);
}

TEST(Form, CentredOnItsScreenAndFilledWithButtonFace) {
    TForm Form;
    Form.SetClientWidth(300);
    Form.SetClientHeight(200);
    ShowAndWait(Form);
    const QRect Screen = Form.screen()->availableGeometry();
    EXPECT_LE(std::abs(Form.frameGeometry().center().x() - Screen.center().x()), 1);
    EXPECT_LE(std::abs(Form.frameGeometry().center().y() - Screen.center().y()), 1);
    EXPECT_EQ(Form.grab().toImage().pixelColor(150, 100), ToQColor(clBtnFace));
}

TEST(Form, ControlsInheritItsFontAndTextColor) {
    TForm Form;
    auto* Label = new TLabel(&Form);
    EXPECT_EQ(Label->font().family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(Label->font().pixelSize(), 13);
    EXPECT_EQ(Label->palette().color(QPalette::WindowText), ToQColor(clWindowText));
}

struct StyleCase {
    const char* Name;
    TFontStyles Styles;
};

class LabelFontStyleTest : public ::testing::TestWithParam<StyleCase> {};

TEST_P(LabelFontStyleTest, SetsExactlyTheStylesAndKeepsTheInheritedFace) {
    TForm Form;
    auto* Label = new TLabel(&Form);
    Label->SetFontStyle(fsItalic);
    Label->SetFontStyle(GetParam().Styles);
    EXPECT_EQ(Label->FontStyle(), GetParam().Styles);
    EXPECT_EQ(Label->font().bold(), (GetParam().Styles & fsBold) != 0);
    EXPECT_EQ(Label->font().strikeOut(), (GetParam().Styles & fsStrikeOut) != 0);
    QFont Bigger = Form.font();
    Bigger.setPixelSize(20);
    Form.setFont(Bigger);
    EXPECT_EQ(Label->font().pixelSize(), 20);
    EXPECT_EQ(Label->FontStyle(), GetParam().Styles);
}

INSTANTIATE_TEST_SUITE_P(Cases, LabelFontStyleTest,
                         ::testing::Values(StyleCase{"Normal", 0}, StyleCase{"Bold", fsBold},
                                           StyleCase{"BoldUnderline", fsBold | fsUnderline},
                                           StyleCase{"All", fsBold | fsItalic | fsUnderline |
                                                                fsStrikeOut}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(Label, OpaqueWithItsParentsColorUntilItsOwnIsSet) {
    TPanel Panel;
    Panel.SetBevelOuter(bvNone);
    Panel.SetParentBackground(false);
    Panel.SetColor(clNavy);
    Panel.SetBounds(0, 0, 100, 60);
    auto* Label = new TLabel(&Panel);
    Label->SetBounds(0, 0, 100, 30);
    ShowAndWait(Panel);
    EXPECT_TRUE(Label->ParentColor());
    EXPECT_EQ(Label->Color(), clNavy);
    EXPECT_EQ(Label->grab().toImage().pixelColor(90, 20), ToQColor(clNavy));

    Label->SetColor(clWindow);
    EXPECT_EQ(Label->grab().toImage().pixelColor(90, 20), ToQColor(clWindow));
    Label->SetColor(0x0000FF81);
    EXPECT_EQ(Label->grab().toImage().pixelColor(90, 20), QColor(0x81, 0xFF, 0x00));

    Label->SetTransparent(true);
    EXPECT_EQ(Panel.grab().toImage().pixelColor(90, 20), ToQColor(clNavy));
}

TEST(Label, CaptionIsPlainText) {
    TLabel Label;
    Label.SetCaption("Tetradic Color 1: <b>&x</b>");
    EXPECT_EQ(Label.Caption(), "Tetradic Color 1: <b>&x</b>");
    EXPECT_EQ(Label.text(), QStringLiteral("Tetradic Color 1: <b>&x</b>"));
}

class ListBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        List.SetBounds(0, 0, 179, 128);
        for (const char* Line : {"All Colors", "Complementary Colors", "Analogous Colors"})
            List.Items().Add(Line);
        List.OnClick = [this](TObject* Sender) {
            EXPECT_EQ(Sender, &List);
            Picks.push_back(List.ItemIndex());
        };
        ShowAndWait(List);
    }
    void ClickLine(int Row) {
        QTest::mouseClick(List.viewport(), Qt::LeftButton, {},
                          List.visualItemRect(List.item(Row)).center());
    }
    TListBox List;
    std::vector<int> Picks;
};

TEST_F(ListBoxTest, WritingItemIndexRaisesNoClick) {
    EXPECT_EQ(List.ItemIndex(), -1);
    List.SetItemIndex(0);
    List.SetItemIndex(2);
    EXPECT_EQ(List.ItemIndex(), 2);
    List.SetItemIndex(7);
    EXPECT_EQ(List.ItemIndex(), -1);
    EXPECT_TRUE(Picks.empty());
}

TEST_F(ListBoxTest, UserPicksByMouseAndKeyboardRaiseClick) {
    List.SetItemIndex(0);
    ClickLine(1);
    ClickLine(1); // picking the selected line again is a pick too
    QTest::keyClick(&List, Qt::Key_Down);
    QTest::keyClick(&List, Qt::Key_Down); // already on the last line: nothing picked
    EXPECT_EQ(Picks, (std::vector<int>{1, 1, 2}));
}

TEST_F(ListBoxTest, OnlyTheLeftButtonPicks) {
    List.SetItemIndex(0);
    for (Qt::MouseButton Button : {Qt::RightButton, Qt::MiddleButton}) {
        QTest::mouseClick(List.viewport(), Button, {}, List.visualItemRect(List.item(2)).center());
        EXPECT_EQ(List.currentRow(), 0) << Button; // not even the focus mark moves
    }
    EXPECT_EQ(List.ItemIndex(), 0);
    EXPECT_TRUE(Picks.empty());
}

TEST_F(ListBoxTest, TheSelectedLineCannotBeEmptied) {
    List.SetItemIndex(1);
    const QPoint Line = List.visualItemRect(List.item(1)).center();
    QTest::mouseClick(List.viewport(), Qt::LeftButton, Qt::ControlModifier, Line);
    EXPECT_EQ(List.ItemIndex(), 1);
    QTest::keyClick(&List, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(List.ItemIndex(), 1);
    // A press below the last line keeps the selection too.
    QTest::mouseClick(List.viewport(), Qt::LeftButton, {}, QPoint(10, 120));
    EXPECT_EQ(List.ItemIndex(), 1);
    ClickLine(2);
    EXPECT_EQ(List.ItemIndex(), 2);
}

TEST_F(ListBoxTest, PickedIsEmittedAfterOnClick) {
    std::vector<std::string> Order;
    List.OnClick = [&](TObject*) {
        Order.push_back("OnClick " + std::to_string(List.ItemIndex()));
    };
    QObject::connect(&List, &TListBox::picked,
                     [&](int Index) { Order.push_back("picked " + std::to_string(Index)); });
    ClickLine(2);
    List.SetItemIndex(0);
    EXPECT_EQ(Order, (std::vector<std::string>{"OnClick 2", "picked 2"}));
}

TEST_F(ListBoxTest, DisabledListIgnoresTheUser) {
    List.SetItemIndex(0);
    List.SetEnabled(false);
    ClickLine(2);
    QTest::keyClick(&List, Qt::Key_Down);
    EXPECT_EQ(List.ItemIndex(), 0);
    EXPECT_TRUE(Picks.empty());
}

TEST_F(ListBoxTest, ItemsFollowTheirStringsAndKeepTheSelection) {
    List.SetItemIndex(1);
    List.Items().Add("Triadic Colors");
    ASSERT_EQ(List.count(), 4);
    EXPECT_EQ(List.item(3)->text(), QStringLiteral("Triadic Colors"));
    EXPECT_EQ(List.ItemIndex(), 1);
    List.Items().Delete(3);
    List.Items().Delete(2);
    EXPECT_EQ(List.count(), 2);
    EXPECT_EQ(List.ItemIndex(), 1);
    List.Items().Clear();
    EXPECT_EQ(List.ItemIndex(), -1);
    EXPECT_TRUE(Picks.empty());
}

TEST_F(ListBoxTest, BackgroundIsWindowColor) {
    EXPECT_EQ(List.Color(), clWindow);
    EXPECT_EQ(List.palette().color(QPalette::Base), ToQColor(clWindow));
}

} // namespace
