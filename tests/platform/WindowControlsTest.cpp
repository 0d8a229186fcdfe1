// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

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

// The hook is set before DoCreate runs, so the call made during construction already reaches it.
// It keeps a reference to the caller's counter, which therefore has to outlive the form.
class TCreatedForm : public TForm {
public:
    explicit TCreatedForm(int& Count) {
        OnCreate = [&Count](TObject*) { ++Count; };
        DoCreate();
    }
};

TEST(Form, CaptionClientSizeFontAndCreateHook) {
    int created = 0;
    TCreatedForm form(created);
    EXPECT_EQ(created, 1);
    form.SetCaption("Color Wheel");
    form.SetClientWidth(699);
    form.SetClientHeight(577);
    EXPECT_EQ(form.Caption(), "Color Wheel");
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Color Wheel"));
    EXPECT_EQ(form.ClientWidth(), 699);
    EXPECT_EQ(form.ClientHeight(), 577);
    EXPECT_EQ(form.font().family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(form.font().pixelSize(), 13);
    EXPECT_EQ(form.Color(), clBtnFace);
}

TEST(Form, CentredOnItsScreenAndFilledWithButtonFace) {
    TForm form;
    form.SetClientWidth(300);
    form.SetClientHeight(200);
    // The position is read only once the window is up. The frame with its decorations is compared
    // with the part of the screen left free for windows.
    showAndWait(form);
    const QRect screen = form.screen()->availableGeometry();
    // Centers are whole pixels, so halving an odd difference can put them one pixel apart.
    EXPECT_LE(std::abs(form.frameGeometry().center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(form.frameGeometry().center().y() - screen.center().y()), 1);
    // The point is the middle of the 300 by 200 client area, which no control covers.
    EXPECT_EQ(form.grab().toImage().pixelColor(150, 100), ToQColor(clBtnFace));
}

TEST(Form, ControlsInheritItsFontAndTextColor) {
    TForm form;
    auto* label = new TLabel(&form);
    EXPECT_EQ(label->font().family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(label->font().pixelSize(), 13);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), ToQColor(clWindowText));
}

// Styles is a set of bits: 0 is the plain face and flags are joined with a bitwise or.
struct StyleCase {
    const char* Name;
    TFontStyles Styles;
};

class LabelFontStyleTest : public ::testing::TestWithParam<StyleCase> {};

TEST_P(LabelFontStyleTest, SetsExactlyTheStylesAndKeepsTheInheritedFace) {
    TForm form;
    auto* label = new TLabel(&form);
    // Italic goes in first to show that the next call replaces the whole set: for the Bold case
    // the result is fsBold alone, not fsBold with fsItalic.
    label->SetFontStyle(fsItalic);
    label->SetFontStyle(GetParam().Styles);
    EXPECT_EQ(label->FontStyle(), GetParam().Styles);
    EXPECT_EQ(label->font().bold(), (GetParam().Styles & fsBold) != 0);
    EXPECT_EQ(label->font().strikeOut(), (GetParam().Styles & fsStrikeOut) != 0);
    // The form's font changes after the label's styles were set. The label has to follow the new
    // size while holding on to its own styles, so setting styles must not cut it off from the
    // inherited font.
    QFont bigger = form.font();
    bigger.setPixelSize(20);
    form.setFont(bigger);
    EXPECT_EQ(label->font().pixelSize(), 20);
    EXPECT_EQ(label->FontStyle(), GetParam().Styles);
}

// The names become part of the test names, where GoogleTest takes no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, LabelFontStyleTest,
                         ::testing::Values(StyleCase{"Normal", 0}, StyleCase{"Bold", fsBold},
                                           StyleCase{"BoldUnderline", fsBold | fsUnderline},
                                           StyleCase{"All", fsBold | fsItalic | fsUnderline |
                                                                fsStrikeOut}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(Label, OpaqueWithItsParentsColorUntilItsOwnIsSet) {
    TPanel panel;
    panel.SetBevelOuter(bvNone);
    panel.SetParentBackground(false);
    panel.SetColor(clNavy);
    panel.SetBounds(0, 0, 100, 60);
    auto* label = new TLabel(&panel);
    label->SetBounds(0, 0, 100, 30);
    showAndWait(panel);
    EXPECT_TRUE(label->ParentColor());
    EXPECT_EQ(label->Color(), clNavy);
    // The label has no caption, so a point inside its 100 by 30 area shows pure background.
    EXPECT_EQ(label->grab().toImage().pixelColor(90, 20), ToQColor(clNavy));

    label->SetColor(clWindow);
    EXPECT_EQ(label->grab().toImage().pixelColor(90, 20), ToQColor(clWindow));
    // The value is laid out as 0x00BBGGRR: the low byte 0x81 is red, 0xFF is green and 0x00 is
    // blue, the reverse of QColor's argument order.
    label->SetColor(0x0000FF81);
    EXPECT_EQ(label->grab().toImage().pixelColor(90, 20), QColor(0x81, 0xFF, 0x00));

    // The panel is grabbed this time, because the color has to come from what lies behind the
    // label. The label sits at the panel's origin, so the same point serves, and navy shows that
    // the label's last own color is no longer painted.
    label->SetTransparent(true);
    EXPECT_EQ(panel.grab().toImage().pixelColor(90, 20), ToQColor(clNavy));
}

// The tags and the ampersand must come back untouched, both from Caption and from Qt's own text.
TEST(Label, CaptionIsPlainText) {
    TLabel label;
    label.SetCaption("Tetradic Color 1: <b>&x</b>");
    EXPECT_EQ(label.Caption(), "Tetradic Color 1: <b>&x</b>");
    EXPECT_EQ(label.text(), QStringLiteral("Tetradic Color 1: <b>&x</b>"));
}

class ListBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        List.SetBounds(0, 0, 179, 128);
        for (const char* line : {"All Colors", "Complementary Colors", "Analogous Colors"})
            List.Items().Add(line);
        // The index is read inside the handler, so Picks also proves that the selection has
        // already moved when OnClick runs.
        List.OnClick = [this](TObject* sender) {
            EXPECT_EQ(sender, &List);
            Picks.push_back(List.ItemIndex());
        };
        showAndWait(List);
    }
    // Row counts from 0. Item rectangles are in viewport coordinates, so the click goes to the
    // viewport and not to the list itself.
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
    // The two clicks give 1 and 1, the first Down gives 2 and the second adds nothing.
    EXPECT_EQ(Picks, (std::vector<int>{1, 1, 2}));
}

TEST_F(ListBoxTest, OnlyTheLeftButtonPicks) {
    List.SetItemIndex(0);
    // The current row is checked besides the selection since Qt tracks the two separately.
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        QTest::mouseClick(List.viewport(), button, {}, List.visualItemRect(List.item(2)).center());
        EXPECT_EQ(List.currentRow(), 0) << button; // not even the focus mark moves
    }
    EXPECT_EQ(List.ItemIndex(), 0);
    EXPECT_TRUE(Picks.empty());
}

TEST_F(ListBoxTest, TheSelectedLineCannotBeEmptied) {
    List.SetItemIndex(1);
    const QPoint line = List.visualItemRect(List.item(1)).center();
    QTest::mouseClick(List.viewport(), Qt::LeftButton, Qt::ControlModifier, line);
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
    std::vector<std::string> order;
    // This replaces the fixture's handler, so both notifications land in one list and their order
    // can be compared.
    List.OnClick = [&](TObject*) {
        order.push_back("OnClick " + std::to_string(List.ItemIndex()));
    };
    QObject::connect(&List, &TListBox::picked,
                     [&](int index) { order.push_back("picked " + std::to_string(index)); });
    ClickLine(2);
    // Writing the index adds no entry, so the signal stays as silent as OnClick for changes made
    // by code.
    List.SetItemIndex(0);
    EXPECT_EQ(order, (std::vector<std::string>{"OnClick 2", "picked 2"}));
}

TEST_F(ListBoxTest, DisabledListIgnoresTheUser) {
    List.SetItemIndex(0);
    List.SetEnabled(false);
    // The click goes to the viewport, which Qt disables along with its parent.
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
    // Adding, deleting and clearing lines count as changes by code, even when clearing drops the
    // selection.
    EXPECT_TRUE(Picks.empty());
}

TEST_F(ListBoxTest, BackgroundIsWindowColor) {
    EXPECT_EQ(List.Color(), clWindow);
    // Base is the palette role that Qt's item views fill their background with.
    EXPECT_EQ(List.palette().color(QPalette::Base), ToQColor(clWindow));
}

} // namespace
