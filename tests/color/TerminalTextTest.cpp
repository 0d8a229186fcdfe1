// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// Outside text made safe to print inside a message: nothing a terminal acts
// on survives, every other character does.
#include <colorwheel/color/TerminalText.h>

#include <gtest/gtest.h>

#include <string>

namespace {

struct TCase {
    const char* name;
    std::string text;
    std::string shown;
};

class TerminalText : public ::testing::TestWithParam<TCase> {};

TEST_P(TerminalText, WritesOutWhatATerminalWouldActOn) {
    EXPECT_EQ(cw::terminalText(GetParam().text), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TerminalText,
    ::testing::Values(TCase{"Plain", "Cannot read \"a b.png\": 100% \\ done",
                            "Cannot read \"a b.png\": 100% \\ done"},
                      TCase{"Empty", "", ""},
                      // An escape sequence that clears the screen; a line break that would
                      // split the message.
                      TCase{"Escape", "model \x1B[2J", "model \\x1B[2J"},
                      TCase{"LineBreaks", "one\ntwo\r\nthree\tfour", "one\\ntwo\\r\\nthree\\tfour"},
                      TCase{"OtherControls", std::string("\0\x01\x07\x08\x0B\x0C\x1F\x7F", 8),
                            "\\x00\\x01\\x07\\x08\\x0B\\x0C\\x1F\\x7F"},
                      TCase{"Utf8", "Grün \xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xA8 \xC2\xA0",
                            "Grün \xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xA8 \xC2\xA0"},
                      // C1 controls: U+009B is a control sequence introducer of its own.
                      TCase{"C1Controls",
                            "\xC2\x80 \xC2\x9B"
                            "2J \xC2\x9F",
                            "\\u0080 \\u009B2J \\u009F"},
                      TCase{"StrayBytes",
                            "\x9B"
                            "2J \xFF \xC0\xAF \x80",
                            "\\x9B2J \\xFF \\xC0\\xAF \\x80"},
                      TCase{"CutSequences", "\xE2\x82 \xF0\x9F\x8E", "\\xE2\\x82 \\xF0\\x9F\\x8E"},
                      TCase{"Surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
                      TCase{"OverlongAndPastTheLast",
                            "\xE0\x80\xAF \xF4\x90\x80\x80 \xF5\x80\x80\x80",
                            "\\xE0\\x80\\xAF \\xF4\\x90\\x80\\x80 \\xF5\\x80\\x80\\x80"},
                      TCase{"LargestCharacters", "\xEF\xBF\xBF \xF4\x8F\xBF\xBF",
                            "\xEF\xBF\xBF \xF4\x8F\xBF\xBF"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
