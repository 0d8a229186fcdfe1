// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// Sorting a million colors by every key in both directions against
// std::sort of a million plain integers, on the same random values.
#include "BenchFigures.h"
#include "RandomColors.h"
#include <colorwheel/controls/ColorCompare.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Registers its benchmarks while static objects are initialized, one baseline plus one per method
// and order. Each iteration sorts a fresh copy of one shared list, and every color benchmark is
// paired with the baseline by name through AddRatio.
constexpr std::size_t Count = 1'000'000;

// Built on the first call and shared afterwards, so both sides sort identical values; callers copy
// it because sorting works in place.
const std::vector<TColor>& randomColors() {
    static const std::vector<TColor> colors = cw::bench::RandomPlainColors(Count, 42);
    return colors;
}

void sortPlainInts(benchmark::State& state) {
    for (auto _ : state) {
        // Without a new copy, later iterations would sort an already sorted list. The copy is
        // inside the timed loop here and in sortColors alike.
        std::vector<TColor> colors = randomColors();
        std::sort(colors.begin(), colors.end());
        benchmark::DoNotOptimize(colors.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * Count));
}

void sortColors(benchmark::State& state, TIESortMethod method, TIESortOrder order) {
    for (auto _ : state) {
        std::vector<TColor> colors = randomColors();
        SortColorList(colors, method, order);
        benchmark::DoNotOptimize(colors.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * Count));
}

// Indexed by the numeric value of TIESortMethod, so the order here must follow the enum.
const char* const MethodNames[] = {"None",          "Red",           "Green",        "Blue",
                                   "HSLHue",        "HSLSaturation", "HSLLuminance", "HSVHue",
                                   "HSVSaturation", "HSVValue",      "Cyan",         "Magenta",
                                   "Yellow",        "BlacK",         "Delphi"};

// The lambda runs for its side effects; the bool only gives them an initializer to run in.
const bool registered = [] {
    const std::string anchor = "SortPlainInts";
    benchmark::RegisterBenchmark(anchor.c_str(), sortPlainInts)->Unit(benchmark::kMillisecond);
    for (int m = iesmRed; m <= iesmDelphi; ++m) {
        for (const TIESortOrder order : {iesoAscending, iesoDescending}) {
            const auto method = static_cast<TIESortMethod>(m);
            // Gives names such as SortColors/HSLHue/Descending.
            const std::string name = std::string("SortColors/") + MethodNames[m] +
                                     (order == iesoAscending ? "/Ascending" : "/Descending");
            benchmark::RegisterBenchmark(name.c_str(), sortColors, method, order)
                ->Unit(benchmark::kMillisecond);
            cw::bench::AddRatio(name + " / std::sort of ints", name, anchor, 1.0);
        }
    }
    return true;
}();

} // namespace
