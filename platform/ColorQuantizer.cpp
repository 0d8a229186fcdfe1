#include "platform/ColorQuantizer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <queue>
#include <stdexcept>
#include <utility>

namespace {

// The histogram keeps 6 bits of each channel as the cell index and sums the
// 2 dropped bits, so every cell knows the exact mean of its pixels.
constexpr int kCellBits = 6;
constexpr int kLowBits = 8 - kCellBits;
constexpr std::uint32_t kLowMask = (1u << kLowBits) - 1;
constexpr std::size_t kCellCount = std::size_t{1} << (3 * kCellBits);

// Lloyd passes after the splits, on merged cells and then on the cells;
// they stop earlier once no cell moves.
constexpr int kCoarsePasses = 8;
// Passes on the cells: as many as fit a fixed amount of work, within bounds;
// smooth images have few cells and gain most from them.
constexpr std::size_t kFinePassWork = std::size_t{1} << 17;
constexpr int kMinFinePasses = 3;
constexpr int kMaxFinePasses = 8;
// Up to this many centers, and with enough cells per center to pay for
// them, the nearest search walks neighbor lists, whose building costs the
// square of the count.
constexpr std::size_t kMaxListCenters = 1024;
constexpr std::size_t kMinCellsPerListCenter = 16;
// Up to this many colors the splits start twice, in both orders.
constexpr int kTwoStartColors = 64;
// The lists are built anew once a center has moved this far since.
constexpr float kListSlack = 3.0f;

constexpr std::uint32_t cellIndex(TRGB p) {
    return (std::uint32_t{p.r} >> kLowBits) << (2 * kCellBits) |
           (std::uint32_t{p.g} >> kLowBits) << kCellBits | (std::uint32_t{p.b} >> kLowBits);
}
constexpr std::uint32_t colorKey(TRGB p) {
    return std::uint32_t{p.r} << 16 | std::uint32_t{p.g} << 8 | p.b;
}
// Counts one pixel, or a sample standing for weight pixels, into its cell.
template <typename CellT> void addCell(CellT* cells, TRGB p, std::uint32_t weight = 1) {
    CellT& c = cells[cellIndex(p)];
    c.n += weight;
    c.r += (p.r & kLowMask) * weight;
    c.g += (p.g & kLowMask) * weight;
    c.b += (p.b & kLowMask) * weight;
}

// Histograms count every pixel up to this many, and sample larger images.
constexpr std::uint64_t kFullSampleLimit = std::uint64_t{1} << 22;
constexpr TRGB keyColor(std::uint32_t key) {
    return MakeRGB(static_cast<std::uint8_t>(key >> 16), static_cast<std::uint8_t>(key >> 8),
                   static_cast<std::uint8_t>(key));
}

// One occupied histogram cell, or a merged cell: its mean color, its pixel
// count, the mean rounded to bytes (the coordinates that boxes are cut
// along) and its position on the principal axis of the colors (for the
// nearest search).
struct Point {
    std::array<float, 3> c;
    float w;
    float t;
    std::uint32_t id; // the coarse point a fine one lies in; a coarse point's own index
    std::array<std::uint8_t, 3> key;
};

float dist2(const std::array<float, 3>& a, float x, float y, float z) {
    const float dx = a[0] - x, dy = a[1] - y, dz = a[2] - z;
    return dx * dx + dy * dy + dz * dz;
}

// Rounds a channel mean in 0..255 to its byte.
std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f);
}

double norm2(const std::array<double, 3>& s) {
    return s[0] * s[0] + s[1] * s[1] + s[2] * s[2];
}

// A box of points [begin, end) with its sums and the cut that lowers its
// squared error most.
struct Box {
    std::uint32_t begin{0};
    std::uint32_t end{0};
    double w{0};
    std::array<double, 3> s{};
    double q{0}; // weighted sum of squared colors, for the error
    double gain{0};
    int axis{0};
    int cut{0};
    double error() const { return q - norm2(s) / w; }
};

// Sums the box and finds its best cut: on each axis, the marginal sums per
// byte value give the error of every cut plane at once (Wu's criterion:
// maximise |S_left|^2 / w_left + |S_right|^2 / w_right).
void measureBox(Box& box, const std::vector<Point>& points) {
    struct Bin {
        double w, s0, s1, s2;
    };
    std::array<std::array<Bin, 256>, 3> bins;
    std::array<int, 3> lo{255, 255, 255};
    std::array<int, 3> hi{0, 0, 0};
    box.w = 0;
    box.s = {0, 0, 0};
    box.q = 0;
    for (std::uint32_t i = box.begin; i < box.end; ++i) {
        const Point& p = points[i];
        box.w += p.w;
        box.q += double{p.w} *
                 (double{p.c[0]} * p.c[0] + double{p.c[1]} * p.c[1] + double{p.c[2]} * p.c[2]);
        for (int a = 0; a < 3; ++a) {
            box.s[a] += double{p.w} * p.c[a];
            lo[a] = std::min<int>(lo[a], p.key[a]);
            hi[a] = std::max<int>(hi[a], p.key[a]);
        }
    }
    box.gain = 0;
    if (box.end - box.begin < 2) return;
    for (int a = 0; a < 3; ++a)
        std::fill(bins[a].begin() + lo[a], bins[a].begin() + hi[a] + 1, Bin{0, 0, 0, 0});
    for (std::uint32_t i = box.begin; i < box.end; ++i) {
        const Point& p = points[i];
        const double w = p.w;
        const double s0 = w * p.c[0], s1 = w * p.c[1], s2 = w * p.c[2];
        for (int a = 0; a < 3; ++a) {
            Bin& b = bins[a][p.key[a]];
            b.w += w;
            b.s0 += s0;
            b.s1 += s1;
            b.s2 += s2;
        }
    }
    const double whole = norm2(box.s) / box.w;
    for (int a = 0; a < 3; ++a) {
        double wl = 0;
        std::array<double, 3> sl{0, 0, 0};
        for (int t = lo[a]; t < hi[a]; ++t) {
            const Bin& b = bins[a][t];
            wl += b.w;
            sl[0] += b.s0;
            sl[1] += b.s1;
            sl[2] += b.s2;
            const double wr = box.w - wl;
            if (wl <= 0 || wr <= 0) continue;
            const std::array<double, 3> sr{box.s[0] - sl[0], box.s[1] - sl[1], box.s[2] - sl[2]};
            const double gain = norm2(sl) / wl + norm2(sr) / wr - whole;
            if (gain > box.gain) {
                box.gain = gain;
                box.axis = a;
                box.cut = t;
            }
        }
    }
}

// Which box the greedy splits cut next: the one whose cut gains most, or
// the one with the largest error (Wu's order).
enum class SplitOrder { LargestGain, LargestError };

// Greedy splits until there are MaxColors boxes or no box can be cut.
// Reorders points so that each box is a contiguous run.
std::vector<Box> splitBoxes(std::vector<Point>& points, int maxColors, SplitOrder order) {
    std::vector<Box> boxes;
    boxes.reserve(static_cast<std::size_t>(maxColors));
    boxes.push_back(Box{0, static_cast<std::uint32_t>(points.size())});
    measureBox(boxes[0], points);
    auto priority = [&boxes, order](std::uint32_t x) {
        const Box& b = boxes[x];
        return order == SplitOrder::LargestGain || b.gain <= 0 ? b.gain : b.error();
    };
    // The lower index wins a tie, which keeps it deterministic.
    auto lessGain = [priority](std::uint32_t x, std::uint32_t y) {
        const double px = priority(x), py = priority(y);
        return px < py || (px == py && x > y);
    };
    std::priority_queue<std::uint32_t, std::vector<std::uint32_t>, decltype(lessGain)> queue(
        lessGain);
    queue.push(0);
    while (static_cast<int>(boxes.size()) < maxColors && !queue.empty()) {
        const std::uint32_t top = queue.top();
        queue.pop();
        if (boxes[top].gain <= 0) break;
        Box& box = boxes[top];
        const int axis = box.axis;
        const int cut = box.cut;
        const auto mid = std::partition(points.begin() + box.begin, points.begin() + box.end,
                                        [axis, cut](const Point& p) { return p.key[axis] <= cut; });
        Box right{static_cast<std::uint32_t>(mid - points.begin()), box.end};
        box.end = right.begin;
        measureBox(box, points);
        measureBox(right, points);
        boxes.push_back(right);
        queue.push(top);
        queue.push(static_cast<std::uint32_t>(boxes.size() - 1));
    }
    return boxes;
}

// Principal axis of the weighted colors by power iteration; the nearest
// search sorts centers along it because photographs spread most that way.
std::array<float, 3> principalAxis(const std::vector<Point>& points) {
    double w = 0;
    std::array<double, 3> m{0, 0, 0};
    std::array<double, 6> q{0, 0, 0, 0, 0, 0};
    for (const Point& p : points) {
        const double x = p.c[0], y = p.c[1], z = p.c[2];
        w += p.w;
        m[0] += p.w * x;
        m[1] += p.w * y;
        m[2] += p.w * z;
        q[0] += p.w * x * x;
        q[1] += p.w * x * y;
        q[2] += p.w * x * z;
        q[3] += p.w * y * y;
        q[4] += p.w * y * z;
        q[5] += p.w * z * z;
    }
    for (double& v : m)
        v /= w;
    const double cxx = q[0] / w - m[0] * m[0], cxy = q[1] / w - m[0] * m[1],
                 cxz = q[2] / w - m[0] * m[2], cyy = q[3] / w - m[1] * m[1],
                 cyz = q[4] / w - m[1] * m[2], czz = q[5] / w - m[2] * m[2];
    std::array<double, 3> v{1, 1, 1};
    for (int i = 0; i < 32; ++i) {
        const std::array<double, 3> n{cxx * v[0] + cxy * v[1] + cxz * v[2],
                                      cxy * v[0] + cyy * v[1] + cyz * v[2],
                                      cxz * v[0] + cyz * v[1] + czz * v[2]};
        const double len = std::sqrt(norm2(n));
        if (!(len > 1e-12)) break;
        v = {n[0] / len, n[1] / len, n[2] / len};
    }
    const double len = std::sqrt(norm2(v));
    return {static_cast<float>(v[0] / len), static_cast<float>(v[1] / len),
            static_cast<float>(v[2] / len)};
}

// The centers sorted by their position on the principal axis: a nearest
// search walks outwards from a start rank and stops on each side once the
// distance along the axis alone exceeds the distances found.
class CenterIndex {
public:
    void build(const std::vector<std::array<float, 3>>& centers, const std::array<float, 3>& axis) {
        const std::size_t k = centers.size();
        fOrder.resize(k);
        fRank.resize(k);
        fSorted.resize(k);
        std::vector<float> t(k);
        for (std::size_t i = 0; i < k; ++i) {
            t[i] = axis[0] * centers[i][0] + axis[1] * centers[i][1] + axis[2] * centers[i][2];
            fOrder[i] = static_cast<std::uint32_t>(i);
        }
        std::sort(fOrder.begin(), fOrder.end(), [&t](std::uint32_t a, std::uint32_t b) {
            return t[a] < t[b] || (t[a] == t[b] && a < b);
        });
        for (std::size_t r = 0; r < k; ++r) {
            const std::uint32_t c = fOrder[r];
            fRank[c] = static_cast<std::uint32_t>(r);
            fSorted[r] = Entry{t[c], centers[c][0], centers[c][1], centers[c][2]};
        }
    }

    struct Nearest {
        std::uint32_t center; // the nearest center
        float d1;             // its squared distance
        float d2;             // squared distance of the second nearest
    };

    // The two nearest centers to p (projection tp), searched outwards from
    // center `start`; with `skipStart` that center itself does not count.
    Nearest nearest(const std::array<float, 3>& p, float tp, std::uint32_t start,
                    bool skipStart = false) const {
        constexpr float inf = std::numeric_limits<float>::infinity();
        const Entry* e = fSorted.data();
        const std::ptrdiff_t k = static_cast<std::ptrdiff_t>(fSorted.size());
        const std::ptrdiff_t s = fRank[start];
        const float px = p[0], py = p[1], pz = p[2];
        std::ptrdiff_t bestRank = s;
        float d1 = skipStart ? inf : dist2(p, e[s].x, e[s].y, e[s].z);
        float d2 = inf;
        for (std::ptrdiff_t r = s + 1; r < k; ++r) {
            const float dt = e[r].t - tp;
            if (dt > 0 && dt * dt >= d2) break;
            const float dx = e[r].x - px, dy = e[r].y - py, dz = e[r].z - pz;
            const float d = dx * dx + dy * dy + dz * dz;
            if (d < d2) {
                d2 = d < d1 ? d1 : d;
                bestRank = d < d1 ? r : bestRank;
                d1 = d < d1 ? d : d1;
            }
        }
        for (std::ptrdiff_t r = s - 1; r >= 0; --r) {
            const float dt = tp - e[r].t;
            if (dt > 0 && dt * dt >= d2) break;
            const float dx = e[r].x - px, dy = e[r].y - py, dz = e[r].z - pz;
            const float d = dx * dx + dy * dy + dz * dz;
            if (d < d2) {
                d2 = d < d1 ? d1 : d;
                bestRank = d < d1 ? r : bestRank;
                d1 = d < d1 ? d : d1;
            }
        }
        return Nearest{fOrder[static_cast<std::size_t>(bestRank)], d1, d2};
    }

private:
    struct Entry {
        float t, x, y, z;
    };
    std::vector<std::uint32_t> fOrder; // rank -> center
    std::vector<std::uint32_t> fRank;  // center -> rank
    std::vector<Entry> fSorted;        // by rank
};

// For each center, its nearest other centers in order of distance. A point
// at distance u from center c can only be nearer to a center j than to its
// second nearest found so far (distance e) when d(c, j) < u + e (the
// triangle inequality), so the search walks c's list and stops there
// (Orchard's method); a list that runs out hands over to CenterIndex.
// The lists outlive small moves of the centers: the distances they hold
// are then lowered by how far the centers have moved since.
class NeighborLists {
public:
    static constexpr std::size_t kLength = 32;

    void build(const std::vector<std::array<float, 3>>& centers) {
        const std::size_t k = centers.size();
        fLength = std::min(kLength, k - 1);
        fComplete = fLength == k - 1;
        fEntries.resize(k * fLength);
        fMoved.assign(k, 0);
        fMostMoved = 0;
        std::vector<Entry> others(k - 1);
        auto closer = [](const Entry& a, const Entry& b) { return a.d < b.d; };
        const auto length = static_cast<std::ptrdiff_t>(fLength);
        for (std::size_t c = 0; c < k; ++c) {
            std::size_t m = 0;
            for (std::size_t j = 0; j < k; ++j)
                if (j != c)
                    others[m++] =
                        Entry{dist2(centers[c], centers[j][0], centers[j][1], centers[j][2]),
                              static_cast<std::uint32_t>(j)};
            if (length < static_cast<std::ptrdiff_t>(others.size()))
                std::nth_element(others.begin(), others.begin() + length - 1, others.end(), closer);
            std::sort(others.begin(), others.begin() + length, closer);
            Entry* e = fEntries.data() + c * fLength;
            for (std::size_t i = 0; i < fLength; ++i)
                e[i] = Entry{std::sqrt(others[i].d), others[i].center};
        }
    }

    /// Records that center c moved by Distance since the lists were built.
    void moved(std::size_t c, float Distance) {
        fMoved[c] += Distance;
        fMostMoved = std::max(fMostMoved, fMoved[c]);
    }
    /// How far some center has moved since the lists were built.
    float staleness() const { return fMostMoved; }

    /// A lower bound on the distance from center c to every other.
    float gap(std::uint32_t c) const {
        return std::max(0.0f, fEntries[c * fLength].d - fMoved[c] - fMostMoved);
    }

    // The two nearest centers to p, whose squared distance to its center c
    // is d1; false when the list of c was too short to decide.
    bool nearest(const std::array<float, 3>& p, std::uint32_t c, float d1,
                 const std::vector<std::array<float, 3>>& centers,
                 CenterIndex::Nearest& found) const {
        // Each listed distance is now at least its value less this slack.
        const float reachBase = std::sqrt(d1) + fMoved[c] + fMostMoved;
        const float px = p[0], py = p[1], pz = p[2];
        std::uint32_t best = c;
        float d2 = std::numeric_limits<float>::infinity();
        float reach = d2;
        const Entry* e = fEntries.data() + c * fLength;
        for (std::size_t i = 0; i < fLength; ++i) {
            if (e[i].d >= reach) {
                found = CenterIndex::Nearest{best, d1, d2};
                return true;
            }
            const auto& q = centers[e[i].center];
            const float dx = q[0] - px, dy = q[1] - py, dz = q[2] - pz;
            const float d = dx * dx + dy * dy + dz * dz;
            if (d < d2) {
                if (d < d1) {
                    d2 = d1;
                    d1 = d;
                    best = e[i].center;
                } else {
                    d2 = d;
                }
                reach = reachBase + std::sqrt(d2);
            }
        }
        // Every entry was within reach: decided only if the list holds all.
        found = CenterIndex::Nearest{best, d1, d2};
        return fComplete;
    }

private:
    struct Entry {
        float d; // distance from the list's center (squared while building)
        std::uint32_t center;
    };
    std::size_t fLength{0};
    bool fComplete{false};       // the lists hold every other center
    std::vector<Entry> fEntries; // fLength entries per center
    std::vector<float> fMoved;   // per center, since the build
    float fMostMoved{0};
};

// Weighted Lloyd passes over the points from the given assignment, with
// Hamerly's bounds: each point keeps an upper bound on the distance to its
// center and a lower bound on the distance to any other; both follow the
// centers' moves, and only a point whose bounds cross is searched again.
// Lower holds a lower bound per point on its distance to every center but
// its own (zero if unknown) and is left valid for the final centers.
// Returns the weight of each center; a center that has none keeps its place.
std::vector<double> lloyd(const std::vector<Point>& points, const std::array<float, 3>& axis,
                          std::vector<std::uint32_t>& assigned,
                          std::vector<std::array<float, 3>>& centers, std::vector<float>& lower,
                          int maxPasses) {
    const std::size_t k = centers.size();
    const std::size_t n = points.size();
    std::vector<std::array<double, 4>> sums(k, {0, 0, 0, 0}); // weight, weighted channels
    for (std::size_t i = 0; i < n; ++i) {
        auto& s = sums[assigned[i]];
        const Point& p = points[i];
        s[0] += p.w;
        for (int a = 0; a < 3; ++a)
            s[a + 1] += double{p.w} * p.c[a];
    }
    std::vector<float> drift(k, 0);
    float maxDrift = 0, secondDrift = 0;
    std::uint32_t maxDrifter = 0;
    auto moveCenters = [&] {
        maxDrift = secondDrift = 0;
        for (std::size_t c = 0; c < k; ++c) {
            drift[c] = 0;
            if (!(sums[c][0] > 0)) continue;
            std::array<float, 3> mean{};
            for (int a = 0; a < 3; ++a)
                mean[a] = static_cast<float>(sums[c][a + 1] / sums[c][0]);
            drift[c] = std::sqrt(dist2(centers[c], mean[0], mean[1], mean[2]));
            centers[c] = mean;
            if (drift[c] > maxDrift) {
                secondDrift = maxDrift;
                maxDrift = drift[c];
                maxDrifter = static_cast<std::uint32_t>(c);
            } else if (drift[c] > secondDrift) {
                secondDrift = drift[c];
            }
        }
    };
    moveCenters();
    auto weights = [&] {
        std::vector<double> w(k);
        for (std::size_t c = 0; c < k; ++c)
            w[c] = sums[c][0];
        return w;
    };
    if (k < 2 || k >= n) return weights();

    CenterIndex index;
    NeighborLists lists;
    const bool useLists = k <= kMaxListCenters && n >= kMinCellsPerListCenter * k;
    // The upper bounds are unknown at first: every point is measured once.
    std::vector<float> upper(n, std::numeric_limits<float>::infinity());
    std::vector<float> halfGap(k);
    for (int pass = 0; pass < maxPasses; ++pass) {
        index.build(centers, axis);
        if (useLists && (pass == 0 || lists.staleness() > kListSlack)) lists.build(centers);
        for (std::size_t c = 0; c < k; ++c) {
            const auto& cc = centers[c];
            const float tc = axis[0] * cc[0] + axis[1] * cc[1] + axis[2] * cc[2];
            halfGap[c] =
                useLists
                    ? lists.gap(static_cast<std::uint32_t>(c)) / 2
                    : std::sqrt(index.nearest(cc, tc, static_cast<std::uint32_t>(c), true).d1) / 2;
        }
        std::size_t moved = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const Point& p = points[i];
            const std::uint32_t c = assigned[i];
            upper[i] += drift[c];
            lower[i] -= c == maxDrifter ? secondDrift : maxDrift;
            const float bound = std::max(lower[i], halfGap[c]);
            if (upper[i] <= bound) continue;
            const float d = dist2(p.c, centers[c][0], centers[c][1], centers[c][2]);
            upper[i] = std::sqrt(d);
            if (upper[i] <= bound) continue;
            CenterIndex::Nearest found{};
            if (!useLists || !lists.nearest(p.c, c, d, centers, found))
                found = index.nearest(p.c, p.t, c);
            upper[i] = std::sqrt(found.d1);
            lower[i] = std::sqrt(found.d2);
            if (found.center == c) continue;
            const double w = p.w;
            auto& from = sums[c];
            auto& to = sums[found.center];
            from[0] -= w;
            to[0] += w;
            for (int a = 0; a < 3; ++a) {
                from[a + 1] -= w * p.c[a];
                to[a + 1] += w * p.c[a];
            }
            assigned[i] = found.center;
            ++moved;
        }
        if (moved == 0) break;
        moveCenters();
        if (useLists)
            for (std::size_t c = 0; c < k; ++c)
                lists.moved(c, drift[c]);
        if (pass + 1 == maxPasses)
            for (std::size_t i = 0; i < n; ++i)
                lower[i] -= assigned[i] == maxDrifter ? secondDrift : maxDrift;
    }
    return weights();
}

// The points of the histogram's cells merged 2 x 2 x 2: their exact means
// and weights. Sets each fine point's id to its coarse point.
std::vector<Point> coarsen(std::vector<Point>& fine) {
    constexpr int bits = kCellBits - 1;
    std::vector<std::uint32_t> slot(std::size_t{1} << (3 * bits), ~0u);
    std::vector<std::array<double, 4>> sums;
    for (Point& p : fine) {
        const std::uint32_t cell = (std::uint32_t{p.key[0]} >> (8 - bits)) << (2 * bits) |
                                   (std::uint32_t{p.key[1]} >> (8 - bits)) << bits |
                                   (std::uint32_t{p.key[2]} >> (8 - bits));
        if (slot[cell] == ~0u) {
            slot[cell] = static_cast<std::uint32_t>(sums.size());
            sums.push_back({0, 0, 0, 0});
        }
        p.id = slot[cell];
        auto& s = sums[p.id];
        s[0] += p.w;
        for (int a = 0; a < 3; ++a)
            s[a + 1] += double{p.w} * p.c[a];
    }
    std::vector<Point> coarse(sums.size());
    for (std::size_t i = 0; i < sums.size(); ++i) {
        Point& q = coarse[i];
        q.w = static_cast<float>(sums[i][0]);
        q.id = static_cast<std::uint32_t>(i);
        for (int a = 0; a < 3; ++a) {
            q.c[a] = static_cast<float>(sums[i][a + 1] / sums[i][0]);
            q.key[a] = toByte(q.c[a]);
        }
    }
    return coarse;
}

// Splits a copy of the points into boxes and runs Lloyd passes from there.
struct Clustering {
    std::vector<Point> points; // in the order the splits left them
    std::vector<std::uint32_t> assigned;
    std::vector<std::array<float, 3>> centers;
    std::vector<double> weights;
    std::vector<float> lower; // Lloyd's lower bounds per point
    double error{0};          // squared error of the points against their centers
};
Clustering cluster(std::vector<Point> points, const std::array<float, 3>& axis, int maxColors,
                   SplitOrder order, int passes) {
    Clustering result;
    const std::vector<Box> boxes = splitBoxes(points, maxColors, order);
    result.centers.resize(boxes.size());
    result.assigned.resize(points.size());
    for (std::size_t c = 0; c < boxes.size(); ++c) {
        const Box& b = boxes[c];
        for (int a = 0; a < 3; ++a)
            result.centers[c][a] = static_cast<float>(b.s[a] / b.w);
        std::fill(result.assigned.begin() + b.begin, result.assigned.begin() + b.end,
                  static_cast<std::uint32_t>(c));
    }
    result.lower.assign(points.size(), 0);
    result.weights = lloyd(points, axis, result.assigned, result.centers, result.lower, passes);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto& c = result.centers[result.assigned[i]];
        result.error += double{points[i].w} * dist2(points[i].c, c[0], c[1], c[2]);
    }
    result.points = std::move(points);
    return result;
}

} // namespace

TColorHistogram::TColorHistogram(int MaxColors)
    : fMaxColors(std::clamp(MaxColors, 0, MaxQuantizedColors)), fCells(kCellCount) {
    const std::size_t capacity = std::bit_ceil(2 * static_cast<std::size_t>(fMaxColors) + 2);
    fExactTable.assign(std::max<std::size_t>(capacity, 16), ExactColor{~0u, 0});
    fExactOrder.reserve(static_cast<std::size_t>(fMaxColors));
}

TColorHistogram::~TColorHistogram() = default;

unsigned SampleStepFor(std::uint64_t PixelCount) {
    return static_cast<unsigned>((PixelCount + kFullSampleLimit - 1) / kFullSampleLimit);
}

void TColorHistogram::SetSampleStep(unsigned Step) {
    fStep = std::max(Step, 1u);
}

void TColorHistogram::Add(std::span<const TRGB> Pixels) {
    if (Pixels.size() > MaxHistogramPixels - fPixelCount)
        throw std::length_error("TColorHistogram: more than 2^30 pixels");
    fPixelCount += Pixels.size();
    const std::size_t done = fExact ? addWhileExact(Pixels) : 0;
    if (fStep == 1)
        addToCells(Pixels.subspan(done));
    else
        addSampled(Pixels.subspan(done));
}

// Every fStep-th pixel on average, each standing for fStep pixels; the step
// alternates between fStep - 1, fStep and fStep + 1 so that rows whose
// width is a multiple of the step do not sample the same columns.
void TColorHistogram::addSampled(std::span<const TRGB> Pixels) {
    Cell* cells = fCells.data();
    std::size_t i = fSkip;
    for (; i < Pixels.size(); i += fStep - 1 + fJitter) {
        addCell(cells, Pixels[i], fStep);
        fJitter = fJitter == 2 ? 0 : fJitter + 1;
    }
    fSkip = i - Pixels.size();
}

// Counts pixels into the cells and the exact table until the table would
// hold more than fMaxColors colors; returns how many pixels it took.
std::size_t TColorHistogram::addWhileExact(std::span<const TRGB> Pixels) {
    std::uint32_t lastKey = ~0u;
    for (std::size_t i = 0; i < Pixels.size(); ++i) {
        const TRGB p = Pixels[i];
        addCell(fCells.data(), p);
        const std::uint32_t key = colorKey(p);
        if (key == lastKey) {
            ++fExactTable[fExactLast].count;
            continue;
        }
        lastKey = key;
        if (!insertExact(key)) {
            fExact = false;
            fExactTable = {};
            fExactOrder = {};
            return i + 1;
        }
    }
    return Pixels.size();
}

bool TColorHistogram::insertExact(std::uint32_t Key) {
    const std::size_t mask = fExactTable.size() - 1;
    std::size_t slot = (Key * 2654435761u) & mask;
    while (fExactTable[slot].key != Key) {
        if (fExactTable[slot].key == ~0u) {
            if (static_cast<int>(fExactOrder.size()) == fMaxColors) return false;
            fExactTable[slot] = ExactColor{Key, 0};
            fExactOrder.push_back(Key);
            break;
        }
        slot = (slot + 1) & mask;
    }
    ++fExactTable[slot].count;
    fExactLast = slot;
    return true;
}

void TColorHistogram::addToCells(std::span<const TRGB> Pixels) {
    // The hottest loop: channel bytes read one by one, blue first.
    Cell* cells = fCells.data();
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(Pixels.data());
    const auto* end = bytes + 3 * Pixels.size();
    for (; bytes != end; bytes += 3) {
        const std::uint32_t b = bytes[0], g = bytes[1], r = bytes[2];
        Cell& c = cells[(r >> kLowBits) << (2 * kCellBits) | (g >> kLowBits) << kCellBits |
                        (b >> kLowBits)];
        ++c.n;
        c.r += r & kLowMask;
        c.g += g & kLowMask;
        c.b += b & kLowMask;
    }
}

std::vector<TRGB> TColorHistogram::exactColors() const {
    struct Entry {
        std::uint32_t count;
        std::uint32_t key;
    };
    std::vector<Entry> entries;
    entries.reserve(fExactOrder.size());
    const std::size_t mask = fExactTable.size() - 1;
    for (const std::uint32_t key : fExactOrder) {
        std::size_t slot = (key * 2654435761u) & mask;
        while (fExactTable[slot].key != key)
            slot = (slot + 1) & mask;
        entries.push_back(Entry{fExactTable[slot].count, key});
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.count > b.count; });
    std::vector<TRGB> colors;
    colors.reserve(entries.size());
    for (const Entry& e : entries)
        colors.push_back(keyColor(e.key));
    return colors;
}

std::vector<TRGB> TColorHistogram::Quantize() const {
    if (fMaxColors == 0 || fPixelCount == 0) return {};
    if (fExact) return exactColors();

    std::vector<Point> points;
    for (std::uint32_t i = 0; i < kCellCount; ++i) {
        const Cell& cell = fCells[i];
        if (cell.n == 0) continue;
        const float n = static_cast<float>(cell.n);
        const std::array<std::uint32_t, 3> base{(i >> (2 * kCellBits)) << kLowBits,
                                                ((i >> kCellBits) & ((1u << kCellBits) - 1))
                                                    << kLowBits,
                                                (i & ((1u << kCellBits) - 1)) << kLowBits};
        const std::array<std::uint32_t, 3> low{cell.r, cell.g, cell.b};
        Point p{};
        p.w = n;
        for (int a = 0; a < 3; ++a) {
            p.c[a] = static_cast<float>(base[a]) +
                     static_cast<float>(static_cast<double>(low[a]) / cell.n);
            p.key[a] = toByte(p.c[a]);
        }
        points.push_back(p);
    }
    const std::array<float, 3> axis = principalAxis(points);
    auto project = [&axis](std::vector<Point>& ps) {
        for (Point& p : ps)
            p.t = axis[0] * p.c[0] + axis[1] * p.c[1] + axis[2] * p.c[2];
    };
    project(points);

    // Splits and most Lloyd passes run on cells merged 2 x 2 x 2, which are
    // fewer; the last passes on the histogram's own cells. Many colors
    // against few cells skip the merged level.
    std::vector<Point> coarse = coarsen(points);
    const bool twoLevels = std::size_t(fMaxColors) * 4 <= coarse.size();
    std::vector<std::array<float, 3>> centers;
    std::vector<double> weights;
    if (twoLevels) {
        project(coarse);
        // Few colors get two starts, one per split order, and keep the
        // better: their k-means optima differ most.
        Clustering best = cluster(coarse, axis, fMaxColors, SplitOrder::LargestGain, kCoarsePasses);
        if (fMaxColors <= kTwoStartColors) {
            Clustering other =
                cluster(coarse, axis, fMaxColors, SplitOrder::LargestError, kCoarsePasses);
            if (other.error < best.error) best = std::move(other);
        }
        // The split reordered the coarse points; ids still name them. A
        // cell starts with its merged cell's center, and its lower bound is
        // that of the merged cell less the distance between their means.
        std::vector<std::uint32_t> byId(coarse.size());
        for (std::size_t i = 0; i < best.points.size(); ++i)
            byId[best.points[i].id] = static_cast<std::uint32_t>(i);
        std::vector<std::uint32_t> fineAssigned(points.size());
        std::vector<float> fineLower(points.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            const std::uint32_t j = byId[points[i].id];
            const Point& q = best.points[j];
            fineAssigned[i] = best.assigned[j];
            fineLower[i] = best.lower[j] - std::sqrt(dist2(points[i].c, q.c[0], q.c[1], q.c[2]));
        }
        centers = std::move(best.centers);
        // A pass costs in proportion to the cells, and to the colors above 64.
        const std::size_t passWork =
            points.size() * std::max<std::size_t>(1, static_cast<std::size_t>(fMaxColors) / 64);
        const int finePasses = static_cast<int>(
            std::clamp<std::size_t>(kFinePassWork / passWork, kMinFinePasses, kMaxFinePasses));
        weights = lloyd(points, axis, fineAssigned, centers, fineLower, finePasses);
    } else {
        Clustering only = cluster(points, axis, fMaxColors, SplitOrder::LargestGain, kCoarsePasses);
        centers = std::move(only.centers);
        weights = std::move(only.weights);
    }

    // Most used first; centers that round to the same color merge.
    struct Entry {
        double w;
        std::uint32_t key;
    };
    std::vector<Entry> entries;
    for (std::size_t c = 0; c < centers.size(); ++c) {
        if (weights[c] <= 0) continue;
        const TRGB rgb =
            MakeRGB(toByte(centers[c][0]), toByte(centers[c][1]), toByte(centers[c][2]));
        entries.push_back(Entry{weights[c], colorKey(rgb)});
    }
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.key < b.key; });
    std::vector<Entry> merged;
    for (const Entry& e : entries) {
        if (!merged.empty() && merged.back().key == e.key)
            merged.back().w += e.w;
        else
            merged.push_back(e);
    }
    std::sort(merged.begin(), merged.end(), [](const Entry& a, const Entry& b) {
        return a.w > b.w || (a.w == b.w && a.key < b.key);
    });
    std::vector<TRGB> colors;
    colors.reserve(merged.size());
    for (const Entry& e : merged)
        colors.push_back(keyColor(e.key));
    return colors;
}

std::vector<TRGB> QuantizeColors(std::span<const TRGB> Pixels, int MaxColors) {
    TColorHistogram histogram(MaxColors);
    histogram.SetSampleStep(SampleStepFor(Pixels.size()));
    histogram.Add(Pixels);
    return histogram.Quantize();
}
