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

// A fixed set of points as columns of coordinates, padded with copies of
// the last point to a multiple of four, for nearest searches four points at
// a time against every center.
class PointQuads {
public:
    explicit PointQuads(const std::vector<Point>& points)
        : fSize(points.size()), fColumns(3 * ((points.size() + 3) / 4 * 4)) {
        const std::size_t stride = fColumns.size() / 3;
        for (std::size_t i = 0; i < stride; ++i)
            for (std::size_t a = 0; a < 3; ++a)
                fColumns[a * stride + i] = points.empty() ? 0 : points[std::min(i, fSize - 1)].c[a];
    }

    // Calls visit(i, nearest center, squared distance) for every point i in
    // turn, with the first of the nearest centers, as a full search finds it.
    template <class Visit>
    void visitNearest(const std::vector<std::array<float, 3>>& centers, Visit&& visit) const {
        const std::size_t stride = fColumns.size() / 3;
        const float* xs = fColumns.data();
        const float* ys = xs + stride;
        const float* zs = ys + stride;
        alignas(16) float distance[4];
        alignas(16) std::int32_t nearest[4];
#if defined(__SSE2__)
        // Each center's coordinates and index in all four lanes.
        struct Broadcast {
            __m128 x, y, z;
            __m128i index;
        };
        std::vector<Broadcast> broadcasts;
        broadcasts.reserve(centers.size());
        for (std::size_t c = 0; c < centers.size(); ++c)
            broadcasts.push_back({_mm_set1_ps(centers[c][0]), _mm_set1_ps(centers[c][1]),
                                  _mm_set1_ps(centers[c][2]),
                                  _mm_set1_epi32(static_cast<std::int32_t>(c))});
#endif
        for (std::size_t i = 0; i < fSize; i += 4) {
#if defined(__SSE2__)
            const __m128 x = _mm_loadu_ps(xs + i), y = _mm_loadu_ps(ys + i),
                         z = _mm_loadu_ps(zs + i);
            __m128 best = _mm_set1_ps(std::numeric_limits<float>::infinity());
            __m128i bestIndex = _mm_setzero_si128();
            for (const Broadcast& c : broadcasts) {
                const __m128 dx = _mm_sub_ps(c.x, x);
                const __m128 dy = _mm_sub_ps(c.y, y);
                const __m128 dz = _mm_sub_ps(c.z, z);
                const __m128 d = _mm_add_ps(_mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy)),
                                            _mm_mul_ps(dz, dz));
                const __m128i nearer = _mm_castps_si128(_mm_cmplt_ps(d, best));
                best = _mm_min_ps(d, best);
                bestIndex = _mm_xor_si128(bestIndex,
                                          _mm_and_si128(nearer, _mm_xor_si128(bestIndex, c.index)));
            }
            _mm_store_ps(distance, best);
            _mm_store_si128(reinterpret_cast<__m128i*>(nearest), bestIndex);
#else
            for (std::size_t lane = 0; lane < 4; ++lane) {
                distance[lane] = std::numeric_limits<float>::infinity();
                nearest[lane] = 0;
                for (std::size_t c = 0; c < centers.size(); ++c) {
                    const float dx = centers[c][0] - xs[i + lane],
                                dy = centers[c][1] - ys[i + lane],
                                dz = centers[c][2] - zs[i + lane];
                    if (const float d = dx * dx + dy * dy + dz * dz; d < distance[lane]) {
                        distance[lane] = d;
                        nearest[lane] = static_cast<std::int32_t>(c);
                    }
                }
            }
#endif
            for (std::size_t lane = 0; lane < 4 && i + lane < fSize; ++lane)
                visit(i + lane, static_cast<std::size_t>(nearest[lane]), distance[lane]);
        }
    }

private:
    std::size_t fSize;
    std::vector<float> fColumns;
};

// The weighted squared error of the points against their nearest centers.
double errorOf(const std::vector<Point>& points, const PointQuads& quads,
               const std::vector<std::array<float, 3>>& centers) {
    double error = 0;
    quads.visitNearest(centers, [&points, &error](std::size_t i, std::size_t, float d) {
        error += double{points[i].w} * d;
    });
    return error;
}

} // namespace

double settleCenters(const std::vector<Point>& points, std::vector<std::array<float, 3>>& centers,
                     int maxPasses) {
    const PointQuads quads(points);
    std::vector<std::array<double, 4>> sums(centers.size());
    double previous = std::numeric_limits<double>::infinity();
    for (int pass = 0; pass < maxPasses; ++pass) {
        sums.assign(centers.size(), {0, 0, 0, 0});
        double error = 0;
        quads.visitNearest(centers, [&](std::size_t i, std::size_t c, float d) {
            const Point& p = points[i];
            auto& s = sums[c];
            error += double{p.w} * d;
            s[0] += p.w;
            for (int a = 0; a < 3; ++a)
                s[a + 1] += double{p.w} * p.c[a];
        });
        for (std::size_t c = 0; c < centers.size(); ++c)
            if (sums[c][0] > 0)
                for (int a = 0; a < 3; ++a)
                    centers[c][a] = static_cast<float>(sums[c][a + 1] / sums[c][0]);
        if (previous - error <= SettledGain * error) break;
        previous = error;
    }
    return errorOf(points, quads, centers);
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
// their reach, else the reach.
void reachWith(const PointColumns& points, std::size_t c, const std::vector<double>& reach,
               std::vector<double>& trial) {
    const double cx = points.x[c], cy = points.y[c], cz = points.z[c];
    const std::size_t n = reach.size();
    for (std::size_t i = 0; i < n; ++i) {
        const double dx = points.x[i] - cx, dy = points.y[i] - cy, dz = points.z[i] - cz;
        trial[i] = std::min(reach[i], dx * dx + dy * dy + dz * dz);
    }
}

// The sum by weight of each of `count` trials, each summed in point order:
// four of them side by side, so that no sum waits on another's additions.
void sumsByWeight(const std::vector<double>& w, const std::vector<std::vector<double>>& trials,
                  std::size_t count, std::vector<double>& sums) {
    for (std::size_t t = 0; t < count; t += 4) {
        const double* a = trials[t].data();
        const double* b = trials[std::min(t + 1, count - 1)].data();
        const double* c = trials[std::min(t + 2, count - 1)].data();
        const double* d = trials[std::min(t + 3, count - 1)].data();
        double sa = 0, sb = 0, sc = 0, sd = 0;
        for (std::size_t i = 0; i < w.size(); ++i) {
            sa += w[i] * a[i];
            sb += w[i] * b[i];
            sc += w[i] * c[i];
            sd += w[i] * d[i];
        }
        const double four[] = {sa, sb, sc, sd};
        for (std::size_t j = 0; j < 4 && t + j < count; ++j)
            sums[t + j] = four[j];
    }
}

// Greedy k-means++ seeding: each next center the best of a few points drawn
// by their weight times their squared distance to the centers so far, the
// one that leaves the smallest such total. The draws of one center all
// weigh by the same distances, so its trials are drawn first and measured
// together.
std::vector<std::array<float, 3>> seed(const std::vector<Point>& points, std::size_t k,
                                       Random& random) {
    const auto tries = static_cast<std::size_t>(2 + std::log(static_cast<double>(k)));
    const PointColumns columns(points);
    std::vector<std::array<float, 3>> centers;
    std::vector<double> reach(points.size(), 1.0);
    std::vector<std::vector<double>> trials(tries, std::vector<double>(points.size()));
    std::vector<std::size_t> drawn(tries);
    std::vector<double> totals(tries);
    double total = 0;
    for (const Point& p : points)
        total += p.w;
    const std::size_t first = draw(columns, reach, total, random);
    centers.push_back(points[first].c);
    std::fill(reach.begin(), reach.end(), std::numeric_limits<double>::infinity());
    reachWith(columns, first, reach, trials[0]);
    // The total of weight times reach, summed in the order that draw() scans.
    sumsByWeight(columns.w, trials, 1, totals);
    total = totals[0];
    reach.swap(trials[0]);
    while (centers.size() < k && total > 0) {
        for (std::size_t t = 0; t < tries; ++t)
            drawn[t] = draw(columns, reach, total, random);
        for (std::size_t t = 0; t < tries; ++t)
            reachWith(columns, drawn[t], reach, trials[t]);
        sumsByWeight(columns.w, trials, tries, totals);
        std::size_t best = 0;
        for (std::size_t t = 1; t < tries; ++t)
            if (totals[t] < totals[best]) best = t;
        centers.push_back(points[drawn[best]].c);
        reach.swap(trials[best]);
        total = totals[best];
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
    const PointQuads quads(points);
    double best = errorOf(points, quads, centers);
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
