// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// The tree of the histogram's colors: its exact colors (or cells of
// 2 x 2 x 2 when those are many), and cells of ever larger side with the
// exact means and the bounding boxes of their colors.
#include "ColorQuantizer_p.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace cw::quantizer {

namespace {

// Weight, weighted channel sums and bounding box of a cell's colors.
struct CellSums {
    double w{0};
    std::array<double, 3> s{};
    std::array<std::uint8_t, 3> lo{255, 255, 255};
    std::array<std::uint8_t, 3> hi{0, 0, 0};

    void add(const Point& p) {
        const double pw = p.w;
        w += pw;
        for (int a = 0; a < 3; ++a) {
            s[a] += pw * p.c[a];
            lo[a] = std::min(lo[a], p.lo[a]);
            hi[a] = std::max(hi[a], p.hi[a]);
        }
    }
    Point point() const {
        Point q{};
        q.w = static_cast<float>(w);
        for (int a = 0; a < 3; ++a) {
            q.c[a] = static_cast<float>(s[a] / w);
            q.key[a] = toByte(q.c[a]);
        }
        q.lo = lo;
        q.hi = hi;
        return q;
    }
};

// The same inside one grid cell, in integers: weight, sums of the low
// bits that the colors add to the cell's base color, and their box.
struct LowSums {
    std::uint64_t w{0};
    std::array<std::uint64_t, 3> s{};
    std::array<std::uint8_t, 3> lo{3, 3, 3};
    std::array<std::uint8_t, 3> hi{0, 0, 0};

    void add(const std::array<std::uint8_t, 3>& low, std::uint64_t count) {
        w += count;
        for (int a = 0; a < 3; ++a) {
            s[a] += count * low[a];
            lo[a] = std::min(lo[a], low[a]);
            hi[a] = std::max(hi[a], low[a]);
        }
    }
    void add(const LowSums& o) {
        w += o.w;
        for (int a = 0; a < 3; ++a) {
            s[a] += o.s[a];
            lo[a] = std::min(lo[a], o.lo[a]);
            hi[a] = std::max(hi[a], o.hi[a]);
        }
    }
    Point point(TRGB base) const {
        const std::array<std::uint8_t, 3> b{base.r, base.g, base.b};
        Point q{};
        q.w = static_cast<float>(w);
        for (int a = 0; a < 3; ++a) {
            q.c[a] = static_cast<float>(b[a] + static_cast<double>(s[a]) / static_cast<double>(w));
            q.key[a] = toByte(q.c[a]);
            q.lo[a] = static_cast<std::uint8_t>(b[a] | lo[a]);
            q.hi[a] = static_cast<std::uint8_t>(b[a] | hi[a]);
        }
        return q;
    }
    static Point colorPoint(TRGB base, const std::array<std::uint8_t, 3>& low,
                            std::uint64_t count) {
        const std::array<std::uint8_t, 3> key{static_cast<std::uint8_t>(base.r | low[0]),
                                              static_cast<std::uint8_t>(base.g | low[1]),
                                              static_cast<std::uint8_t>(base.b | low[2])};
        return Point{
            {static_cast<float>(key[0]), static_cast<float>(key[1]), static_cast<float>(key[2])},
            static_cast<float>(count),
            key,
            key,
            key};
    }
};

// The next coarser level: each run of cells in one cell merged.
Level coarser(const Level& fine) {
    Level result;
    result.bits = fine.bits - 1;
    for (std::size_t i = 0; i < fine.points.size();) {
        const std::uint32_t code = fine.codes[i] >> 3;
        CellSums sums;
        result.firstChild.push_back(static_cast<std::uint32_t>(i));
        for (; i < fine.points.size() && fine.codes[i] >> 3 == code; ++i)
            sums.add(fine.points[i]);
        result.points.push_back(sums.point());
        result.codes.push_back(code);
    }
    result.firstChild.push_back(static_cast<std::uint32_t>(fine.points.size()));
    return result;
}

// The carries, sorted by code, and the counts of one cell with them.
class CellCounts {
public:
    explicit CellCounts(const HistogramCounts& histogram)
        : fHistogram(histogram), fCarries(histogram.carries) {
        std::sort(fCarries.begin(), fCarries.end());
        fNext = fCarries.begin();
    }
    // The counts of a cell, valid where its occupied bits are set; cells
    // must come in increasing order.
    const std::uint64_t* of(std::uint32_t cell, std::uint64_t occupied) {
        const std::uint16_t* counts =
            fHistogram.counts.data() + (fHistogram.blockOf[cell] - 1) * BlockSize;
        for (; occupied != 0; occupied &= occupied - 1) {
            const int low = std::countr_zero(occupied);
            fCounts[static_cast<std::size_t>(low)] = counts[low];
        }
        for (; fNext != fCarries.end() && *fNext >> 38 <= cell; ++fNext)
            if (*fNext >> 38 == cell)
                fCounts[*fNext >> 32 & (BlockSize - 1)] += (*fNext & 0xFFFFFFFFu) << 16;
        return fCounts.data();
    }

private:
    const HistogramCounts& fHistogram;
    std::vector<std::uint64_t> fCarries;
    std::vector<std::uint64_t>::const_iterator fNext;
    std::array<std::uint64_t, BlockSize> fCounts{};
};

// How many bytes of a word are not zero.
int nonZeroBytes(std::uint64_t word) {
    word |= word >> 4;
    word |= word >> 2;
    word |= word >> 1;
    return std::popcount(word & 0x0101010101010101u);
}

} // namespace

std::vector<Level> histogramLevels(const HistogramCounts& histogram, std::size_t mostLeaves) {
    std::size_t colors = 0, halfCells = 0;
    for (const std::uint64_t occupied : histogram.occupied) {
        colors += static_cast<std::size_t>(std::popcount(occupied));
        halfCells += static_cast<std::size_t>(nonZeroBytes(occupied));
    }
    const int finest = colors <= mostLeaves ? 8 : halfCells <= mostLeaves ? 7 : 6;
    Level exact, halves, cells;
    exact.bits = 8;
    halves.bits = 7;
    cells.bits = 6;
    exact.points.reserve(finest == 8 ? colors : 0);
    exact.codes.reserve(exact.points.capacity());
    halves.points.reserve(finest >= 7 ? halfCells : 0);
    halves.codes.reserve(halves.points.capacity());
    cells.points.reserve(histogram.occupied.size());
    cells.codes.reserve(histogram.occupied.size());
    CellCounts cellCounts(histogram);
    for (std::uint32_t cell = 0; cell < CellCount; ++cell) {
        const std::uint32_t block = histogram.blockOf[cell];
        if (block == 0) continue;
        std::uint64_t occupied = histogram.occupied[block - 1];
        const std::uint64_t* n = cellCounts.of(cell, occupied);
        const TRGB base = mortonColor(cell << (3 * LowBits));
        if (finest >= 7)
            cells.firstChild.push_back(static_cast<std::uint32_t>(halves.points.size()));
        // The colors in octree order, each run of eight a cell of 2 x 2 x 2;
        // the sums in integers, of the low bits only.
        LowSums cellSums;
        while (occupied != 0) {
            const std::uint32_t half = static_cast<std::uint32_t>(std::countr_zero(occupied)) >> 3;
            const std::size_t first = exact.points.size();
            LowSums halfSums;
            std::uint64_t inHalf = occupied & (std::uint64_t{0xFF} << (8 * half));
            occupied &= ~inHalf;
            for (; inHalf != 0; inHalf &= inHalf - 1) {
                const auto low = static_cast<std::uint32_t>(std::countr_zero(inHalf));
                halfSums.add(LowOf[low], n[low]);
                if (finest == 8) {
                    exact.points.push_back(halfSums.colorPoint(base, LowOf[low], n[low]));
                    exact.codes.push_back(cell << (3 * LowBits) | low);
                }
            }
            cellSums.add(halfSums);
            if (finest >= 7) {
                halves.points.push_back(halfSums.point(base));
                halves.codes.push_back(cell << 3 | half);
                if (finest == 8) halves.firstChild.push_back(static_cast<std::uint32_t>(first));
            }
        }
        cells.points.push_back(cellSums.point(base));
        cells.codes.push_back(cell);
    }
    std::vector<Level> levels;
    if (finest == 8) {
        halves.firstChild.push_back(static_cast<std::uint32_t>(exact.points.size()));
        levels.push_back(std::move(exact));
    }
    if (finest >= 7) {
        cells.firstChild.push_back(static_cast<std::uint32_t>(halves.points.size()));
        levels.push_back(std::move(halves));
    }
    levels.push_back(std::move(cells));
    while (levels.back().bits > 0)
        levels.push_back(coarser(levels.back()));
    return levels;
}

// Cells opened from the top, the one whose weight times the square of its
// box's diagonal is largest first, until there are enough.
std::vector<Point> treeCut(std::vector<Level>& levels, std::size_t size) {
    for (Level& level : levels)
        level.opened.assign(level.points.size(), 0);
    struct Open {
        double priority;
        std::uint32_t level;
        std::uint32_t index;
        bool operator<(const Open& o) const {
            return priority < o.priority ||
                   (priority == o.priority &&
                    (level < o.level || (level == o.level && index > o.index)));
        }
    };
    auto priorityOf = [](const Point& p) {
        double d = 0;
        for (int a = 0; a < 3; ++a)
            d += static_cast<double>(p.hi[a] - p.lo[a]) * (p.hi[a] - p.lo[a]);
        return d * p.w;
    };
    std::vector<Open> heap;
    std::vector<Point> leaves; // cells that cannot be opened further
    const auto top = static_cast<std::uint32_t>(levels.size() - 1);
    heap.push_back(Open{priorityOf(levels[top].points[0]), top, 0});
    while (!heap.empty() && heap.size() + leaves.size() < size) {
        std::pop_heap(heap.begin(), heap.end());
        const Open o = heap.back();
        heap.pop_back();
        Level& level = levels[o.level];
        if (o.level == 0 || o.priority == 0) {
            leaves.push_back(level.points[o.index]);
            continue;
        }
        level.opened[o.index] = 1;
        const Level& finer = levels[o.level - 1];
        for (std::uint32_t c = level.firstChild[o.index]; c < level.firstChild[o.index + 1]; ++c) {
            heap.push_back(Open{priorityOf(finer.points[c]), o.level - 1, c});
            std::push_heap(heap.begin(), heap.end());
        }
    }
    // In tree order, which keeps the splits independent of the heap's.
    std::sort(heap.begin(), heap.end(), [](const Open& a, const Open& b) {
        return a.level < b.level || (a.level == b.level && a.index < b.index);
    });
    for (const Open& o : heap)
        leaves.push_back(levels[o.level].points[o.index]);
    return leaves;
}

} // namespace cw::quantizer
