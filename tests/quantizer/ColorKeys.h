// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// Colors as sortable keys, for tests that check which colors a quantizer
// gives whatever their order.
#include <colorwheel/color/ColorTypes.h>

#include <cstdint>
#include <set>
#include <vector>

/// 0xRRGGBB of a color.
inline std::uint32_t colorKey(TRGB c) {
    return std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b;
}

/// The distinct keys of the colors.
inline std::set<std::uint32_t> colorKeys(const std::vector<TRGB>& colors) {
    std::set<std::uint32_t> s;
    for (const TRGB c : colors)
        s.insert(colorKey(c));
    return s;
}
