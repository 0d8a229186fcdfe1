// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/app/AppIcon.h>

#include <QPainter>
#include <QPixmap>

namespace {

// The design of the desktop icon (packaging/colorwheel.svg), drawn at one
// size: a dark disc, twelve hues 30 degrees apart with red at the top turning
// clockwise, an inner ring of the same hues paler, and a white hub.
QPixmap wheelPixmap(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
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
    return pixmap;
}

} // namespace

QIcon ColorWheelIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addPixmap(wheelPixmap(size));
    return icon;
}
