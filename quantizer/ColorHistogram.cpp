// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// The histogram: pixels counted exactly into the blocks of their cells, or
// sampled, and the exact colors in order of first sight while there are few.
#include "ColorQuantizer_p.h"
#include <colorwheel/quantizer/ColorQuantizer.h>

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>

using namespace cw::quantizer;

namespace {

constexpr std::uint32_t LowMask = BlockSize - 1;

// The spread bits of red and green where the octree code has them.
constexpr std::array<std::uint32_t, 256> SpreadRed = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::size_t v = 0; v < 256; ++v)
        t[v] = Spread[v] << 2;
    return t;
}();
constexpr std::array<std::uint32_t, 256> SpreadGreen = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::size_t v = 0; v < 256; ++v)
        t[v] = Spread[v] << 1;
    return t;
}();

// Histograms count every pixel up to this many, and sample larger images.
constexpr std::uint64_t FullSampleLimit = std::uint64_t{1} << 20;

} // namespace

TColorHistogram::TColorHistogram(int MaxColors)
    : fMaxColors(std::clamp(MaxColors, 0, MaxQuantizedColors)), fBlockOf(CellCount) {
    const std::size_t capacity = std::bit_ceil(2 * static_cast<std::size_t>(fMaxColors) + 2);
    fExactTable.assign(std::max<std::size_t>(capacity, 16), ExactColor{~0u, 0});
    fExactOrder.reserve(static_cast<std::size_t>(fMaxColors));
}

TColorHistogram::~TColorHistogram() = default;

unsigned SampleStepFor(std::uint64_t PixelCount) {
    return static_cast<unsigned>((PixelCount + FullSampleLimit - 1) / FullSampleLimit);
}

void TColorHistogram::SetSampleStep(unsigned Step) {
    fStep = std::max(Step, 1u);
}

void TColorHistogram::Add(std::span<const TRGB> Pixels) {
    if (Pixels.size() > MaxHistogramPixels - fPixelCount)
        throw std::length_error("TColorHistogram: more than 2^30 pixels");
    fPixelCount += Pixels.size();
    const std::size_t done = fExact ? addWhileExact(Pixels) : 0;
    if (fStep == 1)
        addToBlocks(Pixels.subspan(done));
    else
        addSampled(Pixels.subspan(done));
}

// Every fStep-th pixel on average, each standing for fStep pixels; the step
// alternates between fStep - 1, fStep and fStep + 1 so that rows whose
// width is a multiple of the step do not sample the same columns.
void TColorHistogram::addSampled(std::span<const TRGB> Pixels) {
    std::size_t i = fSkip;
    for (; i < Pixels.size(); i += fStep - 1 + fJitter) {
        count(mortonCode(Pixels[i]), fStep);
        fJitter = fJitter == 2 ? 0 : fJitter + 1;
    }
    fSkip = i - Pixels.size();
}

// Counts pixels into the exact table until it would hold more than
// fMaxColors colors, then moves its counts into the blocks; returns how
// many pixels it took.
std::size_t TColorHistogram::addWhileExact(std::span<const TRGB> Pixels) {
    std::uint32_t lastKey = ~0u;
    for (std::size_t i = 0; i < Pixels.size(); ++i) {
        const std::uint32_t key = colorKey(Pixels[i]);
        if (key == lastKey) {
            ++fExactTable[fExactLast].count;
            continue;
        }
        lastKey = key;
        if (!insertExact(key)) {
            fExact = false;
            for (const ExactColor& e : fExactTable)
                if (e.count != 0) count(mortonCode(keyColor(e.key)), e.count);
            count(mortonCode(Pixels[i]), 1);
            fExactTable = {};
            fExactOrder = {};
            return i + 1;
        }
    }
    return Pixels.size();
}

bool TColorHistogram::insertExact(std::uint32_t Key) {
    const std::size_t mask = fExactTable.size() - 1;
    std::size_t slot = (Key * 2654435761u) & mask;
    while (fExactTable[slot].key != Key) {
        if (fExactTable[slot].key == ~0u) {
            if (static_cast<int>(fExactOrder.size()) == fMaxColors) return false;
            fExactTable[slot] = ExactColor{Key, 0};
            fExactOrder.push_back(Key);
            break;
        }
        slot = (slot + 1) & mask;
    }
    ++fExactTable[slot].count;
    fExactLast = slot;
    return true;
}

void TColorHistogram::count(std::uint32_t Code, std::uint32_t Weight) {
    std::uint32_t& block = fBlockOf[Code >> (3 * LowBits)];
    if (block == 0) newBlock(block);
    fOccupied[block - 1] |= std::uint64_t{1} << (Code & LowMask);
    std::uint16_t& c = fCounts[(block - 1) * BlockSize + (Code & LowMask)];
    const std::uint64_t sum = std::uint64_t{c} + Weight;
    if (sum > 0xFFFF) fCarries.push_back(std::uint64_t{Code} << 32 | sum >> 16);
    c = static_cast<std::uint16_t>(sum);
}

void TColorHistogram::newBlock(std::uint32_t& Block) {
    fCounts.resize(fCounts.size() + BlockSize);
    fOccupied.push_back(0);
    Block = static_cast<std::uint32_t>(fOccupied.size());
}

void TColorHistogram::addToBlocks(std::span<const TRGB> Pixels) {
    // The hottest loop: channel bytes read one by one, blue first.
    std::uint32_t* blockOf = fBlockOf.data();
    std::uint16_t* counts = fCounts.data();
    std::uint64_t* occupied = fOccupied.data();
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(Pixels.data());
    const auto* end = bytes + 3 * Pixels.size();
    for (; bytes != end; bytes += 3) {
        const std::uint32_t code = SpreadRed[bytes[2]] | SpreadGreen[bytes[1]] | Spread[bytes[0]];
        std::uint32_t& block = blockOf[code >> (3 * LowBits)];
        if (block == 0) {
            newBlock(block);
            counts = fCounts.data();
            occupied = fOccupied.data();
        }
        const std::uint32_t low = code & LowMask;
        occupied[block - 1] |= std::uint64_t{1} << low;
        if (++counts[(block - 1) * BlockSize + low] == 0)
            fCarries.push_back(std::uint64_t{code} << 32 | 1);
    }
}

std::vector<TRGB> TColorHistogram::exactColors() const {
    struct Entry {
        std::uint32_t count;
        std::uint32_t key;
    };
    std::vector<Entry> entries;
    entries.reserve(fExactOrder.size());
    const std::size_t mask = fExactTable.size() - 1;
    for (const std::uint32_t key : fExactOrder) {
        std::size_t slot = (key * 2654435761u) & mask;
        while (fExactTable[slot].key != key)
            slot = (slot + 1) & mask;
        entries.push_back(Entry{fExactTable[slot].count, key});
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.count > b.count; });
    std::vector<TRGB> colors;
    colors.reserve(entries.size());
    for (const Entry& e : entries)
        colors.push_back(keyColor(e.key));
    return colors;
}
