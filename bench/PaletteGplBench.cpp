// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// Throughput of the GIMP palette text: reading and writing a palette of a
// million named colors.
#include <colorwheel/controls/PaletteGpl.h>

#include <benchmark/benchmark.h>

#include <random>

namespace {

// Both benchmarks work on text in memory and prepare their input ahead of the timed loop, so
// generating the palette, and formatting it for the parser, stays out of the measurement. The
// fixed seed repeats the same colors on every run. Rates count bytes of text, not colors.
TGimpPalette randomPalette(std::size_t count) {
    std::mt19937 random(1);
    TGimpPalette palette;
    palette.Name = "Random";
    palette.Colors.resize(count);
    palette.ColorNames.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        palette.Colors[i] =
            MakeRGB(static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random()),
                    static_cast<std::uint8_t>(random()));
        // Names run from "Color 0" to "Color 999999" here, 7 to 12 characters, so line lengths
        // vary.
        palette.ColorNames[i] = "Color " + std::to_string(i);
    }
    return palette;
}

void BM_GplText(benchmark::State& state) {
    const TGimpPalette palette = randomPalette(1'000'000);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = GimpPaletteText(palette);
        // The palette is const, so the last pass's size stands for each pass in the total below.
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_GplText)->Unit(benchmark::kMillisecond);

void BM_GplParse(benchmark::State& state) {
    const std::string text = GimpPaletteText(randomPalette(1'000'000));
    for (auto _ : state) {
        // Declared inside the loop, so freeing the million names is timed too.
        const TGimpPalette palette = ParseGimpPalette(text);
        benchmark::DoNotOptimize(palette.Colors.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_GplParse)->Unit(benchmark::kMillisecond);

} // namespace
