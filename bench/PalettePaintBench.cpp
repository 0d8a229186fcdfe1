// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// One paint pass of the palette at the wheel's geometry: empty, with its 80
// default colors, and with 1,000,000 colors scrolled to the middle.
// A pass walks only the visible rows, so a cell should cost the same in
// both; the figures give that cost, each pass less the empty one, per cell
// painted.
#include "BenchFigures.h"

#include <colorwheel/controls/iexColorPalette.h>
#include <colorwheel/platform/GlobalSettings.h>

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <map>

namespace {

void ensureApplication() {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "palette_paint_bench";
    static char* argv[] = {name, nullptr};
    static QApplication instance(argc, argv);
}

// The cells a pass of each benchmark painted, by its color count.
std::map<int, int>& paintedCells() {
    static std::map<int, int> cells;
    return cells;
}

// The cells whose rectangle meets the client area.
int visibleCells(const TIEColorPalette& palette) {
    const TRect client = palette.ClientRect();
    int cells = 0;
    for (int i = 0; i < palette.ColorCount(); ++i) {
        const TRect r = palette.ClientCellRect(i);
        cells += r.Left < client.Right && client.Left < r.Right && r.Top < client.Bottom &&
                 client.Top < r.Bottom;
    }
    return cells;
}

/// The wheel's geometry: 369 × 128 with a thin line, cells of 60.
void paintPasses(benchmark::State& state, int colors) {
    ensureApplication();
    IEGlobalSettings().SetEnableTheming(false);
    QWidget window;
    window.resize(500, 200);
    TIEColorPalette palette(&window);
    palette.SetBounds(0, 0, 369, 128);
    palette.SetCellSize(60);
    if (colors != palette.ColorCount()) {
        palette.Clear();
        for (int i = 0; i < colors; ++i)
            palette.AddColor(static_cast<TColor>((i * 0x9E3779B1u) & 0xFFFFFF));
        palette.SetCellSize(60);
        palette.SetViewY(palette.ExtentY() / 2);
    }
    paintedCells()[colors] = visibleCells(palette);
    for (auto _ : state) {
        QImage image = palette.RenderClient();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["colors"] = palette.ColorCount();
    state.counters["cells"] = paintedCells()[colors];
}

// The empty pass is the anchor: what every pass costs besides its cells.
const bool registered = [] {
    for (const int colors : {0, 80, 1'000'000}) {
        const std::string name = "PaintPass/" + std::to_string(colors);
        benchmark::RegisterBenchmark(name.c_str(), paintPasses, colors)
            ->Unit(benchmark::kMicrosecond);
        if (colors == 0) continue;
        cw::bench::AddFigure({"per-cell cost of a pass with " + std::to_string(colors) + " colors",
                              "ns", [name, colors](const cw::bench::TMedian& median) {
                                  return (median(name) - median("PaintPass/0")) /
                                         paintedCells().at(colors);
                              }});
    }
    cw::bench::AddFigure(
        {"per-cell cost, 1,000,000 colors / 80 colors", "x", [](const cw::bench::TMedian& median) {
             const auto perCell = [&median](int colors) {
                 return (median("PaintPass/" + std::to_string(colors)) - median("PaintPass/0")) /
                        paintedCells().at(colors);
             };
             return perCell(1'000'000) / perCell(80);
         }});
    return true;
}();

} // namespace
