// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// Keys reach a control as Windows virtual-key codes; the keys a control
// handles stay with it, the others go to the dialog and the focus chain.
#include "ProbeControl.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// One row of the key table: key and modifiers are what Qt is told to send, vk and shift what the
// control must get. The test compares shift for equality with ssShift or ssCtrl, so a row with
// both would expect no modifier keys at all.
struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int vk;
    unsigned shift;
};

class Keys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(Keys, ArriveAsVirtualKeyCodesWithTheirShiftState) {
    const KeyCase& k = GetParam();
    QWidget host;
    ProbeControl c(&host);
    // Claims arrows, Tab and the remaining keys for the control. Without the Tab claim, the two
    // Tab rows would move the focus away instead of being recorded.
    c.fDlgCode = DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTALLKEYS;
    c.SetTabStop(true);
    std::vector<int> onKeyDown, onKeyUp;
    c.OnKeyDown = [&](TObject*, int& key, TShiftState) { onKeyDown.push_back(key); };
    c.OnKeyUp = [&](TObject*, int& key, TShiftState) { onKeyUp.push_back(key); };
    host.show();
    host.activateWindow();
    // Qt gives a widget the keyboard focus only in an active window, so this wait has to come
    // before SetFocus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    c.SetFocus();
    QTest::keyClick(&c, k.key, k.modifiers);
    // A modifier goes down and up as a key of its own around the key.
    const std::vector<int> modifiers = k.shift == ssShift  ? std::vector<int>{VK_SHIFT}
                                       : k.shift == ssCtrl ? std::vector<int>{VK_CONTROL}
                                                           : std::vector<int>{};
    // Presses and releases nest: for ShiftDown, down is {VK_SHIFT, VK_DOWN} and up is {VK_DOWN,
    // VK_SHIFT}. Without a modifier both hold just the key.
    std::vector<int> down = modifiers, up{k.vk};
    down.push_back(k.vk);
    up.insert(up.end(), modifiers.begin(), modifiers.end());
    // The modifier is recorded in fKeys as well, so the key under test is the last entry. The
    // assertion also keeps back() off an empty vector.
    ASSERT_EQ(c.fKeys.size(), down.size());
    EXPECT_EQ(c.fKeys.back().first, k.vk);
    EXPECT_EQ(c.fKeys.back().second, TShiftState(k.shift));
    EXPECT_EQ(onKeyDown, down);
    EXPECT_EQ(onKeyUp, up);
    EXPECT_TRUE(c.Focused());
}

// Letters and digits have their uppercase ASCII value as virtual-key code. The keypad modifier
// picks another code for a digit (VK_NUMPAD0 + 7 instead of '7') but leaves no trace in the shift
// state, and both Enter keys become VK_RETURN. Qt reports Shift+Tab as a key of its own,
// Key_Backtab, which has to arrive as VK_TAB with ssShift.
INSTANTIATE_TEST_SUITE_P(
    Platform, Keys,
    ::testing::Values(KeyCase{"Letter", Qt::Key_A, Qt::NoModifier, 'A', 0},
                      KeyCase{"CtrlLetter", Qt::Key_C, Qt::ControlModifier, 'C', ssCtrl},
                      KeyCase{"Digit", Qt::Key_5, Qt::NoModifier, '5', 0},
                      KeyCase{"Function", Qt::Key_F5, Qt::NoModifier, VK_F1 + 4, 0},
                      KeyCase{"Keypad", Qt::Key_7, Qt::KeypadModifier, VK_NUMPAD0 + 7, 0},
                      KeyCase{"Left", Qt::Key_Left, Qt::NoModifier, VK_LEFT, 0},
                      KeyCase{"ShiftDown", Qt::Key_Down, Qt::ShiftModifier, VK_DOWN, ssShift},
                      KeyCase{"PageDown", Qt::Key_PageDown, Qt::NoModifier, VK_NEXT, 0},
                      KeyCase{"Home", Qt::Key_Home, Qt::NoModifier, VK_HOME, 0},
                      KeyCase{"Return", Qt::Key_Return, Qt::NoModifier, VK_RETURN, 0},
                      KeyCase{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, VK_RETURN, 0},
                      KeyCase{"Space", Qt::Key_Space, Qt::NoModifier, VK_SPACE, 0},
                      KeyCase{"Tab", Qt::Key_Tab, Qt::NoModifier, VK_TAB, 0},
                      KeyCase{"ShiftTab", Qt::Key_Backtab, Qt::ShiftModifier, VK_TAB, ssShift},
                      KeyCase{"Minus", Qt::Key_Minus, Qt::NoModifier, VK_OEM_MINUS, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Handles the navigation keys and Enter itself, without the inherited
// handling, as a grid control does.
class Navigator : public ProbeControl {
public:
    using ProbeControl::ProbeControl;
    std::vector<int> fHandled;

protected:
    // Returning without the inherited call is what claims a key: it then goes neither to KeyDown
    // nor to the dialog.
    void CNKeyDown(TWMKey& Message) override {
        switch (Message.CharCode) {
        case VK_LEFT:
        case VK_RIGHT:
        case VK_UP:
        case VK_DOWN:
        case VK_RETURN:
            fHandled.push_back(Message.CharCode);
            return;
        default:
            TCustomControl::CNKeyDown(Message);
        }
    }
};

class DialogKeys : public ::testing::Test {
protected:
    // Declared first because the initialisers below pass it as parent; it owns both widgets. The
    // controls under test are locals of each test, so they are destroyed, and leave the dialog,
    // before it goes.
    QDialog fDialog;
    QLineEdit* fEdit{new QLineEdit(&fDialog)};
    QPushButton* fDefault{new QPushButton("OK", &fDialog)};
    int fClicks{0};

    void SetUp() override {
        fEdit->move(0, 0);
        fDefault->move(0, 100);
        fDefault->setDefault(true);
        // The click is only counted and not connected to accept(), so the dialog stays open after
        // Enter and a test can go on sending keys.
        QObject::connect(fDefault, &QPushButton::clicked, [this] { ++fClicks; });
        fDialog.resize(200, 150);
    }
    void ShowAndFocus(TCustomControl& c) {
        fDialog.show();
        fDialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fDialog));
        c.SetFocus();
        ASSERT_TRUE(c.Focused());
    }
};

TEST_F(DialogKeys, HandledArrowsAndEnterNeitherMoveTheFocusNorPressTheDefaultButton) {
    Navigator c(&fDialog);
    c.SetTabStop(true);
    c.SetBounds(0, 30, 100, 50);
    ShowAndFocus(c);
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left, Qt::Key_Return})
        QTest::keyClick(&c, key);
    // The keypad's Enter arrives as VK_RETURN too, hence the two at the end of the expected list.
    QTest::keyClick(&c, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(c.fHandled,
              (std::vector<int>{VK_DOWN, VK_RIGHT, VK_UP, VK_LEFT, VK_RETURN, VK_RETURN}));
    EXPECT_EQ(fClicks, 0);
    EXPECT_TRUE(c.Focused());
    EXPECT_TRUE(fDialog.isVisible());
    EXPECT_TRUE(c.fKeys.empty()) << "the override took them before KeyDown";
}

TEST_F(DialogKeys, UnclaimedDialogKeysGoToTheDialog) {
    ProbeControl c(&fDialog);
    c.SetTabStop(true);
    c.SetBounds(0, 30, 100, 50);
    ShowAndFocus(c);
    // Enter has to be tried before Escape, which hides the dialog.
    QTest::keyClick(&c, Qt::Key_Return);
    EXPECT_EQ(fClicks, 1) << "Enter pressed the default button";
    QTest::keyClick(&c, Qt::Key_Escape);
    EXPECT_FALSE(fDialog.isVisible()) << "Escape closed the dialog";
    EXPECT_TRUE(c.fKeys.empty());
}

TEST_F(DialogKeys, TabMovesTheFocusUnlessTheControlWantsIt) {
    ProbeControl c(&fDialog);
    c.SetTabStop(true);
    c.SetBounds(0, 30, 100, 50);
    ShowAndFocus(c);
    // The code is changed while the control keeps the focus, so the test also requires that a new
    // value takes effect at the next key, without focusing again.
    c.fDlgCode = DLGC_WANTTAB;
    QTest::keyClick(&c, Qt::Key_Tab);
    EXPECT_TRUE(c.Focused());
    ASSERT_EQ(c.fKeys.size(), 1u);
    EXPECT_EQ(c.fKeys[0].first, VK_TAB);
    c.fDlgCode = 0;
    QTest::keyClick(&c, Qt::Key_Tab);
    EXPECT_FALSE(c.Focused());
    // Still the one entry from before: the Tab that moved the focus was not delivered as a key.
    EXPECT_EQ(c.fKeys.size(), 1u);
}

TEST_F(DialogKeys, KeyPressDeliversTheTypedCharacter) {
    ProbeControl c(&fDialog);
    c.SetTabStop(true);
    ShowAndFocus(c);
    std::string typed;
    // Unlike KeyDown, which gets 'A' for the A key in either case, this gets the character itself,
    // so "a" and "Z" keep their case.
    c.OnKeyPress = [&](TObject*, char& ch) { typed += ch; };
    QTest::keyClicks(&c, "aZ1");
    EXPECT_EQ(typed, "aZ1");
}

} // namespace
