#pragma once
// TColor at the Qt boundary.

#include <colorwheel/color/SysColors.h>

#include <QColor>

#include <cstdint>

/// The opaque QColor of Color, system colors resolved.
inline QColor ToQColor(TColor Color) {
    const TRGB C = ColorToRGBRec(Color);
    return QColor(C.r, C.g, C.b);
}

/// The TColor of Color's red, green and blue; alpha is dropped.
inline TColor FromQColor(const QColor& Color) {
    return RGBRecToColor(MakeRGB(static_cast<std::uint8_t>(Color.red()),
                                 static_cast<std::uint8_t>(Color.green()),
                                 static_cast<std::uint8_t>(Color.blue())));
}
