#include "app/ColorMime.h"

#include "app/CopyFormats.h"
#include "color/SysColors.h"

#include <QColor>
#include <QMimeData>

QMimeData* NewColorMimeData(TColor Color, const std::string& Text) {
    auto* Data = new QMimeData;
    const TRGB rgb = ColorToRGBRec(Color);
    Data->setColorData(QColor(rgb.r, rgb.g, rgb.b));
    Data->setText(QString::fromStdString(Text));
    return Data;
}

std::optional<TColor> ColorOfMimeData(const QMimeData& Data) {
    if (Data.hasColor()) {
        const QColor c = qvariant_cast<QColor>(Data.colorData()).toRgb();
        if (c.isValid())
            return RGBRecToColor(MakeRGB(static_cast<std::uint8_t>(c.red()),
                                         static_cast<std::uint8_t>(c.green()),
                                         static_cast<std::uint8_t>(c.blue())));
    }
    if (Data.hasText()) return ParsePastedColor(Data.text().toStdString());
    return std::nullopt;
}
