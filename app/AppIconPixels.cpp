// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// app_icon_pixels FOLDER SIZE...: draws the program's window icon at each
// SIZE and writes it as FOLDER/SIZE.argb, its premultiplied ARGB pixels row
// by row in the byte order of the machine. The build keeps these in the
// program's resources, so that the program shows the icon without drawing
// its arcs itself.
#include <QFile>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <cstdlib>

namespace {

// The design of the desktop icon (packaging/colorwheel.svg), drawn at one
// size: a dark disc, twelve hues 30 degrees apart with red at the top turning
// clockwise, an inner ring of the same hues paler, and a white hub.
QImage wheelImage(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 256.0, size / 256.0);
    const QColor rim(0x2E, 0x34, 0x36);
    p.setPen(Qt::NoPen);
    p.setBrush(rim);
    p.drawEllipse(QPointF(128, 128), 124, 124);
    p.setPen(QPen(rim, 3));
    // Qt angles count counter-clockwise from three o'clock in 1/16 degree.
    const auto ring = [&p](double radius, int saturation) {
        for (int i = 0; i < 12; ++i) {
            p.setBrush(QColor::fromHsv(i * 30, saturation, 255));
            p.drawPie(QRectF(128 - radius, 128 - radius, 2 * radius, 2 * radius),
                      (75 - 30 * i) * 16, 30 * 16);
        }
    };
    ring(118, 255);
    ring(74, 115);
    p.setPen(QPen(rim, 6));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(128, 128), 40, 40);
    return image;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: app_icon_pixels FOLDER SIZE...\n");
        return 2;
    }
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size <= 0 || size > 1024) {
            std::fprintf(stderr, "app_icon_pixels: not a size: %s\n", argv[i]);
            return 2;
        }
        const QImage image = wheelImage(size);
        QFile file(QString::fromLocal8Bit(argv[1]) + QStringLiteral("/%1.argb").arg(size));
        const auto bytes = static_cast<qint64>(image.sizeInBytes());
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(reinterpret_cast<const char*>(image.constBits()), bytes) != bytes ||
            !file.flush()) {
            std::fprintf(stderr, "app_icon_pixels: cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
    }
    return 0;
}
