#include <colorwheel/app/ColorMime.h>

#include <colorwheel/app/CopyFormats.h>
#include <colorwheel/color/SysColors.h>
#include <colorwheel/platform/QtColor.h>

#include <QColor>
#include <QMimeData>

QMimeData* NewColorMimeData(TColor Color, const std::string& Text) {
    auto* Data = new QMimeData;
    Data->setColorData(ToQColor(Color));
    Data->setText(QString::fromStdString(Text));
    return Data;
}

std::optional<TColor> ColorOfMimeData(const QMimeData& Data) {
    if (Data.hasColor()) {
        const QColor c = qvariant_cast<QColor>(Data.colorData()).toRgb();
        if (c.isValid()) return FromQColor(c);
    }
    if (Data.hasText()) return ParsePastedColor(Data.text().toStdString());
    return std::nullopt;
}
