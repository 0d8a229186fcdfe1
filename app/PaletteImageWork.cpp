// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/app/PaletteImageWork.h>

#include <colorwheel/controls/ColorCompare.h>
#include <colorwheel/platform/ImageFile.h>
#include <colorwheel/quantizer/ColorQuantizer.h>

#include <QThreadPool>

#include <cstring>
#include <exception>
#include <memory>
#include <unordered_map>

namespace {

// Rows counted between two looks at the promise: a few milliseconds of
// work on the widest images.
constexpr int RowsPerStep = 16;

// The 24-bit key of a pixel's color.
std::uint32_t keyOf(TRGB c) {
    // Each channel gets its own byte, so two colors share a key only if they are equal: r 0x12, g
    // 0x34, b 0x56 give 0x123456.
    return std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b;
}

} // namespace

TPaletteImage ReadPaletteImage(const std::string& FileName, QSize PreviewSize) {
    TPaletteImage image;
    // Format_BGR888 holds each pixel as the bytes b, g, r of a TRGB.
    image.Pixels = ReadImageFile(FileName).convertToFormat(QImage::Format_BGR888);
    const QSize size = image.Pixels.size();
    if (size.width() <= PreviewSize.width() && size.height() <= PreviewSize.height()) {
        // The tighter side decides the factor: for a preview of 320 x 240, an image of 100 x 50
        // gets min(3, 4) = 3 and becomes 300 x 150. The inner max() keeps a side of 0 from
        // dividing by zero.
        const int factor = std::max(1, std::min(PreviewSize.width() / std::max(1, size.width()),
                                                PreviewSize.height() / std::max(1, size.height())));
        image.Preview =
            image.Pixels.scaled(size * factor, Qt::KeepAspectRatio, Qt::FastTransformation);
    } else {
        image.Preview =
            image.Pixels.scaled(PreviewSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    return image;
}

void FindImageColors(QPromise<TImageColors>& Promise, const TPaletteImage& Image, int Count) {
    const QImage& pixels = Image.Pixels;
    Promise.setProgressRange(0, 100);
    TColorHistogram histogram(Count);
    // The pixel count is multiplied in 64 bits, as 50000 x 50000 would overflow an int.
    histogram.SetSampleStep(
        SampleStepFor(std::uint64_t(pixels.width()) * std::uint64_t(pixels.height())));
    std::vector<TRGB> row(static_cast<std::size_t>(pixels.width()));
    for (int y = 0; y < pixels.height(); ++y) {
        // Copies the pixels without the padding that ends a QImage line: 5 pixels are 15 bytes of
        // a 16-byte line. This relies on TRGB being three bytes in the order b, g, r.
        std::memcpy(row.data(), pixels.constScanLine(y), row.size() * sizeof(TRGB));
        histogram.Add(row);
        // True for rows 0, 16, 32 and so on; row 240 of 480 reports 45.
        if (y % RowsPerStep == 0) {
            if (Promise.isCanceled()) return;
            // Counting the pixels is most of the work; choosing the colors
            // and remapping the preview the rest.
            Promise.setProgressValue(90 * y / pixels.height());
        }
    }
    TImageColors result;
    result.Colors = histogram.Quantize();
    // Looked at once more before remapping, whose result nobody would take after a cancellation.
    if (Promise.isCanceled()) return;
    Promise.setProgressValue(95);
    result.Remapped = RemapToColors(Image.Preview, result.Colors);
    Promise.setProgressValue(100);
    Promise.addResult(std::move(result));
}

// Looks up the nearest color once per distinct color and takes repeats from the map. Without
// Colors there is nothing to choose from, and the converted image is returned unchanged.
QImage RemapToColors(const QImage& Image, std::span<const TRGB> Colors) {
    QImage out = Image.convertToFormat(QImage::Format_BGR888);
    if (Colors.empty()) return out;
    std::unordered_map<std::uint32_t, TRGB> nearest;
    std::vector<TRGB> row(static_cast<std::size_t>(out.width()));
    for (int y = 0; y < out.height(); ++y) {
        std::memcpy(row.data(), out.constScanLine(y), row.size() * sizeof(TRGB));
        for (TRGB& pixel : row) {
            auto [at, isNew] = nearest.try_emplace(keyOf(pixel));
            if (isNew)
                at->second = Colors[std::size_t(
                    FindNearestColor(Colors.data(), static_cast<int>(Colors.size()), pixel))];
            pixel = at->second;
        }
        // scanLine() detaches out from any pixels it shares with Image, so the source keeps its
        // colors.
        std::memcpy(out.scanLine(y), row.data(), row.size() * sizeof(TRGB));
    }
    return out;
}

// Starts the promise before queueing the work, so the returned future already counts as running.
template <class T> QFuture<T> RunInBackground(std::function<void(QPromise<T>&)> Work) {
    // The pool takes copyable work only; the promise goes along shared.
    auto promise = std::make_shared<QPromise<T>>();
    QFuture<T> future = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([promise, work = std::move(Work)] {
        // An exception leaving a pool thread would end the program; stored in the promise, it is
        // raised again where the future is waited for. finish() follows in either case, so a
        // watcher hears of the end after a failure too.
        try {
            work(*promise);
        } catch (...) {
            promise->setException(std::current_exception());
        }
        promise->finish();
    });
    return future;
}

// The template's body is in this file, so each result type needs an instantiation here and its
// extern declaration in the header; another type would not link.
template QFuture<TPaletteImage> RunInBackground(std::function<void(QPromise<TPaletteImage>&)>);
template QFuture<TImageColors> RunInBackground(std::function<void(QPromise<TImageColors>&)>);
