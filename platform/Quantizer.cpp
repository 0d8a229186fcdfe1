// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/platform/Quantizer.h>

#include <colorwheel/quantizer/ColorQuantizer.h>

#include <algorithm>
#include <optional>

namespace {
// One pixel in four at least when AlwaysSubSample asks for sampling.
constexpr unsigned SubSampleStep = 4;
} // namespace

// Does all its work on construction: it limits the color count, gets 24-bit pixels, feeds them row
// by row to a histogram and copies the colors that gives to the front of the caller's map.
TIEQuantizer::TIEQuantizer(const TIEBitmap& Bitmap, std::span<TRGB> ColorMap, int NCol,
                           bool AlwaysSubSample) {
    // Also bounds by the map's size: NCol 300 with a 256-entry map gives 256, and a negative NCol
    // gives 0.
    const int wanted = std::clamp(
        NCol, 0, static_cast<int>(std::min<std::size_t>(ColorMap.size(), MaxQuantizedColors)));
    std::optional<TIEBitmap> copy;
    if (Bitmap.PixelFormat() != ie24RGB) {
        copy.emplace();
        copy->Assign(Bitmap);
        copy->SetPixelFormat(ie24RGB);
    }
    const TIEBitmap& source = copy ? *copy : Bitmap;
    if (wanted == 0) return;

    TColorHistogram histogram(wanted);
    const std::uint64_t pixels = std::uint64_t(source.Width()) * std::uint64_t(source.Height());
    unsigned step = SampleStepFor(pixels);
    // The larger step wins: 1 becomes 4, while 9 stays 9.
    if (AlwaysSubSample) step = std::max(step, SubSampleStep);
    histogram.SetSampleStep(step);
    for (int y = 0; y < source.Height(); ++y)
        histogram.Add(source.Row(y));
    const std::vector<TRGB> colors = histogram.Quantize();
    std::copy(colors.begin(), colors.end(), ColorMap.begin());
    fFoundColors = static_cast<int>(colors.size());
}
