#pragma once
// What the parts of the color quantizer share: the histogram's cell layout,
// the points that the box splits and the Lloyd passes work on, and the entry
// points of those two stages.

#include <colorwheel/color/ColorTypes.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace cw::quantizer {

// The histogram's grid keeps 6 bits of each channel; each occupied cell
// has a block of exact counts for the 4 x 4 x 4 colors it holds.
constexpr int kCellBits = 6;
constexpr int kLowBits = 8 - kCellBits;
constexpr std::size_t kCellCount = std::size_t{1} << (3 * kCellBits);
constexpr std::size_t kBlockSize = std::size_t{1} << (3 * kLowBits);

// The bits of a byte spread three apart. A color's octree (morton) code,
// spread(r) << 2 | spread(g) << 1 | spread(b), puts the colors of a cell of
// any power-of-two side into one run of codes: its cell in the grid is
// code >> 6, and code & 63 its entry in the cell's block.
constexpr std::array<std::uint32_t, 256> kSpread = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t v = 0; v < 256; ++v)
        for (int bit = 0; bit < 8; ++bit)
            t[v] |= (v >> bit & 1u) << (3 * bit);
    return t;
}();
inline std::uint32_t mortonCode(TRGB p) {
    return kSpread[p.r] << 2 | kSpread[p.g] << 1 | kSpread[p.b];
}
// The reverse, 9 bits of the code (3 of each channel) at a time.
constexpr std::array<std::uint16_t, 512> kGather = [] {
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
        const std::uint32_t bits = kGather[code >> (9 * chunk) & 511];
        r |= (bits & 7) << (3 * chunk);
        g |= (bits >> 3 & 7) << (3 * chunk);
        b |= (bits >> 6 & 7) << (3 * chunk);
    }
    return MakeRGB(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                   static_cast<std::uint8_t>(b));
}
// The low bits of each channel that entry `code & 63` of a block stands for.
constexpr std::array<std::array<std::uint8_t, 3>, kBlockSize> kLowOf = [] {
    std::array<std::array<std::uint8_t, 3>, kBlockSize> t{};
    for (std::uint32_t low = 0; low < kBlockSize; ++low)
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
// along) and its position on the principal axis of the colors (for the
// nearest search).
struct Point {
    std::array<float, 3> c;
    float w;
    float t;
    std::uint32_t id; // its index while the box splits reorder the points
    std::array<std::uint8_t, 3> key;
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

// One level of detail: the points of the cells 2^(8 - bits) colors a side,
// in octree order, so that the points in one cell of the next coarser level
// are a run; that level's firstChild[j] is where the run of its point j
// starts, and one entry more closes the last run.
struct Level {
    int bits{8};
    std::vector<Point> points;
    std::vector<std::uint32_t> codes; // each point's cell: octree code >> 3 * (8 - bits)
    std::vector<std::uint32_t> firstChild;
};

// What the histogram counted: per grid cell the number + 1 of its block (0
// for none), the blocks of 64 counts of 16 bits, and the carries past those
// 16 bits (code << 32 | multiples of 65536), in any order.
struct HistogramCounts {
    const std::vector<std::uint32_t>& blockOf;
    const std::vector<std::uint16_t>& counts;
    const std::vector<std::uint64_t>& carries;
};

// The levels of detail, finest first: the exact colors, cells of 2 x 2 x 2,
// the grid's cells of 4 x 4 x 4 and so on up to 32 x 32 x 32. Finest is set
// to the finest level with at most mostPoints points, or the grid's cells
// when no finer one has; only that level and the coarser ones are filled.
std::vector<Level> histogramLevels(const HistogramCounts& histogram, std::size_t mostPoints,
                                   std::size_t& finest);

// Which box the greedy splits cut next: the one whose cut gains most, or
// the one with the largest error (Wu's order).
enum class SplitOrder { LargestGain, LargestError };

// Greedy splits until there are MaxColors boxes or no box can be cut.
// Reorders points so that each box is a contiguous run.
std::vector<Box> splitBoxes(std::vector<Point>& points, int maxColors, SplitOrder order);

// Principal axis of the weighted colors by power iteration; the nearest
// search sorts centers along it because photographs spread most that way.
std::array<float, 3> principalAxis(const std::vector<Point>& points);

// Weighted Lloyd passes over the points from the given assignment, with
// Hamerly's bounds: each point keeps an upper bound on the distance to its
// center and a lower bound on the distance to any other; both follow the
// centers' moves, and only a point whose bounds cross is searched again.
// Lower holds a lower bound per point on its distance to every center but
// its own (zero if unknown) and is left valid for the final centers.
// Returns the weight of each center; a center that has none keeps its place.
std::vector<double> lloyd(const std::vector<Point>& points, const std::array<float, 3>& axis,
                          std::vector<std::uint32_t>& assigned,
                          std::vector<std::array<float, 3>>& centers, std::vector<float>& lower,
                          int maxPasses);

} // namespace cw::quantizer
