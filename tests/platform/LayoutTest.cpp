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
void SettleLayouts() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

TPanel* SwatchIn(QWidget* Parent) {
    auto* P = new TPanel(Parent);
    P->SetBounds(0, 0, 220, 96);
    P->SetAlignWithMargins(true);
    P->SetMargins({5, 0, 0, 5});
    return P;
}

class FlowPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        Flow.SetBevelOuter(bvNone);
        Flow.SetBounds(0, 0, 694, 310);
        for (int i = 0; i < 9; ++i)
            Swatches.push_back(SwatchIn(&Flow));
        ShowAndWait(Flow);
    }
    std::vector<QPoint> Positions() const {
        std::vector<QPoint> Result;
        for (const TPanel* P : Swatches)
            Result.emplace_back(P->Left(), P->Top());
        return Result;
    }
    TFlowPanel Flow;
    std::vector<TPanel*> Swatches;
};

TEST_F(FlowPanelTest, ThreeRowsOfThreeAtTheDesignWidth) {
    const std::vector<QPoint> Expected{{5, 0},     {230, 0}, {455, 0},   {5, 101},  {230, 101},
                                       {455, 101}, {5, 202}, {230, 202}, {455, 202}};
    EXPECT_EQ(Positions(), Expected);
    for (const TPanel* P : Swatches)
        EXPECT_EQ(P->Width(), 220);
}

TEST_F(FlowPanelTest, ReflowsWhenNarrowerAndWider) {
    Flow.SetWidth(460); // room for two with margins (2 x 225 = 450)
    std::vector<QPoint> Two;
    for (int i = 0; i < 9; ++i)
        Two.emplace_back(i % 2 == 0 ? 5 : 230, (i / 2) * 101);
    EXPECT_EQ(Positions(), Two);

    Flow.SetWidth(224); // narrower than one: each control still gets its own row
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(QPoint(Swatches[i]->Left(), Swatches[i]->Top()), QPoint(5, i * 101));

    Flow.SetWidth(900); // four fit in a row
    EXPECT_EQ(QPoint(Swatches[3]->Left(), Swatches[3]->Top()), QPoint(680, 0));
    EXPECT_EQ(QPoint(Swatches[4]->Left(), Swatches[4]->Top()), QPoint(5, 101));
}

TEST_F(FlowPanelTest, HiddenControlsTakeNoPlaceAndNewOnesJoinTheFlow) {
    Swatches[1]->hide();
    SettleLayouts();
    EXPECT_EQ(QPoint(Swatches[2]->Left(), Swatches[2]->Top()), QPoint(230, 0));
    EXPECT_EQ(QPoint(Swatches[4]->Left(), Swatches[4]->Top()), QPoint(5, 101));

    TPanel* Late = SwatchIn(&Flow);
    Late->show();
    SettleLayouts();
    EXPECT_EQ(QPoint(Late->Left(), Late->Top()), QPoint(455, 202));
}

TEST_F(FlowPanelTest, AutoScrollScrollsTheRowsPastTheHeight) {
    Flow.SetAutoScroll(true);
    SettleLayouts();
    ASSERT_NE(Flow.VertScrollBar(), nullptr);
    EXPECT_FALSE(Flow.VertScrollBar()->isVisible()); // three rows fit in 310

    Flow.SetHeight(150);
    SettleLayouts();
    QScrollBar& Bar = *Flow.VertScrollBar();
    ASSERT_TRUE(Bar.isVisible());
    EXPECT_EQ(Bar.geometry(), QRect(694 - 17, 0, 17, 150));
    EXPECT_EQ(Bar.maximum(), 303 - 150);
    Bar.setValue(101);
    SettleLayouts();
    EXPECT_EQ(QPoint(Swatches[3]->Left(), Swatches[3]->Top()), QPoint(5, 0));
    // The bar's width is off the rows: at 460 only one control fits beside it.
    Flow.SetWidth(460);
    SettleLayouts();
    EXPECT_EQ(Swatches[1]->Left(), 5);
    // The wheel scrolls the rows (over a child it reaches the panel too).
    Bar.setValue(0);
    QWheelEvent Wheel(QPointF(10, 10), Flow.mapToGlobal(QPointF(10, 10)), {}, QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&Flow, &Wheel);
    EXPECT_GT(Bar.value(), 0);

    Flow.SetAutoScroll(false);
    EXPECT_EQ(Flow.VertScrollBar(), nullptr);
}

TEST(FlowPanel, MarginsCountOnlyWhenAlignedWithMargins) {
    TFlowPanel Flow;
    Flow.SetBevelOuter(bvNone);
    Flow.SetBounds(0, 0, 300, 100);
    auto* A = new TPanel(&Flow);
    A->SetBounds(0, 0, 100, 20);
    A->SetMargins({10, 10, 10, 10});
    auto* B = new TPanel(&Flow);
    B->SetBounds(0, 0, 100, 20);
    ShowAndWait(Flow);
    EXPECT_EQ(Bounds(*A), QRect(0, 0, 100, 20));
    EXPECT_EQ(Bounds(*B), QRect(100, 0, 100, 20));
}

TEST(AlignLayout, TopControlsStackWithTheirMarginsAndClientFillsTheRest) {
    TForm Form;
    Form.resize(699, 577);
    Form.SetPadding({0, 0, 5, 5});
    auto* Top = new TPanel(&Form);
    Top->SetAlign(alTop);
    Top->SetHeight(169);
    auto* Caption = new TPanel(&Form);
    Caption->SetAlign(alTop);
    Caption->SetAlignWithMargins(true);
    Caption->SetMargins({9, 3, 3, 3});
    Caption->SetHeight(16);
    auto* Strip = new TPanel(&Form);
    Strip->SetAlign(alTop);
    Strip->SetAlignWithMargins(true);
    Strip->SetMargins({3, 0, 3, 3});
    Strip->SetHeight(68);
    auto* Rest = new TFlowPanel(&Form);
    Rest->SetAlign(alClient);
    ShowAndWait(Form);

    EXPECT_EQ(Bounds(*Top), QRect(0, 0, 694, 169));
    EXPECT_EQ(Bounds(*Caption), QRect(9, 172, 682, 16));
    EXPECT_EQ(Bounds(*Strip), QRect(3, 191, 688, 68));
    EXPECT_EQ(Bounds(*Rest), QRect(0, 262, 694, 310));

    Form.resize(799, 677);
    EXPECT_EQ(Bounds(*Top), QRect(0, 0, 794, 169));
    EXPECT_EQ(Bounds(*Rest), QRect(0, 262, 794, 410));
}

TEST(AlignLayout, BottomLeftAndRightTakeTheirEdgesBeforeClient) {
    TPanel Box;
    Box.SetBevelOuter(bvNone);
    Box.SetBounds(0, 0, 200, 100);
    // Created client first: the passes, not the child order, decide.
    auto* Client = new TPanel(&Box);
    Client->SetAlign(alClient);
    auto* Bottom = new TPanel(&Box);
    Bottom->SetAlign(alBottom);
    Bottom->SetHeight(10);
    auto* Left = new TPanel(&Box);
    Left->SetAlign(alLeft);
    Left->SetWidth(20);
    auto* Right = new TPanel(&Box);
    Right->SetAlign(alRight);
    Right->SetWidth(30);
    ShowAndWait(Box);
    EXPECT_EQ(Bounds(*Bottom), QRect(0, 90, 200, 10));
    EXPECT_EQ(Bounds(*Left), QRect(0, 0, 20, 90));
    EXPECT_EQ(Bounds(*Right), QRect(170, 0, 30, 90));
    EXPECT_EQ(Bounds(*Client), QRect(20, 0, 150, 90));
}

TEST(AlignLayout, RaisedBevelKeepsAlignedChildrenOffItsEdge) {
    TPanel Box; // raised bevel by default
    Box.SetBounds(0, 0, 100, 50);
    auto* Client = new TPanel(&Box);
    Client->SetAlign(alClient);
    ShowAndWait(Box);
    EXPECT_EQ(Bounds(*Client), QRect(1, 1, 98, 48));
}

TEST(AlignLayout, ChangingAlignAfterShowRelaysOut) {
    TPanel Box;
    Box.SetBevelOuter(bvNone);
    Box.SetBounds(0, 0, 200, 100);
    auto* Child = new TPanel(&Box);
    Child->SetBounds(10, 10, 50, 20);
    ShowAndWait(Box);
    EXPECT_EQ(Bounds(*Child), QRect(10, 10, 50, 20));
    Child->SetAlign(alClient);
    SettleLayouts();
    EXPECT_EQ(Bounds(*Child), QRect(0, 0, 200, 100));
}

struct AnchorCase {
    const char* Name;
    TAnchors Anchors;
    QRect AfterGrowing; // container 400 x 200 grown to 500 x 260
};

class AnchorsTest : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(AnchorsTest, KeepTheGapsToTheAnchoredEdges) {
    TPanel Box;
    Box.SetBevelOuter(bvNone);
    Box.SetBounds(0, 0, 400, 200);
    auto* Child = new TPanel(&Box);
    Child->SetBounds(300, 20, 80, 30);
    Child->SetAnchors(GetParam().Anchors);
    ShowAndWait(Box);
    EXPECT_EQ(Bounds(*Child), QRect(300, 20, 80, 30));
    Box.SetBounds(0, 0, 500, 260);
    EXPECT_EQ(Bounds(*Child), GetParam().AfterGrowing);
    Box.SetBounds(0, 0, 400, 200);
    EXPECT_EQ(Bounds(*Child), QRect(300, 20, 80, 30));
}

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
    TPanel Box;
    Box.SetBevelOuter(bvNone);
    Box.SetBounds(0, 0, 400, 200);
    auto* Child = new TPanel(&Box);
    Child->SetBounds(300, 20, 80, 30);
    Child->SetAnchors(akLeft | akTop | akRight);
    ShowAndWait(Box);
    Box.SetWidth(500);
    Child->SetBounds(10, 20, 100, 30); // right gap now 390
    Box.SetWidth(600);
    EXPECT_EQ(Bounds(*Child), QRect(10, 20, 200, 30));
}

} // namespace
