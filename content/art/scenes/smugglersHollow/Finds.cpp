// What smugglers, miners and mourners leave about, and what lives down there with them.

#include "scenes/smugglersHollow/Hollow.h"

namespace art::scenes::hollow {
namespace {

// Draws small objects, each as a PROP in coordinates of its own around a local origin, so that a
// scene can place, scale and turn it as one piece. Scenes ask for a prop by its identifier as a
// string, as in hide("goldBar"), so a renamed prop must be renamed there too. Within a prop the
// order of calls is the order of layers: legs, handles and cords tend to come first, so that the
// body hides where they join. Symmetrical props draw one side and mirror it. The creatures share
// eye(), and several tools share FORGED.
constexpr Colour FORGED = "#8c98b0";

// A white disc with a pupil of .58 r set .2 r to the right, so the creature looks right until the
// scene flips it. The pupil's far edge is at .78 r, inside the white. The offset scales with r: at
// 3.6 it is .72.
void eye(double x, double y, double r) {
    fill(ell(x, y, r), WHITE, 1, INK, .7);
    fill(ell(x + r * .2, y, r * .58), INK);
}

PROP(blunderbuss, "Blunderbuss") {
    tube("M-22 6q4 16 18 4", BRASS, 2.6, .7);
    form("M-66 6L-28 -6L26 -6L24 4L-20 7Q-30 8 -36 16L-60 30Q-68 20 -66 6Z", "#a85c2c", 4);
    form("M-20 -12H28Q48 -12 62 -23V9Q48 -2 28 -2H-20Z", GOLD, 3);
    form(ell(62, -7, 5, 16), DARK_OAK, 0);
    // The rim spans y -23 to 9, which is exactly the open end of the barrel above. Change the
    // flare and both ellipses must follow.
    line(ell(62, -7, 5, 16), GOLD, 2.2);
    tube("M-22 -6q-8 -10 0 -16l6 3M6 -12V4M22 -12V3", FORGED, 3.4, .7);
}

PROP(dynamite, "Dynamite") {
    tube("M34 0q16 -2 14 -14t10 -14", LINEN, 2.6, .8);
    // The middle stick comes last so that it lies in front. Sticks are 16 thick but only 13 apart,
    // so it overlaps each neighbour by 3, and the outer two are pushed 2.6 to the right.
    for (const double y : {-13, 13, 0})
        form(rect(-40 + abs(y) * .2, y - 8, 76, 16, 5), RED, 4);
    for (const double x : {-24, 16})
        form(rect(x, -22, 8, 44, 2), IRON, 1.5);
    fill(poly(star(58, -29, 10, 4, 7)), GOLD, 1, ORANGE, 1);
}

PROP(canary, "Canary") {
    tube("M-2 18v12h6M8 17v13h6", ORANGE, 2, .6);
    form("M-16 6L-48 22L-40 24L-44 29L-8 16Z", "#f0b818", 2);
    form("M4 -26C10 -42 34 -38 32 -20C36 8 16 24 -4 20Q-20 18 -24 10Q-4 -6 4 -26Z", "#ffe030", 6);
    form("M14 -10Q14 14 -26 12Q-8 -14 14 -10Z", "#f0b818", 2);
    form("M30 -29L43 -24L31 -19Z", ORANGE, 1);
    eye(22, -26, 3.6);
}

PROP(mole, "Mole") {
    form("M-24 0C-30 -70 30 -70 24 0Z", "#706484", 8);
    form(ell(0, -29, 11, 8), "#b8a8b8", 2, .6);
    ball(0, -33, 6, "#ff8ca0");
    line("M-15 -40q4 -4 8 0M7 -40q4 -4 8 0M-10 -29l-14 -3M10 -29l14 -3", TAR, 1.6);
    fill(rect(-3, -23, 6, 6, 1), WHITE);
    // The mound comes after the body and hides its flat lower edge at y 0, so the mole seems to
    // rise from the earth. The paws follow, to rest on top of the mound.
    form("M-42 10Q-36 -8 -20 -6Q0 -12 20 -6Q36 -8 42 10Q0 16 -42 10Z", "#9a6038", 4);
    for (const double side : {-1, 1})
        WITH(mirrored(side)) {
            tube("M14 -10l-2 9M20 -10v10M25 -10l4 8", BONE, 2.6, .6);
            form(ell(20, -11, 9, 6), "#ffa8b0", 2);
        }
}

PROP(wheelbarrow, "Wheelbarrow") {
    tube("M-62 -40L40 -14M-26 -28L-32 4", WOOD, 5);
    // The wheel's lowest point is -14 + 18 = 4, the same height as the foot of the leg, so the
    // barrow stands level.
    cartwheel({40, -14}, 18, PINE);
    WITH(formed("M-38 -54H44L22 -20H-24Z", "#3f9a8a", 4))
        line("M-40 -43H40M-40 -32H40", JUNGLE, 1.2);
    tube("M-40 -54H46", FORGED, 4);
}

PROP(handcuffs, "Handcuffs") {
    chain({-22, -16}, {22, -16}, 10, STEEL, -14);
    for (const double side : {-1, 1})
        WITH(at(side * 30, 10, 1, side * -22)) {
            hoop(0, 0, 18, STEEL, 6.5);
            form(rect(-9, -27, 18, 14, 3), FORGED, 2);
            fill(ell(0, -20, 2.2), TAR);
        }
}

PROP(goldBar, "Gold Bar") {
    // The three faces meet at (15, -22) and share their other corners in pairs, so a corner has to
    // be changed in every face that uses it.
    form("M-46 0L-37 -22H15L24 0Z", GOLD, 2);
    form("M24 0L15 -22L40 -38L50 -19Z", tone(BRASS, -.2), 1);
    form("M-37 -22L-8 -38H40L15 -22Z", "#ffe880", 1);
    fill(letters(-11, -5, "999", 16), OAK, .8);
    sparkle(-30, -24, 8);
}

PROP(pliers, "Pliers") {
    for (const double side : {-1, 1})
        WITH(mirrored(side)) {
            form("M-5 -8Q-16 -26 -3 -48L-1 -30Q-6 -22 7 -12Z", STEEL, 2);
            tube("M0 -14Q10 -4 13 6", FORGED, 6);
            tube("M12 4Q20 26 14 48", RED, 8);
        }
    ball(0, -14, 6, FORGED);
}

PROP(wrench, "Spanner") {
    // Both jaws are notches in the single outline, so the background shows through them.
    form("M-28 -6H26C30 -22 52 -20 57 -8H42L38 0L42 8H57C52 20 30 22 26 6H-28C-32 18 -50 18 -55 6H-42V-6H-55C-50 -18 "
         "-32 "
         "-18 -28 -6Z",
         STEEL, 3);
    line("M-20 0H20", FORGED, 3);
}

PROP(anvil, "Anvil") {
    form("M-56 -42H-22V-47H46V-34Q20 -32 18 -18Q18 -10 34 -8V0H-28V-8Q-10 -10 -10 -20Q-12 -28 -24 -28Q-44 -30 -56 -42Z",
         "#74809c", 4);
    gleam("M-19 -44H42", 2.5);
}

PROP(scorpion, "Scorpion") {
    constexpr Colour SHELL = "#e88428";
    tube("M-14 -8l-12 2l-4 10M-6 -6l-8 4l-2 8M2 -6l-2 5v7M10 -6l4 4l2 8", SHELL, 2.6, .7);
    for (const Point p : spline({{-6, -52}, {-28, -50}, {-38, -30}, {-24, -13}}, 9))
        ball(p, 6, SHELL);
    form("M-4 -57Q12 -56 14 -40Q6 -48 -4 -47Z", RED, 1);
    WITH(formed(ell(0, -12, 24, 10), SHELL, 3))
        line("M-13 -24v24M-4 -24v24M5 -24v24", OAK, 1);
    // The same claw serves twice: the arm ends at (32, y) and the pincer starts at (30, y),
    // overlapping by 2 so that no gap opens at the wrist.
    for (const double y : {-24, -4}) {
        tube(path("M18 -13L32 {}", y), SHELL, 4);
        form(path("M30 {}q8 -14 24 -4l-13 3l12 5q-14 8 -23 -4Z", y), SHELL, 2);
    }
    eye(16, -16, 3);
}

PROP(raven, "Raven") {
    constexpr Colour PLUMES = "#403c68";
    tube("M-2 18v16h8M8 16v18h8", BRASS, 2.2, .6);
    form("M6 -30C10 -48 34 -46 34 -28C38 4 18 22 -6 20L-50 34L-44 24L-52 22Q-6 -4 6 -30Z", PLUMES, 5);
    form("M18 -16Q18 14 -36 18Q-6 -18 18 -16Z", "#585c98", 3);
    line("M6 -6L-20 13M11 0L-8 13", "#98a8e0", 1.2);
    form("M31 -38Q48 -38 56 -28L32 -25Z", "#c8b880", 1.5);
    eye(23, -34, 3.8);
}

PROP(bone, "Bone") {
    form("M-28 -6H28C30 -24 54 -16 43 0C54 16 30 24 28 6H-28C-30 24 -54 16 -43 0C-54 -16 -30 -24 -28 -6Z", BONE, 4);
}

PROP(rose, "Rose") {
    tube("M0 -20Q6 14 -2 50", LEAF, 3.6);
    form(lens({3, 14}, {26, -2}, 13) + lens({2, 28}, {-22, 12}, 13), LEAF, 2);
    form("M-19 -42Q-24 -14 0 -12Q24 -14 19 -42Q0 -56 -19 -42Z", "#e02848", 4);
    form("M-19 -40Q4 -34 6 -13Q-22 -12 -19 -40Z", "#f84860", 2, .8);
    line("M-2 -42q6 -2 5 2q-8 5 -13 -2q10 -9 22 0q-2 9 -14 11", "#801028", 1.5);
}

PROP(vase, "Vase") {
    WITH(formed("M-15 -90H15Q6 -74 12 -66C40 -52 26 -16 14 -6L17 0H-17L-14 -6C-26 -16 -40 -52 -12 -66Q-6 -74 -15 -90Z",
                "#f0f4ff", 6)) {
        line("M-20 -84H20M-24 -62Q0 -56 24 -62M-24 -12Q0 -6 24 -12", "#2858c0", 5);
        // Flowers stand 22 apart, and the leaves at x + 11 fall halfway between them, above and
        // below the row of petals.
        for (const double x : {-22, 0, 22})
            fill(dots(ring(x, -36, 6.5, 6.5, 5), 3.6) + lens({x + 11, -52}, {x + 11, -42}, 4) +
                     lens({x + 11, -28}, {x + 11, -18}, 4),
                 "#2858c0");
    }
}

PROP(harp, "Harp") {
    // Strings shorten to the right because the top falls slowly while the foot climbs fast. At x =
    // -18 one runs from -82 to -10, at x = 31 from about -69 to -61. They come first so that the
    // frame covers their ends.
    for (const double x : range(-18, 32, 7))
        line(path("M{} {}V{}", x, -82 + (x + 18) * .26, -10 - (x + 18) * 1.05), LINEN, 1.3);
    form(taper({{-20, -4}, {38, -68}}, 15, 7), "#b85828", 3);
    tube("M-27 -88C0 -100 4 -62 38 -70", GOLD, 8);
    tube("M-27 -92V-2M-34 0H-6", GOLD, 7);
    ball(-27, -95, 6, GOLD);
}

PROP(sceptre, "Sceptre") {
    tube("M0 -28V54", GOLD, 6.5);
    tube("M0 14V38", PLUM, 8);
    ball(0, 56, 6, GOLD);
    ball(0, -42, 14, RED);
    tube("M0 -56v-13M-6 -63H6M-14 -42Q0 -36 14 -42M-8 -26H8", GOLD, 4);
}

PROP(magicLamp, "Magic Lamp") {
    tube("M-26 -28C-56 -50 -56 -8 -22 -16", GOLD, 4.5);
    form("M-16 0Q-4 -4 -5 -12H5Q4 -4 16 0Z", BRASS, 2);
    form("M-30 -30Q0 -38 22 -29Q38 -28 48 -44L57 -43Q42 -8 0 -9Q-28 -10 -30 -30Z", GOLD, 5);
    form("M-15 -33Q-2 -54 12 -33Z", BRASS, 2);
    ball(-2, -47, 4, RED);
    fill(dots({{-14, -22}, {-2, -20}, {10, -22}}, 2.6), TEAL);
}

PROP(crystalBall, "Crystal Ball") {
    form("M-28 0Q-16 -8 -18 -22H18Q16 -8 28 0Z", BRASS, 3);
    // The globe reaches down to -46 + 31 = -15, past the stand's rim at -22, so it sits in the cup
    // rather than balancing on it.
    fill(ell(0, -46, 31), radial({WHITE, "#d898ff", "#5838b8"}, {.45, .55}, .6), 1, "#382070", 1.4);
    line("M-14 -40q6 -20 22 -10q4 12 -10 12", WHITE, 2, .6);
    gleam("M-22 -54q4 -14 16 -17");
}

PROP(perfume, "Perfume") {
    tube("M0 -56H16", GOLD, 4);
    form(ell(28, -54, 14, 10), PLUM, 3);
    fill(lens({40, -52}, {44, -26}, 7), GOLD, 1, OAK, .8);
    shiny(rect(-7, -62, 14, 20, 3), GOLD);
    WITH(formed("M-10 -44H10L27 -26L16 0H-16L-27 -26Z", ROSE_QUARTZ, 4))
        line("M-27 -26H27M-10 -44L-11 -26L0 0L11 -26L10 -44", WHITE, 1.2, .7);
}

PROP(slipper, "Slipper") {
    form("M-44 -24Q-20 -18 -2 -27Q14 -14 32 -16Q48 -20 42 -36Q62 -22 40 -4Q30 2 -38 0Q-48 -8 -44 -24Z", "#d03088", 4);
    form("M-43 -24Q-22 -32 -2 -27Q-18 -14 -43 -24Z", "#601848", 0);
    line("M-40 -1H28M-2 -25Q2 -14 -2 -3", GOLD, 3);
    fill(dots({{10, -12}, {20, -9}, {30, -10}}, 2), GOLD);
    ball(41, -37, 5, GOLD);
}

PROP(elephant, "Elephant") {
    constexpr Colour JADE = "#58c8a0";
    tube("M-38 -42q-8 8 -6 22", JADE, 3);
    form("M-38 0V-36Q-38 -62 -6 -60Q22 -62 22 -36V0H7V-18H-22V0Z", JADE, 6);
    form("M-24 -59Q-12 -63 2 -60V-34H-24Z", RED, 2);
    tube("M34 -44Q48 -22 56 -36Q60 -44 56 -56", JADE, 9);
    ball(25, -50, 17, JADE);
    form("M18 -64C-4 -72 -2 -30 16 -34Q22 -48 18 -64Z", tone(JADE, .25), 3);
    form(lens({31, -38}, {45, -22}, 5, 3), BONE, 0, .7);
    eye(31, -53, 3);
}

PROP(snake, "Snake") {
    const Path body = "M-44 -4C-20 6 40 4 34 -12C30 -24 -26 -10 -22 -26C-20 -38 14 -28 10 -46Q4 -66 18 -68";
    tube(body, "#68c038", 11);
    // Flat ends keep each stripe to its 3 units of length; round caps on a stroke 8 wide would
    // swell it until the gaps of 9 nearly closed.
    dashed(body, "#f8e040", 8, "3 9", .9, BUTT);
    line("M34 -66h10l5 -4m-5 4l5 4", RED, 1.8);
    form(ell(24, -68, 13, 8.5), "#68c038", 3);
    eye(25, -71, 3.4);
}

PROP(fossil, "Fossil") {
    for (const double t : steps(40)) {
        // A spiral of ribs whose radius grows with the square of t, so the whorls widen outwards.
        // At t = .5 the radius is 10 and the angle 400, a little over one turn, and the rib is 5
        // by 2.4. Turning each rib by its own angle keeps its long axis pointing at the centre.
        const double r = 3 + 28 * t * t, angle = t * 800;
        WITH(at(polar(r, angle), 1, angle))
            form(ell(0, 0, r * .5, r * .24), "#e8c898", r * .08, .8);
    }
}

PROP(dragonfly, "Dragonfly") {
    for (const double side : {-1, 1})
        WITH(mirrored(side))
            fill("M2 -16Q46 -42 50 -24Q40 -12 2 -14ZM2 -10Q46 -12 44 4Q30 10 2 -8Z", "#e0f8ff", .85, "#305888", 1.3);
    tube("M0 -8V48", "#f05030", 5.5);
    dashed("M0 0V46", INK, 5, "1.2 6", .6, BUTT);
    form(ell(0, -14, 6, 11), "#f05030", 2);
    ball(-4, -27, 5, GREEN);
    ball(4, -27, 5, GREEN);
}

PROP(ghost, "Ghost") {
    form("M-24 -50C-24 -88 26 -88 26 -50L42 -54Q42 -38 27 -32Q28 -14 36 0Q24 4 18 -6Q10 8 0 -4Q-10 8 -18 -4Q-28 4 -36 "
         "-2Q-24 -16 -25 -32Q-42 -38 -40 -54Z",
         "#e4fff4", 6);
    fill(ell(-8, -58, 4, 6) + ell(10, -58, 4, 6) + ell(1, -42, 4.5, 6.5), SHADE);
}

PROP(wreath, "Wreath") {
    // A leaf starts every 9 degrees but reaches 34 degrees on, so it lies across the starts of the
    // next three and the ring has no gaps.
    for (const double angle : range(0, 360, 9))
        form(lens(polar(30 + jit(5), angle), polar(33 + jit(13), angle + 34), 10), tone(LEAF, jit(.3)), 0, .8);
    fill(dots(ring(0, 0, 32, 32, 9, .12), 3.2), RED, 1, INK, .6);
    form("M0 32L-18 22V42ZM0 32L18 22V42ZM0 32L-12 56L-3 53ZM0 32L12 56L3 53Z", RED, 1);
}

PROP(falseTeeth, "False Teeth") {
    // One jaw drawn twice. Side -1 flips it for the lower row, and the opposite turns of 7 degrees
    // set the mouth ajar. The upper jaw comes second and overlaps the lower.
    for (const auto& [y, side] : Rows<double, double>{{8, -1}, {-6, 1}})
        WITH(at(0, y, 1, side * -7), scaled(1, side)) {
            form("M-36 -4Q-38 -26 0 -26Q38 -26 36 -4Z", "#f87088", 4);
            for (const double x : range(-33, 30, 11))
                form(rect(x, -12, 11, 16 - abs(x + 5) * .12, 4), x == 11 && side > 0 ? GOLD : WHITE, 1.5, .9);
        }
}

PROP(trophy, "Trophy") {
    tube("M-22 -72C-50 -78 -40 -44 -14 -44M22 -72C50 -78 40 -44 14 -44", STEEL, 4.5);
    shiny("M-26 -80H26Q26 -40 5 -34V-22L15 -14H-15L-5 -22V-34Q-26 -40 -26 -80Z", STEEL);
    form(rect(-21, -15, 42, 15, 2), OAK, 2);
    fill(poly(star(0, -60, 11, 4.6, 5)) + rect(-10, -11, 20, 7), GOLD, 1, OAK, .7);
}

PROP(funnel, "Funnel") {
    hoop(37, -28, 7, COPPER, 3);
    shiny("M-34 -36H34L6 6L3 40L-4 44L-6 6Z", COPPER);
    form(ell(0, -36, 34, 9), tone(COPPER, -.4), 0);
    line(ell(0, -36, 34, 9), tone(COPPER, .5), 2.5);
}

PROP(slingshot, "Slingshot") {
    // The elastic goes first so that the prongs, which rise to -44, cover its ends at -38.
    tube("M-22 -38Q-2 6 22 -38", RED, 3, .7);
    tube("M0 44V6Q-22 -6 -22 -44M0 6Q22 -6 22 -44", PINE, 8);
    tube("M-6 -16H5M0 20V36", OAK, 9);
}

PROP(boomerang, "Boomerang") {
    WITH(formed("M-52 20Q-20 -28 0 -28Q20 -28 52 20Q52 32 40 26Q14 -4 0 -5Q-14 -4 -40 26Q-52 32 -52 20Z", "#e09848",
                3)) {
        line("M-44 0l16 14M44 0l-16 14", RED, 6);
        line("M-36 -10l16 14M36 -10l-16 14", WHITE, 3);
        fill(dots({{-10, -15}, {0, -18}, {10, -15}}, 2.6), TEAL);
    }
}

PROP(minersHelmet, "Miner's Helmet") {
    form("M-34 -8C-36 -56 36 -56 34 -8Z", "#f0b828", 7);
    line("M-8 -43Q-18 -30 -16 -10", tone(BRASS, -.3), 3);
    form("M-44 -6Q0 -16 48 -8Q52 0 44 1Q0 8 -42 0Z", "#e0a020", 2);
    form(ell(16, -27, 13), FORGED, 2);
    // The lit glass is set 2 to the right of its housing, leaving a thicker rim on the left, so
    // the lamp seems to face right.
    fill(ell(18, -27, 9), radial({WHITE, LAMPLIGHT}));
}

} // namespace
} // namespace art::scenes::hollow
