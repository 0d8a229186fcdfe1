// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// Restarts for small sets of colors: where the colors are few, k-means from
// several seedings costs little, and its local optima differ most.
#include "ColorQuantizer_p.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace cw::quantizer {

namespace {

// A pass on a set this small stops the restart when it lowers the error by
// less than this part of it.
constexpr double SettledGain = 1e-6;

// A small generator of its own (splitmix64), so that the restarts are the
// same everywhere.
class Random {
public:
    explicit Random(std::uint64_t seed) : fState(seed) {}
    // A number in [0, 1).
    double next() {
        std::uint64_t z = fState += 0x9E3779B97F4A7C15u;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return static_cast<double>((z ^ (z >> 31)) >> 11) * 0x1.0p-53;
    }

private:
    std::uint64_t fState;
};

// Columns past the centers sit this far away, never the nearest.
constexpr float FarAway = 1e15f;

// The centers as columns of coordinates padded to a multiple of four, for a
// full nearest search four at a time.
class CenterColumns {
public:
    explicit CenterColumns(const std::vector<std::array<float, 3>>& centers)
        : fStride((centers.size() + 3) / 4 * 4), fColumns(3 * fStride, FarAway) {
        for (std::size_t c = 0; c < centers.size(); ++c)
            for (std::size_t a = 0; a < 3; ++a)
                fColumns[a * fStride + c] = centers[c][a];
    }

    // The nearest center of p, the first of the nearest ones, and its
    // squared distance.
    std::size_t nearest(const Point& p, float& best) const {
        const float* xs = fColumns.data();
        const float* ys = xs + fStride;
        const float* zs = ys + fStride;
#if defined(__SSE2__)
        const __m128 x = _mm_set1_ps(p.c[0]), y = _mm_set1_ps(p.c[1]), z = _mm_set1_ps(p.c[2]);
        __m128 first = _mm_set1_ps(std::numeric_limits<float>::infinity());
        __m128i firstIndex = _mm_setzero_si128();
        __m128i index = _mm_setr_epi32(0, 1, 2, 3);
        const __m128i four = _mm_set1_epi32(4);
        for (std::size_t i = 0; i < fStride; i += 4) {
            const __m128 dx = _mm_sub_ps(_mm_loadu_ps(xs + i), x);
            const __m128 dy = _mm_sub_ps(_mm_loadu_ps(ys + i), y);
            const __m128 dz = _mm_sub_ps(_mm_loadu_ps(zs + i), z);
            const __m128 d =
                _mm_add_ps(_mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy)), _mm_mul_ps(dz, dz));
            const __m128i nearer = _mm_castps_si128(_mm_cmplt_ps(d, first));
            first = _mm_min_ps(d, first);
            firstIndex =
                _mm_or_si128(_mm_and_si128(nearer, index), _mm_andnot_si128(nearer, firstIndex));
            index = _mm_add_epi32(index, four);
        }
        return nearestOfLanes(first, firstIndex, best);
#else
        std::size_t result = 0;
        best = std::numeric_limits<float>::infinity();
        for (std::size_t i = 0; i < fStride; ++i) {
            const float dx = xs[i] - p.c[0], dy = ys[i] - p.c[1], dz = zs[i] - p.c[2];
            if (const float d = dx * dx + dy * dy + dz * dz; d < best) {
                best = d;
                result = i;
            }
        }
        return result;
#endif
    }

private:
    std::size_t fStride;
    std::vector<float> fColumns;
};

// The weighted squared error of the points against their nearest centers.
double errorOf(const std::vector<Point>& points, const std::vector<std::array<float, 3>>& centers) {
    const CenterColumns columns(centers);
    double error = 0;
    float d = 0;
    for (const Point& p : points) {
        columns.nearest(p, d);
        error += double{p.w} * d;
    }
    return error;
}

} // namespace

double settleCenters(const std::vector<Point>& points, std::vector<std::array<float, 3>>& centers,
                     int maxPasses) {
    std::vector<std::array<double, 4>> sums(centers.size());
    double previous = std::numeric_limits<double>::infinity();
    for (int pass = 0; pass < maxPasses; ++pass) {
        const CenterColumns columns(centers);
        sums.assign(centers.size(), {0, 0, 0, 0});
        double error = 0;
        float d = 0;
        for (const Point& p : points) {
            auto& s = sums[columns.nearest(p, d)];
            error += double{p.w} * d;
            s[0] += p.w;
            for (int a = 0; a < 3; ++a)
                s[a + 1] += double{p.w} * p.c[a];
        }
        for (std::size_t c = 0; c < centers.size(); ++c)
            if (sums[c][0] > 0)
                for (int a = 0; a < 3; ++a)
                    centers[c][a] = static_cast<float>(sums[c][a + 1] / sums[c][0]);
        if (previous - error <= SettledGain * error) break;
        previous = error;
    }
    return errorOf(points, centers);
}

namespace {

// The points as columns of doubles: weights and coordinates.
struct PointColumns {
    explicit PointColumns(const std::vector<Point>& points)
        : w(points.size()), x(points.size()), y(points.size()), z(points.size()) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            w[i] = points[i].w;
            x[i] = points[i].c[0];
            y[i] = points[i].c[1];
            z[i] = points[i].c[2];
        }
    }
    std::vector<double> w, x, y, z;
};

// The point that a draw in [0, 1) picks, each by its share of the total of
// weight times reach.
std::size_t draw(const PointColumns& points, const std::vector<double>& reach, double total,
                 Random& random) {
    double pick = random.next() * total;
    std::size_t chosen = 0;
    for (; chosen + 1 < points.w.size() && pick >= points.w[chosen] * reach[chosen]; ++chosen)
        pick -= points.w[chosen] * reach[chosen];
    return chosen;
}

// The squared distances of the points to point c where they are nearer than
// their reach, else the reach, and the sum of those by weight.
double reachWith(const PointColumns& points, std::size_t c, const std::vector<double>& reach,
                 std::vector<double>& trial) {
    const double cx = points.x[c], cy = points.y[c], cz = points.z[c];
    const std::size_t n = reach.size();
    for (std::size_t i = 0; i < n; ++i) {
        const double dx = points.x[i] - cx, dy = points.y[i] - cy, dz = points.z[i] - cz;
        trial[i] = std::min(reach[i], dx * dx + dy * dy + dz * dz);
    }
    double left = 0;
    for (std::size_t i = 0; i < n; ++i)
        left += points.w[i] * trial[i];
    return left;
}

// Greedy k-means++ seeding: each next center the best of a few points drawn
// by their weight times their squared distance to the centers so far, the
// one that leaves the smallest such total.
std::vector<std::array<float, 3>> seed(const std::vector<Point>& points, std::size_t k,
                                       Random& random) {
    const int tries = 2 + static_cast<int>(std::log(static_cast<double>(k)));
    const PointColumns columns(points);
    std::vector<std::array<float, 3>> centers;
    std::vector<double> reach(points.size(), 1.0), trial(points.size()), bestReach(points.size());
    double total = 0;
    for (const Point& p : points)
        total += p.w;
    const std::size_t first = draw(columns, reach, total, random);
    centers.push_back(points[first].c);
    std::fill(reach.begin(), reach.end(), std::numeric_limits<double>::infinity());
    // The total of weight times reach, summed in the order that draw() scans.
    total = reachWith(columns, first, reach, trial);
    reach.swap(trial);
    while (centers.size() < k && total > 0) {
        double bestTotal = std::numeric_limits<double>::infinity();
        std::size_t best = 0;
        for (int t = 0; t < tries; ++t) {
            const std::size_t candidate = draw(columns, reach, total, random);
            if (const double left = reachWith(columns, candidate, reach, trial); left < bestTotal) {
                bestTotal = left;
                best = candidate;
                bestReach.swap(trial);
            }
        }
        centers.push_back(points[best].c);
        reach.swap(bestReach);
        total = bestTotal;
    }
    return centers;
}

} // namespace

std::vector<std::array<float, 3>> seedCenters(const std::vector<Point>& points, std::size_t k,
                                              std::uint64_t seedNumber) {
    Random random(seedNumber);
    return seed(points, k, random);
}

bool restartSmallSet(const std::vector<Point>& points, std::vector<std::array<float, 3>>& centers,
                     int restarts) {
    double best = errorOf(points, centers);
    bool improved = false;
    for (int r = 0; r < restarts; ++r) {
        Random random(static_cast<std::uint64_t>(r));
        std::vector<std::array<float, 3>> trial = seed(points, centers.size(), random);
        if (trial.size() < centers.size()) return improved;
        if (const double error = settleCenters(points, trial, MostRestartPasses); error < best) {
            best = error;
            centers = std::move(trial);
            improved = true;
        }
    }
    return improved;
}

} // namespace cw::quantizer
