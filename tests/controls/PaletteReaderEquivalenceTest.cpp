// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// The palette readers against their plain forms on large random inputs:
// the one-pass JASC-PAL reader against the line-by-line rule, each reader
// fed in pieces against the same bytes at once, a file read in pieces
// against the bytes in memory. Colors, names and error messages agree.
#include <colorwheel/controls/PaletteAco_p.h>
#include <colorwheel/controls/PaletteAdobe.h>
#include <colorwheel/controls/PaletteFiles.h>
#include <colorwheel/controls/PaletteGpl_p.h>
#include <colorwheel/controls/PaletteJasc_p.h>

#include "PaletteCoreTestSupport.h"
#include "tests/TestFolder.h"
#include <colorwheel/color/AsciiText.h>
#include <colorwheel/color/CIELab.h>
#include <colorwheel/color/ColorText.h>
#include <colorwheel/color/Exceptions.h>
#include <colorwheel/color/SRGB.h>

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <random>

namespace {

using Bytes = std::vector<std::uint8_t>;

struct TOutcome {
    TIEArrayOfTRGB Colors;
    std::vector<std::string> Names;
    std::optional<std::string> Error;
    bool operator==(const TOutcome&) const = default;
};

std::ostream& operator<<(std::ostream& os, const TOutcome& o) {
    os << o.Colors.size() << " colors, " << o.Names.size() << " names";
    if (o.Error) os << ", error \"" << *o.Error << "\"";
    return os;
}

template <typename Read> TOutcome outcomeOf(Read&& readInto) {
    TOutcome outcome;
    try {
        readInto(outcome);
    } catch (const Exception& e) {
        outcome = {};
        outcome.Error = e.Message();
    }
    return outcome;
}

std::span<const std::uint8_t> bytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Pieces of 1 to maxPiece bytes, as a file or a pipe might deliver them.
template <typename Feed>
void feedInPieces(std::string_view text, std::mt19937& random, std::size_t maxPiece, Feed&& f) {
    while (!text.empty()) {
        const std::size_t length =
            std::min(text.size(), std::uniform_int_distribution<std::size_t>(1, maxPiece)(random));
        f(text.substr(0, length));
        text.remove_prefix(length);
    }
}

std::string pick(std::mt19937& random, const std::vector<std::string>& choices) {
    return choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random)];
}

// ---- JASC-PAL ----

// The reading rule as a sequence of plain steps: split into lines, trim the
// line, split it at spaces (the blanks after a space belong to it), trim each
// part and parse it whole with TryStrToInt.
TOutcome lineByLineJasc(std::string_view text) {
    return outcomeOf([&](TOutcome& out) {
        while (!text.empty()) {
            const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
            const std::string_view line = cw::ascii::trimmed(text.substr(0, end));
            text.remove_prefix(std::min(end + 1, text.size()));
            std::vector<std::string_view> parts;
            for (std::size_t i = 0; i < line.size();) {
                const std::size_t space = std::min(line.find(' ', i), line.size());
                parts.push_back(cw::ascii::trimmed(line.substr(i, space - i)));
                for (i = space; i < line.size() && cw::ascii::isSpace(line[i]);)
                    ++i;
            }
            if (parts.size() != 3) continue;
            std::uint8_t channel[3];
            for (std::size_t k = 0; k < 3; ++k) {
                int value = 0;
                if (!TryStrToInt(std::string(parts[k]), value))
                    throw EIEException("Invalid content within JASC PAL file");
                channel[k] = static_cast<std::uint8_t>(value);
            }
            out.Colors.push_back(MakeRGB(channel[0], channel[1], channel[2]));
        }
    });
}

// The given number of lines of zero to five parts: numbers of every form the integer syntax
// knows and of forms just outside it, joined by blanks of every kind, now
// and then with a stray character, rarely with one in a color line.
std::string randomJascText(std::mt19937& random, std::size_t lines) {
    const std::vector<std::string> numbers{
        "0",          "7",          "42",          "255",         "256",        "999",
        "1000",       "-1",         "+5",          "-0",          "007",        "0000000000000012",
        "2147483647", "2147483648", "-2147483648", "-2147483649", "4294967296", "$FF",
        "$ffffffff",  "$100000000", "x1F",         "X7",          "0x1f",       "0XAB",
        "-0x10",      "+$80",       "00x5",        "0x",          "$",          "x",
        "+",          "-",          "+-1",         "1.5",         "1e3",        "12a",
        "0x0x1",      "99999999999"};
    // Separators hold a space; blanks without one join two parts into one.
    const std::vector<std::string> separators{" ", " ", " ", "  ", " \t", "\t ", "\f ", " \v\t "};
    const std::vector<std::string> blanks{" ", "\t", "\v", "\f", " \t "};
    const std::vector<std::string> ends{"\r\n", "\r\n", "\n", "\r", "\n\n", "\r\r\n"};
    std::bernoulli_distribution rare(0.0004), sometimes(0.1);
    std::uniform_int_distribution<int> partCount(0, 5);
    std::string text;
    for (std::size_t line = 0; line < lines; ++line) {
        if (sometimes(random)) text += pick(random, blanks);
        const int parts = sometimes(random) ? partCount(random) : 3;
        for (int k = 0; k < parts; ++k) {
            if (k > 0) text += pick(random, rare(random) ? blanks : separators);
            // Color lines hold plain numbers but for a rare other form, so
            // that a long text reads to its end now and then.
            const bool plain = parts == 3 && !rare(random);
            text += plain ? std::to_string(random() % 1000) : pick(random, numbers);
        }
        if (sometimes(random)) text += pick(random, blanks);
        if (rare(random))
            text += pick(random,
                         {"JASC-PAL", "0100", "#", std::string(1, '\0'), "\x80", "\xEF\xBB\xBF"});
        text += pick(random, ends);
    }
    return text;
}

TEST(JascOnePass, ReadsLikeTheLineByLineRuleOnRandomTexts) {
    std::mt19937 random(17);
    int failed = 0;
    for (int round = 0; round < 200; ++round) {
        // The first byte is no byte-order mark: the rule reads plain text.
        const std::string text = "\n" + randomJascText(random, 1 + random() % 2000);
        const TOutcome expected = lineByLineJasc(text);
        failed += expected.Error.has_value();
        const TOutcome atOnce =
            outcomeOf([&](TOutcome& out) { ParseJascPal(bytesOf(text), out.Colors); });
        ASSERT_EQ(atOnce, expected) << "round " << round;
        const TOutcome inPieces = outcomeOf([&](TOutcome& out) {
            cw::palettefiles::TJascPalReader reader;
            feedInPieces(text, random, 1 + random() % 64,
                         [&](std::string_view piece) { reader.Feed(bytesOf(piece)); });
            out.Colors = reader.Finish();
        });
        ASSERT_EQ(inPieces, expected) << "round " << round;
    }
    // Both kinds of text were there.
    EXPECT_GT(failed, 20);
    EXPECT_LT(failed, 180);
}

TEST(JascOnePass, EveryNumberFormAgreesWithTryStrToInt) {
    const std::vector<std::string> forms{"0",
                                         "-0",
                                         "+0",
                                         "00",
                                         "0x",
                                         "0X",
                                         "0x0",
                                         "$",
                                         "$0",
                                         "$-1",
                                         "x",
                                         "X",
                                         "-x1",
                                         "+X1",
                                         "-$1",
                                         "--1",
                                         "+-1",
                                         "1-",
                                         "2147483647",
                                         "2147483648",
                                         "-2147483648",
                                         "-2147483649",
                                         "4294967295",
                                         "4294967296",
                                         "$FFFFFFFF",
                                         "$100000000",
                                         "0xFFFFFFFF",
                                         "-0xFFFFFFFF",
                                         "0x100000000",
                                         "000000000000000000002147483647",
                                         "$0000000000000000000FF",
                                         "0x0x1",
                                         "00x1",
                                         "1x",
                                         "a",
                                         "fF",
                                         "$fF",
                                         "12.0",
                                         "\x80",
                                         std::string("1\0", 2)};
    for (const std::string& form : forms) {
        const std::string text = "1 " + form + " 2\n";
        ASSERT_EQ(outcomeOf([&](TOutcome& out) { ParseJascPal(bytesOf(text), out.Colors); }),
                  lineByLineJasc(text))
            << form;
    }
}

// ---- GIMP ----

// Headers with and without the byte-order mark, the name and columns lines,
// comments, blank lines and color lines of every spacing, with or without
// names, a rare line that is none of these, and every kind of line end.
std::string randomGimpText(std::mt19937& random, std::size_t lines) {
    const std::vector<std::string> ends{"\n", "\n", "\r\n", "\r", "\r\r\n", "\n\r"};
    const std::vector<std::string> blanks{" ", "  ", "\t", " \t ", "\v", "\f"};
    std::bernoulli_distribution rare(0.0005), sometimes(0.1);
    std::string text = pick(random, {"GIMP Palette", "\xEF\xBB\xBFGIMP Palette", "  GIMP Palette\t",
                                     "\xEF\xBBGIMP Palette"});
    for (std::size_t line = 0; line < lines; ++line) {
        text += pick(random, ends);
        if (sometimes(random)) text += pick(random, blanks);
        if (rare(random)) {
            text += pick(random, {"1 2", "256 0 0", "-1 2 3", "1 2 3x", "Colors", "Columns: 300",
                                  "Columns: x"});
        } else if (sometimes(random)) {
            text += pick(random, {"# a comment", "#", "", "Name: Palette " + std::to_string(line),
                                  "Name:", "Columns: " + std::to_string(random() % 257)});
        } else {
            for (int k = 0; k < 3; ++k)
                text += (k ? pick(random, blanks) : "") + std::to_string(random() % 256);
            if (!sometimes(random)) text += pick(random, blanks) + "name " + std::to_string(line);
        }
        if (sometimes(random)) text += pick(random, blanks);
    }
    if (sometimes(random)) text += pick(random, ends);
    return text;
}

TOutcome gimpOutcome(const std::function<TGimpPalette()>& read) {
    return outcomeOf([&](TOutcome& out) {
        TGimpPalette palette = read();
        out.Colors = std::move(palette.Colors);
        out.Names = std::move(palette.ColorNames);
        out.Names.push_back("Name: " + palette.Name);
        out.Names.push_back("Columns: " + std::to_string(palette.Columns));
    });
}

TEST(GimpInPieces, ReadsLikeTheWholeTextOnRandomTexts) {
    std::mt19937 random(23);
    TestFolder dir("cw-gimp-pieces");
    int failed = 0;
    for (int round = 0; round < 100; ++round) {
        const std::string text = randomGimpText(random, 1 + random() % 2500);
        const TOutcome whole = gimpOutcome([&] { return ParseGimpPalette(text); });
        failed += whole.Error.has_value();
        const TOutcome inPieces = gimpOutcome([&] {
            cw::palettefiles::TGimpPaletteReader reader;
            feedInPieces(text, random, 1 + random() % 200,
                         [&](std::string_view piece) { reader.Feed(piece); });
            return reader.Finish();
        });
        ASSERT_EQ(inPieces, whole) << "round " << round;
        if (round % 10 == 0) {
            std::ofstream(dir.File("p.gpl"), std::ios::binary) << text;
            ASSERT_EQ(gimpOutcome([&] { return ReadGimpPaletteFile(dir.File("p.gpl")); }), whole)
                << "round " << round;
        }
    }
    EXPECT_GT(failed, 10);
    EXPECT_LT(failed, 90);
}

// ---- ACO and ASE from files ----

// Swatches whose names, some of tens of thousands of units, some beyond the
// BMP, cross the pieces in which a file is read.
TNamedSwatches randomSwatches(std::mt19937& random) {
    TNamedSwatches swatches;
    const std::size_t count = 1 + random() % 100;
    for (std::size_t i = 0; i < count; ++i) {
        swatches.Colors.push_back(MakeRGB(static_cast<std::uint8_t>(random()),
                                          static_cast<std::uint8_t>(random()),
                                          static_cast<std::uint8_t>(random())));
        std::string name;
        const std::size_t length = random() % 10 == 0 ? random() % 20000 : random() % 20;
        for (std::size_t k = 0; k < length; ++k)
            name += random() % 50 == 0 ? "\xF0\x9F\x8E\xA8" : std::string(1, 'a' + random() % 26);
        swatches.Names.push_back(name);
    }
    return swatches;
}

// The bytes as written, cut short, with bytes changed, or with a count or
// length word made large.
std::string damaged(std::string bytes, std::mt19937& random) {
    switch (random() % 4) {
    case 0:
        return bytes;
    case 1:
        return bytes.substr(0, random() % bytes.size());
    case 2:
        for (int k = 0; k < 3; ++k)
            bytes[random() % bytes.size()] = static_cast<char>(random());
        return bytes;
    default: {
        const std::size_t at = random() % (bytes.size() - 1);
        bytes[at] = bytes[at + 1] = '\xFF';
        return bytes;
    }
    }
}

TOutcome swatchesOutcome(const std::function<TNamedSwatches()>& read) {
    return outcomeOf([&](TOutcome& out) {
        TNamedSwatches swatches = read();
        out.Colors = std::move(swatches.Colors);
        out.Names = std::move(swatches.Names);
    });
}

TEST(AdobeFilesInPieces, ReadLikeTheSameBytesInMemoryOnRandomFiles) {
    std::mt19937 random(29);
    TestFolder dir("cw-adobe-pieces");
    const std::string aco = dir.File("s.aco"), ase = dir.File("s.ase");
    int failed = 0;
    for (int round = 0; round < 30; ++round) {
        const TNamedSwatches swatches = randomSwatches(random);
        const std::string acoBytes = damaged(AcoBytes(swatches), random);
        const std::string aseBytes = damaged(AseBytes(swatches), random);
        std::ofstream(aco, std::ios::binary) << acoBytes;
        std::ofstream(ase, std::ios::binary) << aseBytes;
        const TOutcome fromMemory =
            swatchesOutcome([&] { return ParseAcoWithNames(bytesOf(acoBytes)); });
        ASSERT_EQ(swatchesOutcome([&] { return ReadAcoFileWithNames(aco); }), fromMemory)
            << "round " << round;
        const auto firstSection = [&](auto read) {
            return swatchesOutcome([&] {
                TNamedSwatches first;
                read(first);
                return first;
            });
        };
        ASSERT_EQ(firstSection([&](TNamedSwatches& s) { ReadAcoFile(aco, s.Colors, &s.Names); }),
                  firstSection(
                      [&](TNamedSwatches& s) { ParseAco(bytesOf(acoBytes), s.Colors, &s.Names); }))
            << "round " << round;
        const TOutcome aseFromMemory = swatchesOutcome([&] { return ParseAse(bytesOf(aseBytes)); });
        failed += aseFromMemory.Error.has_value();
        ASSERT_EQ(swatchesOutcome([&] { return ReadAseFile(ase); }), aseFromMemory)
            << "round " << round;
    }
    // Damaged files were among them.
    EXPECT_GT(failed, 5);
}

// ---- ACO Lab ----

std::uint8_t curveByte(double linear) {
    return SRGBToRGB(LinearSRGBToSRGB({linear, linear, linear})).r;
}

// Each byte begins within a few steps of a double of where the inverse
// curve puts it; every double near there gets the byte of the curve.
TEST(AcoLabFastPath, EveryLinearValueNearWhereABytesBeginsGetsTheByteOfTheCurve) {
    for (int k = 1; k < 256; ++k) {
        double linear = DecodeSRGBChannel((k - 0.5) / 255.0);
        for (int step = 0; step < 1024; ++step)
            linear = std::nextafter(linear, 0.0);
        for (int step = 0; step < 2048; ++step, linear = std::nextafter(linear, 2.0))
            ASSERT_EQ(cw::palettefiles::LinearSRGBChannelToByte(linear), curveByte(linear))
                << "byte " << k << ", linear " << linear;
    }
    std::mt19937_64 random(5);
    std::uniform_real_distribution<double> linear(-0.1, 1.1);
    for (int i = 0; i < 1'000'000; ++i) {
        const double l = linear(random);
        ASSERT_EQ(cw::palettefiles::LinearSRGBChannelToByte(l), curveByte(l)) << l;
    }
    for (const double l :
         {0.0, -0.0, 1.0, 1e-300, -1e-300, 0.0031308, 1.0 - 1e-16, 1e300, std::nan("")})
        EXPECT_EQ(cw::palettefiles::LinearSRGBChannelToByte(l), curveByte(l)) << l;
}

// The Lab colors of ASE files: any doubles, in the range of the fast path
// and out of it, and grays right where a byte begins, where the fast path
// must leave the color to LabToRGB.
TEST(LabFastPath, LabToPackedRGBGivesTheBytesOfLabToRGBForAnyLabColor) {
    const auto check = [](const TLab& lab) {
        const TRGB fast = cw::palettefiles::UnpackRGB(cw::palettefiles::LabToPackedRGB(lab));
        return fast == LabToRGB(lab)
                   ? ::testing::AssertionSuccess()
                   : ::testing::AssertionFailure() << lab.L << " " << lab.a << " " << lab.b;
    };
    const auto grayGreen = [](double l) { return LabToRGB({l, 0.0, 0.0}).g; };
    for (int k = 1; k < 256; ++k) {
        // The first lightness whose gray has green byte k: the positive
        // doubles order like their bits.
        std::uint64_t below = 0, reaches = std::bit_cast<std::uint64_t>(100.0);
        while (reaches - below > 1) {
            const std::uint64_t middle = below + (reaches - below) / 2;
            (grayGreen(std::bit_cast<double>(middle)) >= k ? reaches : below) = middle;
        }
        double l = std::bit_cast<double>(reaches);
        for (int step = 0; step < 256; ++step)
            l = std::nextafter(l, 0.0);
        for (int step = 0; step < 512; ++step, l = std::nextafter(l, 101.0))
            ASSERT_TRUE(check({l, 0.0, 0.0})) << "byte " << k;
    }
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> lightness(-10.0, 110.0), ab(-140.0, 140.0);
    for (int i = 0; i < 300'000; ++i)
        ASSERT_TRUE(check({lightness(random), ab(random), ab(random)}));
    const double nan = std::nan(""), infinity = std::numeric_limits<double>::infinity();
    for (const TLab& lab :
         {TLab{0, 0, 0}, TLab{100, 0, 0}, TLab{100, 128, -128}, TLab{0, -128, 128},
          TLab{50, 128.0000001, 0}, TLab{nan, 0, 0}, TLab{50, nan, 0}, TLab{50, 0, -infinity},
          TLab{infinity, 0, 0}, TLab{-1e-300, 0, 0}})
        EXPECT_TRUE(check(lab));
}

TEST(AcoLabFastPath, GivesTheBytesOfLabToRGBForEveryKindOfEntry) {
    const auto check = [](std::uint16_t l, std::uint16_t a, std::uint16_t b) {
        const TRGB fast = AcoColorToRGB(7, l, a, b, 0);
        const TRGB slow = LabToRGB(cw::palettefiles::AcoLab(l, a, b));
        return fast == slow ? ::testing::AssertionSuccess()
                            : ::testing::AssertionFailure()
                                  << l << " " << static_cast<std::int16_t>(a) << " "
                                  << static_cast<std::int16_t>(b);
    };
    // Every L of the range with neutral, extreme and out-of-range a and b.
    for (std::uint16_t l = 0; l <= 10100; ++l)
        for (const int ab : {0, 12700, -12800, 32767, -32768, 3000, -4567})
            ASSERT_TRUE(check(l, static_cast<std::uint16_t>(ab), static_cast<std::uint16_t>(-ab)));
    std::mt19937 random(9);
    for (int i = 0; i < 300'000; ++i)
        ASSERT_TRUE(check(static_cast<std::uint16_t>(random() % 10001),
                          static_cast<std::uint16_t>(random()),
                          static_cast<std::uint16_t>(random())));
}

} // namespace
