// Exported schemes read back by our own readers with the same colors and
// names, in every format.
#include "app/SchemeExport.h"

#include "color/SysColors.h"
#include "controls/PaletteAdobe.h"
#include "controls/PaletteFiles.h"
#include "controls/PaletteGpl.h"
#include "tests/TestFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

class SchemeExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        const TShades Shades = ShadeColors(0, clRed, TCellSet{}.set()).value();
        Colors = ExportColors(clRed, Shades.Colors);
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

TEST_F(SchemeExportTest, SchemeHasTheWheelTheHarmoniesAndTheShades) {
    ASSERT_EQ(Colors.size(), 30u);
    EXPECT_EQ(Colors[0].Name, "Original Color");
    EXPECT_EQ(Colors[0].Color, clRed);
    EXPECT_EQ(Colors[6].Name, "Complementary Color");
    EXPECT_EQ(Colors[12].Name, "Complementary Color");
    EXPECT_EQ(Colors[12].Group, "harmony");
    EXPECT_EQ(Colors[29].Name, "Shade 9");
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
            std::ifstream In(Name);
            std::stringstream Text;
            Text << In.rdbuf();
            EXPECT_EQ(Text.str(), "/* Color scheme of #FF0000 */\n" + CssCustomProperties(Colors));
            break;
        }
        }
    }
}

TEST_F(SchemeExportTest, CssNamesAreUniqueIdentifiers) {
    const std::string Css = CssCustomProperties(Colors);
    EXPECT_TRUE(Css.starts_with(":root {\n  --wheel-original-color: #FF0000;\n"));
    EXPECT_NE(Css.find("  --wheel-complementary-color: #00FFFF;\n"), std::string::npos);
    EXPECT_NE(Css.find("  --harmony-complementary-color: #00FFFF;\n"), std::string::npos);
    EXPECT_NE(Css.find("  --shade-9: #FF0000;\n"), std::string::npos);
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
