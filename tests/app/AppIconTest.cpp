// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// The window icon: the sizes it offers the window system and what each looks
// like, made anew for every request from the pixels drawn at build time.
#include <colorwheel/app/AppIcon.h>

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

namespace {

TEST(AppIcon, OffersTheSixSizesOfTheIconTheme) {
    const QList<QSize> sizes = ColorWheelIcon().availableSizes();
    const QList<QSize> expected{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};
    EXPECT_EQ(sizes, expected);
}

TEST(AppIcon, EachSizeShowsTheWheelOnATransparentSquare) {
    const QIcon icon = ColorWheelIcon();
    for (const QSize& size : icon.availableSizes()) {
        SCOPED_TRACE(size.width());
        const QImage image = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), size);
        const int side = size.width();
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "corner";
        EXPECT_EQ(image.pixel(side / 2, side / 2), qRgb(255, 255, 255)) << "hub";
        // The outer ring starts with red at the top.
        const QColor top = image.pixelColor(side / 2, side / 10);
        EXPECT_GT(top.red(), 200);
        EXPECT_LT(top.green(), 100);
        EXPECT_LT(top.blue(), 100);
        // Made again for the next window, the same pixels.
        EXPECT_EQ(icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32), image);
    }
}

TEST(AppIcon, AnotherSizeIsScaledFromALargerOne) {
    const QIcon icon = ColorWheelIcon();
    for (const int side : {24, 300}) {
        SCOPED_TRACE(side);
        const QImage image =
            icon.pixmap(QSize(side, side)).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), QSize(side, side));
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "corner";
        EXPECT_EQ(image.pixel(side / 2, side / 2), qRgb(255, 255, 255)) << "hub";
    }
}

TEST(AppIcon, DisabledLookDiffersFromTheNormalOne) {
    const QIcon icon = ColorWheelIcon();
    const QImage normal = icon.pixmap(QSize(32, 32)).toImage();
    const QImage disabled = icon.pixmap(QSize(32, 32), QIcon::Disabled).toImage();
    EXPECT_EQ(disabled.size(), normal.size());
    EXPECT_NE(disabled.convertToFormat(QImage::Format_ARGB32),
              normal.convertToFormat(QImage::Format_ARGB32));
}

} // namespace
