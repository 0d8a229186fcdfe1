// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// The tree of the histogram's colors: its exact colors (or cells of
// 2 x 2 x 2 when those are many), and cells of ever larger side with the
// exact means and the bounding boxes of their colors.
#include "ColorQuantizer_p.h"

#include <algorithm>
#include <bit>
#include <mutex>
#include <utility>

namespace cw::quantizer {

namespace {

// Weight, weighted channel sums and bounding box of a cell's colors, in
// integers inside one grid cell (the sums of the low bits that the colors
// add to the cell's base color) and in doubles above.
template <typename T> struct Sums {
    T w{0};
    std::array<T, 3> s{};
    std::array<std::uint8_t, 3> lo{255, 255, 255};
    std::array<std::uint8_t, 3> hi{0, 0, 0};

    void add(T weight, const std::array<T, 3>& sums, const std::array<std::uint8_t, 3>& low,
             const std::array<std::uint8_t, 3>& high) {
        w += weight;
        for (int a = 0; a < 3; ++a) {
            s[a] += sums[a];
            lo[a] = std::min(lo[a], low[a]);
            hi[a] = std::max(hi[a], high[a]);
        }
    }
    void add(const Sums& o) { add(o.w, o.s, o.lo, o.hi); }
    void add(const Point& p) {
        const double w = p.w;
        add(w, {w * p.c[0], w * p.c[1], w * p.c[2]}, p.lo, p.hi);
    }
    // Writes the cell as a point in place (a point returned and copied
    // would be read back whole right after its fields were written one by
    // one, which stalls); base is added to the box and to the mean.
    void writePoint(Point& q, const std::array<std::uint8_t, 3>& base = {0, 0, 0}) const {
        q.w = static_cast<float>(w);
        for (int a = 0; a < 3; ++a) {
            q.c[a] =
                static_cast<float>(base[a] + static_cast<double>(s[a]) / static_cast<double>(w));
            // The mean lies in the cell's box, so that toByte's clamp never
            // applies.
            q.key[a] = static_cast<std::uint8_t>(q.c[a] + 0.5f);
            q.lo[a] = static_cast<std::uint8_t>(base[a] | lo[a]);
            q.hi[a] = static_cast<std::uint8_t>(base[a] | hi[a]);
        }
    }
};

// The counts of the grid's cells, in octree order: each cell's occupied
// entries and, where counts passed 16 bits, its counts with the carries.
class CellCounts {
public:
    explicit CellCounts(const HistogramCounts& histogram)
        : fHistogram(histogram), fCarries(histogram.carries.begin(), histogram.carries.end()) {
        std::sort(fCarries.begin(), fCarries.end());
        for (std::uint32_t word = 0; word < CellCount / 64; ++word)
            for (std::uint64_t bits = histogram.cellBits[word]; bits != 0; bits &= bits - 1)
                fCells.push_back(64 * word + static_cast<std::uint32_t>(std::countr_zero(bits)));
        // The cells whose blocks hold counts.
        std::size_t kept = 0;
        fOccupied.resize(fCells.size());
        for (std::size_t i = 0; i < fCells.size(); ++i) {
            prefetchAhead(i);
            const std::uint64_t occupied =
                nonZeroCounts(histogram.counts + histogram.blockOffset[fCells[i]]);
            if (occupied == 0) continue;
            fCells[kept] = fCells[i];
            fOccupied[kept++] = occupied;
            fColors += static_cast<std::size_t>(bitCount(occupied));
            fHalves += static_cast<std::size_t>(nonZeroBytes(occupied));
        }
        fCells.resize(kept);
        fOccupied.resize(kept);
    }
    std::size_t size() const { return fCells.size(); }
    std::uint32_t cell(std::size_t i) const { return fCells[i]; }
    std::uint64_t occupied(std::size_t i) const { return fOccupied[i]; }
    std::size_t colors() const { return fColors; }
    std::size_t halves() const { return fHalves; }

    // The 64 counts of cell i, with the carries (a histogram counts at most
    // 2^30 pixels, so that its sums fit 32 bits).
    const std::array<std::uint32_t, BlockSize>& of(std::size_t i) {
        prefetchAhead(i);
        const std::uint32_t offset = fHistogram.blockOffset[fCells[i]];
        const std::uint16_t* counts = fHistogram.counts + offset;
        for (std::size_t low = 0; low < BlockSize; ++low)
            fCounts[low] = counts[low];
        if (!fCarries.empty())
            for (auto c = std::lower_bound(fCarries.begin(), fCarries.end(),
                                           std::uint64_t{offset} << 32);
                 c != fCarries.end() && (*c >> 32) < offset + BlockSize; ++c)
                fCounts[(*c >> 32) - offset] += static_cast<std::uint32_t>(*c);
        return fCounts;
    }

private:
    // The blocks lie in the order their cells first came, not in the cells'
    // order, and are more than a core's cache holds on a photo of many
    // colors: both passes over them fetch the block a few cells ahead.
    // Inlined: GCC takes a function that only prefetches for one without
    // effects and drops the calls to it.
    static constexpr std::size_t Ahead = 8;
    [[gnu::always_inline]] void prefetchAhead(std::size_t i) const {
        if (i + Ahead >= fCells.size()) return;
        const auto* block = reinterpret_cast<const char*>(
            fHistogram.counts + fHistogram.blockOffset[fCells[i + Ahead]]);
        // A block's 128 bytes span two or three cache lines.
        __builtin_prefetch(block);
        __builtin_prefetch(block + 64);
        __builtin_prefetch(block + 2 * BlockSize - 1);
    }

    // How many bits of a word are set, and how many of its bytes are not
    // zero: their counts per byte summed into the top byte by one
    // multiplication (std::popcount is a library call on the baseline
    // x86-64).
    static int bitCount(std::uint64_t word) {
        word -= word >> 1 & 0x5555555555555555u;
        word = (word & 0x3333333333333333u) + (word >> 2 & 0x3333333333333333u);
        word = (word + (word >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
        return static_cast<int>(word * 0x0101010101010101u >> 56);
    }
    static int nonZeroBytes(std::uint64_t word) {
        word |= word >> 4;
        word |= word >> 2;
        word |= word >> 1;
        return static_cast<int>((word & 0x0101010101010101u) * 0x0101010101010101u >> 56);
    }

    const HistogramCounts& fHistogram;
    std::vector<std::uint64_t> fCarries;
    std::vector<std::uint32_t> fCells;
    std::vector<std::uint64_t> fOccupied;
    std::size_t fColors{0};
    std::size_t fHalves{0};
    std::array<std::uint32_t, BlockSize> fCounts{};
};

// For the bits of the occupied colors of a 2 x 2 x 2 cell (octree order:
// red, green, blue bit of each color's index): the smallest and the largest
// bit of red, green and blue among them.
constexpr std::array<std::array<std::uint8_t, 6>, 256> HalfBox = [] {
    std::array<std::array<std::uint8_t, 6>, 256> t{};
    for (unsigned occupied = 1; occupied < 256; ++occupied) {
        t[occupied] = {1, 1, 1, 0, 0, 0};
        for (unsigned j = 0; j < 8; ++j)
            if (occupied >> j & 1)
                for (unsigned a = 0; a < 3; ++a) {
                    const auto bit = static_cast<std::uint8_t>(j >> (2 - a) & 1);
                    t[occupied][a] = std::min(t[occupied][a], bit);
                    t[occupied][3 + a] = std::max(t[occupied][3 + a], bit);
                }
    }
    return t;
}();

// The sums of the 2 x 2 x 2 cell `half` of a grid cell, from its eight
// counts and the bits of those that are not zero. Its colors' low bits are
// twice the cell's place in the grid cell plus their place in it.
Sums<std::int64_t> sumsOfHalf(const std::uint32_t* n, unsigned half, unsigned occupied) {
    // The counts of the colors whose own bit of red, green or blue is 1.
    const std::uint32_t n04 = n[0] + n[4], n15 = n[1] + n[5], n26 = n[2] + n[6], n37 = n[3] + n[7];
    const std::uint32_t w = n04 + n15 + n26 + n37;
    const std::array<std::uint32_t, 3> ones{n[4] + n[5] + n[6] + n[7], n26 + n37, n15 + n37};
    const std::array<std::uint8_t, 6>& box = HalfBox[occupied];
    Sums<std::int64_t> sums;
    sums.w = w;
    for (unsigned a = 0; a < 3; ++a) {
        const auto at = static_cast<std::uint8_t>(2 * (half >> (2 - a) & 1));
        sums.s[a] = std::int64_t{at} * w + ones[a];
        sums.lo[a] = static_cast<std::uint8_t>(at + box[a]);
        sums.hi[a] = static_cast<std::uint8_t>(at + box[3 + a]);
    }
    return sums;
}

// For each channel and value of its low bits, the entries of a block whose
// colors have that value.
constexpr std::array<std::array<std::uint64_t, 4>, 3> EntriesWithLow = [] {
    std::array<std::array<std::uint64_t, 4>, 3> t{};
    for (std::size_t low = 0; low < BlockSize; ++low)
        for (std::size_t a = 0; a < 3; ++a)
            t[a][LowOf[low][a]] |= std::uint64_t{1} << low;
    return t;
}();

// The sums of a whole grid cell from its 64 counts and the bits of those
// that are not zero, for a tree whose finest level is the grid. A color's
// low bits are twice its 2 x 2 x 2 cell's place in the grid cell plus its
// place in that cell, so that each channel's sum is twice the weight of the
// 2 x 2 x 2 cells whose bit is 1 plus the weight of the places whose bit is.
Sums<std::int64_t> sumsOfBlock(const std::array<std::uint32_t, BlockSize>& n,
                               std::uint64_t occupied) {
    std::array<std::uint32_t, 8> ofHalf{}, ofPlace{};
    for (std::size_t half = 0; half < 8; ++half)
        for (std::size_t place = 0; place < 8; ++place) {
            ofHalf[half] += n[8 * half + place];
            ofPlace[place] += n[8 * half + place];
        }
    Sums<std::int64_t> sums;
    for (std::size_t j = 0; j < 8; ++j)
        sums.w += ofHalf[j];
    for (std::size_t a = 0; a < 3; ++a) {
        for (std::size_t j = 0; j < 8; ++j)
            if (j >> (2 - a) & 1) sums.s[a] += 2 * std::int64_t{ofHalf[j]} + ofPlace[j];
        unsigned values = 0;
        for (unsigned v = 0; v < 4; ++v)
            values |= unsigned{(occupied & EntriesWithLow[a][v]) != 0} << v;
        sums.lo[a] = static_cast<std::uint8_t>(std::countr_zero(values));
        sums.hi[a] = static_cast<std::uint8_t>(std::bit_width(values) - 1);
    }
    return sums;
}

// The smallest color of a grid cell: its 18 bits of octree code, 9 at a
// time, are the 6 high bits of each channel.
std::array<std::uint8_t, 3> cellCorner(std::uint32_t cell) {
    const std::uint32_t low = Gather[cell & 511], high = Gather[cell >> 9 & 511];
    std::array<std::uint8_t, 3> corner{};
    for (unsigned a = 0; a < 3; ++a)
        corner[a] = static_cast<std::uint8_t>(((high >> (3 * a) & 7) << 3 | (low >> (3 * a) & 7))
                                              << LowBits);
    return corner;
}

// Writes an exact color of the grid cell at base, its low bits and its
// count, in place.
void writeColorPoint(Point& p, const std::array<std::uint8_t, 3>& base,
                     const std::array<std::uint8_t, 3>& low, std::uint32_t count) {
    for (int a = 0; a < 3; ++a) {
        p.key[a] = static_cast<std::uint8_t>(base[a] | low[a]);
        p.c[a] = p.key[a];
    }
    p.w = static_cast<float>(count);
    p.lo = p.key;
    p.hi = p.key;
}

// The levels coarser than the grid, built as the grid's cells come in
// octree order: one open cell per level, closed into its level once a cell
// of another comes.
class CoarseLevels {
public:
    static constexpr int GridBits = 8 - LowBits;

    CoarseLevels() {
        for (int b = 0; b < GridBits; ++b)
            fLevels[static_cast<std::size_t>(b)].bits = b;
    }
    // The next cell of the grid, its index among the grid's cells.
    void add(std::uint32_t cell, const Point& p, std::uint32_t index) {
        int changed = fStarted ? GridBits : 0;
        while (changed > 0 && (cell >> (3 * (GridBits - changed + 1))) != fOpen[changed - 1])
            --changed;
        if (fStarted) close(changed);
        for (int b = changed; b < GridBits; ++b) {
            fOpen[static_cast<std::size_t>(b)] = cell >> (3 * (GridBits - b));
            fLevels[static_cast<std::size_t>(b)].firstChild.push_back(
                b + 1 < GridBits ? static_cast<std::uint32_t>(
                                       fLevels[static_cast<std::size_t>(b) + 1].points.size())
                                 : index);
        }
        fStarted = true;
        fSums[GridBits - 1].add(p);
    }
    // The levels, coarsest last, each with its closing child index.
    void finish(std::uint32_t cells, std::vector<Level>& levels) {
        if (fStarted) close(0);
        for (int b = GridBits - 1; b >= 0; --b)
            level(b).firstChild.push_back(
                b + 1 < GridBits ? static_cast<std::uint32_t>(level(b + 1).points.size()) : cells);
        for (int b = GridBits - 1; b >= 0; --b)
            levels.push_back(std::move(level(b)));
    }

private:
    // Closes the open cells of the levels from the finest down to `bits`,
    // each into its parent's sums.
    void close(int bits) {
        for (int b = GridBits - 1; b >= bits; --b) {
            auto& sums = fSums[static_cast<std::size_t>(b)];
            sums.writePoint(fLevels[static_cast<std::size_t>(b)].points.emplace_back());
            if (b > 0) fSums[static_cast<std::size_t>(b) - 1].add(sums);
            sums = {};
        }
    }

    Level& level(int bits) { return fLevels[static_cast<std::size_t>(bits)]; }

    std::array<Level, GridBits> fLevels;
    std::array<std::uint32_t, GridBits> fOpen{};
    std::array<Sums<double>, GridBits> fSums;
    bool fStarted{false};
};

// The vectors of the finer levels of finished trees, empty but with their
// room, so that building the next tree neither allocates nor faults in
// fresh memory; one tree's worth is kept, each level of at most
// MostKeptPoints.
class SpareLevels {
public:
    static SpareLevels& instance() {
        static SpareLevels spares;
        return spares;
    }
    // A level with no points, the spare with the most room if there is one.
    Level take() {
        const std::lock_guard lock(fMutex);
        const auto roomiest =
            std::max_element(fLevels.begin(), fLevels.end(), [](const Level& a, const Level& b) {
                return a.points.capacity() < b.points.capacity();
            });
        if (roomiest == fLevels.end()) return {};
        Level level = std::move(*roomiest);
        fLevels.erase(roomiest);
        return level;
    }
    void giveBack(std::vector<Level>& levels) {
        for (Level& level : levels) {
            if (level.bits < GridBits || level.points.capacity() > MostKeptPoints) continue;
            level.points.clear();
            level.firstChild.clear();
            level.opened.clear();
            const std::lock_guard lock(fMutex);
            if (fLevels.size() < MostSpares) fLevels.push_back(std::move(level));
        }
    }

private:
    static constexpr int GridBits = 8 - LowBits;
    static constexpr std::size_t MostSpares = 3;
    static constexpr std::size_t MostKeptPoints = std::size_t{1} << 16;
    std::mutex fMutex;
    std::vector<Level> fLevels;
};

} // namespace

std::vector<Level> histogramLevels(const HistogramCounts& histogram, std::size_t mostLeaves) {
    CellCounts cells(histogram);
    const bool halvesFit = cells.halves() <= mostLeaves;
    const int finest = cells.colors() <= mostLeaves ? 8 : halvesFit ? 7 : 6;
    SpareLevels& spares = SpareLevels::instance();
    Level exact = finest == 8 ? spares.take() : Level{};
    Level halves = finest >= 7 ? spares.take() : Level{};
    Level grid = spares.take();
    exact.bits = 8;
    halves.bits = 7;
    grid.bits = 6;
    // Every color, 2 x 2 x 2 cell and grid cell has its point: written in
    // place, with no checks of room.
    if (finest == 8) exact.points.resize(cells.colors());
    if (finest >= 7) {
        halves.points.resize(cells.halves());
        halves.firstChild.reserve(cells.halves() + 1);
        grid.firstChild.reserve(cells.size() + 1);
    }
    grid.points.resize(cells.size());
    Point* exactPoint = exact.points.data();
    Point* halfPoint = halves.points.data();
    Point* gridPoint = grid.points.data();
    CoarseLevels coarse;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const std::uint32_t cell = cells.cell(i);
        const std::array<std::uint32_t, BlockSize>& n = cells.of(i);
        const std::array<std::uint8_t, 3> b = cellCorner(cell);
        if (finest >= 7)
            grid.firstChild.push_back(static_cast<std::uint32_t>(halfPoint - halves.points.data()));
        if (finest == 6) {
            sumsOfBlock(n, cells.occupied(i)).writePoint(*gridPoint, b);
            coarse.add(cell, *gridPoint++, static_cast<std::uint32_t>(i));
            continue;
        }
        // The colors in octree order, each run of eight a cell of 2 x 2 x 2.
        Sums<std::int64_t> cellSums;
        cellSums.lo = {3, 3, 3};
        for (std::uint64_t occupied = cells.occupied(i); occupied != 0;) {
            const auto half = static_cast<unsigned>(std::countr_zero(occupied)) >> 3;
            const auto inHalf = static_cast<unsigned>(occupied >> (8 * half) & 0xFF);
            occupied &= ~(std::uint64_t{0xFF} << (8 * half));
            const Sums<std::int64_t> halfSums = sumsOfHalf(&n[8 * half], half, inHalf);
            cellSums.add(halfSums);
            if (finest >= 7) halfSums.writePoint(*halfPoint++, b);
            if (finest == 8) {
                halves.firstChild.push_back(
                    static_cast<std::uint32_t>(exactPoint - exact.points.data()));
                for (unsigned bits = inHalf; bits != 0; bits &= bits - 1) {
                    const auto low = 8 * half + static_cast<unsigned>(std::countr_zero(bits));
                    writeColorPoint(*exactPoint++, b, LowOf[low], n[low]);
                }
            }
        }
        cellSums.writePoint(*gridPoint, b);
        coarse.add(cell, *gridPoint++, static_cast<std::uint32_t>(i));
    }
    std::vector<Level> levels;
    if (finest == 8) {
        halves.firstChild.push_back(static_cast<std::uint32_t>(exact.points.size()));
        levels.push_back(std::move(exact));
    }
    if (finest >= 7) {
        grid.firstChild.push_back(static_cast<std::uint32_t>(halves.points.size()));
        levels.push_back(std::move(halves));
    }
    levels.push_back(std::move(grid));
    coarse.finish(static_cast<std::uint32_t>(cells.size()), levels);
    return levels;
}

void recycleLevels(std::vector<Level>&& levels) {
    SpareLevels::instance().giveBack(levels);
}

// Cells opened from the top, the one whose weight times the square of its
// box's diagonal is largest first, until there are enough; the cut comes in
// tree order, which keeps the splits independent of the heap's.
std::vector<Point> treeCut(std::vector<Level>& levels, std::size_t size) {
    for (Level& level : levels)
        level.opened.assign(level.points.size(), 0);
    // A cell's priority, its weight (a whole number of pixels) times the
    // square of its box's diagonal (at most 3 * 255^2), is a whole number
    // far below 2^60: with the level in the four bits below it, one integer
    // orders the cells, and of equal ones the lower index comes first.
    struct Open {
        std::uint64_t key;
        std::uint32_t index;
        std::uint32_t level() const { return static_cast<std::uint32_t>(key & 15); }
        bool operator<(const Open& o) const {
            return key < o.key || (key == o.key && index > o.index);
        }
    };
    auto open = [](const Point& p, std::uint32_t level, std::uint32_t index) {
        int d = 0;
        for (int a = 0; a < 3; ++a)
            d += (p.hi[a] - p.lo[a]) * (p.hi[a] - p.lo[a]);
        return Open{static_cast<std::uint64_t>(d * double{p.w}) << 4 | level, index};
    };
    std::vector<Open> heap;
    heap.reserve(size + 8);
    std::size_t closed = 0; // cells that cannot be opened further
    const auto top = static_cast<std::uint32_t>(levels.size() - 1);
    heap.push_back(open(levels[top].points[0], top, 0));
    while (!heap.empty() && heap.size() + closed < size) {
        std::pop_heap(heap.begin(), heap.end());
        const Open o = heap.back();
        heap.pop_back();
        if (o.level() == 0 || o.key >> 4 == 0) {
            ++closed;
            continue;
        }
        Level& level = levels[o.level()];
        level.opened[o.index] = 1;
        const Level& finer = levels[o.level() - 1];
        for (std::uint32_t c = level.firstChild[o.index]; c < level.firstChild[o.index + 1]; ++c) {
            heap.push_back(open(finer.points[c], o.level() - 1, c));
            std::push_heap(heap.begin(), heap.end());
        }
    }
    std::vector<Point> cut;
    cut.reserve(heap.size() + closed);
    // The cells not opened whose parents are, depth first.
    auto collect = [&levels, &cut](auto& self, std::size_t l, std::uint32_t j) -> void {
        const Level& level = levels[l];
        if (!level.opened[j]) {
            cut.push_back(level.points[j]);
            return;
        }
        for (std::uint32_t c = level.firstChild[j]; c < level.firstChild[j + 1]; ++c)
            self(self, l - 1, c);
    };
    collect(collect, top, 0);
    return cut;
}

} // namespace cw::quantizer
