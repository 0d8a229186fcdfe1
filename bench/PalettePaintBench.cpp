// One paint pass of the palette: the application's 80-color wheel, and a
// 1,000,000-color palette of the same size scrolled to its middle. A pass
// walks only the visible rows, so the two should cost about the same.
#include <colorwheel/controls/iexColorPalette.h>
#include <colorwheel/platform/GlobalSettings.h>

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <benchmark/benchmark.h>

namespace {
void EnsureApplication() {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int Argc = 1;
    static char Name[] = "palette_paint_bench";
    static char* Argv[] = {Name, nullptr};
    static QApplication Instance(Argc, Argv);
}

/// The wheel's geometry: 369 × 128 with a thin line, cells of 60.
void PaintPasses(benchmark::State& State, int Colors) {
    EnsureApplication();
    IEGlobalSettings().SetEnableTheming(false);
    QWidget Window;
    Window.resize(500, 200);
    TIEColorPalette Palette(&Window);
    Palette.SetBounds(0, 0, 369, 128);
    Palette.SetCellSize(60);
    if (Colors > 0) {
        Palette.Clear();
        for (int I = 0; I < Colors; ++I)
            Palette.AddColor(static_cast<TColor>(I & 0xFFFFFF));
        Palette.SetCellSize(60);
        Palette.SetViewY(Palette.ExtentY() / 2);
    }
    for (auto _ : State) {
        QImage Image = Palette.RenderClient();
        benchmark::DoNotOptimize(Image.constBits());
    }
    State.counters["colors"] = Palette.ColorCount();
    State.counters["viewY"] = Palette.ViewY();
}

void BM_PaintDefaultWheel(benchmark::State& State) {
    PaintPasses(State, 0);
}
void BM_PaintMillionScrolledToMiddle(benchmark::State& State) {
    PaintPasses(State, 1'000'000);
}
} // namespace

BENCHMARK(BM_PaintDefaultWheel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintMillionScrolledToMiddle)->Unit(benchmark::kMicrosecond);
