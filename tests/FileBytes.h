// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// The bytes of the files the tests write and read back: whole files as they
// are, and the big-endian words of the binary palette formats.
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

/// The bytes of a file, empty when it cannot be read.
inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Writes bytes to path, replacing what it held.
inline void writeFile(const std::string& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// 16-bit words, high byte first, as ACO and ASE store them.
inline std::string bigEndianWords(std::initializer_list<unsigned> words) {
    std::string bytes;
    for (const unsigned w : words) {
        bytes.push_back(static_cast<char>(w >> 8 & 0xFF));
        bytes.push_back(static_cast<char>(w & 0xFF));
    }
    return bytes;
}

/// Text as the bytes the palette parsers read.
inline std::span<const std::uint8_t> asBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
