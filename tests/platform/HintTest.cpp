// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// Hints: the tooltip event becomes CMHintShow, whose hint record decides
// the text and the hide time-out of the hint window.
#include "ProbeControl.h"

#include <colorwheel/platform/GlobalSettings.h>

#include <gtest/gtest.h>

#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

namespace {

// Sets the hide time-out from the global settings, as the palette does.
class HintControl : public ProbeControl {
public:
    using ProbeControl::ProbeControl;

protected:
    // The setting is read anew for each hint, so a change applies from the next one on. The text,
    // position and rectangle are left as they came.
    void CMHintShow(THintInfo& HintInfo) override {
        HintInfo.HideTimeout = IEGlobalSettings().CustomHintTimeout();
    }
};

class Hints : public ::testing::Test {
protected:
    QWidget fHost;
    // Declared after the host and so destroyed before it. In the other order the host would try to
    // delete a child that is a member and not on the heap.
    HintControl fControl{&fHost};
    std::vector<THintInfo> fShown;
    THintWindowShow fSaved;

    void SetUp() override {
        fControl.fStyle = WS_BORDER;
        fControl.SetBounds(10, 10, 100, 50);
        fControl.SetShowHint(true);
        fControl.SetHint("Red\r\n#FF0000");
        fHost.resize(200, 100);
        fHost.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fHost));
        // Installed once the window is exposed. The hook records hints instead of showing them,
        // and the earlier one is kept because this one captures the fixture.
        fSaved = SetHintWindowShow([this](const THintInfo& info, QWidget& w) {
            EXPECT_EQ(&w, &fControl);
            fShown.push_back(info);
        });
    }
    void TearDown() override {
        SetHintWindowShow(fSaved);
        // The setting is global and the first test expects 10000, so it is put back here.
        IEGlobalSettings().SetCustomHintTimeout(10000);
    }
    // Sends the tooltip event directly, which spares the wait for Qt's hover delay. The handler
    // has run by the time this returns.
    void Hover() {
        const QPoint local(20, 20);
        QHelpEvent e(QEvent::ToolTip, local, fControl.mapToGlobal(local));
        QCoreApplication::sendEvent(&fControl, &e);
    }
};

TEST_F(Hints, ShownThroughCMHintShowWithTheCustomHintTimeout) {
    Hover();
    ASSERT_EQ(fShown.size(), 1u);
    EXPECT_EQ(fShown[0].HintStr, "Red\r\n#FF0000");
    EXPECT_EQ(fShown[0].HideTimeout, 10000);
    EXPECT_EQ(fShown[0].CursorRect, fControl.ClientRect());
    const QPoint g = fControl.mapToGlobal(QPoint(20, 20));
    EXPECT_EQ(fShown[0].HintPos, (TPoint{g.x(), g.y()}));

    IEGlobalSettings().SetCustomHintTimeout(2500);
    Hover();
    ASSERT_EQ(fShown.size(), 2u);
    EXPECT_EQ(fShown[1].HideTimeout, 2500) << "the next hint takes the changed setting";
}

TEST_F(Hints, NoHintWithoutShowHintOrText) {
    fControl.SetShowHint(false);
    Hover();
    fControl.SetShowHint(true);
    // Now hints are on and only the text is missing.
    fControl.SetHint("");
    Hover();
    EXPECT_TRUE(fShown.empty());
}

TEST_F(Hints, WithoutAnOverrideThePlatformDefaultTimeoutApplies) {
    ProbeControl plain(&fHost);
    plain.SetShowHint(true);
    plain.SetHint("x");
    plain.SetBounds(120, 10, 50, 50);
    // Replaces the fixture's hook, which insists on fControl as the widget.
    SetHintWindowShow([this](const THintInfo& info, QWidget&) { fShown.push_back(info); });
    const QPoint local(5, 5);
    QHelpEvent e(QEvent::ToolTip, local, plain.mapToGlobal(local));
    QCoreApplication::sendEvent(&plain, &e);
    ASSERT_EQ(fShown.size(), 1u);
    EXPECT_EQ(fShown[0].HideTimeout, -1);
}

TEST_F(Hints, TheRealHintWindowShowsTheTextAndCancelHintHidesIt) {
    // A null hook selects the real hint window.
    SetHintWindowShow(nullptr);
    Hover();
    EXPECT_TRUE(QToolTip::isVisible());
    // The line break arrives as CR LF and is shown as a plain LF.
    EXPECT_EQ(QToolTip::text(), QString("Red\n#FF0000"));
    CancelHint();
    // QToolTip hides after a short delay, so this polls.
    QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 5000);
}

} // namespace
