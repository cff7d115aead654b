/*
 * Turns a few hand-placed knots into height functions for the island, and traces level lines
 * through such functions. Coast, pool and paths are smoothed once, on first use, and then measured
 * by signed or plain distance in squares. Noise roughens most of these distances, and the turf,
 * jungle and heath functions add round regions with soft rims. A Relief samples any such function
 * once on a fixed grid; afterwards at() blends the samples and contours() links their crossings
 * into closed loops. Everything repeats exactly, since the noise hashes its arguments and holds no
 * state.
 */
#include "Terrain.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>

namespace art::terrain {
namespace {

// clang-format off
const Route COAST = {
    {47.2, 13}, {47.3, 8}, {46.2, 4}, {42, 2.1}, {37, 2.1}, {32.5, 3},                           // the landing beach
    {29.8, 5.4}, {26.8, 5.2}, {24, 2.8},                                                         // Gull Cove
    {19, 1.9}, {13, 2.1}, {8, 2.3}, {3.6, 4}, {2, 9}, {2, 15}, {3, 19.5},                        // the jungle shore
    {5.2, 22.5}, {4.8, 25.5}, {2.6, 28.5},                                                       // Smugglers' Notch
    {1.9, 34}, {2, 40}, {3.4, 45.2}, {8, 47.2}, {13, 47.2}, {17.5, 46.4},                        // the heath
    {20.2, 43.6}, {23.2, 42}, {26.4, 42.8}, {28.6, 45.6},                                        // Crescent Bay
    {32, 47.2}, {38, 47.3}, {43.5, 46.9}, {46.8, 43.8}, {46.9, 39.4}, {44.4, 36.6},              // the meadow
    {41.8, 34.4}, {40.9, 30.4}, {39.9, 27}, {37.9, 24.6}, {37.5, 21.8}, {39.2, 19.5}, {42.6, 18.5}, {45.8, 17}}; // the harbour
// A closed loop does not repeat its first knot; smoothed() adds it.
const Route POOL = {{15.4, 21}, {17.6, 20.2}, {19.4, 21.4}, {19.5, 23.6}, {17.8, 25.2}, {15.6, 24.8}, {14.6, 23}};
const std::vector<Route> TRAILS = {
    {{46, 10.6}, {43.6, 10.4}, {41.4, 12}, {39.8, 14.8}, {37.4, 17.2}, {35, 20.4}, {34.8, 24.4}, {36.2, 27.8}, {39, 29}},
    {{36, 18.8}, {33, 19.4}, {30, 19.4}, {27, 20.8}, {24, 22.4}, {20.6, 22.8}},
    {{35.4, 26.4}, {33, 29.6}, {29.4, 32.2}, {26.8, 36}, {24.4, 39.8}}};
// clang-format on

/// A round area whose influence fades towards its rim.
struct Region {
    Place centre;
    double radius;
};
const std::vector<Region> BROAD_BEACHES = {
    {{23.4, 41}, 6.5}, {{38, 23}, 5}, {{40, 31}, 5}, {{47.5, 7}, 5}, {{28, 6}, 4}};
const std::vector<Region> JUNGLES = {{{10, 9}, 17}, {{22, 9}, 12}, {{9, 19}, 10},
                                     {{32, 5}, 7},  {{22, 28}, 6}, {{40, 44}, 6}};
const std::vector<Region> HEATHS = {{{9, 36}, 14}, {{17, 34}, 8}, {{25, 13}, 5}, {{45, 41}, 4}};

// Samples run from -22 to -22 + 372 * .25 = 71 on both axes. The extreme corners of the painting
// lie beyond that and read as deep sea.
constexpr double RELIEF_FROM = -22;
constexpr double RELIEF_STEP = 0.25;
constexpr int RELIEF_SIDE = 373;

double ease(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Full within a third of the radius, half at two thirds and nothing at the rim: for a radius of 6
// that is 2, 4 and 6 squares. The strongest region counts, not the sum, so overlaps never exceed
// 1.
double influence(const std::vector<Region>& regions, Place place) {
    double most = 0;
    for (const Region& region : regions)
        most = std::max(most, ease(1.5 * (1 - apart(place, region.centre) / region.radius)));
    return most;
}

// A Catmull-Rom curve, which passes through every knot, in five pieces for each stretch. It needs
// at least one knot. A closed loop of 7 knots gives 36 points, the last equal to the first, so
// that walking the pairs also covers the closing side.
Route smoothed(const Route& knots, bool closed) {
    constexpr int PIECES = 5;
    const int count = static_cast<int>(knots.size());
    // A closed route wraps round, so -1 is the last knot. An open one repeats its end knots
    // instead.
    auto knot = [&](int n) { return knots[closed ? (n + count) % count : std::clamp(n, 0, count - 1)]; };
    auto blend = [](double a, double b, double c, double d, double t) {
        return b + t / 2 * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
    };
    Route curve;
    for (int n = 0; n < count - (closed ? 0 : 1); ++n)
        for (int piece = 0; piece < PIECES; ++piece) {
            const Place a = knot(n - 1), b = knot(n), c = knot(n + 1), d = knot(n + 2);
            const double t = static_cast<double>(piece) / PIECES;
            curve.push_back({blend(a.i, b.i, c.i, d.i, t), blend(a.j, b.j, c.j, d.j, t)});
        }
    curve.push_back(closed ? knots.front() : knots.back());
    return curve;
}

// Finds the nearest point on each stretch; the clamp keeps it between the two ends. Squares are
// compared and the root is taken once. Neighbouring points must differ, because the squared length
// is a divisor.
double fromRoute(const Route& route, Place p) {
    double least = 1e9;
    for (size_t n = 1; n < route.size(); ++n) {
        const Place a = route[n - 1];
        const double di = route[n].i - a.i, dj = route[n].j - a.j;
        const double t = std::clamp(((p.i - a.i) * di + (p.j - a.j) * dj) / (di * di + dj * dj), 0.0, 1.0);
        const double ei = a.i + di * t - p.i, ej = a.j + dj * t - p.j;
        least = std::min(least, ei * ei + ej * ej);
    }
    return std::sqrt(least);
}

/// Distance from a closed route, positive inside it.
double within(const Route& loop, Place p) {
    bool inside = false;
    for (size_t n = 1; n < loop.size(); ++n) {
        const Place a = loop[n - 1], b = loop[n];
        // Counts the sides crossed by a ray towards higher i; an odd number means inside.
        // Comparing both ends with the same > counts a shared corner once and also rules out a.j
        // == b.j before the division.
        if ((a.j > p.j) != (b.j > p.j) && p.i < a.i + (p.j - a.j) * (b.i - a.i) / (b.j - a.j))
            inside = !inside;
    }
    return fromRoute(loop, p) * (inside ? 1 : -1);
}

double fromSea(Place place) {
    static const Route coast = smoothed(COAST, true);
    return within(coast, place) + 0.16 * noise(place, 2.2, 1);
}

double fromPool(Place place) {
    static const Route pool = smoothed(POOL, true);
    // The sign is turned round: positive on dry ground, negative in the pool.
    return -within(pool, place);
}

} // namespace

double apart(Place a, Place b) {
    return std::sqrt((a.i - b.i) * (a.i - b.i) + (a.j - b.j) * (a.j - b.j));
}

double luck(int a, int b, int seed) {
    // Unsigned arithmetic wraps by definition, so negative arguments work and the result is the
    // same everywhere. It is always below 1. Other constants would reshape all the noise, and with
    // it the island.
    auto bits = static_cast<std::uint32_t>(a) * 0x9e3779b1u + static_cast<std::uint32_t>(b) * 0x85ebca77u +
                static_cast<std::uint32_t>(seed) * 0xc2b2ae3du;
    bits = (bits ^ (bits >> 16)) * 0x7feb352du;
    bits = (bits ^ (bits >> 15)) * 0x846ca68bu;
    return (bits ^ (bits >> 16)) / 4294967296.0;
}

double noise(Place place, double size, int seed) {
    const double u = place.i / size, v = place.j / size;
    // floor() and not a plain cast, which would round towards 0 and tear the noise at negative
    // places. At i = 5.5 and size 2, u is 2.75: a is 2, and .75 eases to about .84 of the way to
    // the next value.
    const int a = static_cast<int>(std::floor(u)), b = static_cast<int>(std::floor(v));
    auto along = [&](int row) { return std::lerp(luck(a, row, seed), luck(a + 1, row, seed), ease(u - a)); };
    return 2 * std::lerp(along(b), along(b + 1), ease(v - b)) - 1;
}

double inland(Place place) {
    // The nearer water decides: 10 squares from the sea but .5 inside the pool gives -.5.
    return std::min(fromSea(place), fromPool(place));
}

double onTurf(Place place) {
    // The beach is 1.05 squares wide, up to 1.95 in the broad regions, give or take .2. The pool
    // has a bank of only .5.
    const double beach = 1.05 + 0.9 * influence(BROAD_BEACHES, place) + 0.2 * noise(place, 3, 2);
    return std::min(fromSea(place) - beach, fromPool(place) - 0.5) + 0.1 * noise(place, 0.9, 3);
}

double jungle(Place place) {
    // The noise multiplies, so it varies the thickness but never starts a jungle outside the
    // regions.
    return std::clamp(influence(JUNGLES, place) * (1 + 0.3 * noise(place, 4, 4)), 0.0, 1.0);
}

double heath(Place place) {
    return std::clamp(influence(HEATHS, place) * (1 + 0.3 * noise(place, 3, 5)), 0.0, 1.0);
}

const std::vector<Route>& trails() {
    static const std::vector<Route> curves = [] {
        std::vector<Route> all;
        for (const Route& knots : TRAILS)
            all.push_back(smoothed(knots, false));
        return all;
    }();
    return curves;
}

double fromTrail(Place place) {
    double least = 1e9;
    for (const Route& trail : trails())
        least = std::min(least, fromRoute(trail, place));
    return least;
}

Relief::Relief(const std::function<double(Place)>& height) {
    _heights.reserve(RELIEF_SIDE * RELIEF_SIDE);
    // Stored by a first, then b, as sample() reads them. The function is called 373 * 373 =
    // 139,129 times, and not kept.
    for (int a = 0; a < RELIEF_SIDE; ++a)
        for (int b = 0; b < RELIEF_SIDE; ++b)
            _heights.push_back(height({RELIEF_FROM + a * RELIEF_STEP, RELIEF_FROM + b * RELIEF_STEP}));
}

double Relief::sample(int a, int b) const {
    // A sunken rim closes every contour.
    const bool rim = std::min(a, b) <= 0 || std::max(a, b) >= RELIEF_SIDE - 1;
    // Indices outside the grid count as rim too, so at() may be asked about any place without
    // reading past the samples.
    return rim ? -1000 : _heights[a * RELIEF_SIDE + b];
}

double Relief::at(Place place) const {
    const double u = (place.i - RELIEF_FROM) / RELIEF_STEP, v = (place.j - RELIEF_FROM) / RELIEF_STEP;
    const int a = static_cast<int>(std::floor(u)), b = static_cast<int>(std::floor(v));
    auto along = [&](int row) { return std::lerp(sample(a, row), sample(a + 1, row), u - a); };
    return std::lerp(along(b), along(b + 1), v - b);
}

std::vector<Route> Relief::contours(double level) const {
    // Marching squares. A crossing is named by the two samples it lies between, the higher one first.
    using Crossing = std::array<int, 4>;
    std::map<Crossing, Crossing> next;
    for (int a = 0; a + 1 < RELIEF_SIDE; ++a)
        for (int b = 0; b + 1 < RELIEF_SIDE; ++b) {
            // The corners of the cell in order round it; n % 4 lets the walk run on past the last.
            const int as[] = {a, a + 1, a + 1, a}, bs[] = {b, b, b + 1, b + 1};
            auto high = [&](int n) { return sample(as[n % 4], bs[n % 4]) > level; };
            auto between = [&](int m, int n) { return Crossing{as[m % 4], bs[m % 4], as[n % 4], bs[n % 4]}; };
            for (int n = 0; n < 4; ++n) {
                // A line starts at each side that goes from high to low and ends where the walk
                // next climbs. Two high corners on a diagonal stay joined, as each low corner is
                // cut off by itself.
                if (!high(n) || high(n + 1))
                    continue;
                int m = n + 1;
                while (!high(m + 1))
                    ++m;
                // The cell across a side walks it the other way, so each crossing starts one piece
                // and ends one. That keeps the keys unique and every loop closed.
                next[between(n, n + 1)] = between(m + 1, m);
            }
        }

    std::vector<Route> loops;
    while (!next.empty()) {
        Route& loop = loops.emplace_back();
        for (auto step = next.begin(); step != next.end();) {
            const auto [a, b, c, d] = step->first;
            // The first sample is above the level and the second is not, so the divisor is
            // positive. Heights .3 and -.1 with level 0 give t = .75.
            const double t = (sample(a, b) - level) / (sample(a, b) - sample(c, d));
            loop.push_back(
                {RELIEF_FROM + (a + (c - a) * t) * RELIEF_STEP, RELIEF_FROM + (b + (d - b) * t) * RELIEF_STEP});
            // Copied before the erase destroys it. The loop ends when the next crossing is the
            // erased first one.
            const Crossing following = step->second;
            next.erase(step);
            step = next.find(following);
        }
    }
    return loops;
}

} // namespace art::terrain
