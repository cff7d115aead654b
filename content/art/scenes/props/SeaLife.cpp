// Creatures of the sea and the shore, and what they leave behind.

#include "kit/Props.h"
#include "scenes/stage/Pool.h"

namespace art::scenes {
namespace {

void eye(double x, double y, double r) {
    fill(ell(x, y, r, r * 1.12), WHITE, 1, INK, .8);
    fill(ell(x + r * .15, y + r * .1, r * .58), "#241820");
    fill(ell(x - r * .08, y - r * .18, r * .2), WHITE);
}

void pincer(Colour c) {
    form("M0 2C-16 -2 -17 -22 -3 -30Q-6 -18 -1 -13Q5 -18 5 -27C16 -18 13 -1 0 2Z", c, 3, 1);
}

PROP(octopus, "Octopus", "osmiornica_item") {
    const Colour skin = "#c85aa8";
    const auto arm = [](const Points& through, Colour c) {
        form(taper(spline(through, 4), 15, 3), c, 2.5, 1);
        Points suckers = spline(through, 8);
        for (Point& p : suckers)
            p.y += 2;
        fill(dots(suckers, 1.6), "#ffd8e0", .9);
    };
    for (const double side : {-1, 1})
        WITH(mirrored(side)) {
            arm({{10, -26}, {32, -26}, {46, -40 + side * 5}, {40, -54 + side * 5}, {33, -49 + side * 5}},
                tone(skin, -.25));
            arm({{10, -22}, {28, -10}, {48, -8}, {58, -18}, {52, -25}}, tone(skin, -.1));
            arm({{5, -22}, {11, -4}, {24, 5}, {35, 3}, {34, -3}}, skin);
        }
    WITH(formed("M-19 -22C-16 -36 -32 -46 -27 -64C-20 -88 24 -88 28 -62C30 -46 16 -36 19 -22Q0 -12 -19 -22Z", skin, 6))
        fill(dots({{8, -72}, {17, -63}, {7, -61}}, 3), tone(skin, -.4), .6);
    eye(-10, -40, 7);
    eye(9, -40, 7);
    line("M-5 -27q5 4 10 0", ink(skin), 1.6);
    gleam("M-19 -60Q-16 -72 -5 -75");
}

PROP(turtleShell, "Turtle Shell", "skorupa_zolwia_item") {
    const Colour shell = "#6f9a3c";
    WITH(formed("M-52 -8Q0 -26 52 -8Q56 2 44 5Q0 17 -44 5Q-56 2 -52 -8Z", "#d8c070", 3))
        for (const double x : range(-42, 50, 12))
            line(path("M{} -8l{} 22", x, x * .12), "#7a6428", 1.3);
    WITH(formed("M-47 -7C-44 -62 44 -62 47 -7Q0 11 -47 -7Z", tone(shell, -.55), 7))
        for (const auto& [x, y, rx, ry] : Rows<double, double, double, double>{{0, -24, 15, 13},
                                                                               {-25, -36, 14, 11},
                                                                               {25, -36, 14, 11},
                                                                               {0, -47, 14, 9},
                                                                               {-25, -12, 14, 12},
                                                                               {25, -12, 14, 12},
                                                                               {0, -2, 14, 8},
                                                                               {-46, -21, 10, 12},
                                                                               {46, -21, 10, 12}}) {
            fill(rounded(ring(x, y, rx, ry, 6), .15), radial({"#d0d060", shell}), 1, "#e0d890", .9);
            line(rounded(ring(x, y, rx * .5, ry * .5, 6), .2), tone(shell, -.3), 1, .6);
        }
    fill("M-44 4Q-36 -12 -22 7Z", "#3a2a18", 1, "#d8c070", 2);
    gleam("M-30 -32Q-22 -43 -10 -45", 3, .5);
}

PROP(crab, "Crab") {
    const Colour c = "#ee5a30";
    for (const double side : {-1, 1})
        WITH(mirrored(side)) {
            tube("M20 -18L42 -18L50 -4M18 -13L35 -9L40 3M14 -10L26 -3L28 6", tone(c, -.15), 4);
            tube("M20 -26L36 -34", c, 6);
            WITH(at(36, -34, 1, 12))
                pincer(c);
            tube("M8 -32L10 -42", c, 3);
        }
    WITH(formed("M-29 -22C-24 -40 24 -40 29 -22C26 -2 -26 -2 -29 -22Z", c, 5))
        fill(dots({{-15, -27}, {14, -28}, {19, -22}, {-4, -30}}, 1.6), "#ffc090");
    eye(-10, -44, 4.6);
    eye(10, -44, 4.6);
    line("M-6 -18q6 5 12 0", ink(c), 1.5);
}

PROP(lobster, "Lobster") {
    const Colour c = "#dc3c2c";
    WITH(turned(80)) {
        for (const double side : {-1, 1})
            WITH(mirrored(side)) {
                line("M3 -30Q6 -56 14 -66", ink(c), 1.3);
                tube("M8 -6l14 -2l5 7M8 1l13 2l4 8M8 7l10 5l2 7", tone(c, -.2), 2.4, .7);
                tube("M8 -14L22 -20L25 -32", c, 5.5);
                WITH(at(25, -31, .95, 4))
                    pincer(c);
                form(lens({0, 38}, {14, 55}, 11), c, 2, .8);
            }
        form(lens({0, 38}, {0, 58}, 12), c, 2, .8);
        for (const double y : {37, 30, 23, 16})
            form(ell(0, y, 13 - y * .13, 6.5), c, 2, .8);
        form("M0 -34C16 -22 14 2 11 12Q0 17 -11 12C-14 2 -16 -22 0 -34Z", c, 4);
        fill(dots({{-5, -26}, {5, -26}}, 2.4), "#241820");
    }
}

PROP(seahorse, "Seahorse") {
    const Colour c = "#f8b030";
    form("M10 -50L30 -58Q34 -44 27 -32L10 -36Z", "#ffe090", 1, .8);
    form(poly(star(2, -84, 19, 11, 8)), tone(c, -.25), 1, .8);
    form(taper(spline({{2, -40}, {8, -18}, {4, 0}, {-10, 3}, {-15, -8}, {-6, -12}}, 3), 20, 3), c, 3, 1);
    WITH(formed(
             "M-34 -76L-12 -86C-4 -100 18 -94 15 -74C12 -62 22 -48 12 -28Q-2 -22 -12 -36C-22 -52 -6 -62 -4 -70Q-16 -72 "
             "-32 -67Z",
             c, 4, 1))
        line("M-12 -57h15M-16 -50h19M-15 -43h19M-11 -36h16", tone(c, -.5), 1.2);
    eye(-3, -82, 4);
}

PROP(jellyfish, "Jellyfish") {
    const Colour c = "#f0a0e0";
    for (const double x : {-22, 22, -11, 11, 0})
        tube(path("M{} -4q-9 12 0 24t{} {}", x, x * .2, 34 - abs(x) * .7), tone(c, -.1), 5 - abs(x) * .1, .7);
    WITH(formed("M-34 -2C-38 -52 38 -52 34 -2q-6 8 -13 2q-7 8 -14 2q-7 6 -14 0q-7 6 -14 -2q-7 6 -13 -2Z", c, 6))
        fill(dots({{-14, -16}, {2, -22}, {16, -14}, {0, -9}}, 4), WHITE, .45);
    gleam("M-24 -20Q-19 -32 -6 -34");
}

PROP(conch, "Conch Shell") {
    const Colour c = "#f6dcb8";
    for (const auto& [x, r] : Points{{-44, 5}, {-37, 10}, {-27, 16}})
        form(ell(x, -28, 7 + r * .15, r), tone(c, -.08), 2, 1);
    WITH(formed("M-24 -42L-22 -60L-12 -50L-4 -62L3 -49Q30 -42 54 -14Q26 -4 4 -2Q-22 -4 -25 -20Z", c, 6))
        line("M-12 -50Q-4 -28 -12 -4M2 -48Q10 -28 2 -4M16 -44Q22 -30 18 -8", "#c8804c", 3, .6);
    form("M-8 -12C-2 -34 30 -32 54 -14C36 0 4 8 -8 -12Z", "#ff9aa0", 3, 1);
    fill("M0 -14C8 -27 28 -24 44 -15Q20 -16 0 -14Z", "#b84860");
}

PROP(pufferfish, "Pufferfish") {
    const Colour c = "#f0c048";
    form("M26 0L52 -15Q46 0 52 15Z", ORANGE, 2, 1);
    form(poly(star(0, 0, 42, 29, 18)), tone(c, -.15), 0, .8);
    WITH(formed(ell(0, 0, 32), c, 6)) {
        fill(ell(0, 28, 36, 22), BONE);
        fill(dots({{2, -22}, {14, -16}, {22, -6}, {6, -10}}, 2.4), OAK, .7);
    }
    form("M4 4L20 -1Q22 10 16 15Z", ORANGE, 1, .8);
    eye(-14, -8, 8);
    fill(ell(-31, 6, 4, 5), "#a03030", 1, "#f08060", 2.5);
}

PROP(oyster, "Oyster") {
    form(rounded(ring(0, -34, 38, 29, 13, .08), .4), "#8a8aa0", 3);
    form(ell(0, -31, 31, 22), "#e8d8f0", 0, 0, radial({"#a890c0", "#f8ecff"}, {.5, .9}, .8));
    form(rounded(ring(0, -6, 42, 16, 13, .1), .4), "#8a8aa0", 3);
    form(ell(0, -9, 34, 10), "#f8b8c0", 2, .6);
    ball(0, -16, 11, "#fff8f4");
}

PROP(fishbone, "Fish Bone") {
    tube("M-20 0H34M-10 -17Q-17 0 -10 17M2 -16Q-5 0 2 16M13 -13Q7 0 13 13M23 -9Q18 0 23 9", BONE, 3.4);
    form("M32 0L50 -16Q44 0 50 16Z", BONE, 2, 1);
    form("M-22 -18Q-44 -16 -52 0L-40 3L-48 8Q-38 18 -22 18Q-17 0 -22 -18Z", BONE, 3, 1);
    fill(ell(-34, -6, 3.6), INK);
}

PROP(eel, "Eel") {
    const Points spine = spline({{-46, -16}, {-24, -18}, {-6, 2}, {14, 0}, {26, -18}, {44, -16}, {56, -2}}, 4);
    WITH(at(0, -5))
        form(taper(spine, 10, 5), "#d8d050", 0, .8);
    WITH(formed(taper(spine, 18, 3), "#5a9a48", 3, 1))
        fill(dots(spline({{-28, -20}, {-6, 0}, {14, -2}, {26, -19}, {44, -17}}, 9), 1.7), "#d8e070");
    form("M-40 -26Q-56 -28 -64 -18L-50 -15L-61 -9Q-50 -4 -40 -8Q-34 -17 -40 -26Z", "#5a9a48", 2, .8);
    eye(-50, -21, 3);
}

PROP(seagull, "Seagull") {
    tube("M-4 -18V0h-8M6 -18V0h-7", ORANGE, 2.4, .7);
    form("M-26 -66L-45 -60L-26 -56Z", GOLD, 1, .9);
    form("M-28 -62C-28 -80 -4 -80 -5 -60C-4 -50 20 -50 44 -34C26 -12 -22 -6 -27 -38Q-24 -50 -28 -62Z", "#f8f8ff", 5, 1);
    WITH(formed("M-12 -42C4 -54 30 -44 56 -32C30 -22 -4 -18 -12 -42Z", "#9aa8bc", 3, .9))
        fill("M34 -50L60 -32L30 -20Z", "#3a3a50");
    fill(ell(-19, -66, 2.2), INK);
}

} // namespace
} // namespace art::scenes
