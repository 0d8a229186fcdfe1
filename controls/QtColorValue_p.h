// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// The colors of the controls' Qt properties and signals. A TColor has values
// that are no RGB color: clNone is Qt's invalid QColor and clTransparent its
// fully transparent one; system colors are resolved, every other color is
// opaque.

#include <colorwheel/platform/QtColor.h>

#include <QColor>

namespace cw {

inline QColor toQtColor(TColor color) {
    if (color == clNone) return QColor();
    if (color == clTransparent) return QColor(Qt::transparent);
    return ToQColor(color);
}

inline TColor fromQtColor(const QColor& color) {
    if (!color.isValid()) return clNone;
    if (color.alpha() == 0) return clTransparent;
    return FromQColor(color);
}

} // namespace cw
