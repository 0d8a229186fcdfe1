// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// The GIMP palette reader on arbitrary text: it gives a palette or raises
// the system's own exception, and the text written from a palette it read
// reads back to the same palette.
#include <colorwheel/color/Exceptions.h>
#include <colorwheel/controls/PaletteGpl.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    TGimpPalette palette;
    try {
        palette = ParseGimpPalette(std::string_view(reinterpret_cast<const char*>(Data), Size));
    } catch (const Exception&) {
        return 0;
    }
    if (palette.ColorNames.size() != palette.Colors.size()) {
        std::fprintf(stderr, "a name per color expected\n");
        std::abort();
    }
    const TGimpPalette back = ParseGimpPalette(GimpPaletteText(palette));
    bool same = back.Name == palette.Name && back.Columns == palette.Columns &&
                back.Colors == palette.Colors;
    // The writer names a color without a name by its HTML code.
    for (std::size_t i = 0; same && i < palette.ColorNames.size(); ++i)
        same = palette.ColorNames[i].empty() || back.ColorNames[i] == palette.ColorNames[i];
    if (!same) {
        std::fprintf(stderr, "the written palette does not read back\n");
        std::abort();
    }
    return 0;
}
