// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// Cost per color of the conversions between sRGB bytes and the continuous
// color spaces, and of a scheme in each color model, the colors taken in a
// random order so that neither the branch predictor nor the caches see a
// pattern; and the sweep of all 2^24 byte colors through every space and
// back, which fails the run (an error line in place of its timing) if a
// single color comes back changed.
#include <colorwheel/app/ColorModel.h>
#include <colorwheel/color/CIELab.h>
#include <colorwheel/color/CssColor.h>
#include <colorwheel/color/CssColorSpaces.h>
#include <colorwheel/color/GamutMap.h>
#include <colorwheel/color/OKLab.h>
#include <colorwheel/color/SRGB.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t Count = 1 << 16;

// Random byte colors.
const std::vector<TRGB>& randomColors() {
    static const std::vector<TRGB> colors = [] {
        std::mt19937 random(19);
        std::vector<TRGB> list(Count);
        for (TRGB& c : list) {
            const std::uint32_t v = random();
            c = MakeRGB(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
        }
        return list;
    }();
    return colors;
}

// The same colors already converted to Space, so that the way back is timed alone.
template <typename Space, typename Convert> std::vector<Space> convertedColors(Convert convert) {
    std::vector<Space> list;
    list.reserve(Count);
    for (const TRGB c : randomColors())
        list.push_back(convert(c));
    return list;
}

// Runs Convert on every input in turn, one input per iteration.
template <typename Input, typename Convert>
void run(benchmark::State& state, const std::vector<Input>& inputs, Convert convert) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(convert(inputs[i]));
        i = (i + 1) % inputs.size();
    }
    state.SetItemsProcessed(state.iterations());
}

TXYZ xyzOf(TRGB c) {
    return LinearSRGBToXYZ(RGBToLinearSRGB(c));
}

void BM_RGBToLinearSRGB(benchmark::State& state) {
    run(state, randomColors(), RGBToLinearSRGB);
}
BENCHMARK(BM_RGBToLinearSRGB);

void BM_LinearSRGBToRGB(benchmark::State& state) {
    run(state, convertedColors<TLinearSRGB>(RGBToLinearSRGB),
        [](const TLinearSRGB& c) { return SRGBToRGB(LinearSRGBToSRGB(c)); });
}
BENCHMARK(BM_LinearSRGBToRGB);

void BM_RGBToXYZ(benchmark::State& state) {
    run(state, randomColors(), xyzOf);
}
BENCHMARK(BM_RGBToXYZ);

void BM_XYZToRGB(benchmark::State& state) {
    run(state, convertedColors<TXYZ>(xyzOf),
        [](const TXYZ& c) { return SRGBToRGB(LinearSRGBToSRGB(XYZToLinearSRGB(c))); });
}
BENCHMARK(BM_XYZToRGB);

void BM_RGBToLab(benchmark::State& state) {
    run(state, randomColors(), [](TRGB c) { return ColorToLab(RGBRecToColor(c)); });
}
BENCHMARK(BM_RGBToLab);

void BM_LabToRGB(benchmark::State& state) {
    run(state, convertedColors<TLab>([](TRGB c) { return ColorToLab(RGBRecToColor(c)); }),
        LabToRGB);
}
BENCHMARK(BM_LabToRGB);

void BM_RGBToLCHD50(benchmark::State& state) {
    run(state, randomColors(), [](TRGB c) { return LabToLCH(XYZToLabD50(xyzOf(c))); });
}
BENCHMARK(BM_RGBToLCHD50);

void BM_RGBToOKLab(benchmark::State& state) {
    run(state, randomColors(), [](TRGB c) { return LinearSRGBToOKLab(RGBToLinearSRGB(c)); });
}
BENCHMARK(BM_RGBToOKLab);

void BM_OKLabToRGB(benchmark::State& state) {
    run(state,
        convertedColors<TOKLab>([](TRGB c) { return LinearSRGBToOKLab(RGBToLinearSRGB(c)); }),
        [](const TOKLab& c) { return SRGBToRGB(LinearSRGBToSRGB(OKLabToLinearSRGB(c))); });
}
BENCHMARK(BM_OKLabToRGB);

void BM_RGBToOKLCH(benchmark::State& state) {
    run(state, randomColors(), [](TRGB c) { return ColorToOKLCH(RGBRecToColor(c)); });
}
BENCHMARK(BM_RGBToOKLCH);

// Gamut mapping of colors inside sRGB: the in-gamut test is all it costs.
void BM_OKLCHToRGBInGamut(benchmark::State& state) {
    run(state, convertedColors<TOKLCH>([](TRGB c) { return ColorToOKLCH(RGBRecToColor(c)); }),
        OKLCHToRGB);
}
BENCHMARK(BM_OKLCHToRGBInGamut);

// Gamut mapping of colors outside sRGB: the binary search.
void BM_OKLCHToRGBOutOfGamut(benchmark::State& state) {
    std::mt19937 random(20);
    std::uniform_real_distribution<double> lightness(0.05, 0.95), chroma(0.0, 0.4), hue(0.0, 360.0);
    std::vector<TOKLCH> outside;
    while (outside.size() < Count) {
        const TOKLCH c{lightness(random), chroma(random), hue(random)};
        const TLinearSRGB linear = OKLabToLinearSRGB(OKLCHToOKLab(c));
        if (!InSRGBGamut({linear.r, linear.g, linear.b})) outside.push_back(c);
    }
    run(state, outside, OKLCHToRGB);
}
BENCHMARK(BM_OKLCHToRGBOutOfGamut);

// The CSS text of a color and the reading of it.
void BM_CssOklchText(benchmark::State& state) {
    run(state, randomColors(), [](TRGB c) { return ColorToCssOklch(RGBRecToColor(c)); });
}
BENCHMARK(BM_CssOklchText);

void BM_ParseCssOklch(benchmark::State& state) {
    run(state,
        convertedColors<std::string>([](TRGB c) { return ColorToCssOklch(RGBRecToColor(c)); }),
        [](const std::string& text) { return ParseCssColor(text); });
}
BENCHMARK(BM_ParseCssOklch);

// One rebuild of the window in each model: the wheel, the shades of cell 0
// and the harmonies of a random base.
void BM_Scheme(benchmark::State& state) {
    const auto model = static_cast<TColorModel>(state.range(0));
    const TCellSet all = CombinationCells(0, TCellSet{});
    run(state, randomColors(), [model, &all](TRGB c) {
        const TColor base = RGBRecToColor(c);
        const TWheelColors wheel = WheelColors(model, base, all, clBtnFace);
        return std::pair{ShadeColors(model, 0, wheel[0], all), HarmonyColors(model, base)};
    });
}
BENCHMARK(BM_Scheme)
    ->ArgName("oklch")
    ->Arg(static_cast<int>(TColorModel::HSV))
    ->Arg(static_cast<int>(TColorModel::OKLCH));

// All 2^24 colors there and back through each space; the time is per color.
template <typename Trip> void sweep(benchmark::State& state, Trip trip) {
    std::int64_t changed = 0;
    for (auto _ : state)
        for (std::uint32_t v = 0; v < (1u << 24); ++v) {
            const TRGB c = MakeRGB(v & 0xFF, (v >> 8) & 0xFF, v >> 16);
            if (!(trip(c) == c)) ++changed;
        }
    state.SetItemsProcessed(state.iterations() << 24);
    if (changed != 0)
        state.SkipWithError((std::to_string(changed) + " colors came back changed").c_str());
}

void BM_SweepLabD65(benchmark::State& state) {
    sweep(state, [](TRGB c) { return LabToRGB(ColorToLab(RGBRecToColor(c))); });
}
BENCHMARK(BM_SweepLabD65)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SweepLCHD50(benchmark::State& state) {
    sweep(state, [](TRGB c) {
        const TLCH lch = LabToLCH(XYZToLabD50(xyzOf(c)));
        return SRGBToRGB(LinearSRGBToSRGB(XYZToLinearSRGB(LabD50ToXYZ(LCHToLab(lch)))));
    });
}
BENCHMARK(BM_SweepLCHD50)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SweepOKLabThroughXYZ(benchmark::State& state) {
    sweep(state, [](TRGB c) {
        return SRGBToRGB(LinearSRGBToSRGB(XYZToLinearSRGB(OKLabToXYZ(XYZToOKLab(xyzOf(c))))));
    });
}
BENCHMARK(BM_SweepOKLabThroughXYZ)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SweepOKLCHGamutMapped(benchmark::State& state) {
    sweep(state, [](TRGB c) { return OKLCHToRGB(ColorToOKLCH(RGBRecToColor(c))); });
}
BENCHMARK(BM_SweepOKLCHGamutMapped)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
