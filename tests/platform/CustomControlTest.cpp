// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// TCustomControl as an emulated window: frame and scroll bar outside the
// client area, client coordinates for the mouse, window creation once a
// parent exists or the control is shown as a window of its own, and paint
// passes into a client-sized image.
#define QTEST_QPA_MOUSE_HANDLING
#include "FixedSysColors.h"
#include "ProbeControl.h"

#include <colorwheel/platform/Application.h>

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>

#include <stdexcept>

namespace {

using Log = std::vector<std::string>;

/// The log without the mouse moves and crossings that a simulated click brings along.
Log clicks(const Log& log) {
    // Drops every entry that starts with "move" and the exact words "enter" and "leave". What is
    // left keeps its order, so whole logs can be compared: "move 9,9" goes, "down 0 10,20" stays.
    Log out;
    for (const auto& e : log)
        if (e.rfind("move", 0) != 0 && e != "enter" && e != "leave") out.push_back(e);
    return out;
}

TEST(CustomControl, BorderAndShownScrollBarLieOutsideTheClientArea) {
    QWidget host;
    ProbeControl c(&host);
    c.fStyle = WS_BORDER;
    c.SetBounds(0, 0, 369, 128);
    // WS_BORDER takes one pixel from each side: 369 - 2 = 367 and 128 - 2 = 126.
    EXPECT_EQ(c.ClientWidth(), 367);
    EXPECT_EQ(c.ClientHeight(), 126);
    c.ShowVertScrollBar(true);
    EXPECT_TRUE(c.VertScrollBarVisible());
    // The bar takes 17 pixels from the width only, 367 - 17 = 350, while the height stays at 126.
    EXPECT_EQ(c.ClientWidth(), 350);
    EXPECT_EQ(c.ClientHeight(), 126);
    EXPECT_EQ(c.ClientRect(), (TRect{0, 0, 350, 126}));
    // The bar is carved out of the client area, so the outer size must not move.
    EXPECT_EQ(c.Width(), 369);
    EXPECT_EQ(c.Height(), 128);
    host.resize(400, 200);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    // In widget coordinates the bar starts after the left border and the client columns, 1 + 350 =
    // 351. It ends at 351 + 17 = 368, which leaves the last of the 369 columns to the border.
    EXPECT_EQ(c.VertScrollBar()->geometry(), QRect(351, 1, 17, 126));
    EXPECT_TRUE(c.VertScrollBar()->isVisible());
}

TEST(CustomControl, ClientEdgeIsTwoPixelsAndBothFramesAdd) {
    QWidget host;
    ProbeControl c(&host);
    c.SetBounds(0, 0, 100, 50);
    c.fExStyle = WS_EX_CLIENTEDGE;
    // Two pixels on each side: 100 - 4 = 96 and 50 - 4 = 46.
    EXPECT_EQ(c.ClientWidth(), 96);
    EXPECT_EQ(c.ClientHeight(), 46);
    c.fStyle = WS_BORDER;
    // The frames add up to three pixels a side, so 100 - 6 = 94.
    EXPECT_EQ(c.ClientWidth(), 94);
    // No window has been created here, so each change of the style fields shows in the client size
    // at once. After creation it takes RecreateWnd, as a later test checks.
    c.fStyle = 0;
    c.fExStyle = 0;
    EXPECT_EQ(c.ClientWidth(), 100);
}

TEST(CustomControl, MouseEventsArriveInClientCoordinates) {
    QWidget host;
    ProbeControl c(&host);
    c.fStyle = WS_BORDER;
    c.SetBounds(10, 10, 369, 128);
    c.ShowVertScrollBar(true);
    struct Down {
        TObject* sender;
        TMouseButton button;
        TShiftState shift;
        int x, y;
    };
    // Keeps the arguments of the OnMouseDown event, so that sender, button and shift state can be
    // checked apart from the text log.
    std::vector<Down> downs;
    c.OnMouseDown = [&](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        downs.push_back({s, b, sh, x, y});
    };
    host.resize(400, 200);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    // Showing the window may already have logged something, so the log starts afresh before the
    // simulated input.
    c.fLog.clear();
    // QTest takes widget coordinates, and the one-pixel border is subtracted on the way: 11,21
    // arrives as 10,20.
    QTest::mouseClick(&c, Qt::LeftButton, {}, QPoint(11, 21));
    // This hits the last client pixel. The client area is 350 x 126, so widget point 350,126
    // becomes 349,125, just left of the scroll bar. The right button gives a down and an up but no
    // click.
    QTest::mouseClick(&c, Qt::RightButton, {}, QPoint(350, 126));
    EXPECT_EQ(clicks(c.fLog),
              (Log{"down 0 10,20", "click", "up 0 10,20", "down 1 349,125", "up 1 349,125"}));
    ASSERT_EQ(downs.size(), 2u);
    EXPECT_EQ(downs[0].sender, &c);
    EXPECT_EQ(downs[0].button, mbLeft);
    // The shift state of a press already contains the button that goes down.
    EXPECT_EQ(downs[0].shift, TShiftState(ssLeft));
    EXPECT_EQ(downs[0].x, 10);
    EXPECT_EQ(downs[0].y, 20);
    EXPECT_EQ(downs[1].button, mbRight);
    EXPECT_EQ(downs[1].shift, TShiftState(ssRight));
}

TEST(CustomControl, PressOnTheFrameIsNotAClientPressButACapturedDragReportsOutside) {
    QWidget host;
    ProbeControl c(&host);
    c.fStyle = WS_BORDER;
    c.SetBounds(10, 10, 100, 50);
    host.resize(200, 100);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    c.fLog.clear();
    // Column 0 is the left border, so neither a down nor an up nor a click may be logged.
    QTest::mouseClick(&c, Qt::LeftButton, {}, QPoint(0, 20));
    EXPECT_EQ(clicks(c.fLog), Log{});

    // The press lands inside the client area and captures the mouse. The release at 150,70 is
    // beyond the 100 x 50 control, yet it is still reported, less the border, as 149,69. The click
    // is left out because the button came up outside.
    QTest::mousePress(&c, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&c, Qt::LeftButton, {}, QPoint(150, 70));
    EXPECT_EQ(clicks(c.fLog), (Log{"down 0 4,4", "up 0 149,69"}))
        << "no click outside the client area";
}

TEST(CustomControl, DoubleClickRaisesDblClickThenADoubleMouseDown) {
    QWidget host;
    ProbeControl c(&host);
    c.SetBounds(0, 0, 50, 50);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    c.fLog.clear();
    // The first press and release make an ordinary click. The second press raises the double click
    // before its own mouse down, which carries the double mark, and it brings no second click.
    QTest::mouseDClick(&c, Qt::LeftButton, {}, QPoint(7, 8));
    EXPECT_EQ(clicks(c.fLog), (Log{"down 0 7,8", "click", "up 0 7,8", "dblclick",
                                   "down 0 7,8 double", "up 0 7,8"}));
}

class Derived : public ProbeControl {
public:
    // The style is set in the body, after the base constructor has finished. A window created by
    // the base constructor would miss this border, and a virtual call made there would not reach
    // overrides of this class.
    explicit Derived(QWidget* Parent) : ProbeControl(Parent) { fStyle = WS_BORDER; }
};

TEST(CustomControl, CreateWndRunsOnceTheDerivedClassIsComplete) {
    QWidget host;
    host.resize(200, 100);
    Derived c(&host);
    // Having a parent at construction is not enough: creation waits for the event loop, by which
    // time the whole object is built.
    EXPECT_FALSE(c.HandleAllocated());
    QCoreApplication::processEvents();
    EXPECT_TRUE(c.HandleAllocated());
    EXPECT_EQ(c.fCreateWnds, 1) << "the override ran";
    // Once the window exists, neither an explicit request nor further event processing may create
    // another.
    c.HandleNeeded();
    QCoreApplication::processEvents();
    EXPECT_EQ(c.fCreateWnds, 1);
}

TEST(CustomControl, CreateWndRunsWhenAParentArrivesAndRecreateWndReadsTheFrameAgain) {
    QWidget host;
    ProbeControl c;
    c.resize(60, 30);
    QCoreApplication::processEvents();
    // Both ways to a window, the event loop and the direct request, have to do nothing while there
    // is no parent.
    c.HandleNeeded();
    EXPECT_FALSE(c.HandleAllocated()) << "no window without a parent";
    // Here the object is already complete, so the window comes at once, without a turn of the
    // event loop.
    c.setParent(&host);
    EXPECT_TRUE(c.HandleAllocated());
    EXPECT_EQ(c.fCreateWnds, 1);
    // A style change after creation stays unseen until RecreateWnd runs CreateWnd a second time.
    // Only then does the width drop from 60 to 58.
    c.fStyle = WS_BORDER;
    EXPECT_EQ(c.ClientWidth(), 60) << "the frame was read at creation";
    c.RecreateWnd();
    EXPECT_EQ(c.fCreateWnds, 2);
    EXPECT_EQ(c.ClientWidth(), 58);
    // Losing the parent takes the window away again.
    c.setParent(nullptr);
    EXPECT_FALSE(c.HandleAllocated());
}

TEST(CustomControl, CreateWndRunsOnceAParentlessControlIsShownAsAWindowOfItsOwn) {
    QWidget host;
    ProbeControl c;
    // Has to be set before show(), since the frame is read when the window is created.
    c.fStyle = WS_BORDER;
    c.resize(60, 30);
    QCoreApplication::processEvents();
    EXPECT_FALSE(c.HandleAllocated()) << "no window while hidden";
    c.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&c));
    EXPECT_TRUE(c.HandleAllocated());
    EXPECT_EQ(c.fCreateWnds, 1);
    EXPECT_EQ(c.ClientWidth(), 58) << "the frame was read";
    c.hide();
    c.show();
    c.setParent(&host);
    EXPECT_EQ(c.fCreateWnds, 1) << "neither showing again nor a parent makes a second window";

    // This control is never shown and has no parent, so the request for its native id is the only
    // thing that can create the window.
    ProbeControl asked;
    (void)asked.winId();
    EXPECT_TRUE(asked.HandleAllocated()) << "its native window asked for";
    EXPECT_EQ(asked.fCreateWnds, 1);
}

TEST(CustomControl, ResizeFollowsTheWindowAndTheScrollBar) {
    QWidget host;
    ProbeControl c(&host);
    int resizes = 0;
    c.OnResize = [&](TObject*) { ++resizes; };
    c.SetBounds(0, 0, 40, 40);
    EXPECT_EQ(resizes, 0) << "no window yet";
    // Creating the window does not count as a resize: the total is still only 1 after the width
    // has gone from 40 to 50. Setting 50 again changes nothing and raises nothing.
    c.HandleNeeded();
    c.SetWidth(50);
    c.SetWidth(50);
    EXPECT_EQ(resizes, 1);
    // The outer size stays the same, but the client area shrinks, and that raises the event.
    // Repeating the call is silent.
    c.ShowVertScrollBar(true);
    c.ShowVertScrollBar(true);
    EXPECT_EQ(resizes, 2);
    c.ShowVertScrollBar(false);
    EXPECT_EQ(resizes, 3);
}

TEST(CustomControl, RenderClientPaintsAClientSizedImageErasedWithColor) {
    FixedSysColors colors;
    QWidget host;
    ProbeControl c(&host);
    c.fStyle = WS_BORDER;
    // Less the border this leaves a client area of 6 x 3, the size of the image and of the clip
    // rectangle.
    c.SetBounds(0, 0, 8, 5);
    c.SetColor(clBlue);
    TRect clip;
    c.fPaint = [&] {
        clip = c.Canvas().ClipRect();
        c.Canvas().Brush.Color = clRed;
        // Right and bottom are exclusive, so this fills columns 1 and 2 of row 1 and gives
        // "brrbbb".
        c.Canvas().FillRect({1, 1, 3, 2});
    };
    const QImage img = c.RenderClient();
    EXPECT_EQ(clip, (TRect{0, 0, 6, 3}));
    EXPECT_EQ(pixelGrid(img, {{clBlue, 'b'}, {clRed, 'r'}}),
              (std::vector<std::string>{"bbbbbb", "brrbbb", "bbbbbb"}));

    // With csOpaque set and a paint handler that draws nothing, the pixels of the previous pass
    // must survive. The result therefore equals the earlier image, red patch included.
    c.SetControlStyle(c.ControlStyle() | csOpaque);
    c.fPaint = [] {};
    EXPECT_EQ(c.RenderClient(), img) << "an opaque control is not erased";
}

TEST(CustomControl, OnScreenTheFrameSurroundsTheClientImage) {
    // The edge is drawn in system colors, so a fixed table is needed for the expected letters to
    // hold on every machine.
    FixedSysColors colors;
    QWidget host;
    ProbeControl c(&host);
    c.fExStyle = WS_EX_CLIENTEDGE;
    // The two-pixel edge leaves a client area of 4 x 2.
    c.SetBounds(0, 0, 8, 6);
    c.SetColor(clRed);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    const QImage shot = c.grab().toImage();
    // The outer ring is shadow at the top and left and highlight at the bottom and right. The
    // inner ring is dark shadow and light in the same way. The top right and bottom left corners
    // of each ring take the bottom and right color.
    EXPECT_EQ(pixelGrid(shot, {{clRed, 'r'},
                               {FixedHighlight, 'H'},
                               {FixedLight, 'L'},
                               {FixedShadow, 'S'},
                               {FixedDarkShadow, 'D'}}),
              (std::vector<std::string>{"SSSSSSSH", "SDDDDDLH", "SDrrrrLH", "SDrrrrLH", "SLLLLLLH",
                                        "HHHHHHHH"}));
}

TEST(CustomControl, APartialPaintShowsItsPartOfTheClientAndAFullOneAllOfIt) {
    FixedSysColors colors;
    QWidget host;
    ProbeControl c(&host);
    c.fExStyle = WS_EX_CLIENTEDGE;
    c.SetBounds(0, 0, 8, 6);
    c.SetColor(clRed);
    c.fPaint = [&] {
        c.Canvas().Brush.Color = clBlue;
        c.Canvas().FillRect({0, 0, 1, 2});
    };
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    QImage shot(c.size(), QImage::Format_RGB32);
    // Black is neither a client color nor one of the edge letters, so pixels that the partial
    // paint leaves alone show up as 'k'.
    shot.fill(Qt::black);
    // Client columns 0 and 1 of the client's two rows, inside the 2-pixel edge.
    c.render(&shot, QPoint(2, 2), QRegion(2, 2, 2, 2));
    // Only the four pixels of the region change: the blue column and one red column beside it. The
    // edge and the other two client columns stay black.
    EXPECT_EQ(pixelGrid(shot, {{clBlack, 'k'}, {clRed, 'r'}, {clBlue, 'b'}}),
              (std::vector<std::string>{"kkkkkkkk", "kkkkkkkk", "kkbrkkkk", "kkbrkkkk", "kkkkkkkk",
                                        "kkkkkkkk"}));
    // Without a region the whole widget is drawn, which covers all the black left by the first
    // pass.
    c.render(&shot);
    EXPECT_EQ(pixelGrid(shot, {{clRed, 'r'},
                               {clBlue, 'b'},
                               {FixedHighlight, 'H'},
                               {FixedLight, 'L'},
                               {FixedShadow, 'S'},
                               {FixedDarkShadow, 'D'}}),
              (std::vector<std::string>{"SSSSSSSH", "SDDDDDLH", "SDbrrrLH", "SDbrrrLH", "SLLLLLLH",
                                        "HHHHHHHH"}));
}

TEST(CustomControl, AnErrorInPaintGoesToTheApplicationAndCopiesNothing) {
    QWidget host;
    ProbeControl c(&host);
    c.SetBounds(0, 0, 10, 10);
    std::string message;
    // The handler sits on the application object, which outlives this test, and it refers to
    // locals. It must be cleared before they go out of scope.
    Application().OnException = [&](TObject* sender, const std::exception& e) {
        EXPECT_EQ(sender, &c);
        message = e.what();
    };
    c.fPaint = [] { throw std::runtime_error("paint failed"); };
    // A direct call lets the exception through to the caller. The grab that follows goes through a
    // paint event, where the error is handed to OnException with the control as sender.
    EXPECT_THROW(c.RenderClient(), std::runtime_error);
    (void)c.grab();
    EXPECT_EQ(message, "paint failed");
    Application().OnException = nullptr;
}

TEST(CustomControl, ColorFollowsTheParentWhileParentColorIsOn) {
    QWidget host;
    ProbeControl outer(&host);
    ProbeControl inner(&outer);
    EXPECT_EQ(outer.Color(), clBtnFace);
    outer.SetColor(clRed);
    inner.SetParentColor(true);
    EXPECT_EQ(inner.Color(), clRed);
    // The color is followed and not copied once: a later change of the parent shows in the child.
    outer.SetColor(clBlue);
    EXPECT_EQ(inner.Color(), clBlue);
    inner.SetParentColor(false);
    EXPECT_EQ(inner.Color(), clBlue) << "keeps the color it had";
    inner.SetParentColor(true);
    // Setting a color of its own switches ParentColor off.
    inner.SetColor(clLime);
    EXPECT_FALSE(inner.ParentColor());
    EXPECT_EQ(inner.Color(), clLime);
}

TEST(CustomControl, ShowHintAndBiDiModeComeFromTheParentUntilSet) {
    QWidget host;
    ProbeControl outer(&host);
    ProbeControl inner(&outer);
    outer.SetShowHint(true);
    outer.SetBiDiMode(bdRightToLeft);
    EXPECT_TRUE(inner.ShowHint());
    EXPECT_EQ(inner.BiDiMode(), bdRightToLeft);
    // Setting the value directly also ends the link to the parent.
    inner.SetShowHint(false);
    EXPECT_FALSE(inner.ParentShowHint());
    EXPECT_FALSE(inner.ShowHint());
    // Ending the link by itself keeps the inherited right-to-left value, so the parent's next
    // change no longer gets through.
    inner.SetParentBiDiMode(false);
    outer.SetBiDiMode(bdLeftToRight);
    EXPECT_EQ(inner.BiDiMode(), bdRightToLeft);
}

TEST(CustomControl, EnabledIsTheControlsOwnSwitch) {
    QWidget host;
    ProbeControl c(&host);
    int changes = 0;
    struct Counting : ProbeControl {
        using ProbeControl::ProbeControl;
        // A local struct cannot use the test's local variables, so the counter comes in through
        // this pointer. It must be set before SetEnabled, because the override dereferences it.
        int* n{nullptr};
        void CMEnabledChanged() override { ++*n; }
    } counted(&host);
    counted.n = &changes;
    counted.SetEnabled(false);
    EXPECT_FALSE(counted.Enabled());
    EXPECT_EQ(changes, 1);
    host.setEnabled(false);
    EXPECT_TRUE(c.Enabled()) << "a disabled parent leaves the property alone";
    // Qt's own isEnabled also takes the parent into account, unlike the property.
    EXPECT_FALSE(c.isEnabled());
}

TEST(CustomControl, MouseEnterAndLeaveFollowTheClientArea) {
    QWidget host;
    ProbeControl c(&host);
    c.fStyle = WS_BORDER;
    c.SetBounds(20, 20, 60, 40);
    c.ShowVertScrollBar(true);
    host.resize(200, 100);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    // Parks the mouse on the host, outside the control at 20,20, so that the next move is a real
    // entry.
    QTest::mouseMove(&host, QPoint(5, 5));
    QCoreApplication::processEvents();
    c.fLog.clear();
    QTest::mouseMove(&c, QPoint(10, 10));
    QTest::mouseMove(&c, QPoint(12, 10));
    // The client area is 60 - 2 - 17 = 41 wide, so the bar begins at x = 42. The move to 55 is
    // over the bar and counts as leaving, although the mouse is still within the control.
    QTest::mouseMove(&c, QPoint(c.width() - 5, 10)); // over the scroll bar
    QTest::mouseMove(&c, QPoint(10, 10));
    QTest::mouseMove(&host, QPoint(150, 90));
    QCoreApplication::processEvents();
    EXPECT_EQ(c.fLog,
              (Log{"enter", "move 9,9", "move 11,9", "leave", "enter", "move 9,9", "leave"}));
}

TEST(CustomControl, FocusEntersAndExitsAndEveryControlOfTheWindowHearsOfTheMove) {
    QWidget host;
    ProbeControl a(&host);
    ProbeControl b(&host);
    ProbeControl noTab(&host);
    a.SetTabStop(true);
    b.SetTabStop(true);
    b.move(0, 50);
    noTab.move(0, 100);
    QWidget other;
    ProbeControl elsewhere(&other);
    host.show();
    host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    // Gives the focus to b first, so that the later call on a is a real change. The counters are
    // then reset.
    b.SetFocus();
    a.fLog.clear();
    a.fFocusChanges = noTab.fFocusChanges = elsewhere.fFocusChanges = 0;
    a.SetFocus();
    EXPECT_TRUE(a.Focused());
    b.SetFocus();
    EXPECT_FALSE(a.Focused());
    EXPECT_EQ(a.fLog, (Log{"focus in", "focus out"}));
    // Two moves, from b to a and back, and each is heard by every control in the host, even by
    // noTab, which took no part.
    EXPECT_EQ(a.fFocusChanges, 2);
    EXPECT_EQ(noTab.fFocusChanges, 2);
    EXPECT_EQ(elsewhere.fFocusChanges, 0) << "another window";
    noTab.SetFocus();
    EXPECT_TRUE(noTab.Focused()) << "without TabStop the control still takes the focus when told";
}

TEST(CustomControl, ClientAndScreenCoordinatesDifferByTheFrame) {
    QWidget host;
    ProbeControl c(&host);
    c.fExStyle = WS_EX_CLIENTEDGE;
    c.SetBounds(30, 40, 100, 50);
    const QPoint widgetOrigin = c.mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(c.ClientOrigin(), (TPoint{widgetOrigin.x() + 2, widgetOrigin.y() + 2}));
    // The two-pixel edge shifts the client origin, so 5,6 lies at 7,8 from the widget's own
    // corner.
    EXPECT_EQ(c.ClientToScreen({5, 6}), (TPoint{widgetOrigin.x() + 7, widgetOrigin.y() + 8}));
    EXPECT_EQ(c.ScreenToClient(c.ClientToScreen({5, 6})), (TPoint{5, 6}));
}

} // namespace
