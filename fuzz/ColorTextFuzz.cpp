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

[[noreturn]] void Fail(const char* What, const std::string& Text) {
    std::fprintf(stderr, "%s: \"%s\"\n", What, Text.c_str());
    std::abort();
}

void CheckPaletteLine(const std::string& Text) {
    TColor color = 0;
    try {
        color = PaletteTextToColor(Text);
    } catch (const EConvertError& e) {
        if (e.Message() != "Invalid RGB format") Fail("unexpected message", e.Message());
        return;
    }
    const std::string line = ColorToPaletteText(color);
    if (PaletteTextToColor(line) != color) Fail("palette line does not read back", line);
}

void CheckStringToColor(const std::string& Text) {
    TColor thrown = 0;
    bool converted = true;
    try {
        thrown = StringToColor(Text);
    } catch (const EConvertError&) {
        converted = false;
    }
    TColor tried = 0;
    if (TryStringToColor(Text, tried) != converted || (converted && tried != thrown))
        Fail("StringToColor and TryStringToColor disagree", Text);
}

void CheckRGBText(const std::string& Text) {
    try {
        RGBTextToRGB(Text);
    } catch (const EConvertError& e) {
        if (e.Message() != "Invalid RGB format") Fail("unexpected message", e.Message());
    }
}

// Every value's name or "$" form reads back to the value.
void CheckColorToString(TColor Color) {
    const std::string text = ColorToString(Color);
    TColor back = 0;
    if (!TryStringToColor(text, back) || back != Color)
        Fail("ColorToString does not read back", text);
    const std::string html = ColorToHTML(Color, true);
    if (html != "none" && (html.size() != 7 || StringToColor(html) != (Color & 0xFFFFFF)))
        Fail("ColorToHTML does not read back", html);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    FuzzedDataProvider input(Data, Size);
    CheckColorToString(input.ConsumeIntegral<TColor>());
    const std::string text = input.ConsumeRemainingBytesAsString();
    CheckPaletteLine(text);
    CheckStringToColor(text);
    CheckRGBText(text);
    return 0;
}
