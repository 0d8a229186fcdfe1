// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// Speed of the pixel-writing canvas on the sizes a palette paints: one
// 60-pixel cell, its color square, edges and grid lines, and the copy of a
// client-sized bitmap.
#include <colorwheel/platform/Canvas.h>

#include <benchmark/benchmark.h>

#include <QImage>

namespace {

// Times single canvas operations on an image of a palette's client size. Each benchmark builds its
// image and canvas and sets pen or brush before the timed loop, so only the drawing is measured.
// ClobberMemory() after each pass makes the compiler treat the pixels as read, so the writes
// cannot be optimised away.
QImage client() {
    QImage img(369, 128, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

void BM_FillRectCell(benchmark::State& state) {
    QImage img = client();
    TCanvas c(img);
    c.Brush.Color = clRed;
    for (auto _ : state) {
        c.FillRect({3, 3, 63, 63});
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FillRectCell);

void BM_RectangleColorSquare(benchmark::State& state) {
    QImage img = client();
    TCanvas c(img);
    c.Brush.Color = clRed;
    c.Pen.Color = clBtnShadow;
    for (auto _ : state) {
        c.Rectangle(6, 6, 60, 60);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RectangleColorSquare);

void BM_LineToDiagonal(benchmark::State& state) {
    QImage img = client();
    TCanvas c(img);
    c.Pen.Width = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // Set again on each pass, so that every line runs from the same start.
        c.MoveTo(62, 3);
        c.LineTo(3, 62);
        benchmark::ClobberMemory();
    }
}
// Registers two runs, with pen widths 1 and 2, which state.range(0) hands to the benchmark.
BENCHMARK(BM_LineToDiagonal)->Arg(1)->Arg(2);

void BM_DrawEdgeRaised(benchmark::State& state) {
    QImage img = client();
    TCanvas c(img);
    for (auto _ : state) {
        DrawEdge(c, {4, 4, 64, 64}, EDGE_RAISED, BF_RECT);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawEdgeRaised);

void BM_DrawFocusRect(benchmark::State& state) {
    QImage img = client();
    TCanvas c(img);
    for (auto _ : state) {
        c.DrawFocusRect({0, 0, 50, 25});
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawFocusRect);

void BM_DrawClientBitmap(benchmark::State& state) {
    QImage img = client();
    // A second image, so that the copy reads and writes separate buffers.
    const QImage src = client();
    TCanvas c(img);
    for (auto _ : state) {
        c.Draw(0, 0, src);
        benchmark::ClobberMemory();
    }
    // Adds a throughput to the report; one pass counts 369 * 4 * 128 = 188,928 bytes.
    state.SetBytesProcessed(state.iterations() * src.sizeInBytes());
}
BENCHMARK(BM_DrawClientBitmap);

} // namespace
