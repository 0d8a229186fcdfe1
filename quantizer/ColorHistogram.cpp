// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// The histogram: pixels counted exactly into the blocks of their cells, or
// sampled once they hold more colors than wanted.
#include "ColorQuantizer_p.h"
#include <colorwheel/quantizer/ColorQuantizer.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <mutex>
#include <stdexcept>

using namespace cw::quantizer;

namespace {

// The histogram's code of a color: the octree code of its grid cell above
// CellShift bits and its entry in the cell's block in the low byte, whose
// top bits stay zero, so that the counting loops take the entry from the
// code by one move.
constexpr int CellShift = 8;
constexpr std::uint32_t EntryMask = 0xFF;
constexpr std::uint32_t cellOf(std::uint32_t code) {
    return code >> CellShift;
}
constexpr std::uint32_t mortonOf(std::uint32_t code) {
    return cellOf(code) << (3 * LowBits) | (code & EntryMask);
}

// The spread bits of blue, green and red where the code has them, in one
// table so that the loops keep one base address.
constexpr std::array<std::array<std::uint32_t, 256>, 3> ChannelCode = [] {
    std::array<std::array<std::uint32_t, 256>, 3> t{};
    for (std::size_t v = 0; v < 256; ++v)
        for (int a = 0; a < 3; ++a)
            t[static_cast<std::size_t>(a)][v] =
                Spread[v >> LowBits] << a << CellShift | Spread[v & ((1u << LowBits) - 1)] << a;
    return t;
}();

// The code of the pixel whose bytes (blue, green, red) begin at p.
inline std::uint32_t pixelCode(const std::uint8_t* p) {
    return ChannelCode[0][p[0]] | ChannelCode[1][p[1]] | ChannelCode[2][p[2]];
}

// The pixel's three bytes in a word, to tell colors apart quickly; reads a
// fourth byte.
constexpr std::uint32_t PixelBytes = std::endian::native == std::endian::little ? 0xFFFFFF : ~0xFFu;
inline std::uint32_t pixelWord(const std::uint8_t* p) {
    std::uint32_t word;
    std::memcpy(&word, p, sizeof word);
    return word & PixelBytes;
}

// A count keeps 16 bits; past them the histogram carries all but 32768 to
// its list, so that a count is never zero once its color has come.
constexpr std::uint32_t CountLimit = 0xFFFF;
constexpr std::uint32_t KeptOnCarry = 0x8000;

// Histograms count every pixel up to this many, and sample larger images.
constexpr std::uint64_t FullSampleLimit = std::uint64_t{1} << 20;

// An entry of the table of recent colors: a pixel's bytes and its entry in
// the counts.
struct Recent {
    std::uint32_t word{~0u};
    std::uint32_t entry{0};
};
constexpr int RecentBits = 12;

// What a histogram counts into: per grid cell the offset of its block of
// counts (a megabyte of them), a bit per cell that has one, the counts and
// the table of recent colors. Histograms take them from a few kept spares
// and give them back cleared, so that a quantization neither zeroes nor
// faults in fresh memory; counts above MostKeptCounts are not kept.
struct Tables {
    std::unique_ptr<std::uint32_t[]> blockOffset = std::make_unique<std::uint32_t[]>(CellCount);
    std::vector<std::uint64_t> cellBits = std::vector<std::uint64_t>(CellCount / 64);
    std::vector<std::uint16_t> counts;
    std::vector<Recent> recent;

    static constexpr std::size_t MostKeptCounts = std::size_t{1} << 21;

    // Zeroes the offsets and bits of the cells that have blocks.
    void clear() {
        for (std::size_t word = 0; word < cellBits.size(); ++word) {
            for (std::uint64_t bits = cellBits[word]; bits != 0; bits &= bits - 1)
                blockOffset[64 * word + static_cast<std::size_t>(std::countr_zero(bits))] = 0;
            cellBits[word] = 0;
        }
        if (counts.capacity() > MostKeptCounts) counts = {};
    }
};

class SpareTables {
public:
    static SpareTables& instance() {
        static SpareTables spares;
        return spares;
    }
    // Tables with no blocks, the counts holding only the first block, which
    // no cell uses, and no recent colors.
    std::unique_ptr<Tables> take() {
        std::unique_ptr<Tables> tables;
        {
            const std::lock_guard lock(fMutex);
            if (!fTables.empty()) {
                tables = std::move(fTables.back());
                fTables.pop_back();
            }
        }
        if (!tables) tables = std::make_unique<Tables>();
        tables->counts.assign(BlockSize, 0);
        tables->recent.assign(std::size_t{1} << RecentBits, Recent{});
        return tables;
    }
    void giveBack(std::unique_ptr<Tables> tables) {
        tables->clear();
        const std::lock_guard lock(fMutex);
        if (fTables.size() < MostSpares) fTables.push_back(std::move(tables));
    }

private:
    static constexpr std::size_t MostSpares = 4;
    std::mutex fMutex;
    std::vector<std::unique_ptr<Tables>> fTables;
};

// The counts themselves, internal to this file so that the hot loops call
// their slow paths directly.
class Counter {
public:
    explicit Counter(int maxColors) : fMaxColors(static_cast<std::size_t>(maxColors)) {}
    ~Counter() { SpareTables::instance().giveBack(std::move(fTables)); }
    Counter(const Counter&) = delete;
    Counter& operator=(const Counter&) = delete;

    void add(const std::uint8_t* bytes, std::size_t n) {
        std::size_t done = 0;
        if (fExact) {
            done = addExact(bytes, n);
            // The pixel with one color too many counts once, like those
            // before it; sampling begins after it.
            if (done < n) countSlowly(pixelCode(bytes + 3 * done++), 1);
        }
        if (fStep == 1)
            addEvery(bytes + 3 * done, n - done);
        else
            addSampled(bytes + 3 * done, n - done);
    }

    HistogramCounts counts() const {
        return HistogramCounts{fTable, fCellBits.data(), fCounts.data(), fCarries};
    }
    std::vector<TRGB> exactColors() const;

    std::size_t fMaxColors;
    bool fExact{true};
    unsigned fStep{1};

private:
    std::size_t addExact(const std::uint8_t* bytes, std::size_t n);
    const std::uint8_t* countExactly(const std::uint8_t* from, const std::uint8_t* to);
    std::uint32_t firstEntry(std::uint32_t code);
    void addEvery(const std::uint8_t* bytes, std::size_t n);
    void addSampled(const std::uint8_t* bytes, std::size_t n);
    void countSlowly(std::uint32_t code, std::uint32_t weight);

    // The entry of fCounts for the color with this code.
    std::uint32_t entryOf(std::uint32_t code) {
        std::uint32_t& offset = fTable[cellOf(code)];
        if (offset == 0) offset = newBlock(cellOf(code));
        return offset + (code & EntryMask);
    }
    std::uint32_t newBlock(std::uint32_t cell) {
        const auto offset = static_cast<std::uint32_t>(fCounts.size());
        fCounts.resize(fCounts.size() + BlockSize);
        fCellBits[cell >> 6] |= std::uint64_t{1} << (cell & 63);
        return offset;
    }
    void add(std::uint32_t entry, std::uint32_t weight) {
        const std::uint32_t sum = fCounts[entry] + weight;
        if (sum <= CountLimit) {
            fCounts[entry] = static_cast<std::uint16_t>(sum);
            return;
        }
        const std::uint32_t kept = KeptOnCarry | (sum & (KeptOnCarry - 1));
        fCarries.push_back(std::uint64_t{entry} << 32 | (sum - kept));
        fCounts[entry] = static_cast<std::uint16_t>(kept);
    }
    // The count at entry has just passed 16 bits and wrapped to zero.
    void carry(std::uint32_t entry) {
        fCounts[entry] = KeptOnCarry;
        fCarries.push_back(std::uint64_t{entry} << 32 | (CountLimit + 1 - KeptOnCarry));
    }

    // The tables, the names this class uses for their parts, and the
    // carries past 16 bits (entry << 32 | pixels).
    std::unique_ptr<Tables> fTables = SpareTables::instance().take();
    std::uint32_t* const fTable = fTables->blockOffset.get();
    std::vector<std::uint64_t>& fCellBits = fTables->cellBits;
    std::vector<std::uint16_t>& fCounts = fTables->counts;
    std::vector<Recent>& fRecent = fTables->recent;
    std::vector<std::uint64_t> fCarries;
    // While exact: the colors' codes in the order of first sight and the run
    // of pixels of one color not counted yet (its bytes, entry and length).
    std::vector<std::uint32_t> fOrder;
    std::uint32_t fRunWord{~0u};
    std::uint32_t fRunEntry{0};
    std::uint32_t fRun{0};
    std::size_t fSkip{0}; ///< pixels to pass over before the next sample
    unsigned fJitter{0};  ///< varies the step so that sampling does not follow columns
};

// Counts every pixel until the pixels would hold more than fMaxColors
// colors; returns how many pixels it took.
std::size_t Counter::addExact(const std::uint8_t* bytes, std::size_t n) {
    if (n == 0) return 0;
    const std::uint8_t* const last = bytes + 3 * (n - 1);
    if (const std::uint8_t* stop = countExactly(bytes, last); stop != last)
        return static_cast<std::size_t>(stop - bytes) / 3;
    // The last pixel from a copy, which has a fourth byte to read.
    const std::uint8_t tail[4] = {last[0], last[1], last[2], 0};
    return countExactly(tail, tail + 3) == tail + 3 ? n : n - 1;
}

// The pixels from `from` up to `to`, each followed by a byte that may be
// read; returns `to`, or the pixel that brings one color too many. A run of
// pixels of one color is counted at its end, a color found through the
// table of recent colors.
const std::uint8_t* Counter::countExactly(const std::uint8_t* from, const std::uint8_t* to) {
    std::uint32_t runWord = fRunWord, run = fRun;
    for (const std::uint8_t* p = from; p != to; p += 3) {
        const std::uint32_t word = pixelWord(p);
        if (word == runWord) {
            ++run;
            continue;
        }
        add(fRunEntry, run);
        Recent& recent = fRecent[(word * 2654435769u) >> (32 - RecentBits)];
        if (recent.word != word) {
            const std::uint32_t entry = firstEntry(pixelCode(p));
            if (entry == 0) {
                fExact = false;
                fRun = 0;
                fOrder = {};
                return p;
            }
            recent = Recent{word, entry};
        }
        runWord = word;
        run = 1;
        fRunEntry = recent.entry;
    }
    fRunWord = runWord;
    fRun = run;
    return to;
}

// The entry of a color that is not among the recent ones; 0 if it is new
// and one too many.
std::uint32_t Counter::firstEntry(std::uint32_t code) {
    const std::uint32_t entry = entryOf(code);
    if (fCounts[entry] == 0) {
        if (fOrder.size() == fMaxColors) return 0;
        fOrder.push_back(code);
    }
    return entry;
}

// The hottest loop: every pixel, channel bytes read one by one. The inner
// loop leaves new blocks and carries to countSlowly, which keeps it free of
// calls.
void Counter::addEvery(const std::uint8_t* bytes, std::size_t n) {
    const std::uint8_t* const end = bytes + 3 * n;
    while (bytes != end) {
        const std::uint32_t* const table = fTable;
        std::uint16_t* const counts = fCounts.data();
        // In size_t, so that the addresses take no conversions.
        std::size_t code = 0;
        for (; bytes != end; bytes += 3) {
            code = pixelCode(bytes);
            const std::size_t offset = table[code >> CellShift];
            if (offset == 0) break;
            std::uint16_t& c = counts[offset + (code & EntryMask)];
            if (++c == 0) {
                // Back to the limit: countSlowly carries it.
                c = CountLimit;
                break;
            }
        }
        if (bytes == end) return;
        countSlowly(static_cast<std::uint32_t>(code), 1);
        bytes += 3;
    }
}

// Every fStep-th pixel on average, each standing for fStep pixels; the step
// alternates between fStep - 1, fStep and fStep + 1 so that rows whose
// width is a multiple of the step do not sample the same columns.
void Counter::addSampled(const std::uint8_t* bytes, std::size_t n) {
    const std::uint32_t weight = fStep;
    // Positions and steps in bytes.
    const std::size_t end = 3 * n, stride = 3 * (std::size_t{weight} - 1);
    std::size_t at = 3 * fSkip;
    unsigned jitter = fJitter;
    while (at < end) {
        const std::uint32_t* const table = fTable;
        std::uint16_t* const counts = fCounts.data();
        std::size_t code = 0;
        for (; at < end; jitter = jitter == 2 ? 0 : jitter + 1, at += stride + 3 * jitter) {
            code = pixelCode(bytes + at);
            const std::size_t offset = table[code >> CellShift];
            if (offset == 0) break;
            std::uint16_t& c = counts[offset + (code & EntryMask)];
            if (c > CountLimit - weight) break;
            c = static_cast<std::uint16_t>(c + weight);
        }
        if (at >= end) break;
        countSlowly(static_cast<std::uint32_t>(code), weight);
        jitter = jitter == 2 ? 0 : jitter + 1;
        at += stride + 3 * jitter;
    }
    fSkip = (at - end) / 3;
    fJitter = jitter;
}

void Counter::countSlowly(std::uint32_t code, std::uint32_t weight) {
    add(entryOf(code), weight);
}

std::vector<TRGB> Counter::exactColors() const {
    std::vector<std::uint64_t> carries = fCarries;
    std::sort(carries.begin(), carries.end());
    struct Entry {
        std::uint64_t count;
        std::uint32_t code;
    };
    std::vector<Entry> entries;
    entries.reserve(fOrder.size());
    for (const std::uint32_t code : fOrder) {
        const std::uint32_t entry = fTable[cellOf(code)] + (code & EntryMask);
        std::uint64_t count = fCounts[entry] + (entry == fRunEntry ? fRun : 0);
        for (auto c = std::lower_bound(carries.begin(), carries.end(), std::uint64_t{entry} << 32);
             c != carries.end() && *c >> 32 == entry; ++c)
            count += *c & 0xFFFFFFFFu;
        entries.push_back(Entry{count, code});
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.count > b.count; });
    std::vector<TRGB> colors;
    colors.reserve(entries.size());
    for (const Entry& e : entries)
        colors.push_back(mortonColor(mortonOf(e.code)));
    return colors;
}

} // namespace

struct TColorHistogram::State : Counter {
    using Counter::Counter;
};

TColorHistogram::TColorHistogram(int MaxColors)
    : fMaxColors(std::clamp(MaxColors, 0, MaxQuantizedColors)),
      fState(std::make_unique<State>(fMaxColors)) {}

TColorHistogram::~TColorHistogram() = default;

unsigned SampleStepFor(std::uint64_t PixelCount) {
    return static_cast<unsigned>((PixelCount + FullSampleLimit - 1) / FullSampleLimit);
}

void TColorHistogram::SetSampleStep(unsigned Step) {
    fState->fStep = std::max(Step, 1u);
}

void TColorHistogram::Add(std::span<const TRGB> Pixels) {
    if (Pixels.size() > MaxHistogramPixels - fPixelCount)
        throw std::length_error("TColorHistogram: more than 2^30 pixels");
    fPixelCount += Pixels.size();
    if (fMaxColors == 0) return;
    fState->add(reinterpret_cast<const std::uint8_t*>(Pixels.data()), Pixels.size());
}

std::vector<TRGB> TColorHistogram::Quantize() const {
    if (fMaxColors == 0 || fPixelCount == 0) return {};
    if (fState->fExact) return fState->exactColors();
    return paletteOf(fState->counts(), fMaxColors);
}
