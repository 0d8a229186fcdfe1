// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// The color-dialog helpers: position packing, keeping a window on its
// monitor, and the system dialog's custom colors carried through the global
// setting.
#include <colorwheel/controls/ColorDialogs.h>

#include <colorwheel/platform/ColorDialog.h>
#include <colorwheel/platform/GlobalSettings.h>
#include <colorwheel/platform/Screen.h>

#include <QColorDialog>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

namespace {

// Unpacked is kept apart from X and Y because a point outside the limits does not come back:
// (16001, 5) packs to 0, and 0 unpacks to (0, 0).
struct PackCase {
    const char* Name;
    int X;
    int Y;
    int Packed;
    TPoint Unpacked;
};

class PackDialogPosCase : public ::testing::TestWithParam<PackCase> {};

TEST_P(PackDialogPosCase, PacksAndUnpacks) {
    const PackCase& c = GetParam();
    EXPECT_EQ(PackDialogPos(c.X, c.Y), c.Packed);
    EXPECT_EQ(UnpackDialogPos(c.Packed), c.Unpacked);
}

// The packed value is x + y * 32767 + 524288000. The constant is 16000 * 32767 + 16000, which
// lifts the lowest corner to exactly 0 and keeps the other points in range positive. For (310,
// 227) that is 310 + 7438109 + 524288000 = 531726419. An x spans 32001 values, fewer than the
// factor 32767, so no two points in range share a number.
INSTANTIATE_TEST_SUITE_P(
    Cases, PackDialogPosCase,
    ::testing::Values(
        PackCase{"Origin", 0, 0, 524288000, {0, 0}},
        PackCase{"LowestCornerPacksToZero", -16000, -16000, 0, {0, 0}},
        PackCase{"XPastLimit", 16001, 5, 0, {0, 0}}, PackCase{"YBelowLimit", 5, -16001, 0, {0, 0}},
        PackCase{"HighestCorner", 16000, 16000, 16000 + 16000 * 32767 + 524288000, {16000, 16000}},
        PackCase{"Negative", -5, -7, -5 - 7 * 32767 + 524288000, {-5, -7}},
        PackCase{"Typical", 310, 227, 310 + 227 * 32767 + 524288000, {310, 227}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(PackDialogPos, RoundTripsEveryPointInRange) {
    // The steps sample the range with 33 rows of 32 points each, from -16000 up to 15904 in y and
    // 15279 in x.
    for (int y = -16000; y <= 16000; y += 997)
        for (int x = -16000; x <= 16000; x += 1009) {
            if (x == -16000 && y == -16000) continue; // packs to 0, the "no position" value
            ASSERT_EQ(UnpackDialogPos(PackDialogPos(x, y)), (TPoint{x, y})) << x << "," << y;
        }
}

class MoveWindowOnMonitorTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.setFixedSize(300, 200);
        window.show();
        // The frame is measured only after the window is exposed, since the window system may add
        // its decorations no sooner. If this assertion fails, googletest skips the test body.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        screen = window.screen()->geometry();
        frame = window.frameGeometry().size();
    }
    QWidget window;
    QRect screen;
    QSize frame;
};

TEST_F(MoveWindowOnMonitorTest, InsideTheMonitorGoesExactlyThere) {
    MoveWindowOnMonitor(window, 40, 30);
    EXPECT_EQ(window.frameGeometry().topLeft(), QPoint(40, 30));
    EXPECT_EQ(window.frameGeometry().size(), frame);
}

TEST_F(MoveWindowOnMonitorTest, RightAndBottomEdgesPullBack) {
    // QRect::right() is the last column inside the rectangle, not the one after it. On a screen
    // 1920 wide starting at 0, right() is 1919, so the request is x = 1909; a frame 300 wide then
    // has to move back to 1620 to end at 1919.
    MoveWindowOnMonitor(window, screen.right() - 10, screen.bottom() - 10);
    EXPECT_EQ(window.frameGeometry().right(), screen.right());
    EXPECT_EQ(window.frameGeometry().bottom(), screen.bottom());
}

TEST_F(MoveWindowOnMonitorTest, LeftAndTopEdgesAreNotTested) {
    MoveWindowOnMonitor(window, screen.left() - 50, screen.top() - 20);
    EXPECT_EQ(window.frameGeometry().topLeft(), QPoint(screen.left() - 50, screen.top() - 20));
}

TEST_F(MoveWindowOnMonitorTest, UsesTheMainFormsMonitor) {
    QWidget mainForm;
    SetMainForm(&mainForm);
    MoveWindowOnMonitor(window, screen.right(), 0);
    // The main form is a local variable, so the global pointer has to be cleared before the test
    // returns and destroys it.
    SetMainForm(nullptr);
    EXPECT_EQ(window.frameGeometry().right(), screen.right());
}

class SystemColorDialogTest : public ::testing::Test {
protected:
    // The setting and the TestAnswer hook outlive a single test, so both are set anew here. The
    // hook captures this fixture, which is why TearDown has to clear it before the fixture is
    // gone.
    void SetUp() override {
        IEGlobalSettings().SetColorDialogCustomColors({});
        TColorDialog::TestAnswer = [this](QColorDialog& d) {
            frame = d.frameGeometry();
            // Read before the new custom color is set below, so customA shows what the dialog was
            // loaded with. Qt keeps custom colors for the whole process, not per dialog. A pick or
            // newCustomA left invalid changes nothing.
            customA = QColorDialog::customColor(0);
            if (pick.isValid()) d.setCurrentColor(pick);
            if (newCustomA.isValid()) QColorDialog::setCustomColor(0, newCustomA);
            return confirm;
        };
    }
    void TearDown() override { TColorDialog::TestAnswer = nullptr; }
    bool confirm{true};
    QColor pick;
    QColor newCustomA;
    QRect frame;
    QColor customA;
};

TEST_F(SystemColorDialogTest, ConfirmWritesColorAndCustomColors) {
    // The setting writes a color as hex digits in the order blue, green, red: 000001 is red 1, and
    // (0x40, 0x50, 0x60) is stored as 605040. ColorB is absent from this text and comes back as
    // FFFFFF.
    IEGlobalSettings().SetColorDialogCustomColors("ColorA=000001\r\n");
    pick = QColor(0x10, 0x20, 0x30);
    newCustomA = QColor(0x40, 0x50, 0x60);
    TColor color = clRed;
    EXPECT_TRUE(ShowSystemColorDialog(color, 0, 0));
    EXPECT_EQ(color, TColor{0x302010});
    EXPECT_EQ(customA, QColor(1, 0, 0));
    const std::string text = IEGlobalSettings().ColorDialogCustomColors();
    EXPECT_TRUE(text.starts_with("ColorA=605040\r\nColorB=FFFFFF\r\n")) << text;
}

TEST_F(SystemColorDialogTest, CancelKeepsColorAndStoresTheLoadedText) {
    confirm = false;
    // Both a pick and a new custom color are made before the cancel, so the test shows that
    // neither of them reaches the caller or the setting.
    pick = Qt::blue;
    newCustomA = Qt::black;
    TColor color = clRed;
    EXPECT_FALSE(ShowSystemColorDialog(color, 0, 0));
    EXPECT_EQ(color, clRed);
    // The empty setting opened the defaults, and the defaults come back.
    TStringList expected;
    // The default text goes through a TStringList so that its line breaks take the form that
    // Text() gives them before the two are compared.
    expected.SetText(TIEGlobalSettings::DefaultCustomColors());
    EXPECT_EQ(IEGlobalSettings().ColorDialogCustomColors(), expected.Text());
}

TEST_F(SystemColorDialogTest, PositionPlacesTheTopLeftCorner) {
    TColor color = clRed;
    ShowSystemColorDialog(color, 37, 41);
    EXPECT_EQ(frame.topLeft(), QPoint(37, 41));
}

TEST_F(SystemColorDialogTest, PositionOutOfRangeMovesToTheOrigin) {
    TColor color = clRed;
    // 20000 is past the packing limit of 16000, and one bad coordinate drops the whole position: y
    // = 41 is valid but becomes 0 as well.
    ShowSystemColorDialog(color, 20000, 41);
    EXPECT_EQ(frame.topLeft(), QPoint(0, 0));
}

} // namespace
