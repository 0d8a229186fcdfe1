#pragma once
// Text helpers shared by the color text conversions (not part of the API).

#include <algorithm>
#include <string_view>

namespace cw::detail {

constexpr char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

/// Equal when only the case of ASCII letters differs.
inline bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

} // namespace cw::detail
