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

class SchemeExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        const TShades Shades = ShadeColors(0, clRed, TCellSet{}.set()).value();
        Colors = ExportColors(clRed, TCellSet{}.set(), 0, Shades.Colors);
        for (const TNamedColor& C : Colors) {
            Expected.push_back(ColorToRGBRec(C.Color));
            Names.push_back(C.Name);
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
    const TColor Crimson = 0x003C14DC;
    const TCellSet Cells = CombinationCells(6, {}); // "Less Analogous Colors": 0, 2, 10
    const TShades Shades = ShadeColors(2, WheelColors(Crimson, Cells, clNone)[2], Cells).value();
    const TNamedColors Scheme = ExportColors(Crimson, Cells, 2, Shades.Colors);
    ASSERT_GE(Scheme.size(), 3u);
    EXPECT_EQ(Scheme[0].Color, Crimson);
    EXPECT_EQ(Scheme[1].Name, "Less Analogous Color 1");
    EXPECT_EQ(Scheme[2].Name, "Less Analogous Color 2");
    EXPECT_EQ(Scheme[3].Name, "Complementary Color");
    EXPECT_EQ(Scheme[3].Group, "harmony");
    EXPECT_EQ(Scheme.back().Name, "Shade 9 of Less Analogous Color 1");
    // White has no hue: every cell and harmony is the base itself.
    EXPECT_EQ(ExportColors(clWhite, TCellSet{}.set(), 0, {}).size(), 1u);
}

TEST_F(SchemeExportTest, EveryFormatReadsBack) {
    for (const TExportFormatInfo& F : ExportFormats()) {
        const std::string Name = File(std::string("scheme") + F.Extension);
        ASSERT_EQ(ExportFormatOfFileName(Name), F.Format) << F.Name;
        ExportScheme(Name, F.Format, Colors, "Color scheme of #FF0000");
        SCOPED_TRACE(F.Name);
        switch (F.Format) {
        case TExportFormat::JascPal: {
            TIEArrayOfTRGB Back;
            ReadJascPalFile(Name, Back);
            EXPECT_EQ(Back, Expected);
            break;
        }
        case TExportFormat::Gimp: {
            const TGimpPalette Back = ReadGimpPaletteFile(Name);
            EXPECT_EQ(Back.Name, "Color scheme of #FF0000");
            EXPECT_EQ(Back.Colors, Expected);
            EXPECT_EQ(Back.ColorNames, Names);
            break;
        }
        case TExportFormat::Aco: {
            const TNamedSwatches Back = ReadAcoFileWithNames(Name);
            EXPECT_EQ(Back.Colors, Expected);
            EXPECT_EQ(Back.Names, Names);
            break;
        }
        case TExportFormat::Ase: {
            const TNamedSwatches Back = ReadAseFile(Name);
            EXPECT_EQ(Back.Colors, Expected);
            EXPECT_EQ(Back.Names, Names);
            break;
        }
        case TExportFormat::Css: {
            EXPECT_EQ(readFile(Name),
                      "/* Color scheme of #FF0000 */\n" + CssCustomProperties(Colors));
            break;
        }
        }
    }
}

TEST_F(SchemeExportTest, CssNamesAreUniqueIdentifiers) {
    const std::string Css = CssCustomProperties(Colors);
    EXPECT_TRUE(Css.starts_with(":root {\n  --base-original-color: #FF0000;\n"));
    EXPECT_NE(Css.find("  --wheel-complementary-color: #00FFFF;\n"), std::string::npos);
    EXPECT_NE(Css.find("  --shade-1-of-original-color: #FFE3E3;\n"), std::string::npos);
    EXPECT_TRUE(Css.ends_with("}\n"));
    EXPECT_EQ(CssCustomProperties({{"A b", clRed}, {"a-B!", clBlue}, {"***", clLime}}),
              ":root {\n  --a-b: #FF0000;\n  --a-b-2: #0000FF;\n  --color: #00FF00;\n}\n");
}

TEST_F(SchemeExportTest, FormatOfFileName) {
    EXPECT_EQ(ExportFormatOfFileName("x.ASE"), TExportFormat::Ase);
    EXPECT_EQ(ExportFormatOfFileName("x.Css"), TExportFormat::Css);
    EXPECT_FALSE(ExportFormatOfFileName("x.txt"));
    EXPECT_FALSE(ExportFormatOfFileName("ase"));
}

} // namespace
