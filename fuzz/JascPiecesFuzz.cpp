// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// The JASC-PAL reader fed its text in pieces, as ReadJascPalFile feeds a
// file: wherever the pieces end (inside a byte-order mark, a UTF-16 code
// unit, a CR LF pair or a number), the colors and the error are those of
// the whole text read at once.
#include <colorwheel/color/Exceptions.h>
#include <colorwheel/controls/PaletteFiles.h>
#include <colorwheel/controls/PaletteJasc_p.h>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

struct TOutcome {
    TIEArrayOfTRGB Palette;
    std::optional<std::string> Error;
    bool operator==(const TOutcome&) const = default;
};

template <typename Read> TOutcome outcomeOf(Read&& readInto) {
    TOutcome outcome;
    try {
        readInto(outcome.Palette);
    } catch (const Exception& e) {
        outcome.Palette.clear();
        outcome.Error = e.Message();
    }
    return outcome;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    FuzzedDataProvider input(Data, Size);
    // Taken from the end of the input: four bits per piece length, 1..16.
    const auto pattern = input.ConsumeIntegral<std::uint32_t>();
    const std::vector<std::uint8_t> text = input.ConsumeRemainingBytes<std::uint8_t>();
    const TOutcome whole = outcomeOf([&](TIEArrayOfTRGB& palette) { ParseJascPal(text, palette); });
    const TOutcome pieces = outcomeOf([&](TIEArrayOfTRGB& palette) {
        cw::palettefiles::TJascPalReader reader;
        const std::span<const std::uint8_t> rest(text);
        for (std::size_t at = 0, k = 0; at < rest.size(); ++k) {
            const std::size_t length =
                std::min<std::size_t>(1 + (pattern >> (4 * (k % 8)) & 15), rest.size() - at);
            reader.Feed(rest.subspan(at, length));
            at += length;
        }
        palette = reader.Finish();
    });
    if (!(whole == pieces)) {
        std::fprintf(stderr, "reading in pieces differs from reading at once\n");
        std::abort();
    }
    return 0;
}
