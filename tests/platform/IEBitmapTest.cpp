// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// TIEBitmap and TBitmap: reading PNG, BMP, GIF and JPEG files, paletted or
// not, the palette they carry, conversion to 24-bit rows and assignment.
#include "GifWriter.h"
#include <colorwheel/color/Exceptions.h>
#include <colorwheel/platform/IEBitmap.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr TRGB Red = MakeRGB(255, 0, 0);
constexpr TRGB Green = MakeRGB(0, 160, 0);
constexpr TRGB Blue = MakeRGB(0, 0, 255);
constexpr TRGB Black = MakeRGB(0, 0, 0);
constexpr TRGB White = MakeRGB(255, 255, 255);

QRgb toQRgb(TRGB c) {
    return qRgb(c.r, c.g, c.b);
}

// 5 x 3 pixels, an odd width so that 24-bit rows carry padding.
QImage indexedImage(const std::vector<TRGB>& colors) {
    // The color index is (x + y) % n, which makes diagonal stripes in which neighbors differ, so a
    // shifted row or column is noticed. With three colors, pixel 2,2 has index 4 % 3 = 1. The
    // table has to be set before the pixels, because setPixel checks the index against it.
    QImage image(5, 3, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (const TRGB c : colors)
        table.append(toQRgb(c));
    image.setColorTable(table);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            image.setPixel(x, y, static_cast<uint>((x + y) % colors.size()));
    return image;
}
// Pixels with an even x + y take c0 and those with an odd one take c1.
QImage monoImage(TRGB c0, TRGB c1) {
    QImage image(5, 3, QImage::Format_Mono);
    image.setColorTable({toQRgb(c0), toQRgb(c1)});
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            image.setPixel(x, y, static_cast<uint>((x + y) % 2));
    return image;
}
QImage solidImage(QImage::Format format, QRgb color) {
    QImage image(7, 4, format);
    // For an 8-bit format fill uses only the lowest byte of the value. A gray such as 90,90,90
    // therefore comes out right, while another color would keep just its blue part.
    image.fill(color);
    return image;
}

// The color the test expects at (x, y) of the file it wrote.
using Expected = std::function<TRGB(int x, int y)>;

// One file to write and what loading it must give. The palette is empty for formats that carry
// none, and the pixel function gives the expected color independently of the reader.
struct FileCase {
    const char* name;
    const char* file;
    std::function<bool(const QString& path)> write;
    TIEPixelFormat format;
    std::vector<TRGB> palette;
    Expected pixel;
    int tolerance; // JPEG is lossy
    // GoogleTest finds this by argument-dependent lookup and prints the case name in place of the
    // raw bytes of the struct.
    friend void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }
};

bool saveAs(const QImage& image, const QString& path, const char* format) {
    return image.save(path, format);
}
bool saveGif(const QImage& image, const QString& path) {
    QFile file(path);
    // The write counts as done only if bytes went out, as QFile returns -1 on an error. The file
    // is closed, and so flushed, when it leaves scope.
    return file.open(QIODevice::WriteOnly) && file.write(writeGif(image)) > 0;
}

const std::vector<TRGB> ThreeColors{Red, Green, Blue};
// Must use the same formula as indexedImage, or the expected colors no longer match the file.
TRGB three(int x, int y) {
    return ThreeColors[static_cast<std::size_t>((x + y) % 3)];
}
TRGB redBlue(int x, int y) {
    return (x + y) % 2 ? Blue : Red;
}
TRGB blackWhite(int x, int y) {
    return (x + y) % 2 ? White : Black;
}
// Matches an image whose color table has white first. The case still expects the palette as black,
// then white, so loading must not simply keep the file's order of entries, yet each pixel has to
// keep its color.
TRGB whiteBlack(int x, int y) {
    return (x + y) % 2 ? Black : White;
}
TRGB teal(int, int) {
    return MakeRGB(10, 120, 130);
}
TRGB gray(int, int) {
    return MakeRGB(90, 90, 90);
}

// The local images hide the functions of the same names, which is why the table writes ::three,
// ::teal and ::gray. The lambdas capture the images by value because they run after this function
// has returned. Two-color files load as ie1g only for black and white; red and blue load as ie8p.
std::vector<FileCase> fileCases() {
    const QImage three = indexedImage(ThreeColors);
    const QImage teal = solidImage(QImage::Format_RGB32, qRgb(10, 120, 130));
    const QImage gray = solidImage(QImage::Format_Grayscale8, qRgb(90, 90, 90));
    return {
        {"PngPaletted", "p.png", [=](const QString& f) { return saveAs(three, f, "PNG"); }, ie8p,
         ThreeColors, ::three, 0},
        {"PngTwoColors",
         "m.png",
         [](const QString& f) { return saveAs(monoImage(Red, Blue), f, "PNG"); },
         ie8p,
         {Red, Blue},
         redBlue,
         0},
        {"PngBlackAndWhite",
         "bw.png",
         [](const QString& f) { return saveAs(monoImage(Black, White), f, "PNG"); },
         ie1g,
         {Black, White},
         blackWhite,
         0},
        {"PngWhiteAndBlack",
         "wb.png",
         [](const QString& f) { return saveAs(monoImage(White, Black), f, "PNG"); },
         ie1g,
         {Black, White},
         whiteBlack,
         0},
        {"PngTrueColor",
         "t.png",
         [=](const QString& f) { return saveAs(teal, f, "PNG"); },
         ie24RGB,
         {},
         ::teal,
         0},
        {"PngGray",
         "g.png",
         [=](const QString& f) { return saveAs(gray, f, "PNG"); },
         ie8g,
         {},
         ::gray,
         0},
        {"BmpPaletted", "p.bmp", [=](const QString& f) { return saveAs(three, f, "BMP"); }, ie8p,
         ThreeColors, ::three, 0},
        {"BmpTrueColor",
         "t.bmp",
         [=](const QString& f) { return saveAs(teal, f, "BMP"); },
         ie24RGB,
         {},
         ::teal,
         0},
        {"GifPaletted",
         "p.gif",
         [=](const QString& f) { return saveGif(three, f); },
         ie8p,
         // The file's table has four entries; the fourth is unused black.
         {Red, Green, Blue, Black},
         ::three,
         0},
        {"JpegTrueColor",
         "t.jpg",
         [=](const QString& f) { return saveAs(teal, f, "JPEG"); },
         ie24RGB,
         {},
         ::teal,
         3},
        {"JpegGray",
         "g.jpg",
         [=](const QString& f) { return saveAs(gray, f, "JPEG"); },
         ie8g,
         {},
         ::gray,
         3},
    };
}

class ImageFile : public ::testing::TestWithParam<FileCase> {
protected:
    QString Path(const char* name) const { return fDir.filePath(QString::fromLatin1(name)); }
    // Each test gets a directory of its own, which is removed with its files when the fixture is
    // destroyed.
    QTemporaryDir fDir;
};

// The tolerance applies to each channel separately, and 0 asks for an exact match. A teal JPEG
// pixel may have red anywhere from 7 to 13.
void expectNear(TRGB actual, TRGB expected, int tolerance) {
    EXPECT_LE(std::abs(actual.r - expected.r), tolerance);
    EXPECT_LE(std::abs(actual.g - expected.g), tolerance);
    EXPECT_LE(std::abs(actual.b - expected.b), tolerance);
}

TEST_P(ImageFile, LoadsFormatPaletteAndPixels) {
    const FileCase& c = GetParam();
    ASSERT_TRUE(c.write(Path(c.file)));
    TIEBitmap bitmap;
    bitmap.LoadFromFile(Path(c.file).toStdString());
    // Qt's own reader supplies the expected size, so the cases need not repeat it.
    const QImage reference(Path(c.file));
    EXPECT_EQ(bitmap.Width(), reference.width());
    EXPECT_EQ(bitmap.Height(), reference.height());
    EXPECT_EQ(bitmap.PixelFormat(), c.format);
    // Has to be an ASSERT: the loop below indexes the expected palette by the bitmap's length and
    // would run past its end if the two differed.
    ASSERT_EQ(bitmap.GetPaletteLen(), static_cast<int>(c.palette.size()));
    for (int i = 0; i < bitmap.GetPaletteLen(); ++i)
        EXPECT_EQ(bitmap.GetPalette(i), c.palette[static_cast<std::size_t>(i)]) << "entry " << i;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            expectNear(bitmap.Pixel(x, y), c.pixel(x, y), c.tolerance);

    // The same pixels as rows of TRGB after conversion.
    bitmap.SetPixelFormat(ie24RGB);
    EXPECT_EQ(bitmap.PixelFormat(), ie24RGB);
    // Conversion to 24 bits drops the palette, since the pixels now hold their colors themselves.
    EXPECT_EQ(bitmap.GetPaletteLen(), 0);
    for (int y = 0; y < bitmap.Height(); ++y) {
        // std::as_const selects the const overload of Row, which the writing tests do not touch.
        const std::span<const TRGB> row = std::as_const(bitmap).Row(y);
        // The span covers pixels and not padding: 5 pixels are 15 bytes, although the stored row
        // is 16 bytes long.
        ASSERT_EQ(row.size(), static_cast<std::size_t>(bitmap.Width()));
        for (int x = 0; x < bitmap.Width(); ++x)
            expectNear(row[static_cast<std::size_t>(x)], c.pixel(x, y), c.tolerance);
    }

    // A toolkit bitmap reads the same file; assigning it keeps the palette.
    TBitmap toolkit;
    toolkit.LoadFromFile(Path(c.file).toStdString());
    TIEBitmap copy;
    // The cast to TObject forces the overload that has to find out the source's real type. A later
    // test passes a TBitmap directly.
    copy.Assign(static_cast<const TObject*>(&toolkit));
    EXPECT_EQ(copy.PixelFormat(), c.format);
    EXPECT_EQ(copy.GetPaletteLen(), static_cast<int>(c.palette.size()));
}

// The case name becomes the last part of the test name, so it may hold only characters that
// GoogleTest accepts there, with no spaces.
INSTANTIATE_TEST_SUITE_P(Formats, ImageFile, ::testing::ValuesIn(fileCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ImageFileErrors, MissingDirectoryGarbageAndCutFiles) {
    QTemporaryDir dir;
    const std::string missing = dir.filePath("none.png").toStdString();
    // One bitmap serves all the cases. Its size of 3 x 2 matches none of the images, so a partly
    // finished load would show.
    TIEBitmap bitmap(3, 2);
    struct Case {
        std::string file;
        std::string message;
    };
    QFile junk(dir.filePath("junk.png"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not an image at all");
    // Closing flushes the text to disk before the loader opens the file.
    junk.close();
    const std::string garbage = dir.filePath("junk.png").toStdString();
    // A BMP without its last rows, which Qt's reader left uninitialised.
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    // Saved to memory first, so that the end can be cut off before anything reaches the disk.
    ASSERT_TRUE(solidImage(QImage::Format_RGB32, qRgb(1, 2, 3)).save(&buffer, "BMP"));
    QFile cutFile(dir.filePath("cut.bmp"));
    ASSERT_TRUE(cutFile.open(QIODevice::WriteOnly));
    // The header stays whole and still promises all four rows. A 24-bit row takes 7 * 3 = 21
    // bytes, padded to 24, so 20 bytes fewer leave the pixel data short.
    cutFile.write(bmp.left(bmp.size() - 20));
    cutFile.close();
    const std::string cut = dir.filePath("cut.bmp").toStdString();
    // An existing directory gets the same message as a missing file, while a file that can be
    // opened but not decoded gets the reader's reason after its path.
    const Case cases[] = {
        {missing, "File not found: " + missing},
        {dir.path().toStdString(), "File not found: " + dir.path().toStdString()},
        {garbage, "Cannot read image \"" + garbage + "\": Unsupported image format"},
        {cut, "Cannot read image \"" + cut + "\": the file is cut short"}};
    for (const Case& c : cases) {
        // The exact message matters here, so the exception is caught by hand and not just
        // expected. The failure line catches a load that wrongly succeeds.
        try {
            bitmap.LoadFromFile(c.file);
            ADD_FAILURE() << "no error for " << c.file;
        } catch (const EIEException& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
        // A failed load leaves the bitmap as it was.
        EXPECT_EQ(bitmap.Width(), 3);
        EXPECT_EQ(bitmap.PixelFormat(), ie24RGB);
    }
}

TEST(IEBitmap, AllocateAndRowsOfTRGB) {
    TIEBitmap bitmap(5, 2);
    EXPECT_EQ(bitmap.PixelFormat(), ie24RGB);
    // Row and ScanLine both give write access to the bitmap's own pixels, and Pixel sees the
    // changes at once.
    bitmap.Row(1)[4] = Green;
    bitmap.ScanLine(0)[0] = Red;
    EXPECT_EQ(bitmap.Pixel(4, 1), Green);
    EXPECT_EQ(bitmap.Pixel(0, 0), Red);
    // A pixel that nobody wrote is black in a new bitmap.
    EXPECT_EQ(bitmap.Pixel(1, 0), Black);
    // Blue first in memory, as the toolkit's 24-bit rows are.
    const auto* bytes = bitmap.Image().constScanLine(0);
    // Pixel 0,0 is pure red, so its blue byte at offset 0 is 0 and its red byte at offset 2 is
    // 255.
    EXPECT_EQ(bytes[0], 0);
    EXPECT_EQ(bytes[2], 255);
    // Rows run from 0 to 1 and columns from 0 to 4. The value just past the end is refused, and so
    // is a negative row.
    EXPECT_THROW(bitmap.Row(2), ERangeError);
    EXPECT_THROW(bitmap.Row(-1), ERangeError);
    EXPECT_THROW(bitmap.Pixel(5, 0), ERangeError);

    bitmap.SetPixelFormat(ie8g);
    // Row 0 exists, but its pixels are no longer TRGB. The error is therefore about the format and
    // not about the range.
    EXPECT_THROW(bitmap.Row(0), EIEException);
    TIEBitmap empty;
    EXPECT_EQ(empty.PixelFormat(), ienull);
    EXPECT_EQ(empty.Width(), 0);
    EXPECT_EQ(empty.GetPaletteLen(), 0);
}

TEST(IEBitmap, PaletteEntriesAndRange) {
    TIEBitmap bitmap(4, 4, ie8p);
    EXPECT_EQ(bitmap.GetPaletteLen(), 1);
    // Writing past the end enlarges the palette from one entry to three. Reading never does: index
    // 3 throws.
    bitmap.SetPalette(2, Blue);
    EXPECT_EQ(bitmap.GetPaletteLen(), 3);
    EXPECT_EQ(bitmap.GetPalette(2), Blue);
    EXPECT_THROW(bitmap.GetPalette(3), ERangeError);
    EXPECT_THROW(bitmap.GetPalette(-1), ERangeError);
    // The last index an 8-bit pixel can hold is 255.
    EXPECT_THROW(bitmap.SetPalette(256, Blue), ERangeError);
    TIEBitmap rgb(4, 4);
    // A 24-bit bitmap has no palette, so even entry 0 is out of range for it.
    EXPECT_THROW(rgb.SetPalette(0, Blue), ERangeError);

    TIEBitmap bw(4, 4, ie1g);
    // A black and white bitmap starts with both entries in place, black at 0 and white at 1.
    ASSERT_EQ(bw.GetPaletteLen(), 2);
    EXPECT_EQ(bw.GetPalette(0), Black);
    EXPECT_EQ(bw.GetPalette(1), White);
}

TEST(IEBitmap, ConversionToBlackAndWhiteThresholds) {
    TIEBitmap bitmap(2, 1);
    // 30 and 230 lie far to either side of the middle, so the test fixes which way each goes but
    // not the exact threshold.
    bitmap.Row(0)[0] = MakeRGB(30, 30, 30);
    bitmap.Row(0)[1] = MakeRGB(230, 230, 230);
    bitmap.SetPixelFormat(ie1g);
    EXPECT_EQ(bitmap.Pixel(0, 0), Black);
    EXPECT_EQ(bitmap.Pixel(1, 0), White);
}

TEST(IEBitmap, AssignCopiesAndRejectsOtherSources) {
    TIEBitmap source(3, 3, ie8p);
    source.SetPalette(1, Red);
    TIEBitmap target;
    target.Assign(static_cast<const TObject*>(&source));
    EXPECT_EQ(target.PixelFormat(), ie8p);
    // Setting entry 1 had enlarged the source's palette to two entries, and the copy takes over
    // that length.
    EXPECT_EQ(target.GetPaletteLen(), 2);
    EXPECT_EQ(target.GetPalette(1), Red);
    // The copy is independent of its source.
    source.SetPalette(1, Blue);
    EXPECT_EQ(target.GetPalette(1), Red);

    TObject other;
    // An object of an unrelated class and a null pointer have to fail alike, with the same
    // message.
    for (const TObject* bad :
         {static_cast<const TObject*>(&other), static_cast<const TObject*>(nullptr)}) {
        try {
            target.Assign(bad);
            ADD_FAILURE() << "no error";
        } catch (const EIEException& e) {
            EXPECT_EQ(e.Message(), "Invalid Source");
        }
    }
    // The refused sources must leave the earlier contents in place.
    EXPECT_EQ(target.GetPalette(1), Red);
}

TEST(Bitmap, SizeAndPixelFormats) {
    TBitmap bitmap;
    // The format is pfDevice only until the first SetSize, which makes it pf24bit.
    EXPECT_EQ(bitmap.PixelFormat(), pfDevice);
    EXPECT_TRUE(bitmap.Empty());
    bitmap.SetSize(4, 3);
    EXPECT_EQ(bitmap.PixelFormat(), pf24bit);
    // New pixels are white here, whereas those of a TIEBitmap are black.
    EXPECT_EQ(bitmap.Image().pixel(3, 2), qRgb(255, 255, 255));
    bitmap.Image().setPixel(0, 0, qRgb(255, 0, 0));
    // Going from 4 x 3 to 6 x 2 keeps the shared part, so the red pixel stays. The added columns 4
    // and 5 are filled with white.
    bitmap.SetSize(6, 2);
    EXPECT_EQ(bitmap.Width(), 6);
    EXPECT_EQ(bitmap.Image().pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(bitmap.Image().pixel(5, 1), qRgb(255, 255, 255));

    bitmap.SetPixelFormat(pf8bit);
    EXPECT_EQ(bitmap.PixelFormat(), pf8bit);
    TIEBitmap copy;
    copy.Assign(bitmap);
    EXPECT_EQ(copy.PixelFormat(), ie8p);
    // The image holds only red and white, which fit an 8-bit palette, so both come through the
    // conversion and the copy exactly.
    EXPECT_EQ(copy.Pixel(0, 0), Red);
    EXPECT_EQ(copy.Pixel(5, 1), White);
    bitmap.SetPixelFormat(pf32bit);
    EXPECT_EQ(bitmap.PixelFormat(), pf32bit);
}

} // namespace
