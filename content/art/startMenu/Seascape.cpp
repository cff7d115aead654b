/*
 * Paints the menu's sea pieces straight into the current drawing, each around its own origin or
 * inside the box it is given. The caller sets place, scale and tilt, and later strokes cover
 * earlier ones, so the order of calls within a function is part of the picture. The logo reuses
 * the crown, which repeats one crystal shape at three sizes. The cloud, water and island draw
 * random numbers, so the seed must be fixed first wherever two drawings have to match.
 */
#include "startMenu/Seascape.h"

#include "kit/Nature.h"
#include "kit/Props.h"

namespace art::seascape {
namespace {

constexpr Colour SALT = "#a8ecff";

/// One point of the crown, in three facets.
void saltPoint(double w, double h, Colour c) {
    // Up is negative y. The shoulder lies 1.7 widths below the tip whatever the height: for w 15
    // and h 104 it is at -78.5. A point must be taller than 1.7 times w, or its shoulders sink
    // below its foot.
    const double shoulder = -h + w * 1.7;
    fill(poly({{-w * .8, 0}, {-w, shoulder}, {0, -h}, {w, shoulder}, {w * .8, 0}}),
         linear({tone(c, .4), tone(c, -.25)}), 1, "#2a5c9c", 1.6);
    fill(poly({{-w * .8, 0}, {-w, shoulder}, {0, -h}, {-w * .3, shoulder + 5}, {-w * .25, 0}}), WHITE, .7);
    fill(poly({{w * .8, 0}, {w, shoulder}, {0, -h}, {w * .4, shoulder + 5}, {w * .3, 0}}), "#4a8ee0", .42);
    line(poly({{-w, shoulder}, {-w * .3, shoulder + 5}, {w * .4, shoulder + 5}, {w, shoulder}}, false), WHITE, 1.2, .9);
}

} // namespace

void saltCrown() {
    fill(ell(0, -26, 56, 13), "#8a4a10");
    // The pairs go from back to front, and side mirrors both place and lean. In another order the
    // tall middle pair would no longer stand in front.
    for (const double side : {-1, 1})
        put([] { saltPoint(12, 78, "#8cccf4"); }, side * 31, -26, 1, side * 17);
    for (const double side : {-1, 1})
        put([] { saltPoint(13, 66, SALT); }, side * 45, -16, 1, side * 25);
    for (const double side : {-1, 1})
        put([] { saltPoint(15, 104, SALT); }, side * 15, -12, 1, side * 6);
    shiny("M-62 -30Q0 -6 62 -30L56 -6Q0 16 -56 -6Z", GOLD, 1.6);
    tube("M-62 -30Q0 -6 62 -30", GOLD, 5);
    tube("M-56 -6Q0 16 56 -6", GOLD, 5);
    put([] { props::gem(); }, 0, -6, .3);
    for (const double side : {-1, 1}) {
        // The stones sit about midway between the band's edges: at x 28 these are near -20 and 2,
        // hence -9.
        ball(side * 28, -9, 5.5, RED);
        ball(side * 48, -15, 4, BONE);
    }
}

void logo() {
    spot(0, -110, 170, 120, SUN, .75);
    WITH(dropped(3, 8, 5, .45), outlined(2.5)) {
        put(props::helm, 0, -96, 2, 22.5);
        put(saltCrown, 0, -76, 1.12);
        const Path name = letters(0, 0, "Saltcrown", 106, Font::HEADING, 2);
        for (const double drop : {9, 5, 0})
            WITH(at(0, drop)) {
                line(name, drop > 0 ? "#6a1420" : "#b02a30", 17);
            }
        line(name, INK, 5);
        fill(name, linear({{0, "#fffbe0"}, {.35, "#ffe066"}, {.62, GOLD}, {1, "#f08a1c"}}));
        // The outline is shifted inside a clip that stays put, so its upper left edges fall within
        // the letters and read as a highlight.
        WITH(clipped(name), at(1.5, 2.5)) {
            line(name, WHITE, 1.6, .55);
        }
    }
    sparkle(-26, -186, 13);
    sparkle(58, -146, 9);
    sparkle(-172, -66, 11);
}

void cloud(double width, Colour lit, Colour shade) {
    Path heap = rect(-width, -width * .16, 2 * width, width * .16, width * .08), tops;
    for (const double t : range(-.8, .85, .2)) {
        const double r = width * (.11 + .17 * (1 - abs(t)) * rnd(.4, 1.25));
        // The centre is at least r above zero, so no puff hangs below the flat base.
        const Point centre{t * width + jit(width * .04), -r - width * .24 * (1 - abs(t)) * rnd()};
        heap += ell(centre, r) + ell(centre.x, -r * .6, r * 1.1, r * .6);
        tops += ell(centre + Point{-r * .16, -r * .2}, r * .92);
    }
    for (const double t : range(-.8, .85, .2))
        fill(ell(t * width, -width * .1, width * .2, width * .1), shade);
    fill(heap, shade);
    WITH(clipped(heap)) {
        fill(tops, linearBetween({0, -width * .5}, {0, 0}, {{0, lit}, {.55, lit}, {1, lit, 0}}));
    }
}

void water(Box area, Colour far, Colour near) {
    fill(rect(area), linear({{0, mix(far, WHITE, .4)}, {.07, far}, {.5, mix(far, near, .5)}, {1, near}}));
    Path lights, darks;
    for (int i = 0; i < area.w * area.h / 700; ++i) {
        // The power crowds ripples towards the horizon, where depth is near 0 and they are 7 long;
        // at depth 1 they are 27 to 77.
        const double depth = pow(rnd(), 1.7), length = 7 + depth * rnd(20, 70);
        const Point from{area.x + rnd(-40, area.w), area.y + 3 + depth * area.h};
        (i % 2 ? lights : darks) += lens(from, from + Point{length, 0}, .5 + depth * 2.2, depth * 2);
    }
    fill(darks, tone(far, -.25), .3);
    fill(lights, WHITE, .42);
}

void farIsland(double width, double height, Colour c) {
    Points skyline{{-width, 0}};
    for (const double t : range(-.85, .9, .17))
        skyline.push_back({t * width, -height * pow(1 - abs(t), 1.1) * rnd(.7, 1.1)});
    skyline.push_back({width, 0});
    const Path land = curve(skyline) + "Z";
    fill(land, linear({c, mix(c, WHITE, .35)}));
    WITH(clipped(land), at(width * .22, height * .16)) {
        fill(land, tone(c, -.5), .25);
    }
    fill(lens({-width * 1.05, 0}, {width * 1.05, 0}, 2), SAND, .9);
}

void waves(Box band, double wavelength, double phase, Colour c) {
    // A phase of 1 starts exactly one wavelength further left than 0, so both give the same crest
    // and the loop has no jump. A rising phase moves the waves left.
    const double start = band.x - wavelength * (1 + phase), rise = wavelength * .2;
    Path crest = path("M{} {}", start, band.y);
    for (double x = start; x < band.right(); x += wavelength)
        crest += path("c{} {} {} {} {} 0", wavelength * .2, rise * 1.3, wavelength * .75, rise * 1.3, wavelength);
    // The closing sides go into the fill alone; crest stays open, so that its two lines do not run
    // round the band.
    fill(crest + path("V{}H{}Z", band.bottom(), start), linear({tone(c, .3), tone(c, -.25)}));
    line(crest, ink(c), 4.2, .6);
    line(crest, WHITE, 2.6);
}

void sloop() {
    tube("M2 -14V-96", OAK, 4);
    tube("M42 -20L66 -32", OAK, 3);
    form("M8 -86Q44 -62 60 -32Q32 -38 10 -30Q22 -58 8 -86Z", BONE, 4);
    WITH(formed("M-30 -82H22Q34 -56 24 -32Q-4 -40 -34 -32Q-22 -56 -30 -82Z", BONE, 5)) {
        for (const double x : {-20, 2, 24})
            line(path("M{} -86q12 28 0 56", x - 2), RED, 10);
    }
    tube("M-34 -82H26", WOOD, 3.5);
    form("M2 -98q-10 -5 -24 1q12 7 24 8Z", RED, 2);
    WITH(formed("M-54 -34H-30L-27 -21Q14 -14 52 -25Q46 4 24 8H-34Q-50 0 -54 -34Z", WOOD, 5)) {
        line("M-56 -20Q-20 -4 56 -16", TEAL, 7);
        line("M-56 -8Q-20 6 56 -5", OAK, 1.2);
    }
    for (const double x : {-22, 0, 22})
        ball(x, -11 + abs(x) * -.04, 3, GOLD);
}

void messageBottle() {
    // The cork starts at x 40 and the glass ends at 42, so the glass painted afterwards hides the
    // joint.
    form(rect(40, -7, 14, 14, 3), HEMP, 3);
    const Path glass = "M-48 -12Q-48 -20 -38 -20H4Q18 -20 26 -8H42V8H26Q18 20 4 20H-38Q-48 20 -48 12Z";
    WITH(formed(glass, "#58d8a8", 5, 1.5)) {
        WITH(turned(-7)) {
            form(rect(-39, -10, 52, 17, 4), PAPER, 3);
            fill(rect(-17, -11, 7, 19), RED);
        }
    }
    tube("M42 -9V9", "#58d8a8", 4);
    gleam("M-40 -14H2Q12 -14 18 -8");
}

} // namespace art::seascape
