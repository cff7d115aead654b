// The findable things that are made, sold or played with in the town.

#include "scenes/stage/Pool.h"

namespace art::scenes {
namespace {

PROP(pumpkin, "Pumpkin") {
    tube("M0 -54Q0 -68 9 -71", "#5a8030", 8);
    for (const auto& [x, r] : Points{{-26, 19}, {26, 19}, {-13, 18}, {13, 18}, {0, 13}})
        form(ell(x, -29, r, 29 - abs(x) * .12), ORANGE, 4, .8);
}

PROP(corn, "Corn Cob") {
    WITH(formed("M-13 30C-19 -10 -12 -52 0 -52S19 -10 13 30Z", GOLD, 4))
        for (const double y : range(-50, 30, 7))
            for (const double x : {-14, -7, 0, 7})
                fill(rect(x, y, 7, 7, 2.5), tone(GOLD, .3 - x * .02), 1, BRASS, .9);
    form(lens({2, 46}, {-28, -14}, 17, 8), LEAF, 3, .9);
    form(lens({-2, 46}, {28, -6}, 17, -8), GRASS, 3, .9);
}

PROP(strawberry, "Strawberry") {
    WITH(formed("M0 -30C42 -44 40 10 0 40C-40 10 -42 -44 0 -30Z", "#e83040", 7))
        for (const Point p :
             Points{{-18, -12}, {0, -12}, {18, -12}, {-10, 2}, {10, 2}, {0, 14}, {-14, 15}, {14, 15}, {0, 27}})
            fill(ell(p, 1.6, 2.6), "#ffe890");
    tube("M0 -32Q0 -42 6 -46", LEAF, 4);
    WITH(at(0, -30, 1, 0, .5))
        form(poly(star(0, 0, 27, 10, 7)), LEAF, 2, 1);
}

PROP(cherries, "Cherries") {
    tube("M-20 -24Q-14 -54 8 -70Q20 -48 20 -22", "#6a9030", 3);
    form(lens({8, -70}, {42, -62}, 16, -4), LEAF, 2, .9);
    ball(-20, -16, 17, "#d01838");
    ball(20, -14, 17, "#d01838");
}

PROP(pretzel, "Pretzel") {
    const Path knot = "M-24 26L10 -14C26 -38 52 -22 42 6C32 36 -32 36 -42 6C-52 -22 -26 -38 -10 -14L24 26";
    tube(knot, "#c87830", 12);
    dashed(knot, WHITE, 2.2, ".1 13");
}

PROP(cake, "Cake") {
    form(ell(0, -4, 48, 10), STEEL, 2);
    WITH(formed("M-38 -44V-10Q0 4 38 -10V-44Z", "#8a4c2c", 5))
        line("M-38 -22Q0 -8 38 -22", BONE, 4);
    form("M-39 -46C-36 -60 36 -60 39 -46V-36q-6 10 -12 1q-7 14 -14 2q-8 12 -15 1q-8 13 -15 -1q-6 8 -11 -3q-7 8 -11 -2Z",
         "#ffb8cc", 3, .9);
    for (const Point p : Points{{-22, -51}, {22, -51}, {0, -57}, {0, -46}})
        ball(p, 6, BONE, .7);
}

PROP(sunflower, "Sunflower") {
    tube("M0 0Q6 30 0 66", LEAF, 5);
    form(lens({3, 48}, {30, 32}, 14, 3) + lens({2, 56}, {-24, 40}, 13, -3), LEAF, 2, .9);
    for (const double angle : range(0, 360, 24))
        form(lens(polar(10, angle), polar(34, angle), 11), GOLD, 0, .6);
    WITH(formed(ell(0, 0, 15), OAK, 3))
        fill(dots(ring(0, 0, 9, 9, 10), 1.3) + dots(ring(0, 0, 4, 4, 5), 1.3), BRASS);
}

PROP(scales, "Scales") {
    shiny("M-20 0Q-16 -9 -3 -11V-72H3V-11Q16 -9 20 0Z", BRASS);
    tube("M-36 -64L36 -74", GOLD, 4.4);
    ball(0, -72, 6, GOLD);
    for (const auto& [x, y] : Points{{-36, -64}, {36, -74}}) {
        tube(path("M{} {}l15 -36l15 36", x - 15, y + 36), BRASS, 1.2, .5);
        shiny(path("M{} {}h36q-18 20 -36 0z", x - 18, y + 36), GOLD);
    }
}

PROP(wateringCan, "Watering Can") {
    const Colour c = "#48a890";
    tube("M22 -46C58 -56 54 -12 24 -12M-16 -50Q2 -78 20 -50", c, 5);
    tube("M-20 -12L-50 -50", c, 8);
    form("M-46 -42L-66 -50L-52 -66L-44 -48Z", BRASS, 2);
    shiny("M-21 -50H25L28 -2Q2 5 -24 -2Z", c);
    fill(ell(2, -50, 23, 5), tone(c, -.7), 1, tone(c, .4), 2);
    line("M-23 -12Q2 -6 27 -12", tone(c, -.5), 1.6);
}

PROP(fan, "Fan") {
    for (const double angle : range(-162, -20, 16)) {
        tube(segment(polar(-7, angle + 8), polar(26, angle + 8)), OAK, 2.6, .5);
        form(poly({polar(22, angle), polar(58, angle), polar(62, angle + 8), polar(58, angle + 16),
                   polar(22, angle + 16)}),
             std::lround(angle) % 32 == -2 ? Colour("#e04878") : Colour("#f888a8"), 0, .6);
        fill(ell(polar(50, angle + 8), 2.6), BONE);
    }
    ball(0, 0, 3.4, GOLD);
}

PROP(suitcase, "Suitcase") {
    tube("M-13 -56V-66H13V-56", OAK, 5);
    WITH(formed(rect(-46, -57, 92, 57, 7), "#b8503c", 5)) {
        tube("M-27 -58V0M27 -58V0", OAK, 7, .7, BUTT);
        fill(dots({{-46, 0}, {46, 0}, {-46, -57}, {46, -57}}, 11) + rect(-32, -44, 10, 9, 2) + rect(22, -44, 10, 9, 2),
             BRASS, 1, OAK);
        fill(ell(-6, -20, 10), BONE);
        fill("M2 -44l15 4l-4 13l-15 -4z", TEAL);
    }
}

PROP(dartboard, "Dartboard") {
    form(ell(0, 0, 46), "#38344a", 3);
    for (const auto& [r, a, b] :
         Rows<double, Colour, Colour>{{39, RED, LEAF}, {34, INK, PAPER}, {22, RED, LEAF}, {18, INK, PAPER}})
        for (int i = 0; i < 16; ++i)
            fill(poly({{0, 0}, polar(r, i * 22.5), polar(r, i * 22.5 + 22.5)}), i % 2 ? a : b);
    ball(0, 0, 5, RED);
    tube("M8 -8L32 -26", STEEL, 3);
    form("M27 -22L32 -38L37 -30L46 -27Z", BLUE, 1, .8);
}

PROP(corkscrew, "Corkscrew") {
    tube("M0 -30V-6c14 2 12 11 0 11s-10 -4 0 -2s12 13 0 13s-10 -4 0 -2s12 13 0 13s-10 -3 0 -1q6 3 0 14", STEEL, 3.6,
         .9);
    form("M-30 -40Q0 -46 30 -40Q35 -34 30 -28Q0 -23 -30 -28Q-35 -34 -30 -40Z", "#c04830", 3);
    tube("M0 -42V-26", BRASS, 7, .7, BUTT);
}

PROP(domino, "Domino") {
    form(rect(-44, -18, 88, 46, 6), "#b8a888", 0);
    form(rect(-44, -24, 88, 44, 6), BONE, 2, .8);
    line("M0 -19V15", INK, 2);
    fill(dots({{-33, -13}, {-22, -2}, {-11, 9}, {11, -13}, {33, -13}, {22, -2}, {11, 9}, {33, 9}}, 4.4), INK);
}

PROP(banjo, "Banjo") {
    tube("M-10 -72H10M-10 -64H10", BONE, 3, .7);
    form("M-4 6V-58L-7 -62V-78H7V-62L4 -58V6Z", OAK, 2);
    form(ell(0, 22, 27), STEEL, 2);
    fill(dots(ring(0, 22, 24.5, 24.5, 14), 1.4), IRON);
    form(ell(0, 22, 21), BONE, 3, .8);
    tube("M-7 30H7", OAK, 3, .5);
    line("M-2.4 -62V42M0 -62V42M2.4 -62V42", BRASS, .7);
}

PROP(bellows, "Bellows") {
    shiny("M-4 24L-2 58H2L4 24Z", BRASS);
    tube("M10 -30L18 -56", OAK, 8);
    form("M4 26C40 -4 44 -36 10 -38Z", "#b83830", 3);
    line("M6 22Q34 -10 22 -34M8 22Q42 -12 29 -30", "#601820", 1.2);
    tube("M-4 -34L-6 -58", WOOD, 9);
    form("M-7 28C-44 -14 -30 -40 -3 -40S32 -14 5 28Z", "#d09850", 4);
    dashed("M-3 21C-34 -14 -24 -34 -3 -34S25 -14 1 21", OAK, 2.6, ".1 7");
    fill(dots(ring(-2, -14, 5, 5, 4), 2.4), OAK);
}

PROP(chessKnight, "Chess Piece") {
    form("M-18 -16C-20 -36 -2 -42 -4 -52L-20 -44L-30 -52L-14 -74L-10 -86L-3 -78C26 -76 26 -40 18 -16Z", BONE, 5);
    dashed("M2 -74C20 -66 19 -42 14 -22", WOOD, 5, "1.4 3", .7, BUTT);
    fill(ell(-11, -67, 2.2), INK);
    form(rect(-21, -19, 42, 8, 4), BONE, 2);
    form(rect(-26, -11, 52, 11, 4), BONE, 2);
}

PROP(abacus, "Abacus") {
    for (const auto& [y, left, c] :
         Rows<double, int, Colour>{{-52, 2, RED}, {-38, 4, GOLD}, {-24, 1, TEAL}, {-10, 3, BLUE}}) {
        tube(path("M-40 {}H40", y), STEEL, 1.6, .5);
        for (int bead = 0; bead < 5; ++bead)
            ball(-32 + bead * 11 + (bead < left ? 0 : 20), y, 5.8, c, .7);
    }
    tube(rect(-42, -64, 84, 66, 2), "#d09048", 7);
}

PROP(ruler, "Ruler") {
    form(rect(-56, -10, 112, 20, 1.5), "#f4cc58", 2);
    for (int mark = 0; mark < 21; ++mark)
        line(path("M{} -10v{}", -50 + mark * 5, mark % 4 ? 6 : 12), INK, 1.1);
}

PROP(palette, "Paint Palette") {
    form("M-46 0C-46 -42 44 -46 48 -6C50 12 30 6 22 14C18 22 28 32 4 34C-26 36 -46 22 -46 0Z", PINE, 3);
    fill(ell(4, 17, 7, 5.5), TEXT);
    for (const auto& [x, y, c] : Rows<double, double, Colour>{
             {-26, 16, WHITE}, {-31, -4, RED}, {-14, -19, BLUE}, {9, -21, LEAF}, {30, -11, PLUM}})
        form(rounded(ring(x, y, 9, 8, 7, .2)), c, 2, .5);
}

PROP(thermometer, "Thermometer") {
    form(rect(-14, -52, 28, 104, 12), BONE, 3);
    for (const double y : range(-36, 24, 8))
        line(path("M-10 {}h20", y), TEXT, 1);
    tube("M0 -42V30", "#c8e8f8", 6, .7);
    line("M0 -14V30", RED, 5);
    ball(0, 35, 9, RED);
}

PROP(knightsHelmet, "Knight's Helmet") {
    form("M0 -70C0 -100 44 -100 46 -58Q36 -74 26 -70Q16 -80 0 -70Z", RED, 4);
    shiny("M-28 -44C-28 -82 28 -82 28 -44L24 -14L34 0Q0 8 -32 0L-22 -14Z", STEEL);
    form("M20 -46Q-8 -58 -30 -52L-42 -32L-24 -16Q6 -20 20 -46Z", "#a0b0c4", 3);
    line("M-31 -44L2 -43", INK, 4);
    line("M-28 -33v8M-20 -33v9M-12 -33v7M-4 -34v5", INK, 2.2);
    ball(18, -44, 4.4, GOLD);
}

PROP(shield, "Shield") {
    const Path face = "M-36 -40Q-14 -38 0 -48Q14 -38 36 -40C40 10 22 34 0 48C-22 34 -40 10 -36 -40Z";
    WITH(formed(face, BLUE, 6)) {
        fill("M0 -50H44V-4H-44V50H0Z", RED);
        line("M0 -50V50M-44 -4H44", GOLD, 8);
    }
    tube(face, STEEL, 5);
}

PROP(magnet, "Magnet") {
    tube("M-22 22V-10a22 22 0 0 1 44 0V22", RED, 19, 1.2, BUTT);
    shiny("M-31.5 20h19v18h-19zM12.5 20h19v18h-19z", STEEL);
}

PROP(cog, "Cogwheel") {
    Points teeth;
    for (const double angle : range(0, 360, 36))
        teeth.insert(teeth.end(),
                     {polar(33, angle), polar(45, angle + 5), polar(45, angle + 17), polar(33, angle + 22)});
    form(poly(teeth), BRASS, 3);
    line(ell(0, 0, 25), tone(BRASS, -.45), 2);
    fill(ell(0, 0, 8) + dots(ring(0, 0, 17, 17, 5), 4), TEXT);
}

PROP(arrow, "Arrow") {
    form("M-56 -11H-38L-28 0L-38 11H-56L-47 0Z", RED, 2, .9);
    tube("M-50 0H38", PINE, 4);
    form("M32 -10L58 0L32 10L37 0Z", STEEL, 2, .9);
}

PROP(weathercock, "Weathervane") {
    tube("M0 0V-50M-30 -30H30", BRASS, 3.6);
    form("M26 -38L42 -30L26 -22ZM-42 -38H-30L-24 -30L-30 -22H-42L-37 -30Z", GOLD, 1.5);
    ball(0, -14, 6, GOLD);
    form(dots({{13, -93}, {19, -95}, {24, -91}}, 3.6), RED, 0, .7);
    form("M0 -46Q-14 -48 -16 -62L-30 -54L-25 -68L-37 -68L-28 -77L-34 -86Q-12 -90 -6 -68Q8 -66 10 -84Q18 -96 25 -86L33 "
         "-82L24 -78Q28 -50 0 -46Z",
         GOLD, 3);
    fill(ell(19, -85, 1.6), INK);
}

PROP(flatIron, "Flat Iron") {
    tube("M-14 -24Q-22 -50 -8 -50H28Q38 -50 32 -24", IRON, 5);
    tube("M-6 -50H26", "#c04830", 10);
    form("M-48 -4Q-34 -28 -8 -28H38L42 -4Z", "#6c7490", 4);
    form("M-50 -6H43V1H-50Z", STEEL, 1.5);
    fill(dots({{-10, -15}, {4, -15}, {18, -15}}, 2.6), INK);
}

PROP(teddyBear, "Teddy Bear") {
    const Colour c = "#d0904c";
    tube("M-14 -40L-30 -26M14 -40L30 -26", c, 13);
    WITH(formed(ell(0, -26, 21, 23), c, 5))
        fill(ell(0, -22, 12, 14), PAPER, .8);
    for (const double side : {-1, 1})
        for (const Point p : Points{{side * 21, -9}, {side * 18, -78}}) {
            form(ell(p, 10.5), c, 3);
            fill(ell(p, 5.5), PAPER, .8);
        }
    form(ell(0, -62, 22, 19), c, 5);
    fill(ell(0, -56, 10, 8), PAPER);
    fill(dots({{-9, -67}, {9, -67}}, 2.6) + ell(0, -59, 4, 3), INK);
    line("M-4 -53Q0 -50 4 -53", INK, 1.2);
    form("M0 -43L-13 -49V-36L13 -49V-36Z", RED, 1, .8);
}

PROP(rockingHorse, "Rocking Horse") {
    tube("M-16 -38L-30 -9M18 -38L32 -9", BONE, 7);
    tube("M-52 -18Q0 14 52 -18", RED, 6);
    tube("M28 -48Q46 -50 44 -26M-24 -82Q-8 -76 -8 -54", OAK, 8);
    WITH(formed("M-22 -34Q-30 -46 -28 -62L-42 -56L-49 -64L-32 -82L-28 -91L-22 -82Q-12 -70 -10 -54H20Q34 -50 30 -36Q4 "
                "-28 -22 -34Z",
                BONE, 4)) {
        fill("M-6 -56H16V-44Q5 -34 -6 -44Z", BLUE, 1, GOLD, 2);
        line("M-41 -72L-36 -58L-6 -52", RED, 1.8);
    }
    fill(ell(-31, -73, 2), INK);
}

PROP(kite, "Kite") {
    line("M0 30Q-14 42 2 50T-4 72", BONE, 1.8);
    for (const Point p : Points{{-5, 43}, {7, 57}, {-3, 70}})
        form(path("M{} {}l14 9v-9l-14 9z", p.x - 7, p.y - 4), RED, 0, .7);
    WITH(formed("M0 -52L31 -20L0 32L-31 -20Z", GOLD, 2))
        fill("M0 -52V32L-31 -20H31Z", RED);
    line("M0 -52V32M-31 -20H31", OAK, 1.8);
}

PROP(spinningTop, "Spinning Top") {
    tube("M0 -50V-70M0 -8V0", WOOD, 6);
    WITH(formed("M0 -54Q30 -52 38 -36Q24 -16 0 -5Q-24 -16 -38 -36Q-30 -52 0 -54Z", RED, 5)) {
        line("M-40 -40Q0 -26 40 -40", GOLD, 8);
        line("M-30 -24Q0 -14 30 -24", BLUE, 6);
    }
}

PROP(mask, "Mask") {
    const Path face = "M0 -12Q24 -26 50 -24Q48 20 20 18Q8 16 0 7Q-8 16 -20 18Q-48 20 -50 -24Q-24 -26 0 -12Z";
    tube("M-46 -8Q-58 6 -50 26M46 -8Q58 6 52 26", RED, 2.6, .6);
    form(face, "#a858d0", 4);
    line(face, GOLD, 2.6);
    fill(lens({-36, -7}, {-10, 1}, 14) + lens({36, -7}, {10, 1}, 14), INK, 1, GOLD, 1.6);
}

PROP(topHat, "Top Hat") {
    const Colour c = "#4c4868";
    form("M-46 -14Q0 -26 46 -14Q40 2 0 2T-46 -14Z", c, 3);
    WITH(formed("M-29 -66Q-23 -40 -25 -12Q0 -3 25 -12Q23 -40 29 -66Z", c, 1.5, 1.2, metal(c)))
        line("M-27 -20Q0 -10 27 -20", RED, 10);
    form(ell(0, -66, 29, 6), tone(c, .2), 1, .8);
}

} // namespace
} // namespace art::scenes
