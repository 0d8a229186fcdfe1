// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// The color quantizer on arbitrary pixels, color counts and sampling steps:
// it must return at most the colors asked for, each once, and exactly the
// pixels' own colors when they are no more than that.
#include <colorwheel/quantizer/ColorQuantizer.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <span>
#include <vector>

namespace {
std::uint32_t key(TRGB c) {
    return std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    if (Size < 3) return 0;
    // Two bytes choose the count (a little beyond the largest), one the step.
    const int maxColors = (Data[0] | Data[1] << 8) + (Data[0] & 1) * MaxQuantizedColors / 2;
    const unsigned step = Data[2] % 8;
    std::vector<TRGB> pixels;
    for (std::size_t i = 3; i + 2 < Size; i += 3)
        pixels.push_back(MakeRGB(Data[i], Data[i + 1], Data[i + 2]));

    TColorHistogram histogram(maxColors);
    histogram.SetSampleStep(step);
    // Rows of uneven length exercise the sampling across calls.
    std::size_t at = 0;
    for (std::size_t row = 1; at < pixels.size(); ++row) {
        const std::size_t n = std::min(row, pixels.size() - at);
        histogram.Add(std::span(pixels).subspan(at, n));
        at += n;
    }
    const std::vector<TRGB> colors = histogram.Quantize();

    std::set<std::uint32_t> seen, distinct;
    for (const TRGB c : colors)
        seen.insert(key(c));
    for (const TRGB p : pixels)
        distinct.insert(key(p));
    const int wanted = std::clamp(maxColors, 0, MaxQuantizedColors);
    if (colors.size() > static_cast<std::size_t>(wanted) || seen.size() != colors.size())
        std::abort();
    if (distinct.size() <= static_cast<std::size_t>(wanted) && seen != distinct) std::abort();
    return 0;
}
