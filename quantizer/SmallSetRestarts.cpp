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

double distance2(const Point& p, const std::array<float, 3>& c) {
    const double dx = double{p.c[0]} - c[0], dy = double{p.c[1]} - c[1], dz = double{p.c[2]} - c[2];
    return dx * dx + dy * dy + dz * dz;
}

// The nearest center of p, the first of the nearest ones, and its distance.
std::size_t nearestCenter(const Point& p, const std::vector<std::array<float, 3>>& centers,
                          double& best) {
    std::size_t nearest = 0;
    best = std::numeric_limits<double>::infinity();
    for (std::size_t c = 0; c < centers.size(); ++c)
        if (const double d = distance2(p, centers[c]); d < best) {
            best = d;
            nearest = c;
        }
    return nearest;
}

// The weighted squared error of the points against their nearest centers.
double errorOf(const std::vector<Point>& points, const std::vector<std::array<float, 3>>& centers) {
    double error = 0, d = 0;
    for (const Point& p : points) {
        nearestCenter(p, centers, d);
        error += p.w * d;
    }
    return error;
}

// Lloyd passes by a full search until the error settles; returns the error.
double settle(const std::vector<Point>& points, std::vector<std::array<float, 3>>& centers) {
    std::vector<std::array<double, 4>> sums(centers.size());
    double previous = std::numeric_limits<double>::infinity();
    for (int pass = 0; pass < MostRestartPasses; ++pass) {
        sums.assign(centers.size(), {0, 0, 0, 0});
        double error = 0, d = 0;
        for (const Point& p : points) {
            auto& s = sums[nearestCenter(p, centers, d)];
            error += p.w * d;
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

// The point that a draw in [0, 1) picks, each by its share of the total of
// weight times reach.
std::size_t draw(const std::vector<Point>& points, const std::vector<double>& reach, double total,
                 Random& random) {
    double pick = random.next() * total;
    std::size_t chosen = 0;
    for (; chosen + 1 < points.size() && pick >= points[chosen].w * reach[chosen]; ++chosen)
        pick -= points[chosen].w * reach[chosen];
    return chosen;
}

// Greedy k-means++ seeding: each next center the best of a few points drawn
// by their weight times their squared distance to the centers so far, the
// one that leaves the smallest such total.
std::vector<std::array<float, 3>> seed(const std::vector<Point>& points, std::size_t k,
                                       Random& random) {
    const int tries = 2 + static_cast<int>(std::log(static_cast<double>(k)));
    std::vector<std::array<float, 3>> centers;
    std::vector<double> reach(points.size(), 1.0), trial(points.size());
    double total = 0;
    for (const Point& p : points)
        total += p.w;
    centers.push_back(points[draw(points, reach, total, random)].c);
    for (std::size_t i = 0; i < points.size(); ++i)
        reach[i] = distance2(points[i], centers.back());
    while (centers.size() < k) {
        total = 0;
        for (std::size_t i = 0; i < points.size(); ++i)
            total += points[i].w * reach[i];
        if (!(total > 0)) break;
        double bestTotal = std::numeric_limits<double>::infinity();
        std::vector<double> bestReach;
        std::size_t best = 0;
        for (int t = 0; t < tries; ++t) {
            const std::size_t candidate = draw(points, reach, total, random);
            double left = 0;
            for (std::size_t i = 0; i < points.size(); ++i) {
                trial[i] = std::min(reach[i], distance2(points[i], points[candidate].c));
                left += points[i].w * trial[i];
            }
            if (left < bestTotal) {
                bestTotal = left;
                best = candidate;
                bestReach = trial;
            }
        }
        centers.push_back(points[best].c);
        reach = std::move(bestReach);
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
        if (const double error = settle(points, trial); error < best) {
            best = error;
            centers = std::move(trial);
            improved = true;
        }
    }
    return improved;
}

} // namespace cw::quantizer
