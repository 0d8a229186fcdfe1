// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/color/TerminalText.h>

namespace cw {

namespace {

constexpr char HexDigits[] = "0123456789ABCDEF";

// Writes exactly two digits, from the low 8 bits of value.
void appendEscape(std::string& out, const char* prefix, unsigned value) {
    out += prefix;
    out += HexDigits[(value >> 4) & 0xF];
    out += HexDigits[value & 0xF];
}

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence that starts text (2..4), or
// 0 when it starts with no such sequence (RFC 3629: no overlong forms, no
// surrogates, nothing past U+10FFFF).
std::size_t sequenceLength(std::string_view text) {
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // Reads the first byte unchecked, so text must not be empty; the loop in terminalText
    // guarantees that.
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    // The bounds of the second byte, narrowed below for the leads where part of the continuation
    // range would be ill-formed: after E0, a byte under A0 is overlong; after ED, one over 9F is a
    // surrogate.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // The size test comes first so that a sequence cut off at the end of the text is never read
    // past.
    if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (!isContinuation(byte(i))) return 0;
    return length;
}

} // namespace

std::string terminalText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const auto c = static_cast<unsigned char>(text.front());
        std::size_t taken = 1;
        if (c == '\t') {
            out += "\\t";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c < 0x20 || c == 0x7F) {
            appendEscape(out, "\\x", c);
        } else if (c < 0x80) {
            out += text.front();
        } else if ((taken = sequenceLength(text)) == 0) {
            // Only the offending byte is consumed and the next one is examined afresh, so E2 82 41
            // becomes \xE2\x82A.
            taken = 1;
            appendEscape(out, "\\x", c);
        } else if (c == 0xC2 && static_cast<unsigned char>(text[1]) < 0xA0) {
            appendEscape(out, "\\u00", static_cast<unsigned char>(text[1]));
        } else {
            out.append(text.substr(0, taken));
        }
        text.remove_prefix(taken);
    }
    return out;
}

} // namespace cw
