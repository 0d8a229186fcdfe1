// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// The color text conversions on arbitrary text: each gives a color or raises
// EConvertError, never anything else; what the writers produce reads back
// to the same value.
#include <colorwheel/color/ColorText.h>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

[[noreturn]] void fail(const char* what, const std::string& text) {
    std::fprintf(stderr, "%s: \"%s\"\n", what, text.c_str());
    std::abort();
}

void checkPaletteLine(const std::string& text) {
    TColor color = 0;
    try {
        color = PaletteTextToColor(text);
    } catch (const EConvertError& e) {
        if (e.Message() != "Invalid RGB format") fail("unexpected message", e.Message());
        return;
    }
    const std::string line = ColorToPaletteText(color);
    if (PaletteTextToColor(line) != color) fail("palette line does not read back", line);
}

void checkStringToColor(const std::string& text) {
    TColor thrown = 0;
    bool converted = true;
    try {
        thrown = StringToColor(text);
    } catch (const EConvertError&) {
        converted = false;
    }
    TColor tried = 0;
    if (TryStringToColor(text, tried) != converted || (converted && tried != thrown))
        fail("StringToColor and TryStringToColor disagree", text);
}

void checkRgbText(const std::string& text) {
    try {
        RGBTextToRGB(text);
    } catch (const EConvertError& e) {
        if (e.Message() != "Invalid RGB format") fail("unexpected message", e.Message());
    }
}

// Every value's name or "$" form reads back to the value.
void checkColorToString(TColor color) {
    const std::string text = ColorToString(color);
    TColor back = 0;
    if (!TryStringToColor(text, back) || back != color)
        fail("ColorToString does not read back", text);
    const std::string html = ColorToHTML(color, true);
    if (html != "none" && (html.size() != 7 || StringToColor(html) != (color & 0xFFFFFF)))
        fail("ColorToHTML does not read back", html);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    FuzzedDataProvider input(Data, Size);
    checkColorToString(input.ConsumeIntegral<TColor>());
    const std::string text = input.ConsumeRemainingBytesAsString();
    checkPaletteLine(text);
    checkStringToColor(text);
    checkRgbText(text);
    return 0;
}
