// The levels of detail of the histogram: its exact colors, and cells of
// ever larger side with the exact means of their colors.
#include "ColorQuantizer_p.h"

#include <algorithm>
#include <utility>

namespace cw::quantizer {

namespace {

Point cellPoint(const std::array<double, 4>& sums) {
    Point q{};
    q.w = static_cast<float>(sums[0]);
    for (int a = 0; a < 3; ++a) {
        q.c[a] = static_cast<float>(sums[a + 1] / sums[0]);
        q.key[a] = toByte(q.c[a]);
    }
    return q;
}

// The next coarser level: each run of points in one cell merged.
Level coarser(Level& fine) {
    Level result;
    result.bits = fine.bits - 1;
    for (std::size_t i = 0; i < fine.points.size();) {
        const std::uint32_t code = fine.codes[i] >> 3;
        std::array<double, 4> sums{};
        const std::size_t first = i;
        for (; i < fine.points.size() && fine.codes[i] >> 3 == code; ++i) {
            const Point& p = fine.points[i];
            sums[0] += p.w;
            for (int a = 0; a < 3; ++a)
                sums[a + 1] += double{p.w} * p.c[a];
        }
        result.points.push_back(cellPoint(sums));
        result.codes.push_back(code);
        result.firstChild.push_back(static_cast<std::uint32_t>(first));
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
    // Cells must come in increasing order.
    const std::array<std::uint64_t, kBlockSize>& of(std::uint32_t cell) {
        const std::uint16_t* counts =
            fHistogram.counts.data() + (fHistogram.blockOf[cell] - 1) * kBlockSize;
        std::copy(counts, counts + kBlockSize, fCounts.begin());
        for (; fNext != fCarries.end() && *fNext >> 38 <= cell; ++fNext)
            if (*fNext >> 38 == cell)
                fCounts[*fNext >> 32 & (kBlockSize - 1)] += (*fNext & 0xFFFFFFFFu) << 16;
        return fCounts;
    }

private:
    const HistogramCounts& fHistogram;
    std::vector<std::uint64_t> fCarries;
    std::vector<std::uint64_t>::const_iterator fNext;
    std::array<std::uint64_t, kBlockSize> fCounts{};
};

} // namespace

std::vector<Level> histogramLevels(const HistogramCounts& histogram, std::size_t mostPoints,
                                   std::size_t& finest) {
    std::vector<Level> levels(3);
    levels[0].bits = 8;
    levels[1].bits = 7;
    levels[2].bits = 6;

    // The grid's cells first, from each block's sums taken in the order the
    // blocks were made (which reads them one after the other), with how
    // many points the two finer levels would have.
    struct BlockSums {
        std::uint64_t n, r, g, b;
    };
    const std::size_t blocks = histogram.counts.size() / kBlockSize;
    std::vector<BlockSums> blockSums(blocks);
    std::size_t exactCount = 0, halfCount = 0;
    for (std::size_t k = 0; k < blocks; ++k) {
        const std::uint16_t* counts = histogram.counts.data() + k * kBlockSize;
        BlockSums sums{0, 0, 0, 0};
        for (std::size_t low = 0; low < kBlockSize; ++low) {
            const std::uint64_t c = counts[low];
            sums.n += c;
            sums.r += c * kLowOf[low][0];
            sums.g += c * kLowOf[low][1];
            sums.b += c * kLowOf[low][2];
            exactCount += c != 0;
        }
        for (std::size_t half = 0; half < kBlockSize; half += 8)
            halfCount += std::any_of(counts + half, counts + half + 8,
                                     [](std::uint16_t c) { return c != 0; });
        blockSums[k] = sums;
    }
    // A carry adds to a count whose 16 bits show less, possibly nothing;
    // the point counts may then be a little low, which only steers the
    // choice of the finest level.
    for (const std::uint64_t carry : histogram.carries) {
        const auto code = static_cast<std::uint32_t>(carry >> 32);
        const std::uint64_t w = (carry & 0xFFFFFFFFu) << 16;
        const auto& low = kLowOf[code & (kBlockSize - 1)];
        BlockSums& sums = blockSums[histogram.blockOf[code >> (3 * kLowBits)] - 1];
        sums.n += w;
        sums.r += w * low[0];
        sums.g += w * low[1];
        sums.b += w * low[2];
    }
    std::vector<Point>& cellPoints = levels[2].points;
    std::vector<std::uint32_t>& cellCodes = levels[2].codes;
    cellPoints.reserve(blocks);
    cellCodes.reserve(blocks);
    for (std::uint32_t cell = 0; cell < kCellCount; ++cell) {
        if (histogram.blockOf[cell] == 0) continue;
        const BlockSums& sums = blockSums[histogram.blockOf[cell] - 1];
        const TRGB base = mortonColor(cell << (3 * kLowBits));
        const auto n = static_cast<double>(sums.n);
        cellPoints.push_back(cellPoint({n, base.r * n + static_cast<double>(sums.r),
                                        base.g * n + static_cast<double>(sums.g),
                                        base.b * n + static_cast<double>(sums.b)}));
        cellCodes.push_back(cell);
    }
    while (levels.back().bits > 3)
        levels.push_back(coarser(levels.back()));

    finest = exactCount <= mostPoints ? 0 : halfCount <= mostPoints ? 1 : 2;
    while (finest >= 2 && finest + 1 < levels.size() && levels[finest].points.size() > mostPoints)
        ++finest;
    if (finest >= 2) return levels;

    // The exact colors, and their cells of 2 x 2 x 2, in the same order.
    Level& cells = levels[2];
    Level& halves = levels[1];
    Level& exact = levels[0];
    CellCounts cellCounts(histogram);
    for (const std::uint32_t cell : cells.codes) {
        const std::array<std::uint64_t, kBlockSize>& n = cellCounts.of(cell);
        cells.firstChild.push_back(static_cast<std::uint32_t>(halves.points.size()));
        for (std::uint32_t half = 0; half < kBlockSize; half += 8) {
            std::array<double, 4> sums{};
            const std::size_t first = exact.points.size();
            for (std::uint32_t low = half; low < half + 8; ++low) {
                if (n[low] == 0) continue;
                const std::uint32_t code = cell << (3 * kLowBits) | low;
                const TRGB color = mortonColor(code);
                Point p{};
                p.w = static_cast<float>(n[low]);
                p.c = {static_cast<float>(color.r), static_cast<float>(color.g),
                       static_cast<float>(color.b)};
                p.key = {color.r, color.g, color.b};
                const auto w = static_cast<double>(n[low]);
                sums[0] += w;
                for (int a = 0; a < 3; ++a)
                    sums[a + 1] += w * p.c[a];
                if (finest == 0) {
                    exact.points.push_back(p);
                    exact.codes.push_back(code);
                }
            }
            if (sums[0] == 0) continue;
            halves.points.push_back(cellPoint(sums));
            halves.codes.push_back(cell << 3 | half >> 3);
            halves.firstChild.push_back(static_cast<std::uint32_t>(first));
        }
    }
    cells.firstChild.push_back(static_cast<std::uint32_t>(halves.points.size()));
    halves.firstChild.push_back(static_cast<std::uint32_t>(exact.points.size()));
    return levels;
}

} // namespace cw::quantizer
