// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// Random plain colors for the benchmarks, the same list for the same seed.

#include <colorwheel/color/Color.h>

#include <cstddef>
#include <random>
#include <vector>

namespace cw::bench {

/// Count random plain colors, 0x00BBGGRR, drawn from std::mt19937(Seed).
inline std::vector<TColor> RandomPlainColors(std::size_t Count, unsigned Seed) {
    std::mt19937 random(Seed);
    std::vector<TColor> colors(Count);
    for (TColor& c : colors)
        c = static_cast<TColor>(random() & 0xFFFFFF);
    return colors;
}

} // namespace cw::bench
