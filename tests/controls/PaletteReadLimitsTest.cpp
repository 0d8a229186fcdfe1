// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// The palette readers on files that are huge, sparse, endless or growing:
// each reads only what its format needs, refuses what lies past 1 GiB or
// what a file gains while it is read, and never waits on a pipe.
#include <colorwheel/controls/PaletteAdobe.h>
#include <colorwheel/controls/PaletteFileIO_p.h>
#include <colorwheel/controls/PaletteFiles.h>
#include <colorwheel/controls/PaletteGpl.h>

#include "PaletteCoreTestSupport.h"
#include "tests/TestFolder.h"
#include <colorwheel/color/Exceptions.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using cw::palettefiles::MaxPaletteFileBytes;

constexpr std::uint64_t GiB = std::uint64_t{1} << 30;

// An ASE color block: the name "c", RGB 1 0 0, a global color.
std::string aseColorBlock() {
    return bigEndianWords({1, 0, 22, 2, 'c', 0}) + "RGB " +
           bigEndianWords({0x3F80, 0, 0, 0, 0, 0, 0});
}

class ReadLimits : public ::testing::Test {
protected:
    std::string File(const std::string& name) const { return fDir.File(name); }

    // A file of Bytes, then a hole up to Size bytes; skips the test where the
    // file system holds no file that large.
    std::string Sparse(const std::string& name, const std::string& bytes, std::uint64_t size) {
        const std::string file = fDir.Write(name, bytes);
        if (::truncate(file.c_str(), static_cast<off_t>(size)) != 0)
            fSkip = "no sparse file of " + std::to_string(size) + " bytes: " + std::strerror(errno);
        return file;
    }

    TestFolder fDir{"cw-read-limits"};
    std::string fSkip;
};

std::string tooLarge(const std::string& file) {
    return "Cannot read file \"" + file + "\": File too large (palette files are read up to 1 GiB)";
}

std::string grew(const std::string& file) {
    return "Cannot read file \"" + file + "\": it grew while being read";
}

// Each reader of the library, by the name of its format.
const std::vector<std::pair<const char*, std::function<void(const std::string&)>>> Readers{
    {"JASC-PAL",
     [](const std::string& f) {
         TIEArrayOfTRGB p;
         ReadJascPalFile(f, p);
     }},
    {"ACT",
     [](const std::string& f) {
         TIEArrayOfTRGB p;
         ReadActFile(f, p);
     }},
    {"ACO",
     [](const std::string& f) {
         TIEArrayOfTRGB p;
         ReadAcoFile(f, p);
     }},
    {"ACO with names", [](const std::string& f) { ReadAcoFileWithNames(f); }},
    {"ASE", [](const std::string& f) { ReadAseFile(f); }},
    {"GIMP", [](const std::string& f) { ReadGimpPaletteFile(f); }},
};

TEST_F(ReadLimits, SparseBinaryFilesAreReadOnlyAsFarAsTheirHeaderSays) {
    // 20 GiB with an empty palette, 2 TiB with two entries and 65,535 zero
    // entries: a few bytes or a megabyte are read, not the hole.
    const std::string empty = Sparse("empty.aco", bigEndianWords({1, 0}), 20 * GiB);
    const std::string two = Sparse(
        "two.aco", bigEndianWords({1, 2, 0, 0xFF00, 0, 0, 0, 8, 10000, 0, 0, 0}), 2048 * GiB);
    const std::string zeros = Sparse("zeros.aco", bigEndianWords({2, 65535}), 2048 * GiB);
    const std::string ase =
        Sparse("one.ase", "ASEF" + bigEndianWords({1, 0, 0, 1}) + aseColorBlock(), 2048 * GiB);
    if (!fSkip.empty()) GTEST_SKIP() << fSkip;
    TIEArrayOfTRGB palette;
    ReadAcoFile(empty, palette);
    EXPECT_TRUE(palette.empty());
    EXPECT_TRUE(ReadAcoFileWithNames(empty).Colors.empty());
    const TNamedSwatches named = ReadAcoFileWithNames(two);
    EXPECT_EQ(named.Colors, (TIEArrayOfTRGB{MakeRGB(255, 0, 0), MakeRGB(255, 255, 255)}));
    EXPECT_TRUE(named.Names.empty());
    std::vector<std::string> names;
    ReadAcoFile(zeros, palette, &names);
    EXPECT_EQ(palette, TIEArrayOfTRGB(65535, MakeRGB(0, 0, 0)));
    EXPECT_EQ(names, std::vector<std::string>(65535));
    const TNamedSwatches swatches = ReadAseFile(ase);
    EXPECT_EQ(swatches.Colors, TIEArrayOfTRGB{MakeRGB(255, 0, 0)});
    EXPECT_EQ(swatches.Names, std::vector<std::string>{"c"});
}

TEST_F(ReadLimits, TextFilesLargerThan1GiBAreRefusedBeforeAnyRead) {
    const std::string jasc = Sparse("big.pal", "JASC-PAL\r\n0100\r\n1\r\n1 2 3\r\n", 2 * GiB);
    const std::string gimp = Sparse("big.gpl", "GIMP Palette\n1 2 3\n", 2 * GiB);
    if (!fSkip.empty()) GTEST_SKIP() << fSkip;
    TIEArrayOfTRGB palette;
    EXPECT_EQ(messageOf([&] { LoadPaletteFile(jasc, iepfJascPal, nullptr, palette); }),
              tooLarge(jasc));
    EXPECT_EQ(messageOf([&] { ReadGimpPaletteFile(gimp); }), tooLarge(gimp));
    try {
        ReadGimpPaletteFile(gimp);
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.ErrorCode(), EFBIG);
    }
}

TEST_F(ReadLimits, TheLimitIsExactly1GiB) {
    const std::string at = Sparse("at.pal", "", MaxPaletteFileBytes);
    const std::string above = Sparse("above.pal", "", MaxPaletteFileBytes + 1);
    if (!fSkip.empty()) GTEST_SKIP() << fSkip;
    EXPECT_EQ(MaxPaletteFileBytes, GiB);
    cw::palettefiles::TPaletteFile(at).RequireWithinLimit();
    EXPECT_EQ(messageOf([&] { cw::palettefiles::TPaletteFile(above).RequireWithinLimit(); }),
              tooLarge(above));
}

TEST_F(ReadLimits, WritersRefuseFilesLargerThanTheReadersTake) {
    cw::palettefiles::RequireReadableSize(MaxPaletteFileBytes);
    EXPECT_EQ(messageOf([] { cw::palettefiles::RequireReadableSize(MaxPaletteFileBytes + 1); }),
              "Palette too large for one file: 1073741825 bytes (palette files are read up to "
              "1 GiB)");
}

// A binary format may point past its limit with block lengths: the reader
// stops there instead of reading or skipping on.
TEST_F(ReadLimits, BinaryReadersRefuseToGoPast1GiB) {
    // A block of 4 GiB - 1 that is no color, then the color: the file holds
    // both blocks, but the second starts past the limit.
    const std::string skipped = bigEndianWords({0xC001, 0xFFFF, 0xFFFF});
    const std::string file =
        Sparse("far.ase", "ASEF" + bigEndianWords({1, 0, 0, 2}) + skipped, 6 * GiB);
    if (!fSkip.empty()) GTEST_SKIP() << fSkip;
    EXPECT_EQ(messageOf([&] { ReadAseFile(file); }), tooLarge(file));
    // A file that ends inside such a block is cut short, whatever its size.
    const std::string cut =
        Sparse("cut.ase", "ASEF" + bigEndianWords({1, 0, 0, 1}) + skipped, 2 * GiB);
    if (!fSkip.empty()) GTEST_SKIP() << fSkip;
    EXPECT_EQ(messageOf([&] { ReadAseFile(cut); }), "Read beyond end of file");
}

// /proc files report a size of 0 and deliver text, without end for some
// (pagemap): every reader refuses them at the first byte.
TEST_F(ReadLimits, ProcFilesAreFilesThatGrowWhileRead) {
    for (const std::string file : {"/proc/self/pagemap", "/proc/self/status"}) {
        struct stat st {};
        if (::stat(file.c_str(), &st) != 0) GTEST_SKIP() << "no " << file;
        for (const auto& [format, read] : Readers)
            EXPECT_EQ(messageOf([&, &read = read] { read(file); }), grew(file)) << format;
    }
}

TEST_F(ReadLimits, AFileThatGrowsWhileReadIsRefused) {
    const std::string file = File("growing.pal");
    writeFile(file, std::string(100000, '\n') + "1 2 3\n");
    std::size_t pieces = 0;
    const auto append = [&](std::span<const std::uint8_t>) {
        if (pieces++ == 0) std::ofstream(file, std::ios::binary | std::ios::app) << "4 5 6\n";
    };
    EXPECT_EQ(messageOf([&] { cw::palettefiles::ReadFileInPieces(file, append); }), grew(file));
    EXPECT_EQ(pieces, 2u) << "the bytes it had when opened are read";
}

TEST_F(ReadLimits, FifosAreRefusedWithoutWaitingForAWriter) {
    const std::string fifo = File("pipe.pal");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0) << std::strerror(errno);
    for (const auto& [format, read] : Readers)
        EXPECT_EQ(messageOf([&, &read = read] { read(fifo); }),
                  "Cannot open file \"" + fifo + "\": " + std::strerror(EINVAL))
            << format;
}

TEST_F(ReadLimits, GimpLinesLongerThan1MiBAreRefused) {
    const std::string name(std::size_t{1} << 20, 'n');
    const std::string longest = "GIMP Palette\n1 2 3 " + name.substr(6) + "\n";
    EXPECT_EQ(ParseGimpPalette(longest).ColorNames, std::vector<std::string>{name.substr(6)});
    EXPECT_EQ(messageOf([&] { ParseGimpPalette("GIMP Palette\n\n1 2 3 " + name.substr(5)); }),
              "Invalid content within GIMP palette file (line 3: longer than 1 MiB)");
    EXPECT_EQ(messageOf([&] { ParseGimpPalette("GIMP Palette\n#" + name + "\n"); }),
              "Invalid content within GIMP palette file (line 2: longer than 1 MiB)");
}

} // namespace
