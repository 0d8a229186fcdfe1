// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// Throughput of the palette files: saving a JASC-PAL file of a million
// colors with and without the cost of fsync, loading it, and reading ACO
// files of 65,535 named entries as colortool reads them: the usual layout
// (an RGB version 1 section, then a version 2 section with the names) and
// the same with Lab entries.
#include "BenchFigures.h"
#include <colorwheel/controls/PaletteAdobe.h>
#include <colorwheel/controls/PaletteFiles.h>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string tempFile(const fs::path& folder, const std::string& name) {
    return (folder / ("cw-bench-" + std::to_string(::getpid()) + "-" + name)).string();
}

std::string tempFile(const std::string& name) {
    return tempFile(fs::temp_directory_path(), name);
}

TIEArrayOfTRGB randomPalette(std::size_t count) {
    std::mt19937 random(1);
    TIEArrayOfTRGB palette(count);
    for (TRGB& c : palette)
        c = MakeRGB(static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random()),
                    static_cast<std::uint8_t>(random()));
    return palette;
}

// The save replaces the file through fsync. The file system of the
// temporary folder pays for it; tmpfs (/dev/shm) does not, which leaves
// the cost of the text and the writes.
void BM_JascSave(benchmark::State& state) {
    const bool fsyncCosts = state.range(0) != 0;
    if (!fsyncCosts && !fs::is_directory("/dev/shm")) {
        state.SkipWithError("no tmpfs at /dev/shm");
        return;
    }
    const TIEArrayOfTRGB palette = randomPalette(1'000'000);
    const std::string file = fsyncCosts ? tempFile("save.pal") : tempFile("/dev/shm", "save.pal");
    for (auto _ : state)
        WriteJascPalFile(file, palette, false);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fs::file_size(file)));
    fs::remove(file);
}
BENCHMARK(BM_JascSave)->ArgName("fsync")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

std::uintmax_t jascLoadBytes = 0;

void BM_JascLoad(benchmark::State& state) {
    const std::string file = tempFile("load.pal");
    WriteJascPalFile(file, randomPalette(1'000'000), false);
    jascLoadBytes = fs::file_size(file);
    TIEArrayOfTRGB palette;
    for (auto _ : state) {
        ReadJascPalFile(file, palette);
        benchmark::DoNotOptimize(palette.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * jascLoadBytes));
    fs::remove(file);
}
BENCHMARK(BM_JascLoad)->Unit(benchmark::kMillisecond);

const bool jascFigure = cw::bench::AddFigure({"JASC-PAL load of 1,000,000 colors", "MiB/s",
                                              [](const cw::bench::TMedian& median) {
                                                  return static_cast<double>(jascLoadBytes) /
                                                         (1 << 20) / (median("BM_JascLoad") * 1e-9);
                                              },
                                              0, 300});

void word(std::ofstream& out, std::uint16_t w) {
    const char bytes[2] = {static_cast<char>(w >> 8), static_cast<char>(w)};
    out.write(bytes, 2);
}

// 65,535 entries in a version 1 section and again in a version 2 section
// with names such as "Swatch 12345": RGB entries, or Lab entries of every
// lightness and of a and b across their range.
std::string writeAco(bool lab) {
    const std::string file = tempFile(lab ? "lab.aco" : "rgb.aco");
    std::ofstream out(file, std::ios::binary);
    std::mt19937 random(3);
    std::vector<std::array<std::uint16_t, 5>> entries(65535);
    for (auto& e : entries) {
        if (lab)
            e = {7, static_cast<std::uint16_t>(random() % 10001),
                 static_cast<std::uint16_t>(random() % 25501 - 12800),
                 static_cast<std::uint16_t>(random() % 25501 - 12800), 0};
        else
            e = {0, static_cast<std::uint16_t>(random()), static_cast<std::uint16_t>(random()),
                 static_cast<std::uint16_t>(random()), 0};
    }
    for (const int version : {1, 2}) {
        word(out, static_cast<std::uint16_t>(version));
        word(out, static_cast<std::uint16_t>(entries.size()));
        for (std::size_t i = 0; i < entries.size(); ++i) {
            for (const std::uint16_t w : entries[i])
                word(out, w);
            if (version == 1) continue;
            const std::string name = "Swatch " + std::to_string(i);
            word(out, 0);
            word(out, static_cast<std::uint16_t>(name.size() + 1));
            for (const char c : name)
                word(out, static_cast<std::uint16_t>(c));
            word(out, 0);
        }
    }
    return file;
}

void BM_AcoRead(benchmark::State& state) {
    const bool lab = state.range(0) != 0;
    const std::string file = writeAco(lab);
    for (auto _ : state) {
        const TNamedSwatches swatches = ReadAcoFileWithNames(file);
        if (swatches.Names.size() != 65535) state.SkipWithError("names not read");
        benchmark::DoNotOptimize(swatches.Colors.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fs::file_size(file)));
    fs::remove(file);
}
BENCHMARK(BM_AcoRead)->ArgName("lab")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

const bool acoFigures = [] {
    const auto milliseconds = [](std::string name) {
        return [name](const cw::bench::TMedian& median) { return median(name) * 1e-6; };
    };
    cw::bench::AddFigure({"ACO of 65,535 RGB entries with names (sections 1 + 2)", "ms",
                          milliseconds("BM_AcoRead/lab:0"), 3});
    cw::bench::AddFigure({"ACO of 65,535 Lab entries with names (sections 1 + 2)", "ms",
                          milliseconds("BM_AcoRead/lab:1"), 4});
    return true;
}();

} // namespace
