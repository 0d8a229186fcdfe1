// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// The colors and names that a palette reader collects before it knows how
// many there are.

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace cw::palettefiles {

// A list that grows in blocks and hands its items over as one vector. No
// item moves while it grows, and the hand-over frees each block once its
// items have moved, so memory stays near the items' own size instead of the
// two to three times that a doubling vector and its final copy take.
template <typename T> class TBlockList {
public:
    void Add(T Item) { Emplace(std::move(Item)); }
    /// Makes the next item in its place from Args.
    template <typename... TArgs> void Emplace(TArgs&&... Args) {
        if (!fLast || fLast->size() == fLast->capacity()) [[unlikely]]
            NewBlock();
        fLast->emplace_back(std::forward<TArgs>(Args)...);
        ++fSize;
    }
    std::size_t Size() const { return fSize; }

    /// The items in order; the list is empty afterwards.
    std::vector<T> Take() {
        std::vector<T> items;
        items.reserve(fSize);
        for (std::vector<T>& block : fBlocks) {
            std::move(block.begin(), block.end(), std::back_inserter(items));
            std::vector<T>().swap(block);
        }
        fBlocks.clear();
        fLast = nullptr;
        fSize = 0;
        return items;
    }

private:
    // Blocks double from a few KiB up to 1 MiB, so that a small palette
    // takes little and a large one a block more than its items.
    static constexpr std::size_t FirstBlockItems = std::max<std::size_t>(1, 4096 / sizeof(T));
    static constexpr std::size_t LastBlockItems = std::max<std::size_t>(1, (1 << 20) / sizeof(T));

    void NewBlock() {
        const std::size_t items = fBlocks.empty()
                                      ? FirstBlockItems
                                      : std::min(2 * fBlocks.back().capacity(), LastBlockItems);
        fLast = &fBlocks.emplace_back();
        fLast->reserve(items);
    }

    std::vector<std::vector<T>> fBlocks;
    // The block that takes the next item.
    std::vector<T>* fLast{nullptr};
    std::size_t fSize{0};
};

} // namespace cw::palettefiles
