/*
 * Draws cliffs, water, mist, fire and carved stonework out of filled shapes and lines, roughened
 * by chance. The stonework is built up in layers: ashlar() makes one block, masonry() lays courses
 * of them, and frieze() and glyph() cut into one with carve(). stoneHead() in turn wears a frieze.
 * Nothing is kept between calls except the state of the shared random helpers, so the details of a
 * piece depend on the numbers drawn before it. Within a piece the order of painting matters, as
 * later shapes hide the ends and edges of earlier ones.
 */
#include "scenes/emeraldTangle/Tangle.h"

namespace art::scenes::tangle {
namespace {

// The signs are centred on the origin and reach about 13 from it, which leaves a margin inside the
// 40 by 40 block that glyph() draws.
Path signPath(Sign sign) {
    switch (sign) {
    case SUN_SIGN: return ell(0, 0, 5) + "M0 -9v-4M0 9v4M-9 0h-4M9 0h4M7 7l3 3M-7 7l-3 3M7 -7l3 -3M-7 -7l-3 -3";
    case MOON_SIGN: return "M5 -12A12 12 0 1 0 10 8A12 12 0 0 1 5 -12Z";
    case SPIRAL_SIGN: return "M0 0h4v5h-10v-11h17v18h-23v-23";
    case EYE_SIGN: return "M-13 0Q0 -14 13 0Q0 14 -13 0Z" + ell(0, 0, 2);
    case WAVE_SIGN: return "M-12 -5l6 -5l6 5l6 -5l6 5M-12 3l6 -5l6 5l6 -5l6 5M-12 11l6 -5l6 5l6 -5l6 5";
    case BIRD_SIGN: return "M-13 -6L-6 -11L-2 -3L13 -6L4 6H-5L-7 -5ZM-2 6v6h-4M3 6v6";
    }
    // Reached only by a value outside the enumeration, for which the path is empty.
    return {};
}

} // namespace

void cliff(const Points& outline, Colour c, double size, Haze haze) {
    const Path shape = rounded(outline, .14);
    const Box area = measure([&] { fill(shape, WHITE); });
    // The stone is shaded first and hazed afterwards, so distance weakens the contrast between
    // light and dark as well as the colour.
    const auto lit = [&](Colour stone, double k) { return haze.over(tone(stone, k)); };
    // This dark ground shows through wherever the slabs leave a crack.
    fill(shape, lit(c, -.55));
    // Rows climb from the bottom, .85 of the size apart, while slabs hang 1.1 to 2 sizes down.
    // Each row thus overlaps the heads of the one below: at size 20 the rows are 17 apart and the
    // slabs 22 to 40 high.
    for (double y = area.bottom(); y > area.y - size; y -= size * .85)
        for (double x = area.x; x < area.right(); x += size * rnd(.35, .7)) {
            const double w = size * rnd(.28, .5), h = size * rnd(1.1, 2), top = y + jit(size * .4), edge = jit(w * .4);
            // Only the middle of the slab's top is tested, so its sides and foot may stick out and
            // roughen the edge of the cliff.
            if (!inside({x, top}, outline))
                continue;
            const Colour stone = tone(mix(c, pick<Colour>({c, SAND, "#8880b0"}), .2), jit(.1));
            // The order matters to the code below: 0 to 2 run along the top, 3 to 5 back along the
            // foot. Points 1 and 4 form the ridge, 1 to 4 bound the darker right face, and the
            // cracks join the left edge, ridge and right edge.
            const Points slab{{x - w, top + jit(4)},        {x + edge, top - w * .3},     {x + w, top + jit(4)},
                              {x + w * .85, top + h * .75}, {x + edge + jit(4), top + h}, {x - w * .9, top + h * .8}};
            fill(rounded(slab, .12), linear({lit(stone, .28), lit(stone, 0), lit(stone, -.35)}), 1, lit(stone, -.6),
                 .8);
            fill(rounded({slab[1], slab[2], slab[3], slab[4]}, .12), lit(stone, -.6), .5);
            for (const double t : {rnd(.15, .4), rnd(.45, .75)})
                line(
                    poly({lerp(slab[0], slab[5], t), lerp(slab[1], slab[4], t * .9), lerp(slab[2], slab[3], t)}, false),
                    lit(stone, -.65), .9, .4);
            if (chance(.3))
                moss({slab[0], slab[1], slab[2]}, 2 + size * .1, haze.over(MOSS));
        }
}

void waterfall(Point lip, Point foot, double width, double footWidth, Colour c) {
    // Maps u from -1 to 1 across the fall and t from 0 to 1 down it. The square root widens it
    // early: from 12 to 22 wide, it is already 17 a quarter of the way down. The sides hang 4
    // lower than the middle.
    const auto stream = [&](double u, double t) {
        return lerp(lip, foot, t) + Point{u * lerp(width, footWidth, std::sqrt(t)) / 2, u * u * 4};
    };
    Points sheet;
    for (const double t : steps(10))
        sheet.push_back(stream(-1, t));
    // Runs back up the right side, so that the outline closes without crossing itself.
    for (const double t : steps(10))
        sheet.push_back(stream(1, 1 - t));
    fill(poly(sheet), linear({{0, tone(c, -.3)}, {.12, c}, {.6, mix(c, WHITE, .3)}, {1, WHITE}}), .95);
    for (int streak = 0; streak < footWidth * dist(lip, foot) / 130; ++streak) {
        // A start below 0 is raised to the lip, so some streaks begin right at the edge, and the
        // end is held at the foot.
        const double u = jit(1.02), from = max(0., rnd(-.1, .85)), to = min(1., from + rnd(.15, .45));
        fill(lens(stream(u, from), stream(u, to), rnd(1, 2 + width * .03), -u * 2),
             streak % 3 ? WHITE : mix(c, BLUE, .5), rnd(.3, .75));
    }
    for (const Colour foam : {mix(c, WHITE, .2), mix(c, WHITE, .6), WHITE}) {
        Path puffs;
        // Multiplying two random numbers favours small values, which crowds the puffs near the
        // water line and lets a few leap higher.
        for (int puff = 0; puff < 6 + footWidth * .7; ++puff)
            puffs += ell(foot + Point{jit(footWidth * .62), 4 - rnd() * rnd() * (6 + footWidth * .2)},
                         rnd(1, 2.5 + footWidth * .03));
        fill(puffs, foam, .85);
    }
    spot(foot, footWidth, footWidth * .4, WHITE, .45);
}

void mist(Box area, int count, Colour c, double opacity) {
    // The area bounds the centres alone; the patches, 70 to 150 wide, spill past its edges.
    for (int i = 0; i < count; ++i)
        spot(rnd(area.x, area.right()), rnd(area.y, area.bottom()), rnd(70, 150), rnd(16, 36), c, opacity);
}

void ripples(double x, double y, double width) {
    for (const double k : {.5, .75, 1.})
        dashed(ell(x, y, width * k / 2, width * k * .085), WHITE, 1.2, "22 7 9 6", .9 - k * .55);
}

void fire(double x, double y, double height, Colour c) {
    // Three flames share one base, from the tallest and darkest to the shortest and palest. The
    // cap is needed for the last, where .85 + .25 would pass 1.
    for (const auto& [share, k] : Rows<double, double>{{1, -.12}, {.76, .3}, {.46, .85}})
        WITH(at(x, y, height * share / 100))
            fill("M0 0C-40 0 -40 -30 -28 -56Q-24 -44 -17 -42C-22 -66 0 -76 -2 -100C18 -84 14 -64 16 -52Q24 -56 26 -68"
                 "C42 -36 40 0 0 0Z",
                 linear({tone(c, k - .1), tone(c, min(1., k + .25))}));
}

void ashlar(Box box, Colour c) {
    const auto worn = [](double x, double y) { return Point{x + jit(1.3), y + jit(1.3)}; };
    // Shrinking the block by .8 on each side leaves a joint of about 1.6 between neighbours,
    // through which the dark backing of masonry() shows.
    const Box b = box.grown(-.8);
    const Points corners{worn(b.x, b.y), worn(b.right(), b.y), worn(b.right(), b.bottom()), worn(b.x, b.bottom())};
    WITH(formed(rounded(corners, min(.12, 5 / max(b.w, b.h))), c, min(3., b.h * .12), .7)) {
        stains(b, 2, pick<Colour>({MOSS, GLOOM, SAND}), min(b.w, b.h) * .8, .25);
        Points pits;
        for (int pit = 0; pit < b.w * b.h / 160; ++pit)
            pits.push_back({rnd(b.x, b.right()), rnd(b.y, b.bottom())});
        fill(dots(pits, .9), tone(c, -.6), .35);
        if (chance(.3))
            line(path("M{} {}l{} {}l{} 4l{} 6", rnd(b.x, b.right()), b.y, jit(5), b.h * .3, jit(7), jit(4)),
                 tone(c, -.7), .9, .7);
    }
}

void masonry(Box area, Colour c, double size) {
    fill(rect(area), tone(c, -.7));
    for (const double y : range(area.y, area.bottom() - 2, size))
        for (double x = area.x; x < area.right();) {
            const double wanted = size * rnd(1.1, 2.2), left = area.right() - x;
            // A block takes all that is left if the remainder would be narrower than .7 of the
            // size. With size 30, 60 left and 45 wanted, the spare 15 is under 21, so the block
            // becomes 60.01 wide. The extra .01 carries x past the edge, so that rounding cannot
            // leave a sliver.
            const double w = left - wanted < size * .7 ? left + .01 : wanted;
            ashlar({x, y, w, min(size, area.bottom() - y)},
                   tone(mix(c, pick<Colour>({c, OLIVE, VIRIDIAN, "#c08868"}), .14), jit(.12)));
            x += w;
        }
}

void carve(const Path& lines, Colour c, double width) {
    // The pale copy, shifted down and to the right, shows beside the dark line as the lit edge of
    // the groove.
    WITH(at(width * .35, width * .45))
        line(lines, tone(c, .6), width, .8);
    line(lines, tone(c, -.68), width);
}

void frieze(Box box, Colour c) {
    ashlar(box, c);
    // The pitch is stretched to fit a whole number of keys: a band of 220 by 28 has room for 7.86,
    // so it gets 7 at about 31.4 apart. The box must be at least as wide as it is high, or the
    // count falls to 0 and the division fails.
    const double unit = box.h / 6, pitch = box.w / std::floor(box.w / (unit * 6));
    for (const double x : range(box.x + unit * .8, box.right() - unit * 3, pitch))
        carve(path("M{} {}v{}h{}v{}h{}v{}", x, box.y + unit * 4.7, -unit * 3.4, unit * 4, unit * 3.4, -unit * 2.2,
                   -unit * 1.6),
              c, unit * .55);
}

void glyph(Sign sign, double x, double y, double size, Colour c, Colour paint) {
    WITH(at(x, y, size / 40)) {
        ashlar({-20, -20, 40, 40}, c);
        // A painted sign gets a wider groove, 3.6 against paint of 2.2, so that a dark rim remains
        // on both sides.
        carve(signPath(sign), c, paint ? 3.6 : 2.6);
        if (paint)
            line(signPath(sign), paint, 2.2);
    }
}

void stoneHead(Colour c, bool grinning) {
    for (const double x : {-35, 35}) {
        form(rect(x - 7, -62, 14, 36, 6), tone(c, -.15), 3, 1);
        hoop(x, -24, 6, c, 5);
    }
    WITH(formed("M-30 -78H30L33 -22Q30 0 16 0H-16Q-30 0 -33 -22Z", c, 7, 1.1)) {
        stains({-30, -70, 60, 66}, 6, MOSS, 16, .4);
        spot(0, -66, 50, 14, SHADE, .5);
    }
    frieze({-35, -90, 70, 19}, tone(c, .1));
    for (const double side : {-1, 1})
        WITH(mirrored(side)) {
            form("M7 -52Q16 -63 26 -52Q16 -45 7 -52Z", tone(c, .35), 0, 1);
            fill(ell(16, -53, 3.6), tone(c, -.8));
            carve("M6 -62Q16 -69 27 -61", c, 2);
        }
    form("M-4 -58H4L11 -34Q0 -28 -11 -34Z", tone(c, .15), 2.5, .9);
    if (grinning) {
        form("M-20 -26Q0 -20 20 -26C16 -2 -16 -2 -20 -26Z", tone(c, -.8), 0, 1.2);
        // Dashes of 5.2 with gaps of 1 turn one thick stroke into a row of teeth. Butt ends keep
        // the gaps open.
        dashed("M-15 -21Q0 -17 16 -21", BONE, 6, "5.2 1", 1, BUTT);
    } else {
        form("M-18 -15Q0 -32 18 -15Q0 -6 -18 -15Z", tone(c, .1), 2, 1);
        carve("M-17 -15Q0 -21 17 -15", c, 1.8);
    }
}

void urn(Colour c) {
    tube("M-18 -64C-42 -70 -40 -46 -28 -42M18 -64C42 -70 40 -46 28 -42", c, 5);
    WITH(formed("M-18 -74H18Q12 -62 22 -56C42 -40 26 -10 15 0H-15C-26 -10 -42 -40 -22 -56Q-12 -62 -18 -74Z", c, 7)) {
        line("M-34 -38Q0 -30 34 -38", BONE, 15, .9);
        line("M-32 -34l8 -7l8 11l8 -9l8 10l8 -10l8 9l8 -11l8 7", tone(c, -.55), 2.6);
        line("M-26 -16Q0 -10 26 -16", tone(c, -.55), 2.4);
    }
    form(ell(0, -74, 20, 5), c, 0, 1);
    fill(ell(0, -74, 15, 3), tone(c, -.8));
}

void mask(Colour c) {
    // Adding 150 makes the angles count from 0, so the remainder by 40 alternates between 0 and
    // 20: teal at -150, gold at -130 and so on.
    for (const double angle : range(-150, -20, 20))
        form(lens({0, -56}, Point{0, -56} + polar(48, angle), 13), std::fmod(angle + 150, 40) > 0 ? GOLD : TEAL, 0, .8);
    WITH(formed("M-24 -62Q0 -80 24 -62C30 -30 16 -4 0 0C-16 -4 -30 -30 -24 -62Z", c, 5))
        line("M-26 -36l12 3M-24 -29l11 2M26 -36l-12 3M24 -29l-11 2M-22 -61Q0 -70 22 -61", BONE, 2.6);
    for (const double x : {-11, 11})
        fill(ell(x, -49, 6.5, 5), INK, 1, BONE, 2.4);
    form("M0 -54L6 -30H-6Z", GOLD, 1, .8);
    fill(rect(-9, -22, 18, 9, 4), INK, 1, BONE, 2);
}

void torch(bool lit) {
    // The flame comes first, so that the bowl hides its foot.
    if (lit)
        fire(0, -58, 44);
    tube("M0 0V-50", OAK, 6);
    WITH(formed("M-12 -62H12L6 -42H-6Z", BRASS, 3, 1))
        line("M-12 -56H12M-10 -49H10", OAK, 2);
}

void paperLantern(Colour c) {
    line("M0 -76V-56", INK, 1.8);
    WITH(formed(ell(0, -34, 23, 21), c, 0, 1, radial({SUN, tone(c, .35), tone(c, -.1)})))
        line(ell(0, -34, 8, 22) + ell(0, -34, 17, 22), tone(c, -.4), 1, .6);
    form(rect(-9, -58, 18, 6, 2) + rect(-9, -16, 18, 5, 2), OAK, 0, .8);
    line("M0 -11V0M-1 -11L-4 -1M1 -11L4 -1", c, 1.8);
}

} // namespace art::scenes::tangle
