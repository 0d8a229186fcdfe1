// The refinement: weighted Lloyd (k-means) passes with a nearest-center
// search that spares most distance computations.
#include "ColorQuantizer_p.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace cw::quantizer {

namespace {

// Up to this many centers, and with enough cells per center to pay for
// them, the nearest search walks neighbor lists, whose building costs the
// square of the count.
constexpr std::size_t kMaxListCenters = 1024;
constexpr std::size_t kMinCellsPerListCenter = 16;
// The lists are built anew once a center has moved this far since.
constexpr float kListSlack = 3.0f;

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

} // namespace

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

} // namespace cw::quantizer
