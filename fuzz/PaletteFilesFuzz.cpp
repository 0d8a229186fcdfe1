// Every palette reader on arbitrary bytes: each either fills its palette or
// raises the system's own exception, never anything worse.
#include "color/Exceptions.h"
#include "controls/PaletteFiles.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const std::span<const std::uint8_t> Bytes(Data, Size);
    TIEArrayOfTRGB Palette;
    std::vector<std::string> Names;
    try {
        ParseJascPal(Bytes, Palette);
    } catch (const Exception&) {
    }
    try {
        ParseAct(Bytes, Palette);
    } catch (const Exception&) {
    }
    try {
        ParseAco(Bytes, Palette, &Names);
    } catch (const Exception&) {
    }
    return 0;
}
