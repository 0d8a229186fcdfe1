#pragma once
// What the parts of the color quantizer share: the histogram's cell layout,
// the points that the box splits and the Lloyd passes work on, and the entry
// points of those two stages.

#include "color/ColorTypes.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace cw::quantizer {

// The histogram keeps 6 bits of each channel as the cell index and sums the
// 2 dropped bits, so every cell knows the exact mean of its pixels.
constexpr int kCellBits = 6;
constexpr int kLowBits = 8 - kCellBits;
constexpr std::size_t kCellCount = std::size_t{1} << (3 * kCellBits);

constexpr std::uint32_t colorKey(TRGB p) {
    return std::uint32_t{p.r} << 16 | std::uint32_t{p.g} << 8 | p.b;
}
constexpr TRGB keyColor(std::uint32_t key) {
    return MakeRGB(static_cast<std::uint8_t>(key >> 16), static_cast<std::uint8_t>(key >> 8),
                   static_cast<std::uint8_t>(key));
}

// One occupied histogram cell, or a merged cell: its mean color, its pixel
// count, the mean rounded to bytes (the coordinates that boxes are cut
// along) and its position on the principal axis of the colors (for the
// nearest search).
struct Point {
    std::array<float, 3> c;
    float w;
    float t;
    std::uint32_t id; // the coarse point a fine one lies in; a coarse point's own index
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
