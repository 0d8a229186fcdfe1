// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// The refinement: weighted k-means (Lloyd) passes over the tree of colors,
// each cell handed to one center whole where that center is the nearest to
// every color its box can hold.
#include "ColorQuantizer_p.h"

#include <array>
#include <cstdint>
#include <vector>

namespace cw::quantizer {

namespace {

// A pass stops the refinement when it lowers the error by less than this
// part of it.
constexpr double SettledGain = 1e-4;

// One assignment of the cells of level `leaves` to their nearest centers,
// summed per center: weight and weighted channels.
class FilterPass {
public:
    FilterPass(const std::vector<Level>& levels, std::size_t leaves, bool cutOnly,
               const std::vector<std::array<float, 3>>& centers,
               std::vector<std::array<double, 4>>& sums)
        : fLevels(levels), fLeaves(leaves), fCutOnly(cutOnly), fCenters(centers), fSums(sums),
          fLists(levels.size() + 1, std::vector<std::uint32_t>(centers.size())) {}

    // The weighted sum of the squared colors of the cells assigned.
    double squares() const { return fSquares; }

    void run() {
        std::vector<std::uint32_t>& all = fLists.back();
        for (std::size_t c = 0; c < all.size(); ++c)
            all[c] = static_cast<std::uint32_t>(c);
        const std::size_t top = fLevels.size() - 1;
        for (std::uint32_t j = 0; j < fLevels[top].points.size(); ++j)
            visit(top, j, all.data(), all.size());
    }

private:
    void assign(const Point& p, std::uint32_t c) {
        auto& s = fSums[c];
        const double w = p.w;
        s[0] += w;
        s[1] += w * p.c[0];
        s[2] += w * p.c[1];
        s[3] += w * p.c[2];
        fSquares +=
            w * (double{p.c[0]} * p.c[0] + double{p.c[1]} * p.c[1] + double{p.c[2]} * p.c[2]);
    }

    // Cell j of level l among the candidates that may be nearest somewhere
    // in its parent's box.
    void visit(std::size_t l, std::uint32_t j, const std::uint32_t* candidates, std::size_t m) {
        const Point& p = fLevels[l].points[j];
        std::uint32_t best = candidates[0];
        float bestDistance = dist2(fCenters[best], p.c[0], p.c[1], p.c[2]);
        for (std::size_t i = 1; i < m; ++i) {
            const float d = dist2(fCenters[candidates[i]], p.c[0], p.c[1], p.c[2]);
            if (d < bestDistance) {
                bestDistance = d;
                best = candidates[i];
            }
        }
        if (m == 1 || l == fLeaves || (fCutOnly && !fLevels[l].opened[j])) {
            assign(p, best);
            return;
        }
        // A candidate stays if it is nearer than the best one at the corner
        // of the box that lies furthest towards it, and so somewhere in it.
        const std::array<float, 3>& z = fCenters[best];
        std::uint32_t* kept = fLists[l].data();
        std::size_t n = 0;
        kept[n++] = best;
        for (std::size_t i = 0; i < m; ++i) {
            const std::uint32_t c = candidates[i];
            if (c == best) continue;
            const std::array<float, 3>& y = fCenters[c];
            const float vx = y[0] > z[0] ? p.hi[0] : p.lo[0];
            const float vy = y[1] > z[1] ? p.hi[1] : p.lo[1];
            const float vz = y[2] > z[2] ? p.hi[2] : p.lo[2];
            if (dist2(y, vx, vy, vz) < dist2(z, vx, vy, vz)) kept[n++] = c;
        }
        if (n == 1) {
            assign(p, best);
            return;
        }
        const Level& level = fLevels[l];
        for (std::uint32_t c = level.firstChild[j]; c < level.firstChild[j + 1]; ++c)
            visit(l - 1, c, kept, n);
    }

    const std::vector<Level>& fLevels;
    std::size_t fLeaves;
    bool fCutOnly;
    double fSquares{0};
    const std::vector<std::array<float, 3>>& fCenters;
    std::vector<std::array<double, 4>>& fSums;
    // The candidates kept per level, and every center.
    std::vector<std::vector<std::uint32_t>> fLists;
};

} // namespace

LloydResult lloyd(const std::vector<Level>& levels, std::size_t leaves, bool cutOnly,
                  std::vector<std::array<float, 3>>& centers, int maxPasses) {
    const std::size_t k = centers.size();
    LloydResult result;
    result.weights.assign(k, 0);
    std::vector<std::array<double, 4>> sums(k);
    double previous = 0;
    for (int pass = 0; pass < maxPasses; ++pass) {
        sums.assign(k, {0, 0, 0, 0});
        FilterPass filter(levels, leaves, cutOnly, centers, sums);
        filter.run();
        // The error against the means of the new assignment.
        double explained = 0;
        for (std::size_t c = 0; c < k; ++c) {
            result.weights[c] = sums[c][0];
            if (!(sums[c][0] > 0)) continue;
            const std::array<double, 3> s{sums[c][1], sums[c][2], sums[c][3]};
            explained += norm2(s) / sums[c][0];
            for (int a = 0; a < 3; ++a)
                centers[c][a] = static_cast<float>(s[a] / sums[c][0]);
        }
        result.error = std::max(0.0, filter.squares() - explained);
        if (pass > 0 && previous - result.error <= SettledGain * result.error) break;
        previous = result.error;
    }
    return result;
}

} // namespace cw::quantizer
