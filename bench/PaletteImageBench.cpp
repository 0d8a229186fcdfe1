// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// The palette window's image step on a 4000 x 3000 photograph, a JPEG file as
// a camera writes it: reading the file (with the preview made from it),
// choosing 16 and 256 colors from the pixels (with the preview remapped to
// them), and both one after the other, which is the time from the chosen
// file to its colors in the dialog. The photograph is a crop of one of the
// Lomiri wallpapers (scripts/install-deps --bench); without it, a
// synthetic photograph of soft gradients and grain stands in.
#include "BenchFigures.h"
#include <colorwheel/app/PaletteImageWork.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>

namespace {

constexpr QSize PhotoSize(4000, 3000);
// The preview size of the image step's dialog.
constexpr QSize PreviewSize(320, 240);
const char* const Photograph = "/usr/share/backgrounds/Dragonfly_by_Bolly.jpg";

QImage syntheticPhoto() {
    QImage image(PhotoSize, QImage::Format_RGB32);
    std::mt19937 random(7);
    std::normal_distribution<double> grain(0, 6);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const double u = double(x) / image.width(), v = double(y) / image.height();
            const auto channel = [&](double value) {
                return std::clamp(int(value + grain(random)), 0, 255);
            };
            row[x] = qRgb(channel(60 + 150 * u * v), channel(90 + 120 * std::sin(3 * u + v)),
                          channel(200 - 140 * v));
        }
    }
    return image;
}

// The photograph as a JPEG file in a folder that lasts as long as the run.
const std::string& photoFile() {
    static QTemporaryDir folder;
    static const std::string file = [] {
        QImage photo(QString::fromLatin1(Photograph));
        photo = photo.isNull() || photo.width() < PhotoSize.width() ||
                        photo.height() < PhotoSize.height()
                    ? syntheticPhoto()
                    : photo.copy(QRect(QPoint((photo.width() - PhotoSize.width()) / 2,
                                              (photo.height() - PhotoSize.height()) / 2),
                                       PhotoSize));
        const QString name = folder.filePath(QStringLiteral("photo.jpg"));
        photo.save(name, "JPEG", 92);
        return name.toStdString();
    }();
    return file;
}

TImageColors findColors(const TPaletteImage& image, int count) {
    QPromise<TImageColors> promise;
    QFuture<TImageColors> future = promise.future();
    promise.start();
    FindImageColors(promise, image, count);
    promise.finish();
    return future.result();
}

void readPhoto(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadPaletteImage(photoFile(), PreviewSize).Pixels.constBits());
}

void findPhotoColors(benchmark::State& state) {
    const TPaletteImage image = ReadPaletteImage(photoFile(), PreviewSize);
    for (auto _ : state)
        benchmark::DoNotOptimize(findColors(image, int(state.range(0))).Colors.data());
}

void wholeStep(benchmark::State& state) {
    for (auto _ : state) {
        const TPaletteImage image = ReadPaletteImage(photoFile(), PreviewSize);
        benchmark::DoNotOptimize(findColors(image, int(state.range(0))).Colors.data());
    }
}

const bool registered = [] {
    benchmark::RegisterBenchmark("ImageStep/Read", readPhoto)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ImageStep/Find", findPhotoColors)
        ->Arg(16)
        ->Arg(256)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ImageStep/Whole", wholeStep)
        ->Arg(16)
        ->Arg(256)
        ->Unit(benchmark::kMillisecond);
    for (const char* count : {"16", "256"})
        cw::bench::AddFigure({std::string("4000 x 3000 JPEG photo to ") + count + " colors",
                              "ms",
                              [count](const cw::bench::TMedian& median) {
                                  return median(std::string("ImageStep/Whole/") + count) / 1e6;
                              },
                              // Well under a second.
                              400});
    return true;
}();

} // namespace
