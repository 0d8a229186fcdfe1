// The driver: the histogram's cells as points, the box splits and Lloyd
// passes over cells merged 2 x 2 x 2 and then over the cells themselves,
// and the colors the centers settle on.
#include "quantizer/ColorQuantizer.h"
#include "quantizer/ColorQuantizer_p.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

using namespace cw::quantizer;

namespace {

// Lloyd passes after the splits, on merged cells and then on the cells;
// they stop earlier once no cell moves.
constexpr int kCoarsePasses = 8;
// Passes on the cells: as many as fit a fixed amount of work, within bounds;
// smooth images have few cells and gain most from them.
constexpr std::size_t kFinePassWork = std::size_t{1} << 17;
constexpr int kMinFinePasses = 3;
constexpr int kMaxFinePasses = 8;
// Up to this many colors the splits start twice, in both orders.
constexpr int kTwoStartColors = 64;

// The points of the histogram's cells merged 2 x 2 x 2: their exact means
// and weights. Sets each fine point's id to its coarse point.
std::vector<Point> coarsen(std::vector<Point>& fine) {
    constexpr int bits = kCellBits - 1;
    std::vector<std::uint32_t> slot(std::size_t{1} << (3 * bits), ~0u);
    std::vector<std::array<double, 4>> sums;
    for (Point& p : fine) {
        const std::uint32_t cell = (std::uint32_t{p.key[0]} >> (8 - bits)) << (2 * bits) |
                                   (std::uint32_t{p.key[1]} >> (8 - bits)) << bits |
                                   (std::uint32_t{p.key[2]} >> (8 - bits));
        if (slot[cell] == ~0u) {
            slot[cell] = static_cast<std::uint32_t>(sums.size());
            sums.push_back({0, 0, 0, 0});
        }
        p.id = slot[cell];
        auto& s = sums[p.id];
        s[0] += p.w;
        for (int a = 0; a < 3; ++a)
            s[a + 1] += double{p.w} * p.c[a];
    }
    std::vector<Point> coarse(sums.size());
    for (std::size_t i = 0; i < sums.size(); ++i) {
        Point& q = coarse[i];
        q.w = static_cast<float>(sums[i][0]);
        q.id = static_cast<std::uint32_t>(i);
        for (int a = 0; a < 3; ++a) {
            q.c[a] = static_cast<float>(sums[i][a + 1] / sums[i][0]);
            q.key[a] = toByte(q.c[a]);
        }
    }
    return coarse;
}

// Splits a copy of the points into boxes and runs Lloyd passes from there.
struct Clustering {
    std::vector<Point> points; // in the order the splits left them
    std::vector<std::uint32_t> assigned;
    std::vector<std::array<float, 3>> centers;
    std::vector<double> weights;
    std::vector<float> lower; // Lloyd's lower bounds per point
    double error{0};          // squared error of the points against their centers
};
Clustering cluster(std::vector<Point> points, const std::array<float, 3>& axis, int maxColors,
                   SplitOrder order, int passes) {
    Clustering result;
    const std::vector<Box> boxes = splitBoxes(points, maxColors, order);
    result.centers.resize(boxes.size());
    result.assigned.resize(points.size());
    for (std::size_t c = 0; c < boxes.size(); ++c) {
        const Box& b = boxes[c];
        for (int a = 0; a < 3; ++a)
            result.centers[c][a] = static_cast<float>(b.s[a] / b.w);
        std::fill(result.assigned.begin() + b.begin, result.assigned.begin() + b.end,
                  static_cast<std::uint32_t>(c));
    }
    result.lower.assign(points.size(), 0);
    result.weights = lloyd(points, axis, result.assigned, result.centers, result.lower, passes);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto& c = result.centers[result.assigned[i]];
        result.error += double{points[i].w} * dist2(points[i].c, c[0], c[1], c[2]);
    }
    result.points = std::move(points);
    return result;
}

} // namespace

std::vector<TRGB> TColorHistogram::Quantize() const {
    if (fMaxColors == 0 || fPixelCount == 0) return {};
    if (fExact) return exactColors();

    std::vector<Point> points;
    for (std::uint32_t i = 0; i < kCellCount; ++i) {
        const Cell& cell = fCells[i];
        if (cell.n == 0) continue;
        const float n = static_cast<float>(cell.n);
        const std::array<std::uint32_t, 3> base{(i >> (2 * kCellBits)) << kLowBits,
                                                ((i >> kCellBits) & ((1u << kCellBits) - 1))
                                                    << kLowBits,
                                                (i & ((1u << kCellBits) - 1)) << kLowBits};
        const std::array<std::uint32_t, 3> low{cell.r, cell.g, cell.b};
        Point p{};
        p.w = n;
        for (int a = 0; a < 3; ++a) {
            p.c[a] = static_cast<float>(base[a]) +
                     static_cast<float>(static_cast<double>(low[a]) / cell.n);
            p.key[a] = toByte(p.c[a]);
        }
        points.push_back(p);
    }
    const std::array<float, 3> axis = principalAxis(points);
    auto project = [&axis](std::vector<Point>& ps) {
        for (Point& p : ps)
            p.t = axis[0] * p.c[0] + axis[1] * p.c[1] + axis[2] * p.c[2];
    };
    project(points);

    // Splits and most Lloyd passes run on cells merged 2 x 2 x 2, which are
    // fewer; the last passes on the histogram's own cells. Many colors
    // against few cells skip the merged level.
    std::vector<Point> coarse = coarsen(points);
    const bool twoLevels = std::size_t(fMaxColors) * 4 <= coarse.size();
    std::vector<std::array<float, 3>> centers;
    std::vector<double> weights;
    if (twoLevels) {
        project(coarse);
        // Few colors get two starts, one per split order, and keep the
        // better: their k-means optima differ most.
        Clustering best = cluster(coarse, axis, fMaxColors, SplitOrder::LargestGain, kCoarsePasses);
        if (fMaxColors <= kTwoStartColors) {
            Clustering other =
                cluster(coarse, axis, fMaxColors, SplitOrder::LargestError, kCoarsePasses);
            if (other.error < best.error) best = std::move(other);
        }
        // The split reordered the coarse points; ids still name them. A
        // cell starts with its merged cell's center, and its lower bound is
        // that of the merged cell less the distance between their means.
        std::vector<std::uint32_t> byId(coarse.size());
        for (std::size_t i = 0; i < best.points.size(); ++i)
            byId[best.points[i].id] = static_cast<std::uint32_t>(i);
        std::vector<std::uint32_t> fineAssigned(points.size());
        std::vector<float> fineLower(points.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            const std::uint32_t j = byId[points[i].id];
            const Point& q = best.points[j];
            fineAssigned[i] = best.assigned[j];
            fineLower[i] = best.lower[j] - std::sqrt(dist2(points[i].c, q.c[0], q.c[1], q.c[2]));
        }
        centers = std::move(best.centers);
        // A pass costs in proportion to the cells, and to the colors above 64.
        const std::size_t passWork =
            points.size() * std::max<std::size_t>(1, static_cast<std::size_t>(fMaxColors) / 64);
        const int finePasses = static_cast<int>(
            std::clamp<std::size_t>(kFinePassWork / passWork, kMinFinePasses, kMaxFinePasses));
        weights = lloyd(points, axis, fineAssigned, centers, fineLower, finePasses);
    } else {
        Clustering only = cluster(points, axis, fMaxColors, SplitOrder::LargestGain, kCoarsePasses);
        centers = std::move(only.centers);
        weights = std::move(only.weights);
    }

    // Most used first; centers that round to the same color merge.
    struct Entry {
        double w;
        std::uint32_t key;
    };
    std::vector<Entry> entries;
    for (std::size_t c = 0; c < centers.size(); ++c) {
        if (weights[c] <= 0) continue;
        const TRGB rgb =
            MakeRGB(toByte(centers[c][0]), toByte(centers[c][1]), toByte(centers[c][2]));
        entries.push_back(Entry{weights[c], colorKey(rgb)});
    }
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.key < b.key; });
    std::vector<Entry> merged;
    for (const Entry& e : entries) {
        if (!merged.empty() && merged.back().key == e.key)
            merged.back().w += e.w;
        else
            merged.push_back(e);
    }
    std::sort(merged.begin(), merged.end(), [](const Entry& a, const Entry& b) {
        return a.w > b.w || (a.w == b.w && a.key < b.key);
    });
    std::vector<TRGB> colors;
    colors.reserve(merged.size());
    for (const Entry& e : merged)
        colors.push_back(keyColor(e.key));
    return colors;
}

std::vector<TRGB> QuantizeColors(std::span<const TRGB> Pixels, int MaxColors) {
    TColorHistogram histogram(MaxColors);
    histogram.SetSampleStep(SampleStepFor(Pixels.size()));
    histogram.Add(Pixels);
    return histogram.Quantize();
}
