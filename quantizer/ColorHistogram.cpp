// The histogram: pixels counted into cells, or sampled, and the exact
// colors while there are few.
#include "quantizer/ColorQuantizer.h"
#include "quantizer/ColorQuantizer_p.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

using namespace cw::quantizer;

namespace {

constexpr std::uint32_t kLowMask = (1u << kLowBits) - 1;

constexpr std::uint32_t cellIndex(TRGB p) {
    return (std::uint32_t{p.r} >> kLowBits) << (2 * kCellBits) |
           (std::uint32_t{p.g} >> kLowBits) << kCellBits | (std::uint32_t{p.b} >> kLowBits);
}
// Counts one pixel, or a sample standing for weight pixels, into its cell.
template <typename CellT> void addCell(CellT* cells, TRGB p, std::uint32_t weight = 1) {
    CellT& c = cells[cellIndex(p)];
    c.n += weight;
    c.r += (p.r & kLowMask) * weight;
    c.g += (p.g & kLowMask) * weight;
    c.b += (p.b & kLowMask) * weight;
}

// Histograms count every pixel up to this many, and sample larger images.
constexpr std::uint64_t kFullSampleLimit = std::uint64_t{1} << 22;

} // namespace

TColorHistogram::TColorHistogram(int MaxColors)
    : fMaxColors(std::clamp(MaxColors, 0, MaxQuantizedColors)), fCells(kCellCount) {
    const std::size_t capacity = std::bit_ceil(2 * static_cast<std::size_t>(fMaxColors) + 2);
    fExactTable.assign(std::max<std::size_t>(capacity, 16), ExactColor{~0u, 0});
    fExactOrder.reserve(static_cast<std::size_t>(fMaxColors));
}

TColorHistogram::~TColorHistogram() = default;

unsigned SampleStepFor(std::uint64_t PixelCount) {
    return static_cast<unsigned>((PixelCount + kFullSampleLimit - 1) / kFullSampleLimit);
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
        addToCells(Pixels.subspan(done));
    else
        addSampled(Pixels.subspan(done));
}

// Every fStep-th pixel on average, each standing for fStep pixels; the step
// alternates between fStep - 1, fStep and fStep + 1 so that rows whose
// width is a multiple of the step do not sample the same columns.
void TColorHistogram::addSampled(std::span<const TRGB> Pixels) {
    Cell* cells = fCells.data();
    std::size_t i = fSkip;
    for (; i < Pixels.size(); i += fStep - 1 + fJitter) {
        addCell(cells, Pixels[i], fStep);
        fJitter = fJitter == 2 ? 0 : fJitter + 1;
    }
    fSkip = i - Pixels.size();
}

// Counts pixels into the cells and the exact table until the table would
// hold more than fMaxColors colors; returns how many pixels it took.
std::size_t TColorHistogram::addWhileExact(std::span<const TRGB> Pixels) {
    std::uint32_t lastKey = ~0u;
    for (std::size_t i = 0; i < Pixels.size(); ++i) {
        const TRGB p = Pixels[i];
        addCell(fCells.data(), p);
        const std::uint32_t key = colorKey(p);
        if (key == lastKey) {
            ++fExactTable[fExactLast].count;
            continue;
        }
        lastKey = key;
        if (!insertExact(key)) {
            fExact = false;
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

void TColorHistogram::addToCells(std::span<const TRGB> Pixels) {
    // The hottest loop: channel bytes read one by one, blue first.
    Cell* cells = fCells.data();
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(Pixels.data());
    const auto* end = bytes + 3 * Pixels.size();
    for (; bytes != end; bytes += 3) {
        const std::uint32_t b = bytes[0], g = bytes[1], r = bytes[2];
        Cell& c = cells[(r >> kLowBits) << (2 * kCellBits) | (g >> kLowBits) << kCellBits |
                        (b >> kLowBits)];
        ++c.n;
        c.r += r & kLowMask;
        c.g += g & kLowMask;
        c.b += b & kLowMask;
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
