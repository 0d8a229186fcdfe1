// The driver: the histogram's levels of detail, the box splits and Lloyd
// passes on a coarse level, further passes on each finer level, and the
// colors the centers settle on.
#include "ColorQuantizer_p.h"
#include <colorwheel/quantizer/ColorQuantizer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

using namespace cw::quantizer;

namespace {

// The splits run on the coarsest level with this many points per color, or
// the finest level taken when none has.
constexpr std::size_t kSplitPointsPerColor = 16;
// The finest level taken has at most this many points per color (the exact
// colors of smooth images; cells of some size for others).
constexpr std::size_t kMostPointsPerColor = 256;
// Lloyd passes after the splits; they stop earlier once no point moves.
constexpr int kSplitPasses = 8;
// One pass on each level between the split level and the finest.
constexpr int kBetweenPasses = 1;
// Passes on the finest level: as many as fit a fixed amount of work,
// within bounds; smooth images have few points and gain most from them.
constexpr std::size_t kFinestPassWork = std::size_t{1} << 17;
constexpr int kMinFinestPasses = 2;
constexpr int kMaxFinestPasses = 8;
// Up to this many colors the splits start twice, in both orders.
constexpr int kTwoStartColors = 64;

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

    const auto wanted = static_cast<std::size_t>(fMaxColors);
    std::size_t finest = 0;
    std::vector<Level> levels = histogramLevels(HistogramCounts{fBlockOf, fCounts, fCarries},
                                                kMostPointsPerColor * wanted, finest);
    const std::array<float, 3> axis = principalAxis(levels[2].points);
    for (std::size_t l = finest; l < levels.size(); ++l)
        for (Point& p : levels[l].points)
            p.t = axis[0] * p.c[0] + axis[1] * p.c[1] + axis[2] * p.c[2];

    std::size_t split = finest;
    for (std::size_t l = levels.size(); l-- > finest;)
        if (levels[l].points.size() >= kSplitPointsPerColor * wanted) {
            split = l;
            break;
        }
    std::vector<Point> points = levels[split].points;
    for (std::size_t i = 0; i < points.size(); ++i)
        points[i].id = static_cast<std::uint32_t>(i);
    // Few colors get two starts, one per split order, and keep the better:
    // their k-means optima differ most.
    Clustering best = cluster(points, axis, fMaxColors, SplitOrder::LargestGain, kSplitPasses);
    if (fMaxColors <= kTwoStartColors) {
        Clustering other =
            cluster(std::move(points), axis, fMaxColors, SplitOrder::LargestError, kSplitPasses);
        if (other.error < best.error) best = std::move(other);
    }
    std::vector<std::array<float, 3>> centers = std::move(best.centers);
    std::vector<double> weights = std::move(best.weights);

    // The splits reordered the points; back in level order, then down
    // through the finer levels, each point starting from its cell's center
    // and with its cell's lower bound less the distance between their means.
    std::vector<std::uint32_t> assigned(best.points.size());
    std::vector<float> lower(best.points.size());
    for (std::size_t i = 0; i < best.points.size(); ++i) {
        assigned[best.points[i].id] = best.assigned[i];
        lower[best.points[i].id] = best.lower[i];
    }
    for (std::size_t l = split; l-- > finest;) {
        const Level& coarse = levels[l + 1];
        const std::vector<Point>& fine = levels[l].points;
        std::vector<std::uint32_t> fineAssigned(fine.size());
        std::vector<float> fineLower(fine.size());
        for (std::size_t j = 0; j < coarse.points.size(); ++j) {
            const Point& q = coarse.points[j];
            for (std::uint32_t i = coarse.firstChild[j]; i < coarse.firstChild[j + 1]; ++i) {
                fineAssigned[i] = assigned[j];
                fineLower[i] = lower[j] - std::sqrt(dist2(fine[i].c, q.c[0], q.c[1], q.c[2]));
            }
        }
        int passes = kBetweenPasses;
        if (l == finest) {
            // A pass costs in proportion to the points, and to the colors above 64.
            const std::size_t passWork = fine.size() * std::max<std::size_t>(1, wanted / 64);
            passes = static_cast<int>(std::clamp<std::size_t>(kFinestPassWork / passWork,
                                                              kMinFinestPasses, kMaxFinestPasses));
        }
        weights = lloyd(fine, axis, fineAssigned, centers, fineLower, passes);
        assigned = std::move(fineAssigned);
        lower = std::move(fineLower);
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
