// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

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

// A paletted image whose color table holds colors, every pixel index 0.
QImage paletted(const std::vector<QRgb>& colors) {
    // Builds small Qt images in memory, wraps them in a TIEBitmap or TBitmap and checks which
    // colors AssignPalette takes from them. With its last argument false the entries of the
    // image's color table are expected in order; with true, the colors that its pixels really use.
    // List turns the palette into TColor values for the comparison, and used colors are compared
    // sorted, so their order is left open. The last test takes the same route through PNG and JPEG
    // files.
    QImage image(4, 4, QImage::Format_Indexed8);
    image.setColorTable(QList<QRgb>(colors.begin(), colors.end()));
    image.fill(0u);
    return image;
}

// A 24-bit image whose pixels cycle through colors.
QImage pixels(const std::vector<QRgb>& colors, QImage::Format format = QImage::Format_RGB888) {
    QImage image(16, 16, format);
    // Pixel i lies in column i % 16 and row i / 16, so i = 35 is column 3 of row 2. The list must
    // not be empty because its size is the divisor, and colors past the 256th would not appear.
    for (int i = 0; i < 256; ++i)
        image.setPixel(i % 16, i / 16, colors[static_cast<std::size_t>(i) % colors.size()]);
    return image;
}

std::vector<TColor> sorted(std::vector<TColor> v) {
    std::sort(v.begin(), v.end());
    return v;
}

class PaletteImageTest : public PaletteTest {
protected:
    std::vector<TColor> List() {
        std::vector<TColor> colors;
        for (const TRGB& c : fPalette->Palette())
            colors.push_back(RGBRecToColor(c));
        return colors;
    }
};

const std::vector<QRgb> Five{qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(1, 2, 3),
                             qRgb(250, 250, 250)};
// A TColor keeps red in its low byte, so qRgb(1, 2, 3) from the list above is 0x030201 here. The
// two lists must stay in step.
const std::vector<TColor> FiveColors{clRed, clLime, clBlue, 0x030201, 0xFAFAFA};

TEST_F(PaletteImageTest, PalettedBitmapGivesItsPaletteEntriesInOrder) {
    TIEBitmap image(paletted(Five));
    ASSERT_EQ(image.GetPaletteLen(), 5);
    EventLog events;
    events.Attach(*fPalette);
    fPalette->AssignPalette(&image, false, false);
    EXPECT_EQ(events.Take(), (Log{"ColorsChange", "ColorsChange", "SelectedColorChange"}));
    EXPECT_EQ(List(), FiveColors);
}

TEST_F(PaletteImageTest, PaletteEntriesStopAtMaxColors) {
    fPalette->SetMaxColors(3);
    TIEBitmap image(paletted(Five));
    fPalette->AssignPalette(&image, false, false);
    EXPECT_EQ(List(), (std::vector<TColor>{clRed, clLime, clBlue}));
}

TEST_F(PaletteImageTest, AppendKeepsTheColorsBeforeTheImage) {
    Fill(2);
    fPalette->SetSelectedIndex(1);
    TIEBitmap image(paletted(Five));
    fPalette->AssignPalette(&image, true, false);
    EXPECT_EQ(fPalette->ColorCount(), 7);
    EXPECT_EQ(fPalette->SelectedIndex(), 1);
}

TEST_F(PaletteImageTest, UnpalettedBitmapWithoutUsedColorsGivesNoColorsButReports) {
    TIEBitmap image(pixels(Five));
    // Makes sure the image really has no palette; otherwise the empty result below would prove
    // nothing.
    ASSERT_EQ(image.PixelFormat(), ie24RGB);
    Fill(3);
    EventLog events;
    events.Attach(*fPalette);
    fPalette->AssignPalette(&image, false, false);
    EXPECT_EQ(fPalette->ColorCount(), 0);
    EXPECT_EQ(events.Take(), (Log{"ColorsChange", "SelectedColorChange"}));
}

TEST_F(PaletteImageTest, UsedColorsOfA24BitImageAreExactlyItsColorsAndMaxColorsBecomes255) {
    TIEBitmap image(pixels(Five));
    fPalette->AssignPalette(&image, false, true);
    // The limit was not set here, so the 255 comes from the assignment itself.
    EXPECT_EQ(fPalette->MaxColors(), 255);
    EXPECT_EQ(sorted(List()), sorted(FiveColors));
}

TEST_F(PaletteImageTest, UsedColorsAreAtMostMaxColors) {
    std::vector<QRgb> many;
    // Red equals i, so the 200 colors are distinct, and all of them fit into the 256 pixels of the
    // image.
    for (int i = 0; i < 200; ++i)
        many.push_back(qRgb(i, 255 - i, (i * 37) % 256));
    TIEBitmap image(pixels(many));
    fPalette->SetMaxColors(16);
    fPalette->AssignPalette(&image, false, true);
    EXPECT_EQ(fPalette->ColorCount(), 16);
    // A limit of 70000 reads back as 65536 after the assignment. That leaves room for the 200
    // colors, where the limit of 16 had cut them down.
    fPalette->SetMaxColors(70000);
    fPalette->AssignPalette(&image, false, true);
    EXPECT_EQ(fPalette->MaxColors(), 65536);
    EXPECT_EQ(fPalette->ColorCount(), 200);
}

TEST_F(PaletteImageTest, UsedColorsOfAPalettedImageAreThoseOfItsPixels) {
    QImage source = paletted(Five);
    // One pixel gets index 2, which is blue, while the others keep index 0, which is red. Two of
    // the five table entries are therefore in use.
    source.setPixel(1, 1, 2);
    TIEBitmap image(source);
    ASSERT_EQ(image.PixelFormat(), ie8p);
    fPalette->AssignPalette(&image, false, true);
    EXPECT_EQ(sorted(List()), sorted({clRed, clBlue}));
    EXPECT_EQ(image.PixelFormat(), ie8p) << "the source is left as it was";
}

TEST_F(PaletteImageTest, ToolkitBitmapGoesThroughAPackCopy) {
    TBitmap bitmap(pixels({qRgb(10, 20, 30), qRgb(40, 50, 60)}, QImage::Format_RGB32));
    fPalette->AssignPalette(&bitmap, false, true);
    // The bytes 10, 20, 30 are 0x0A, 0x14, 0x1E, and with red lowest they read 0x1E140A.
    EXPECT_EQ(sorted(List()), sorted({0x1E140A, 0x3C3228}));
    TBitmap palettedBitmap(paletted(Five));
    fPalette->AssignPalette(&palettedBitmap, false, false);
    EXPECT_EQ(List(), FiveColors);
}

TEST_F(PaletteImageTest, ImageFilesFeedAPalette) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString png = dir.filePath("paletted.png");
    ASSERT_TRUE(paletted(Five).save(png, "PNG"));
    TIEBitmap fromPng;
    fromPng.LoadFromFile(png.toStdString());
    fPalette->AssignPalette(&fromPng, false, false);
    EXPECT_EQ(List(), FiveColors) << "a paletted file gives its table";

    const QString jpeg = dir.filePath("photo.jpg");
    QImage flat(32, 32, QImage::Format_RGB32);
    flat.fill(qRgb(200, 40, 40));
    ASSERT_TRUE(flat.save(jpeg, "JPEG", 100));
    TBitmap fromJpeg;
    fromJpeg.LoadFromFile(jpeg.toStdString());
    fPalette->AssignPalette(&fromJpeg, false, true);
    ASSERT_GE(fPalette->ColorCount(), 1);
    const TRGB first = fPalette->Palette()[0];
    // JPEG is lossy even at quality 100, so each channel may be off by up to 3.
    EXPECT_NEAR(first.r, 200, 3);
    EXPECT_NEAR(first.g, 40, 3);
    EXPECT_NEAR(first.b, 40, 3);
}

} // namespace
