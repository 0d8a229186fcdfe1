// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// Exported schemes read back by our own readers with the same colors and
// names, in every format.
#include <colorwheel/app/SchemeExport.h>

#include "tests/TestFolder.h"
#include <colorwheel/color/SysColors.h>
#include <colorwheel/controls/PaletteAdobe.h>
#include <colorwheel/controls/PaletteFiles.h>
#include <colorwheel/controls/PaletteGpl.h>

#include <gtest/gtest.h>

namespace {

// SetUp builds one scheme from pure red, with the whole cell set and the shades of cell 0, and
// splits it into the parallel lists Expected and Names. The read-back test writes that scheme in
// turn to a file of its own for each format and compares the result with those lists, so order
// counts as much as content. The remaining tests fix which colors enter a scheme and in what
// order, how names turn into CSS properties, and how a file name selects a format.
class SchemeExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        const TShades shades = ShadeColors(0, clRed, TCellSet{}.set()).value();
        Colors = ExportColors(clRed, TCellSet{}.set(), 0, shades.Colors);
        for (const TNamedColor& c : Colors) {
            // The readers return TRGB records, so the TColor values are converted once here to be
            // comparable.
            Expected.push_back(ColorToRGBRec(c.Color));
            Names.push_back(c.Name);
        }
    }
    std::string File(const std::string& Name) const { return Dir.File(Name); }

    TestFolder Dir{"cw-export"};
    TNamedColors Colors;
    TIEArrayOfTRGB Expected;
    std::vector<std::string> Names;
};

TEST_F(SchemeExportTest, SchemeHoldsWhatTheWindowShowsEachColorOnce) {
    // The base, wheel cells 1..11, the harmonies (all on those cells) and the
    // shades of cell 0 but the last, which is the base.
    ASSERT_EQ(Colors.size(), 20u);
    // Positions follow the order of the parts: the base at 0, wheel cells 1 to 11 at their own
    // numbers, then shades 1 to 8 at 12 to 19, which gives 1 + 11 + 8 = 20.
    EXPECT_EQ(Colors[0].Name, "Original Color");
    EXPECT_EQ(Colors[0].Color, clRed);
    EXPECT_EQ(Colors[6].Name, "Complementary Color");
    EXPECT_EQ(Colors[6].Group, "wheel");
    EXPECT_EQ(Colors[12].Name, "Shade 1 of Original Color");
    EXPECT_EQ(Colors[19].Name, "Shade 8 of Original Color");
    for (std::size_t i = 0; i < Colors.size(); ++i)
        for (std::size_t j = i + 1; j < Colors.size(); ++j)
            EXPECT_NE(Colors[i].Color, Colors[j].Color) << Colors[i].Name << ", " << Colors[j].Name;
}

TEST_F(SchemeExportTest, ExportHasTheExactBaseAndOnlyTheCombinationsCells) {
    // Crimson: cell 0 holds it rounded to #DB173B; the export keeps #DC143C.
    const TColor crimson = 0x003C14DC;
    // Cell 6 is left out of this set, so the complementary color enters as a harmony after cells 2
    // and 10, not as a wheel cell as in the full scheme.
    const TCellSet cells = CombinationCells(6, {}); // "Less Analogous Colors": 0, 2, 10
    const TShades shades = ShadeColors(2, WheelColors(crimson, cells, clNone)[2], cells).value();
    const TNamedColors scheme = ExportColors(crimson, cells, 2, shades.Colors);
    ASSERT_GE(scheme.size(), 3u);
    EXPECT_EQ(scheme[0].Color, crimson);
    EXPECT_EQ(scheme[1].Name, "Less Analogous Color 1");
    EXPECT_EQ(scheme[2].Name, "Less Analogous Color 2");
    EXPECT_EQ(scheme[3].Name, "Complementary Color");
    EXPECT_EQ(scheme[3].Group, "harmony");
    // Shade 9 is kept here; among red's shades of cell 0 the ninth equals the base and is dropped.
    EXPECT_EQ(scheme.back().Name, "Shade 9 of Less Analogous Color 1");
    // White has no hue: every cell and harmony is the base itself.
    EXPECT_EQ(ExportColors(clWhite, TCellSet{}.set(), 0, {}).size(), 1u);
}

TEST_F(SchemeExportTest, EveryFormatReadsBack) {
    for (const TExportFormatInfo& f : ExportFormats()) {
        const std::string name = File(std::string("scheme") + f.Extension);
        // The extension must lead back to the same format, since a file name is all that
        // ExportFormatOfFileName gets.
        ASSERT_EQ(ExportFormatOfFileName(name), f.Format) << f.Name;
        ExportScheme(name, f.Format, Colors, "Color scheme of #FF0000");
        SCOPED_TRACE(f.Name);
        switch (f.Format) {
        case TExportFormat::JascPal: {
            TIEArrayOfTRGB back;
            // This format stores no color names, so only the colors are compared.
            ReadJascPalFile(name, back);
            EXPECT_EQ(back, Expected);
            break;
        }
        case TExportFormat::Gimp: {
            const TGimpPalette back = ReadGimpPaletteFile(name);
            EXPECT_EQ(back.Name, "Color scheme of #FF0000");
            EXPECT_EQ(back.Colors, Expected);
            EXPECT_EQ(back.ColorNames, Names);
            break;
        }
        case TExportFormat::Aco: {
            const TNamedSwatches back = ReadAcoFileWithNames(name);
            EXPECT_EQ(back.Colors, Expected);
            EXPECT_EQ(back.Names, Names);
            break;
        }
        case TExportFormat::Ase: {
            const TNamedSwatches back = ReadAseFile(name);
            EXPECT_EQ(back.Colors, Expected);
            EXPECT_EQ(back.Names, Names);
            break;
        }
        case TExportFormat::Css: {
            // CSS is compared as text: the title becomes a comment line ahead of the properties.
            EXPECT_EQ(readFile(name),
                      "/* Color scheme of #FF0000 */\n" + CssCustomProperties(Colors));
            break;
        }
        }
    }
}

TEST_F(SchemeExportTest, CssNamesAreUniqueIdentifiers) {
    const std::string css = CssCustomProperties(Colors);
    EXPECT_TRUE(css.starts_with(":root {\n  --base-original-color: #FF0000;\n"));
    EXPECT_NE(css.find("  --wheel-complementary-color: #00FFFF;\n"), std::string::npos);
    EXPECT_NE(css.find("  --shade-1-of-original-color: #FFE3E3;\n"), std::string::npos);
    EXPECT_TRUE(css.ends_with("}\n"));
    // "A b" and "a-B!" both reduce to a-b, so the second gets the suffix -2; "***" leaves no
    // usable character and falls back to "color". Without a group there is no prefix such as
    // "base-".
    EXPECT_EQ(CssCustomProperties({{"A b", clRed}, {"a-B!", clBlue}, {"***", clLime}}),
              ":root {\n  --a-b: #FF0000;\n  --a-b-2: #0000FF;\n  --color: #00FF00;\n}\n");
}

TEST_F(SchemeExportTest, FormatOfFileName) {
    EXPECT_EQ(ExportFormatOfFileName("x.ASE"), TExportFormat::Ase);
    EXPECT_EQ(ExportFormatOfFileName("x.Css"), TExportFormat::Css);
    EXPECT_FALSE(ExportFormatOfFileName("x.txt"));
    // Without a dot, "ase" is a bare name and not an extension.
    EXPECT_FALSE(ExportFormatOfFileName("ase"));
}

} // namespace
