// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// Placement of child controls by Align with margins, Anchors and the flow
// panel, on real shown containers.
#include "tests/QtPrinters.h"
#include "tests/platform/ShownControls.h"
#include <QScrollBar>
#include <QWheelEvent>
#include <colorwheel/platform/FlowPanel.h>
#include <colorwheel/platform/Form.h>
#include <colorwheel/platform/Panel.h>

#include <QtTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Lets posted layout requests run.
void settleLayouts() {
    // A null receiver means all objects of this thread. Only layout requests are delivered; other
    // posted events stay in the queue.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

// The parent owns the panel. Margins are given as left, top, right, bottom, so with its margins a
// swatch takes 225 x 101 pixels; the positions expected below are multiples of these.
TPanel* swatchIn(QWidget* parent) {
    auto* p = new TPanel(parent);
    p->SetBounds(0, 0, 220, 96);
    p->SetAlignWithMargins(true);
    p->SetMargins({5, 0, 0, 5});
    return p;
}

class FlowPanelTest : public ::testing::Test {
protected:
    // Without a bevel the rows start at (0, 0). Three swatches need 3 x 225 = 675 of the 694
    // pixels in width, and three rows 3 x 101 = 303 of the 310 in height.
    void SetUp() override {
        Flow.SetBevelOuter(bvNone);
        Flow.SetBounds(0, 0, 694, 310);
        for (int i = 0; i < 9; ++i)
            Swatches.push_back(swatchIn(&Flow));
        showAndWait(Flow);
    }
    std::vector<QPoint> Positions() const {
        std::vector<QPoint> result;
        for (const TPanel* p : Swatches)
            result.emplace_back(p->Left(), p->Top());
        return result;
    }
    TFlowPanel Flow;
    // In order of creation, which is also the order of the flow. Flow owns the panels.
    std::vector<TPanel*> Swatches;
};

TEST_F(FlowPanelTest, ThreeRowsOfThreeAtTheDesignWidth) {
    const std::vector<QPoint> expected{{5, 0},     {230, 0}, {455, 0},   {5, 101},  {230, 101},
                                       {455, 101}, {5, 202}, {230, 202}, {455, 202}};
    EXPECT_EQ(Positions(), expected);
    for (const TPanel* p : Swatches)
        EXPECT_EQ(p->Width(), 220);
}

TEST_F(FlowPanelTest, ReflowsWhenNarrowerAndWider) {
    Flow.SetWidth(460); // room for two with margins (2 x 225 = 450)
    std::vector<QPoint> two;
    // Column i % 2, row i / 2: the ninth swatch lands at (5, 404). That is past the panel's height
    // of 310, which does not limit the rows.
    for (int i = 0; i < 9; ++i)
        two.emplace_back(i % 2 == 0 ? 5 : 230, (i / 2) * 101);
    EXPECT_EQ(Positions(), two);

    Flow.SetWidth(224); // narrower than one: each control still gets its own row
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(QPoint(Swatches[i]->Left(), Swatches[i]->Top()), QPoint(5, i * 101));

    // Exactly 4 x 225, so a control that just reaches the right edge must still fit. The fourth
    // starts at 3 x 225 + 5 = 680.
    Flow.SetWidth(900); // four fit in a row
    EXPECT_EQ(QPoint(Swatches[3]->Left(), Swatches[3]->Top()), QPoint(680, 0));
    EXPECT_EQ(QPoint(Swatches[4]->Left(), Swatches[4]->Top()), QPoint(5, 101));
}

TEST_F(FlowPanelTest, HiddenControlsTakeNoPlaceAndNewOnesJoinTheFlow) {
    // The rows become 0 2 3, 4 5 6 and 7 8, which leaves the third place of the last row, (455,
    // 202), to the panel added below.
    Swatches[1]->hide();
    settleLayouts();
    EXPECT_EQ(QPoint(Swatches[2]->Left(), Swatches[2]->Top()), QPoint(230, 0));
    EXPECT_EQ(QPoint(Swatches[4]->Left(), Swatches[4]->Top()), QPoint(5, 101));

    TPanel* late = swatchIn(&Flow);
    // A child added to a parent that is already visible stays hidden until it is shown itself, and
    // hidden controls get no place.
    late->show();
    settleLayouts();
    EXPECT_EQ(QPoint(late->Left(), late->Top()), QPoint(455, 202));
}

TEST_F(FlowPanelTest, AutoScrollScrollsTheRowsPastTheHeight) {
    Flow.SetAutoScroll(true);
    settleLayouts();
    ASSERT_NE(Flow.VertScrollBar(), nullptr);
    EXPECT_FALSE(Flow.VertScrollBar()->isVisible()); // three rows fit in 310

    Flow.SetHeight(150);
    settleLayouts();
    QScrollBar& bar = *Flow.VertScrollBar();
    ASSERT_TRUE(bar.isVisible());
    // The bar takes 17 pixels at the right edge. The 677 left still hold three swatches (675), so
    // the rows stay as they were.
    EXPECT_EQ(bar.geometry(), QRect(694 - 17, 0, 17, 150));
    // The content is 3 x 101 = 303 high, the last row's bottom margin included, and 150 of it are
    // in view.
    EXPECT_EQ(bar.maximum(), 303 - 150);
    // One row's height, which brings the second row, starting with swatch 3, to the top.
    bar.setValue(101);
    settleLayouts();
    EXPECT_EQ(QPoint(Swatches[3]->Left(), Swatches[3]->Top()), QPoint(5, 0));
    // The bar's width is off the rows: at 460 only one control fits beside it.
    Flow.SetWidth(460);
    // 460 - 17 = 443 is less than the 450 two swatches need.
    settleLayouts();
    EXPECT_EQ(Swatches[1]->Left(), 5);
    // The wheel scrolls the rows (over a child it reaches the panel too).
    bar.setValue(0);
    // An angle of -120 is one notch of the wheel towards the user. With one swatch to a row the
    // content is 9 x 101 = 909 high, so there is room to scroll.
    QWheelEvent wheel(QPointF(10, 10), Flow.mapToGlobal(QPointF(10, 10)), {}, QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&Flow, &wheel);
    EXPECT_GT(bar.value(), 0);

    // VertScrollBar() becomes null here, so the reference taken above must not be used any
    // further.
    Flow.SetAutoScroll(false);
    EXPECT_EQ(Flow.VertScrollBar(), nullptr);
}

TEST(FlowPanel, MarginsCountOnlyWhenAlignedWithMargins) {
    TFlowPanel flow;
    flow.SetBevelOuter(bvNone);
    flow.SetBounds(0, 0, 300, 100);
    auto* a = new TPanel(&flow);
    a->SetBounds(0, 0, 100, 20);
    // Set without SetAlignWithMargins, so these have no effect; if they counted, the panel would
    // start at (10, 10).
    a->SetMargins({10, 10, 10, 10});
    auto* b = new TPanel(&flow);
    b->SetBounds(0, 0, 100, 20);
    showAndWait(flow);
    EXPECT_EQ(bounds(*a), QRect(0, 0, 100, 20));
    EXPECT_EQ(bounds(*b), QRect(100, 0, 100, 20));
}

TEST(AlignLayout, TopControlsStackWithTheirMarginsAndClientFillsTheRest) {
    TForm form;
    form.resize(699, 577);
    // Left, top, right, bottom: the controls share 694 x 572 of the form's 699 x 577.
    form.SetPadding({0, 0, 5, 5});
    auto* top = new TPanel(&form);
    top->SetAlign(alTop);
    top->SetHeight(169);
    auto* caption = new TPanel(&form);
    caption->SetAlign(alTop);
    caption->SetAlignWithMargins(true);
    caption->SetMargins({9, 3, 3, 3});
    caption->SetHeight(16);
    auto* strip = new TPanel(&form);
    strip->SetAlign(alTop);
    strip->SetAlignWithMargins(true);
    strip->SetMargins({3, 0, 3, 3});
    strip->SetHeight(68);
    auto* rest = new TFlowPanel(&form);
    rest->SetAlign(alClient);
    showAndWait(form);

    EXPECT_EQ(bounds(*top), QRect(0, 0, 694, 169));
    // Top is 169 + 3 = 172, width 694 - 9 - 3 = 682. The strip follows at 172 + 16 + 3 + 0 = 191,
    // and the rest at 191 + 68 + 3 = 262 with a height of 572 - 262 = 310.
    EXPECT_EQ(bounds(*caption), QRect(9, 172, 682, 16));
    EXPECT_EQ(bounds(*strip), QRect(3, 191, 688, 68));
    EXPECT_EQ(bounds(*rest), QRect(0, 262, 694, 310));

    // Both sides grow by 100. Controls aligned to the top take only the width, the client takes
    // both. The bounds are read without settling, so the resize itself must lay out.
    form.resize(799, 677);
    EXPECT_EQ(bounds(*top), QRect(0, 0, 794, 169));
    EXPECT_EQ(bounds(*rest), QRect(0, 262, 794, 410));
}

TEST(AlignLayout, BottomLeftAndRightTakeTheirEdgesBeforeClient) {
    TPanel box;
    box.SetBevelOuter(bvNone);
    box.SetBounds(0, 0, 200, 100);
    // Created client first: the passes, not the child order, decide.
    auto* client = new TPanel(&box);
    client->SetAlign(alClient);
    auto* bottom = new TPanel(&box);
    bottom->SetAlign(alBottom);
    bottom->SetHeight(10);
    auto* left = new TPanel(&box);
    left->SetAlign(alLeft);
    left->SetWidth(20);
    auto* right = new TPanel(&box);
    right->SetAlign(alRight);
    right->SetWidth(30);
    showAndWait(box);
    // The bottom control takes the full width first, so left and right are only 90 high. The
    // client keeps what remains, 200 - 20 - 30 = 150 by 90.
    EXPECT_EQ(bounds(*bottom), QRect(0, 90, 200, 10));
    EXPECT_EQ(bounds(*left), QRect(0, 0, 20, 90));
    EXPECT_EQ(bounds(*right), QRect(170, 0, 30, 90));
    EXPECT_EQ(bounds(*client), QRect(20, 0, 150, 90));
}

TEST(AlignLayout, RaisedBevelKeepsAlignedChildrenOffItsEdge) {
    TPanel box; // raised bevel by default
    box.SetBounds(0, 0, 100, 50);
    auto* client = new TPanel(&box);
    client->SetAlign(alClient);
    showAndWait(box);
    // One pixel of bevel on each side: 100 - 2 by 50 - 2.
    EXPECT_EQ(bounds(*client), QRect(1, 1, 98, 48));
}

TEST(AlignLayout, ChangingAlignAfterShowRelaysOut) {
    TPanel box;
    box.SetBevelOuter(bvNone);
    box.SetBounds(0, 0, 200, 100);
    auto* child = new TPanel(&box);
    child->SetBounds(10, 10, 50, 20);
    showAndWait(box);
    EXPECT_EQ(bounds(*child), QRect(10, 10, 50, 20));
    // Replaces the explicit bounds, which held as long as no alignment was set. The new layout is
    // only a posted request, hence the settling before the check.
    child->SetAlign(alClient);
    settleLayouts();
    EXPECT_EQ(bounds(*child), QRect(0, 0, 200, 100));
}

struct AnchorCase {
    const char* Name;
    TAnchors Anchors;
    QRect AfterGrowing; // container 400 x 200 grown to 500 x 260
};

class AnchorsTest : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(AnchorsTest, KeepTheGapsToTheAnchoredEdges) {
    TPanel box;
    box.SetBevelOuter(bvNone);
    box.SetBounds(0, 0, 400, 200);
    auto* child = new TPanel(&box);
    // In the box of 400 x 200 this leaves gaps of 300 on the left, 20 on the right, 20 at the top
    // and 150 at the bottom.
    child->SetBounds(300, 20, 80, 30);
    child->SetAnchors(GetParam().Anchors);
    showAndWait(box);
    EXPECT_EQ(bounds(*child), QRect(300, 20, 80, 30));
    box.SetBounds(0, 0, 500, 260);
    EXPECT_EQ(bounds(*child), GetParam().AfterGrowing);
    // Shrinking back must restore the exact bounds, so no rounding may build up over resizes.
    box.SetBounds(0, 0, 400, 200);
    EXPECT_EQ(bounds(*child), QRect(300, 20, 80, 30));
}

// The box grows by 100 x 60. Two opposite anchors stretch the control (80 + 100 = 180, 30 + 60 =
// 90), the far one alone moves it (20 + 60 = 80), and with neither it moves by half the growth:
// 300 + 50 and 20 + 30.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnchorsTest,
    ::testing::Values(AnchorCase{"LeftTop", akLeft | akTop, {300, 20, 80, 30}},
                      AnchorCase{"LeftTopRight", akLeft | akTop | akRight, {300, 20, 180, 30}},
                      AnchorCase{"TopRight", akTop | akRight, {400, 20, 80, 30}},
                      AnchorCase{
                          "AllFour", akLeft | akTop | akRight | akBottom, {300, 20, 180, 90}},
                      AnchorCase{"LeftBottom", akLeft | akBottom, {300, 80, 80, 30}},
                      AnchorCase{"None", 0, {350, 50, 80, 30}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(Anchors, AControlMovedByCodeKeepsItsNewPlace) {
    TPanel box;
    box.SetBevelOuter(bvNone);
    box.SetBounds(0, 0, 400, 200);
    auto* child = new TPanel(&box);
    child->SetBounds(300, 20, 80, 30);
    child->SetAnchors(akLeft | akTop | akRight);
    showAndWait(box);
    box.SetWidth(500);
    child->SetBounds(10, 20, 100, 30); // right gap now 390
    // The gaps are those of the last SetBounds: 600 - 10 - 390 = 200 wide. With the first right
    // gap of 20 it would come out as 570.
    box.SetWidth(600);
    EXPECT_EQ(bounds(*child), QRect(10, 20, 200, 30));
}

} // namespace
