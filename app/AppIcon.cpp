// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/app/AppIcon.h>

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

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

// Offers the six sizes of the desktop icon theme and draws the one asked for
// when it is asked for, keeping nothing. Each new window hands the window
// system its own copy of all six, so pixmaps kept for that would hold about
// 0.35 MB for the whole run; drawing them again takes about 4 ms.
class TWheelIconEngine final : public QIconEngine {
public:
    QIconEngine* clone() const override { return new TWheelIconEngine; }
    QString key() const override { return QStringLiteral("colorwheel"); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        return {side, side};
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        if (side <= 0) return {};
        QPixmap normal = wheelPixmap(side);
        if (mode == QIcon::Normal || !qApp) return normal;
        // Disabled, active and selected looks as the style derives them
        // from any other icon's pixmap.
        QStyleOption option;
        option.palette = QApplication::palette();
        QPixmap derived = QApplication::style()->generatedIconPixmap(mode, normal, &option);
        return derived.isNull() ? normal : derived;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const QSize size = actualSize(rect.size(), mode, state);
        QRect target(QPoint(), size);
        target.moveCenter(rect.center());
        painter->drawPixmap(target, pixmap(size, mode, state));
    }
};

} // namespace

QIcon ColorWheelIcon() {
    return QIcon(new TWheelIconEngine);
}
