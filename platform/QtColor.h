// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// TColor at the Qt boundary.

#include <colorwheel/color/SysColors.h>

#include <QColor>

#include <cstdint>

/// The opaque QColor of Color, system colors resolved.
inline QColor ToQColor(TColor Color) {
    const TRGB c = ColorToRGBRec(Color);
    return QColor(c.r, c.g, c.b);
}

/// The TColor of Color's red, green and blue; alpha is dropped.
inline TColor FromQColor(const QColor& Color) {
    return RGBRecToColor(MakeRGB(static_cast<std::uint8_t>(Color.red()),
                                 static_cast<std::uint8_t>(Color.green()),
                                 static_cast<std::uint8_t>(Color.blue())));
}
