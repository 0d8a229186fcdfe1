// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// WCAG 2.x relative luminance and contrast ratio. Plain C++.
/// Algorithm from https://www.w3.org/TR/WCAG21/#dfn-relative-luminance

#include <colorwheel/color/ColorExport.h>
#include <colorwheel/color/ColorTypes.h>

/// One sRGB channel 0..255 as linear light 0..1, by the sRGB curve as WCAG 2.x uses it.
CW_COLOR_EXPORT double SRGBToLinear(int Channel);
/// Linear light 0..1 (clamped) back to an sRGB channel 0..255, rounded.
CW_COLOR_EXPORT int LinearToSRGB(double Linear);

/// Relative luminance 0..1 of a color (system colors resolved).
CW_COLOR_EXPORT double RelativeLuminance(TColor Color);
/// (lighter + 0.05) / (darker + 0.05): 1 for equal colors up to 21 for black on white.
CW_COLOR_EXPORT double ContrastRatio(TColor A, TColor B);

/// The WCAG success levels a ratio meets, for normal and for large text.
struct TContrastLevels {
    bool AA{false};       ///< 4.5:1
    bool AALarge{false};  ///< 3:1
    bool AAA{false};      ///< 7:1
    bool AAALarge{false}; ///< 4.5:1
};
/// The levels met by Ratio as WCAG states it: the ratio before any rounding.
CW_COLOR_EXPORT TContrastLevels ContrastLevelsOf(double Ratio);
