// AssignPalette from images: the palette entries of a bitmap, or its most
// representative colors, from the pack's and the toolkit's bitmaps.
#include "PaletteTestSupport.h"

#include <colorwheel/platform/Bitmap.h>
#include <colorwheel/platform/IEBitmap.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>

namespace {

using Log = std::vector<std::string>;

// A paletted image whose color table holds Colors, every pixel index 0.
QImage Paletted(const std::vector<QRgb>& Colors) {
    QImage Image(4, 4, QImage::Format_Indexed8);
    Image.setColorTable(QList<QRgb>(Colors.begin(), Colors.end()));
    Image.fill(0u);
    return Image;
}

// A 24-bit image whose pixels cycle through Colors.
QImage Pixels(const std::vector<QRgb>& Colors, QImage::Format Format = QImage::Format_RGB888) {
    QImage Image(16, 16, Format);
    for (int I = 0; I < 256; ++I)
        Image.setPixel(I % 16, I / 16, Colors[static_cast<std::size_t>(I) % Colors.size()]);
    return Image;
}

std::vector<TColor> Sorted(std::vector<TColor> V) {
    std::sort(V.begin(), V.end());
    return V;
}

class PaletteImageTest : public PaletteTest {
protected:
    std::vector<TColor> List() {
        std::vector<TColor> Colors;
        for (const TRGB& C : fPalette->Palette())
            Colors.push_back(RGBRecToColor(C));
        return Colors;
    }
};

const std::vector<QRgb> Five{qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(1, 2, 3),
                             qRgb(250, 250, 250)};
const std::vector<TColor> FiveColors{clRed, clLime, clBlue, 0x030201, 0xFAFAFA};

TEST_F(PaletteImageTest, PalettedBitmapGivesItsPaletteEntriesInOrder) {
    TIEBitmap Image(Paletted(Five));
    ASSERT_EQ(Image.GetPaletteLen(), 5);
    EventLog Events;
    Events.Attach(*fPalette);
    fPalette->AssignPalette(&Image, false, false);
    EXPECT_EQ(Events.Take(), (Log{"ColorsChange", "ColorsChange", "SelectedColorChange"}));
    EXPECT_EQ(List(), FiveColors);
}

TEST_F(PaletteImageTest, PaletteEntriesStopAtMaxColors) {
    fPalette->SetMaxColors(3);
    TIEBitmap Image(Paletted(Five));
    fPalette->AssignPalette(&Image, false, false);
    EXPECT_EQ(List(), (std::vector<TColor>{clRed, clLime, clBlue}));
}

TEST_F(PaletteImageTest, AppendKeepsTheColorsBeforeTheImage) {
    Fill(2);
    fPalette->SetSelectedIndex(1);
    TIEBitmap Image(Paletted(Five));
    fPalette->AssignPalette(&Image, true, false);
    EXPECT_EQ(fPalette->ColorCount(), 7);
    EXPECT_EQ(fPalette->SelectedIndex(), 1);
}

TEST_F(PaletteImageTest, UnpalettedBitmapWithoutUsedColorsGivesNoColorsButReports) {
    TIEBitmap Image(Pixels(Five));
    ASSERT_EQ(Image.PixelFormat(), ie24RGB);
    Fill(3);
    EventLog Events;
    Events.Attach(*fPalette);
    fPalette->AssignPalette(&Image, false, false);
    EXPECT_EQ(fPalette->ColorCount(), 0);
    EXPECT_EQ(Events.Take(), (Log{"ColorsChange", "SelectedColorChange"}));
}

TEST_F(PaletteImageTest, UsedColorsOfA24BitImageAreExactlyItsColorsAndMaxColorsBecomes255) {
    TIEBitmap Image(Pixels(Five));
    fPalette->AssignPalette(&Image, false, true);
    EXPECT_EQ(fPalette->MaxColors(), 255);
    EXPECT_EQ(Sorted(List()), Sorted(FiveColors));
}

TEST_F(PaletteImageTest, UsedColorsAreAtMostMaxColors) {
    std::vector<QRgb> Many;
    for (int I = 0; I < 200; ++I)
        Many.push_back(qRgb(I, 255 - I, (I * 37) % 256));
    TIEBitmap Image(Pixels(Many));
    fPalette->SetMaxColors(16);
    fPalette->AssignPalette(&Image, false, true);
    EXPECT_EQ(fPalette->ColorCount(), 16);
    fPalette->SetMaxColors(70000);
    fPalette->AssignPalette(&Image, false, true);
    EXPECT_EQ(fPalette->MaxColors(), 65536);
    EXPECT_EQ(fPalette->ColorCount(), 200);
}

TEST_F(PaletteImageTest, UsedColorsOfAPalettedImageAreThoseOfItsPixels) {
    QImage Source = Paletted(Five);
    Source.setPixel(1, 1, 2);
    TIEBitmap Image(Source);
    ASSERT_EQ(Image.PixelFormat(), ie8p);
    fPalette->AssignPalette(&Image, false, true);
    EXPECT_EQ(Sorted(List()), Sorted({clRed, clBlue}));
    EXPECT_EQ(Image.PixelFormat(), ie8p) << "the source is left as it was";
}

TEST_F(PaletteImageTest, ToolkitBitmapGoesThroughAPackCopy) {
    TBitmap Bitmap(Pixels({qRgb(10, 20, 30), qRgb(40, 50, 60)}, QImage::Format_RGB32));
    fPalette->AssignPalette(&Bitmap, false, true);
    EXPECT_EQ(Sorted(List()), Sorted({0x1E140A, 0x3C3228}));
    TBitmap PalettedBitmap(Paletted(Five));
    fPalette->AssignPalette(&PalettedBitmap, false, false);
    EXPECT_EQ(List(), FiveColors);
}

TEST_F(PaletteImageTest, ImageFilesFeedAPalette) {
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    const QString Png = Dir.filePath("paletted.png");
    ASSERT_TRUE(Paletted(Five).save(Png, "PNG"));
    TIEBitmap FromPng;
    FromPng.LoadFromFile(Png.toStdString());
    fPalette->AssignPalette(&FromPng, false, false);
    EXPECT_EQ(List(), FiveColors) << "a paletted file gives its table";

    const QString Jpeg = Dir.filePath("photo.jpg");
    QImage Flat(32, 32, QImage::Format_RGB32);
    Flat.fill(qRgb(200, 40, 40));
    ASSERT_TRUE(Flat.save(Jpeg, "JPEG", 100));
    TBitmap FromJpeg;
    FromJpeg.LoadFromFile(Jpeg.toStdString());
    fPalette->AssignPalette(&FromJpeg, false, true);
    ASSERT_GE(fPalette->ColorCount(), 1);
    const TRGB First = fPalette->Palette()[0];
    EXPECT_NEAR(First.r, 200, 3);
    EXPECT_NEAR(First.g, 40, 3);
    EXPECT_NEAR(First.b, 40, 3);
}

} // namespace
