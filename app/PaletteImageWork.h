// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// The image step's work, done off the user-interface thread: reading the
// image, choosing its colors with the quantizer of the palette's image
// assignment, and the preview of the image remapped to those colors.

#include <colorwheel/color/ColorTypes.h>

#include <QFuture>
#include <QImage>
#include <QPromise>
#include <QSize>

#include <functional>
#include <span>
#include <string>
#include <vector>

/// An image as the image step works on it: its pixels (24-bit, alpha
/// dropped) and a copy that fits the preview.
struct TPaletteImage {
    QImage Pixels;
    QImage Preview;
};

/// The colors chosen for an image and its preview remapped to them.
struct TImageColors {
    TIEArrayOfTRGB Colors;
    QImage Remapped;
};

/// Reads FileName as ReadImageFile does (its limits, its errors) and makes
/// the preview: scaled down to fit PreviewSize, or up by a whole factor, so
/// that each pixel stays a square of one color.
TPaletteImage ReadPaletteImage(const std::string& FileName, QSize PreviewSize);

/// At most Count representative colors of Image's pixels, the most used
/// first, exactly its colors when it has no more than Count (large images
/// are sampled as the palette's own image assignment samples them), and
/// its preview remapped to them. Reports progress from 0 to 100 to Promise
/// and stops without a result once Promise is canceled.
void FindImageColors(QPromise<TImageColors>& Promise, const TPaletteImage& Image, int Count);

/// Image with every pixel replaced by the nearest of Colors (squared RGB
/// distance, the first of equally near ones).
QImage RemapToColors(const QImage& Image, std::span<const TRGB> Colors);

/// Runs Work on the application's thread pool; the future carries the
/// progress and the result it reports to its promise.
template <class T> QFuture<T> RunInBackground(std::function<void(QPromise<T>&)> Work);

extern template QFuture<TPaletteImage>
    RunInBackground(std::function<void(QPromise<TPaletteImage>&)>);
extern template QFuture<TImageColors> RunInBackground(std::function<void(QPromise<TImageColors>&)>);
