// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// Key releases reach KeyUp only for keys pressed while the control had the
// focus: a key pressed in another window and released here is no key stroke
// of this control.
#include <colorwheel/platform/CustomControl.h>

#include <QtTest>
#include <gtest/gtest.h>

#include <vector>

namespace {

class KeyUpRecorder : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    std::vector<int> fUps;

protected:
    void KeyUp(int& Key, TShiftState Shift) override {
        fUps.push_back(Key);
        TCustomControl::KeyUp(Key, Shift);
    }
};

class KeyReleaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        Window.resize(200, 100);
        Control = new KeyUpRecorder(&Window);
        Control->SetBounds(0, 0, 100, 50);
        Control->SetTabStop(true);
        Other = new QWidget(&Window);
        Other->setFocusPolicy(Qt::StrongFocus);
        Other->setGeometry(100, 0, 100, 50);
        Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
        Control->SetFocus();
    }
    QWidget Window;
    KeyUpRecorder* Control{nullptr};
    QWidget* Other{nullptr};
};

TEST_F(KeyReleaseTest, APressAndItsReleaseAreAKeyStroke) {
    QTest::keyClick(Control, Qt::Key_Return);
    QTest::keyClick(Control, Qt::Key_Space);
    EXPECT_EQ(Control->fUps, (std::vector<int>{VK_RETURN, VK_SPACE}));
}

TEST_F(KeyReleaseTest, AReleaseWhosePressWentElsewhereIsIgnored) {
    QTest::keyRelease(Control, Qt::Key_Return);
    EXPECT_TRUE(Control->fUps.empty());
}

TEST_F(KeyReleaseTest, AKeyHeldWhileTheFocusLeavesCountsNoMore) {
    QTest::keyPress(Control, Qt::Key_Space);
    Other->setFocus();
    Control->SetFocus();
    QTest::keyRelease(Control, Qt::Key_Space);
    EXPECT_TRUE(Control->fUps.empty());
    QTest::keyClick(Control, Qt::Key_Space);
    EXPECT_EQ(Control->fUps, std::vector<int>{VK_SPACE});
}

} // namespace
