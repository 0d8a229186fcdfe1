// Throughput of the palette files: saving and loading a JASC-PAL file of a
// million colors, reading an ACO file of 65,535 named entries.
#include <colorwheel/controls/PaletteFiles.h>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string TempFile(const std::string& name) {
    return (fs::temp_directory_path() / ("cw-bench-" + std::to_string(::getpid()) + "-" + name))
        .string();
}

TIEArrayOfTRGB RandomPalette(std::size_t count) {
    std::mt19937 random(1);
    TIEArrayOfTRGB palette(count);
    for (TRGB& c : palette)
        c = MakeRGB(static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random()),
                    static_cast<std::uint8_t>(random()));
    return palette;
}

void BM_JascSave(benchmark::State& state) {
    const TIEArrayOfTRGB palette = RandomPalette(1'000'000);
    const std::string file = TempFile("save.pal");
    for (auto _ : state)
        WriteJascPalFile(file, palette, false);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fs::file_size(file)));
    fs::remove(file);
}
BENCHMARK(BM_JascSave)->Unit(benchmark::kMillisecond);

void BM_JascLoad(benchmark::State& state) {
    const std::string file = TempFile("load.pal");
    WriteJascPalFile(file, RandomPalette(1'000'000), false);
    TIEArrayOfTRGB palette;
    for (auto _ : state) {
        ReadJascPalFile(file, palette);
        benchmark::DoNotOptimize(palette.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fs::file_size(file)));
    fs::remove(file);
}
BENCHMARK(BM_JascLoad)->Unit(benchmark::kMillisecond);

void Word(std::ofstream& out, std::uint16_t w) {
    const char bytes[2] = {static_cast<char>(w >> 8), static_cast<char>(w)};
    out.write(bytes, 2);
}

// Version 2, 65,535 entries cycling through the color spaces, each named.
std::string WriteAco() {
    const std::string file = TempFile("read.aco");
    std::ofstream out(file, std::ios::binary);
    std::mt19937 random(3);
    const std::uint16_t spaces[] = {0, 1, 2, 7, 8, 9};
    Word(out, 2);
    Word(out, 65535);
    for (int i = 0; i < 65535; ++i) {
        Word(out, spaces[i % 6]);
        for (int k = 0; k < 4; ++k)
            Word(out, static_cast<std::uint16_t>(random()));
        const std::u16string name = u"Swatch " + std::u16string(1, char16_t(u'A' + i % 26));
        Word(out, 0);
        Word(out, static_cast<std::uint16_t>(name.size() + 1));
        for (const char16_t u : name)
            Word(out, static_cast<std::uint16_t>(u));
        Word(out, 0);
    }
    return file;
}

void BM_AcoRead(benchmark::State& state) {
    const std::string file = WriteAco();
    std::vector<std::string> names;
    TIEArrayOfTRGB palette;
    for (auto _ : state) {
        ReadAcoFile(file, palette, state.range(0) ? &names : nullptr);
        benchmark::DoNotOptimize(palette.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fs::file_size(file)));
    fs::remove(file);
}
BENCHMARK(BM_AcoRead)->ArgName("names")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
