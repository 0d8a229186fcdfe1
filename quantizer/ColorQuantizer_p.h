// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// What the parts of the color quantizer share: the histogram's cell layout,
// the tree of its colors that the box splits and the k-means passes work
// on, and the entry points of those stages.

#include <colorwheel/color/ColorTypes.h>
#include <colorwheel/quantizer/QuantizerExport.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace cw::quantizer {

// The histogram's grid keeps 6 bits of each channel; each occupied cell
// has a block of exact counts for the 4 x 4 x 4 colors it holds.
constexpr int CellBits = 6;
constexpr int LowBits = 8 - CellBits;
constexpr std::size_t CellCount = std::size_t{1} << (3 * CellBits);
constexpr std::size_t BlockSize = std::size_t{1} << (3 * LowBits);

// The bits of a byte spread three apart. A color's octree (morton) code,
// spread(r) << 2 | spread(g) << 1 | spread(b), puts the colors of a cell of
// any power-of-two side into one run of codes: its cell in the grid is
// code >> 6, and code & 63 its entry in the cell's block.
constexpr std::array<std::uint32_t, 256> Spread = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t v = 0; v < 256; ++v)
        for (int bit = 0; bit < 8; ++bit)
            t[v] |= (v >> bit & 1u) << (3 * bit);
    return t;
}();
inline std::uint32_t mortonCode(TRGB p) {
    return Spread[p.r] << 2 | Spread[p.g] << 1 | Spread[p.b];
}
// The reverse, 9 bits of the code (3 of each channel) at a time.
constexpr std::array<std::uint16_t, 512> Gather = [] {
    std::array<std::uint16_t, 512> t{};
    for (std::uint32_t v = 0; v < 512; ++v)
        for (int bit = 0; bit < 3; ++bit)
            for (int a = 0; a < 3; ++a)
                t[v] |= static_cast<std::uint16_t>((v >> (3 * bit + 2 - a) & 1u) << (bit + 3 * a));
    return t;
}();
inline TRGB mortonColor(std::uint32_t code) {
    std::uint32_t r = 0, g = 0, b = 0;
    for (int chunk = 0; chunk < 3; ++chunk) {
        const std::uint32_t bits = Gather[code >> (9 * chunk) & 511];
        r |= (bits & 7) << (3 * chunk);
        g |= (bits >> 3 & 7) << (3 * chunk);
        b |= (bits >> 6 & 7) << (3 * chunk);
    }
    return MakeRGB(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                   static_cast<std::uint8_t>(b));
}
// The low bits of each channel that entry `code & 63` of a block stands for.
constexpr std::array<std::array<std::uint8_t, 3>, BlockSize> LowOf = [] {
    std::array<std::array<std::uint8_t, 3>, BlockSize> t{};
    for (std::uint32_t low = 0; low < BlockSize; ++low)
        t[low] = {static_cast<std::uint8_t>((low >> 4 & 2) | (low >> 2 & 1)),
                  static_cast<std::uint8_t>((low >> 3 & 2) | (low >> 1 & 1)),
                  static_cast<std::uint8_t>((low >> 2 & 2) | (low & 1))};
    return t;
}();

constexpr std::uint32_t colorKey(TRGB p) {
    return std::uint32_t{p.r} << 16 | std::uint32_t{p.g} << 8 | p.b;
}
constexpr TRGB keyColor(std::uint32_t key) {
    return MakeRGB(static_cast<std::uint8_t>(key >> 16), static_cast<std::uint8_t>(key >> 8),
                   static_cast<std::uint8_t>(key));
}

// One color of the histogram, or a cell of colors: its mean color, its
// pixel count, the mean rounded to bytes (the coordinates that boxes are cut
// along) and the smallest box of byte values that holds its colors.
struct Point {
    std::array<float, 3> c;
    float w;
    std::array<std::uint8_t, 3> key;
    std::array<std::uint8_t, 3> lo;
    std::array<std::uint8_t, 3> hi;
};

inline float dist2(const std::array<float, 3>& a, float x, float y, float z) {
    const float dx = a[0] - x, dy = a[1] - y, dz = a[2] - z;
    return dx * dx + dy * dy + dz * dz;
}

// Rounds a channel mean in 0..255 to its byte.
inline std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f);
}

inline double norm2(const std::array<double, 3>& s) {
    return s[0] * s[0] + s[1] * s[1] + s[2] * s[2];
}

// A box of points [begin, end) with its sums and the cut that lowers its
// squared error most.
struct Box {
    std::uint32_t begin{0};
    std::uint32_t end{0};
    double w{0};
    std::array<double, 3> s{};
    double q{0}; // weighted sum of squared colors, for the error
    double gain{0};
    int axis{0};
    int cut{0};
    double error() const { return q - norm2(s) / w; }
};

// One level of the tree of colors: the cells 2^(8 - bits) colors a side
// that hold colors, in octree order, so that the cells in one cell of the
// next coarser level are a run; firstChild[j] is where the run of the
// children of cell j in the next finer level starts, and one entry more
// closes the last run (empty on the finest level).
struct Level {
    int bits{8};
    std::vector<Point> points;
    std::vector<std::uint32_t> firstChild;
    std::vector<std::uint8_t> opened; // 1 for the cells a cut of the tree opens
};

// What the histogram counted: per grid cell the offset of its block of 64
// counts of 16 bits (0 for none: the counts begin with one block that no
// cell uses), a bit per cell that has a block, and the pixels carried past
// those 16 bits (index in counts << 32 | pixels), in any order. A color that
// came has a count that is not zero.
struct HistogramCounts {
    const std::uint32_t* blockOffset; // CellCount entries
    const std::uint64_t* cellBits;    // CellCount / 64 words
    const std::uint16_t* counts;
    std::span<const std::uint64_t> carries;
};

// A bit for each of the 64 counts of a block that is not zero.
inline std::uint64_t nonZeroCounts(const std::uint16_t* counts) {
#if defined(__SSE2__)
    std::uint64_t bits = 0;
    const __m128i zero = _mm_setzero_si128();
    for (int i = 0; i < 64; i += 16) {
        const auto* at = reinterpret_cast<const __m128i*>(counts + i);
        const __m128i low = _mm_cmpeq_epi16(_mm_loadu_si128(at), zero);
        const __m128i high = _mm_cmpeq_epi16(_mm_loadu_si128(at + 1), zero);
        const auto zeros = static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(low, high)));
        bits |= std::uint64_t{~zeros & 0xFFFFu} << i;
    }
    return bits;
#else
    std::uint64_t bits = 0;
    for (int i = 0; i < 64; ++i)
        bits |= std::uint64_t{counts[i] != 0} << i;
    return bits;
#endif
}

// The palette of what a histogram counted, once it holds more colors than
// maxColors (see ColorQuantizer.h).
std::vector<TRGB> paletteOf(const HistogramCounts& histogram, int maxColors);

// The tree of the counted colors, finest level first, up to one cell for
// the whole cube: the exact colors when they are at most mostLeaves, else
// cells of 2 x 2 x 2 colors when those are, else the grid's cells; then ever
// larger cells.
CW_QUANTIZER_EXPORT std::vector<Level> histogramLevels(const HistogramCounts& histogram,
                                                       std::size_t mostLeaves);
// Gives the vectors of a finished tree's finer levels to the trees built
// next, which then neither allocate nor fault in fresh memory for them.
CW_QUANTIZER_EXPORT void recycleLevels(std::vector<Level>&& levels);

// A set of at least `size` points that stand for all colors (or all the
// finest level's when it has fewer): cells of the tree, opened up from the
// top where they weigh most for their extent. Marks the cells it opens.
CW_QUANTIZER_EXPORT std::vector<Point> treeCut(std::vector<Level>& levels, std::size_t size);

// Which box the greedy splits cut next: the one whose cut gains most, or
// the one with the largest error (Wu's order).
enum class SplitOrder { LargestGain, LargestError };

// Greedy splits until there are MaxColors boxes or no box can be cut.
// Reorders points so that each box is a contiguous run.
CW_QUANTIZER_EXPORT std::vector<Box> splitBoxes(std::vector<Point>& points, int maxColors,
                                                SplitOrder order);
// The same in each of several orders, which cut the boxes they share once.
CW_QUANTIZER_EXPORT std::vector<std::vector<Box>>
splitBoxes(std::vector<Point>& points, int maxColors, std::span<const SplitOrder> orders);

// Weighted k-means (Lloyd) passes over the tree from the given centers, each
// pass assigning every cell of level `leaves` to its nearest center (or,
// with cutOnly, every cell of the cut that treeCut made); up to
// maxPasses, fewer once a pass lowers the error by no more than settledGain
// of it. A cell goes to one
// center whole once that center is nearer than every other to all of its
// box (Kanungo's filtering), so that a pass reads only the cells that lie
// across the borders between centers. Each pass but the last moves the
// centers LloydOvershoot times their step further than the means of their
// cells (within the cube): the steps of plain passes keep their direction
// for many passes, and going further reaches a lower error in fewer. The
// last pass, the one that settles or the maxPasses-th, leaves them at the
// means. Returns the squared error of the cells against those means, and
// each center's weight; a center that has none keeps its place.
inline constexpr double LloydOvershoot = 1.5;
struct LloydResult {
    double error{0};
    std::vector<double> weights;
};
CW_QUANTIZER_EXPORT LloydResult lloyd(const std::vector<Level>& levels, std::size_t leaves,
                                      bool cutOnly, std::vector<std::array<float, 3>>& centers,
                                      int maxPasses, double settledGain);

// k-means from `restarts` seedings (k-means++, the same every time), each
// by full nearest searches on the points until its error settles (at most
// MostRestartPasses passes); the
// centers become the best of them where it has a smaller error than theirs.
// For small sets of points, whose k-means optima differ most. Returns
// whether the centers changed.
inline constexpr int MostRestartPasses = 40;
CW_QUANTIZER_EXPORT bool restartSmallSet(const std::vector<Point>& points,
                                         std::vector<std::array<float, 3>>& centers, int restarts);

// Lloyd passes by full nearest searches on the points until the error
// settles, at most maxPasses; returns the squared error of the points
// against the final centers.
CW_QUANTIZER_EXPORT double settleCenters(const std::vector<Point>& points,
                                         std::vector<std::array<float, 3>>& centers, int maxPasses);

// k centers from a greedy k-means++ seeding of the points, the same for the
// same seedNumber everywhere; fewer where the points have fewer distinct
// places.
CW_QUANTIZER_EXPORT std::vector<std::array<float, 3>>
seedCenters(const std::vector<Point>& points, std::size_t k, std::uint64_t seedNumber);

} // namespace cw::quantizer
