// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// The named Adobe swatch readers on arbitrary bytes: the first byte picks
// Adobe Swatch Exchange or a color swatch file with its names section. Each
// gives swatches or raises the system's own exception, and the bytes
// written from swatches read back to the same colors and names.
#include <colorwheel/color/Exceptions.h>
#include <colorwheel/controls/PaletteAdobe.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

namespace {

std::span<const std::uint8_t> bytesOf(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    if (Size == 0) return 0;
    const bool ase = Data[0] & 1;
    const std::span<const std::uint8_t> bytes(Data + 1, Size - 1);
    TNamedSwatches swatches;
    try {
        swatches = ase ? ParseAse(bytes) : ParseAcoWithNames(bytes);
    } catch (const Exception&) {
        return 0;
    }
    if (ase) {
        const TNamedSwatches back = ParseAse(bytesOf(AseBytes(swatches)));
        if (back.Colors != swatches.Colors || back.Names != swatches.Names)
            fail("ASE swatches do not read back");
    } else {
        // The writer names every swatch, "" where it has no name.
        const TNamedSwatches back = ParseAcoWithNames(bytesOf(AcoBytes(swatches)));
        std::vector<std::string> names = swatches.Names;
        names.resize(swatches.Colors.size());
        if (back.Colors != swatches.Colors || back.Names != names)
            fail("ACO swatches do not read back");
    }
    return 0;
}
