// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// Ordering of palette colors by a key of one of the color models, and the
/// nearest-color search. Plain C++ (no Qt).

#include <colorwheel/color/ColorTypes.h>
#include <colorwheel/controls/PaletteCoreExport.h>

#include <cstdint>
#include <span>

/// Sort keys of the palette, in their fixed order (0..14).
enum TIESortMethod : std::uint8_t {
    iesmNone,
    iesmRed,
    iesmGreen,
    iesmBlue,
    iesmHSLHue,
    iesmHSLSaturation,
    iesmHSLLuminance,
    iesmHSVHue,
    iesmHSVSaturation,
    iesmHSVValue,
    iesmCyan,
    iesmMagenta,
    iesmYellow,
    iesmBlacK,
    iesmDelphi,
};

/// The direction of a sort.
enum TIESortOrder : std::uint8_t { iesoAscending, iesoDescending };

/// Negative when A sorts before B under Method, positive when after, 0 when
/// equal (ascending order). clTransparent comes before every other value;
/// otherwise the method's primary key decides and its tie key breaks ties.
CW_PALETTE_CORE_EXPORT int CompareColors(TColor A, TColor B, TIESortMethod Method);

/// Sorts Colors in place into the order CompareColors defines (reversed for
/// iesoDescending). Each color's keys are computed once. iesmNone leaves the
/// list alone. Entries that compare equal may end in any order.
CW_PALETTE_CORE_EXPORT void SortColorList(std::span<TColor> Colors, TIESortMethod Method,
                                          TIESortOrder Order);

/// Index of the entry nearest to Target by squared RGB distance, the lowest
/// index among equally near ones; -1 when Count is 0 or less.
CW_PALETTE_CORE_EXPORT int FindNearestColor(const TRGB* Palette, int Count, TRGB Target);
