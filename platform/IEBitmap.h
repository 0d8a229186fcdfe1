// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// TIEBitmap: the imaging pack's bitmap over a QImage, with the pack's pixel
/// formats, its palette and rows of TRGB for the 24-bit format.

#include <colorwheel/color/ColorTypes.h>
#include <colorwheel/platform/Bitmap.h>
#include <colorwheel/platform/PlatformExport.h>
#include <colorwheel/platform/TObject.h>

#include <QImage>

#include <cstdint>
#include <span>
#include <string>

/// Pixel formats: none, 1-bit black and white, 8-bit gray, 8-bit paletted,
/// 16-bit gray, 24-bit RGB (TRGB pixels) and 32-bit RGB with alpha.
/// Pixel formats of the image pack: none, 1-bit gray, 8-bit gray, 8-bit
/// paletted, 16-bit gray, 24-bit RGB and 32-bit RGB.
enum TIEPixelFormat : std::uint8_t { ienull, ie1g, ie8g, ie8p, ie16g, ie24RGB, ie32RGB };

/// The image pack's bitmap: a QImage with the pack's pixel formats and palette.
class CW_PLATFORM_EXPORT TIEBitmap : public TObject {
public:
    /// An empty bitmap (ienull).
    TIEBitmap() = default;
    /// A Width x Height bitmap of black pixels (index 0 when paletted).
    TIEBitmap(int Width, int Height, TIEPixelFormat PixelFormat = ie24RGB);
    /// Takes Image in the pack format nearest to its own (see FromQImage).
    explicit TIEBitmap(const QImage& Image);

    int Width() const { return fImage.width(); }                ///< The width in pixels.
    int Height() const { return fImage.height(); }              ///< The height in pixels.
    TIEPixelFormat PixelFormat() const { return fPixelFormat; } ///< The pixel format.
    /// Converts the pixels to Value; ienull empties the bitmap.
    void SetPixelFormat(TIEPixelFormat Value);
    /// Replaces the pixels by Width x Height black ones in PixelFormat.
    void Allocate(int Width, int Height, TIEPixelFormat PixelFormat = ie24RGB);

    /// Entries of the palette: the color table of an ie8p bitmap, black and
    /// white for ie1g, none for the other formats.
    int GetPaletteLen() const;
    /// Raises ERangeError outside 0 .. GetPaletteLen() - 1.
    TRGB GetPalette(int Index) const;
    /// Sets an entry of an ie8p palette, growing it to Index + 1 entries;
    /// raises ERangeError for another format or outside 0..255.
    void SetPalette(int Index, TRGB Color);

    ///@{
    /// Copies a TIEBitmap or a TBitmap; raises EIEException "Invalid Source"
    /// for anything else.
    void Assign(const TObject* Source);
    void Assign(const TIEBitmap& Source);
    void Assign(const TBitmap& Source);
    ///@}

    /// Reads any image format Qt reads (PNG, BMP, GIF, JPEG, ...): paletted
    /// files become ie8p with their palette. Raises EIEException as
    /// ReadImageFile describes; a failed load leaves the bitmap as it was.
    void LoadFromFile(const std::string& FileName);

    /// Row y of an ie24RGB bitmap, blue first. Raises ERangeError for a row
    /// outside the image and EIEException for another pixel format.
    std::span<TRGB> Row(int y);
    /// Row y, read-only.
    std::span<const TRGB> Row(int y) const;
    /// The first pixel of Row(y).
    PRGBROW ScanLine(int y) { return Row(y).data(); }
    /// The color of pixel (x, y) in any format; ERangeError outside the image.
    TRGB Pixel(int x, int y) const;

    /// The pixels as Qt holds them.
    const QImage& Image() const { return fImage; }

private:
    void Adopt(const QImage& Image);

    QImage fImage;
    TIEPixelFormat fPixelFormat{ienull};
};
