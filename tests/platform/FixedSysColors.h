// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// Installs a fixed system color table for one test and restores the old one.

#include <colorwheel/color/SysColors.h>

#include <QColor>
#include <QImage>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

// Distinct values for the colors the frames and edges use.
inline constexpr TColor FixedFace = 0x00C0C0C0;
inline constexpr TColor FixedHighlight = 0x00FAFAFA; // not white, to tell it from the background
inline constexpr TColor FixedLight = 0x00E0E0E0;
inline constexpr TColor FixedShadow = 0x00808080;
inline constexpr TColor FixedDarkShadow = 0x00404040;
inline constexpr TColor FixedFrame = 0x00000000;

class FixedSysColors {
public:
    FixedSysColors() : fSaved(SysColors()) {
        TSysColorTable t = ClassicSysColors();
        t[15] = FixedFace;
        t[16] = FixedShadow;
        t[20] = FixedHighlight;
        t[21] = FixedDarkShadow;
        t[22] = FixedLight;
        t[6] = FixedFrame;
        SetSysColors(t);
    }
    ~FixedSysColors() { SetSysColors(fSaved); }
    FixedSysColors(const FixedSysColors&) = delete;
    FixedSysColors& operator=(const FixedSysColors&) = delete;

private:
    TSysColorTable fSaved;
};

/// The RGB32 pixel of a plain 0x00BBGGRR color.
inline QRgb rgbOf(TColor c) {
    return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

/// The plain color of an image's pixel.
inline TColor pixelAt(const QImage& image, int x, int y) {
    const QRgb p = image.pixel(x, y);
    return static_cast<TColor>(qRed(p) | qGreen(p) << 8 | qBlue(p) << 16);
}

/// The image as rows of characters: each known color by the first letter
/// the legend gives it, any other as '?'.
inline std::vector<std::string> pixelGrid(const QImage& image,
                                          std::initializer_list<std::pair<TColor, char>> legend) {
    std::vector<std::string> rows;
    for (int y = 0; y < image.height(); ++y) {
        std::string row;
        for (int x = 0; x < image.width(); ++x) {
            char ch = '?';
            for (const auto& [color, letter] : legend)
                if (ch == '?' && (image.pixel(x, y) | 0xFF000000u) == rgbOf(color)) ch = letter;
            row += ch;
        }
        rows.push_back(row);
    }
    return rows;
}
