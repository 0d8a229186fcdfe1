#pragma once
// TColor at the Qt boundary.

#include "color/SysColors.h"

#include <QColor>

/// The opaque QColor of Color, system colors resolved.
inline QColor ToQColor(TColor Color) {
    const TRGB C = ColorToRGBRec(Color);
    return QColor(C.r, C.g, C.b);
}
