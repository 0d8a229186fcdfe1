// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// The window's color model as a person meets it: the "Color model" choice of
// the context menu, the title, the wheel, swatches and shades of the
// perceptual model, its hints, the choice kept across runs, the report's
// lightness of both models, the export's title, and the CSS copy formats.
#include "tests/QtPrinters.h"
#include "tests/app/SchemeWindowTest.h"
#include <colorwheel/app/PerceptualScheme.h>
#include <colorwheel/app/SchemeActions.h>
#include <colorwheel/app/SchemeReportDialog.h>
#include <colorwheel/color/OKLab.h>
#include <colorwheel/color/SysColors.h>
#include <colorwheel/controls/PaletteGpl.h>
#include <colorwheel/platform/Form.h>
#include <colorwheel/platform/Label.h>

#include <QLabel>
#include <QMenu>
#include <QTableWidget>

#include <random>

namespace {

using TColors = std::vector<TColor>;

// Drives the main window by menu entries, keys, clicks and pointer moves, and compares what it
// shows with the functions that compute the wheel, harmony and shade colors of each model.
// shownColors, asVector and SwatchColors bring palettes, arrays and labels to one vector type, so
// a whole set is compared at once. Choosing a model goes through a new context menu, and reopening
// the window within a test shows what was stored. The last test needs no window: it passes copied
// text straight to the paste parser.
TColors shownColors(const TIEColorPalette& palette) {
    TColors colors;
    for (const TRGB& c : palette.Palette())
        colors.push_back(RGBRecToColor(c));
    return colors;
}

template <std::size_t N> TColors asVector(const std::array<TColor, N>& colors) {
    return TColors(colors.begin(), colors.end());
}

class WindowColorModelTest : public SchemeWindowTest {
protected:
    // The entries of the context menu's "Color model" submenu.
    std::vector<QAction*> ModelEntries(QMenu& Menu) {
        for (QAction* a : Menu.actions())
            if (a->menu() && a->text() == "Color model") {
                // The submenu still owns these actions, so the returned pointers are valid only as
                // long as Menu is.
                const QList<QAction*> entries = a->menu()->actions();
                return {entries.begin(), entries.end()};
            }
        // Without the submenu the result is empty; check the size before using an index.
        return {};
    }
    // Chooses the model by its entry in a fresh context menu.
    void ChooseModel(const QString& Text) {
        std::unique_ptr<QMenu> menu(Actions->NewContextMenu());
        // A text that matches no entry changes nothing and raises no failure here; it shows only
        // in the expectations that follow.
        for (QAction* entry : ModelEntries(*menu))
            if (entry->text() == Text) entry->trigger();
    }
    TColors SwatchColors() const {
        TColors colors;
        // Relies on the harmonies being numbered from 0 without gaps, in the order
        // PerceptualHarmonyColors returns them.
        for (int h = 0; h < HarmonyCount; ++h)
            colors.push_back(Form->SwatchLabel(static_cast<THarmony>(h))->Color());
        return colors;
    }
    std::string HintOver(TIEColorPalette& Palette, int Index) {
        QTest::mouseMove(&Palette, cellCentre(Palette, Index));
        return Palette.Hint();
    }
    // The expected colors are computed for combination 0, as no test here picks another one from
    // the list.
    TCellSet All() const { return CombinationCells(0, TCellSet{}); }
};

TEST_F(WindowColorModelTest, MenuOffersBothModelsWithHSVChosen) {
    std::unique_ptr<QMenu> menu(Actions->NewContextMenu());
    const std::vector<QAction*> entries = ModelEntries(*menu);
    ASSERT_EQ(entries.size(), 2u);
    // The order matters: ChoiceIsRememberedAcrossRuns takes the OKLCH entry by its index 1.
    EXPECT_EQ(entries[0]->text(), "HSV (classic)");
    EXPECT_EQ(entries[1]->text(), "OKLCH (perceptual)");
    EXPECT_TRUE(entries[0]->isCheckable() && entries[0]->isChecked());
    EXPECT_FALSE(entries[1]->isChecked());
    EXPECT_EQ(Form->Caption(), "Color Wheel Colors using the HSV color model");
}

TEST_F(WindowColorModelTest, OKLCHRebuildsTheSchemeAndNamesItInTheTitle) {
    // Makes the complementary caption bold first; otherwise the later check that the rebuild
    // clears it would prove nothing.
    clickCell(*Form->ColorPalette1, 6);
    ASSERT_TRUE(Form->CaptionLabel(THarmony::ColorComplementary)->FontStyle() & fsBold);

    ChooseModel("OKLCH (perceptual)");
    EXPECT_EQ(Form->ColorModel(), TColorModel::OKLCH);
    EXPECT_EQ(Form->Caption(), "Color Wheel Colors using the OKLCH color model");
    EXPECT_EQ(shownColors(*Form->ColorPalette1),
              asVector(PerceptualWheelColors(clRed, All(), clBtnFace)));
    EXPECT_EQ(SwatchColors(), asVector(PerceptualHarmonyColors(clRed)));
    // Although cell 6 was clicked before, the rebuild goes back to the shades of cell 0.
    const std::optional<TShades> shades = PerceptualShadeColors(0, clRed, All());
    EXPECT_EQ(shownColors(*Form->ColorPaletteShades), asVector(shades->Colors));
    EXPECT_EQ(Form->ColorPaletteShades->SelectedIndex(), shades->SelectedIndex);
    // A rebuild, as after a change of the combination: no caption is bold.
    EXPECT_FALSE(Form->CaptionLabel(THarmony::ColorComplementary)->FontStyle() & fsBold);
    EXPECT_EQ(Base(), clRed);

    // Everything else works as before: a click shows that cell's shades.
    clickCell(*Form->ColorPalette1, 6);
    EXPECT_TRUE(Form->CaptionLabel(THarmony::ColorComplementary)->FontStyle() & fsBold);
    // The shades of cell 6 start from that cell's perceptual color, not from the base, so the
    // wheel is computed first.
    const TColor cell6 = PerceptualWheelColors(clRed, All(), clBtnFace)[6];
    EXPECT_EQ(shownColors(*Form->ColorPaletteShades),
              asVector(PerceptualShadeColors(6, cell6, All())->Colors));

    ChooseModel("HSV (classic)");
    EXPECT_EQ(Form->Caption(), "Color Wheel Colors using the HSV color model");
    EXPECT_EQ(shownColors(*Form->ColorPalette1), asVector(WheelColors(clRed, All(), clBtnFace)));
}

TEST_F(WindowColorModelTest, ChoiceIsRememberedAcrossRuns) {
    ChooseModel("OKLCH (perceptual)");
    // The old window is destroyed before the new one is built, and the settings folder stays the
    // same within a test, so the model can only come from what was stored.
    Reopen();
    EXPECT_EQ(Form->ColorModel(), TColorModel::OKLCH);
    EXPECT_EQ(Form->Caption(), "Color Wheel Colors using the OKLCH color model");
    EXPECT_EQ(shownColors(*Form->ColorPalette1),
              asVector(PerceptualWheelColors(clRed, All(), clBtnFace)));
    {
        // The menu is the window's child: gone before the window is.
        std::unique_ptr<QMenu> menu(Actions->NewContextMenu());
        EXPECT_TRUE(ModelEntries(*menu)[1]->isChecked());
    }
    // HSV is also what a new window starts with, so this second round shows that the stored OKLCH
    // choice is replaced.
    ChooseModel("HSV (classic)");
    Reopen();
    EXPECT_EQ(Form->ColorModel(), TColorModel::HSV);
    EXPECT_EQ(Form->Caption(), "Color Wheel Colors using the HSV color model");
}

TEST_F(WindowColorModelTest, UnknownStoredModelIsHSV) {
    // The temporary QSettings ends with this statement and writes the value out before Reopen
    // builds the next window.
    QSettings("colorwheel", "colorwheel").setValue("Scheme/ColorModel", "CMYK");
    Reopen();
    EXPECT_EQ(Form->ColorModel(), TColorModel::HSV);
}

TEST_F(WindowColorModelTest, OKLCHHintAddsTheOKLCHValues) {
    const std::string hsvHint = HintOver(*Form->ColorPalette1, 1);
    EXPECT_EQ(hsvHint.find("OKLCH"), std::string::npos) << hsvHint;

    ChooseModel("OKLCH (perceptual)");
    // The pointer still rests on cell 1 from the first hint. Going to cell 3 makes the return to
    // cell 1 a change of cell, so the hint is built again under the new model.
    QTest::mouseMove(Form->ColorPalette1, cellCentre(*Form->ColorPalette1, 3)); // a new cell
    EXPECT_EQ(HintOver(*Form->ColorPalette1, 1), "Analogous Color 1\r\n"
                                                 "#D06800 (R: 208, G: 104, B: 0)\r\n"
                                                 "HSV-Hue: 29\r\n"
                                                 "HSV-Saturation: 99\r\n"
                                                 "OKLCH: 0.629 0.159 53.4");
}

TEST_F(WindowColorModelTest, ReportSetsTheLightnessOfBothModelsSideBySide) {
    // Key adds Ctrl by default, so a plain F2 has to say that it has no modifier.
    Key(Qt::Key_F2, Qt::NoModifier);
    auto* dialog = Form->findChild<TSchemeReportDialog*>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->LightnessLabel(), nullptr);
    // The text is copied before the dialog is closed, as the label goes away with it.
    const QString hsvShown = dialog->LightnessLabel()->text();
    dialog->reject();
    // Red's HSV harmonies run from blue (0.452) to the palest red shade
    // (0.939); the perceptual ones stay by the base's 0.628.
    EXPECT_TRUE(hsvShown.contains("HSV (classic): 0.452 to 0.939, a spread of 0.487 (shown)"))
        << hsvShown.toStdString();
    // The spread is rounded on its own, not taken from the rounded limits: 0.637 - 0.618 would
    // give 0.019, yet 0.018 is shown. Requiring a line break or the end of the text right after it
    // makes sure that "(shown)" does not follow the model that is not in use.
    EXPECT_TRUE(hsvShown.contains("OKLCH (perceptual): 0.618 to 0.637, a spread of 0.018\n") ||
                hsvShown.endsWith("OKLCH (perceptual): 0.618 to 0.637, a spread of 0.018"))
        << hsvShown.toStdString();

    ChooseModel("OKLCH (perceptual)");
    // The closed report may still wait for its deletion as a child of the window. Delivering the
    // deferred deletes now keeps findChild from returning the old dialog below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Key(Qt::Key_F2, Qt::NoModifier);
    dialog = Form->findChild<TSchemeReportDialog*>();
    ASSERT_NE(dialog, nullptr);
    const QString oklchShown = dialog->LightnessLabel()->text();
    // Both ranges are the same as before the switch; only the "(shown)" mark moves from the HSV
    // line to the OKLCH line.
    EXPECT_TRUE(oklchShown.contains("HSV (classic): 0.452 to 0.939, a spread of 0.487\n"))
        << oklchShown.toStdString();
    EXPECT_TRUE(
        oklchShown.endsWith("OKLCH (perceptual): 0.618 to 0.637, a spread of 0.018 (shown)"))
        << oklchShown.toStdString();
    // The tables are those of the perceptual scheme.
    EXPECT_EQ(dialog->VisionTable()->item(1, 0)->text(), "Complementary Color");
    // Tells the models apart: the HSV complement of red is #00FFFF.
    EXPECT_EQ(dialog->VisionTable()->item(1, 1)->text(), "#009CB2");
    dialog->reject();
}

TEST_F(WindowColorModelTest, ExportNamesTheModelAndWritesItsColors) {
    QTemporaryDir out;
    const QString file = out.filePath("red.gpl");
    ASSERT_TRUE(Actions->ExportTo(file, TExportFormat::Gimp));
    EXPECT_EQ(ReadGimpPaletteFile(file.toStdString()).Name,
              "Color scheme of #FF0000 (HSV color model)");

    ChooseModel("OKLCH (perceptual)");
    // Writes over the first file, so the name read back also shows that the old content was
    // replaced.
    ASSERT_TRUE(Actions->ExportTo(file, TExportFormat::Gimp));
    const TGimpPalette back = ReadGimpPaletteFile(file.toStdString());
    EXPECT_EQ(back.Name, "Color scheme of #FF0000 (OKLCH color model)");
    ASSERT_GE(back.Colors.size(), 2u);
    // The same #D06800 that the hint gives for wheel cell 1, here at index 1 because the base
    // comes first.
    EXPECT_EQ(back.Colors[1], MakeRGB(0xD0, 0x68, 0x00)); // Analogous Color 1
}

TEST_F(WindowColorModelTest, CtrlVTakesTheCssFormsOfTheContinuousSpaces) {
    // TColor keeps red in its lowest byte, so 0x000081FF is red 255, green 129, blue 0, and 129 /
    // 255 = 0.505882. In lch(100 0 0) the chroma is 0, so the hue has no effect and the color is
    // white.
    for (const auto& [text, color] :
         {std::pair{"oklch(0.627955 0.257683 29.2339)", clRed},
          std::pair{"oklab(0.452014 -0.032457 -0.311528)", clBlue},
          std::pair{"lab(54.2905 80.8049 69.891)", clRed}, std::pair{"lch(100 0 0)", clWhite},
          std::pair{"color(srgb 1 0.505882 0)", TColor{0x000081FF}}}) {
        SetClipboardText(text);
        Key(Qt::Key_V);
        EXPECT_EQ(Base(), color) << text;
    }
}

TEST(CssCopyFormatTest, EveryCssFormatPastesBackAsTheSameColor) {
    const std::pair<const char*, const char*> formats[] = {
        {"CSS oklch()", "oklch(0.627955 0.257683 29.2339)"},
        {"CSS oklab()", "oklab(0.627955 0.224863 0.125846)"},
        {"CSS lab()", "lab(54.2905 80.8049 69.891)"},
        {"CSS lch()", "lch(54.2905 106.8372 40.8577)"},
        {"CSS color(srgb)", "color(srgb 1 0 0)"},
    };
    // The fixed seed gives the same colors on every run, so a failure can be repeated. The
    // generator runs on from one format to the next, which gives each format its own 200 colors.
    std::mt19937 random(30);
    for (const auto& [name, red] : formats) {
        std::string templ;
        for (const TCopyFormat& f : BuiltInCopyFormats())
            if (f.Name == name) templ = f.Template;
        // Stays empty when no built-in format has this name, so a renamed format fails here and
        // not in the comparisons below.
        ASSERT_FALSE(templ.empty()) << name;
        EXPECT_EQ(CopyText(templ, clRed), red);
        for (int i = 0; i < 200; ++i) {
            // The mask keeps the three color bytes and clears the top one, leaving a plain RGB
            // value.
            const auto color = static_cast<TColor>(random() & 0x00FFFFFF);
            const std::string copied = CopyText(templ, color);
            // Equality is exact, so the printed digits must suffice to round back to the same
            // 8-bit channels.
            ASSERT_EQ(ParsePastedColor(copied), color) << name << ": " << copied;
        }
    }
    // The tokens also work inside a format of one's own; a system color is
    // copied as the color it shows.
    EXPECT_EQ(CopyText("--accent: %CSS_OKLCH%;", clRed),
              "--accent: oklch(0.627955 0.257683 29.2339);");
    EXPECT_EQ(CopyText(CssSrgbToken, clBtnFace), CopyText(CssSrgbToken, ColorToRGB(clBtnFace)));
}

} // namespace
