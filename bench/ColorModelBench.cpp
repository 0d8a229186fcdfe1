// Throughput of the color model's hot paths: the HSV grid conversions that
// every wheel rebuild and hue palette run, and the text forms that palette
// lines and hints use.
#include <colorwheel/app/SchemeEngine.h>
#include <colorwheel/color/Color.h>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

void BM_HSVRoundTrip(benchmark::State& state) {
    std::uint32_t c = 0;
    for (auto _ : state) {
        int h, s, v;
        ColorToHSV(static_cast<TColor>(c & 0x00FFFFFF), h, s, v);
        benchmark::DoNotOptimize(HSVToColor(h, s, v));
        c += 0x010305;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HSVRoundTrip);

void BM_HSLRoundTrip(benchmark::State& state) {
    std::uint32_t c = 0;
    for (auto _ : state) {
        double h, s, l;
        ColorToHSL(static_cast<TColor>(c & 0x00FFFFFF), h, s, l);
        benchmark::DoNotOptimize(HSLToColor(h, s, l));
        c += 0x010305;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HSLRoundTrip);

void BM_Scheme(benchmark::State& state) {
    const TCellSet all = CombinationCells(0, TCellSet{});
    TColor base = 0x003C14DC;
    for (auto _ : state) {
        const TWheelColors wheel = WheelColors(base, all, clBtnFace);
        benchmark::DoNotOptimize(ShadeColors(0, wheel[0], all));
        benchmark::DoNotOptimize(HarmonyColors(base));
        base = (base + 0x010305) & 0x00FFFFFF;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Scheme);

// An unnamed value scans the whole name table before the "$" form.
void BM_ColorToPaletteTextUnnamed(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(ColorToPaletteText(0x00123456));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ColorToPaletteTextUnnamed);

void BM_PaletteTextToColor(benchmark::State& state, const char* line) {
    const std::string text = line;
    for (auto _ : state)
        benchmark::DoNotOptimize(PaletteTextToColor(text));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(BM_PaletteTextToColor, FirstName, "clBlack");
BENCHMARK_CAPTURE(BM_PaletteTextToColor, LastName, "clNull");
BENCHMARK_CAPTURE(BM_PaletteTextToColor, Hex, "$00123456");
BENCHMARK_CAPTURE(BM_PaletteTextToColor, Html, "#FF8100");
BENCHMARK_CAPTURE(BM_PaletteTextToColor, Triple, "255 129 0");

} // namespace
