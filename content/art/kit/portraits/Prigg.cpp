// Commodore Prigg: powdered, decorated and looking down his nose.

#include "kit/portraits/Features.h"

namespace art::portraits {
namespace {

constexpr Colour PINK = "#f9c4ac", POWDER = "#eeeaf4", NAVY = "#2c4ca8", SILK = "#d02c44";

void body() {
    WITH(formed("M-136 250C-142 150 -126 98 -54 78H58C126 98 142 150 136 250Z", NAVY, 16, 2)) {
        folds(NAVY, {{-104, 150}, {-98, 250}, {104, 150}, {98, 250}}, 7);
        form("M-58 78H62L46 250H-42Z", BONE, 7);
        for (const double y : {150, 176, 202, 228})
            tube(path("M-48 {}H52", y), GOLD, 5, .7);
        WITH(formed("M-104 96L-66 82L116 232L80 256Z", SILK, 5)) {
            line("M-98 94L86 250M-72 84L110 236", BONE, 2.5);
        }
        // The ribbons end at y 150, and the medals painted next reach above that, so they hide the
        // ribbons' lower ends.
        for (const auto& [x, c] : Rows<double, Colour>{{62, TEAL}, {84, SILK}})
            form(rect(x - 8, 128, 16, 22), c, 2);
        ball(62, 157, 9, STEEL);
        form(rounded(star(85, 160, 16, 8, 8), .1), GOLD, 2);
    }
    // The drawing is mirrored about x 0, so the two halves of the collar meet there. The frill
    // painted afterwards covers the lower part of that seam.
    for (const double side : {-1, 1}) {
        WITH(mirrored(side)) {
            WITH(at(106, 102, 1, 22)) {
                for (const double x : range(-28, 34, 8))
                    tube(path("M{} 4l7 {}", x, 30 - abs(x) * .15), GOLD, 6);
                form(ell(0, 0, 36, 13), GOLD, 4);
            }
            form("M0 108L58 86L64 44L0 60Z", SILK, 4, 1.4);
            tube("M8 104L56 85L62 48", GOLD, 4, .7);
        }
    }
    // The lowest frill comes first. They are about 32 tall and 18 apart, so each covers some 14 of
    // the one below, and the jewel is then set on the top one.
    for (const double y : {140, 122, 104})
        form(path("M-10 {}H18L32 {}q-8 10 -14 2q-6 13 -14 4q-9 9 -14 -4q-7 8 -14 -2Z", y - 20, y + 12), WHITE, 4, 1);
    ball(4, 98, 7, GUINEA);
}

/// A sausage curl of the wig, with its open end to the left.
void wigRoll(double x, double y, double length) {
    WITH(formed(rect(x, y - 15, length, 30, 16), POWDER, 6, 1.3)) {
        // The bands start 26 along the roll and leave the open end free for the spiral, which
        // begins at 15.
        for (const double along : range(26, length, 8))
            line(path("M{} {}q7 15 0 30", x + along, y - 15), "#a8a0c0", 1.2, .6);
    }
    line(path("M{} {}c-5 -4 -7 6 0 7c9 0 9 -15 -1 -15c-8 0 -11 8 -8 14", x + 15, y + 1), "#8c84a8", 1.8);
}

void bicorne() {
    // Two red feathers are fanned out first and the white one stands in front of them. With the
    // added 14 their angles are -20, 40 and 10 degrees. Their shared root at 34 -152 vanishes
    // behind the hat painted next.
    for (const auto& [turn, c] : Rows<double, Colour>{{-34, SILK}, {26, SILK}, {-4, WHITE}})
        WITH(at(34, -152, 1, turn + 14), formed("M0 0C-22 -18 -14 -46 4 -52C22 -42 18 -14 0 0Z", c, 4)) {
            line("M0 0Q0 -26 4 -44", tone(c, -.4), 1.5);
        }
    // One curve shapes the hat's upper edge, its row of gold dots 12 lower and its braid, so a
    // change here moves all three together.
    const Path crest = "M-136 -66C-96 -84 -76 -170 0 -170S96 -84 136 -66";
    WITH(formed(crest + "Q90 -60 62 -76Q0 -104 -62 -76Q-90 -60 -136 -66Z", "#24306c", 9, 2)) {
        spot(-36, -132, 52, 32, "#7c90e0", .45);
        WITH(at(0, 12)) {
            dashed(crest, GOLD, 5, ".1 10");
        }
    }
    tube(crest, GOLD, 7);
    tube("M28 -128L22 -92M40 -128L34 -89", GOLD, 3.5, .7);
    form(rounded(star(36, -136, 23, 18, 12), .3), SILK, 3);
    form(ell(36, -136, 12), WHITE, 2, .8);
    ball(36, -136, 6, GOLD);
}

void head() {
    // The first pass is mirrored and gives the right-hand curls, the second the left.
    for (const double side : {1, -1})
        WITH(mirrored(-side)) {
            for (const double y : {30, 4, -22, -48})
                wigRoll(-99 + 3 * side + abs(y + 4) * .2, y, 58);
        }
    WITH(face("M-52 -60C-48 -112 52 -112 56 -60C56 -30 66 -10 66 20C66 62 40 84 6 84C-30 84 -62 62 -62 20C-62 -10 -54 "
              "-30 -52 -60Z",
              PINK, 10, -80)) {
        crease("M-30 60Q6 84 44 58M-2 58Q10 64 22 57", PINK);
        fill(ell(-34, 24, 2.6), INK);
    }
    // This goes over the face, so that the wig's front edge overlaps the forehead. The hat later
    // covers its top.
    hair("M-58 -50C-70 -110 70 -110 60 -50Q50 -76 22 -78Q8 -78 4 -70Q-2 -80 -18 -78Q-48 -76 -58 -50Z", POWDER,
         {4, -60});
    // A lid of .72 brings the edge down to -4.2, which leaves the eyes less than half open and
    // gives him his haughty look.
    eyes({.skin = PINK, .iris = "#6c9cb8", .left = {-23, -24}, .right = {33, -25}, .lid = .72});
    fill(taper({{-5, -40}, {-26, -50}, {-44, -48}}, 6, 2) + taper({{17, -54}, {34, -67}, {51, -56}}, 5.5, 2),
         "#6a5868");
    crease("M-36 -9Q-24 -5 -12 -10", PINK, 1.4);
    // The monocle is built round the right eye: tinted glass and a glint over it, then the chain,
    // whose start at 52 -16 lies on the rim. The rim comes last and covers that end.
    fill(ell(34, -26, 20, 22), "#d8f4ff", .28);
    gleam("M22 -34l8 -8", 2.6);
    dashed("M52 -16C72 20 74 70 54 96", GOLD, 3, ".1 4.5");
    tube(ell(34, -26, 20, 22), GOLD, 3.6, .8);
    form("M-8 40Q2 29 9 33Q16 28 28 37Q20 51 8 49Q-2 49 -8 40Z", "#d8545c", 2, .9);
    line("M-14 44Q-6 38 9 40Q22 39 32 34", "#7a2430", 2.2);
    for (const double side : {-1, 1})
        WITH(at(10, 0), mirrored(side)) {
            fill(taper({{3, 19}, {18, 24}, {33, 20}, {38, 10}, {32, 7}}, 7, 1.5), "#4a3848");
        }
    nose("M3 -30Q4 -12 -3 -2Q-9 10 2 10Q14 14 24 6C36 -2 32 -16 22 -15Q15 -18 13 -30Z",
         "M-3 -1Q-9 10 2 10Q14 14 24 6C36 -2 32 -16 22 -15Q17 -17 15 -22", PINK, {20, -8});
    // The nostrils must follow the nose, whose fill would otherwise cover them.
    fill(ell(6, 5, 3.6, 2.6) + ell(20, 2, 3, 2.6), "#8a3430");
    bicorne();
}

} // namespace

const Sitter PRIGG_SITTER{body, head, nullptr, "#f89c94", -5};

} // namespace art::portraits
