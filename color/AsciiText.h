// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// ASCII text helpers: blanks, trimming, letter case and hexadecimal digits. They look at ASCII
/// only, whatever the locale, so the bytes of UTF-8 sequences stay as they are.

#include <algorithm>
#include <string>
#include <string_view>

namespace cw::ascii {

/// Space, tab, LF, VT, FF and CR: the blanks of isspace in the C locale.
constexpr bool isSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

/// The small letter of an ASCII capital, any other character as it is.
constexpr char toLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

/// 0..15 for a hexadecimal digit of either case, else -1.
constexpr int hexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    const char l = toLower(c);
    return l >= 'a' && l <= 'f' ? l - 'a' + 10 : -1;
}

/// The text with its ASCII capitals made small.
inline std::string toLower(std::string text) {
    std::ranges::transform(text, text.begin(), [](char c) { return toLower(c); });
    return text;
}

/// Equal when only the case of ASCII letters differs.
constexpr bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return toLower(x) == toLower(y); });
}

/// The text without the leading and trailing characters that isBlank accepts.
template <typename Predicate>
constexpr std::string_view trimmed(std::string_view text, Predicate isBlank) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

/// The text without leading and trailing isSpace blanks.
constexpr std::string_view trimmed(std::string_view text) {
    return trimmed(text, isSpace);
}

} // namespace cw::ascii
