// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/app/AppIcon.h>

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <array>

namespace {

// The sizes of the desktop icon theme, drawn when the program was built
// (AppIconPixels.cpp) and kept in its resources.
constexpr std::array builtSizes{16, 32, 48, 64, 128, 256};

QImage builtIcon(int size) {
    const QByteArray pixels =
        QResource(QStringLiteral(":/icon/%1.argb").arg(size)).uncompressedData();
    if (pixels.size() != qsizetype{size} * size * 4) return {};
    return QImage(reinterpret_cast<const uchar*>(pixels.constData()), size, size,
                  QImage::Format_ARGB32_Premultiplied)
        .copy();
}

// Offers the six sizes and makes the one asked for when it is asked for,
// keeping nothing. Each new window hands the window system its own copy of
// all six, so pixmaps kept for that would hold about 0.35 MB for the whole
// run. The pixels were drawn when the program was built: drawing the arcs
// and their outlines here would bring in about 0.3 MB of the math library.
class TWheelIconEngine final : public QIconEngine {
public:
    QIconEngine* clone() const override { return new TWheelIconEngine; }
    QString key() const override { return QStringLiteral("colorwheel"); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int size : builtSizes)
            sizes.append({size, size});
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        return {side, side};
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        if (side <= 0) return {};
        // Another size is scaled from the nearest larger one, or the largest.
        const auto larger = std::find_if(builtSizes.begin(), builtSizes.end(),
                                         [side](int built) { return built >= side; });
        const int from = larger == builtSizes.end() ? builtSizes.back() : *larger;
        QImage image = builtIcon(from);
        if (image.isNull()) return {};
        if (from != side)
            image = image.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QPixmap normal = QPixmap::fromImage(std::move(image));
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
