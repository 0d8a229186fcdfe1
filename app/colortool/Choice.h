// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// Options whose value is one of a few words, case ignored, that stand for
// the values of an enumeration.

#include <CLI/CLI.hpp>

#include <string>
#include <utility>
#include <vector>

namespace colortool {

/// A transform for an option of an enumeration type: turns the word into
/// the number of its value, or fails with "no KIND 'word' (a|b|c)".
template <typename Enum>
CLI::Validator ChoiceOf(const std::vector<std::pair<std::string, Enum>>& Choices,
                        const std::string& Kind) {
    std::string names;
    for (const auto& choice : Choices)
        names += (names.empty() ? "" : "|") + choice.first;
    return CLI::Validator(
        [Choices, Kind, names](std::string& Text) {
            for (const auto& [name, value] : Choices)
                if (CLI::detail::to_lower(Text) == name) {
                    Text = std::to_string(static_cast<int>(value));
                    return std::string();
                }
            return "no " + Kind + " '" + Text + "' (" + names + ")";
        },
        names);
}

} // namespace colortool
