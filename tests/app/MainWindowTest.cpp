// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// The real main window on the offscreen platform, driven with the mouse as a
// person would: start-up state, combinations, cell clicks, caption emphasis,
// hints and geometry.
#define QTEST_QPA_MOUSE_HANDLING
#include "tests/QtPrinters.h"
#include "tests/app/SchemeWindowTest.h"
#include "tests/platform/ShownControls.h"
#include <colorwheel/app/Unit1.h>
#include <colorwheel/color/HSV.h>
#include <colorwheel/controls/iexColorButton.h>
#include <colorwheel/controls/iexColorPalette.h>
#include <colorwheel/platform/ColorDialog.h>
#include <colorwheel/platform/FlowPanel.h>
#include <colorwheel/platform/Label.h>
#include <colorwheel/platform/ListBox.h>
#include <colorwheel/platform/Panel.h>
#include <colorwheel/platform/QtColor.h>

#include <QColorDialog>
#include <QScrollBar>
#include <QtTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using TColors = std::vector<TColor>;

// The scheme of red.
const TColors RedWheel{0x000000FF, 0x000081FF, 0x0000FFFF, 0x0000FF81, 0x0000FF00, 0x0081FF00,
                       0x00FFFF00, 0x00FF8100, 0x00FF0000, 0x00FF0081, 0x00FF00FF, 0x008100FF};
// The order is that of AllHarmonies, and each value is a cell of RedWheel: cells 6, 1, 11, 5, 7,
// 4, 8, 3 and 9. Cells 0, 2 and 10 have no harmony here.
const TColors RedHarmonies{0x00FFFF00, 0x000081FF, 0x008100FF, 0x0081FF00, 0x00FF8100,
                           0x0000FF00, 0x00FF0000, 0x0000FF81, 0x00FF0081};
// From the palest shade to the full color. Red stays at 255 in the low byte while green and blue
// fall together from 0xE3 to 0, so cell 8 is red itself.
const TColors RedShades{0x00E3E3FF, 0x00C6C6FF, 0x00AAAAFF, 0x008E8EFF, 0x007171FF,
                        0x005555FF, 0x003939FF, 0x001C1CFF, 0x000000FF};

// The order ties several checks together: entry i matches RedHarmonies[i], and its panel stands in
// column i % 3 and row i / 3 of the flow panel. Reordering these entries means reordering the
// expected colors too.
constexpr THarmony AllHarmonies[] = {THarmony::ColorComplementary,
                                     THarmony::ColorAnalogousColor1,
                                     THarmony::ColorAnalogousColor2,
                                     THarmony::ColorSplitComplementary1,
                                     THarmony::ColorSplitComplementary2,
                                     THarmony::ColorTriadic1,
                                     THarmony::ColorTriadic2,
                                     THarmony::ColorTetradic1,
                                     THarmony::ColorTetradic2};

// The cell colors as the palette shows them (system colors resolved).
TColors shownColors(const TIEColorPalette& palette) {
    TColors result;
    for (const TRGB& c : palette.Palette())
        result.push_back(RGBRecToColor(c));
    return result;
}

// Reads back what the open window shows as plain lists, so that a test compares a whole state in
// one EXPECT_EQ and a failure prints all of it. Form and PickCombination come from the base
// fixture.
class MainWindowTest : public SchemeWindowTest {
protected:
    // The hint the palette holds after the mouse moved onto cell Index.
    std::string HintOver(TIEColorPalette& Palette, int Index) {
        // The hint is read from the palette itself right after the move, so there is no wait for a
        // tooltip to pop up.
        QTest::mouseMove(&Palette, cellCentre(Palette, Index));
        return Palette.Hint();
    }
    std::vector<THarmony> BoldCaptions() const {
        std::vector<THarmony> result;
        // The result follows AllHarmonies and not the order of the clicks. A test that expects one
        // bold caption compares with a list of one, which also proves that the other eight are
        // plain.
        for (THarmony h : AllHarmonies)
            if (Form->CaptionLabel(h)->FontStyle() & fsBold) result.push_back(h);
        return result;
    }
    TColors SwatchColors() const {
        TColors result;
        for (THarmony h : AllHarmonies)
            result.push_back(Form->SwatchLabel(h)->Color());
        return result;
    }
    // Builds the wheel expected for a combination: the cells in Shown keep their color and the
    // rest get the button face. Blanked(RedWheel, {0, 6}) leaves red and cyan among ten blank
    // cells. The indices are not checked, so they must lie within Wheel.
    static TColors Blanked(const TColors& Wheel, std::initializer_list<int> Shown) {
        // Resolved with ColorToRGB because shownColors gives resolved values as well; the symbolic
        // clBtnFace would not compare equal to them.
        TColors result(Wheel.size(), ColorToRGB(clBtnFace));
        for (int i : Shown)
            result[i] = Wheel[i];
        return result;
    }
};

// Pins the state that the other tests take as their starting point: combination 0, cell 0 selected
// and no caption bold.
TEST_F(MainWindowTest, StartsWithTheWheelOfRedAndItsShades) {
    EXPECT_EQ(Form->btnColor->SelectedColor(), clRed);
    EXPECT_EQ(shownColors(*Form->ColorPalette1), RedWheel);
    EXPECT_EQ(Form->ColorPalette1->SelectedIndex(), 0);
    EXPECT_EQ(shownColors(*Form->ColorPaletteShades), RedShades);
    // Index 8 is the last shade, which equals the base color red.
    EXPECT_EQ(Form->ColorPaletteShades->SelectedIndex(), 8);
    EXPECT_EQ(SwatchColors(), RedHarmonies);
    EXPECT_EQ(Form->lstColorCombinations->ItemIndex(), 0);
    EXPECT_TRUE(Form->lstColorCombinations->Enabled());
    // Cell 0 is selected, but it is the base color and has no caption among the nine, so nothing
    // is emphasized.
    EXPECT_TRUE(BoldCaptions().empty());
    EXPECT_EQ(Form->ColorPalette1->Color(), clBtnFace);
}

// Blanking hides a cell's color but not the cell: it can still be clicked, is selected and
// emphasizes the caption of its role. Only the shades have nothing to show for it.
TEST_F(MainWindowTest, ComplementaryLeavesTwoCellsAndABlankCellClickEmptiesTheShades) {
    PickCombination(1);
    EXPECT_EQ(shownColors(*Form->ColorPalette1), Blanked(RedWheel, {0, 6}));
    // The selected cell is still the red one, so its shades stay although the wheel around it was
    // blanked.
    EXPECT_EQ(shownColors(*Form->ColorPaletteShades), RedShades);

    // Cell 3 is one of the blanked ones. Its role is the first tetradic color, as 0x0000FF81 in
    // RedHarmonies shows.
    clickCell(*Form->ColorPalette1, 3);
    EXPECT_EQ(BoldCaptions(), std::vector<THarmony>{THarmony::ColorTetradic1});
    EXPECT_EQ(Form->ColorPaletteShades->ColorCount(), 0);
    EXPECT_EQ(Form->ColorPaletteShades->SelectedColor(), clNone); // no cell is selected
    EXPECT_EQ(Form->ColorPalette1->SelectedIndex(), 3);
}

// The base cell has no caption to emphasize, so a click on it replaces the shades but leaves the
// earlier emphasis alone.
TEST_F(MainWindowTest, CellSixThenCellZeroKeepsTheComplementaryCaptionBold) {
    clickCell(*Form->ColorPalette1, 6);
    EXPECT_EQ(BoldCaptions(), std::vector<THarmony>{THarmony::ColorComplementary});
    TColors cyan;
    // The nine shades share hue and value and differ in saturation, from 11 for cell 0 to 99 for
    // cell 8 in steps of 11. The hue of 180 is that of cell 6, at 30 degrees a cell.
    for (int i = 1; i <= 9; ++i)
        cyan.push_back(HSVToColor(180, 11 * i, 99));
    EXPECT_EQ(shownColors(*Form->ColorPaletteShades), cyan);
    EXPECT_EQ(Form->ColorPaletteShades->SelectedIndex(), 8);

    clickCell(*Form->ColorPalette1, 0);
    EXPECT_EQ(BoldCaptions(), std::vector<THarmony>{THarmony::ColorComplementary});
    EXPECT_EQ(shownColors(*Form->ColorPaletteShades), RedShades);
}

// Cells 6, 4 and 11 all have captions, so each click moves the emphasis on. Comparing the full
// list catches a caption left bold from the click before.
TEST_F(MainWindowTest, OnlyOneCaptionIsBoldAtATime) {
    clickCell(*Form->ColorPalette1, 6);
    clickCell(*Form->ColorPalette1, 4);
    EXPECT_EQ(BoldCaptions(), std::vector<THarmony>{THarmony::ColorTriadic1});
    clickCell(*Form->ColorPalette1, 11);
    EXPECT_EQ(BoldCaptions(), std::vector<THarmony>{THarmony::ColorAnalogousColor2});
}

// A new combination starts the selection over at cell 0, and the emphasis goes with it, unlike a
// plain click on cell 0, which keeps it.
TEST_F(MainWindowTest, AnotherCombinationClearsTheEmphasis) {
    clickCell(*Form->ColorPalette1, 6);
    PickCombination(4);
    EXPECT_TRUE(BoldCaptions().empty());
    // Combination 4 keeps cells 0, 4 and 8, which lie 120 degrees apart on the wheel.
    EXPECT_EQ(shownColors(*Form->ColorPalette1), Blanked(RedWheel, {0, 4, 8}));
    EXPECT_EQ(Form->ColorPalette1->SelectedIndex(), 0);
}

// Confirming counts as a choice even if the color is the one already set: the scheme is built anew
// and the selection returns to the base cell.
TEST_F(MainWindowTest, ConfirmingTheSameColorRebuildsAndClearsTheEmphasis) {
    clickCell(*Form->ColorPalette1, 6);
    // Without a bold caption at this point the later check for none would pass for the wrong
    // reason.
    ASSERT_FALSE(BoldCaptions().empty());
    int shown = 0;
    // The function answers in place of a person: it gets the dialog, and its result says whether
    // the dialog was confirmed. It holds a reference to the local counter, so it must not be
    // called after the test body has ended.
    TColorDialog::TestAnswer = [&shown](QColorDialog&) {
        ++shown;
        return true; // confirm the start color, red
    };
    QTest::mouseClick(Form->btnColor, Qt::LeftButton);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Form->btnColor->SelectedColor(), clRed);
    EXPECT_TRUE(BoldCaptions().empty());
    EXPECT_EQ(Form->ColorPalette1->SelectedIndex(), 0);
    EXPECT_EQ(shownColors(*Form->ColorPaletteShades), RedShades);
}

TEST_F(MainWindowTest, ANewBaseColorRebuildsEverything) {
    TColorDialog::TestAnswer = [](QColorDialog& dialog) {
        // QColor takes red, green and blue in that order, while TColor keeps red in the low byte,
        // so DC, 14, 3C comes back below as 0x003C14DC.
        dialog.setCurrentColor(QColor(0xDC, 0x14, 0x3C));
        return true;
    };
    QTest::mouseClick(Form->btnColor, Qt::LeftButton);
    ASSERT_EQ(Form->btnColor->SelectedColor(), 0x003C14DC);
    const TColors wheel = shownColors(*Form->ColorPalette1);
    // Stops here if the wheel has another size, since the next line reads its first cell.
    ASSERT_EQ(wheel.size(), 12u);
    // The wheel's base cell is close to the chosen color but not equal to it: 0x003B17DB against
    // 0x003C14DC on the button. Code that looks for the base color must not expect an exact match
    // in the wheel.
    EXPECT_EQ(wheel[0], 0x003B17DB);
    const TColors crimson{0x00C9C4DB, 0x00B4ADDB, 0x00A093DB, 0x008E7CDB, 0x007962DB,
                          0x00644BDB, 0x005231DB, 0x003E1ADB, 0x002900DB};
    EXPECT_EQ(shownColors(*Form->ColorPaletteShades), crimson);
    // The chosen color has a saturation of (220 - 20) / 220, about 91. The shades beside it have
    // 88 (index 7) and 99 (index 8), and the nearer one is selected.
    EXPECT_EQ(Form->ColorPaletteShades->SelectedIndex(), 7);
}

TEST_F(MainWindowTest, EnterConfirmingTheDialogDoesNotOpenItAgain) {
    int shown = 0;
    TColorDialog::TestAnswer = [&shown](QColorDialog&) {
        ++shown;
        return true;
    };
    // The key must find the button focused, as it would for a person using the keyboard.
    Form->btnColor->SetFocus();
    QTest::keyClick(Form->btnColor, Qt::Key_Return);
    ASSERT_EQ(shown, 1);
    // The dialog closes on the press of Enter; the release then reaches the
    // button, which has the focus again.
    QTest::keyRelease(Form->btnColor, Qt::Key_Return);
    // A release with no press of its own must not act as a click, or confirming with Enter would
    // open the dialog again at once.
    EXPECT_EQ(shown, 1);
}

TEST_F(MainWindowTest, CancellingTheDialogChangesNothing) {
    // Any rebuild would clear this emphasis, as the test of confirming the same color shows, so a
    // caption that is still bold proves that none took place.
    clickCell(*Form->ColorPalette1, 6);
    TColorDialog::TestAnswer = [](QColorDialog& dialog) {
        // The color is changed in the dialog before it is refused, so the check covers dropping a
        // choice and not just leaving the dialog untouched.
        dialog.setCurrentColor(Qt::blue);
        return false;
    };
    QTest::mouseClick(Form->btnColor, Qt::LeftButton);
    EXPECT_EQ(Form->btnColor->SelectedColor(), clRed);
    EXPECT_EQ(BoldCaptions(), std::vector<THarmony>{THarmony::ColorComplementary});
}

// Runs the same check once for each entry of the combination list.
class CombinationTest : public MainWindowTest, public ::testing::WithParamInterface<int> {};

// Blanking applies to the wheel alone. The nine swatches keep their colors even when the matching
// wheel cells are blank.
TEST_P(CombinationTest, SwatchesShowAllNineHarmoniesWhateverTheCombination) {
    PickCombination(GetParam());
    EXPECT_EQ(Form->lstColorCombinations->ItemIndex(), GetParam());
    EXPECT_EQ(SwatchColors(), RedHarmonies);
}

// Range leaves out its end, so the values run from 0 to CombinationCount - 1, the valid indices of
// the list.
INSTANTIATE_TEST_SUITE_P(AllItems, CombinationTest, ::testing::Range(0, CombinationCount));

TEST_F(MainWindowTest, WheelHintsStartWithTheCellsRole) {
    // The code in the hint is in web order, red first: the cell's TColor 0x000081FF reads #FF8100.
    // Saturation is 99 for a full color.
    EXPECT_EQ(HintOver(*Form->ColorPalette1, 1),
              "Analogous Color 1\r\n#FF8100 (R: 255, G: 129, B: 0)\r\nHSV-Hue: 30\r\n"
              "HSV-Saturation: 99");
}

// The hint of a blank cell is worked out from the symbolic color value, not from the gray that is
// painted.
TEST_F(MainWindowTest, BlankCellHintReadsTheButtonFaceValueUnresolved) {
    PickCombination(1);
    int h = 0, s = 0, v = 0;
    // Hue and saturation are taken from the conversion itself, so only the code and the three
    // channel values are fixed in the expected text.
    ColorToHSV(clBtnFace, h, s, v);
    EXPECT_EQ(HintOver(*Form->ColorPalette1, 1),
              "Analogous Color 1\r\n#0F0000 (R: 15, G: 0, B: 0)\r\nHSV-Hue: " + std::to_string(h) +
                  "\r\nHSV-Saturation: " + std::to_string(s));
}

TEST_F(MainWindowTest, ShadeHintsHaveNoRoleAndNoHue) {
    EXPECT_EQ(HintOver(*Form->ColorPaletteShades, 8),
              "#FF0000 (R: 255, G: 0, B: 0)\r\nHSV-Saturation: 99");
    // Shade 0 is 0x00E3E3FF, which reads #FFE3E3 with red first, and its saturation is the lowest
    // of the nine.
    EXPECT_EQ(HintOver(*Form->ColorPaletteShades, 0),
              "#FFE3E3 (R: 255, G: 227, B: 227)\r\nHSV-Saturation: 11");
}

TEST_F(MainWindowTest, HintOfAnIndexWithoutRoleBeginsWithTheLineBreak) {
    std::string hint = "text";
    // Calls the handler directly, because the index -1 belongs to no cell the mouse could reach.
    // The hint is passed in and changed in place: the role's line goes before the text, and here
    // that line is empty.
    Form->ColorPalette1GetHintText(Form->ColorPalette1, clNone, -1, hint);
    EXPECT_EQ(hint, "\r\ntext");
}

// Positions are relative to each control's parent. A change to the layout code has to leave these
// numbers as they are at the design size.
TEST_F(MainWindowTest, GeometryAtTheDesignSize) {
    EXPECT_EQ(Form->Caption(), "Color Wheel Colors using the HSV color model");
    EXPECT_EQ(QSize(Form->ClientWidth(), Form->ClientHeight()), QSize(699, 577));
    EXPECT_EQ(bounds(*Form->pnlTop), QRect(0, 0, 694, 169));
    EXPECT_EQ(bounds(*Form->btnColor), QRect(24, 24, 73, 73));
    EXPECT_EQ(bounds(*Form->ColorPalette1), QRect(112, 24, 369, 128));
    EXPECT_EQ(bounds(*Form->lstColorCombinations), QRect(496, 24, 179, 128));
    EXPECT_EQ(bounds(*Form->lblShades), QRect(9, 172, 682, 16));
    EXPECT_EQ(bounds(*Form->ColorPaletteShades), QRect(3, 191, 688, 68));
    EXPECT_EQ(bounds(*Form->flowpanelColorSchemes), QRect(0, 262, 694, 310));
    // Panels are 220 by 96 with gaps of 5, hence steps of 225 and 101. Panel 4 is in column 1 and
    // row 1, at (230, 101).
    for (int i = 0; i < HarmonyCount; ++i) {
        const THarmony h = AllHarmonies[i];
        // The parent of a caption is the small panel that holds the caption and its swatch; the
        // two rectangles checked after it are relative to that panel.
        const TControl& panel = *dynamic_cast<TControl*>(Form->CaptionLabel(h)->parentWidget());
        EXPECT_EQ(bounds(panel), QRect(5 + 225 * (i % 3), 101 * (i / 3), 220, 96)) << i;
        EXPECT_EQ(bounds(*Form->CaptionLabel(h)), QRect(0, 3, 217, 16)) << i;
        EXPECT_EQ(bounds(*Form->SwatchLabel(h)), QRect(0, 22, 220, 74)) << i;
    }
}

// The 100 pixels added to the width go to the list (179 to 279) while the wheel keeps its size.
// The flow panel takes up both the 100 in width and the 23 in height.
TEST_F(MainWindowTest, TheListWidensWithTheWindow) {
    Form->resize(799, 600);
    EXPECT_EQ(bounds(*Form->lstColorCombinations), QRect(496, 24, 279, 128));
    EXPECT_EQ(bounds(*Form->ColorPalette1), QRect(112, 24, 369, 128));
    EXPECT_EQ(bounds(*Form->flowpanelColorSchemes), QRect(0, 262, 794, 333));
    // Going back to the design size must restore the design width exactly, so no error may build
    // up over repeated resizing.
    Form->resize(699, 577);
    EXPECT_EQ(bounds(*Form->lstColorCombinations), QRect(496, 24, 179, 128));
}

TEST_F(MainWindowTest, ListKeepsItsWidthAtTheMinimumSize) {
    Form->resize(460, 400); // the list had a negative width here
    // The asked width of 460 is below the minimum and is raised to it; the height of 400 is
    // allowed and stays.
    EXPECT_EQ(Form->size(), QSize(TForm1::MinimumClientWidth, 400));
    EXPECT_GE(Form->lstColorCombinations->Width(), 100);
    EXPECT_TRUE(Form->lstColorCombinations->isVisible());
    // The swatches that do not fit scroll into view.
    TFlowPanel& swatches = *Form->flowpanelColorSchemes;
    QScrollBar* bar = swatches.VertScrollBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->isVisible());
    bar->setValue(bar->maximum());
    // Layout requests are posted events. They are delivered here so that the geometry read next is
    // current.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QWidget& last = *Form->SwatchLabel(THarmony::ColorTetradic2)->parentWidget();
    // The last swatch panel must be inside the view as a whole, not just touch it, once the bar is
    // at its end.
    EXPECT_TRUE(swatches.rect().contains(last.geometry())) << last.y() << " " << swatches.height();
    // Now both directions are below the minimum, so both are raised.
    Form->resize(100, 100);
    EXPECT_EQ(Form->size(), QSize(TForm1::MinimumClientWidth, TForm1::MinimumClientHeight));
}

TEST_F(MainWindowTest, SwatchesAndTheWheelArePaintedInTheirColors) {
    const QImage shot = Form->grab().toImage();
    // The point (110, 37) is the middle of a swatch of 220 by 74, away from borders and text at
    // the edges. It is mapped to the form because the picture covers the whole window.
    for (int i = 0; i < HarmonyCount; ++i) {
        const QPoint centre =
            Form->SwatchLabel(AllHarmonies[i])->mapTo(Form.get(), QPoint(110, 37));
        EXPECT_EQ(shot.pixelColor(centre), ToQColor(RedHarmonies[i])) << i;
    }
    TIEColorPalette& wheel = *Form->ColorPalette1;
    PickCombination(1);
    // The first picture is a snapshot from before the combination changed, so another is needed.
    // Cell 3 is blank under combination 1.
    const QImage blank = Form->grab().toImage();
    EXPECT_EQ(blank.pixelColor(wheel.mapTo(Form.get(), cellCentre(wheel, 3))), ToQColor(clBtnFace));
}

} // namespace
