// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// The window's additions on the offscreen platform: copy formats and the
// clipboard, paste, undo and redo, recent colors, drop on the button and the
// context menu. Settings live in a temporary folder for each test.
#define QTEST_QPA_MOUSE_HANDLING
#include "tests/ModalAnswer.h"
#include "tests/QtPrinters.h"
#include "tests/app/SchemeWindowTest.h"
#include <colorwheel/app/CopyFormatDialog.h>
#include <colorwheel/app/SchemeActions.h>
#include <colorwheel/app/SchemeHistory.h>
#include <colorwheel/app/SchemeReportDialog.h>
#include <colorwheel/app/Unit1.h>
#include <colorwheel/color/SysColors.h>
#include <colorwheel/controls/PaletteAdobe.h>
#include <colorwheel/controls/iexColorButton.h>
#include <colorwheel/controls/iexColorPalette.h>
#include <colorwheel/platform/Label.h>
#include <colorwheel/platform/ListBox.h>

#include <QClipboard>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// One row of the paste table: a text and the color ParsePastedColor must read from it. An empty
// Color means the text must be refused.
struct TPasteCase {
    const char* Text;
    std::optional<TColor> Color;
};

// TColor keeps red in the low byte and blue in the high one, so #FF8100 is 0x000081FF. The decimal
// row works the same way: 33023 is 0x80FF, red 255 and green 128. Refused rows sit next to
// accepted ones to mark the borders: a channel of 256, a missing channel, a value wider than 24
// bits, and hsl() with commas but no percent signs. An alpha part is accepted and dropped.
const TPasteCase PasteCases[] = {
    {"#FF8100", 0x000081FF},
    {"  #ff8100\n", 0x000081FF},
    {"FF8100", 0x000081FF},
    {"123456", 0x00563412}, // six digits are a hexadecimal code
    {"#F80", 0x000088FF},
    {"clRed", clRed},
    {"255 129 0", 0x000081FF},
    {"$000081FF", 0x000081FF},
    {"33023", 0x000080FF},
    {"rgb(255, 129, 0)", 0x000081FF},
    {"RGB( 1,2,3 )", 0x00030201},
    {"clBtnFace", ColorToRGB(clBtnFace)},
    {"rgb(256, 0, 0)", std::nullopt},
    {"rgb(1, 2)", std::nullopt},
    {"hello", std::nullopt},
    {"", std::nullopt},
    {"#GG0000", std::nullopt},
    {"clNone", std::nullopt},
    {"clTransparent", std::nullopt},
    {"$01000000", std::nullopt},
    // The CSS forms, the whole table of which is the color model's.
    {"rebeccapurple", 0x00993366},
    {"#FF810080", 0x000081FF},
    {"rgba(255 129 0 / 50%)", 0x000081FF},
    {"hsl(30.4, 100%, 50%)", 0x000081FF},
    {"hsl(30, 100, 50)", std::nullopt},
};

TEST(PastedColorTest, ReadsEveryColorFormAndNothingElse) {
    for (const TPasteCase& c : PasteCases)
        EXPECT_EQ(ParsePastedColor(c.Text), c.Color) << '"' << c.Text << '"';
}

// The round trip is text to color, color to text through the built-in format, and back to a color.
// It holds only if each format prints enough digits to restore the same 24 bits.
TEST(PastedColorTest, WhatIsPastedCopiesBackToTheSameColorInItsForm) {
    // A pasted text, and the built-in format of its form.
    const std::pair<const char*, const char*> pasted[] = {
        {"#DC143C", "HTML"},
        {"crimson", "HTML"},
        {"#F80", "HTML"},
        {"rgb(220, 20, 60)", "CSS rgb()"},
        {"rgb(86% 8% 24%)", "CSS rgb()"},
        {"hsl(348, 83%, 47%)", "HSL"},
        {"hsl(0.97turn 83 47)", "HSL"},
        {"220 20 60", "RGB values"},
        {"clTeal", "Delphi"},
        {"$003C14DC", "Delphi"},
    };
    for (const auto& [text, formatName] : pasted) {
        // The hue 0.97turn is 0.97 * 360 = 349.2 degrees, so this row also needs a fraction of a
        // degree to survive the copy.
        const std::optional<TColor> color = ParsePastedColor(text);
        ASSERT_TRUE(color) << text;
        std::string copyTemplate;
        for (const TCopyFormat& f : BuiltInCopyFormats())
            if (f.Name == formatName) copyTemplate = f.Template;
        // A name that matches no built-in format leaves the template empty. Stopping here reports
        // the missing format instead of a confusing mismatch further down.
        ASSERT_FALSE(copyTemplate.empty()) << formatName;
        const std::string copied = CopyText(copyTemplate, *color);
        // The colors are compared, not the texts, because the spelling may change: crimson goes in
        // as a name and comes back as a hexadecimal code.
        EXPECT_EQ(ParsePastedColor(copied), color) << text << " copied as " << copied;
    }
    // The decimal in the hue matters. Green 129 needs 30.4 degrees, since 30.4 / 60 * 255 is about
    // 129.2, while a hue cut to 30 would give about 127.5 and so another color.
    EXPECT_EQ(CopyText(CssHslToken, 0x000081FF), "hsl(30.4, 100%, 50%)");
}

TEST(CopyTextTest, TemplatesUseTheHintTokens) {
    EXPECT_EQ(CopyText("%HTML%", 0x000081FF), "#FF8100");
    EXPECT_EQ(CopyText("rgb(%RGB_R%, %RGB_G%, %RGB_B%)", 0x000081FF), "rgb(255, 129, 0)");
    // The saturation and value tokens run to 99, not 100, so pure red reads 0 99 99.
    EXPECT_EQ(CopyText("%HSV_H% %HSV_S% %HSV_V%", clRed), "0 99 99");
    // A system color is copied as the color it shows.
    EXPECT_EQ(CopyText("%HTML%", clBtnFace), CopyText("%HTML%", ColorToRGB(clBtnFace)));
}

// Copy puts two forms on the clipboard at once: text in the current copy format, and color data
// for programs that take a QColor.
TEST_F(SchemeWindowTest, CtrlCCopiesTheBaseColorAsTextAndColorData) {
    Key(Qt::Key_C);
    EXPECT_EQ(ClipboardText(), "#FF0000");
    EXPECT_EQ(ClipboardColor(), QColor(255, 0, 0));
}

TEST_F(SchemeWindowTest, CtrlCCopiesTheSelectedCellOfTheFocusedPalette) {
    Form->ColorPalette1->setFocus();
    // Cell 1 lies 30 degrees from the red base, which makes it #FF8100. Getting that instead of
    // the base shows that the focused palette's selection takes precedence over the base color.
    Form->ColorPalette1->SetSelectedIndex(1);
    Key(Qt::Key_C);
    EXPECT_EQ(ClipboardText(), "#FF8100");
    EXPECT_EQ(ClipboardColor(), QColor(255, 129, 0));
}

TEST_F(SchemeWindowTest, CtrlCCopiesTheCellUnderTheMouse) {
    // The mouse only has to rest on a cell; nothing is clicked or selected. Cell 4 is 120 degrees
    // from red, hence #00FF00.
    MoveMouse(Form->ColorPalette1, cellCentre(*Form->ColorPalette1, 4));
    ASSERT_EQ(Form->ColorPalette1->IndexUnderCursor(), 4);
    Key(Qt::Key_C);
    EXPECT_EQ(ClipboardText(), "#00FF00");

    // The same rule holds for the shades palette, whose cell 0 is the palest shade, and below for
    // a harmony's swatch label.
    MoveMouse(Form->ColorPaletteShades, cellCentre(*Form->ColorPaletteShades, 0));
    Key(Qt::Key_C);
    EXPECT_EQ(ClipboardText(), "#FFE3E3");

    TLabel* swatch = Form->SwatchLabel(THarmony::ColorComplementary);
    MoveMouse(swatch, swatch->rect().center());
    Key(Qt::Key_C);
    EXPECT_EQ(ClipboardText(), "#00FFFF");
}

// Both the chosen format and the user's own formats must survive Reopen, so a format added here
// has to be found again by name in the next run.
TEST_F(SchemeWindowTest, CopyFormatIsRememberedAcrossRuns) {
    Actions->SetCurrentCopyFormat("CSS rgb()");
    Key(Qt::Key_C);
    EXPECT_EQ(ClipboardText(), "rgb(255, 0, 0)");

    // Adding a format also makes it the current one, as the next copy shows. Text outside the %
    // tokens, braces included, is copied as it stands.
    Actions->AddCopyFormat({"Pascal", "RGB(%RGB_R%, %RGB_G%, %RGB_B%) { %HSV_H% }"});
    Key(Qt::Key_C);
    EXPECT_EQ(ClipboardText(), "RGB(255, 0, 0) { 0 }");

    Reopen();
    EXPECT_EQ(Actions->CurrentCopyFormat(), "Pascal");
    ASSERT_EQ(Actions->CopyFormats().size(), BuiltInCopyFormats().size() + 1);
    EXPECT_EQ(Actions->CopyFormats().back().Template, "RGB(%RGB_R%, %RGB_G%, %RGB_B%) { %HSV_H% }");
    // An unknown name is ignored and the current format stays, so the current format keeps naming
    // an entry of the list.
    Actions->SetCurrentCopyFormat("no such format");
    EXPECT_EQ(Actions->CurrentCopyFormat(), "Pascal");
}

TEST_F(SchemeWindowTest, CtrlVSetsTheBaseFromColorText) {
    SetClipboardText("rgb(0, 0, 255)");
    Key(Qt::Key_V);
    EXPECT_EQ(Base(), clBlue);
    EXPECT_EQ(Form->SwatchLabel(THarmony::ColorComplementary)->Color(), clYellow);

    // Lower case and a missing # are both accepted: six bare digits are read as a hexadecimal
    // code.
    SetClipboardText("00ff00");
    Key(Qt::Key_V);
    EXPECT_EQ(Base(), clLime);
}

TEST_F(SchemeWindowTest, CtrlVTakesColorMimeData) {
    // The clipboard takes ownership of the QMimeData, which is why it is created with new and not
    // deleted here.
    auto* data = new QMimeData;
    data->setColorData(QColor(0, 128, 128));
    QGuiApplication::clipboard()->setMimeData(data);
    Key(Qt::Key_V);
    EXPECT_EQ(Base(), clTeal);
}

// Refused text leaves a message for the user but no undo step, so a later undo does not appear to
// do nothing.
TEST_F(SchemeWindowTest, PasteOfTextThatIsNoColorChangesNothing) {
    SetClipboardText("not a color at all");
    Key(Qt::Key_V);
    EXPECT_EQ(Base(), clRed);
    EXPECT_EQ(Actions->LastMessage(), "Not a color: not a color at all");
    EXPECT_FALSE(Actions->History().UndoStack().canUndo());

    QGuiApplication::clipboard()->clear();
    // Paste is called directly here to see its result: an empty clipboard gives false.
    EXPECT_FALSE(Actions->Paste());
    EXPECT_EQ(Base(), clRed);
}

// Three changes go on the stack: base red to blue, combination 0 to 4, base blue to lime. Each
// undo must take back just one of them, so the combination stays at 4 while the base returns to
// blue.
TEST_F(SchemeWindowTest, UndoAndRedoStepThroughBaseAndCombination) {
    SetClipboardText("#0000FF");
    Key(Qt::Key_V);
    PickCombination(4);
    Form->btnColor->SetSelectedColor(clLime);
    ASSERT_EQ(Combination(), 4);

    Key(Qt::Key_Z);
    EXPECT_EQ(Base(), clBlue);
    EXPECT_EQ(Combination(), 4);
    Key(Qt::Key_Z);
    EXPECT_EQ(Combination(), 0);
    EXPECT_EQ(Base(), clBlue);
    // Every cell is back, as the window shows them for combination 0.
    EXPECT_EQ(Form->ColorPalette1->Palette()[1], ColorToRGBRec(0x00FF0081));
    Key(Qt::Key_Z);
    EXPECT_EQ(Base(), clRed);
    Key(Qt::Key_Z); // nothing left to undo
    EXPECT_EQ(Base(), clRed);

    // Ctrl+Shift+Z and Ctrl+Y are both redo, and the test steps through the stack with a mix of
    // the two.
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Base(), clBlue);
    Key(Qt::Key_Y);
    EXPECT_EQ(Combination(), 4);
    // Combination 4 shows cells 0, 4 and 8 only, so cell 1 is painted in the button face color
    // that marks a blank cell.
    EXPECT_EQ(Form->ColorPalette1->Palette()[1], ColorToRGBRec(clBtnFace));
    Key(Qt::Key_Y);
    EXPECT_EQ(Base(), clLime);
    EXPECT_FALSE(Actions->History().UndoStack().canRedo());

    // A new change after an undo drops the redo steps.
    Key(Qt::Key_Z);
    Form->btnColor->SetSelectedColor(clYellow);
    EXPECT_FALSE(Actions->History().UndoStack().canRedo());
    // The new step starts from blue, the base after the undo, so undoing yellow returns to blue
    // and not to the dropped lime.
    Key(Qt::Key_Z);
    EXPECT_EQ(Base(), clBlue);
}

TEST_F(SchemeWindowTest, RecentColorsKeepTheLastSixteenAcrossRuns) {
    for (int i = 1; i <= 20; ++i)
        Form->btnColor->SetSelectedColor(RGBRecToColor(MakeRGB(std::uint8_t(i), 0, 0)));
    // After twenty picks the list holds 20 down to 5, so 5 is its oldest entry. Picking it again
    // must move it instead of adding a duplicate: the list becomes 5, 20, 19 and so on, and ends
    // with 6 at index 15.
    Form->btnColor->SetSelectedColor(RGBRecToColor(MakeRGB(5, 0, 0))); // moves to the front
    Reopen();
    const std::vector<TColor>& recent = Actions->History().RecentColors();
    ASSERT_EQ(recent.size(), 16u);
    EXPECT_EQ(recent[0], RGBRecToColor(MakeRGB(5, 0, 0)));
    EXPECT_EQ(recent[1], RGBRecToColor(MakeRGB(20, 0, 0)));
    EXPECT_EQ(recent[15], RGBRecToColor(MakeRGB(6, 0, 0)));

    std::unique_ptr<QMenu> menu(Actions->NewContextMenu());
    // findChild only gives some submenu to start from; the loop then replaces it with the one
    // whose text is Recent colors.
    QMenu* recentMenu = menu->findChild<QMenu*>();
    for (QAction* a : menu->actions())
        if (a->menu() && a->text() == "Recent colors") recentMenu = a->menu();
    ASSERT_NE(recentMenu, nullptr);
    ASSERT_EQ(recentMenu->actions().size(), 16);
    // The menu keeps the order of the list, so its second entry is the color with red 20.
    recentMenu->actions()[1]->trigger();
    EXPECT_EQ(Base(), RGBRecToColor(MakeRGB(20, 0, 0)));
}

TEST_F(SchemeWindowTest, DropOfAColorOnTheButtonSetsTheBase) {
    QWidget* button = Form->btnColor;
    // Both events are sent even when the first is refused, so a bad drop must also be turned away
    // by the drop handler itself. The result tells only whether the drag was accepted on entering.
    auto drop = [&](QMimeData& data) {
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(button, &enter);
        QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(button, &dropped);
        return enter.isAccepted();
    };
    QMimeData colorData;
    colorData.setColorData(QColor(255, 255, 0));
    EXPECT_TRUE(drop(colorData));
    EXPECT_EQ(Base(), clYellow);

    QMimeData text;
    text.setText("#800000");
    EXPECT_TRUE(drop(text));
    EXPECT_EQ(Base(), clMaroon);

    QMimeData bad;
    bad.setText("banana");
    EXPECT_FALSE(drop(bad));
    EXPECT_EQ(Base(), clMaroon);
    // A single undo goes from maroon to yellow, which shows that the refused drop added no step of
    // its own.
    Key(Qt::Key_Z);
    EXPECT_EQ(Base(), clYellow);
}

TEST_F(SchemeWindowTest, DropWithoutDataChangesNothing) {
    const TColor before = Base();
    // Straight to the filter: the application does not deliver such a drop.
    QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, nullptr, Qt::LeftButton, {});
    QObject* filter = Actions;
    // True means the event is consumed although it is not accepted. Unlike a paste of text that is
    // no color, a drop without data leaves no message.
    EXPECT_TRUE(filter->eventFilter(Form->btnColor, &dropped));
    EXPECT_FALSE(dropped.isAccepted());
    EXPECT_EQ(Base(), before);
    EXPECT_TRUE(Actions->LastMessage().isEmpty());
}

TEST_F(SchemeWindowTest, ContextMenuOffersTheAdditions) {
    std::unique_ptr<QMenu> menu(Actions->NewContextMenu());
    QStringList texts;
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) texts << a->text();
    EXPECT_EQ(texts,
              (QStringList{"Copy", "Copy format", "Paste", "Undo", "Redo", "Recent colors",
                           "Color model", "Palette...", "Scheme report...", "Export scheme..."}));

    // Choosing a format in the menu copies the color in that format.
    for (QAction* a : menu->actions())
        if (a->menu() && a->text() == "Copy format")
            for (QAction* f : a->menu()->actions())
                if (f->text() == "HSL") f->trigger();
    EXPECT_EQ(ClipboardText(), "hsl(0, 100%, 50%)");
    EXPECT_EQ(Actions->CurrentCopyFormat(), "HSL");
}

TEST_F(SchemeWindowTest, F2ShowsTheSchemeReport) {
    Key(Qt::Key_F2, Qt::NoModifier);
    auto* dialog = Form->findChild<TSchemeReportDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), "Scheme report");

    // The base, nine harmonies and nine shades: 19 colors, 171 pairs.
    QTableWidget* contrast = dialog->ContrastTable();
    ASSERT_EQ(contrast->rowCount(), 19 * 18 / 2);
    EXPECT_EQ(contrast->item(0, 0)->text(), "Original Color  #FF0000");
    EXPECT_EQ(contrast->item(0, 1)->text(), "Complementary Color  #00FFFF");
    // Relative luminance is 0.2126 for red and 0.7874 for cyan, so the ratio is 0.8374 / 0.2626 =
    // 3.19. The two verdict columns use different limits, one above this ratio and one below it.
    EXPECT_EQ(contrast->item(0, 2)->text(), "3.19:1");
    EXPECT_EQ(contrast->item(0, 3)->text(), "fail");
    EXPECT_EQ(contrast->item(0, 4)->text(), "pass");

    // Every column of every table fits at the default size, and the shades
    // say whose they are.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    // The header's length is the sum of the column widths; if it exceeded the viewport, the user
    // would have to scroll sideways.
    EXPECT_LE(contrast->horizontalHeader()->length(), contrast->viewport()->width());
    QTableWidget* vision = dialog->VisionTable();
    ASSERT_EQ(vision->rowCount(), 19);
    EXPECT_EQ(vision->item(18, 0)->text(), "Shade 9 of Original Color");
    ASSERT_EQ(vision->columnCount(), 6);
    EXPECT_EQ(vision->horizontalHeaderItem(2)->text(), "Protanopia");
    EXPECT_EQ(vision->item(0, 2)->text(), "#6D5F00");
    // This column shows a gray with red's own relative luminance, 0.2126, which sRGB encodes as
    // about 127, or 7F.
    EXPECT_EQ(vision->item(0, 5)->text(), "#7F7F7F");
    EXPECT_EQ(vision->item(0, 2)->background().color(), QColor(0x6D, 0x5F, 0x00));

    QTableWidget* hard = dialog->HardPairsTable();
    // Without at least one row the loop below would check nothing and still pass.
    ASSERT_GT(hard->rowCount(), 0);
    for (int row = 0; row < hard->rowCount(); ++row) {
        // A listed pair is at least the limit apart in column 3 and below it in column 4. The
        // numbers are read back from displayed text, so the 0.05 allows for rounding close to the
        // limit.
        EXPECT_GE(hard->item(row, 3)->text().toDouble(), HardToTellApartDeltaE - 0.05);
        EXPECT_LT(hard->item(row, 4)->text().toDouble(), HardToTellApartDeltaE + 0.05);
    }
    dialog->reject();
}

TEST_F(SchemeWindowTest, ReportAfterABlankCellHasNoShades) {
    PickCombination(1); // complementary: cell 1 is blank
    clickCell(*Form->ColorPalette1, 1);
    ASSERT_EQ(Form->ColorPaletteShades->ColorCount(), 0);
    // Ten colors are the base and its nine harmonies; a blank cell has no shades to add.
    EXPECT_EQ(Actions->SchemeColors(TSchemeColorSet::Report).size(), 10u);
}

TEST_F(SchemeWindowTest, ContextMenuAddsAUserCopyFormat) {
    std::unique_ptr<QMenu> menu(Actions->NewContextMenu());
    QAction* add = nullptr;
    for (QAction* a : menu->actions())
        if (a->menu() && a->text() == "Copy format")
            for (QAction* f : a->menu()->actions())
                if (f->text() == "Add copy format...") add = f;
    ASSERT_NE(add, nullptr);
    // The template is typed into the dialog, then confirmed.
    QString preview;
    // The answer is set up before the action is triggered, because the modal dialog holds up
    // trigger until it is closed. The preview is read while the dialog still exists.
    answerModal<TCopyFormatDialog>([&preview](TCopyFormatDialog& dialog) {
        QTest::keyClicks(dialog.TemplateEdit(), "0x%RGB_R%%RGB_G%");
        preview = dialog.Preview()->text();
        dialog.accept();
    });
    add->trigger();
    // Tokens print decimal numbers and adjacent ones get no separator: red 255 and green 0 become
    // 2550 after the literal 0x.
    EXPECT_EQ(preview, "0x2550");
    // No name was typed, so the template itself serves as the format's name.
    EXPECT_EQ(Actions->CurrentCopyFormat(), "0x%RGB_R%%RGB_G%");
    // The dialog had taken the activation, and the window must be active again before the copy key
    // can reach it.
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    Key(Qt::Key_C);
    EXPECT_EQ(ClipboardText(), "0x2550");
}

} // namespace
