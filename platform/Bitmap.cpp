// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/platform/Bitmap.h>

#include <colorwheel/platform/ImageFile.h>

#include <QPainter>

#include <utility>

namespace {

// Resizes, converts and loads a bitmap held as a single QImage, whose own format is the only
// record of the pixel format. The mapping to and from Qt's formats is not symmetric: several Qt
// formats read back as one toolkit format, which in turn gives just one Qt format. Resizing and
// converting build a new image and then replace fImage.
QImage::Format qtFormat(TPixelFormat format) {
    switch (format) {
    case pf1bit:
        return QImage::Format_Mono;
    case pf8bit:
        return QImage::Format_Indexed8;
    case pf24bit:
        return QImage::Format_BGR888;
    case pf32bit:
        return QImage::Format_ARGB32;
    case pfDevice:
    case pfCustom:
        break;
    }
    return QImage::Format_Invalid;
}

} // namespace

void TBitmap::SetSize(int Width, int Height) {
    if (Width == this->Width() && Height == this->Height()) return;
    const QImage::Format format = fImage.isNull() ? QImage::Format_BGR888 : fImage.format();
    // A zero or negative side gives a null image, so the format is lost and the next SetSize
    // starts from 24 bits.
    QImage sized(std::max(Width, 0), std::max(Height, 0), format);
    if (format == QImage::Format_Mono || format == QImage::Format_MonoLSB ||
        format == QImage::Format_Indexed8) {
        // The table comes before the copy because setPixel needs indices that lie inside it.
        sized.setColorTable(fImage.isNull() ? QList<QRgb>{} : fImage.colorTable());
        sized.fill(0);
        for (int y = 0; y < std::min(sized.height(), fImage.height()); ++y)
            for (int x = 0; x < std::min(sized.width(), fImage.width()); ++x)
                sized.setPixel(x, y, static_cast<uint>(fImage.pixelIndex(x, y)));
    } else {
        sized.fill(Qt::white);
        if (!fImage.isNull()) {
            QPainter painter(&sized);
            // Source mode copies alpha unchanged; the default mode would blend translucent pixels
            // with the white fill.
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(0, 0, fImage);
        }
    }
    fImage = std::move(sized);
}

TPixelFormat TBitmap::PixelFormat() const {
    switch (fImage.format()) {
    case QImage::Format_Invalid:
        return pfDevice;
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
        return pf1bit;
    case QImage::Format_Indexed8:
        return pf8bit;
    case QImage::Format_BGR888:
    case QImage::Format_RGB888:
        return pf24bit;
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return pf32bit;
    default:
        return pfCustom;
    }
}

void TBitmap::SetPixelFormat(TPixelFormat Value) {
    const QImage::Format format = qtFormat(Value);
    // An RGB888 image already counts as pf24bit, so asking for that leaves its byte order alone.
    if (format == QImage::Format_Invalid || Value == PixelFormat() || fImage.isNull()) return;
    fImage = fImage.convertToFormat(format, Qt::ThresholdDither | Qt::AvoidDither);
}

void TBitmap::LoadFromFile(const std::string& FileName) {
    // If ReadImageFile throws, the assignment does not run and the old pixels stay.
    fImage = ReadImageFile(FileName);
}
