// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// Quality and speed of our color quantizer beside libimagequant (in-process,
// its default speed 4), on photographs that Debian packages install. For each
// photograph and color count: the PSNR of the image remapped without
// dithering to the palette (nearest color in RGB, the same for every tool),
// and the time from the pixels to the palette. Both sides run in the same
// process on the same pixels, single-threaded (libimagequant is built with
// OpenMP on Debian and gets one thread), with the same warm-up runs and the
// same number of timed runs; the table gives the shortest run of each, since
// other work on the machine only ever adds to a run's time.
//
// The photographs form two sets: those the quantizer was tuned on, and
// held-out ones that it never was, on which the goals count. The summary
// prints the means, the worst photo and the slowest ratio per set and count.
//
// Usage: quantizer_bench [--imagemagick] [benchmark flags] [image files...]
// With files, those form the only (held-out) set. --imagemagick adds a
// column for ImageMagick's quantizer, timed in a single run. The usual
// Google Benchmark flags apply (--benchmark_filter=ours/Kite etc.).

#include <colorwheel/quantizer/ColorQuantizer.h>

#include <Magick++.h>
#include <QImage>
#include <benchmark/benchmark.h>
#include <libimagequant.h>
#include <omp.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int WarmUps = 1;
constexpr int Runs = 3;
const int kColorCounts[] = {16, 64, 256};

// Goals: on every held-out photo and count at most this much below
// libimagequant, on average this much above it, this many times faster, and
// a 4000 x 3000 photo within this time.
constexpr double WorstDelta = -0.05;
constexpr double MeanDelta = 0.15;
constexpr double SpeedRatio = 15;
constexpr double LargePhotoMs = 30;

enum class Set { Tuning, HeldOut };

// How a photo is made from its file: as it is, or 4000 x 3000 from its
// middle, or scaled to 4000 x 3000.
enum class Shape { AsIs, Crop4000x3000, Scale4000x3000 };

struct Source {
    Set set;
    const char* kind;
    std::string path;
    Shape shape{Shape::AsIs};
};

const std::string OpenCV = "/usr/share/doc/opencv-doc/examples/data/";
const std::string Plasma = "/usr/share/wallpapers/";
const std::string Mate = "/usr/share/backgrounds/mate/nature/";
const std::string Lomiri = "/usr/share/backgrounds/";

// opencv-doc, plasma-workspace-wallpapers, mate-backgrounds and
// lomiri-wallpapers-16.04 / -20.04 (scripts/install-deps --bench).
const std::vector<Source> Sources = {
    {Set::Tuning, "plant", OpenCV + "aloeL.jpg"},
    {Set::Tuning, "fur", OpenCV + "baboon.jpg"},
    {Set::Tuning, "graffiti", OpenCV + "graf1.png"},
    {Set::Tuning, "street", OpenCV + "leuvenA.jpg"},
    {Set::Tuning, "facade, sky", OpenCV + "building.jpg"},
    {Set::Tuning, "fruit", OpenCV + "orange.jpg"},
    {Set::Tuning, "dark room", OpenCV + "left.jpg"},
    {Set::Tuning, "skin, grass", OpenCV + "messi5.jpg"},
    {Set::Tuning, "fruit", OpenCV + "fruits.jpg"},
    {Set::Tuning, "fur", OpenCV + "chicky_512.png"},
    {Set::Tuning, "night fog", Plasma + "DarkestHour/contents/images/2560x1600.jpg"},
    {Set::Tuning, "fog, grey", Plasma + "ColdRipple/contents/images/2560x1600.jpg"},
    {Set::Tuning, "leaves", Plasma + "FallenLeaf/contents/images/2560x1600.jpg"},
    {Set::Tuning, "dark forest", Plasma + "Path/contents/images/2560x1600.jpg"},
    {Set::Tuning, "overcast", Mate + "Storm.jpg"},
    {Set::Tuning, "water", Mate + "Aqua.jpg"},
    {Set::Tuning, "interior", Lomiri + "Wine_by_Jakkub_Mede.jpg"},
    {Set::Tuning, "sun, sky", Lomiri + "sunset_by_Aitzol_Berasategi.jpg"},
    {Set::Tuning, "bark", Lomiri + "Kleiber_by_Lukas_Baubkus.jpg"},
    {Set::Tuning, "bark", Lomiri + "Kleiber_by_Lukas_Baubkus.jpg", Shape::Crop4000x3000},
    {Set::Tuning, "plant", OpenCV + "aloeL.jpg", Shape::Scale4000x3000},

    {Set::HeldOut, "aerial", OpenCV + "aero1.jpg"},
    {Set::HeldOut, "fruit", OpenCV + "apple.jpg"},
    {Set::HeldOut, "insect, leaf", OpenCV + "butterfly.jpg"},
    {Set::HeldOut, "house, sky", OpenCV + "home.jpg"},
    {Set::HeldOut, "animal", OpenCV + "squirrel_cls.jpg"},
    {Set::HeldOut, "table", OpenCV + "stuff.jpg"},
    {Set::HeldOut, "toys", OpenCV + "rubberwhale1.png"},
    {Set::HeldOut, "car, blur", OpenCV + "licenseplate_motion.jpg"},
    {Set::HeldOut, "notebook", OpenCV + "ela_original.jpg"},
    {Set::HeldOut, "dusk sky", Plasma + "summer_1am/contents/images/2560x1600.jpg"},
    {Set::HeldOut, "moss", Plasma + "OneStandsOut/contents/images/2560x1600.jpg"},
    {Set::HeldOut, "wood, water", Plasma + "BytheWater/contents/images/2560x1600.jpg"},
    {Set::HeldOut, "sunset", Plasma + "EveningGlow/contents/images/2560x1600.jpg"},
    {Set::HeldOut, "blue sky", Plasma + "Kite/contents/images/2560x1600.jpg"},
    {Set::HeldOut, "grey facade", Plasma + "Grey/contents/images/2560x1600.jpg"},
    {Set::HeldOut, "cups", Plasma + "ColorfulCups/contents/images/2560x1600.jpg"},
    {Set::HeldOut, "leaf", Mate + "Blinds.jpg"},
    {Set::HeldOut, "grass, sky", Mate + "Dune.jpg"},
    {Set::HeldOut, "flower", Mate + "FreshFlower.jpg"},
    {Set::HeldOut, "flower", Mate + "Garden.jpg"},
    {Set::HeldOut, "grass", Mate + "GreenMeadow.jpg"},
    {Set::HeldOut, "foliage", Mate + "LadyBird.jpg"},
    {Set::HeldOut, "drops", Mate + "RainDrops.jpg"},
    {Set::HeldOut, "seeds, blur", Mate + "TwoWings.jpg"},
    {Set::HeldOut, "wood", Mate + "Wood.jpg"},
    {Set::HeldOut, "flower", Mate + "YellowFlower.jpg"},
    {Set::HeldOut, "fog, sky", Lomiri + "Bridge_by_Sander_Klootwijk.jpg"},
    {Set::HeldOut, "dusk, seeds", Lomiri + "seeding_by_Clements_Engelhardt.jpg"},
    {Set::HeldOut, "leaves, sky", Lomiri + "Dragonfly_by_Bolly.jpg"},
    {Set::HeldOut, "leaves, sky", Lomiri + "Dragonfly_by_Bolly.jpg", Shape::Crop4000x3000},
    {Set::HeldOut, "dogs", Lomiri + "friends_by_Aitzol_Berasategi.jpg"},
    {Set::HeldOut, "stream", Lomiri + "life_by_Aitzol_Berasategi.jpg"},
    {Set::HeldOut, "mountains", Lomiri + "picosdeeuropa_by_Aitzol_Berasategi.jpg"},
    {Set::HeldOut, "meadow", Lomiri + "aitzgorri_by_Aitzol_Berasategi.jpg"},
    {Set::HeldOut, "fig, red", Lomiri + "Picture_0B_by_freespace.jpg"},
    {Set::HeldOut, "brushes", Lomiri + "Picture_1A_by_freespace.jpg"},
    {Set::HeldOut, "lamp, grey", Lomiri + "free_by_Peter_Nerlich.jpg"},
    {Set::HeldOut, "clock, grey", Lomiri + "greentock_by_Peter_Nerlich.jpg"},
    {Set::HeldOut, "texture", Lomiri + "analogpattern_by_Peter_Nerlich.jpg"},
};

// A short name: the file's, or the wallpaper folder's for the KDE ones
// whose files are named after their size.
std::string shortName(const Source& source) {
    const std::string& path = source.path;
    const std::string wallpapers = "/wallpapers/";
    std::string name;
    if (const auto at = path.find(wallpapers); at != std::string::npos) {
        const auto start = at + wallpapers.size();
        name = path.substr(start, path.find('/', start) - start);
    } else {
        name = path.substr(path.rfind('/') + 1);
        name = name.substr(0, name.rfind('.'));
        if (const auto by = name.find("_by_"); by != std::string::npos) name.resize(by);
    }
    if (source.shape == Shape::Crop4000x3000) name += " crop";
    if (source.shape == Shape::Scale4000x3000) name += " scaled";
    return name;
}

struct Photo {
    int width{0};
    int height{0};
    std::vector<TRGB> bgr;
    std::vector<unsigned char> rgba;
};

// The photo of one source, read when first asked for; only the last one
// read is kept, since the benchmarks run photo by photo.
const Photo& photoOf(const Source& source) {
    static const Source* loaded = nullptr;
    static Photo photo;
    if (loaded == &source) return photo;
    QImage image(QString::fromStdString(source.path));
    if (image.isNull()) {
        std::fprintf(stderr, "cannot read %s (scripts/install-deps --bench installs it)\n",
                     source.path.c_str());
        std::exit(1);
    }
    if (source.shape == Shape::Crop4000x3000)
        image = image.copy((image.width() - 4000) / 2, (image.height() - 3000) / 2, 4000, 3000);
    if (source.shape == Shape::Scale4000x3000)
        image = image.scaled(4000, 3000, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image = image.convertToFormat(QImage::Format_BGR888);
    photo = Photo{image.width(), image.height(), {}, {}};
    photo.bgr.reserve(static_cast<std::size_t>(photo.width) * photo.height);
    photo.rgba.reserve(photo.bgr.capacity() * 4);
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const TRGB*>(image.constScanLine(y));
        photo.bgr.insert(photo.bgr.end(), row, row + image.width());
        for (int x = 0; x < image.width(); ++x)
            photo.rgba.insert(photo.rgba.end(), {row[x].r, row[x].g, row[x].b, 255});
    }
    loaded = &source;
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

Palette imageMagick(const Photo& photo, int colors) {
    Magick::Image image(static_cast<std::size_t>(photo.width),
                        static_cast<std::size_t>(photo.height), "BGR", Magick::CharPixel,
                        photo.bgr.data());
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
    double ms{0}; // the shortest timed run
};

// One photo at one color count, as each side did.
struct Case {
    const Source* source{nullptr};
    int width{0};
    int height{0};
    int colors{0};
    Run ours, liq, magick;
    bool hasOurs{false}, hasLiq{false}, hasMagick{false};
};
std::vector<Case> gCases;

Case& caseOf(const Source& source, int colors) {
    for (Case& c : gCases)
        if (c.source == &source && c.colors == colors) return c;
    gCases.push_back(Case{&source, 0, 0, colors, {}, {}, {}, false, false, false});
    return gCases.back();
}

using Quantizer = Palette (*)(const Photo&, int);

// The same for either side: warm-ups outside the clock, then one timed
// palette per benchmark iteration (the iterations are fixed).
void quantizeBenchmark(benchmark::State& state, const Source* source, int colors,
                       Quantizer quantize, int warmUps, Run Case::*run, bool Case::*has) {
    const Photo& photo = photoOf(*source);
    Palette palette;
    for (int i = 0; i < warmUps; ++i)
        palette = quantize(photo, colors);
    double shortest = std::numeric_limits<double>::infinity();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        palette = quantize(photo, colors);
        benchmark::DoNotOptimize(palette.data());
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        shortest = std::min(shortest, took.count());
    }
    Case& c = caseOf(*source, colors);
    c.width = photo.width;
    c.height = photo.height;
    c.*run = Run{psnr(photo, palette), shortest};
    c.*has = true;
    state.counters["dB"] = (c.*run).psnr;
    state.counters["min_ms"] = shortest;
    state.counters["colors_out"] = static_cast<double>(palette.size());
}

void registerBenchmarks(const std::vector<const Source*>& sources, bool withMagick) {
    for (const Source* source : sources)
        for (const int colors : kColorCounts) {
            auto add = [&](const char* side, Quantizer quantize, int warmUps, int runs,
                           Run Case::*run, bool Case::*has) {
                std::string name = side;
                name.append(1, '/').append(shortName(*source));
                name.append(1, '/').append(std::to_string(colors));
                benchmark::RegisterBenchmark(name.c_str(), quantizeBenchmark, source, colors,
                                             quantize, warmUps, run, has)
                    ->Iterations(runs)
                    ->Unit(benchmark::kMillisecond);
            };
            add("ours", ours, WarmUps, Runs, &Case::ours, &Case::hasOurs);
            add("libimagequant", libimagequant, WarmUps, Runs, &Case::liq, &Case::hasLiq);
            if (withMagick) add("imagemagick", imageMagick, 0, 1, &Case::magick, &Case::hasMagick);
        }
}

bool is4000x3000(const Case& c) {
    return c.width == 4000 && c.height == 3000;
}

void printLoad(const char* when) {
    double load[3] = {0, 0, 0};
    if (getloadavg(load, 3) == 3)
        std::printf("load average %s: %.2f %.2f %.2f\n", when, load[0], load[1], load[2]);
}

// The table, then per set and count the mean difference, the worst photo
// and the slowest ratio; the goals are checked on the held-out set.
void printSummary(bool withMagick) {
    std::printf("\n%-8s %-20s %-13s %9s %6s | %8s %8s %7s | %8s %9s %8s", "set", "photo", "kind",
                "size", "colors", "ours dB", "liq dB", "d(liq)", "ours ms", "liq ms", "liq/ours");
    if (withMagick) std::printf(" | %8s %9s", "IM dB", "IM ms");
    std::printf("\n");
    for (const Case& c : gCases) {
        if (!c.hasOurs || !c.hasLiq) continue;
        const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
        std::printf("%-8s %-20s %-13s %9s %6d | %8.2f %8.2f %+7.2f | %8.2f %9.2f %8.1f",
                    c.source->set == Set::Tuning ? "tuning" : "held-out",
                    shortName(*c.source).c_str(), c.source->kind, size.c_str(), c.colors,
                    c.ours.psnr, c.liq.psnr, c.ours.psnr - c.liq.psnr, c.ours.ms, c.liq.ms,
                    c.liq.ms / c.ours.ms);
        if (withMagick && c.hasMagick) std::printf(" | %8.2f %9.2f", c.magick.psnr, c.magick.ms);
        std::printf("\n");
    }

    // The lines from here on are the program's figures (bench/run-all
    // gathers them).
    double load[3] = {0, 0, 0};
    std::printf("\nFigures per set and count, the goals on the held-out set (load average %.2f):\n",
                getloadavg(load, 3) == 3 ? load[0] : 0.0);
    bool worstMet = true, meanMet = true, speedMet = true, largeMet = true;
    bool anyHeldOut = false;
    for (const Set set : {Set::Tuning, Set::HeldOut}) {
        const char* setName = set == Set::Tuning ? "tuning" : "held-out";
        for (const int colors : kColorCounts) {
            double sum = 0, worst = std::numeric_limits<double>::infinity();
            double slowest = std::numeric_limits<double>::infinity(), largest = 0;
            const Case* worstCase = nullptr;
            const Case* slowestCase = nullptr;
            int n = 0;
            for (const Case& c : gCases) {
                if (c.source->set != set || c.colors != colors || !c.hasOurs || !c.hasLiq) continue;
                const double delta = c.ours.psnr - c.liq.psnr;
                const double ratio = c.liq.ms / c.ours.ms;
                sum += delta;
                ++n;
                if (delta < worst) {
                    worst = delta;
                    worstCase = &c;
                }
                if (ratio < slowest) {
                    slowest = ratio;
                    slowestCase = &c;
                }
                if (is4000x3000(c)) largest = std::max(largest, c.ours.ms);
            }
            if (n == 0) continue;
            const double mean = sum / n;
            std::printf("%-8s %3d colors, %2d photos: mean %+.2f dB, worst %+.2f dB (%s), "
                        "slowest %.1fx (%s), 4000x3000 %.1f ms\n",
                        setName, colors, n, mean, worst, shortName(*worstCase->source).c_str(),
                        slowest, shortName(*slowestCase->source).c_str(), largest);
            if (set != Set::HeldOut) continue;
            anyHeldOut = true;
            worstMet = worstMet && worst >= WorstDelta;
            meanMet = meanMet && mean >= MeanDelta;
            speedMet = speedMet && slowest >= SpeedRatio;
        }
    }
    for (const Case& c : gCases)
        if (c.hasOurs && is4000x3000(c) && c.ours.ms > LargePhotoMs) largeMet = false;
    auto verdict = [anyHeldOut](bool met) {
        return anyHeldOut ? (met ? "met" : "NOT MET") : "not measured";
    };
    std::printf("goal, every held-out photo >= libimagequant %+.2f dB at every count: %s\n",
                WorstDelta, verdict(worstMet));
    std::printf("goal, held-out mean >= %+.2f dB at every count: %s\n", MeanDelta,
                verdict(meanMet));
    std::printf("goal, >= %.0fx faster on every held-out photo and count: %s\n", SpeedRatio,
                verdict(speedMet));
    std::printf("goal, every 4000x3000 photo <= %.0f ms: %s\n", LargePhotoMs, verdict(largeMet));
}

} // namespace

int main(int argc, char** argv) {
    // libimagequant parallelises with OpenMP; ours is single-threaded.
    omp_set_num_threads(1);
    Magick::InitializeMagick(argv[0]);
    Magick::ResourceLimits::thread(1);

    bool withMagick = false;
    std::vector<char*> flags{argv[0]};
    std::vector<Source> given;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--imagemagick") == 0)
            withMagick = true;
        else if (std::strncmp(argv[i], "--", 2) == 0)
            flags.push_back(argv[i]);
        else
            given.push_back(Source{Set::HeldOut, "given", argv[i]});
    }
    std::vector<const Source*> sources;
    for (const Source& source : given.empty() ? Sources : given)
        sources.push_back(&source);

    int flagCount = static_cast<int>(flags.size());
    benchmark::Initialize(&flagCount, flags.data());
    if (benchmark::ReportUnrecognizedArguments(flagCount, flags.data())) return 1;
    registerBenchmarks(sources, withMagick);
    const int version = liq_version();
    std::printf("ours: single-threaded; libimagequant %d.%d.%d: speed 4, 1 OpenMP thread; "
                "%d warm-up and %d timed runs each, the shortest counts\n",
                version / 10000, version / 100 % 100, version % 100, WarmUps, Runs);
    printLoad("before");
    benchmark::RunSpecifiedBenchmarks();
    printLoad("after");
    printSummary(withMagick);
    benchmark::Shutdown();
    return 0;
}
