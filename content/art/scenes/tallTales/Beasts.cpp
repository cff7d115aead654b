// The kraken, the whale, penguins and sheep.

#include "scenes/tallTales/Cast.h"

namespace art::scenes::tales {
namespace {

void freckles(Box area, int count, Colour c, double size) {
    for (int i = 0; i < count; ++i) {
        // Only the centres are held within the area, so a spot can reach past its edge by up to
        // `size`.
        const double r = size * rnd(.3, 1);
        fill(ell(rnd(area.x, area.right()), rnd(area.y, area.bottom()), r, r * .75), c, rnd(.2, .5));
    }
}

// Drawn hanging down from the origin, so that the angle swings it about the shoulder. A positive
// angle lifts the tip to the left, a negative one to the right.
void flipper(Point shoulder, double angle, Colour c) {
    WITH(at(shoulder, 1, angle))
        form("M-5 -2Q-10 18 0 34Q9 18 5 -2Q0 -7 -5 -2Z", c, 2, .8);
}

void headgear(const Penguin& who) {
    if (who.scarf) {
        WITH(formed("M-12 -48Q-24 -42 -32 -30L-22 -24Q-18 -38 -6 -44Z", who.scarf, 2, .7))
            line("M-30 -36L-18 -28", CREAM, 3);
        tube("M-15 -49Q2 -41 17 -49", who.scarf, 8, .7);
    }
    if (who.cap) {
        form("M-15 -70Q-14 -92 2 -91Q16 -90 17 -72Z", who.cap, 3, .7);
        tube("M-14 -69Q2 -76 16 -72", CREAM, 5.5, .6);
        ball(0, -93, 5, CREAM, .6);
    }
    // The captain's hat comes last and sits over a cap, if both are asked for.
    if (who.captain)
        fitted({-30, -98, 60, 30}, [] { props::tricorn("#b02840"); });
}

} // namespace

void eye(Point centre, double r, Point gaze, Colour lid, double droop, Colour iris) {
    spot(centre + Point{0, r * .2}, r * 1.55, r * 1.6, tone(lid, -.7), .6);
    // Inside this scope the eye measures 20 by 22 whatever `r` is, so the line widths and the lid
    // grow with it. The kraken's radius of 26 enlarges everything by 1.3.
    WITH(at(centre, r / 20), formed(ell(0, 0, 20, 22), "#fffaf0", 2.5, .9)) {
        // The gaze is a share of the radius: {-.22, .2} puts the pupil at (-4.4, 4).
        const Point pupil = gaze * 20;
        fill(ell(pupil, 12.5), linear({tone(iris, -.5), tone(iris, .4)}), 1, ink(iris), 1);
        fill(ell(pupil, 7.5), SHADE);
        fill(ell(pupil + Point{-4, -4}, 3.4) + ell(pupil + Point{5, 5}, 1.5), WHITE);
        // The V takes the height of the lid's lower corners: -18 at a droop of 0, -4.8 at .3, and
        // 26 at 1, which is below the white's lower edge at 22. Between the corners the edge
        // arches upwards.
        fill(path("M-24 -26H24V{}q-24 -9 -48 0Z", droop * 44 - 18), linear({tone(lid, .3), tone(lid, -.1)}), 1,
             ink(lid), 2.2);
    }
}

void tentacle(const Points& through, double width, double side) {
    const Points spine = spline(through, 2);
    // Mirrors the width that taper() is given, from `width` down to 5, so that suckers and spots
    // keep in proportion. An arm 40 wide has a girth of 22.5 halfway along.
    const auto girth = [&](std::size_t i) { return lerp(width, 5, 1. * i / spine.size()); };
    // A point off the spine by a share of the girth there, towards the suckers if the share is
    // positive and towards the back if it is negative. It reads the point before `i`, so `i` must
    // be at least 1.
    const auto beside = [&](std::size_t i, double share) {
        return spine[i] + polar(girth(i) * share, bearing(spine[i - 1], spine[i]) + 90 * side);
    };
    WITH(formed(taper(through, width, 5), KRAKEN, width * .13, 1.1)) {
        Points belly;
        for (std::size_t i = 1; i < spine.size(); i += 4) {
            belly.push_back(beside(i, .42));
            fill(ell(beside(i, rnd(-.4, -.05)), girth(i) * rnd(.03, .1)), tone(KRAKEN, .5), .55);
        }
        fill(taper(belly, width * .55, 3), "#ffb0c0");
    }
    // The gap between suckers shrinks with the arm. The sum is cut to a whole index, so a girth of
    // 40 steps by 8 points and one near 5 by 2. The test adds 4 to `i` because subtracting it from
    // an unsigned size would wrap round on a very short spine.
    for (std::size_t i = 4; i + 4 < spine.size(); i += 2 + girth(i) * .17)
        WITH(at(beside(i, .38), girth(i) / 60 + .06, bearing(spine[i - 1], spine[i]))) {
            fill(ell(0, 0, 9, 7.5), linear({"#fff0e0", "#f8a0b0"}), 1, "#a04078", 1.5);
            fill(ell(0, 0, 4.2, 3.2), "#c85888");
        }
}

void kraken() {
    WITH(formed("M0 -296C96 -296 126 -214 104 -150C94 -120 82 -104 92 -70Q110 -30 150 0H-150Q-110 -30 -92 -70C-82 "
                "-104 -94 -120 -104 -150C-126 -214 -96 -296 0 -296Z",
                KRAKEN, 15, 1.4)) {
        spot(0, -80, 110, 80, "#ffa0c0", .75);
        spot(-44, -250, 70, 50, "#ffd0e8", .55);
        freckles({-110, -296, 220, 96}, 46, tone(KRAKEN, -.45), 9);
        freckles({-140, -60, 280, 60}, 40, tone(KRAKEN, .6), 6);
        for (const double x : {-68, 68})
            spot(x, -112, 28, 18, "#ff5888", .8);
    }
    gleam("M-88 -222Q-80 -256 -54 -272", 6, .5);
    // Places are mirrored by `side` but the gaze is not, so both eyes look the same way.
    for (const double side : {-1, 1}) {
        eye({side * 42, -152}, 26, {-.22, .2}, KRAKEN, .26);
        // Both brows run from the inner end outwards, so the bend must change sign with the side
        // for them to match.
        fill(lens({side * 22, -190}, {side * 68, -186}, 4, side * -8), tone(KRAKEN, -.7));
    }
    WITH(formed("M-36 -112Q0 -100 36 -112Q28 -80 0 -80Q-28 -80 -36 -112Z", "#681848", 0, 1.4)) {
        fill(ell(4, -78, 20, 13), ROSE);
        fill("M-24 -112L-18 -98L-11 -110ZM24 -112L18 -98L11 -110Z", WHITE);
    }
    line("M-42 -109Q-39 -116 -32 -117M42 -109Q39 -116 32 -117", ink(KRAKEN), 2);
}

void whale() {
    constexpr Colour HIDE = "#4878c0", BELLY = "#d8e8f0";

    WITH(formed("M-282 20C-290 -60 -220 -84 -120 -86C0 -92 90 -70 150 -32Q228 8 238 -88Q184 -100 192 -160Q212 -136 236 "
                "-138"
                "Q250 -134 256 -122Q266 -136 282 -134Q302 -132 316 -150Q318 -92 268 -84C280 44 190 110 60 146C-80 184 "
                "-272 150 -282 20Z",
                HIDE, 9, 1.4)) {
        spot(-170, -46, 150, 50, "#a8d8ff", .6);
        freckles({-260, -80, 500, 130}, 110, tone(HIDE, .6), 6);
        spot(-40, -20, 220, 40, NAVY, .25);
        fill("M-290 36Q-220 92 -140 52Q-60 110 60 100Q180 80 250 20L200 200H-290Z", linear({BELLY, "#88b0d8"}));
        // The middle of each groove sinks by 17 a step and its right end by only 10, so the
        // grooves fan out. For k = 2 the line runs from (-208, 74) by way of (-170, 138) to (122,
        // 114).
        for (const double k : range(1, 7))
            line(path("M{} {}Q{} {} {} {}", -176 - k * 16, 76 - k * k * .5, -130 - k * 20, 104 + k * 17, 150 - k * 14,
                      94 + k * 10),
                 "#6890c0", 1.8, .7);
    }
    // The mouth follows the upper edge of the pale belly to (-140, 52), so the two curves have to
    // be changed together.
    line("M-280 43Q-216 90 -140 52M-150 44Q-136 46 -132 60", ink(HIDE), 4.2);
    spot(-116, 46, 28, 16, ROSE, .6);
    barnacles({-262, -20, 44, 30}, 14, 3.6);
    barnacles({150, 10, 50, 30}, 12, 3.2);
    // A dark patch under the near fin, which is drawn last to lie over the belly.
    spot(0, 130, 56, 40, NAVY, .4);
    WITH(formed("M-52 84Q-44 152 44 178Q52 168 42 156Q44 144 34 136Q34 122 24 114Q12 70 -22 68Q-52 68 -52 84Z", HIDE,
                6))
        freckles({-50, 70, 90, 100}, 26, tone(HIDE, .6), 4);
}

Draw penguin(const Penguin& who) {
    // `who` is copied into the drawing, which runs later, when a temporary passed by the caller is
    // already gone.
    return [=] {
        const Colour coat = who.chick ? "#a0a4b8" : "#384468";
        // The far flipper goes behind the body and is raised to the right, hence the minus sign.
        // The default of 15 gives -27.
        flipper({14, -44}, -who.farFlipper - 12, tone(coat, -.2));
        form("M-16 1Q-12 -8 -4 -5L1 1ZM4 1Q6 -8 14 -5L23 1Z", ORANGE, 1, .7);
        WITH(formed("M1 -79C16 -79 19 -66 18 -52C28 -30 26 -3 2 -3Q-10 -2 -28 -4Q-22 -10 -22 -22Q-22 -40 -16 -54"
                    "C-17 -68 -13 -79 1 -79Z",
                    coat, 3.5, .9)) {
            fill("M8 -66Q2 -75 -4 -69Q-9 -62 -3 -52Q-16 -30 -8 -6Q8 0 20 -10Q26 -32 15 -52Q21 -70 12 -71Z", SNOW);
            spot(6, -46, 13, 9, GOLD, who.chick ? 0 : .75);
            spot(-2, -57, 5, 3.5, ROSE, .7);
        }
        fill(ell(1, -64, 2.1, 2.8) + ell(13, -65, 1.9, 2.7), SHADE);
        fill(dots({{.4, -65}, {12.4, -66}}, .8), WHITE);
        form("M5 -59Q10 -64 25 -58Q12 -52 5 -59Z", ORANGE, 1, .6);
        flipper({-14, -44}, who.nearFlipper, coat);
        headgear(who);
    };
}

void sheep(Colour wool) {
    constexpr Colour MUZZLE = "#68587c";
    // Legs come first, so that the fleece covers their tops.
    tube("M-20 14L-26 32M-9 16L-12 34M12 16L17 34M21 12L30 28", MUZZLE, 5);
    Path fleece = ell(0, 0, 30, 19) + ell(-39, -8, 6);
    for (const Point p : ring(0, 0, 28, 16, 12))
        fleece += ell(p, 9.5);
    // The outline is stroked before the fill, which then hides the lines where tufts overlap and
    // leaves a thin rim round the whole fleece.
    line(fleece, mix(ink(wool), PLUM, .4), 2);
    fill(fleece, linear({{.3, wool}, {1, mix(wool, "#9880d0", .5)}}));
    line("M-20 -4q3 6 8 2M-4 6q4 6 9 1M0 -10q4 5 8 1M-22 9q3 5 7 2", mix(wool, PLUM, .35), 1.2);
    form("M26 -18Q44 -22 50 -2Q50 8 40 7Q26 2 26 -18ZM29 -15Q18 -14 16 -4Q26 -4 29 -15Z", MUZZLE, 2, .8);
    form(rounded(ring(33, -19, 10, 6, 7, .2)), wool, 1.5, .7);
    fill(ell(39, -8, 3.2), WHITE);
    fill(ell(40, -8, 1.7), SHADE);
}

} // namespace art::scenes::tales
