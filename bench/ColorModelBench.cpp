// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// Throughput of the color model's hot paths: the HSV grid conversions that
// every wheel rebuild and hue palette run, the scheme of a base color, and
// the text forms that palette lines and hints use. The colors come in a
// random order, so that neither the branch predictor nor the caches see a
// pattern that real palettes would not have.
#include "RandomColors.h"
#include <colorwheel/app/SchemeEngine.h>
#include <colorwheel/color/Color.h>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr std::size_t Count = 1 << 16;

const std::vector<TColor>& randomColors() {
    static const std::vector<TColor> colors = cw::bench::RandomPlainColors(Count, 23);
    return colors;
}

// Runs Step on every input in turn, one input per iteration.
template <typename Input, typename Step>
void run(benchmark::State& state, const std::vector<Input>& inputs, Step step) {
    std::size_t i = 0;
    for (auto _ : state) {
        step(inputs[i]);
        i = (i + 1) % inputs.size();
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_HSVRoundTrip(benchmark::State& state) {
    run(state, randomColors(), [](TColor c) {
        int h, s, v;
        ColorToHSV(c, h, s, v);
        benchmark::DoNotOptimize(HSVToColor(h, s, v));
    });
}
BENCHMARK(BM_HSVRoundTrip);

void BM_HSLRoundTrip(benchmark::State& state) {
    run(state, randomColors(), [](TColor c) {
        double h, s, l;
        ColorToHSL(c, h, s, l);
        benchmark::DoNotOptimize(HSLToColor(h, s, l));
    });
}
BENCHMARK(BM_HSLRoundTrip);

void BM_Scheme(benchmark::State& state) {
    const TCellSet all = CombinationCells(0, TCellSet{});
    run(state, randomColors(), [&all](TColor base) {
        const TWheelColors wheel = WheelColors(base, all, clBtnFace);
        benchmark::DoNotOptimize(ShadeColors(0, wheel[0], all));
        benchmark::DoNotOptimize(HarmonyColors(base));
    });
}
BENCHMARK(BM_Scheme);

// A random color is almost never named: the whole name table is scanned
// before the "$" form.
void BM_ColorToPaletteText(benchmark::State& state) {
    run(state, randomColors(), [](TColor c) { benchmark::DoNotOptimize(ColorToPaletteText(c)); });
}
BENCHMARK(BM_ColorToPaletteText);

// The random colors written in one text form, then read back.
void BM_PaletteTextToColor(benchmark::State& state, std::string (*form)(TColor)) {
    std::vector<std::string> lines;
    lines.reserve(Count);
    for (const TColor c : randomColors())
        lines.push_back(form(c));
    run(state, lines,
        [](const std::string& line) { benchmark::DoNotOptimize(PaletteTextToColor(line)); });
}

std::string named(TColor c) {
    // The names of the system colors and the named colors, at random.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (int i = 0; i < 31; ++i)
            list.push_back(ColorToPaletteText(static_cast<TColor>(0xFF000000u | i)));
        for (const TColor n : {clBlack, clMaroon, clGreen, clOlive, clNavy, clPurple, clTeal,
                               clGray, clSilver, clRed, clLime, clYellow, clBlue, clFuchsia, clAqua,
                               clWhite, clNone, clCustom, clTransparent})
            list.push_back(ColorToPaletteText(n));
        return list;
    }();
    return names[static_cast<std::uint32_t>(c) % names.size()];
}
std::string hex(TColor c) {
    return ColorToString(c);
}
std::string html(TColor c) {
    const TRGB rgb = ColorToRGBRec(c);
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", rgb.r, rgb.g, rgb.b);
    return text;
}
std::string triple(TColor c) {
    const TRGB rgb = ColorToRGBRec(c);
    return std::to_string(rgb.r) + " " + std::to_string(rgb.g) + " " + std::to_string(rgb.b);
}
BENCHMARK_CAPTURE(BM_PaletteTextToColor, Name, named);
BENCHMARK_CAPTURE(BM_PaletteTextToColor, Hex, hex);
BENCHMARK_CAPTURE(BM_PaletteTextToColor, Html, html);
BENCHMARK_CAPTURE(BM_PaletteTextToColor, Triple, triple);

} // namespace
