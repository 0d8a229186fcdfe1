// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/platform/CustomColorsText.h>

#include <colorwheel/color/AsciiText.h>

#include <cassert>
#include <charconv>

namespace {

constexpr std::string_view Prefix = "Color";
constexpr std::size_t DigitCount = 6;

// Parses one line into its slot and color; false when the line is malformed.
bool parseLine(std::string_view line, int& slot, TColor& color) {
    // The length must be exactly 5 + 2 + 6 = 13, which also keeps the fixed indexes below within
    // the line.
    if (line.size() != Prefix.size() + 2 + DigitCount || !line.starts_with(Prefix)) return false;
    const char letter = line[Prefix.size()];
    // 'A' + 16 is 'Q', the first letter refused.
    if (letter < 'A' || letter >= 'A' + CustomColorCount || line[Prefix.size() + 1] != '=')
        return false;
    const std::string_view digits = line.substr(Prefix.size() + 2);
    // Checked up front because from_chars stops quietly at the first bad character: "12G456" would
    // otherwise be read as 0x12.
    for (char c : digits)
        if (cw::ascii::hexDigitValue(c) < 0) return false;
    unsigned value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    slot = letter - 'A';
    color = static_cast<TColor>(value);
    return true;
}

} // namespace

TCustomColorSlots ReadCustomColors(std::string_view Text) {
    TCustomColorSlots colorSlots;
    while (!Text.empty()) {
        const std::size_t end = Text.find_first_of("\r\n");
        // On a last line without a separator, end is npos and substr takes the whole rest.
        const std::string_view line = Text.substr(0, end);
        int slot = 0;
        TColor color = 0;
        // The first valid line wins. A malformed one does not claim its slot, so a later valid
        // line can still fill it.
        if (parseLine(line, slot, color) && !colorSlots[slot]) colorSlots[slot] = color;
        if (end == std::string_view::npos) break;
        // CR LF counts as one separator.
        const std::size_t next = Text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
        // At least one character goes on each pass, so the loop ends; a blank line just fails the
        // length check.
        Text.remove_prefix(next);
    }
    return colorSlots;
}

std::string CustomColorLine(int Slot, TColor Color) {
    assert(Slot >= 0 && Slot < CustomColorCount);
    static constexpr char hexDigits[] = "0123456789ABCDEF";
    std::string line{Prefix};
    line += static_cast<char>('A' + Slot);
    line += '=';
    // Drops the top byte, so the result has six digits whatever the color holds there.
    const auto value = static_cast<std::uint32_t>(Color) & 0xFFFFFFu;
    // Highest digit first, shifts 20 down to 0: slot 1 with 0x00FF8000 gives "ColorB=FF8000".
    for (int shift = 20; shift >= 0; shift -= 4)
        line += hexDigits[(value >> shift) & 0xF];
    return line;
}

std::string WriteCustomColors(const TCustomColorSlots& Slots) {
    std::string text;
    for (int i = 0; i < CustomColorCount; ++i) {
        // Tests whether the slot is set, not its value: a slot holding color 0 is still written,
        // as "ColorA=000000" for slot 0.
        if (!Slots[i]) continue;
        text += CustomColorLine(i, *Slots[i]);
        text += "\r\n";
    }
    return text;
}
