// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// The refinement: weighted k-means (Lloyd) passes over the tree of colors,
// each cell handed to one center whole where that center is the nearest to
// every color its box can hold.
#include "ColorQuantizer_p.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

namespace cw::quantizer {

namespace {

// The centers that may be nearest somewhere in a cell, as columns of
// coordinates and squared norms, in the order of their numbers. The columns
// hold a multiple of four entries and four more; those past the size are
// not candidates, and once the list is closed they lie infinitely far in x
// and have an infinite norm.
class Candidates {
public:
    explicit Candidates(std::size_t capacity)
        : fStride((capacity + 3) / 4 * 4 + 4), fColumns(4 * fStride), fIds(fStride) {}

    std::size_t size() const { return fSize; }
    std::uint32_t id(std::size_t i) const { return fIds[i]; }
    const float* x() const { return fColumns.data(); }
    const float* y() const { return fColumns.data() + fStride; }
    const float* z() const { return fColumns.data() + 2 * fStride; }
    const float* norm() const { return fColumns.data() + 3 * fStride; }

    void clear() { fSize = 0; }
    void push(std::uint32_t id, float cx, float cy, float cz, float n) {
        float* column = fColumns.data() + fSize;
        column[0] = cx;
        column[fStride] = cy;
        column[2 * fStride] = cz;
        column[3 * fStride] = n;
        fIds[fSize++] = id;
    }
    void copy(const Candidates& from, std::size_t i) {
        push(from.fIds[i], from.x()[i], from.y()[i], from.z()[i], from.norm()[i]);
    }
    // Puts the four entries past the size out of reach, so that searches and
    // box tests four at a time need no test of which lanes are candidates
    // (the columns have room for them): no cell is nearer to them, and no
    // box test keeps them.
    void close() {
        constexpr float far = std::numeric_limits<float>::infinity();
        std::fill_n(fColumns.data() + fSize, 4, far);
        std::fill_n(fColumns.data() + 3 * fStride + fSize, 4, far);
    }

private:
    std::size_t fStride;
    std::vector<float> fColumns;
    std::vector<std::uint32_t> fIds;
    std::size_t fSize{0};
};

#if defined(__SSE2__)
// The least of the four lanes, in every lane.
inline __m128 leastOf(__m128 v) {
    const __m128 pairs = _mm_min_ps(v, _mm_shuffle_ps(v, v, _MM_SHUFFLE(2, 3, 0, 1)));
    return _mm_min_ps(pairs, _mm_shuffle_ps(pairs, pairs, _MM_SHUFFLE(1, 0, 3, 2)));
}

// The squared distances from (x, y, z) of the four candidates from i on.
inline __m128 distances(const Candidates& list, std::size_t i, __m128 x, __m128 y, __m128 z) {
    const __m128 dx = _mm_sub_ps(_mm_loadu_ps(list.x() + i), x);
    const __m128 dy = _mm_sub_ps(_mm_loadu_ps(list.y() + i), y);
    const __m128 dz = _mm_sub_ps(_mm_loadu_ps(list.z() + i), z);
    return _mm_add_ps(_mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy)), _mm_mul_ps(dz, dz));
}
#endif

// The candidate nearest to (px, py, pz), the first of the nearest ones.
// Two candidates are compared one by one; more, in a closed list, make
// one group of lanes up to four and are searched four at a time beyond.
[[gnu::always_inline]] inline std::size_t nearest(const Candidates& list, float px, float py,
                                                  float pz) {
    const std::size_t m = list.size();
    if (m == 2) {
        const float ax = list.x()[0] - px, ay = list.y()[0] - py, az = list.z()[0] - pz;
        const float bx = list.x()[1] - px, by = list.y()[1] - py, bz = list.z()[1] - pz;
        return bx * bx + by * by + bz * bz < ax * ax + ay * ay + az * az ? 1 : 0;
    }
#if defined(__SSE2__)
    const __m128 x = _mm_set1_ps(px), y = _mm_set1_ps(py), z = _mm_set1_ps(pz);
    if (m <= 4) {
        const __m128 d = distances(list, 0, x, y, z);
        const auto lanes = static_cast<unsigned>(_mm_movemask_ps(_mm_cmpeq_ps(d, leastOf(d))));
        return static_cast<std::size_t>(std::countr_zero(lanes));
    }
    // Each lane keeps the first of its nearest, then the lowest index of the
    // lanes' nearest wins.
    __m128 best = distances(list, 0, x, y, z);
    __m128i bestIndex = _mm_setr_epi32(0, 1, 2, 3);
    __m128i index = bestIndex;
    const __m128i four = _mm_set1_epi32(4);
    for (std::size_t i = 4; i < m; i += 4) {
        const __m128 d = distances(list, i, x, y, z);
        index = _mm_add_epi32(index, four);
        const __m128i nearer = _mm_castps_si128(_mm_cmplt_ps(d, best));
        best = _mm_min_ps(d, best);
        bestIndex = _mm_or_si128(_mm_and_si128(nearer, index), _mm_andnot_si128(nearer, bestIndex));
    }
    const __m128 nearestLanes = _mm_cmpeq_ps(best, leastOf(best));
    const __m128 indices =
        _mm_or_ps(_mm_and_ps(nearestLanes, _mm_cvtepi32_ps(bestIndex)),
                  _mm_andnot_ps(nearestLanes, _mm_set1_ps(std::numeric_limits<float>::infinity())));
    return static_cast<std::size_t>(_mm_cvtss_si32(leastOf(indices)));
#else
    std::size_t result = 0;
    float best = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < m; ++i) {
        const float dx = list.x()[i] - px, dy = list.y()[i] - py, dz = list.z()[i] - pz;
        const float d = dx * dx + dy * dy + dz * dz;
        if (d < best) {
            best = d;
            result = i;
        }
    }
    return result;
#endif
}

// The candidates that may be nearer than candidate `best` somewhere in the
// box [lo, hi]: y stays where |y|^2 - |z|^2 < 2 max over the box of v.(y - z),
// at the corner that lies furthest towards y, with a margin for the
// rounding (keeping one too many only costs time). A list of more than two
// is closed, and so is what it keeps. Of two, where `best` alone stays,
// nothing is kept: fewer than two kept means the cell is best's whole.
void keepPossible(const Candidates& list, std::size_t best, const Point& box, Candidates& kept) {
    constexpr float Margin = 0.25f;
    const std::size_t m = list.size();
    const float zx = list.x()[best], zy = list.y()[best], zz = list.z()[best];
    const float zn = list.norm()[best] + Margin;
    const float lox = 2.0f * box.lo[0], loy = 2.0f * box.lo[1], loz = 2.0f * box.lo[2];
    const float hix = 2.0f * box.hi[0], hiy = 2.0f * box.hi[1], hiz = 2.0f * box.hi[2];
    kept.clear();
    if (m == 2) {
        // The best one stays; the other one is the only one to test.
        const std::size_t i = 1 - best;
        const float dx = list.x()[i] - zx, dy = list.y()[i] - zy, dz = list.z()[i] - zz;
        const float reach = std::max(dx * hix, dx * lox) + std::max(dy * hiy, dy * loy) +
                            std::max(dz * hiz, dz * loz);
        if (list.norm()[i] - zn < reach) {
            kept.copy(list, 0);
            kept.copy(list, 1);
        }
        return;
    }
#if defined(__SSE2__)
    const __m128 vzx = _mm_set1_ps(zx), vzy = _mm_set1_ps(zy), vzz = _mm_set1_ps(zz);
    const __m128 vzn = _mm_set1_ps(zn);
    const __m128 vlox = _mm_set1_ps(lox), vloy = _mm_set1_ps(loy), vloz = _mm_set1_ps(loz);
    const __m128 vhix = _mm_set1_ps(hix), vhiy = _mm_set1_ps(hiy), vhiz = _mm_set1_ps(hiz);
    for (std::size_t i = 0; i < m; i += 4) {
        const __m128 dx = _mm_sub_ps(_mm_loadu_ps(list.x() + i), vzx);
        const __m128 dy = _mm_sub_ps(_mm_loadu_ps(list.y() + i), vzy);
        const __m128 dz = _mm_sub_ps(_mm_loadu_ps(list.z() + i), vzz);
        const __m128 reach =
            _mm_add_ps(_mm_add_ps(_mm_max_ps(_mm_mul_ps(dx, vhix), _mm_mul_ps(dx, vlox)),
                                  _mm_max_ps(_mm_mul_ps(dy, vhiy), _mm_mul_ps(dy, vloy))),
                       _mm_max_ps(_mm_mul_ps(dz, vhiz), _mm_mul_ps(dz, vloz)));
        const __m128 gap = _mm_sub_ps(_mm_loadu_ps(list.norm() + i), vzn);
        auto bits = static_cast<unsigned>(_mm_movemask_ps(_mm_cmplt_ps(gap, reach)));
        for (; bits != 0; bits &= bits - 1)
            kept.copy(list, i + static_cast<std::size_t>(std::countr_zero(bits)));
    }
    kept.close();
#else
    for (std::size_t i = 0; i < m; ++i) {
        const float dx = list.x()[i] - zx, dy = list.y()[i] - zy, dz = list.z()[i] - zz;
        const float reach = std::max(dx * hix, dx * lox) + std::max(dy * hiy, dy * loy) +
                            std::max(dz * hiz, dz * loz);
        if (list.norm()[i] - zn < reach) kept.copy(list, i);
    }
#endif
}

// Assignments of the cells of level `leaves` (or of the cut) to their
// nearest centers, summed per center: weight and weighted channels.
class FilterPass {
public:
    FilterPass(const std::vector<Level>& levels, std::size_t leaves, bool cutOnly, std::size_t k)
        : fLevels(levels), fLeaves(leaves), fCutOnly(cutOnly) {
        fLists.reserve(levels.size() + 1);
        for (std::size_t l = 0; l <= levels.size(); ++l)
            fLists.emplace_back(k);
    }

    void run(const std::vector<std::array<float, 3>>& centers,
             std::vector<std::array<double, 4>>& sums) {
        fSums = &sums;
        Candidates& all = fLists.back();
        all.clear();
        for (std::size_t c = 0; c < centers.size(); ++c) {
            const auto& y = centers[c];
            all.push(static_cast<std::uint32_t>(c), y[0], y[1], y[2],
                     y[0] * y[0] + y[1] * y[1] + y[2] * y[2]);
        }
        all.close();
        const std::size_t top = fLevels.size() - 1;
        for (std::uint32_t j = 0; j < fLevels[top].points.size(); ++j) {
            if (!whole(top, j)) {
                visit(top, j, all);
                continue;
            }
            const Point& p = fLevels[top].points[j];
            assign(p, all.id(nearest(all, p.c[0], p.c[1], p.c[2])));
        }
    }

    // The weighted sum of the squared colors of the cells a pass assigns.
    double squares() const {
        double q = 0;
        if (fCutOnly)
            squaresOfCut(fLevels.size() - 1, 0, q);
        else
            for (const Point& p : fLevels[fLeaves].points)
                q += squaredNorm(p);
        return q;
    }

private:
    static double squaredNorm(const Point& p) {
        return double{p.w} *
               (double{p.c[0]} * p.c[0] + double{p.c[1]} * p.c[1] + double{p.c[2]} * p.c[2]);
    }
    void squaresOfCut(std::size_t l, std::uint32_t j, double& q) const {
        const Level& level = fLevels[l];
        if (l == fLeaves || !level.opened[j]) {
            q += squaredNorm(level.points[j]);
            return;
        }
        for (std::uint32_t c = level.firstChild[j]; c < level.firstChild[j + 1]; ++c)
            squaresOfCut(l - 1, c, q);
    }

    void assign(const Point& p, std::uint32_t c) {
        auto& s = (*fSums)[c];
        const double w = p.w;
        s[0] += w;
        s[1] += w * p.c[0];
        s[2] += w * p.c[1];
        s[3] += w * p.c[2];
    }

    // Whether a cell goes to one center whole, without a look at its children.
    bool whole(std::size_t l, std::uint32_t j) const {
        return l == fLeaves || (fCutOnly && !fLevels[l].opened[j]);
    }

    // Cell j of level l, that is not whole, among the candidates that may be
    // nearest somewhere in its parent's box.
    void visit(std::size_t l, std::uint32_t j, const Candidates& candidates) {
        const Level& level = fLevels[l];
        const Point& p = level.points[j];
        if (candidates.size() == 1) {
            assign(p, candidates.id(0));
            return;
        }
        const std::size_t best = nearest(candidates, p.c[0], p.c[1], p.c[2]);
        Candidates& kept = fLists[l];
        keepPossible(candidates, best, p, kept);
        if (kept.size() <= 1) {
            assign(p, candidates.id(best));
            return;
        }
        const Level& finer = fLevels[l - 1];
        const std::uint32_t first = level.firstChild[j], end = level.firstChild[j + 1];
        if (l - 1 == fLeaves) {
            for (std::uint32_t c = first; c < end; ++c) {
                const Point& q = finer.points[c];
                assign(q, kept.id(nearest(kept, q.c[0], q.c[1], q.c[2])));
            }
            return;
        }
        for (std::uint32_t c = first; c < end; ++c) {
            if (!fCutOnly || finer.opened[c]) {
                visit(l - 1, c, kept);
                continue;
            }
            const Point& q = finer.points[c];
            assign(q, kept.id(nearest(kept, q.c[0], q.c[1], q.c[2])));
        }
    }

    const std::vector<Level>& fLevels;
    std::size_t fLeaves;
    bool fCutOnly;
    std::vector<std::array<double, 4>>* fSums{nullptr};
    // The candidates kept per level, and every center.
    std::vector<Candidates> fLists;
};

} // namespace

LloydResult lloyd(const std::vector<Level>& levels, std::size_t leaves, bool cutOnly,
                  std::vector<std::array<float, 3>>& centers, int maxPasses, double settledGain) {
    const std::size_t k = centers.size();
    LloydResult result;
    result.weights.assign(k, 0);
    std::vector<std::array<double, 4>> sums(k);
    std::vector<std::array<double, 3>> means(k);
    FilterPass filter(levels, leaves, cutOnly, k);
    // The error of a pass is these squares less what the means explain.
    const double squares = filter.squares();
    double previous = 0;
    for (int pass = 0; pass < maxPasses; ++pass) {
        sums.assign(k, {0, 0, 0, 0});
        filter.run(centers, sums);
        double explained = 0;
        for (std::size_t c = 0; c < k; ++c) {
            result.weights[c] = sums[c][0];
            if (!(sums[c][0] > 0)) {
                means[c] = {centers[c][0], centers[c][1], centers[c][2]};
                continue;
            }
            const std::array<double, 3> s{sums[c][1], sums[c][2], sums[c][3]};
            explained += norm2(s) / sums[c][0];
            for (int a = 0; a < 3; ++a)
                means[c][a] = s[a] / sums[c][0];
        }
        result.error = std::max(0.0, squares - explained);
        const bool last = pass + 1 == maxPasses ||
                          (pass > 0 && previous - result.error <= settledGain * result.error);
        const double overshoot = last ? 0.0 : LloydOvershoot;
        for (std::size_t c = 0; c < k; ++c)
            for (int a = 0; a < 3; ++a)
                centers[c][a] = static_cast<float>(std::clamp(
                    means[c][a] + overshoot * (means[c][a] - centers[c][a]), 0.0, 255.0));
        if (last) break;
        previous = result.error;
    }
    return result;
}

} // namespace cw::quantizer
