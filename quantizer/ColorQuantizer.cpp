// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// The driver: the tree of the histogram's colors, the box splits on a cut
// of it, Lloyd passes over the whole tree, and the colors the centers settle
// on.
#include "ColorQuantizer_p.h"
#include <colorwheel/quantizer/ColorQuantizer.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <utility>

using namespace cw::quantizer;

namespace {

// The splits run on a cut of the tree with this many points per color, and
// at least MinSplitPoints: dense regions of the colors are opened up finely
// enough for the splits to give them many colors.
constexpr std::size_t SplitPointsPerColor = 16;
constexpr std::size_t MinSplitPoints = 4096;
// The tree's finest level: the exact colors up to this many, else cells of
// 2 x 2 x 2 or 4 x 4 x 4 colors.
constexpr std::size_t MostLeaves = std::size_t{1} << 16;
// Lloyd passes at most on the cut, then on the finer levels; each stops
// earlier once a pass lowers the error by no more than this part of it (a
// thousandth is about 0.004 dB).
constexpr int CutPasses = 16;
constexpr double CutSettledGain = 1e-3;
constexpr int FinePasses = 2;
constexpr double FineSettledGain = 1e-3;
// Where the finest level holds the exact colors, the fine passes run on the
// cells of 2 x 2 x 2 colors instead when there are many of those per color:
// all of them with at least CoarseOnlyCellsPerColor cells per color, whose
// colors then lie far apart compared with such a cell, else the first one
// with at least CoarsePassCellsPerColor. A pass there costs a fraction of
// one on the colors and moves the centers almost as far; with fewer cells
// each of them weighs too much for the colors it hides.
constexpr std::size_t CoarsePassCellsPerColor = 16;
constexpr std::size_t CoarseOnlyCellsPerColor = 64;
// Above SeededStartColors and up to TwoStartColors the splits start twice,
// in both orders; up to SeededStartColors the second start is instead the
// best of SeededStarts k-means++ seedings on every SeedStride-th point of
// the cut, each settled on those points by at most SeedSettlePasses
// passes. Each start settles on the cut to StartSettledGain only (the fine
// passes go on from there); where there are two, the better one goes on to
// CutSettledGain.
constexpr int TwoStartColors = 64;
constexpr int SeededStartColors = 16;
constexpr int SeededStarts = 2;
constexpr std::size_t SeedStride = 8;
constexpr int SeedSettlePasses = 8;
constexpr double StartSettledGain = 4e-3;
// Above SeededStartColors, the two starts race for this many passes only:
// the order of their errors is the same by then, and the loser stops.
constexpr int RacePasses = 2;
// Where the finest level is small, k-means restarts from new seedings, as
// many as about this many distance computations allow, at most MostRestarts.
constexpr double RestartWork = 1 << 20;
constexpr int MostRestarts = 8;

// The means of the boxes that the splits of a copy of the points give, in
// each of the orders.
std::vector<std::vector<std::array<float, 3>>>
splitCenters(std::vector<Point> points, int maxColors, std::span<const SplitOrder> orders) {
    std::vector<std::vector<std::array<float, 3>>> starts;
    for (const std::vector<Box>& boxes : splitBoxes(points, maxColors, orders)) {
        std::vector<std::array<float, 3>>& centers = starts.emplace_back(boxes.size());
        for (std::size_t c = 0; c < boxes.size(); ++c)
            for (int a = 0; a < 3; ++a)
                centers[c][a] = static_cast<float>(boxes[c].s[a] / boxes[c].w);
    }
    return starts;
}

} // namespace

namespace cw::quantizer {

std::vector<TRGB> paletteOf(const HistogramCounts& histogram, int maxColors) {
    const auto wanted = static_cast<std::size_t>(maxColors);
    std::vector<Level> levels = histogramLevels(histogram, MostLeaves);
    const std::vector<Point> cut =
        treeCut(levels, std::max(MinSplitPoints, SplitPointsPerColor * wanted));
    const bool bothOrders = maxColors > SeededStartColors && maxColors <= TwoStartColors;
    const SplitOrder orders[] = {SplitOrder::LargestGain, SplitOrder::LargestError};
    std::vector<std::vector<std::array<float, 3>>> starts =
        splitCenters(cut, maxColors, std::span(orders, bothOrders ? 2 : 1));
    std::vector<std::array<float, 3>> centers = std::move(starts[0]);
    const int startPasses = bothOrders ? RacePasses : CutPasses;
    double error = lloyd(levels, 0, true, centers, startPasses, StartSettledGain).error;
    // Few colors get more starts and keep the best: their k-means optima
    // differ most.
    if (maxColors <= SeededStartColors) {
        // The seedings settle on the points they were drawn from, and only
        // the best of them goes on to the whole cut.
        std::vector<Point> seedPoints;
        for (std::size_t i = 0; i < cut.size(); i += SeedStride)
            seedPoints.push_back(cut[i]);
        std::vector<std::array<float, 3>> seeded;
        double seededError = 0;
        for (int s = 0; s < SeededStarts; ++s) {
            std::vector<std::array<float, 3>> other =
                seedCenters(seedPoints, centers.size(), static_cast<std::uint64_t>(s));
            if (other.size() < centers.size()) break;
            if (const double e = settleCenters(seedPoints, other, SeedSettlePasses);
                seeded.empty() || e < seededError) {
                seeded = std::move(other);
                seededError = e;
            }
        }
        if (!seeded.empty() &&
            lloyd(levels, 0, true, seeded, startPasses, StartSettledGain).error < error)
            centers = std::move(seeded);
    } else if (bothOrders) {
        std::vector<std::array<float, 3>> other = std::move(starts[1]);
        if (lloyd(levels, 0, true, other, startPasses, StartSettledGain).error < error)
            centers = std::move(other);
    }
    if (maxColors <= TwoStartColors) lloyd(levels, 0, true, centers, CutPasses, CutSettledGain);
    const std::vector<Point>& leaves = levels.front().points;
    const double restartWork = double{MostRestartPasses} * static_cast<double>(leaves.size()) *
                               static_cast<double>(centers.size());
    if (const int restarts =
            static_cast<int>(std::min<double>(MostRestarts, RestartWork / restartWork));
        restarts > 0)
        restartSmallSet(leaves, centers, restarts);
    const std::size_t cells =
        levels.front().bits == 8 && levels.size() > 1 ? levels[1].points.size() : 0;
    const int coarsePasses = cells >= CoarseOnlyCellsPerColor * wanted   ? FinePasses
                             : cells >= CoarsePassCellsPerColor * wanted ? 1
                                                                         : 0;
    std::vector<double> weights;
    if (coarsePasses > 0)
        weights = lloyd(levels, 1, false, centers, coarsePasses, FineSettledGain).weights;
    if (coarsePasses < FinePasses)
        weights =
            lloyd(levels, 0, false, centers, FinePasses - coarsePasses, FineSettledGain).weights;
    recycleLevels(std::move(levels));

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

} // namespace cw::quantizer

std::vector<TRGB> QuantizeColors(std::span<const TRGB> Pixels, int MaxColors) {
    TColorHistogram histogram(MaxColors);
    histogram.SetSampleStep(SampleStepFor(Pixels.size()));
    histogram.Add(Pixels);
    return histogram.Quantize();
}
