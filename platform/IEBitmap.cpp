// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/platform/IEBitmap.h>

#include <colorwheel/color/Exceptions.h>
#include <colorwheel/platform/ImageFile.h>

#include <algorithm>
#include <string>
#include <utility>

namespace {

// Keeps a QImage and the pack's pixel format in step. Images from Qt, a TBitmap or a file pass
// through Adopt, which picks the format and converts; Allocate makes blank ones, and
// SetPixelFormat converts the pixels already held. The readers rely on what these steps set up: in
// ie1g index 0 is black and 1 is white, and an ie24RGB row lies in memory as TRGB. A null image
// can still carry a format.
constexpr QRgb OpaqueBlack = 0xFF000000u;
constexpr QRgb OpaqueWhite = 0xFFFFFFFFu;

QImage::Format qtFormat(TIEPixelFormat format) {
    switch (format) {
    case ie1g:
        return QImage::Format_Mono;
    case ie8g:
        return QImage::Format_Grayscale8;
    case ie8p:
        return QImage::Format_Indexed8;
    case ie16g:
        return QImage::Format_Grayscale16;
    case ie24RGB:
        // Blue comes first in memory, as in TRGB; Row reinterprets the bytes on that ground, so
        // the two layouts must change together.
        return QImage::Format_BGR888;
    case ie32RGB:
        return QImage::Format_ARGB32;
    case ienull:
        break;
    }
    return QImage::Format_Invalid;
}

bool isBlackAndWhite(const QList<QRgb>& table) {
    // Both entries must match exactly, in either order: dark gray with white fails, and Adopt then
    // keeps the table as ie8p.
    return table.size() == 2 && ((table[0] == OpaqueBlack && table[1] == OpaqueWhite) ||
                                 (table[0] == OpaqueWhite && table[1] == OpaqueBlack));
}

TRGB toRGB(QRgb c) {
    return MakeRGB(static_cast<std::uint8_t>(qRed(c)), static_cast<std::uint8_t>(qGreen(c)),
                   static_cast<std::uint8_t>(qBlue(c)));
}

// A 1-bit image whose table is exactly black, white: each entry becomes the
// nearer of the two and the pixel indices follow.
QImage blackAndWhite(const QImage& image) {
    QImage mono = image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither | Qt::AvoidDither);
    const QList<QRgb> table = mono.colorTable();
    const bool white0 = !table.empty() && qGray(table[0]) >= 128;
    const bool white1 = table.size() > 1 && qGray(table[1]) >= 128;
    // When both entries fall on the same side of 128, the indices no longer matter and one value
    // fills the image. With a white, black table the entries differ and index 0 is white, so
    // flipping the bits makes 0 black.
    if (white0 == white1)
        mono.fill(white0 ? 1u : 0u);
    else if (white0)
        mono.invertPixels();
    mono.setColorTable({OpaqueBlack, OpaqueWhite});
    return mono;
}

[[noreturn]] void outOfRange(const char* what, int index) {
    throw ERangeError(std::string(what) + " out of range (" + std::to_string(index) + ")");
}

} // namespace

TIEBitmap::TIEBitmap(int Width, int Height, TIEPixelFormat PixelFormat) {
    Allocate(Width, Height, PixelFormat);
}

TIEBitmap::TIEBitmap(const QImage& Image) {
    Adopt(Image);
}

// Qt's formats map onto the nearest pack format: a two-color table of
// black and white is ie1g, any other table ie8p, gray stays gray, opaque
// color becomes ie24RGB and color with alpha ie32RGB.
void TIEBitmap::Adopt(const QImage& Image) {
    TIEPixelFormat format = ie24RGB;
    switch (Image.format()) {
    case QImage::Format_Invalid:
        format = ienull;
        break;
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
        format = isBlackAndWhite(Image.colorTable()) ? ie1g : ie8p;
        break;
    case QImage::Format_Indexed8:
        format = ie8p;
        break;
    case QImage::Format_Grayscale8:
    case QImage::Format_Alpha8:
        format = ie8g;
        break;
    case QImage::Format_Grayscale16:
        format = ie16g;
        break;
    default:
        format = Image.hasAlphaChannel() ? ie32RGB : ie24RGB;
        break;
    }
    fPixelFormat = format;
    if (format == ienull)
        fImage = QImage();
    else if (format == ie1g)
        fImage = blackAndWhite(Image);
    else
        fImage = Image.convertToFormat(qtFormat(format));
}

void TIEBitmap::SetPixelFormat(TIEPixelFormat Value) {
    if (Value == fPixelFormat) return;
    // A null image has no pixels to convert; Allocate then gets 0 x 0 and just records the format.
    if (Value == ienull || fImage.isNull()) {
        Allocate(Width(), Height(), Value);
        return;
    }
    fImage = Value == ie1g
                 ? blackAndWhite(fImage)
                 : fImage.convertToFormat(qtFormat(Value), Qt::ThresholdDither | Qt::AvoidDither);
    fPixelFormat = Value;
}

void TIEBitmap::Allocate(int Width, int Height, TIEPixelFormat PixelFormat) {
    if (PixelFormat == ienull || Width <= 0 || Height <= 0) {
        fImage = QImage();
        fPixelFormat = PixelFormat;
        return;
    }
    // Built in a local, so that the throw below leaves the old pixels and format in place.
    QImage image(Width, Height, qtFormat(PixelFormat));
    if (image.isNull())
        throw ERangeError("Image too large (" + std::to_string(Width) + " x " +
                          std::to_string(Height) + ")");
    if (PixelFormat == ie1g) image.setColorTable({OpaqueBlack, OpaqueWhite});
    if (PixelFormat == ie8p) image.setColorTable({OpaqueBlack});
    // The fill value is a raw pixel: 0 is black or index 0, but in ARGB32 it would be transparent,
    // hence the opaque value.
    image.fill(PixelFormat == ie32RGB ? OpaqueBlack : 0u);
    fImage = std::move(image);
    fPixelFormat = PixelFormat;
}

int TIEBitmap::GetPaletteLen() const {
    switch (fPixelFormat) {
    case ie1g:
        return 2;
    case ie8p:
        return static_cast<int>(fImage.colorCount());
    default:
        return 0;
    }
}

TRGB TIEBitmap::GetPalette(int Index) const {
    if (Index < 0 || Index >= GetPaletteLen()) outOfRange("Palette index", Index);
    if (fPixelFormat == ie1g) return Index == 0 ? TRGB{0, 0, 0} : TRGB{255, 255, 255};
    return toRGB(fImage.color(Index));
}

void TIEBitmap::SetPalette(int Index, TRGB Color) {
    if (fPixelFormat != ie8p || Index < 0 || Index > 255) outOfRange("Palette index", Index);
    // Setting entry 5 of a one-entry table grows it to six; Qt makes the skipped entries 1 to 4
    // transparent black, which GetPalette reports as black.
    if (Index >= fImage.colorCount()) fImage.setColorCount(Index + 1);
    fImage.setColor(Index, qRgb(Color.r, Color.g, Color.b));
}

void TIEBitmap::Assign(const TObject* Source) {
    // A null Source fails both casts and ends in the exception too.
    if (const auto* bitmap = dynamic_cast<const TIEBitmap*>(Source))
        Assign(*bitmap);
    else if (const auto* toolkit = dynamic_cast<const TBitmap*>(Source))
        Assign(*toolkit);
    else
        throw EIEException("Invalid Source");
}

void TIEBitmap::Assign(const TIEBitmap& Source) {
    if (&Source == this) return;
    // QImage shares the pixels until one side detaches, so this copy is cheap; get a fresh Row
    // span for writing after it.
    fImage = Source.fImage;
    fPixelFormat = Source.fPixelFormat;
}

void TIEBitmap::Assign(const TBitmap& Source) {
    Adopt(Source.Image());
}

void TIEBitmap::LoadFromFile(const std::string& FileName) {
    Adopt(ReadImageFile(FileName));
}

std::span<TRGB> TIEBitmap::Row(int y) {
    const std::span<const TRGB> row = std::as_const(*this).Row(y);
    // The const overload checked the format and the row; bits() detaches a shared image.
    return {reinterpret_cast<TRGB*>(fImage.bits() + fImage.bytesPerLine() * y), row.size()};
}

std::span<const TRGB> TIEBitmap::Row(int y) const {
    if (fPixelFormat != ie24RGB) throw EIEException("Rows of TRGB need the ie24RGB format");
    if (y < 0 || y >= Height()) outOfRange("Row", y);
    // The span covers Width() pixels, not the whole stride: Qt pads lines to 4 bytes, so 5 pixels
    // take 15 bytes of 16. Step from row to row through Row, not by pointer arithmetic on TRGB.
    return {reinterpret_cast<const TRGB*>(fImage.constScanLine(y)),
            static_cast<std::size_t>(Width())};
}

TRGB TIEBitmap::Pixel(int x, int y) const {
    if (x < 0 || x >= Width()) outOfRange("Column", x);
    if (y < 0 || y >= Height()) outOfRange("Row", y);
    if (fPixelFormat == ie24RGB) return Row(y)[static_cast<std::size_t>(x)];
    if (fPixelFormat == ie1g) return GetPalette(fImage.pixelIndex(x, y));
    // Qt resolves palette entries and gray here; toRGB drops the alpha of ie32RGB, and 16-bit gray
    // comes back with 8 bits.
    return toRGB(fImage.pixel(x, y));
}
