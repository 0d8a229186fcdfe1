// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/color/ColorText.h>

#include <charconv>
#include <cstdint>

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// The digits after the sign and prefix, all of the rest of the text, as an
// unsigned 32-bit magnitude.
bool parseMagnitude(const char* first, const char* last, int base, std::uint32_t& magnitude) {
    if (first == last) return false;
    const auto [end, error] = std::from_chars(first, last, magnitude, base);
    return error == std::errc{} && end == last;
}

} // namespace

// Hexadecimal text stands for a 32-bit pattern, so $FF00000F reads as the
// negative system color value that ColorToString writes that way. Decimal
// text must fit in a signed 32-bit integer.
bool TryStrToInt(const std::string& S, int& Value) {
    const char* p = S.data();
    const char* const end = p + S.size();
    while (p != end && isBlank(*p))
        ++p;
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    int base = 10;
    if (p != end && (*p == '$' || *p == 'x' || *p == 'X')) {
        base = 16;
        ++p;
    } else if (end - p >= 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        base = 16;
        p += 2;
    }
    std::uint32_t magnitude = 0;
    if (!parseMagnitude(p, end, base, magnitude)) return false;
    if (base == 10 && magnitude > (negative ? 0x80000000u : 0x7FFFFFFFu)) return false;
    // Two's complement: the conversion back to int is modular.
    Value = static_cast<int>(negative ? 0u - magnitude : magnitude);
    return true;
}
