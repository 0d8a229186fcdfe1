// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// The color button with the real dialogs in their modal loops: the system
// color dialog worked through its own widgets, and the palette dialog.
#include <colorwheel/controls/iexColorButton.h>

#include "ProbeButton.h"
#include "tests/ModalAnswer.h"
#include <colorwheel/controls/PaletteDialog.h>
#include <colorwheel/controls/iexColorPalette.h>
#include <colorwheel/platform/GlobalSettings.h>

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// Both events of the button go into one log, so a test can check their order as well as their
// number. The form owns the button.
class ColorButtonDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        IEGlobalSettings().SetColorDialogCustomColors({});
        form.setGeometry(100, 80, 300, 200);
        button = new ProbeButton(&form);
        button->move(10, 10);
        button->OnChange = [this](TObject*) { log.push_back("change"); };
        button->OnSelectColor = [this](TObject*) { log.push_back("select"); };
        form.show();
        // Clicks and global positions need a window that is really on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    void Click(Qt::KeyboardModifiers Modifiers = {}) {
        QTest::mouseClick(button, Qt::LeftButton, Modifiers, QPoint(5, 5));
    }

    QWidget form;
    ProbeButton* button{nullptr};
    Log log;
};

// The HTML code field of the dialog: the one line edit that is no spin box's.
QLineEdit* htmlEdit(QColorDialog& dialog) {
    // The field is told apart by its text, which starts with '#'. Callers must check for null.
    for (QLineEdit* e : dialog.findChildren<QLineEdit*>())
        if (e->text().startsWith('#')) return e;
    return nullptr;
}

QPushButton* dialogButton(QColorDialog& dialog, QDialogButtonBox::StandardButton which) {
    auto* box = dialog.findChild<QDialogButtonBox*>();
    return box ? box->button(which) : nullptr;
}

TEST_F(ColorButtonDialogTest, RealDialogPickedThroughItsHtmlField) {
    QPoint dialogPos;
    // The answer is set up before the click, because Click returns only once the dialog has
    // closed.
    answerModal<QColorDialog>([&](QColorDialog& d) {
        dialogPos = d.frameGeometry().topLeft();
        QLineEdit* html = htmlEdit(d);
        QPushButton* ok = dialogButton(d, QDialogButtonBox::Ok);
        ASSERT_TRUE(html && ok);
        // Selecting the old code makes the typed one replace it.
        html->selectAll();
        QTest::keyClicks(html, "#123456");
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    Click();
    // TColor keeps blue in the high byte, so #123456 becomes 0x563412.
    EXPECT_EQ(button->SelectedColor(), TColor{0x563412});
    EXPECT_EQ(button->PriorColor(), TColor{0x563412});
    EXPECT_EQ(log, (Log{"change", "select"}));
    // The button is 25 pixels high: 25 plus a gap of 2 gives 27.
    EXPECT_EQ(dialogPos, button->mapToGlobal(QPoint(-2, 27)));
}

TEST_F(ColorButtonDialogTest, RealDialogCancelledRaisesNothingButRepaints) {
    button->SetSelectedColor(clRed);
    log.clear();
    // The repaint that the new color asked for is flushed first, so that the count below covers
    // only the cancelled dialog.
    QCoreApplication::processEvents();
    button->Paints = 0;
    answerModal<QColorDialog>([&](QColorDialog& d) {
        QLineEdit* html = htmlEdit(d);
        QPushButton* cancel = dialogButton(d, QDialogButtonBox::Cancel);
        ASSERT_TRUE(html && cancel);
        html->selectAll();
        QTest::keyClicks(html, "#654321");
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    Click();
    QCoreApplication::processEvents();
    EXPECT_EQ(button->SelectedColor(), clRed);
    EXPECT_TRUE(log.empty());
    EXPECT_GE(button->Paints, 1);
}

TEST_F(ColorButtonDialogTest, CustomColorAddedInTheRealDialogIsKept) {
    answerModal<QColorDialog>([&](QColorDialog& d) {
        // Slot 6 is the seventh, hence ColorG. Its value is written blue first, so 0A, 0B, 0C
        // becomes 0C0B0A.
        QColorDialog::setCustomColor(6, QColor(0x0A, 0x0B, 0x0C));
        QPushButton* ok = dialogButton(d, QDialogButtonBox::Ok);
        ASSERT_TRUE(ok);
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    Click();
    ASSERT_EQ(button->CustomColors().Count(), 16);
    EXPECT_EQ(button->CustomColors()[6], "ColorG=0C0B0A");
    EXPECT_EQ(button->CustomColors()[0], "ColorA=D670DA");
}

// Offers a fixed palette through OnGetPalette.
class PaletteButtonTest : public ColorButtonDialogTest {
protected:
    void SetUp() override {
        // The base class creates the button, so it has to run before the handler is attached.
        ColorButtonDialogTest::SetUp();
        button->OnGetPalette = [this](TObject*, PRGBROW& palette, int& count) {
            // The dialog gets a pointer into the fixture's own array, which outlives it. The count
            // is read at each call, so a test may change numCol after SetUp.
            palette = entries.data();
            count = numCol;
        };
    }
    std::array<TRGB, 4> entries{MakeRGB(0x11, 0, 0), MakeRGB(0, 0x22, 0), MakeRGB(0, 0, 0x33),
                                MakeRGB(0x44, 0x44, 0x44)};
    int numCol{4};
};

// In a newly opened dialog the first Right lands on entry 0, so three of them reach entry 2.
// Return confirms it.
void pickByKeys(TIEPaletteDialog& d, int rights) {
    for (int i = 0; i < rights; ++i)
        QTest::keyClick(&d.PaletteControl(), Qt::Key_Right);
    QTest::keyClick(&d.PaletteControl(), Qt::Key_Return);
}

TEST_F(PaletteButtonTest, PalettePickLeavesPriorColorAlone) {
    button->SetEnableTransparency(true);
    button->SetSelectedColor(clRed);
    log.clear();
    answerModal<TIEPaletteDialog>([](TIEPaletteDialog& d) { pickByKeys(d, 3); });
    Click();
    EXPECT_EQ(button->SelectedColor(), TColor{0x330000});
    // Unlike a color from the system dialog, a palette pick does not become the prior color. The
    // first Shift click below goes to no color, and the second therefore returns to red, not to
    // 0x330000.
    EXPECT_EQ(button->PriorColor(), clRed);
    EXPECT_EQ(log, (Log{"change", "select"}));
    Click(Qt::ShiftModifier);
    Click(Qt::ShiftModifier);
    EXPECT_EQ(button->SelectedColor(), clRed);
}

TEST_F(PaletteButtonTest, ConfirmingTheSameEntryStillRaisesBothEvents) {
    button->SetSelectedColor(TColor{0x000011});
    log.clear();
    // One Right lands on entry 0, which is the color already selected, 0x000011.
    answerModal<TIEPaletteDialog>([](TIEPaletteDialog& d) { pickByKeys(d, 1); });
    Click();
    EXPECT_EQ(button->SelectedColor(), TColor{0x000011});
    EXPECT_EQ(log, (Log{"change", "select"}));
}

TEST_F(PaletteButtonTest, EscapeCancelsThePaletteDialog) {
    answerModal<TIEPaletteDialog>([](TIEPaletteDialog& d) {
        // The cursor is moved first, so that Escape has a pending choice to drop.
        QTest::keyClick(&d.PaletteControl(), Qt::Key_Right);
        QTest::keyClick(&d.PaletteControl(), Qt::Key_Escape);
    });
    Click();
    EXPECT_EQ(button->SelectedColor(), clWhite);
    EXPECT_TRUE(log.empty());
}

TEST_F(PaletteButtonTest, NoEntriesFallBackToTheSystemDialog) {
    // A count of 0 means there is no palette to offer. The dialog is rejected, so no event may
    // follow.
    numCol = 0;
    answerModal<QColorDialog>([](QColorDialog& d) { d.reject(); });
    Click();
    EXPECT_TRUE(log.empty());
}

} // namespace
