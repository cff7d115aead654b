/*
 * Draws ship's stores, tackle and tools. Round or symmetrical pieces are computed from a few
 * numbers, such as mirrored signs, angles or a curve factor, while the rest are fixed outlines.
 * Painting order makes the joints: collars, bands, ropes and hubs go over the ends they are meant
 * to hide, and parts that should sit behind come first.
 */
#include "kit/Props.h"

namespace art::props {

void barrel() {
    WITH(formed("M-33 -84Q-50 -44 -33 -6Q0 10 33 -6Q50 -44 33 -84Z", WOOD, 9, 1.6)) {
        for (const double x : {-22, -8, 8, 22}) {
            // The control point is 1.55 times x, so seams bow more towards the sides: the one at
            // 22 reaches about 28 at mid height, the one at 8 only about 10.
            line(path("M{} -84Q{} -40 {} 4", x, x * 1.55, x), "#5e3016", 1.5, .8);
            fill(lens({x * 1.2 - 6, -60}, {x * 1.2 - 6, -22}, 1.5), "#f0bc78", .45);
        }
        for (const double y : {-68, -24}) {
            // This hoop sags from y - 2 at its ends to y + 7.5 in the middle. The rivet heights of
            // 6.6 and 3.6 below y follow that curve, so both must change together.
            tube(path("M-44 {}Q0 {} 44 {}", y - 2, y + 17, y - 2), "#69738a", 7);
            fill(dots({{-26, y + 3.6}, {-9, y + 6.6}, {9, y + 6.6}, {26, y + 3.6}}, 1.4), "#dfe8f0");
        }
    }
    form(ell(0, -84, 33, 11), PINE, 0, 1.4);
    WITH(formed(ell(0, -83.5, 28, 8), WOOD, 0, .6)) {
        line("M-22 -94l12 20M-4 -94l12 20M13 -94l12 20", "#5e3016", 1.2);
    }
}

void crate() {
    form("M24 2L46 -12V-72L24 -62Z", tone(WOOD, -.45), 2);
    form("M-44 -64L-20 -76L46 -72L24 -62Z", tone(PINE, .2), 1);
    WITH(formed("M-44 0V-64L24 -62V2Z", WOOD, 3)) {
        line("M-44 -47H24M-44 -32H24M-44 -17H24", OAK, 1.6);
        // The diagonal goes first, then the uprights, then the rails, so the frame covers the
        // brace's ends.
        for (const char* d : {"M-40 -4L20 -58", "M-39 -64V0M19 -62V2", "M-44 -59L24 -57M-44 -5L24 -3"})
            tube(d, PINE, 9, 1, BUTT);
    }
    fill(dots({{-38, -58}, {-38, -5}, {18, -58}, {18, -5}}, 1.8), IRON);
    line("M28 -6L42 -64", tone(WOOD, -.15), 6);
}

void sack() {
    form("M-12 -62L-25 -82Q-12 -80 -8 -87Q2 -80 9 -87Q14 -80 25 -81L12 -62Z", "#dcb97e", 3);
    WITH(formed("M-12 -64C-40 -48 -52 -12 -38 -2Q0 10 38 -2C52 -12 40 -48 12 -64Z", "#dcb97e", 10)) {
        fill(lens({-7, -62}, {-22, -36}, 3, 3) + lens({6, -62}, {17, -40}, 3, -3), "#8a5c2c", .6);
        fill(rect(2, -30, 20, 18, 2), "#b8854a");
        dashed(rect(2, -30, 20, 18, 2), OAK, 3, "1 4", 1, BUTT);
    }
    rope({{-15, -64}, {0, -61}, {15, -64}}, 6, WOOD);
}

void coil() {
    // Builds one loop of rope as an ellipse whose height is 0.34 of its width. The limit of 181
    // lets the 20 degree steps reach 180, so a start of 0 gives half a loop in ten points and -180
    // a whole one in nineteen.
    const auto turn = [](double y, double r, double from) {
        Points arc;
        for (const double angle : range(from, 181, 20))
            arc.push_back({polar(r, angle).x, y + polar(r * .34, angle).y});
        rope(arc, 10);
    };
    fill(ell(0, -24, 34, 12), INK);
    // Loops are laid from the bottom up. The lower two need only half a turn; the top one goes all
    // the way round the dark hollow.
    turn(-10, 46, 0);
    turn(-19, 43, 0);
    turn(-28, 38, -180);
    rope({{36, -22}, {50, -4}, {40, 12}, {14, 15}}, 9);
}

void bomb() {
    line("M14 -62Q22 -82 36 -74", "#d8b070", 4);
    // The collar's centre is about 29.5 from the ball's centre, almost its radius of 30, so the
    // ball painted next covers the collar's lower half.
    WITH(at(12, -56, 1, 24)) {
        shiny(rect(-9, -9, 18, 14, 3), BRASS);
    }
    ball(0, -29, 30, IRON, 1.5);
}

void anchor() {
    hoop(0, -98, 8, "#8795ab", 5);
    tube("M0 -89V-6M-22 -76H22M-36 -34Q-30 -4 0 -4Q30 -4 36 -34", "#8795ab", 9, 1.3);
    // Only x is multiplied by the sign, which mirrors the fluke to the other arm.
    for (const double s : {-1, 1})
        form(poly({{s * 40, -50}, {s * 46, -25}, {s * 23, -32}}), "#8795ab", 2);
    rope({{-5, -92}, {-12, -70}, {9, -56}, {6, -42}, {-9, -30}, {2, -16}}, 4.5);
}

void cannon() {
    form("M-34 -12L-28 -44H34L46 -28H58V-12Z", "#a03424", 4);
    // The barrel is written standing along y, then turned by -76 degrees about (0, -52) with its
    // bands and end ball.
    WITH(at(0, -52, 1, -76)) {
        ball(0, 56, 7, IRON);
        shiny("M-13 -62H13L19 34Q18 52 0 52T-19 34Z", "#5c6880");
        // Band radii grow from 17 to 21 because the barrel widens from 13 at y -62 to 19 at y 34,
        // and each band must stand out beyond it.
        for (const auto& [y, r] : Rows<double, double>{{-68, 17}, {-20, 18}, {26, 21}})
            shiny(rect(-r, y, 2 * r, 8, 3), BRASS);
    }
    for (const double x : {-18, 38}) {
        form(ell(x, -16, 17), WOOD, 3);
        line(ell(x, -16, 15.5), IRON, 3);
        ball(x, -16, 4.5, IRON);
    }
}

void shovel() {
    tube("M0 -40V-150M-11 -150H11", WOOD, 7);
    form("M-20 -48H20Q24 -12 0 2Q-24 -12 -20 -48Z", "#8795ab", 4);
    tube("M0 -60V-28", "#8795ab", 7);
}

void bucket() {
    WITH(formed("M-29 -48L-23 -4Q0 6 23 -4L29 -48Z", PINE, 7)) {
        line("M-16 -44L-13 2M0 -44V4M16 -44L13 2", OAK, 1.3);
        tube("M-28 -16Q0 -4 28 -16", IRON, 4);
    }
    fill(ell(0, -48, 27, 9), "#2a6a88", 1, WOOD, 4);
    rope({{-29, -46}, {-20, -28}, {0, -22}, {20, -28}, {29, -46}}, 4);
}

void bell() {
    tube("M0 -74V-56", OAK, 6);
    // The clapper is drawn before the bell, so only the part below the rim shows.
    ball(3, 2, 6, tone(BRASS, -.3));
    shiny("M0 -60C-26 -60 -16 -22 -33 -6Q0 6 33 -6C16 -22 26 -60 0 -60Z", BRASS);
    line("M-25 -16Q0 -7 25 -16M-18 -42Q0 -37 18 -42", "#8a5010", 1.5);
}

void helm() {
    // Each of the eight spokes is two pieces meeting at radius 46: a thin one from the hub and a
    // thicker grip out to 57. The rim and hub are drawn later and cover the crossings.
    for (const double angle : range(0, 360, 45)) {
        tube(segment({}, polar(46, angle)), WOOD, 4.5);
        tube(segment(polar(46, angle), polar(57, angle)), PINE, 7);
    }
    hoop(0, 0, 36, WOOD, 10);
    // Eight pins on the rim's own radius of 36 match the eight spokes in number.
    for (const Point p : ring(0, 0, 36, 36, 8))
        ball(p, 2.2, GOLD, .4);
    ball(0, 0, 11, BRASS);
}

} // namespace art::props
