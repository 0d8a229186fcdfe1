// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/app/ColorMime.h>

#include <colorwheel/app/CopyFormats.h>
#include <colorwheel/color/SysColors.h>
#include <colorwheel/platform/QtColor.h>

#include <QColor>
#include <QMimeData>

QMimeData* NewColorMimeData(TColor Color, const std::string& Text) {
    auto* data = new QMimeData;
    data->setColorData(ToQColor(Color));
    data->setText(QString::fromStdString(Text));
    return data;
}

std::optional<TColor> ColorOfMimeData(const QMimeData& Data) {
    if (Data.hasColor()) {
        const QColor c = qvariant_cast<QColor>(Data.colorData()).toRgb();
        if (c.isValid()) return FromQColor(c);
    }
    if (Data.hasText()) return ParsePastedColor(Data.text().toStdString());
    return std::nullopt;
}
