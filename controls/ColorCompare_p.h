// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// The sort keys behind CompareColors and SortColorList, shared with their
// tests.

#include <colorwheel/controls/ColorCompare.h>
#include <colorwheel/controls/PaletteCoreExport.h>

/// The two keys of a color under a sort method: the primary key decides,
/// the tie key breaks ties. Both are 0..1000.
struct TSortKeys {
    int Primary;
    int Tie;
    bool operator==(const TSortKeys&) const = default;
};

/// The keys as CompareColors defines them, HSL in double precision. Not for
/// iesmNone and iesmDelphi, which have no keys.
CW_PALETTE_CORE_EXPORT TSortKeys SortKeysOf(TColor Color, TIESortMethod Method);

/// The same keys with integer arithmetic (SortColorList's path): equal to
/// SortKeysOf for every color and method.
CW_PALETTE_CORE_EXPORT TSortKeys FastSortKeysOf(TColor Color, TIESortMethod Method);
