// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// The first palette: greedy variance-minimizing splits of boxes of points.
#include "ColorQuantizer_p.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <queue>
#include <span>
#include <utility>

namespace cw::quantizer {

namespace {

// The weight and weighted coordinates of points: a box's, or its points'
// per byte value on one axis.
struct alignas(16) Bin {
    double s0, s1, s2, w;
};
using Bins = std::array<std::array<Bin, 256>, 3>;

#if defined(__SSE2__)
// A point's weighted coordinates and weight as a bin adds them, two lanes
// at a time, and its weighted squared norm in the low lane of q.
struct Weighted {
    __m128d s01, s2w, q;
};
inline Weighted weighted(const Point& p) {
    static_assert(offsetof(Point, w) == offsetof(Point, c) + 3 * sizeof(float));
    const __m128 cw = _mm_loadu_ps(p.c.data());
    const __m128d c01 = _mm_cvtps_pd(cw);
    const __m128d c2w = _mm_cvtps_pd(_mm_movehl_ps(cw, cw));
    const __m128d w = _mm_unpackhi_pd(c2w, c2w);
    const __m128d squares = _mm_mul_pd(c01, c01);
    const __m128d norm =
        _mm_add_sd(_mm_add_sd(squares, _mm_unpackhi_pd(squares, squares)), _mm_mul_sd(c2w, c2w));
    return {_mm_mul_pd(c01, w), _mm_mul_pd(c2w, _mm_move_sd(_mm_set1_pd(1), w)),
            _mm_mul_sd(w, norm)};
}
inline void add(Bin& b, const Weighted& v) {
    _mm_store_pd(&b.s0, _mm_add_pd(_mm_load_pd(&b.s0), v.s01));
    _mm_store_pd(&b.s2, _mm_add_pd(_mm_load_pd(&b.s2), v.s2w));
}
inline void addSquares(double& q, const Weighted& v) {
    q += _mm_cvtsd_f64(v.q);
}

// The smallest and the largest key byte on each axis of the points added.
class KeyRange {
public:
    void add(const Point& p) {
        static_assert(offsetof(Point, key) + sizeof(std::uint32_t) <= sizeof(Point));
        std::uint32_t bytes = 0; // the key and one byte past it
        std::memcpy(&bytes, reinterpret_cast<const char*>(&p) + offsetof(Point, key), sizeof bytes);
        const __m128i key = _mm_cvtsi32_si128(static_cast<int>(bytes));
        fLo = _mm_min_epu8(fLo, key);
        fHi = _mm_max_epu8(fHi, key);
    }
    int lo(int a) const { return byteOf(fLo, a); }
    int hi(int a) const { return byteOf(fHi, a); }

private:
    static int byteOf(__m128i bytes, int a) {
        return static_cast<int>(static_cast<unsigned>(_mm_cvtsi128_si32(bytes)) >> (8 * a) & 255);
    }
    __m128i fLo{_mm_set1_epi8(-1)};
    __m128i fHi{_mm_setzero_si128()};
};
#else
struct Weighted {
    Bin b;
    double q;
};
inline Weighted weighted(const Point& p) {
    const double w = p.w;
    return {{w * p.c[0], w * p.c[1], w * p.c[2], w},
            w * (double{p.c[0]} * p.c[0] + double{p.c[1]} * p.c[1] + double{p.c[2]} * p.c[2])};
}
inline void add(Bin& b, const Weighted& v) {
    b.s0 += v.b.s0;
    b.s1 += v.b.s1;
    b.s2 += v.b.s2;
    b.w += v.b.w;
}
inline void addSquares(double& q, const Weighted& v) {
    q += v.q;
}

class KeyRange {
public:
    void add(const Point& p) {
        for (int a = 0; a < 3; ++a) {
            fLo[a] = std::min(fLo[a], p.key[a]);
            fHi[a] = std::max(fHi[a], p.key[a]);
        }
    }
    int lo(int a) const { return fLo[a]; }
    int hi(int a) const { return fHi[a]; }

private:
    std::array<std::uint8_t, 3> fLo{255, 255, 255};
    std::array<std::uint8_t, 3> fHi{0, 0, 0};
};
#endif

// A box's marginal sums at one byte value of an axis.
struct ValueBin {
    Bin sums;
    int value;
};

// Keeps the cut of the box that gains most (Wu's criterion: maximise
// |S_left|^2 / w_left + |S_right|^2 / w_right), given the sums of the values
// up to `value` on an axis.
class BestCut {
public:
    explicit BestCut(Box& box) : fBox(box), fWhole(box.w > 0 ? norm2(box.s) / box.w : 0) {
        box.gain = 0;
    }

    // The sums of the next value on the axis that the box has; the sums up
    // to its last value leave nothing for the upper side, or a rounding
    // error where the weights are not whole.
    void add(int axis, const Bin& sums, int value) {
        fW += sums.w;
        fS[0] += sums.s0;
        fS[1] += sums.s1;
        fS[2] += sums.s2;
        const double wr = fBox.w - fW;
        if (fW <= 0 || wr <= RoundingShare * fBox.w) return;
        const std::array<double, 3> sr{fBox.s[0] - fS[0], fBox.s[1] - fS[1], fBox.s[2] - fS[2]};
        const double gain = norm2(fS) / fW + norm2(sr) / wr - fWhole;
        if (gain > fBox.gain) {
            fBox.gain = gain;
            fBox.axis = axis;
            fBox.cut = value;
        }
    }
    // The next axis starts from nothing.
    void nextAxis() {
        fW = 0;
        fS = {0, 0, 0};
    }

private:
    static constexpr double RoundingShare = 1e-9;
    Box& fBox;
    double fWhole;
    double fW{0};
    std::array<double, 3> fS{0, 0, 0};
};

// The boxes that cuts of the points can give, each cut where it gains most:
// a box's cut and its halves are the same whichever order of splits asks
// for them first, so that the orders share the boxes they have in common.
//
// Each box keeps the sums of the byte values that its points have, axis by
// axis. Of the two halves of a cut, only the one with fewer points is summed
// from its points; the other's sums are its box's less those (the weights
// are pixel counts, whose sums are exact, so a value that it lacks sums to
// no weight).
class SplitTree {
public:
    // Room for up to mostCuts cuts.
    SplitTree(std::vector<Point>& points, std::size_t mostCuts)
        : fPoints(points), fBins(std::make_unique<Bins>()) {
        fNodes.reserve(1 + 2 * mostCuts);
        // Enough for most trees.
        fSums.reserve(12 * points.size());
        fNodes.push_back(Node{Box{0, static_cast<std::uint32_t>(points.size())}});
        const KeyRange range = sumPoints(fNodes[0].box);
        keepSums(fNodes[0], range);
    }

    const Box& box(std::uint32_t node) const { return fNodes[node].box; }

    // The two halves of a box that has a cut, the lower one first.
    std::array<std::uint32_t, 2> halves(std::uint32_t node) {
        if (fNodes[node].lower == 0) {
            const Box& box = fNodes[node].box;
            const int axis = box.axis;
            const int cut = box.cut;
            const auto mid =
                std::partition(fPoints.begin() + box.begin, fPoints.begin() + box.end,
                               [axis, cut](const Point& p) { return p.key[axis] <= cut; });
            const auto at = static_cast<std::uint32_t>(mid - fPoints.begin());
            const auto lower = static_cast<std::uint32_t>(fNodes.size());
            fNodes[node].lower = lower;
            fNodes.push_back(Node{Box{box.begin, at}});
            fNodes.push_back(Node{Box{at, fNodes[node].box.end}});
            const bool lowerSmaller = at - fNodes[node].box.begin <= fNodes[node].box.end - at;
            Node& smaller = fNodes[lowerSmaller ? lower : lower + 1];
            const KeyRange range = sumPoints(smaller.box);
            subtractSums(fNodes[node], smaller.box, fNodes[lowerSmaller ? lower + 1 : lower]);
            keepSums(smaller, range);
        }
        const std::uint32_t lower = fNodes[node].lower;
        return {lower, lower + 1};
    }

private:
    struct Node {
        Box box;
        std::uint32_t lower{0}; // the lower half's node once cut (never the root's 0)
        // The kept sums of axis a are fSums[sums[a], sums[a + 1]).
        std::array<std::uint32_t, 4> sums{};
    };

    // Sums the box's points, into the box and into the bins by value.
    KeyRange sumPoints(Box& box) {
        Bins& bins = *fBins;
        KeyRange range;
        double q = 0;
        Bin sum{0, 0, 0, 0};
        for (std::uint32_t i = box.begin; i < box.end; ++i) {
            const Point& p = fPoints[i];
            const Weighted v = weighted(p);
            add(sum, v);
            addSquares(q, v);
            range.add(p);
            for (int a = 0; a < 3; ++a)
                add(bins[a][p.key[a]], v);
        }
        box.w = sum.w;
        box.s = {sum.s0, sum.s1, sum.s2};
        box.q = q;
        return range;
    }

    // Keeps the sums of the values that the node's points have from the
    // bins, which it clears, and finds the node's best cut.
    void keepSums(Node& node, const KeyRange& range) {
        Bins& bins = *fBins;
        BestCut best(node.box);
        for (int a = 0; a < 3; ++a) {
            node.sums[a] = static_cast<std::uint32_t>(fSums.size());
            best.nextAxis();
            for (int t = range.lo(a); t <= range.hi(a); ++t) {
                Bin& b = bins[a][t];
                if (b.w == 0) continue;
                best.add(a, b, t);
                fSums.push_back(ValueBin{b, t});
                b = Bin{0, 0, 0, 0};
            }
        }
        node.sums[3] = static_cast<std::uint32_t>(fSums.size());
    }

    // The sums of the larger half of a cut box: the box's less the smaller
    // half's, which are in the bins. They take the box's place among the
    // kept sums.
    void subtractSums(Node& cutNode, const Box& smaller, Node& larger) {
        const Bins& bins = *fBins;
        const Box& whole = cutNode.box;
        larger.box.w = whole.w - smaller.w;
        for (int a = 0; a < 3; ++a)
            larger.box.s[a] = whole.s[a] - smaller.s[a];
        larger.box.q = whole.q - smaller.q;
        BestCut best(larger.box);
        std::uint32_t kept = cutNode.sums[0];
        for (int a = 0; a < 3; ++a) {
            larger.sums[a] = kept;
            best.nextAxis();
            for (std::uint32_t i = cutNode.sums[a]; i < cutNode.sums[a + 1]; ++i) {
                ValueBin v = fSums[i];
                const Bin& other = bins[a][v.value];
                v.sums = Bin{v.sums.s0 - other.s0, v.sums.s1 - other.s1, v.sums.s2 - other.s2,
                             v.sums.w - other.w};
                if (v.sums.w == 0) continue;
                best.add(a, v.sums, v.value);
                fSums[kept++] = v;
            }
        }
        larger.sums[3] = kept;
    }

    std::vector<Point>& fPoints;
    std::unique_ptr<Bins> fBins;
    std::vector<Node> fNodes;
    std::vector<ValueBin> fSums;
};

// Greedy splits in one order: the box whose priority is highest is cut
// next, and its lower half keeps its place.
std::vector<Box> splitInOrder(SplitTree& tree, int maxColors, SplitOrder order) {
    std::vector<std::uint32_t> nodes{0}; // each box's node of the tree
    nodes.reserve(static_cast<std::size_t>(maxColors));
    auto priority = [&tree, &nodes, order](std::uint32_t x) {
        const Box& b = tree.box(nodes[x]);
        return order == SplitOrder::LargestGain || b.gain <= 0 ? b.gain : b.error();
    };
    // The lower index wins a tie, which keeps it deterministic.
    auto lessGain = [priority](std::uint32_t x, std::uint32_t y) {
        const double px = priority(x), py = priority(y);
        return px < py || (px == py && x > y);
    };
    std::priority_queue<std::uint32_t, std::vector<std::uint32_t>, decltype(lessGain)> queue(
        lessGain);
    queue.push(0);
    while (static_cast<int>(nodes.size()) < maxColors && !queue.empty()) {
        const std::uint32_t top = queue.top();
        queue.pop();
        if (tree.box(nodes[top]).gain <= 0) break;
        const auto [lower, upper] = tree.halves(nodes[top]);
        nodes[top] = lower;
        nodes.push_back(upper);
        queue.push(top);
        queue.push(static_cast<std::uint32_t>(nodes.size() - 1));
    }
    std::vector<Box> boxes;
    boxes.reserve(nodes.size());
    for (const std::uint32_t node : nodes)
        boxes.push_back(tree.box(node));
    return boxes;
}

} // namespace

std::vector<std::vector<Box>> splitBoxes(std::vector<Point>& points, int maxColors,
                                         std::span<const SplitOrder> orders) {
    SplitTree tree(points, orders.size() * static_cast<std::size_t>(std::max(maxColors - 1, 0)));
    std::vector<std::vector<Box>> boxes;
    for (const SplitOrder order : orders)
        boxes.push_back(splitInOrder(tree, maxColors, order));
    return boxes;
}

std::vector<Box> splitBoxes(std::vector<Point>& points, int maxColors, SplitOrder order) {
    return std::move(splitBoxes(points, maxColors, std::span(&order, 1)).front());
}

} // namespace cw::quantizer
