/*
 * Draws coins, jewels, awards and the open treasure chest. Several functions serve as parts of
 * others: the crown-shaped emblem takes any paint and is stamped on the coin, the sack and the
 * purse, while the chest fills itself with the coin heap and two shrunken gems. Everything is
 * painted back to front, with sparkles and highlights last. The heap is random, so the chest
 * differs in detail between drawings.
 */
#include "kit/Props.h"

namespace art::props {

void emblem(const Paint& paint) {
    // The band, points and three tips are joined into one path, so a single fill paints them
    // together.
    fill("M-24 14L-29 -14L-13 -2L0 -22L13 -2L29 -14L24 14ZM-23 18H23V25H-23Z" + ell(0, -24, 5) + ell(-29, -16, 4) +
             ell(29, -16, 4),
         paint);
}

void coin() {
    form(ell(3, 4, 44), "#d88a14", 2, 2);
    form(ell(0, 0, 44), GOLD, 4, 1.5);
    fill(ell(0, 0, 33), linear({"#e8960f", "#ffd33e"}, {.6, 1}), 1, "#c9780e", 2);
    // The emblem is stamped twice, dark at an offset of 2 and then light at -1, so the dark edge
    // showing at lower right makes it look raised.
    for (const auto& [shift, c] : Rows<double, Colour>{{2, "#b4640a"}, {-1, "#fff0a0"}}) {
        WITH(at(shift, shift, .78)) {
            emblem(c);
        }
    }
    sparkle(-27, -27, 16);
}

void gem(Colour c) {
    const Points top{{-28, -36}, {0, -36}, {28, -36}}, girdle{{-47, -10}, {-18, -10}, {18, -10}, {47, -10}};
    const Point tip{0, 44};
    // A facet's gradient runs from k + .15 to k - .2, with edges at k + .4. The brightest, .95,
    // passes 1.1 and 1.35 to tone, which must therefore accept amounts above 1.
    const auto facet = [&](const Points& corners, double k) {
        fill(poly(corners), linear({tone(c, k + .15), tone(c, k - .2)}), 1, tone(c, k + .4));
    };
    // The outline goes first, so the facets cover its inner half. The five triangles above the
    // girdle and three below share corners and leave no gaps.
    line(poly({top[0], top[2], girdle[3], tip, girdle[0]}), ink(c), 4);
    facet({top[0], girdle[0], girdle[1]}, .5);
    facet({top[0], top[1], girdle[1]}, .95);
    facet({top[1], girdle[1], girdle[2]}, .6);
    facet({top[1], top[2], girdle[2]}, .2);
    facet({top[2], girdle[2], girdle[3]}, -.25);
    facet({girdle[0], girdle[1], tip}, -.1);
    facet({girdle[1], girdle[2], tip}, .2);
    facet({girdle[2], girdle[3], tip}, -.6);
    sparkle(-20, -24, 19);
}

void bolt() {
    form(rounded({{-8, -48}, {30, -48}, {12, -13}, {38, -13}, {-20, 54}, {-7, 9}, {-32, 9}}, .08), "#ffd92e", 6, 2);
    gleam("M-3 -39L-20 1", 4);
}

void medal() {
    form(rounded(star(0, 4, 56, 29, 5), .16), "#3fb4f5", 7, 2);
    fill(rounded(star(-1, 2, 33, 17, 5), .16), "#ffffff", .35);
    sparkle(-14, -16, 14);
}

// Scatters coins in a heap that is highest in the middle and falls to nothing at halfWidth, which
// must not be zero because it divides. With halfWidth 60 and height 34, a coin at x 30 has 17 as
// its height limit, before the final jitter of 4. A count of zero or less draws nothing.
void coins(int count, double halfWidth, double height) {
    Points heap;
    for (int i = 0; i < count; ++i) {
        const double x = jit(halfWidth);
        heap.push_back({x, -height * (1 - abs(x) / halfWidth) * rnd() + jit(4)});
    }
    // Sorting by y puts the highest coins first, so those lower down, nearer the viewer, overlap
    // them.
    std::ranges::sort(heap, {}, &Point::y);
    for (const auto& [x, y] : heap) {
        WITH(at(x, y, 1, jit(20))) {
            fill(ell(0, 2, 8, 4), "#c47a10", 1, "#7a420c", .8);
            fill(ell(0, 0, 8, 4), tone(GOLD, jit(.3) + .15), 1, "#a8620e", .6);
            line("M-4 0Q-2 -2 3 -1.6", "#fff8d0", 1);
        }
    }
}

void chest() {
    form("M-42 -44L-48 -88Q-44 -104 -28 -106H40Q58 -102 56 -86L52 -50Z", OAK, 3);
    form("M-36 -48L-41 -86Q-38 -97 -26 -98H38Q50 -96 49 -84L45 -50Z", "#9c1f38", 8, 0);
    line("M-41 -46L-46 -88Q-42 -102 -28 -103H40Q55 -100 54 -86L50 -50", BRASS, 4);
    form("M34 4L52 -8L55 -52L37 -42Z", tone(OAK, -.3), 2);
    fill("M-48 -42Q-10 -84 52 -52L37 -40Z", "#e09a18");
    // The scale of .72 brings the heap's half width from 60 to 43.2, which suits the box. The
    // front panel comes later and hides its lower edge.
    WITH(at(2, -46, .72)) {
        coins(110, 60, 34);
    }
    for (const auto& [x, y, c] : Rows<double, double, Colour>{{-20, -56, RED}, {22, -60, "#22cf9a"}}) {
        // Here x also serves as the angle, so the left gem leans by -20 degrees and the right one
        // by 22.
        WITH(at(x, y, .2, x)) {
            gem(c);
        }
    }
    WITH(formed("M-50 -43L37 -41L34 4L-46 1Z", "#9a5628", 5)) {
        line("M-50 -27H38M-50 -13H38", "#4e2410", 1.3);
        tube("M-44 -43L-41 2M31 -42L28 4M-50 -39L38 -37M-48 -2L36 1", BRASS, 7, 1, BUTT);
    }
    form("M-16 -40H4V-24Q-6 -12 -16 -24Z", GOLD, 2);
    fill(ell(-6, -31, 3) + "M-7 -30h2l1.5 8h-5z", INK);
    sparkle(6, -70, 11);
}

void goblet() {
    shiny("M-22 -68C-24 -44 -12 -36 -4 -32V-14Q-8 -7 -18 -4Q0 5 18 -4Q8 -7 4 -14V-32C12 -36 24 -44 22 -68Z", GOLD);
    fill(ell(0, -68, 21, 6), "#7a1230", 1, "#ffe48a", 2.5);
    ball(0, -23, 6, GOLD);
    for (const auto& [x, c] : Rows<double, Colour>{{-13, TEAL}, {0, RED}, {13, TEAL}})
        ball(x, -50 - abs(x) * .2, 4, c);
}

void crown() {
    form("M-26 -14C-32 -52 32 -52 26 -14Z", "#b01e40", 5);
    shiny("M-29 -4L-36 -40L-17 -22L0 -48L17 -22L36 -40L29 -4Q0 6 -29 -4Z", GOLD);
    line("M-30 -13Q0 -4 30 -13", "#b06c10", 1.5);
    // The three bone balls sit 2 above the crown's points, at y -42 and -50 against -40 and -48,
    // so they cap the tips.
    for (const auto& [x, y, r, c] : Rows<double, double, double, Colour>{{-36, -42, 4, BONE},
                                                                         {0, -50, 4.5, BONE},
                                                                         {36, -42, 4, BONE},
                                                                         {0, -21, 5.5, RED},
                                                                         {-20, -14, 3.5, TEAL},
                                                                         {20, -14, 3.5, TEAL}})
        ball(x, y, r, c, .7);
}

void pearls() {
    for (const Point p : spline({{-34, -6}, {-10, -13}, {20, -9}, {36, 0}, {12, 7}, {-6, 1}, {-28, 5}}, 7, true))
        ball(p, 4, "#f5ecf0", .5);
}

void key() {
    // The ring's right edge, -30 + 12, is the shaft's start at x -18, so shaft, teeth and ring
    // join as one stroked path.
    tube("M-18 0H40M36 0V15M25 0V11" + ell(-30, 0, 12), GOLD, 6);
    ball(-12, 0, 5, GOLD);
}

} // namespace art::props
