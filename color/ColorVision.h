// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// How a color looks with a color-vision deficiency and the CIEDE2000
/// difference between two colors. Plain C++.

#include <colorwheel/color/CIELab.h>
#include <colorwheel/color/ColorExport.h>
#include <colorwheel/color/ColorTypes.h>

#include <optional>
#include <string_view>

/// The simulated deficiencies: no L cones, no M cones, no S cones, no cones.
enum class TColorVision { Protanopia, Deuteranopia, Tritanopia, Achromatopsia };
/// Every TColorVision, in the order of the enumeration.
inline constexpr TColorVision AllColorVisions[] = {
    TColorVision::Protanopia, TColorVision::Deuteranopia, TColorVision::Tritanopia,
    TColorVision::Achromatopsia};

/// "protanopia", "deuteranopia", "tritanopia", "achromatopsia".
CW_COLOR_EXPORT std::string_view ColorVisionName(TColorVision Vision);
/// The deficiency of a lower-case name; nothing for any other text.
CW_COLOR_EXPORT std::optional<TColorVision> ColorVisionOfName(std::string_view Name);

/// The color as seen with Vision. The dichromacies apply the full-severity
/// matrices of Machado, Oliveira and Fernandes (2009) to linear sRGB, then
/// clamp; achromatopsia shows the color's relative luminance as gray.
CW_COLOR_EXPORT TColor SimulateColorVision(TColor Color, TColorVision Vision);

///@{
/// CIEDE2000 color difference (kL = kC = kH = 1), after Sharma, Wu and
/// Dalal, "The CIEDE2000 color-difference formula" (2005).
CW_COLOR_EXPORT double CIEDE2000(const TLab& A, const TLab& B);
CW_COLOR_EXPORT double CIEDE2000(TColor A, TColor B);
///@}

/// Below this CIEDE2000 difference two colors read as one at a glance, in
/// the common reading of the scale (2..10 is noticeable only side by side).
inline constexpr double HardToTellApartDeltaE = 10.0;
