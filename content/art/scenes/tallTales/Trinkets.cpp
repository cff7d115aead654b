// The small things of the six yarns.

#include "scenes/tallTales/Tales.h"

namespace art::scenes::tales {

Draw pennant(Colour c) {
    return [=] {
        WITH(formed("M2 -44Q20 -52 36 -42T70 -42L54 -31L70 -19Q52 -11 36 -19T2 -18Z", c, 3))
            line("M2 -31Q20 -39 36 -31T60 -30", CREAM, 5);
        tube("M0 0V-48", WOOD, 4);
        ball(0, -50, 4, GOLD);
    };
}

Draw paperLantern(Colour c) {
    return [=] {
        line("M0 -40V-24", OAK, 2);
        fill(ell(0, 0, 26, 23), radial({SUN, tone(c, .3), c, tone(c, -.25)}), 1, ink(c), 1.4);
        line(ell(0, 0, 8, 23) + ell(0, 0, 18, 23), tone(c, -.4), 1, .5);
        form(rect(-9, -26, 18, 6, 2) + rect(-9, 20, 18, 6, 2), BRASS, 1);
        form("M0 26L-4 40H4Z", c, 1);
    };
}

Draw topHat(Colour c, Colour band) {
    return [=] {
        form("M-50 -12Q-40 -2 0 -14Q40 -2 50 -12Q54 6 0 8Q-54 6 -50 -12Z", c, 3);
        WITH(formed("M-28 -6Q-27 -36 -36 -62H36Q27 -36 28 -6Q0 3 -28 -6Z", c, 5, 1.2, metal(c)))
            line("M-32 -16Q0 -5 32 -16", band, 14);
        form(ell(0, -62, 36, 7), tone(c, .2), 1);
    };
}

Draw bow(Colour c) {
    return [=] {
        for (const int side : {-1, 1})
            WITH(mirrored(side), formed("M0 0Q20 -24 38 -20Q44 0 38 20Q20 24 0 0Z", c, 4)) {
                fill(dots({{30, -11}, {22, 8}, {35, 6}, {17, -6}, {31, 18}}, 2.8), CREAM);
                fill(lens({4, 0}, {24, -1}, 2), tone(c, -.6));
            }
        form(rect(-8, -10, 16, 20, 6), c, 3);
    };
}

Draw cake(Colour icing, int candles) {
    return [=] {
        form("M-20 14Q-4 8 -5 0H5Q4 8 20 14Q0 19 -20 14Z", STEEL, 2);
        form(ell(0, -2, 46, 8), WHITE, 2);
        for (const auto& [y, r] : Points{{-4, 37}, {-30, 25}}) {
            WITH(formed(path("M{} {}v-24h{}v24q{} 10 {} 0Z", -r, y, r * 2, -r, -r * 2), "#d89850", 4)) {
                line(path("M{} {}q{} 10 {} 0", -r, y - 7, r, r * 2), "#b02848", 3);
                for (const double x : range(-r + 4, r, 9))
                    tube(path("M{} {}v{}", x, y - 24, rnd(7, 13)), icing, 8, .3);
            }
            form(ell(0, y - 24, r, 6), tone(icing, .3), 1, .6);
        }
        for (const double x : {-31, 31})
            ball(x, -31, 4, RED, .6);
        for (int i = 0; i < candles; ++i) {
            const double x = (i - (candles - 1) / 2.) * 16;
            tube(path("M{} -55v-16", x), TEAL, 5, .6);
            form(lens({x, -74}, {x + 1, -90}, 5), GOLD, 1, .6);
        }
    };
}

Draw cupcake(Colour icing) {
    return [=] {
        WITH(formed("M-16 0L-22 -22H22L16 0Q0 4 -16 0Z", PINE, 3))
            line("M-10 2L-14 -22M-3 2L-5 -22M4 2L5 -22M11 2L14 -22", OAK, 1, .6);
        for (const auto& [y, r] : Points{{-25, 25}, {-35, 19}, {-44, 11}})
            form(ell(0, y, r, 8), icing, 2.5);
        ball(1, -55, 6, RED);
    };
}

Draw reefFish(Colour c, Colour bands) {
    return [=] {
        form("M-24 0Q-38 -20 -48 -18Q-42 0 -48 18Q-38 20 -24 0ZM-16 -12Q-12 -36 16 -18ZM-12 14Q-8 32 10 18Z",
             tone(c, -.15), 2);
        WITH(formed("M-30 0Q-10 -24 12 -21Q32 -16 38 2Q30 20 8 21Q-14 20 -30 0Z", c, 4))
            line("M-14 -22Q-8 0 -14 22M6 -24Q14 0 6 24", bands, 7);
        form("M10 6Q0 2 -6 10Q2 17 10 6Z", tone(c, .3), 1, .8);
        fill(ell(23, -5, 6), WHITE, 1, ink(c), .8);
        fill(ell(24.5, -5, 3.3), INK);
        line("M37 5Q32 9 28 6", ink(c), 1.4);
    };
}

Draw quavers(int count, Colour c) {
    return [=] {
        tube(count == 1 ? "M8 -2V-42Q12 -32 22 -28Q26 -22 22 -16" : "M8 -2V-40L36 -47V-8M8 -35L36 -42", c, 4.5);
        for (int i = 0; i < count; ++i)
            WITH(at(i * 28, i * -6, 1, -20))
                form(ell(0, 0, 10.5, 7.5), c, 2);
    };
}

Draw puff(Colour lit, Colour shade) {
    return [=] { cloud(0, 0, 100, lit, shade); };
}

Draw goldStar(int points) {
    return [=] {
        const Points corners = star(0, 0, 30, 14, points);
        form(rounded(corners, .14), GOLD, 2);
        for (std::size_t i = 0; i < corners.size(); i += 2)
            fill(poly({{0, 0}, corners[i] * .9, corners[i + 1] * .95}), SUN, .55);
    };
}

Draw balloon(Colour a, Colour b) {
    return [=] {
        line("M-12 36L-7 54M12 36L7 54", OAK, 1.4);
        WITH(formed("M-11 38C-52 4 -40 -40 0 -40C40 -40 52 4 11 38Z", a, 6))
            fill("M-6 38C-40 0 -26 -38 0 -40Q-16 -6 -2 38ZM6 38C40 0 26 -38 0 -40Q16 -6 2 38Z", b);
        form("M-9 52H9L7 64H-7Z", WOOD, 2);
    };
}

Draw drawingOf(const std::string& id) {
    return [=] { prop(id, 0, 0, 100); };
}

void crescentMoon() {
    form("M6 -40A40 40 0 1 0 34 24Q8 30 -4 12L2 6L-8 0Q-12 -24 6 -40Z", "#ffe890", 4, 1);
    line("M-24 -8Q-19 -3 -14 -8M-18 15Q-12 21 -4 17", "#a06828", 1.8);
    spot(-24, 6, 8, 6, ROSE, .6);
}

void flyingGull() {
    form("M2 -2Q12 -26 36 -34Q22 -18 16 2Z", "#c8d4e8", 2);
    form("M26 0L40 -4Q36 -12 28 -9Q4 -4 -16 0L-32 -2L-26 8Q10 18 26 0Z", WHITE, 3);
    WITH(formed("M10 2Q8 -20 -6 -26L-38 -34Q-16 -16 -8 4Z", WHITE, 3))
        fill("M-20 -40L-44 -36L-24 -18Z", IRON);
    form("M36 -8L48 -3L35 -2Z", ORANGE, 0, .6);
    fill(ell(31, -5.5, 1.4), INK);
}

void sloop() {
    tube("M0 -10V-92", OAK, 3);
    form("M0 -92L22 -87L0 -81Z", RED, 1, .7);
    WITH(formed("M-4 -80Q-38 -54 -40 -20Q-20 -26 -4 -20Z", CREAM, 4))
        line("M-50 -38H0M-50 -58H0", RED, 7);
    form("M4 -78Q34 -50 42 -22Q20 -26 6 -20Q14 -50 4 -78Z", CREAM, 4);
    WITH(formed("M-44 -18Q0 -8 52 -20Q42 2 26 4H-32Q-42 -2 -44 -18Z", WOOD, 3))
        line("M-44 -13Q0 -3 52 -15", GOLD, 3);
}

void dinghy(Colour c) {
    planking({{-68, -36}, {-36, -25}, {24, -25}, {72, -42}}, {{-56, 0}, {-30, 6}, {20, 6}, {50, 0}}, 4,
             [=](int strake) { return strake == 0 ? CREAM : c; });
    tube(curve({{-68, -36}, {-36, -25}, {24, -25}, {72, -42}}), WOOD, 4.5);
    tube("M73 -48Q66 -14 50 0", WOOD, 5);
}

} // namespace art::scenes::tales
