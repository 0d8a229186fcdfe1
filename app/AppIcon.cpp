#include <colorwheel/app/AppIcon.h>

#include <QPainter>
#include <QPixmap>

namespace {

// The design of the desktop icon (packaging/colorwheel.svg), drawn at one
// size: a dark disc, twelve hues 30 degrees apart with red at the top turning
// clockwise, an inner ring of the same hues paler, and a white hub.
QPixmap WheelPixmap(int Size) {
    QPixmap Pixmap(Size, Size);
    Pixmap.fill(Qt::transparent);
    QPainter P(&Pixmap);
    P.setRenderHint(QPainter::Antialiasing);
    P.scale(Size / 256.0, Size / 256.0);
    const QColor Rim(0x2E, 0x34, 0x36);
    P.setPen(Qt::NoPen);
    P.setBrush(Rim);
    P.drawEllipse(QPointF(128, 128), 124, 124);
    P.setPen(QPen(Rim, 3));
    // Qt angles count counter-clockwise from three o'clock in 1/16 degree.
    const auto Ring = [&P](double Radius, int Saturation) {
        for (int i = 0; i < 12; ++i) {
            P.setBrush(QColor::fromHsv(i * 30, Saturation, 255));
            P.drawPie(QRectF(128 - Radius, 128 - Radius, 2 * Radius, 2 * Radius),
                      (75 - 30 * i) * 16, 30 * 16);
        }
    };
    Ring(118, 255);
    Ring(74, 115);
    P.setPen(QPen(Rim, 6));
    P.setBrush(Qt::white);
    P.drawEllipse(QPointF(128, 128), 40, 40);
    return Pixmap;
}

} // namespace

QIcon ColorWheelIcon() {
    QIcon Icon;
    for (int Size : {16, 32, 48, 64, 128, 256})
        Icon.addPixmap(WheelPixmap(Size));
    return Icon;
}
