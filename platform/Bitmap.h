// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// TBitmap: the toolkit's bitmap, a QImage with the toolkit's pixel formats.

#include <colorwheel/platform/PlatformExport.h>
#include <colorwheel/platform/TObject.h>

#include <QImage>

#include <cstdint>
#include <string>

/// Pixel formats of a toolkit bitmap; pfCustom is any other QImage format.
enum TPixelFormat : std::uint8_t { pfDevice, pf1bit, pf8bit, pf24bit, pf32bit, pfCustom };

/// The toolkit's bitmap: a QImage with the toolkit's pixel formats.
class CW_PLATFORM_EXPORT TBitmap : public TObject {
public:
    /// An empty bitmap.
    TBitmap() = default;
    /// Adopts Image as it is.
    explicit TBitmap(QImage Image) : fImage(std::move(Image)) {}

    /// The width in pixels.
    int Width() const { return fImage.width(); }
    /// The height in pixels.
    int Height() const { return fImage.height(); }
    /// True without pixels.
    bool Empty() const { return fImage.isNull(); }
    /// Resizes to Width x Height in the current pixel format (pf24bit when
    /// empty), keeping the overlapping pixels and filling the rest with white.
    void SetSize(int Width, int Height);

    /// pfDevice when empty.
    TPixelFormat PixelFormat() const;
    /// Converts the pixels; pfDevice and pfCustom leave the bitmap as it is.
    void SetPixelFormat(TPixelFormat Value);

    /// Reads any image format Qt reads; raises EIEException as
    /// ReadImageFile describes.
    void LoadFromFile(const std::string& FileName);

    /// The pixels.
    const QImage& Image() const { return fImage; }
    /// The pixels, for writing.
    QImage& Image() { return fImage; }

private:
    QImage fImage;
};
