// Sorting a million colors by a color-model key against sorting a million
// plain integers: the key-precomputing sort should cost a small factor more.
#include "controls/ColorCompare.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

constexpr std::size_t Count = 1'000'000;

std::vector<TColor> RandomColors() {
    std::mt19937 random(42);
    std::vector<TColor> colors(Count);
    for (TColor& c : colors)
        c = static_cast<TColor>(random() & 0xFFFFFF);
    return colors;
}

void BM_SortPlainInts(benchmark::State& state) {
    const std::vector<TColor> input = RandomColors();
    for (auto _ : state) {
        std::vector<TColor> colors = input;
        std::sort(colors.begin(), colors.end());
        benchmark::DoNotOptimize(colors.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * Count));
}
BENCHMARK(BM_SortPlainInts)->Unit(benchmark::kMillisecond);

void BM_SortColors(benchmark::State& state) {
    const auto method = static_cast<TIESortMethod>(state.range(0));
    const std::vector<TColor> input = RandomColors();
    for (auto _ : state) {
        std::vector<TColor> colors = input;
        SortColorList(colors, method, iesoAscending);
        benchmark::DoNotOptimize(colors.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * Count));
}
BENCHMARK(BM_SortColors)
    ->ArgName("method")
    ->Arg(iesmHSLHue)
    ->Arg(iesmHSVHue)
    ->Arg(iesmRed)
    ->Arg(iesmDelphi)
    ->Unit(benchmark::kMillisecond);

} // namespace
