// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// TIEColorPalette: the published properties in Qt's types, for the
// Q_PROPERTYs. Each accessor converts and hands over to the property's own
// getter or setter, which holds the behaviour and emits the signals.
#include <colorwheel/controls/iexColorPalette.h>

#include "QtColorValue_p.h"
#include <colorwheel/color/ColorText.h>

ColorWheel::BorderStyle TIEColorPalette::borderStyle() const {
    return static_cast<ColorWheel::BorderStyle>(fBorderStyle);
}

void TIEColorPalette::setBorderStyle(ColorWheel::BorderStyle style) {
    SetBorderStyle(static_cast<TBorderStyle>(style));
}

ColorWheel::CellStyle TIEColorPalette::cellStyle() const {
    return static_cast<ColorWheel::CellStyle>(fCellStyle);
}

void TIEColorPalette::setCellStyle(ColorWheel::CellStyle style) {
    SetCellStyle(static_cast<TIECellStyle>(style));
}

ColorWheel::TransparentCellStyle TIEColorPalette::transparentCellStyle() const {
    return static_cast<ColorWheel::TransparentCellStyle>(fTransparentStyle);
}

void TIEColorPalette::setTransparentCellStyle(ColorWheel::TransparentCellStyle style) {
    SetTransparentCellStyle(static_cast<TIETransparentStyle>(style));
}

ColorWheel::SortMethod TIEColorPalette::sortMethod() const {
    return static_cast<ColorWheel::SortMethod>(fSortMethod);
}

void TIEColorPalette::setSortMethod(ColorWheel::SortMethod method) {
    SetSortMethod(static_cast<TIESortMethod>(method));
}

ColorWheel::SortOrder TIEColorPalette::sortOrder() const {
    return static_cast<ColorWheel::SortOrder>(fSortOrder);
}

void TIEColorPalette::setSortOrder(ColorWheel::SortOrder order) {
    SetSortOrder(static_cast<TIESortOrder>(order));
}

QStringList TIEColorPalette::colors() const {
    // As Colors: no lines while the default palette is on.
    QStringList lines;
    if (fDefaultColors) return lines;
    lines.reserve(ColorCount());
    for (TColor color : fColorList)
        lines.append(QString::fromStdString(ColorToPaletteText(color)));
    return lines;
}

void TIEColorPalette::setColors(const QStringList& lines) {
    TStringList value;
    for (const QString& line : lines)
        value.Add(line.toStdString());
    SetColors(value);
}

QColor TIEColorPalette::selectedColor() const {
    return cw::toQtColor(SelectedColor());
}

void TIEColorPalette::setSelectedColor(const QColor& color) {
    SetSelectedColor(cw::fromQtColor(color));
}
