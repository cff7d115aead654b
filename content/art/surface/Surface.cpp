// The ground of the home island: one painting of sea, sand and turf, cut into the tiles that the scene shows.

#include "StartingMap.h"
#include "Terrain.h"
#include "kit/Kit.h"
#include "kit/Nature.h"
#include "kit/Props.h"
#include "kit/Solids.h"

namespace art {
namespace {

using namespace terrain;

// Neighbouring tiles overlap by 5, the width of 905 less the step of 900. Together they span 7 *
// 900 + 905 = 7205 across and 7 * 450 + 455 = 3605 down, which must stay the size of PAINTING.
constexpr Tiling TILING{.columns = 8, .rows = 8, .width = 905, .height = 455, .stepX = 900, .stepY = 450, .bleed = 8};
constexpr Box PAINTING{0, 0, 7205, 3605};
// The centre of place {0, 0}. With squares 144 wide and 72 high, the 50 by 50 grid is a diamond of
// 7200 by 3600, so the corners of the painting show places outside the grid.
constexpr Point TOP_SQUARE{3600, 36};
constexpr Point HALF_SQUARE{72, 36};

/// The scene fills the stage behind the painting with the first of these.
constexpr Colour DEPTHS[] = {"#0d8cc6", "#0f9bce", "#12aed5", "#1cc4d8", "#40dad8", "#7cebda", "#bdf6dc"};
// The depth, in squares, at which the water has wholly become the first of the DEPTHS.
constexpr double DEEP = 8.5;

/// A bank of sand off the coast, which may break the surface.
struct Shoal {
    Place centre;
    // In squares. Noise adds at most .55 to it in aground(), so a radius below -.55 stays under
    // water and shows only as a shallow.
    double radius;
};
constexpr Shoal SHOALS[] = {{{55.5, 22}, 1.5}, {{54, 13}, -.9}, {{25, 55}, 1.7}, {{14, 54}, -.8},
                            {{-6, 27}, 1.5},   {{27, -6}, 1.8}, {{37, -5}, -.8}, {{54, 35}, -.7}};
constexpr Place SEA_STACKS[] = {{49.4, 5.6}, {50.6, 15.6}, {44, -.6},  {30, 1.4}, {16, -1},     {-.8, 12}, {1, 24.4},
                                {-.8, 41},   {11, 49.6},   {24, 46.4}, {36, 50},  {49.4, 41.6}, {51, 30}};

// A step in i goes right and down, a step in j left and down: {10, 0} lands at 3600 + 720 = 4320
// across and 36 + 360 = 396 down.
Point pointOf(Place place) {
    return TOP_SQUARE + Point{(place.i - place.j) * HALF_SQUARE.x, (place.i + place.j) * HALF_SQUARE.y};
}

// The inverse of pointOf(): {4320, 396} gives across = 10 and down = 10, hence i = 10 and j = 0.
Place placeOf(Point p) {
    const double across = (p.x - TOP_SQUARE.x) / HALF_SQUARE.x, down = (p.y - TOP_SQUARE.y) / HALF_SQUARE.y;
    return {(down + across) / 2, (down - across) / 2};
}

Points pointsOf(const Route& route) {
    Points points;
    for (Place place : route)
        points.push_back(pointOf(place));
    return points;
}

/// Everything higher than the level.
Path above(const Relief& relief, double level) {
    // Loops round hollows, such as the pool, run the opposite way to loops round hills. Joined in
    // one path, they leave the hollows open.
    Path all;
    for (const Route& loop : relief.contours(level))
        all += poly(pointsOf(loop));
    return all;
}

/// Points about `gap` apart along a level line.
Points along(const Relief& relief, double level, double gap) {
    // Specks of three points or fewer are skipped. A point closer than .7 of the gap to the last
    // one kept is dropped, even if that one belongs to the loop before.
    Points points;
    for (const Route& loop : relief.contours(level))
        if (loop.size() > 3)
            for (Point p : spline(pointsOf(loop), gap, true))
                if (points.empty() || dist(p, points.back()) > gap * .7)
                    points.push_back(p);
    return points;
}

/// Visits about one random point in every `gap` by `gap` of the painting.
void scatter(double gap, const std::function<void(Point, Place)>& visit) {
    // Rows run from top to bottom, so later visits mostly draw over what stands further back. A
    // gap of 46 makes about 12,400 visits, and the last row and column may fall just outside the
    // painting.
    for (double y : range(0, PAINTING.h, gap))
        for (double x : range(0, PAINTING.w, gap)) {
            const Point p{x + rnd(0, gap), y + rnd(0, gap)};
            visit(p, placeOf(p));
        }
}

double fromFrame(Point p) {
    // Sideways distances count half, because the ground is drawn half as high as it is wide: 100
    // from the left edge counts as 50. Outside the painting the result is negative.
    return min(min(p.x, PAINTING.w - p.x) / 2, min(p.y, PAINTING.h - p.y));
}

/// 0 at the frame, rising smoothly to 1 inland of it. Near the corners of the island the camera looks past the
/// painting onto the plain colour of the deep sea, which the water must have become by then, without a seam.
double awayFromFrame(Point p) {
    constexpr double OPEN_SEA = 280;
    // Reliefs also ask about places beyond the painting, where the clamp holds the result at 0. At
    // 140 from the frame t is .5, and so is the result.
    const double t = clamp(fromFrame(p) / OPEN_SEA, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

/// Like inland(), with the shoals.
double aground(Place place) {
    // A shoal counts as a cone that falls by 1 for each square from its centre. Taking the highest
    // value lets it merge with the coast instead of adding to it.
    double most = inland(place);
    for (const Shoal& shoal : SHOALS)
        most = max(most, shoal.radius - apart(place, shoal.centre) + .55 * noise(place, 2, 31));
    return most;
}

class Painter {
public:
    // Layers go from the bottom up, and each covers part of the ones before: sand hides the inner
    // side of the surf, turf hides sand, and wreckage lies over everything.
    void paint() const {
        paintDepths();
        paintSeabed();
        paintRipples();
        paintSurf();
        paintSand();
        paintTurf();
        paintTrails();
        paintGrass();
        paintSeamarks();
        paintWreckage();
    }

private:
    void paintDepths() const {
        // The bed is 0 on land and the deeper of two values at sea: the real depth, varied by up
        // to 42 percent, or a floor that sinks to -8.5 at the frame.
        const Relief bed([&](Place place) {
            const double depth = min(0.0, _land.at(place)) * (1 + .3 * noise(place, 6, 32) + .12 * noise(place, 2, 33));
            return min(depth, DEEP * (awayFromFrame(pointOf(place)) - 1));
        });
        fill(rect(PAINTING.grown(40)), DEPTHS[0]);
        constexpr int BANDS = 84, LAST = std::size(DEPTHS) - 1;
        // The power packs the bands closer towards the shore: t = .5 starts 2.72 deep and has
        // exactly the fourth colour. The first band starts 8.43 deep, so the frame at 8.5 keeps
        // the plain base colour. Since t stays below 1, step + 1 never passes the last colour.
        for (int band = 1; band < BANDS; ++band) {
            const double t = static_cast<double>(band) / BANDS;
            const int step = static_cast<int>(t * LAST);
            fill(above(bed, -DEEP * std::pow(1 - t, 1.7) - .1), mix(DEPTHS[step], DEPTHS[step + 1], t * LAST - step));
        }
    }

    void paintSeabed() const {
        scatter(46, [&](Point p, Place place) {
            // Reefs grow only where the noise is high, between 1.2 and 5 squares deep, and clear
            // of the frame, where the water has to stay plain.
            const double depth = -_land.at(place), reef = noise(place, 3.2, 34);
            if (depth < 1.2 || depth > 5 || reef < .5 || fromFrame(p) < 90)
                return;
            const double r = rnd(16, 40);
            fill(rounded(ring(p.x, p.y, r * 1.3, r * .6, 9, .3)), "#0a8ab8", .11);
            for (Point head : ring(p.x, p.y, r * .6, r * .3, 4, .8))
                fill(rounded(ring(head.x, head.y, rnd(5, 12), rnd(3, 6), 8, .35)),
                     pick<Colour>({"#0a7aa8", "#0a8ab0", "#10a890", "#8af0d8"}), .24);
        });
        scatter(330, [&](Point p, Place place) {
            if (const double depth = -_land.at(place); depth > 1.2 && depth < 4 && fromFrame(p) > 90)
                for (Point fish : ring(p.x, p.y, 26, 12, 7, .9))
                    fill(lens(fish, fish + Point{13, -4}, 3.6) +
                             poly({fish + Point{2, 0}, fish + Point{-5, -1}, fish + Point{-3, 4}}),
                         "#086a9a", .4);
        });
    }

    /// The net of light on the bottom of the shallows, and wavelets further out.
    void paintRipples() const {
        // The corners of the net come from luck() and not rnd(), because neighbouring cells ask
        // for the same knot again and must get the same point. Pushing every other knot down by 8
        // turns the bricks into hexagons.
        auto knot = [](int a, int b) {
            return Point{a * 36 + 28 * luck(a, b, 35), b * 28 + (a + b) % 2 * 8 + 15 * luck(a, b, 36)};
        };
        for (int a = 0; a < PAINTING.w / 36; ++a)
            for (int b = a % 2 + 1; b < PAINTING.h / 28; b += 2) {
                const Place place = placeOf(knot(a + 1, b));
                // Light fades with depth and is gone at 6.5 squares. Halfway, at 3.25, noise
                // leaves a glare between .15 and .6.
                const double depth = -_land.at(place), glare = (1 - depth / 6.5) * (.75 + .45 * noise(place, 3, 37));
                if (depth > -.2 && glare > .08 && fromFrame(knot(a, b)) > 50)
                    line(rounded({knot(a, b), knot(a + 1, b), knot(a + 2, b), knot(a + 2, b + 1), knot(a + 1, b + 1),
                                  knot(a, b + 1)},
                                 .42),
                         "#eafff6", rnd(1.2, 3), glare * rnd(.1, .28) * awayFromFrame(knot(a, b)));
            }
        scatter(92, [&](Point p, Place place) {
            if (_land.at(place) > -1.2 || fromFrame(p) < 24)
                return;
            const Point reach{rnd(12, 36), 0}, trough{0, 4};
            const double calm = awayFromFrame(p);
            // The dark trough goes first and 4 lower, so that the shorter white crest rides on its
            // upper edge.
            fill(lens(p - reach + trough, p + reach + trough, 6, 4), "#0878b8", .17 * calm);
            fill(lens(p - reach * .7, p + reach * .7, 2.2, 4), WHITE, rnd(.12, .55) * calm);
        });
    }

    /// A line that swings in and out along the coast, so that no two lines of surf run parallel.
    Relief tideline(double swing, int seed) const {
        // The swing moves the height down by up to 1.5 times its size or up by half of it: .3
        // gives -.45 to +.15. Two seeds are used, so callers leave a gap of two between theirs.
        // Only samples are kept, so the captures need not outlive the call.
        return Relief([=, this](Place place) {
            return _land.at(place) - swing * (abs(noise(place, 1.3, seed)) + .5 * noise(place, 3, seed + 1));
        });
    }

    void paintSurf() const {
        // From the sea inwards: a broken outer line, a thin sheet with a bright edge, then dense
        // foam. paintSand() later covers the foam from about -.02 up, which leaves a white rim at
        // the waterline.
        dashed(above(tideline(.3, 40), -1.05), WHITE, 2.6, "110 36 26 44 180 60", .5);
        const Relief surf = tideline(.3, 42);
        fill(above(surf, -.5), WHITE, .3);
        line(above(surf, -.5), WHITE, 4, .88);
        fill(above(tideline(.22, 44), -.22), WHITE, .95);
        // Bubbles follow the same relief as the sheet, a little inside its edge at -.5. Another
        // relief would let them stray across it.
        for (Point p : along(surf, -.42, 11))
            fill(ell(p.x + jit(14), p.y + jit(9), rnd(1.5, 5.5), rnd(1, 2.4)), WHITE, .8);
    }

    void paintSand() const {
        fill(above(tideline(.1, 46), -.02), "#dfb877");
        const Relief damp = tideline(.16, 48);
        // Each coat starts further up the beach and is closer to dry SAND; t = .5 starts at .25.
        // They share one relief, so their edges nest and never cross.
        for (double t : steps(5))
            fill(above(damp, .12 + t * .26), mix("#e6c280", SAND, t));
        dashed(above(tideline(.2, 50), .46), "#d6a862", 2, "2 9 14 7 3 16 30 12", .5);
        scatter(17, [&](Point p, Place place) {
            if (_land.at(place) < .4 || _turf.at(place) > 0)
                return;
            if (chance(.12))
                fill(lens(p, p + Point{rnd(24, 54), jit(7)}, 4, 5), pick<Colour>({"#e8c480", "#fff0c0"}), .55);
            fill(ell(p, rnd(.8, 2.4), rnd(.7, 1.2)), pick<Colour>({"#d2a060", "#fffbe6"}), .8);
        });
        scatter(74, [&](Point p, Place place) {
            if (_land.at(place) > .3 && _turf.at(place) < -.3)
                WITH(at(p, rnd(.8, 1.2)))
                    flotsam();
        });
    }

    static void flotsam() {
        // Everything is drawn about the origin, which the caller has moved to the spot. Rolls
        // without a case leave the sand bare.
        switch (roll(6)) {
        case 0:
            WITH(at(0, 0, 1, jit(40), .65)) {
                form(rounded(star(0, 0, 15, 5.5, 5), .3), pick<Colour>({"#f5783a", "#ef5a6a"}), 2, .6);
                fill(dots(star(0, 0, 7, 2, 5), .9), BONE);
            }
            break;
        case 1:
            WITH(at(0, 0, 1, jit(50), .8),
                 formed("M-3 5L-10 -3Q0 -15 10 -3L3 5Z", pick<Colour>({"#ffb8c0", BONE}), 2, .5))
                line("M0 4L-5 -8M0 4V-9M0 4L5 -8", "#d08078", .8);
            break;
        case 2:
            for (Point pebble : ring(0, 0, 8, 4, 3, .5))
                form(rounded(ring(pebble.x, pebble.y, rnd(3, 6), rnd(2, 4), 6, .2)), "#cdbfae", 1.5, .4);
            break;
        case 3:
            for (int strand = 0; strand < 3; ++strand)
                fill(lens({jit(4), jit(2)}, {jit(20), jit(7)}, 3, jit(6)), "#6a9a48", .8);
            break;
        default: break;
        }
    }

    void paintTurf() const {
        const Path turf = above(_turf, 0);
        // The turf looks raised because copies of it are set lower: a shadow, then earth at 10,
        // then dark grass at 4.5, then the top. Only their lower edges stay in sight, so the order
        // matters.
        WITH(at(3, 15))
            fill(turf, "#b9803f", .22);
        WITH(at(0, 10))
            fill(turf, "#a9713a", 1, "#8a5a2e", 1);
        WITH(at(0, 4.5))
            fill(turf, "#3f8a2a");
        fill(turf, GRASS);
        WITH(clipped(turf)) {
            scatter(105, [&](Point p, Place place) {
                const double r = rnd(60, 190);
                // Spots may be centred up to a square outside the turf, so that its edge is tinted
                // as well; the clip cuts off the rest.
                if (_turf.at(place) > -1)
                    spot(p, r, r / 2, pick<Colour>({"#c4e04e", "#b0dc48", "#a4d844", "#62b236", "#4aa248"}), .42);
            });
            wash(jungle, "#1c7a54", .075, 52);
            wash(heath, "#c8c468", .075, 54);
            wash([](Place place) { return noise(place, 2.6, 56) - .25; }, "#d0ea60", .075, 58);
            scatter(30, [&](Point p, Place place) {
                if (_turf.at(place) > 0)
                    fill(lens(p, p + Point{rnd(12, 30), jit(3)}, 5.5), pick<Colour>({"#c8e660", "#3f9430"}), .17);
            });
        }
        // These clumps come after the clip has ended, as they must hang over the edge to break up
        // its outline.
        for (Point p : along(_turf, 0, 9))
            fill(rounded(ring(p.x + jit(3), p.y + jit(2), rnd(5, 10), rnd(3, 5), 6, .3)),
                 tone(grassAt(placeOf(p)), jit(.07) - .03));
    }

    /// Thin coats with ragged edges, more of them where the share is higher.
    static void wash(const std::function<double(Place)>& share, Colour c, double opacity, int seed) {
        const Relief relief([&](Place place) {
            // Outside the grid the share is -1, below every level, so nothing is painted there.
            const bool onGrid = min(place.i, place.j) > 0 && max(place.i, place.j) < GRID;
            return onGrid ? share(place) + .1 * noise(place, 1.1, seed) + .05 * noise(place, .45, seed + 1) : -1;
        });
        // Eight levels from .16 to .93. A share of 1 gets all eight coats, which at .075 each
        // cover 1 - .925^8, about .46 of the ground.
        for (double level : range(.16, 1, .11))
            fill(above(relief, level), c, opacity);
    }

    static Colour grassAt(Place place) {
        // Close to the colour that the washes leave: .45 stands for the .46 of eight coats. Change
        // both together, or tufts will stand out from the ground they grow on.
        return mix(mix(GRASS, "#1c7a54", jungle(place) * .45), "#c8c468", heath(place) * .45);
    }

    void paintTrails() const {
        // The clip reaches .22 squares past the turf, so a path runs out onto the sand instead of
        // stopping at the grass edge.
        WITH(clipped(above(_turf, -.22))) {
            for (double level : {-.75, -.6, -.48})
                fill(above(_trail, level), "#c4c858", .2);
            // Heights in _trail are minus the distance from the middle of the path, so -.36 makes
            // it about .72 squares wide. The lighter coats sit 2 lower, which leaves a dark upper
            // rim as if the path were worn in.
            fill(above(_trail, -.36), "#c99f56");
            WITH(at(0, 2))
                fill(above(_trail, -.33), "#ecc880");
            WITH(at(0, 2))
                fill(above(_trail, -.14), "#f4d896", .7);
        }
        scatter(13, [&](Point p, Place place) {
            const double r = rnd(2, 8);
            if (_trail.at(place) > -.3 && chance(.3) && _turf.at(place) > 0)
                fill(rounded(ring(p.x, p.y, r, r * .55, 6, .2), .35), tone("#f3dba6", jit(.18)), 1, "#cda05e", .9);
        });
        for (Point p : along(_trail, -.38, 15))
            if (_turf.at(placeOf(p)) > 0)
                tuft(p.x + jit(4), p.y + 2 + jit(2), tone(GRASS, jit(.15) - .08), rnd(4, 9));
    }

    void paintGrass() const {
        for (Point p : along(_turf, .06, 22))
            if (_trail.at(placeOf(p)) < -.45)
                tuft(p.x + jit(6), p.y + jit(3), tone(grassAt(placeOf(p)), pick({-.3, -.2, .25})), rnd(6, 12));
        scatter(37, [&](Point p, Place place) {
            if (_turf.at(place) < .15 || _trail.at(place) > -.5)
                return;
            // At most 30 percent of the spots become stones, and at most 30 percent of the
            // remaining ones leaves. Each returns early, so no tuft grows through them.
            if (chance(heath(place) * .3))
                return form(rounded(ring(p.x, p.y, rnd(3, 9), rnd(2, 4.5), 6, .25), .3), ROCK, 1.5, .4);
            if (chance(jungle(place) * .3))
                return fill(lens(p, p + Point{jit(14), jit(6)}, 5), pick<Colour>({"#2a7a40", "#a8b040", "#c89040"}),
                            .7);
            tuft(p.x, p.y, tone(grassAt(place), pick({-.26, -.18, .24})), rnd(5, 11));
            if (noise(place, 2.4, 60) > .4 && chance(.55 - jungle(place) / 2)) {
                // Colour comes from slow noise and not from chance, so flowers of one colour grow
                // together in drifts. Full jungle cuts the chance of flowers from .55 to .05.
                const double drift = noise(place, 5, 61);
                const Colour petal = drift > .3 ? "#ffe45c" : drift < -.35 ? "#ff9fb8" : WHITE;
                for (Point bloom : ring(p.x, p.y, 13, 7, 2 + roll(3), .8))
                    flower(bloom.x, bloom.y, rnd(2.4, 3.4), petal);
            }
        });
    }

    void paintSeamarks() const {
        for (Place stack : SEA_STACKS)
            WITH(at(pointOf(stack), 1.5)) {
                // All sizes follow from w, so that shadow, foam and rock fit each other. The rock
                // comes last and hides the middle of the foam.
                const double w = rnd(20, 36);
                spot(w * .5, 8, w * 2, w * .8, "#064a80", .35);
                dashed(rounded(ring(0, 4, w * 1.6, w * .75, 12, .1)), WHITE, 1.6, "30 12", .6);
                fill(rounded(ring(0, 4, w * 1.25, w * .56, 16, .14)), WHITE, .88);
                rock(w, w * rnd(1, 1.8), w > 29, "#a89c98");
            }
        for (const Shoal& shoal : SHOALS)
            if (shoal.radius > 0)
                WITH(at(pointOf(shoal.centre), 1.3)) {
                    spot(22, 4, 70, 22, GROUND_SHADOW, .4);
                    // Ordered by their distance down the picture, from -6 to 10, so that nearer
                    // plants cover those behind.
                    put([] { palm(84, -20); }, -14, -6, .9);
                    put([] { rock(20, 24); }, 34, -2);
                    put([] { palm(104, 22); }, 8, 4);
                    put([] { fern(); }, -26, 10, .9);
                }
        scatter(44, [&](Point p, Place place) {
            // The sea is below -.6 too, so the distance from the middle of the pool is what keeps
            // lily pads out of it.
            const bool onPool = apart(place, {17, 22.8}) < 3.2 && _land.at(place) < -.6;
            if (!onPool || noise(place, 1.4, 62) < 0)
                return;
            WITH(at(p, rnd(.8, 1.3), rnd(0, 360), .52))
                fill("M0 0L14 -4A14.500 14.500 0 1 0 14 4Z", tone(LEAF, jit(.2)), 1, "#2a7a40", 1.2);
            if (chance(.4))
                flower(p.x, p.y - 3, 6, "#ffb0d0");
        });
    }

    /// A board torn from a hull: bleached, grained, nailed, with one end splintered.
    static void weatheredPlank(const Plan& plank, Colour c) {
        slab(plank, 0, 2, planks(c, 6));
        const Colour grain = tone(c, -.35);
        for (const double y : {-1.2, 1.1})
            line(outline({{plank.x0 + 2, y, 2}, {plank.x1 - rnd(3, 8), y, 2}}, false), grain, .5, .7);
        for (const double x : {plank.x0 + 2.5, plank.x1 - 2.5})
            for (const double y : {-1.6, 1.6})
                fill(ell(project({x, y, 2}), .75), IRON, .85);
        const double x = plank.x1;
        // The splinters reach up to 4 beyond the end of the board, at the height of its top face.
        fill(outline({{x, -3, 2}, {x + 4, -2, 2}, {x + 1, -.5, 2}, {x + 3, 1.5, 2}, {x, 3, 2}}), tone(c, .1), 1, grain,
             .5);
    }

    /// What came ashore with the player. It lies flat or in the water, since the avatar walks over the painting.
    static void paintWreckage() {
        for (const auto& [place, heading] : {std::pair<Place, double>{{46.3, 6.6}, 20},
                                             {{46.5, 7.1}, 110},
                                             {{46.4, 13.4}, 60},
                                             {{48.6, 6.9}, 150},
                                             {{48.2, 12.4}, 10}})
            WITH(at(pointOf(place), 1.5), placed({}, heading)) {
                const Plan plank{-rnd(11, 17), -3, rnd(11, 17), 3};
                // A patch 1.5 wider than the board beds it in: damp sand on land, foam in the
                // water.
                fill(level(plank.grown(1.5), -1).cell(), inland(place) > 0 ? "#c89a58" : WHITE, .7);
                weatheredPlank(plank, pick<Colour>({"#b88a58", "#a99070", "#c09868"}));
            }
        WITH(at(pointOf({48.5, 8.4}), 1.5)) {
            fill(rounded(ring(2, 1, 21, 8, 12, .14)), WHITE, .88);
            // The lower edge of the clip is a curve that sags to y = 5 in the middle. It cuts off
            // the foot of the barrel, set at y = 10, as the water would.
            WITH(clipped("M-40 -60H40V-2Q0 12 -40 -2Z"))
                put(props::barrel, -5, 10, .3, 32);
        }
    }

    // Order matters: members are built as declared, _turf reads _land while it is sampled, and
    // _trail reads _turf.
    Relief _land{aground};
    // The look-up in _land is cheap and spares most of the sea the walk round the coast. The test
    // of inland() keeps grass off the shoals, which only _land knows.
    Relief _turf{[this](Place place) { return _land.at(place) > -.5 && inland(place) > -.5 ? onTurf(place) : -2; }};
    Relief _trail{[this](Place place) {
        // Where the turf is below -1 the path is cut short at -2. The clip in paintTrails() hides
        // that step.
        return _turf.at(place) > -1 ? -fromTrail(place) + .09 * noise(place, .7, 63) + .06 * noise(place, 3, 64) : -2;
    }};
};

LIBRARY("surface") {
    lib.tiles(
        TILING, [](int column, int row) { return "surface_" + to_string(column) + to_string(row); },
        [] { Painter().paint(); });
    lib.dataFile("xml/worldMap.xml", [](const Baked&) { return StartingMap().xml(); });
}

} // namespace
} // namespace art
