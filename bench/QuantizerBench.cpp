// Quality and speed of our color quantizer beside libimagequant (in-process,
// default speed 4) and ImageMagick, single-threaded, in one run. For each
// photograph and color count: the PSNR of the image remapped without
// dithering to the palette (nearest color in RGB, the same for every tool)
// and the time to the palette, the shortest of repeated runs (other work on
// the machine only ever adds to a run's time).
//
// Usage: bench_quantizer [image files...]; without arguments it reads the
// sample photographs that Debian's opencv-doc installs, plus one of them
// scaled to 4000 x 3000.

#include "quantizer/ColorQuantizer.h"

#include <Magick++.h>
#include <QImage>
#include <libimagequant.h>
#include <omp.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

const char* const kSampleDir = "/usr/share/doc/opencv-doc/examples/data/";
const char* const kSamplePhotos[] = {"aloeL.jpg",   "baboon.jpg",   "graf1.png",
                                     "leuvenA.jpg", "building.jpg", "orange.jpg"};
const int kColorCounts[] = {16, 64, 256};

struct Photo {
    std::string name;
    int width{0};
    int height{0};
    bool large{false};
    std::vector<TRGB> bgr;
    std::vector<unsigned char> rgba;
};

Photo makePhoto(std::string name, const QImage& source, bool large) {
    const QImage image = source.convertToFormat(QImage::Format_BGR888);
    Photo photo{std::move(name), image.width(), image.height(), large, {}, {}};
    photo.bgr.reserve(static_cast<std::size_t>(photo.width) * photo.height);
    photo.rgba.reserve(photo.bgr.capacity() * 4);
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const TRGB*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            photo.bgr.push_back(row[x]);
            photo.rgba.insert(photo.rgba.end(), {row[x].r, row[x].g, row[x].b, 255});
        }
    }
    return photo;
}

using Palette = std::vector<TRGB>;

Palette ours(const Photo& photo, int colors) {
    return QuantizeColors(photo.bgr, colors);
}

Palette libimagequant(const Photo& photo, int colors) {
    liq_attr* attr = liq_attr_create();
    liq_set_max_colors(attr, colors);
    liq_set_speed(attr, 4);
    liq_image* image = liq_image_create_rgba(attr, photo.rgba.data(), photo.width, photo.height, 0);
    liq_result* result = nullptr;
    Palette palette;
    if (liq_image_quantize(image, attr, &result) == LIQ_OK) {
        const liq_palette* p = liq_get_palette(result);
        for (unsigned i = 0; i < p->count; ++i)
            palette.push_back(MakeRGB(p->entries[i].r, p->entries[i].g, p->entries[i].b));
        liq_result_destroy(result);
    }
    liq_image_destroy(image);
    liq_attr_destroy(attr);
    return palette;
}

Palette imageMagick(const Magick::Image& source, int colors) {
    Magick::Image image(source);
    image.quantizeColors(static_cast<std::size_t>(colors));
    image.quantizeDither(false);
    image.quantize();
    Palette palette;
    for (std::size_t i = 0; i < image.colorMapSize(); ++i) {
        const Magick::ColorRGB c = image.colorMap(i);
        auto byte = [](double v) {
            return static_cast<std::uint8_t>(std::clamp(std::lround(v * 255), 0L, 255L));
        };
        palette.push_back(MakeRGB(byte(c.red()), byte(c.green()), byte(c.blue())));
    }
    return palette;
}

// PSNR of the photo remapped to the nearest palette color; the nearest
// color of each distinct pixel value is found once.
double psnr(const Photo& photo, const Palette& palette) {
    if (palette.empty()) return 0;
    static std::vector<std::int16_t> nearest;
    nearest.assign(std::size_t{1} << 24, -1);
    double sse = 0;
    for (const TRGB p : photo.bgr) {
        const std::uint32_t key = std::uint32_t{p.r} << 16 | std::uint32_t{p.g} << 8 | p.b;
        std::int16_t& n = nearest[key];
        if (n < 0) {
            int best = std::numeric_limits<int>::max();
            for (std::size_t i = 0; i < palette.size(); ++i) {
                const int dr = p.r - palette[i].r, dg = p.g - palette[i].g, db = p.b - palette[i].b;
                const int d = dr * dr + dg * dg + db * db;
                if (d < best) {
                    best = d;
                    n = static_cast<std::int16_t>(i);
                }
            }
        }
        const TRGB q = palette[static_cast<std::size_t>(n)];
        const int dr = p.r - q.r, dg = p.g - q.g, db = p.b - q.b;
        sse += dr * dr + dg * dg + db * db;
    }
    const double mse = sse / (3.0 * static_cast<double>(photo.bgr.size()));
    return mse > 0 ? 10 * std::log10(255.0 * 255.0 / mse) : 99;
}

struct Run {
    double psnr{0};
    double ms{0};
};

// Shortest time of at least three runs, more while they take under half a second.
Run measure(const Photo& photo, const std::function<Palette()>& quantize) {
    using clock = std::chrono::steady_clock;
    std::vector<double> times;
    Palette palette;
    const auto start = clock::now();
    while (times.size() < 3 ||
           (times.size() < 51 && clock::now() - start < std::chrono::milliseconds(500))) {
        const auto t0 = clock::now();
        palette = quantize();
        times.push_back(std::chrono::duration<double, std::milli>(clock::now() - t0).count());
    }
    return Run{psnr(photo, palette), *std::min_element(times.begin(), times.end())};
}

struct Row {
    std::string image;
    bool large{false};
    int colors{0};
    Run ours, liq, magick;
};

} // namespace

int main(int argc, char** argv) {
    omp_set_num_threads(1);
    Magick::InitializeMagick(argv[0]);
    Magick::ResourceLimits::thread(1);

    std::vector<Photo> photos;
    if (argc > 1) {
        for (int i = 1; i < argc; ++i) {
            const QImage image(QString::fromLocal8Bit(argv[i]));
            if (image.isNull()) {
                std::fprintf(stderr, "cannot read %s\n", argv[i]);
                return 1;
            }
            photos.push_back(
                makePhoto(argv[i], image, image.width() * image.height() >= 4000 * 3000));
        }
    } else {
        for (const char* name : kSamplePhotos) {
            const QImage image(QString::fromLatin1(kSampleDir) + QString::fromLatin1(name));
            if (image.isNull()) {
                std::fprintf(stderr, "cannot read %s%s (install opencv-doc)\n", kSampleDir, name);
                return 1;
            }
            photos.push_back(makePhoto(name, image, false));
        }
        const QImage big(QString::fromLatin1(kSampleDir) + QString::fromLatin1(kSamplePhotos[0]));
        photos.push_back(makePhoto(
            std::string(kSamplePhotos[0]) + " scaled",
            big.scaled(4000, 3000, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), true));
    }

    std::vector<Row> rows;
    std::printf("%-20s %9s %6s | %8s %8s %8s %7s | %9s %9s %9s %8s\n", "image", "size", "colors",
                "ours dB", "liq dB", "IM dB", "d(liq)", "ours ms", "liq ms", "IM ms", "liq/ours");
    for (const Photo& photo : photos) {
        const Magick::Image source(static_cast<std::size_t>(photo.width),
                                   static_cast<std::size_t>(photo.height), "BGR", Magick::CharPixel,
                                   photo.bgr.data());
        for (const int colors : kColorCounts) {
            Row row{photo.name, photo.large, colors, {}, {}, {}};
            row.ours = measure(photo, [&] { return ours(photo, colors); });
            row.liq = measure(photo, [&] { return libimagequant(photo, colors); });
            row.magick = measure(photo, [&] { return imageMagick(source, colors); });
            const std::string size =
                std::to_string(photo.width) + "x" + std::to_string(photo.height);
            std::printf("%-20s %9s %6d | %8.2f %8.2f %8.2f %+7.2f | %9.2f %9.2f %9.2f %8.1f\n",
                        photo.name.c_str(), size.c_str(), colors, row.ours.psnr, row.liq.psnr,
                        row.magick.psnr, row.ours.psnr - row.liq.psnr, row.ours.ms, row.liq.ms,
                        row.magick.ms, row.liq.ms / row.ours.ms);
            std::fflush(stdout);
            rows.push_back(row);
        }
    }

    std::printf("\nMeans over the photographs of ordinary size:\n");
    bool goal = true;
    for (const int colors : kColorCounts) {
        double o = 0, l = 0, m = 0;
        int n = 0;
        for (const Row& r : rows) {
            if (r.colors != colors || r.large) continue;
            o += r.ours.psnr;
            l += r.liq.psnr;
            m += r.magick.psnr;
            ++n;
        }
        if (n == 0) continue;
        std::printf("%6d colors: ours %.2f dB, libimagequant %.2f dB, ImageMagick %.2f dB\n",
                    colors, o / n, l / n, m / n);
        goal = goal && o >= l;
    }
    for (const Row& r : rows) {
        if (r.ours.psnr < r.liq.psnr - 0.1) {
            std::printf("below libimagequant - 0.1 dB: %s, %d colors\n", r.image.c_str(), r.colors);
            goal = false;
        }
        if (r.ours.ms * 10 > r.liq.ms) {
            std::printf("slower than a tenth of libimagequant: %s, %d colors\n", r.image.c_str(),
                        r.colors);
            goal = false;
        }
        if (r.large && r.ours.ms > 60) {
            std::printf("over 60 ms: %s, %d colors\n", r.image.c_str(), r.colors);
            goal = false;
        }
    }
    std::printf("goal %s\n", goal ? "met" : "not met");
    return 0;
}
