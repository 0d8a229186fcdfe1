// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// TColorDialog over QColorDialog: start color, confirmed color, custom colors
// written back on confirmation only, the show notification, and the real
// modal dialog answered from a timer.
#include <colorwheel/platform/ColorDialog.h>

#include <colorwheel/color/Exceptions.h>
#include <colorwheel/color/SysColors.h>
#include <colorwheel/platform/Application.h>

#include "tests/ModalAnswer.h"

#include <QColorDialog>
#include <gtest/gtest.h>

#include <string>

namespace {

// Installs a test answer for the duration of a test.
struct ScopedAnswer {
    // TestAnswer is static and so shared by all dialogs. Execute hands it the prepared
    // QColorDialog, and the bool it returns stands for confirming or cancelling.
    explicit ScopedAnswer(TColorDialog::TAnswer Answer) {
        TColorDialog::TestAnswer = std::move(Answer);
    }
    // Resets to null and not to an earlier answer, so two of these must not be nested. Without the
    // reset a later test would call a function whose captured locals are gone.
    ~ScopedAnswer() { TColorDialog::TestAnswer = nullptr; }
};

// The digits are blue, green, red: 000001 is a red of 1. Both lines end in CR LF, which the cancel
// test relies on when it compares the whole text.
const std::string TwoSlots = "ColorA=000001\r\nColorB=00FF00\r\n";

TEST(ColorDialog, ConfirmReturnsTheChosenPlainColor) {
    ScopedAnswer answer([](QColorDialog& d) {
        d.setCurrentColor(QColor(0x12, 0x34, 0x56));
        return true;
    });
    TColorDialog dialog;
    dialog.SetColor(clRed);
    EXPECT_TRUE(dialog.Execute());
    // Red 12, green 34 and blue 56 come back in reverse order, as 0x563412.
    EXPECT_EQ(dialog.Color(), TColor{0x563412});
}

TEST(ColorDialog, StartColorResolvesSystemColors) {
    TSysColorTable table = ClassicSysColors();
    // The low byte of a system color is its index in the table.
    table[clBtnFace & 0xFF] = 0x00332211;
    SetSysColors(table);
    QColor seen;
    ScopedAnswer answer([&](QColorDialog& d) {
        seen = d.currentColor();
        return false;
    });
    TColorDialog dialog;
    dialog.SetColor(clBtnFace);
    EXPECT_FALSE(dialog.Execute());
    // The table is global, so it is put back for the tests that follow.
    SetSysColors(ClassicSysColors());
    EXPECT_EQ(seen, QColor(0x11, 0x22, 0x33));
    // The dialog saw the resolved color, but after cancelling the property still holds the
    // symbolic value.
    EXPECT_EQ(dialog.Color(), clBtnFace);
}

TEST(ColorDialog, MissingSlotsOpenWhite) {
    QColor first, second, third;
    ScopedAnswer answer([&](QColorDialog&) {
        // Qt keeps the custom colors in static storage, so they are read while the dialog is being
        // answered. The text fills slots 0 and 1 only; slot 2 is the missing one.
        first = QColorDialog::customColor(0);
        second = QColorDialog::customColor(1);
        third = QColorDialog::customColor(2);
        return false;
    });
    TColorDialog dialog;
    dialog.CustomColors().SetText(TwoSlots);
    dialog.Execute();
    EXPECT_EQ(first, QColor(0x01, 0, 0));
    EXPECT_EQ(second, QColor(0, 0xFF, 0));
    EXPECT_EQ(third, QColor(Qt::white));
}

// The text had two lines and comes back with sixteen. Slot 1 takes the color set in the dialog,
// slot 0 keeps its own, and the missing ones are written as white.
TEST(ColorDialog, ConfirmWritesBackAllSixteenSlots) {
    ScopedAnswer answer([](QColorDialog&) {
        QColorDialog::setCustomColor(1, QColor(0x0A, 0x0B, 0x0C));
        return true;
    });
    TColorDialog dialog;
    dialog.CustomColors().SetText(TwoSlots);
    ASSERT_TRUE(dialog.Execute());
    // Stops here on another count, because the lines below index up to 15.
    ASSERT_EQ(dialog.CustomColors().Count(), 16);
    EXPECT_EQ(dialog.CustomColors()[0], "ColorA=000001");
    EXPECT_EQ(dialog.CustomColors()[1], "ColorB=0C0B0A");
    EXPECT_EQ(dialog.CustomColors()[2], "ColorC=FFFFFF");
    EXPECT_EQ(dialog.CustomColors()[15], "ColorP=FFFFFF");
}

// The answer changes a custom color and the current color before it cancels, so there is something
// to discard. The text must stay at its two lines and not grow to sixteen.
TEST(ColorDialog, CancelLeavesColorAndCustomColorsAlone) {
    ScopedAnswer answer([](QColorDialog& d) {
        QColorDialog::setCustomColor(0, QColor(Qt::black));
        d.setCurrentColor(Qt::blue);
        return false;
    });
    TColorDialog dialog;
    dialog.SetColor(clRed);
    dialog.CustomColors().SetText(TwoSlots);
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.Color(), clRed);
    EXPECT_EQ(dialog.CustomColors().Text(), TwoSlots);
}

TEST(ColorDialog, ShowNotificationComesOnceWithTheWindowBeforeTheUser) {
    int shows = 0;
    bool windowCreated = false;
    bool answeredAfterShow = false;
    TColorDialog dialog;
    dialog.SetTag(42);
    dialog.OnShow = [&](TObject* sender) {
        ++shows;
        auto* self = dynamic_cast<TColorDialog*>(sender);
        // A failing ASSERT leaves only this handler, not the test; it still keeps the null pointer
        // from being used below.
        ASSERT_EQ(self, &dialog);
        ASSERT_NE(self->Window(), nullptr);
        // Qt sets this attribute once the native window exists, so the handler can already move
        // it.
        windowCreated = self->Window()->testAttribute(Qt::WA_WState_Created);
        EXPECT_EQ(self->Tag(), 42);
        self->Window()->move(30, 40);
    };
    ScopedAnswer answer([&](QColorDialog& d) {
        // Records the order of the calls: the handler must have run exactly once before the answer
        // is asked for.
        answeredAfterShow = shows == 1;
        EXPECT_EQ(d.pos(), QPoint(30, 40));
        return true;
    });
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(shows, 1);
    EXPECT_TRUE(windowCreated);
    EXPECT_TRUE(answeredAfterShow);
    // The window is available only while Execute runs.
    EXPECT_EQ(dialog.Window(), nullptr);
}

TEST(ColorDialog, FailingShowHandlerGoesToTheApplicationAndTheDialogRuns) {
    std::string reported;
    // The handler captures a local string, and Application() outlives this test, so the handler
    // has to be removed again before the test ends.
    Application().OnException = [&](TObject*, const std::exception& e) { reported = e.what(); };
    TColorDialog dialog;
    dialog.OnShow = [](TObject*) { throw EIEException("no monitor"); };
    ScopedAnswer answer([](QColorDialog& d) {
        d.setCurrentColor(QColor(1, 2, 3));
        return true;
    });
    EXPECT_TRUE(dialog.Execute());
    Application().OnException = nullptr;
    EXPECT_EQ(reported, "no monitor");
    EXPECT_EQ(dialog.Color(), TColor{0x030201});
}

// The real modal loop, answered through the application's active modal widget.
TEST(ColorDialog, RealDialogAnsweredByTimer) {
    // No ScopedAnswer here, so Execute runs the modal loop. It blocks until the dialog closes,
    // which is why each answerModal call comes before its Execute.
    TColorDialog dialog;
    dialog.CustomColors().SetText(TwoSlots);
    answerModal<QColorDialog>([](QColorDialog& d) {
        QColorDialog::setCustomColor(2, QColor(0x20, 0x30, 0x40));
        d.setCurrentColor(QColor(0xAB, 0xCD, 0xEF));
        d.accept();
    });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.Color(), TColor{0xEFCDAB});
    EXPECT_EQ(dialog.CustomColors()[1], "ColorB=00FF00");
    EXPECT_EQ(dialog.CustomColors()[2], "ColorC=403020");

    // The second run starts from the confirmed state and rejects, so both the color and the
    // sixteen lines must equal this copy.
    const std::string confirmed = dialog.CustomColors().Text();
    answerModal<QColorDialog>([](QColorDialog& d) {
        QColorDialog::setCustomColor(2, QColor(Qt::black));
        d.reject();
    });
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.Color(), TColor{0xEFCDAB});
    EXPECT_EQ(dialog.CustomColors().Text(), confirmed);
}

} // namespace
