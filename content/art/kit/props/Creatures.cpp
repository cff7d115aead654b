/*
 * Draws small animals and sea creatures from fixed outlines, back to front. Tails, ears and
 * feathers that should tuck under a body come before it, while faces, paws and feet come last.
 * Stripes, ribs and other markings are drawn inside the scope of the body or head they belong to.
 */
#include "kit/Props.h"

namespace art::props {

void starfish() {
    form(rounded(star(0, 0, 42, 14, 5), .25), "#f57a3c", 4);
    // An inner radius of 0 collapses the star's inner corners onto the centre, so the dots run out
    // along the five arms at 9, 17 and 25, well within the 42 radius of the body.
    for (const double r : {9, 17, 25})
        fill(dots(star(0, 0, r, 0, 5), 1.8), "#ffe0b0");
}

void shell() {
    form("M-12 0L-8 -12H8L12 0Z", "#f0a098", 2, 1);
    WITH(formed("M0 -3L-28 -22Q-32 -34 -21 -36Q-20 -47 -8 -45Q0 -53 8 -45Q20 -47 21 -36Q32 -34 28 -22Z", "#ffc4b4", 4,
                1)) {
        line("M0 -3L-21 -36M0 -3L-8 -45M0 -3L8 -45M0 -3L21 -36", "#c86860", 1.3);
    }
}

void parrot() {
    // The tail comes before the body, which covers the shared root at (-4, -16); the red feather
    // is last and lies over the blue ones.
    for (const auto& [x, y, c] : Rows<double, double, Colour>{{-22, 44, BLUE}, {-4, 46, BLUE}, {-14, 58, RED}})
        form(lens({-4, -16}, {x, y}, 11), c, 2, 1);
    form("M4 -86C-16 -86 -18 -68 -18 -58C-28 -36 -20 -8 -4 -4C18 -8 24 -36 20 -56C28 -72 22 -86 4 -86Z", "#ee3a2c", 7);
    // Rows run from the lowest to the highest, so each upper row overlaps the roots of the one
    // beneath, like shingles.
    for (const auto& [y, c] : Rows<double, Colour>{{-2, BLUE}, {-18, GOLD}, {-30, "#ee3a2c"}}) {
        // The middle feather hangs 4 lower than its neighbours: in the first row x -16 ends at y
        // 2, while x -24 and x -8 end at y -2.
        for (const double x : {-24, -16, -8})
            form(lens({-8, y - 30}, {x, y + 4 - abs(x + 16) * .5}, 10), c, 1.5, .6);
    }
    form(ell(11, -70, 9, 10), BONE, 1, 0);
    form("M17 -66Q28 -64 25 -56Q18 -54 16 -60Z", "#3a3040", 0, .6);
    form("M18 -77C34 -80 40 -62 30 -52Q29 -63 17 -64Z", "#ffd878", 2, .9);
    ball(11, -72, 3.3, "#241820", 0);
    fill(lens({2, -84}, {-12, -97}, 5, 3) + lens({5, -84}, {0, -100}, 5, 3), "#ee3a2c", 1, ink(RED), .8);
    tube("M-4 -5v7M1 -5v7M7 -7v9", "#d8a850", 2.5, .6);
}

void cat() {
    const Colour fur = "#ec9438";
    WITH(formed("M-34 -2C-48 -40 -8 -56 22 -48C58 -40 58 -4 40 0Q0 6 -34 -2Z", fur, 8)) {
        for (const double x : {-4, 9, 22, 35})
            fill(lens({x, -54}, {x + 5, -28}, 5, -6), "#b85a1c", .8);
    }
    tube("M44 -10C46 8 14 6 0 3", fur, 11);
    // Ears precede the head so that its outline covers their bases.
    form("M-54 -30L-56 -54L-40 -42ZM-30 -44L-16 -56L-13 -32Z", "#f0a070", 2);
    WITH(formed(ell(-34, -23, 25, 21), fur, 4)) {
        fill(ell(-34, -10, 14, 10), BONE);
        for (const double x : {-41, -35, -29})
            fill(lens({x, -45}, {x, -32}, 2.5), "#b85a1c");
    }
    line("M-50 -23q5 5 10 0M-29 -24q5 5 10 0M-40 -12q4 3 6 -2q2 5 6 2", INK, 1.6);
    fill("M-37 -18h6l-3 4z", "#d8506a");
    line("M-46 -15l-17 -2M-46 -12l-16 4M-22 -15l16 -3M-22 -12l16 3", BONE, .8);
    form(ell(-46, -1, 9, 5) + ell(-24, 0, 9, 5), BONE, 1.5, .8);
}

void mouse() {
    // The tail starts inside the body outline, which is painted next and hides the join.
    line("M16 -4C40 0 28 -22 44 -20", "#e0989a", 2);
    form("M-26 -6Q-14 -22 0 -23C22 -24 24 0 10 0H-14Z", "#a8a0a8", 4, 1);
    fill(ell(-8, -22, 6.5), "#f0b0b0", 1, "#6a6070", 2);
    fill(ell(-16, -11, 1.8) + ell(-26, -6, 2), INK);
}

} // namespace art::props
