// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/app/ColorMime.h>

#include <colorwheel/app/CopyFormats.h>
#include <colorwheel/color/SysColors.h>
#include <colorwheel/platform/QtColor.h>

#include <QColor>
#include <QMimeData>

// Carries a color through the clipboard or a drag and reads it back. The color data is the first
// source when reading, and the text is parsed only when that yields no valid color. The object
// made here has no parent, so whoever receives it must pass it on or delete it.
QMimeData* NewColorMimeData(TColor Color, const std::string& Text, const std::string& Name) {
    auto* data = new QMimeData;
    data->setColorData(ToQColor(Color));
    data->setText(QString::fromStdString(Text));
    if (!Name.empty())
        data->setData(QLatin1String(ColorNameMimeType), QByteArray::fromStdString(Name));
    return data;
}

std::optional<TColor> ColorOfMimeData(const QMimeData& Data) {
    if (Data.hasColor()) {
        // toRgb brings a color held in another form, such as HSV, to RGB first; an invalid one
        // falls through to the text.
        const QColor c = qvariant_cast<QColor>(Data.colorData()).toRgb();
        if (c.isValid()) return FromQColor(c);
    }
    if (Data.hasText()) return ParsePastedColor(Data.text().toStdString());
    return std::nullopt;
}

std::string ColorNameOfMimeData(const QMimeData& Data) {
    // One line, as every palette format that keeps names has them.
    return QString::fromUtf8(Data.data(QLatin1String(ColorNameMimeType)))
        .simplified()
        .toStdString();
}
