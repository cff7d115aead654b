// Findable things of the court and the garrison.

#include "scenes/crownRock/Fort.h"

namespace art::scenes::fort {
namespace {

PROP(wig, "Wig") {
    const Colour powder = "#eeeaf4";
    form(ell(0, -46, 22, 15), powder, 4);
    form("M-22 58Q-6 52 -6 26H6Q6 52 22 58Z", WOOD, 3);
    form(ell(0, 0, 23, 32), PINE, 6);
    form("M-34 -8C-44 -62 44 -62 34 -8Q22 -14 18 -24Q6 -30 0 -24Q-6 -30 -18 -24Q-22 -14 -34 -8Z", powder, 6);
    line("M0 -25V-47M-10 -29Q-14 -40 -8 -46M10 -29Q14 -40 8 -46M-20 -26Q-26 -34 -20 -42M20 -26Q26 -34 20 -42",
         "#9890b0", 1.4);
    // Rolls go bottom first and are 16 high but 15 apart, so upper ones lap over lower. The y * .1
    // moves them outwards as they descend: centres lie 31.2 from the middle at y -8 and 34.2 at y
    // 22.
    for (const double side : {-1, 1})
        for (const double y : {22, 7, -8}) {
            form(rect(side * (32 + y * .1) - 15, y - 8, 30, 16, 8), powder, 3, 1);
            line(ell(side * (39 + y * .1), y, 3.6), "#8880a0", 1.6);
        }
}

PROP(sceptre, "Sceptre") {
    tube("M0 60V-28", GOLD, 7);
    tube("M0 46V20", VELVET, 9);
    for (const double y : {62, 18, -12})
        ball(0, y, 6.5, GOLD);
    ball(0, -42, 14, RED);
    // Follows the ball so that the gold band passes in front of it.
    tube("M0 -26C-24 -30 -20 -58 0 -57C20 -58 24 -30 0 -26", GOLD, 3.5);
    form(poly(star(0, -66, 11, 4.5, 4)), GOLD, 1);
}

PROP(harp, "Harp") {
    // Strings shorten to the right: their length is 80 - 82t, so 39 at t = .5, and it would reach
    // zero near .98, hence the stop at .95. They go first, so the wood and gold parts cover their
    // ends.
    for (const double t : range(.12, .95, .115))
        line(path("M{} {}V{}", -28 + t * 62, -88 + t * 20, -8 - t * 62), BONE, 1.5);
    form(taper({{-22, -4}, {10, -36}, {38, -72}}, 17, 7), WOOD, 3);
    tube("M-30 -92C-8 -106 6 -64 38 -74", GOLD, 9);
    tube("M-30 -4V-96", GOLD, 8);
    ball(-30, -100, 7, GOLD);
    form(rect(-40, -7, 40, 9, 3), GOLD, 2);
}

PROP(trophy, "Trophy") {
    tube("M-24 -76C-54 -82 -44 -46 -16 -46M24 -76C54 -82 44 -46 16 -46", GOLD, 5);
    shiny("M-28 -86H28Q30 -44 5 -36V-24L16 -16H-16L-5 -24V-36Q-30 -44 -28 -86Z", GOLD);
    form(rect(-24, -17, 48, 17, 2), DARK_OAK, 3);
    fill(rect(-12, -12, 24, 7) + poly(star(0, -64, 12, 5, 5)), BONE, 1, BRASS);
}

PROP(toySoldier, "Toy Soldier") {
    form(ell(0, 0, 20, 5), LEAF, 1);
    // The notch up to (0, -24) splits a single shape into two legs.
    form("M-11 -38H11V-2H2L0 -24L-2 -2H-11Z", NAVY, 2);
    tube("M-15 -62L-17 -40M15 -62L17 -40", RED, 7);
    form(rect(-12, -67, 24, 32, 4), RED, 3);
    line("M-10 -65L10 -42M10 -65L-10 -42M-12 -40H12", WHITE, 3);
    form(ell(0, -75, 10), SKIN, 2);
    fill(dots({{-4, -75}, {4, -75}}, 1.4), INK);
    form("M-12 -79C-16 -114 16 -114 12 -79Z", "#34304c", 3);
    ball(0, -90, 3, GOLD);
}

PROP(perfume, "Perfume") {
    tube("M4 -58Q24 -64 32 -50", GILT, 3);
    form(ell(37, -40, 11, 13), PLUM, 3);
    form("M37 -27l5 16h-10z", GOLD, 1);
    WITH(formed("M-14 0L-30 -22L-18 -44H18L26 -22L14 0Z", "#ff8cb8", 5))
        line("M-30 -22H26M-18 -44L-8 -22L-14 0M18 -44L8 -22L14 0", WHITE, 1.4, .7);
    shiny("M-8 -44V-54H-16V-60H7V-44Z", GOLD);
    fill(dots({{-24, -58}, {-31, -63}, {-31, -53}}, 1.8), "#ffd8ec");
}

PROP(bowTie, "Bow Tie") {
    WITH(formed("M0 -4L-42 -24Q-50 0 -42 24L0 4L42 24Q50 0 42 -24Z", RED, 5))
        fill(dots({{-36, -12}, {-24, 3}, {-38, 12}, {36, -12}, {24, -2}, {37, 11}}, 3.6), BONE);
    form(rect(-8, -10, 16, 20, 5), RED, 3);
}

PROP(ladysShoe, "Lady's Shoe") {
    form("M-42 -36L-34 0H-27L-25 -32Z", GILT, 2);
    form("M-40 -62Q-52 -38 -34 -30C-12 -26 -12 0 10 0H46Q50 -10 20 -22Q4 -12 -10 -32Q-22 -52 -40 -62Z", "#e83868", 5);
    ball(22, -20, 6, GOLD);
    gleam("M-40 -50Q-42 -40 -34 -37", 2.4);
}

PROP(hairbrush, "Hairbrush") {
    // Bristles start at y 0, inside the back, which is drawn afterwards and hides their roots.
    for (const double x : range(-46, 6, 5))
        tube(path("M{} 0l-1 -19", x), "#584058", 3, .5);
    form("M-52 0Q-54 -6 -44 -6H6Q14 -2 44 -6Q56 0 44 7Q16 2 6 8H-44Q-52 8 -52 0Z", TEAL, 3);
}

PROP(tambourine, "Tambourine") {
    tube("M30 26Q44 34 40 52", TEAL, 4), tube("M30 26Q54 26 56 44", GOLD, 4);
    form(ell(0, 0, 34), PAPER, 6);
    hoop(0, 0, 34, RED, 9);
    // Turning by the same angle as the position keeps the two discs, offset by 3 either way, in
    // line with the radius all round the hoop.
    for (const double angle : range(0, 360, 60))
        WITH(at(polar(36, angle), 1, angle)) {
            form(ell(-3, 0, 4, 10), STEEL, 1);
            form(ell(3, 0, 4, 10), GOLD, 1);
        }
}

PROP(present, "Gift Box") {
    form(rect(-32, -46, 64, 46, 2), TEAL, 5);
    form(rect(-36, -58, 72, 15, 2), tone(TEAL, .2), 3);
    form(rect(-6, -58, 12, 58), RED, 2);
    tube("M0 -59C-36 -92 -38 -56 0 -59C38 -56 36 -92 0 -59", RED, 6);
}

PROP(handcuffs, "Handcuffs") {
    chain({-18, -10}, {18, -10}, 9, STEEL, -8);
    for (const double side : {-1, 1}) {
        hoop(side * 32, 12, 18, STEEL, 6);
        WITH(at(side * 23, -5, 1, side * -30))
            form(rect(-9, -7, 18, 13, 3), STEEL, 2);
    }
}

PROP(bone, "Bone") {
    form("M-28 -6H28C34 -26 58 -12 44 0C58 12 34 26 28 6H-28C-34 26 -58 12 -44 0C-58 -12 -34 -26 -28 -6Z", BONE, 4);
}

PROP(crossbow, "Crossbow") {
    // The drawn string comes to a point at (0, 12), where the bolt painted later also starts, so
    // the two have to move together.
    line("M-46 -12L0 12L46 -12", BONE, 2);
    form("M-5 -44H5V26L9 54H-9L-5 26Z", WOOD, 3);
    tube("M-46 -12Q0 -58 46 -12", STEEL, 6);
    tube("M0 12V-50", PINE, 2.4);
    form("M0 -62L6 -48H-6Z", STEEL, 1);
}

PROP(slingshot, "Slingshot") {
    tube("M0 48V6Q-24 -6 -24 -40M0 6Q24 -6 24 -40", WOOD, 9);
    tube("M-24 -33Q0 4 24 -33", RED, 3);
    // Sits at the lowest point of the band: a curve from y -33 with its control at 4 dips halfway,
    // to -14.5.
    tube("M-6 -15H6", DARK_OAK, 8);
    lashing({0, 28}, 9);
}

PROP(paintbrush, "Paintbrush") {
    form("M-5 -52Q0 -60 5 -52L4 -16L16 -4H-16L-4 -16Z", PINE, 3);
    WITH(formed("M-16 8H16L19 42H-19Z", "#8c6038", 2))
        fill("M-20 26Q-8 20 0 28T20 24V44H-20Z", BLUE);
    // Goes last to cover the joint: the handle ends at -4 and the bristles begin at 8, while this
    // band spans -5 to 9.
    shiny(rect(-17, -5, 34, 14, 1), STEEL);
}

} // namespace
} // namespace art::scenes::fort
