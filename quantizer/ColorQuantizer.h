// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// Color quantization of 24-bit pixels: at most N colors that keep the squared
/// RGB error of the image small. Plain C++ without Qt, for command-line tools
/// and fuzzers as well as for TIEQuantizer.
///
/// Method: the pixels are counted exactly, each color on its own, in blocks
/// of 4 x 4 x 4 colors that a cell of a 64 x 64 x 64 grid gets when its first
/// pixel comes. From those counts comes a tree of the colors: the exact
/// colors (or cells of 2 x 2 x 2 when they are very many), then cells of
/// ever larger side up to the whole cube, each with the exact mean and the
/// bounding box of its colors. A cut of that tree, opened where cells weigh
/// most for their extent, gives greedy variance-minimizing splits (Wu's
/// criterion) enough detail in dense regions; weighted k-means (Lloyd) passes
/// refine the palette on the cut and then on the finest level (some or all
/// of those on cells of 2 x 2 x 2 colors where there are many), each going
/// somewhat past the means it finds to converge in fewer passes, handing each
/// cell to a center whole once that center is the nearest for all of its box
/// (Kanungo's filtering), so that a pass reads only the cells on the borders
/// between colors. Up to 16 colors k-means also starts from two k-means++
/// seedings on the cut, and up to 64 the splits run in a second order; the
/// start with the smallest error is kept. Where the finest level holds few
/// colors, k-means also restarts from a few seedings on it and keeps the best.
/// Images above about a million pixels are sampled once they show more than
/// the wanted number of colors. Deterministic and single-threaded; the memory
/// grows with the cells the colors occupy, never with the number of pixels.
/// The tables of a finished quantization (a few megabytes at most) are kept
/// for the next one, which then neither allocates nor faults them in anew.

#include <colorwheel/color/ColorTypes.h>
#include <colorwheel/quantizer/QuantizerExport.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

/// Most colors a quantization returns.
inline constexpr int MaxQuantizedColors = 65536;
/// Most pixels one histogram counts (2^30); more raise std::length_error.
inline constexpr std::uint64_t MaxHistogramPixels = std::uint64_t{1} << 30;

/// The sampling step that keeps a histogram of PixelCount pixels to about
/// four million samples: 1 (every pixel) up to that, more above.
CW_QUANTIZER_EXPORT unsigned SampleStepFor(std::uint64_t PixelCount);

/// Gathers the pixels of an image, in one run or row by row, and chooses
/// its representative colors.
class CW_QUANTIZER_EXPORT TColorHistogram {
public:
    /// MaxColors is the most colors wanted, clamped to 0..MaxQuantizedColors.
    explicit TColorHistogram(int MaxColors);
    ~TColorHistogram();
    TColorHistogram(const TColorHistogram&) = delete;
    TColorHistogram& operator=(const TColorHistogram&) = delete;

    /// Once the pixels hold more than MaxColors distinct colors, count only
    /// about one pixel in Step (at least 1), each for Step pixels. Set it
    /// before the first Add.
    void SetSampleStep(unsigned Step);
    /// Counts Pixels; throws std::length_error past MaxHistogramPixels in all.
    /// Rows may come one by one: sampling runs on across calls.
    void Add(std::span<const TRGB> Pixels);
    /// The pixels counted so far, sampled ones included.
    std::uint64_t PixelCount() const { return fPixelCount; }

    /// At most MaxColors distinct colors, the most used first. When the pixels
    /// hold no more distinct colors than MaxColors, exactly those colors.
    std::vector<TRGB> Quantize() const;

private:
    struct State;
    int fMaxColors{0};
    std::uint64_t fPixelCount{0};
    std::unique_ptr<State> fState; ///< the counts, in ColorHistogram.cpp
};

/// At most MaxColors representative colors of Pixels (see TColorHistogram).
CW_QUANTIZER_EXPORT std::vector<TRGB> QuantizeColors(std::span<const TRGB> Pixels, int MaxColors);
