// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// The color quantizer: exact colors when there are few, the count bound,
// determinism, clusters found where they are, and the exact counts and
// octree codes of the histogram, the tree of colors that the k-means
// passes filter and the box splits, against full searches on random colors,
// and the restarts on small sets of colors.
#include <colorwheel/quantizer/ColorQuantizer.h>
#include <colorwheel/quantizer/ColorQuantizer_p.h>

#include "tests/quantizer/ColorKeys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

// Distinct colors 0..n-1 spread over the cube, each repeated by its index + 1
// times so that the most used color is the last one.
std::vector<TRGB> fewColors(int n) {
    std::vector<TRGB> pixels;
    for (int i = 0; i < n; ++i) {
        const TRGB c = MakeRGB(static_cast<std::uint8_t>(i * 37), static_cast<std::uint8_t>(i * 11),
                               static_cast<std::uint8_t>(255 - i));
        pixels.insert(pixels.end(), static_cast<std::size_t>(i + 1), c);
    }
    return pixels;
}

// A smooth, noisy picture with many colors, as a photograph has.
std::vector<TRGB> photoLike(int width, int height, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> noise(-6, 6);
    std::vector<TRGB> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            auto channel = [&](double v) {
                return static_cast<std::uint8_t>(
                    std::clamp(static_cast<int>(v) + noise(random), 0, 255));
            };
            pixels.push_back(MakeRGB(channel(128 + 100 * std::sin(x * 0.05)),
                                     channel(128 + 90 * std::cos(y * 0.07)),
                                     channel(255.0 * (x + y) / (width + height))));
        }
    return pixels;
}

struct ExactCase {
    const char* name;
    int distinct;
    int maxColors;
};

class ExactColors : public ::testing::TestWithParam<ExactCase> {};

TEST_P(ExactColors, FewColorsComeBackExactlyMostUsedFirst) {
    const ExactCase& c = GetParam();
    const std::vector<TRGB> pixels = fewColors(c.distinct);
    const std::vector<TRGB> colors = QuantizeColors(pixels, c.maxColors);
    ASSERT_EQ(colors.size(), static_cast<std::size_t>(c.distinct));
    EXPECT_EQ(colorKeys(colors), colorKeys(pixels));
    // Color i is used i + 1 times: the most used, the last one, comes first.
    EXPECT_EQ(colors.front(), pixels.back());
    EXPECT_EQ(colors.back(), pixels.front());
}

INSTANTIATE_TEST_SUITE_P(Counts, ExactColors,
                         ::testing::Values(ExactCase{"One", 1, 1}, ExactCase{"OneOfMany", 1, 256},
                                           ExactCase{"Five", 5, 16},
                                           ExactCase{"AllSixteen", 16, 16},
                                           ExactCase{"AllOf256", 256, 256},
                                           ExactCase{"FewOfLargest", 40, MaxQuantizedColors}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ColorQuantizer, CountBoundAndDistinctColors) {
    const std::vector<TRGB> pixels = photoLike(160, 120, 7);
    for (const int n : {1, 2, 3, 16, 17, 64, 255, 256, 1000, 5000}) {
        const std::vector<TRGB> colors = QuantizeColors(pixels, n);
        EXPECT_LE(colors.size(), static_cast<std::size_t>(n)) << n;
        EXPECT_GE(colors.size(), static_cast<std::size_t>(std::min(n, 16))) << n;
        EXPECT_EQ(colorKeys(colors).size(), colors.size()) << "duplicates for " << n;
    }
    // One color more than asked leaves the exact path.
    const std::vector<TRGB> seventeen = fewColors(17);
    const std::vector<TRGB> sixteen = QuantizeColors(seventeen, 16);
    EXPECT_LE(sixteen.size(), 16u);
    EXPECT_GE(sixteen.size(), 15u);
}

TEST(ColorQuantizer, OneColorIsTheMean) {
    std::vector<TRGB> pixels(300, MakeRGB(10, 100, 200));
    pixels.insert(pixels.end(), 100, MakeRGB(50, 20, 0));
    pixels.insert(pixels.end(), 1, MakeRGB(51, 21, 1));
    const std::vector<TRGB> colors = QuantizeColors(pixels, 1);
    ASSERT_EQ(colors.size(), 1u);
    // (300 * 10 + 100 * 50 + 51) / 401 = 20.08, and so on.
    EXPECT_EQ(colors[0], MakeRGB(20, 80, 150));
}

TEST(ColorQuantizer, EmptyAndNothingWanted) {
    EXPECT_TRUE(QuantizeColors({}, 16).empty());
    const std::vector<TRGB> pixels = photoLike(20, 20, 1);
    EXPECT_TRUE(QuantizeColors(pixels, 0).empty());
    EXPECT_TRUE(QuantizeColors(pixels, -5).empty());
    TColorHistogram histogram(8);
    histogram.Add({});
    EXPECT_EQ(histogram.PixelCount(), 0u);
    EXPECT_TRUE(histogram.Quantize().empty());
}

TEST(ColorQuantizer, DeterministicAndIndependentOfRowSplitting) {
    const int width = 97, height = 61;
    const std::vector<TRGB> pixels = photoLike(width, height, 3);
    for (const unsigned step : {1u, 3u}) {
        TColorHistogram whole(64), rows(64);
        whole.SetSampleStep(step);
        rows.SetSampleStep(step);
        whole.Add(pixels);
        for (int y = 0; y < height; ++y)
            rows.Add(std::span(pixels).subspan(static_cast<std::size_t>(y * width), width));
        const std::vector<TRGB> first = whole.Quantize();
        EXPECT_EQ(first, whole.Quantize()) << "step " << step;
        EXPECT_EQ(first, rows.Quantize()) << "step " << step;
        EXPECT_EQ(first.size(), 64u);
    }
}

// Histograms count into tables that earlier ones gave back; those must come
// back as new, after few cells or very many, and two histograms at once
// must not share them.
TEST(ColorQuantizer, TablesGivenBackCountLikeNewOnes) {
    const std::vector<TRGB> photo = photoLike(80, 60, 5);
    std::mt19937 random(11);
    std::vector<TRGB> noise(60000);
    for (TRGB& p : noise)
        p = MakeRGB(static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random()),
                    static_cast<std::uint8_t>(random()));
    const std::vector<TRGB> first = QuantizeColors(photo, 32);
    const std::vector<TRGB> noisePalette = QuantizeColors(noise, 32);
    EXPECT_EQ(QuantizeColors(photo, 32), first);
    TColorHistogram a(32), b(32);
    a.Add(std::span(noise).first(30000));
    b.Add(photo);
    a.Add(std::span(noise).subspan(30000));
    EXPECT_EQ(b.Quantize(), first);
    EXPECT_EQ(a.Quantize(), noisePalette);
}

TEST(ColorQuantizer, FindsTheCentersOfSeparateClusters) {
    // Three clouds of different sizes around known centers; three colors
    // must land on them.
    struct Cloud {
        TRGB center;
        int count;
    };
    const Cloud clouds[] = {{MakeRGB(40, 60, 200), 4 * 729},
                            {MakeRGB(220, 200, 30), 2 * 729},
                            {MakeRGB(120, 10, 90), 729}};
    std::vector<TRGB> pixels;
    for (const Cloud& cloud : clouds)
        for (int i = 0; i < cloud.count; ++i) {
            // Each cloud is whole 9 x 9 x 9 cubes of offsets -4..4 around its center.
            const int d = i % 9 - 4, e = (i / 9) % 9 - 4, f = (i / 81) % 9 - 4;
            pixels.push_back(MakeRGB(static_cast<std::uint8_t>(cloud.center.r + d),
                                     static_cast<std::uint8_t>(cloud.center.g + e),
                                     static_cast<std::uint8_t>(cloud.center.b + f)));
        }
    const std::vector<TRGB> colors = QuantizeColors(pixels, 3);
    ASSERT_EQ(colors.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(colors[i].r, clouds[i].center.r, 1) << i;
        EXPECT_NEAR(colors[i].g, clouds[i].center.g, 1) << i;
        EXPECT_NEAR(colors[i].b, clouds[i].center.b, 1) << i;
    }
}

TEST(ColorQuantizer, EachColorIsTheMeanOfThePixelsItStandsFor) {
    // What the k-means passes converge to: remapping the pixels to their
    // nearest color and averaging each group gives the colors back, up to
    // the rounding and the histogram's cells of 4 x 4 x 4 values.
    const std::vector<TRGB> pixels = photoLike(200, 150, 11);
    for (const int n : {4, 16, 64}) {
        const std::vector<TRGB> palette = QuantizeColors(pixels, n);
        std::vector<std::array<double, 4>> groups(palette.size(), {0, 0, 0, 0});
        for (const TRGB p : pixels) {
            int best = 1 << 30;
            std::size_t nearest = 0;
            for (std::size_t i = 0; i < palette.size(); ++i) {
                const int dr = p.r - palette[i].r, dg = p.g - palette[i].g, db = p.b - palette[i].b;
                if (dr * dr + dg * dg + db * db < best) {
                    best = dr * dr + dg * dg + db * db;
                    nearest = i;
                }
            }
            groups[nearest][0] += 1;
            groups[nearest][1] += p.r;
            groups[nearest][2] += p.g;
            groups[nearest][3] += p.b;
        }
        for (std::size_t i = 0; i < palette.size(); ++i) {
            ASSERT_GT(groups[i][0], 0) << n << " colors, color " << i << " stands for no pixel";
            EXPECT_NEAR(groups[i][1] / groups[i][0], palette[i].r, 4.0) << n << ": " << i;
            EXPECT_NEAR(groups[i][2] / groups[i][0], palette[i].g, 4.0) << n << ": " << i;
            EXPECT_NEAR(groups[i][3] / groups[i][0], palette[i].b, 4.0) << n << ": " << i;
        }
    }
}

TEST(ColorQuantizer, SampledHistogramStillKeepsFewColorsExact) {
    const std::vector<TRGB> pixels = fewColors(12);
    TColorHistogram histogram(16);
    histogram.SetSampleStep(5);
    histogram.Add(pixels);
    EXPECT_EQ(colorKeys(histogram.Quantize()), colorKeys(pixels));
    EXPECT_EQ(SampleStepFor(1000), 1u);
    EXPECT_EQ(SampleStepFor(1u << 20), 1u);
    EXPECT_EQ(SampleStepFor(4000u * 3000u), 12u);
}

TEST(ColorQuantizer, OctreeCodeAndColorRoundTripForEveryColor) {
    std::uint32_t mismatches = 0;
    for (std::uint32_t key = 0; key < (1u << 24); ++key) {
        const TRGB color =
            MakeRGB(static_cast<std::uint8_t>(key >> 16), static_cast<std::uint8_t>(key >> 8),
                    static_cast<std::uint8_t>(key));
        const std::uint32_t code = cw::quantizer::mortonCode(color);
        // The grid cell is the top 6 bits of each channel, the block entry the rest.
        const auto& low = cw::quantizer::LowOf[code & 63];
        const TRGB cell = cw::quantizer::mortonColor(code & ~63u);
        mismatches += !(cw::quantizer::mortonColor(code) == color) || cell.r != (color.r & 0xFC) ||
                      cell.g != (color.g & 0xFC) || cell.b != (color.b & 0xFC) ||
                      low[0] != (color.r & 3) || low[1] != (color.g & 3) || low[2] != (color.b & 3);
    }
    EXPECT_EQ(mismatches, 0u);
}

// Counts keep 16 bits in the histogram's blocks and carry past them: one
// color wanted is the mean of every pixel, however many share a color.
TEST(ColorQuantizer, MeanOfPixelsWhoseCountsPassSixteenBits) {
    std::mt19937 random(5);
    std::vector<TRGB> pixels;
    pixels.insert(pixels.end(), 200000, MakeRGB(9, 10, 11));
    pixels.insert(pixels.end(), 65536, MakeRGB(9, 10, 8));
    pixels.insert(pixels.end(), 131071, MakeRGB(250, 3, 128));
    for (int i = 0; i < 100000; ++i)
        pixels.push_back(MakeRGB(static_cast<std::uint8_t>(random()),
                                 static_cast<std::uint8_t>(random()),
                                 static_cast<std::uint8_t>(random())));
    std::shuffle(pixels.begin(), pixels.end(), random);
    std::array<double, 3> sum{0, 0, 0};
    for (const TRGB p : pixels) {
        sum[0] += p.r;
        sum[1] += p.g;
        sum[2] += p.b;
    }
    const double n = static_cast<double>(pixels.size());
    const std::vector<TRGB> colors = QuantizeColors(pixels, 1);
    ASSERT_EQ(colors.size(), 1u);
    EXPECT_EQ(colors[0].r, std::lround(sum[0] / n));
    EXPECT_EQ(colors[0].g, std::lround(sum[1] / n));
    EXPECT_EQ(colors[0].b, std::lround(sum[2] / n));
}

// A dark, smooth picture puts its colors into few cells of the histogram's
// grid; colors inside one cell must still come out apart.
TEST(ColorQuantizer, ColorsInsideOneGridCellAreToldApart) {
    const TRGB inCell[] = {MakeRGB(8, 8, 8), MakeRGB(8, 8, 11), MakeRGB(11, 8, 8),
                           MakeRGB(8, 11, 8)};
    std::vector<TRGB> pixels;
    for (const TRGB c : inCell)
        pixels.insert(pixels.end(), 5000, c);
    // One pixel more, far enough to leave the exact path and costing less
    // than any two of the four colors merged.
    pixels.push_back(MakeRGB(40, 40, 40));
    const std::vector<TRGB> colors = QuantizeColors(pixels, 4);
    ASSERT_EQ(colors.size(), 4u);
    EXPECT_EQ(colorKeys(colors),
              colorKeys(std::vector<TRGB>(std::begin(inCell), std::end(inCell))));
}

} // namespace

// The histogram's layout for given colors and counts, as the histogram
// builds it: a block per occupied grid cell after one that none uses, a bit
// per cell with a block, and carries past 16 bits.
struct Counted {
    std::vector<std::uint32_t> blockOffset = std::vector<std::uint32_t>(cw::quantizer::CellCount);
    std::vector<std::uint64_t> cellBits = std::vector<std::uint64_t>(cw::quantizer::CellCount / 64);
    std::vector<std::uint16_t> counts = std::vector<std::uint16_t>(64);
    std::vector<std::uint64_t> carries;

    void add(TRGB color, std::uint32_t n) {
        const std::uint32_t code = cw::quantizer::mortonCode(color);
        std::uint32_t& offset = blockOffset[code >> 6];
        if (offset == 0) {
            offset = static_cast<std::uint32_t>(counts.size());
            counts.resize(counts.size() + 64);
            cellBits[code >> 12] |= std::uint64_t{1} << (code >> 6 & 63);
        }
        // Past 16 bits all but the low 15 move to the carries.
        std::uint16_t& c = counts[offset + (code & 63)];
        const std::uint64_t sum = std::uint64_t{c} + n;
        const std::uint64_t kept = sum > 0xFFFF ? 0x8000 | (sum & 0x7FFF) : sum;
        if (kept != sum)
            carries.push_back(std::uint64_t{offset + (code & 63)} << 32 | (sum - kept));
        c = static_cast<std::uint16_t>(kept);
    }
    cw::quantizer::HistogramCounts view() const {
        return cw::quantizer::HistogramCounts{blockOffset.data(), cellBits.data(), counts.data(),
                                              carries};
    }
};

// Colors in clouds of different spread with random counts, some past 16
// bits, and a few anywhere: the borders between centers cross cells of
// every size.
std::map<std::uint32_t, std::uint32_t> randomColors(std::mt19937& random, int n) {
    std::map<std::uint32_t, std::uint32_t> colors;
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_real_distribution<double> spread(1, 30);
    for (int cloud = 0; cloud < 12; ++cloud) {
        const double r = byte(random), g = byte(random), b = byte(random), s = spread(random);
        std::normal_distribution<double> offset(0, s);
        for (int i = 0; i < n / 12; ++i) {
            auto channel = [&](double v) {
                return static_cast<std::uint8_t>(
                    std::clamp(std::lround(v + offset(random)), 0L, 255L));
            };
            const TRGB c = MakeRGB(channel(r), channel(g), channel(b));
            colors[colorKey(c)] += 1 + (random() % 50 == 0 ? 70000 : random() % 20);
        }
    }
    for (int i = 0; i < n / 20; ++i)
        colors[static_cast<std::uint32_t>(random()) & 0xFFFFFF] += 1;
    return colors;
}

// Every level of the tree holds all the weight, each cell the exact mean of
// its children and the smallest box that holds them.
TEST(QuantizerTree, LevelsKeepTheWeightMeansAndBoxesOfTheirChildren) {
    std::mt19937 random(21);
    const auto colors = randomColors(random, 60000);
    Counted counted;
    double weight = 0;
    for (const auto& [k, n] : colors) {
        counted.add(cw::quantizer::keyColor(k), n);
        weight += n;
    }
    for (const std::size_t mostLeaves :
         {std::size_t{1} << 20, std::size_t{40000}, std::size_t{1000}}) {
        const auto levels = cw::quantizer::histogramLevels(counted.view(), mostLeaves);
        EXPECT_EQ(levels.back().points.size(), 1u);
        // The exact colors when they are few enough, else the finest cells
        // that are, else the grid's.
        const auto& leaves = levels.front();
        EXPECT_EQ(leaves.bits == 8, colors.size() <= mostLeaves) << mostLeaves;
        EXPECT_TRUE(leaves.points.size() <= mostLeaves || leaves.bits == 6) << mostLeaves;
        if (leaves.bits == 8) {
            EXPECT_EQ(leaves.points.size(), colors.size());
        }
        for (std::size_t l = 1; l < levels.size(); ++l) {
            const auto& level = levels[l];
            const auto& finer = levels[l - 1];
            ASSERT_EQ(level.firstChild.size(), level.points.size() + 1);
            ASSERT_EQ(level.firstChild.back(), finer.points.size());
            for (std::size_t j = 0; j < level.points.size(); ++j) {
                const auto& p = level.points[j];
                std::array<double, 4> sums{0, 0, 0, 0};
                std::array<std::uint8_t, 3> lo{255, 255, 255}, hi{0, 0, 0};
                for (std::uint32_t c = level.firstChild[j]; c < level.firstChild[j + 1]; ++c) {
                    const auto& q = finer.points[c];
                    sums[0] += q.w;
                    for (int a = 0; a < 3; ++a) {
                        sums[a + 1] += double{q.w} * q.c[a];
                        lo[a] = std::min(lo[a], q.lo[a]);
                        hi[a] = std::max(hi[a], q.hi[a]);
                    }
                }
                ASSERT_EQ(p.lo, lo);
                ASSERT_EQ(p.hi, hi);
                ASSERT_NEAR(p.w, sums[0], 1e-6 * sums[0]);
                for (int a = 0; a < 3; ++a)
                    ASSERT_NEAR(p.c[a], sums[a + 1] / sums[0], 1e-3);
            }
        }
        EXPECT_NEAR(levels.back().points[0].w, weight, 1e-6 * weight);
    }
}

// The exact colors, the 2 x 2 x 2 cells and the grid's cells are the points
// that plain sums over their colors give, to the bit: the weight, the mean
// from the sums of the colors' low bits added to the grid cell's corner, its
// byte and the smallest box.
TEST(QuantizerTree, FinerLevelsAreThePlainSumsOfTheirColors) {
    std::mt19937 random(34);
    const auto colors = randomColors(random, 60000);
    Counted counted;
    for (const auto& [k, n] : colors)
        counted.add(cw::quantizer::keyColor(k), n);
    struct Cell {
        std::int64_t w{0};
        std::array<std::int64_t, 3> s{};
        std::array<std::uint8_t, 3> corner{}, lo{255, 255, 255}, hi{0, 0, 0};
    };
    // The cells of each size by octree code, which is the levels' order.
    std::map<int, std::map<std::uint32_t, Cell>> cells;
    for (const auto& [k, n] : colors) {
        const TRGB color = cw::quantizer::keyColor(k);
        const std::array<std::uint8_t, 3> c{color.r, color.g, color.b};
        for (const int bits : {8, 7, 6}) {
            Cell& cell = cells[bits][cw::quantizer::mortonCode(color) >> (3 * (8 - bits))];
            cell.w += n;
            for (int a = 0; a < 3; ++a) {
                cell.corner[a] = static_cast<std::uint8_t>(c[a] & ~3);
                cell.s[a] += std::int64_t{n} * (c[a] & 3);
                cell.lo[a] = std::min(cell.lo[a], c[a]);
                cell.hi[a] = std::max(cell.hi[a], c[a]);
            }
        }
    }
    for (const std::size_t mostLeaves :
         {std::size_t{1} << 20, std::size_t{40000}, std::size_t{1000}}) {
        const auto levels = cw::quantizer::histogramLevels(counted.view(), mostLeaves);
        for (const auto& level : levels) {
            if (level.bits < 6) break;
            const auto& expected = cells[level.bits];
            ASSERT_EQ(level.points.size(), expected.size()) << level.bits;
            std::size_t j = 0;
            for (const auto& [code, cell] : expected) {
                const auto& p = level.points[j++];
                std::array<float, 3> mean{};
                std::array<std::uint8_t, 3> key{};
                for (int a = 0; a < 3; ++a) {
                    mean[a] = static_cast<float>(cell.corner[a] + static_cast<double>(cell.s[a]) /
                                                                      static_cast<double>(cell.w));
                    key[a] = cw::quantizer::toByte(mean[a]);
                }
                ASSERT_TRUE(p.w == static_cast<float>(cell.w) && p.c == mean && p.key == key &&
                            p.lo == cell.lo && p.hi == cell.hi)
                    << "level " << level.bits << ", cell " << code << " of " << mostLeaves;
            }
        }
    }
}

// A tree built into the vectors of a finished one, larger and of other
// colors, is the tree built into new vectors.
TEST(QuantizerTree, RecycledLevelsBuildTheSameTree) {
    std::mt19937 random(5);
    Counted small, large;
    for (const auto& [k, n] : randomColors(random, 3000))
        small.add(cw::quantizer::keyColor(k), n);
    for (const auto& [k, n] : randomColors(random, 50000))
        large.add(cw::quantizer::keyColor(k), n);
    const auto first = cw::quantizer::histogramLevels(small.view(), std::size_t{1} << 16);
    for (const std::size_t mostLeaves : {std::size_t{1} << 16, std::size_t{2000}}) {
        auto levels = cw::quantizer::histogramLevels(large.view(), mostLeaves);
        cw::quantizer::treeCut(levels, 4096);
        cw::quantizer::recycleLevels(std::move(levels));
        const auto again = cw::quantizer::histogramLevels(small.view(), std::size_t{1} << 16);
        ASSERT_EQ(again.size(), first.size());
        for (std::size_t l = 0; l < first.size(); ++l) {
            EXPECT_EQ(again[l].bits, first[l].bits);
            EXPECT_EQ(again[l].firstChild, first[l].firstChild) << l;
            EXPECT_TRUE(again[l].opened.empty()) << l;
            ASSERT_EQ(again[l].points.size(), first[l].points.size()) << l;
            for (std::size_t j = 0; j < first[l].points.size(); ++j) {
                const auto& p = again[l].points[j];
                const auto& q = first[l].points[j];
                ASSERT_TRUE(p.c == q.c && p.w == q.w && p.key == q.key && p.lo == q.lo &&
                            p.hi == q.hi)
                    << "level " << l << ", point " << j;
            }
        }
    }
}

// One pass of the filtering k-means hands every color to the center a
// search of all centers finds nearest, on large random inputs.
TEST(QuantizerTree, FilteringPassAssignsLikeAFullNearestSearch) {
    std::mt19937 random(8);
    const auto colors = randomColors(random, 16000);
    Counted counted;
    for (const auto& [k, n] : colors)
        counted.add(cw::quantizer::keyColor(k), n);
    const auto levels = cw::quantizer::histogramLevels(counted.view(), std::size_t{1} << 20);
    ASSERT_EQ(levels.front().bits, 8);
    std::uniform_real_distribution<float> channel(0, 255);
    for (const int k : {2, 16, 256, 1024}) {
        std::vector<std::array<float, 3>> centers(static_cast<std::size_t>(k));
        for (auto& c : centers)
            c = {channel(random), channel(random), channel(random)};
        std::vector<std::array<double, 4>> sums(centers.size(), {0, 0, 0, 0});
        for (const auto& p : levels.front().points) {
            std::size_t best = 0;
            float bestDistance = cw::quantizer::dist2(centers[0], p.c[0], p.c[1], p.c[2]);
            for (std::size_t c = 1; c < centers.size(); ++c) {
                const float d = cw::quantizer::dist2(centers[c], p.c[0], p.c[1], p.c[2]);
                if (d < bestDistance) {
                    bestDistance = d;
                    best = c;
                }
            }
            sums[best][0] += p.w;
            for (int a = 0; a < 3; ++a)
                sums[best][a + 1] += double{p.w} * p.c[a];
        }
        std::vector<std::array<float, 3>> moved = centers;
        const auto result = cw::quantizer::lloyd(levels, 0, false, moved, 1, 0);
        for (std::size_t c = 0; c < centers.size(); ++c) {
            ASSERT_EQ(result.weights[c], sums[c][0]) << k << " centers, center " << c;
            if (sums[c][0] == 0) {
                EXPECT_EQ(moved[c], centers[c]);
                continue;
            }
            for (int a = 0; a < 3; ++a)
                EXPECT_NEAR(moved[c][a], sums[c][a + 1] / sums[c][0], 1e-3) << k << ": " << c;
        }
    }
}

// Lloyd passes over the finest level and over the next one move the centers
// as plain passes do that search every center for each cell and go the
// same overshoot past the means, all but the last; they stop at the same
// pass, with the same error and weights. The counts of centers reach the
// searches of two candidates, of one group of four lanes and of several.
TEST(QuantizerTree, LloydPassesMoveCentersLikePlainPassesWithFullSearches) {
    std::mt19937 random(12);
    Counted counted;
    for (const auto& [k, n] : randomColors(random, 16000))
        counted.add(cw::quantizer::keyColor(k), n);
    const auto levels = cw::quantizer::histogramLevels(counted.view(), std::size_t{1} << 20);
    ASSERT_GT(levels.size(), 2u);
    std::uniform_real_distribution<float> channel(0, 255);
    for (const std::size_t leaves : {std::size_t{0}, std::size_t{1}})
        for (const int k : {2, 3, 5, 16, 256}) {
            const auto& cells = levels[leaves].points;
            std::vector<std::array<float, 3>> start(static_cast<std::size_t>(k));
            for (auto& c : start)
                c = {channel(random), channel(random), channel(random)};
            for (const int maxPasses : {2, 5}) {
                std::vector<std::array<float, 3>> expected = start;
                std::vector<double> weights;
                double error = 0, previous = 0;
                for (int pass = 0; pass < maxPasses; ++pass) {
                    std::vector<std::size_t> owner(cells.size());
                    std::vector<std::array<double, 4>> sums(expected.size(), {0, 0, 0, 0});
                    for (std::size_t i = 0; i < cells.size(); ++i) {
                        const auto& p = cells[i];
                        float best = std::numeric_limits<float>::infinity();
                        for (std::size_t c = 0; c < expected.size(); ++c)
                            if (const float d =
                                    cw::quantizer::dist2(expected[c], p.c[0], p.c[1], p.c[2]);
                                d < best) {
                                best = d;
                                owner[i] = c;
                            }
                        sums[owner[i]][0] += p.w;
                        for (int a = 0; a < 3; ++a)
                            sums[owner[i]][a + 1] += double{p.w} * p.c[a];
                    }
                    std::vector<std::array<double, 3>> means(expected.size());
                    weights.assign(expected.size(), 0);
                    for (std::size_t c = 0; c < expected.size(); ++c) {
                        weights[c] = sums[c][0];
                        for (int a = 0; a < 3; ++a)
                            means[c][a] = sums[c][0] > 0 ? sums[c][a + 1] / sums[c][0]
                                                         : double{expected[c][a]};
                    }
                    error = 0;
                    for (std::size_t i = 0; i < cells.size(); ++i)
                        for (int a = 0; a < 3; ++a) {
                            const double d = cells[i].c[a] - means[owner[i]][a];
                            error += double{cells[i].w} * d * d;
                        }
                    const bool last = pass + 1 == maxPasses || (pass > 0 && previous <= error);
                    const double overshoot = last ? 0 : cw::quantizer::LloydOvershoot;
                    for (std::size_t c = 0; c < expected.size(); ++c)
                        for (int a = 0; a < 3; ++a)
                            expected[c][a] = static_cast<float>(
                                std::clamp(means[c][a] + overshoot * (means[c][a] - expected[c][a]),
                                           0.0, 255.0));
                    if (last) break;
                    previous = error;
                }
                std::vector<std::array<float, 3>> moved = start;
                const auto result =
                    cw::quantizer::lloyd(levels, leaves, false, moved, maxPasses, 0);
                const std::string what = "level " + std::to_string(leaves) + ", " +
                                         std::to_string(k) + " centers, " +
                                         std::to_string(maxPasses) + " passes";
                // The passes sum whole cells by their means, which are floats.
                EXPECT_NEAR(result.error, error, 1e-5 * error) << what;
                for (std::size_t c = 0; c < expected.size(); ++c) {
                    ASSERT_EQ(result.weights[c], weights[c]) << what << ", center " << c;
                    for (int a = 0; a < 3; ++a)
                        EXPECT_NEAR(moved[c][a], expected[c][a], 1e-3) << what << ", center " << c;
                }
            }
        }
}

// A cut of the tree stands for every color once: its weight is the whole,
// and it has as many points as asked (or every leaf).
TEST(QuantizerTree, CutHoldsAllTheWeightInEnoughPoints) {
    std::mt19937 random(4);
    const auto colors = randomColors(random, 30000);
    Counted counted;
    double weight = 0;
    for (const auto& [k, n] : colors) {
        counted.add(cw::quantizer::keyColor(k), n);
        weight += n;
    }
    auto levels = cw::quantizer::histogramLevels(counted.view(), std::size_t{1} << 20);
    for (const std::size_t size :
         {std::size_t{1}, std::size_t{300}, std::size_t{4096}, colors.size() + 10}) {
        const auto cut = cw::quantizer::treeCut(levels, size);
        double w = 0;
        for (const auto& p : cut)
            w += p.w;
        EXPECT_NEAR(w, weight, 1e-6 * weight) << size;
        EXPECT_GE(cut.size(), std::min(size, colors.size())) << size;
        EXPECT_LE(cut.size(), std::min(size + 7, colors.size())) << size;
    }
}

// Four tight clouds of colors, and k-means stuck where two centers share the
// first cloud and one sits between the last two: restarts find the clouds,
// and again the same on a second run.
TEST(QuantizerRestarts, LeaveAPoorLocalOptimumForTheClouds) {
    const std::array<std::array<float, 3>, 4> clouds{
        {{30, 30, 30}, {220, 30, 30}, {30, 220, 30}, {30, 30, 220}}};
    std::vector<cw::quantizer::Point> points;
    std::mt19937 random(3);
    std::uniform_int_distribution<int> offset(-4, 4), count(1, 30);
    for (const auto& cloud : clouds)
        for (int i = 0; i < 40; ++i) {
            cw::quantizer::Point p{};
            for (int a = 0; a < 3; ++a)
                p.c[a] = cloud[static_cast<std::size_t>(a)] + static_cast<float>(offset(random));
            p.w = static_cast<float>(count(random));
            points.push_back(p);
        }
    const std::vector<std::array<float, 3>> stuck{
        {26, 30, 30}, {34, 30, 30}, {220, 30, 30}, {30, 125, 125}};
    std::vector<std::array<float, 3>> centers = stuck;
    EXPECT_TRUE(cw::quantizer::restartSmallSet(points, centers, 4));
    for (const auto& cloud : clouds) {
        float nearest = 1e9f;
        for (const auto& c : centers)
            nearest = std::min(nearest, cw::quantizer::dist2(c, cloud[0], cloud[1], cloud[2]));
        EXPECT_LT(nearest, 4.0f) << cloud[0] << " " << cloud[1] << " " << cloud[2];
    }
    std::vector<std::array<float, 3>> again = stuck;
    cw::quantizer::restartSmallSet(points, again, 4);
    EXPECT_EQ(again, centers);
}

// Seeding four far-apart clouds puts one center in each, the same way for the
// same seed; where there are fewer places than centers, it gives fewer.
TEST(QuantizerRestarts, SeedingPutsACenterInEachCloud) {
    const std::array<std::array<float, 3>, 4> clouds{
        {{30, 30, 30}, {220, 30, 30}, {30, 220, 30}, {30, 30, 220}}};
    std::vector<cw::quantizer::Point> points;
    std::mt19937 random(5);
    std::uniform_int_distribution<int> offset(-3, 3), count(1, 30);
    for (const auto& cloud : clouds)
        for (int i = 0; i < 50; ++i) {
            cw::quantizer::Point p{};
            for (int a = 0; a < 3; ++a)
                p.c[a] = cloud[static_cast<std::size_t>(a)] + static_cast<float>(offset(random));
            p.w = static_cast<float>(count(random));
            points.push_back(p);
        }
    const auto centers = cw::quantizer::seedCenters(points, 4, 1);
    ASSERT_EQ(centers.size(), 4u);
    for (const auto& cloud : clouds) {
        int inside = 0;
        for (const auto& c : centers)
            inside += cw::quantizer::dist2(c, cloud[0], cloud[1], cloud[2]) < 30.0f;
        EXPECT_EQ(inside, 1) << cloud[0] << " " << cloud[1] << " " << cloud[2];
    }
    EXPECT_EQ(cw::quantizer::seedCenters(points, 4, 1), centers);

    const std::vector<cw::quantizer::Point> twoPlaces{points.front(), points.front(),
                                                      points.back()};
    EXPECT_EQ(cw::quantizer::seedCenters(twoPlaces, 3, 0).size(), 2u);
}

// Random points in clouds with random weights, for the stages that work on a
// flat set of points.
std::vector<cw::quantizer::Point> randomPoints(std::mt19937& random, int n) {
    std::vector<cw::quantizer::Point> points;
    std::uniform_int_distribution<int> byte(0, 255), count(1, 1000);
    std::normal_distribution<float> offset(0, 12);
    std::array<float, 3> cloud{};
    for (int i = 0; i < n; ++i) {
        if (i % 100 == 0)
            for (float& c : cloud)
                c = static_cast<float>(byte(random));
        cw::quantizer::Point p{};
        for (int a = 0; a < 3; ++a) {
            p.c[a] = std::clamp(cloud[static_cast<std::size_t>(a)] + offset(random), 0.0f, 255.0f);
            p.key[a] = cw::quantizer::toByte(p.c[a]);
        }
        p.w = static_cast<float>(count(random));
        points.push_back(p);
    }
    return points;
}

// Checks that a box holds the sums of its run of points and the gain of the
// best cut that a search of every axis and byte value finds.
void expectSumsAndBestCut(const std::vector<cw::quantizer::Point>& points,
                          const cw::quantizer::Box& box) {
    double w = 0, q = 0;
    std::array<double, 3> s{0, 0, 0};
    for (std::uint32_t i = box.begin; i < box.end; ++i) {
        const auto& p = points[i];
        w += p.w;
        for (int a = 0; a < 3; ++a) {
            s[a] += double{p.w} * p.c[a];
            q += double{p.w} * p.c[a] * p.c[a];
        }
    }
    ASSERT_NEAR(box.w, w, 1e-9 * w);
    for (int a = 0; a < 3; ++a)
        ASSERT_NEAR(box.s[a], s[a], 1e-9 * w * 255);
    ASSERT_NEAR(box.q, q, 1e-9 * q);
    double best = 0;
    for (int a = 0; a < 3; ++a)
        for (int t = 0; t < 255; ++t) {
            double wl = 0;
            std::array<double, 3> sl{0, 0, 0};
            for (std::uint32_t i = box.begin; i < box.end; ++i)
                if (points[i].key[a] <= t) {
                    wl += points[i].w;
                    for (int b = 0; b < 3; ++b)
                        sl[b] += double{points[i].w} * points[i].c[b];
                }
            if (wl <= 0 || wl >= w) continue;
            const std::array<double, 3> sr{s[0] - sl[0], s[1] - sl[1], s[2] - sl[2]};
            best =
                std::max(best, cw::quantizer::norm2(sl) / wl + cw::quantizer::norm2(sr) / (w - wl) -
                                   cw::quantizer::norm2(s) / w);
        }
    ASSERT_NEAR(box.gain, best, 1e-6 * best + 1e-6);
}

// The greedy splits cut every box where a search of every axis and byte
// value finds that the cut gains most, and sum each box exactly; with
// weights that are not whole too, where the sums of a half that come from
// its box's leave rounding errors, and no box may come out empty.
TEST(QuantizerSplits, EachBoxHasItsSumsAndTheBestCutOfAFullSearch) {
    std::mt19937 random(12);
    for (const float weightScale : {1.0f, 0.37f})
        for (const int k : {1, 2, 16, 256}) {
            std::vector<cw::quantizer::Point> points = randomPoints(random, 3000);
            points.push_back(points.front()); // two points with one key
            for (auto& p : points)
                p.w *= weightScale;
            const auto boxes =
                cw::quantizer::splitBoxes(points, k, cw::quantizer::SplitOrder::LargestGain);
            ASSERT_EQ(boxes.size(), static_cast<std::size_t>(k));
            for (const auto& box : boxes) {
                ASSERT_LT(box.begin, box.end) << k << " boxes, weights times " << weightScale;
                expectSumsAndBestCut(points, box);
                ASSERT_FALSE(HasFatalFailure()) << k << " boxes, weights times " << weightScale;
            }
        }
}

// Splitting in both orders at once, which cuts the boxes they share once,
// gives each order the boxes that it gives alone, to the last bit, and every
// box of either order is a run of the points with its sums and best cut.
TEST(QuantizerSplits, BothOrdersAtOnceGiveTheBoxesOfEachOrderAlone) {
    using cw::quantizer::SplitOrder;
    std::mt19937 random(13);
    const SplitOrder orders[] = {SplitOrder::LargestGain, SplitOrder::LargestError};
    for (const int k : {2, 16, 64}) {
        const std::vector<cw::quantizer::Point> original = randomPoints(random, 3000);
        std::vector<cw::quantizer::Point> points = original;
        const auto both = cw::quantizer::splitBoxes(points, k, orders);
        ASSERT_EQ(both.size(), 2u);
        for (std::size_t o = 0; o < 2; ++o) {
            std::vector<cw::quantizer::Point> alone = original;
            const auto expected = cw::quantizer::splitBoxes(alone, k, orders[o]);
            ASSERT_EQ(both[o].size(), expected.size()) << k << " boxes, order " << o;
            for (std::size_t b = 0; b < expected.size(); ++b) {
                const auto& box = both[o][b];
                EXPECT_EQ(box.end - box.begin, expected[b].end - expected[b].begin);
                EXPECT_EQ(box.w, expected[b].w);
                EXPECT_EQ(box.s, expected[b].s);
                EXPECT_EQ(box.q, expected[b].q);
                EXPECT_EQ(box.gain, expected[b].gain)
                    << k << " boxes, order " << o << ", box " << b;
                expectSumsAndBestCut(points, box);
                ASSERT_FALSE(HasFatalFailure()) << k << " boxes, order " << o << ", box " << b;
            }
        }
    }
}

// A plain greedy k-means++ seeding, each trial measured as it is drawn and
// each total summed afresh, with the generator the seeding uses (splitmix64).
std::vector<std::array<float, 3>> plainSeeding(const std::vector<cw::quantizer::Point>& points,
                                               std::size_t k, std::uint64_t state) {
    auto next = [&state] {
        std::uint64_t z = state += 0x9E3779B97F4A7C15u;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return static_cast<double>((z ^ (z >> 31)) >> 11) * 0x1.0p-53;
    };
    const std::size_t n = points.size();
    auto total = [&](const std::vector<double>& reach) {
        double sum = 0;
        for (std::size_t i = 0; i < n; ++i)
            sum += double{points[i].w} * reach[i];
        return sum;
    };
    auto draw = [&](const std::vector<double>& reach) {
        double pick = next() * total(reach);
        std::size_t chosen = 0;
        for (; chosen + 1 < n && pick >= double{points[chosen].w} * reach[chosen]; ++chosen)
            pick -= double{points[chosen].w} * reach[chosen];
        return chosen;
    };
    auto reachWith = [&](const std::vector<double>& reach, std::size_t c) {
        std::vector<double> trial(n);
        for (std::size_t i = 0; i < n; ++i) {
            double d = 0;
            for (int a = 0; a < 3; ++a) {
                const double delta = double{points[i].c[a]} - points[c].c[a];
                d = a == 0 ? delta * delta : d + delta * delta;
            }
            trial[i] = std::min(reach[i], d);
        }
        return trial;
    };
    const int tries = 2 + static_cast<int>(std::log(static_cast<double>(k)));
    std::vector<double> reach(n, 1.0);
    const std::size_t first = draw(reach);
    std::vector<std::array<float, 3>> centers{points[first].c};
    reach = reachWith(std::vector<double>(n, std::numeric_limits<double>::infinity()), first);
    while (centers.size() < k && total(reach) > 0) {
        double best = std::numeric_limits<double>::infinity();
        std::size_t chosen = 0;
        std::vector<double> chosenReach;
        for (int t = 0; t < tries; ++t) {
            const std::size_t candidate = draw(reach);
            std::vector<double> trial = reachWith(reach, candidate);
            if (const double left = total(trial); left < best) {
                best = left;
                chosen = candidate;
                chosenReach = std::move(trial);
            }
        }
        centers.push_back(points[chosen].c);
        reach = std::move(chosenReach);
    }
    return centers;
}

// The seeding, which draws all trials of a center before it measures them
// side by side, picks the centers of a plain one, to the last bit.
TEST(QuantizerRestarts, SeedingPicksTheCentersOfAPlainGreedySeeding) {
    std::mt19937 random(17);
    const auto points = randomPoints(random, 700);
    for (const std::size_t k : {2u, 5u, 16u, 64u})
        for (const std::uint64_t seed : {0u, 1u, 9u})
            EXPECT_EQ(cw::quantizer::seedCenters(points, k, seed), plainSeeding(points, k, seed))
                << k << " centers, seed " << seed;
}

// Settling by full searches moves each center to the mean of the points
// nearest to it, pass by pass, as a plain search of every center does (of
// two centers in one place, the first takes the points), to the last bit,
// and gives the error of the points against the centers it ends with; for
// a number of points that is not a multiple of the four searched at once too.
TEST(QuantizerRestarts, SettlingMovesCentersLikeAPlainFullSearch) {
    std::mt19937 random(31);
    std::uniform_real_distribution<float> channel(0, 255);
    struct Case {
        int points, centers;
        bool twoInOnePlace;
    };
    for (const Case& t : {Case{2000, 1, false}, Case{2000, 3, false}, Case{2000, 16, false},
                          Case{2000, 61, false}, Case{1999, 16, true}, Case{3, 5, false}}) {
        const auto points = randomPoints(random, t.points);
        std::vector<std::array<float, 3>> centers(static_cast<std::size_t>(t.centers));
        for (auto& c : centers)
            c = {channel(random), channel(random), channel(random)};
        if (t.twoInOnePlace) centers[9] = centers[4];
        auto nearestOf = [](const std::vector<std::array<float, 3>>& cs,
                            const cw::quantizer::Point& p, float& best) {
            std::size_t nearest = 0;
            best = cw::quantizer::dist2(cs[0], p.c[0], p.c[1], p.c[2]);
            for (std::size_t c = 1; c < cs.size(); ++c)
                if (const float d = cw::quantizer::dist2(cs[c], p.c[0], p.c[1], p.c[2]); d < best) {
                    best = d;
                    nearest = c;
                }
            return nearest;
        };
        std::vector<std::array<float, 3>> expected = centers;
        for (int pass = 1; pass <= 2; ++pass) {
            std::vector<std::array<double, 4>> sums(expected.size(), {0, 0, 0, 0});
            float d = 0;
            for (const auto& p : points) {
                auto& s = sums[nearestOf(expected, p, d)];
                s[0] += p.w;
                for (int a = 0; a < 3; ++a)
                    s[a + 1] += double{p.w} * p.c[a];
            }
            for (std::size_t c = 0; c < expected.size(); ++c)
                if (sums[c][0] > 0)
                    for (int a = 0; a < 3; ++a)
                        expected[c][a] = static_cast<float>(sums[c][a + 1] / sums[c][0]);
            double error = 0;
            for (const auto& p : points) {
                nearestOf(expected, p, d);
                error += double{p.w} * d;
            }
            std::vector<std::array<float, 3>> settled = centers;
            EXPECT_EQ(cw::quantizer::settleCenters(points, settled, pass), error)
                << t.points << " points, " << t.centers << " centers, " << pass << " passes";
            EXPECT_EQ(settled, expected)
                << t.points << " points, " << t.centers << " centers, " << pass << " passes";
        }
    }
}
