// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// The vertical scroll bar facade in Windows terms and the wheel messages.
#define QTEST_QPA_MOUSE_HANDLING
#include "ProbeControl.h"

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

namespace {

// Drives a real QScrollBar and sends Qt wheel events, then checks which Windows-style messages
// reach the control. Bar movement arrives as scroll codes in WMVScroll, and the control moves the
// bar only by calling SetVertScrollInfo in answer. ProbeControl records without answering, so in
// most tests the bar returns to its old position, while local subclasses show what an answer does.
// Wheel input takes a separate path through WMMouseWheel to the OnMouseWheel handlers.
class Scrolling : public ::testing::Test {
protected:
    // Declared before fControl so that the control is destroyed first; a Qt parent deletes
    // children it still has, which must not happen to a member.
    QWidget fHost;
    ProbeControl fControl{&fHost};
    QScrollBar* fBar{fControl.VertScrollBar()};

    void SetUp() override {
        fControl.fStyle = WS_BORDER;
        fControl.SetBounds(0, 0, 369, 128);
        fControl.SetVertScrollInfo(0, 65535, 8556, 0, true);
        fControl.ShowVertScrollBar(true);
    }
    // Reduces each recorded message to its code and position, in order of arrival.
    std::vector<std::pair<int, int>> Scrolls() const {
        std::vector<std::pair<int, int>> v;
        for (const auto& m : fControl.fScrolls)
            v.emplace_back(m.ScrollCode, m.Pos);
        return v;
    }
    // Only the vertical angle is set. Qt counts it in eighths of a degree, so a usual wheel notch
    // is 120, and a negative dy turns towards the user.
    static QWheelEvent Wheel(QPoint local, QPoint global, int dy) {
        return QWheelEvent(local, global, QPoint(), QPoint(0, dy), Qt::NoButton, Qt::NoModifier,
                           Qt::NoScrollPhase, false);
    }
};

using Codes = std::vector<std::pair<int, int>>;

TEST_F(Scrolling, WindowsRangeWithAPageMapsToTheQtMaximum) {
    EXPECT_EQ(fBar->minimum(), 0);
    // Windows counts the page as part of the range, so the last reachable position is 65535 - 8556
    // + 1 = 56980.
    EXPECT_EQ(fBar->maximum(), 65535 - 8556 + 1);
    EXPECT_EQ(fBar->pageStep(), 8556);
    EXPECT_EQ(fControl.VertScrollInfo().Page, 8556);
    fControl.SetVertScrollInfo(0, 65535, 8556, 70000, true);
    EXPECT_EQ(fControl.VertScrollInfo().Pos, 56980) << "clamped to Max - Page + 1";
    // The range 0 to 100 has 101 positions, so the page is cut from 500 to 101. That leaves 100 -
    // 101 + 1 = 0 as the highest position, and 50 becomes 0.
    fControl.SetVertScrollInfo(0, 100, 500, 50, true);
    EXPECT_EQ(fControl.VertScrollInfo().Page, 101);
    EXPECT_EQ(fControl.VertScrollInfo().Pos, 0);
}

TEST_F(Scrolling, BarActionsBecomeScrollCodesAndLeaveThePositionToTheControl) {
    // Starting away from both ends gives every action room to move, so an unchanged 1000 shows
    // that the bar waited for the control.
    fControl.SetVertScrollInfo(0, 65535, 8556, 1000, true);
    fBar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    fBar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    fBar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    fBar->triggerAction(QAbstractSlider::SliderPageStepSub);
    fBar->triggerAction(QAbstractSlider::SliderToMinimum);
    fBar->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(Scrolls(), (Codes{{SB_LINEDOWN, 1000},
                                {SB_LINEUP, 1000},
                                {SB_PAGEDOWN, 1000},
                                {SB_PAGEUP, 1000},
                                {SB_TOP, 1000},
                                {SB_BOTTOM, 1000}}));
    EXPECT_EQ(fBar->value(), 1000) << "nobody moved the bar";
}

TEST_F(Scrolling, ThumbDragTracksThenReportsItsPosition) {
    // Pressing, moving and releasing the slider from code stands in for a mouse drag; each move
    // gives one SB_THUMBTRACK, and the release gives the final two codes.
    fBar->setSliderDown(true);
    fBar->setSliderPosition(1234);
    fBar->setSliderPosition(2000);
    EXPECT_EQ(fBar->value(), 2000) << "the thumb follows the mouse";
    fBar->setSliderDown(false);
    EXPECT_EQ(Scrolls(), (Codes{{SB_THUMBTRACK, 1234},
                                {SB_THUMBTRACK, 2000},
                                {SB_THUMBPOSITION, 2000},
                                {SB_ENDSCROLL, 2000}}));
    EXPECT_EQ(fBar->value(), 0) << "ignored by the control, the thumb springs back";
    EXPECT_EQ(fControl.VertScrollInfo().Pos, 0);
}

TEST_F(Scrolling, ThumbReleaseReportedTheControlsAnswerInsteadOfWhereTheUserLetGo) {
    // A control whose pixel offset holds a thumb position one unit short,
    // as rounding to pixels gives.
    struct OneShort : ProbeControl {
        using ProbeControl::ProbeControl;
        // The base call records the message first. The answer then sets 2999 for a thumb at 3000,
        // and SB_ENDSCROLL gets no answer.
        void WMVScroll(TWMScroll& m) override {
            ProbeControl::WMVScroll(m);
            if (m.ScrollCode == SB_THUMBTRACK || m.ScrollCode == SB_THUMBPOSITION)
                SetVertScrollInfo(0, 65535, 8556, m.Pos - 1, true);
        }
    } c(&fHost);
    QScrollBar* bar = c.VertScrollBar();
    c.SetVertScrollInfo(0, 65535, 8556, 0, true);
    bar->setSliderDown(true);
    bar->setSliderPosition(3000);
    // During the drag the bar and the control disagree on purpose: taking over 2999 at once would
    // pull the thumb away from the mouse.
    EXPECT_EQ(bar->sliderPosition(), 3000) << "the thumb stays under the mouse";
    EXPECT_EQ(c.VertScrollInfo().Pos, 2999);
    bar->setSliderDown(false);
    std::vector<std::pair<int, int>> codes;
    for (const auto& m : c.fScrolls)
        codes.emplace_back(m.ScrollCode, m.Pos);
    // The release must still carry 3000. Reporting 2999 would make this control answer 2998, one
    // unit further off.
    EXPECT_EQ(codes,
              (Codes{{SB_THUMBTRACK, 3000}, {SB_THUMBPOSITION, 3000}, {SB_ENDSCROLL, 3000}}));
    EXPECT_EQ(bar->value(), 2999) << "released, the thumb takes the control's position";
}

TEST_F(Scrolling, AValueSetOnTheBarItselfIsAThumbPositionRequest) {
    fBar->setValue(5000); // as the bar's own "Scroll here" does
    // With the slider not held down there is no tracking and no end code, just the single request.
    EXPECT_EQ(Scrolls(), (Codes{{SB_THUMBPOSITION, 5000}}));
    EXPECT_EQ(fBar->value(), 0);
}

TEST_F(Scrolling, AClickInThePageAreaPagesDown) {
    fHost.resize(400, 200);
    fHost.show();
    // The click needs a laid-out bar on screen, since its position is worked out from the bar's
    // real height.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fHost));
    // Forty pixels above the bottom lies past the arrow button, and with the thumb at the top it
    // is below the thumb, in the page area.
    QTest::mouseClick(fBar, Qt::LeftButton, {}, QPoint(8, fBar->height() - 40));
    ASSERT_FALSE(fControl.fScrolls.empty());
    EXPECT_EQ(fControl.fScrolls.front().ScrollCode, SB_PAGEDOWN);
    EXPECT_EQ(fBar->value(), 0);
}

TEST_F(Scrolling, TheControlMovesTheBarInAnswer) {
    struct Answering : ProbeControl {
        using ProbeControl::ProbeControl;
        void WMVScroll(TWMScroll& m) override {
            // A line down moves 100 from the current position, so the first action goes from 0 to
            // 100. Tracking codes are left unanswered, and the drag settles when SB_THUMBPOSITION
            // arrives with 3000.
            if (m.ScrollCode == SB_LINEDOWN)
                SetVertScrollInfo(0, 65535, 8556, VertScrollInfo().Pos + 100, true);
            if (m.ScrollCode == SB_THUMBPOSITION) SetVertScrollInfo(0, 65535, 8556, m.Pos, true);
        }
    } c(&fHost);
    c.SetVertScrollInfo(0, 65535, 8556, 0, true);
    c.VertScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(c.VertScrollBar()->value(), 100);
    c.VertScrollBar()->setSliderDown(true);
    c.VertScrollBar()->setSliderPosition(3000);
    c.VertScrollBar()->setSliderDown(false);
    EXPECT_EQ(c.VertScrollBar()->value(), 3000);
    EXPECT_EQ(c.VertScrollInfo().Pos, 3000);
}

TEST_F(Scrolling, WheelOverTheBarGoesToTheControl) {
    const QPoint local(8, 40);
    QWheelEvent e = Wheel(local, fBar->mapToGlobal(local), -120);
    // Sent straight to the bar, which must hand it on instead of scrolling itself; hence one wheel
    // message, no scroll code and an unmoved value.
    QCoreApplication::sendEvent(fBar, &e);
    ASSERT_EQ(fControl.fWheels.size(), 1u);
    EXPECT_EQ(fControl.fWheels[0].WheelDelta, -120);
    EXPECT_TRUE(fControl.fScrolls.empty());
    EXPECT_EQ(fBar->value(), 0);
}

TEST_F(Scrolling, WheelEventsComeFirstAndMarkTheMessageHandled) {
    struct Case {
        const char* name;
        int delta;
        bool wheelHandles, upHandles, downHandles;
        std::vector<std::string> calls;
        int result;
    };
    // OnMouseWheel sees the whole delta once. If it declines, the up or down handler runs once per
    // 120 units, so -240 gives two "down" calls. Result becomes 1 as soon as a handler takes the
    // event.
    const Case cases[] = {
        {"no handler takes it", 120, false, false, false, {"wheel 120", "up"}, 0},
        {"OnMouseWheel takes it", 120, true, true, true, {"wheel 120"}, 1},
        {"OnMouseWheelUp takes it", 120, false, true, false, {"wheel 120", "up"}, 1},
        {"OnMouseWheelDown takes it", -120, false, false, true, {"wheel -120", "down"}, 1},
        {"two notches", -240, false, false, false, {"wheel -240", "down", "down"}, 0},
    };
    for (const auto& k : cases) {
        // A new control per case keeps recorded messages and any partial wheel movement from
        // reaching the next one.
        ProbeControl c(&fHost);
        std::vector<std::string> calls;
        c.OnMouseWheel = [&](TObject*, TShiftState, int delta, TPoint, bool& handled) {
            calls.push_back("wheel " + std::to_string(delta));
            handled = k.wheelHandles;
        };
        c.OnMouseWheelUp = [&](TObject*, TShiftState, TPoint, bool& handled) {
            calls.push_back("up");
            handled = k.upHandles;
        };
        c.OnMouseWheelDown = [&](TObject*, TShiftState, TPoint, bool& handled) {
            calls.push_back("down");
            handled = k.downHandles;
        };
        QWheelEvent e = Wheel(QPoint(5, 5), c.mapToGlobal(QPoint(5, 5)), k.delta);
        QCoreApplication::sendEvent(&c, &e);
        EXPECT_EQ(calls, k.calls) << k.name;
        ASSERT_EQ(c.fWheels.size(), 1u) << k.name;
        EXPECT_EQ(c.fWheels[0].WheelDelta, k.delta) << k.name;
        EXPECT_EQ(c.fWheels[0].Result, k.result) << k.name;
        // The message carries screen coordinates, not the client point (5, 5).
        EXPECT_EQ(c.fWheels[0].Pos,
                  (TPoint{c.mapToGlobal(QPoint(5, 5)).x(), c.mapToGlobal(QPoint(5, 5)).y()}))
            << k.name;
    }
}

TEST_F(Scrolling, HalfNotchesAddUpToOneStep) {
    int ups = 0;
    fControl.OnMouseWheelUp = [&](TObject*, TShiftState, TPoint, bool&) { ++ups; };
    // Both events go to the same control, as 60 + 60 = 120 makes one step. Dropping each half
    // would count 0, and rounding each up would count 2.
    for (int i = 0; i < 2; ++i) {
        QWheelEvent e = Wheel(QPoint(5, 5), fControl.mapToGlobal(QPoint(5, 5)), 60);
        QCoreApplication::sendEvent(&fControl, &e);
    }
    EXPECT_EQ(ups, 1);
}

} // namespace
