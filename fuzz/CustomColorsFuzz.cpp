// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// The custom-colors text of the color dialog on arbitrary text: reading
// never fails, every slot it sets holds a 24-bit color, and the text
// written from the slots reads back to the same slots.
#include <colorwheel/platform/CustomColorsText.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const TCustomColorSlots slots =
        ReadCustomColors(std::string_view(reinterpret_cast<const char*>(Data), Size));
    for (const auto& slot : slots)
        if (slot && (*slot < 0 || *slot > 0xFFFFFF)) {
            std::fprintf(stderr, "slot outside 24 bits: %08X\n", static_cast<unsigned>(*slot));
            std::abort();
        }
    if (ReadCustomColors(WriteCustomColors(slots)) != slots) {
        std::fprintf(stderr, "written slots do not read back\n");
        std::abort();
    }
    return 0;
}
