#include <colorwheel/platform/Bitmap.h>

#include <colorwheel/color/Exceptions.h>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <utility>

namespace {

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

// The color table of the first image of a GIF file: its local table, else
// the global one; empty when the file has neither or is cut short.
QList<QRgb> gifColorTable(const QByteArray& data) {
    auto byte = [&data](qsizetype i) { return static_cast<unsigned char>(data[i]); };
    auto table = [&](qsizetype at, unsigned flags) {
        QList<QRgb> colors;
        const qsizetype n = qsizetype{2} << (flags & 7);
        if (at + 3 * n > data.size()) return colors;
        for (qsizetype i = 0; i < n; ++i)
            colors.append(qRgb(byte(at + 3 * i), byte(at + 3 * i + 1), byte(at + 3 * i + 2)));
        return colors;
    };
    if (data.size() < 13) return {};
    const unsigned screen = byte(10);
    qsizetype at = 13;
    QList<QRgb> global;
    if (screen & 0x80) {
        global = table(at, screen);
        at += 3 * (qsizetype{2} << (screen & 7));
    }
    // Pass over extension blocks (0x21 label, sub-blocks) to the first image.
    while (at < data.size() && byte(at) == 0x21) {
        at += 2;
        while (at < data.size() && byte(at) != 0)
            at += byte(at) + 1;
        ++at;
    }
    if (at + 10 > data.size() || byte(at) != 0x2C) return global;
    const unsigned local = byte(at + 9);
    return (local & 0x80) ? table(at + 10, local) : global;
}

} // namespace

QImage ReadImageFile(const std::string& FileName) {
    const QString name = QString::fromStdString(FileName);
    const QFileInfo info(name);
    if (!info.exists() || !info.isFile()) throw EIEException("File not found: " + FileName);
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) throw EIEException("Cannot read image file: " + FileName);
    QByteArray data = file.readAll();
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(false);
    const QByteArray format = reader.format(); // empty again once read
    QImage image = reader.read();
    if (image.isNull()) throw EIEException("Cannot read image file: " + FileName);
    // Qt decodes GIF to 32-bit pixels; every pixel is an entry of the file's
    // color table, so mapping back onto that table restores the paletted image.
    if (format == "gif") {
        const QList<QRgb> colors = gifColorTable(data);
        if (!colors.empty())
            image = image.convertToFormat(QImage::Format_Indexed8, colors, Qt::ThresholdDither);
    }
    return image;
}

void TBitmap::SetSize(int Width, int Height) {
    if (Width == this->Width() && Height == this->Height()) return;
    const QImage::Format format = fImage.isNull() ? QImage::Format_BGR888 : fImage.format();
    QImage sized(std::max(Width, 0), std::max(Height, 0), format);
    if (format == QImage::Format_Mono || format == QImage::Format_MonoLSB ||
        format == QImage::Format_Indexed8) {
        sized.setColorTable(fImage.isNull() ? QList<QRgb>{} : fImage.colorTable());
        sized.fill(0);
        for (int y = 0; y < std::min(sized.height(), fImage.height()); ++y)
            for (int x = 0; x < std::min(sized.width(), fImage.width()); ++x)
                sized.setPixel(x, y, static_cast<uint>(fImage.pixelIndex(x, y)));
    } else {
        sized.fill(Qt::white);
        if (!fImage.isNull()) {
            QPainter painter(&sized);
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
    if (format == QImage::Format_Invalid || Value == PixelFormat() || fImage.isNull()) return;
    fImage = fImage.convertToFormat(format, Qt::ThresholdDither | Qt::AvoidDither);
}

void TBitmap::LoadFromFile(const std::string& FileName) {
    fImage = ReadImageFile(FileName);
}
