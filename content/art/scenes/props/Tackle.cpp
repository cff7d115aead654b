// The gear of boats, fishers and workshops.

#include "kit/Props.h"
#include "scenes/stage/Pool.h"

namespace art::scenes {
namespace {

PROP(fishingRod, "Fishing Rod", "wedka_item") {
    line("M-18 -18L4 -70L34 -98V-40", "#4a4050", 1.8);
    line("M-18 -18L4 -70L34 -98V-40", WHITE, .8);
    form(taper(spline({{-28, 10}, {-14, -40}, {6, -78}, {34, -99}}, 4), 6.5, 2.4), "#c8883c", 1.5, 1);
    tube("M-28 10L-23 -10", "#a03828", 7);
    line("M-16 -43l5 2M-4 -66l4 2M11 -86l3 3", INK, 2);
    form(ell(-13, -16, 8), STEEL, 2, 1);
    tube("M-13 -16l7 6", BRASS, 2.2, .6);
    WITH(formed(ell(34, -56, 5.5, 7), WHITE, 2, .9))
        fill(rect(26, -65, 16, 9), RED);
    tube("M34 -42v10a5 5 0 0 1 -10 0v-2", STEEL, 1.8, .7);
}

PROP(oar, "Oar") {
    tube("M0 -60V20", PINE, 5.5);
    tube("M0 -62V-48", OAK, 6.5);
    WITH(formed("M-3 8Q-12 20 -12 56Q0 62 12 56Q12 20 3 8Z", PINE, 3)) {
        fill(rect(-14, 40, 28, 8), RED);
        line("M0 12V58", OAK, 1, .6);
    }
}

PROP(lifebuoy, "Lifebuoy") {
    line(rounded(star(0, 0, 54, 44, 4), .45), ink(HEMP), 3.6);
    line(rounded(star(0, 0, 54, 44, 4), .45), HEMP, 2);
    tube(ell(0, 0, 31), "#f8f0e8", 19);
    for (const double angle : {45, 135, 225, 315})
        WITH(turned(angle))
            form("M21 -7L38 -13Q43 0 38 13L21 7Q22 0 21 -7Z", RED, 3, .7);
}

PROP(fishHook, "Fish Hook") {
    hoop(12, -42, 7, STEEL, 4);
    tube("M12 -34V18C12 46 -26 46 -26 16V4", STEEL, 6);
    form("M-29 12L-27 -12L-14 12L-23 8Z", STEEL, 1, 1);
}

PROP(harpoon, "Harpoon") {
    tube("M-62 0H22", WOOD, 6);
    tube("M16 0H48", STEEL, 3.4);
    shiny("M68 0L38 -12L45 0L38 12Z", STEEL);
    rope({{12, -4}, {10, 6}, {-6, 13}, {-26, 6}, {-30, -4}}, 3.4);
}

PROP(pulley, "Pulley") {
    rope({{-20, -8}, {-20, 46}}, 5);
    rope({{20, -8}, {20, 32}}, 5);
    form(ell(0, -6, 25), "#b8803c", 4);
    line(ell(0, -6, 18), OAK, 1.6);
    tube("M0 -34v-6c14 -2 10 -18 0 -17q-6 1 -7 6", "#7a8298", 4);
    shiny(rect(-6, -36, 12, 40, 5), "#7a8298");
    ball(0, -6, 4, BRASS);
}

PROP(sextant, "Sextant") {
    tube("M-34 26L0 -40L34 26M-20 0H20M0 0V34", BRASS, 4.5);
    form("M-42 20Q0 46 42 20L47 30Q0 58 -47 30Z", GOLD, 2);
    dashed("M-41 26Q0 51 41 26", INK, 4, "1 5", .7, BUTT);
    tube("M0 -40L14 42", STEEL, 4);
    tube("M-42 -16H-4", OAK, 10, 1, BUTT);
    tube("M-46 -16h8", GOLD, 13, 1, BUTT);
    form(rect(20, -26, 11, 16, 2), "#a8e0f0", 1);
    ball(0, -40, 7, BRASS);
}

PROP(pirateFlag, "Pirate Flag") {
    tube("M-38 -42V50", WOOD, 4.5);
    ball(-38, -44, 4.5, GOLD);
    form("M-35 -38C-10 -48 14 -28 44 -38L38 -22L45 -12L39 0L44 16C14 26 -10 6 -35 16Z", "#3a3450", 4);
    line("M-14 -8L20 10M-14 6L20 -4", BONE, 4);
    fill(ell(3, -20, 11, 10) + rect(-3, -14, 12, 9, 2), BONE);
    fill(dots({{-1.5, -20}, {7.5, -20}}, 3), "#3a3450");
}

PROP(divingHelmet, "Diving Helmet") {
    const Colour copper = "#d8843c";
    shiny("M-24 -24H24Q42 -16 42 -4Q0 14 -42 -4Q-42 -16 -24 -24Z", copper);
    for (const double x : {-38, 28})
        shiny(rect(x, -62, 10, 26, 4), BRASS);
    shiny(rect(-7, -88, 14, 10, 2), BRASS);
    ball(0, -48, 33, copper);
    fill(ell(0, -46, 18), radial({"#a8e8f0", "#1a5878"}, {.3, .3}, .8));
    tube("M-6 -63v34M6 -63v34M-17 -46h34", BRASS, 2, .5);
    hoop(0, -46, 19, GOLD, 5);
    fill(dots({{-30, -6}, {-15, -2}, {0, -1}, {15, -2}, {30, -6}}, 2.4), GOLD, 1, INK, .6);
}

PROP(trident, "Trident") {
    tube("M0 64V-50M-18 -48V-34Q-18 -20 0 -20T18 -34V-48", GOLD, 4.6);
    for (const auto& [x, y] : Points{{-18, -44}, {0, -52}, {18, -44}})
        form(path("M{} {}l7 14h-14z", x, y - 14), GOLD, 1, 1);
    ball(0, -16, 5.5, TEAL);
}

PROP(whistle, "Whistle") {
    hoop(34, -14, 7, BRASS, 2.6);
    form("M-44 -18H10A21 21 0 1 1 -9 -3L-44 -6Z", STEEL, 4);
    fill(rect(-14, -18, 11, 7), INK);
    line(ell(11, 3, 12), tone(STEEL, -.5), 1.4);
    gleam("M-39 -14h19", 2);
}

PROP(toyBoat, "Toy Boat") {
    tube("M0 -16V-84", WOOD, 3);
    form("M4 -78Q32 -52 36 -24H4Z", BONE, 3, 1);
    form("M-4 -70Q-16 -44 -34 -24H-4Z", "#ffd860", 3, 1);
    form("M1 -86l17 4l-17 5z", RED, 0, .7);
    WITH(formed("M-46 -20H46Q38 0 24 2H-26Q-40 -2 -46 -20Z", RED, 4))
        line("M-46 -13H46", BONE, 3);
}

PROP(saw, "Saw") {
    Points blade{{-56, -2}, {26, -16}, {26, 16}};
    for (const double x : range(0, 78, 6.5)) {
        blade.push_back({23 - x, 21 - x * .08});
        blade.push_back({20 - x, 15.5 - x * .08});
    }
    form(poly(blade), STEEL, 2, 1);
    tube("M26 -13Q50 -22 52 -8L54 14Q40 18 26 10Z", "#b8582c", 8);
    fill(dots({{26, -8}, {26, 5}}, 2), GOLD);
}

PROP(horseshoe, "Horseshoe") {
    form("M-30 -36H-12C-30 4 -16 22 0 22S30 4 12 -36H30V-29C52 14 26 40 0 40S-52 14 -30 -29Z", "#8a94a8", 4);
    fill(dots({{-26, -18}, {-29, 2}, {-22, 21}, {26, -18}, {29, 2}, {22, 21}}, 2.4), INK);
}

PROP(padlock, "Padlock") {
    tube("M-17 -44V-58C-17 -82 17 -82 17 -58V-44", STEEL, 8);
    form("M-30 -48H30V-18Q28 2 0 4Q-28 2 -30 -18Z", BRASS, 5);
    fill(ell(0, -28, 6) + "M-2 -26h4l3 16h-10z", INK);
    fill(dots({{-22, -40}, {22, -40}}, 2.2), tone(BRASS, -.6));
}

PROP(dagger, "Dagger") {
    form("M-14 -8L32 -6L54 0L32 6L-14 8Z", STEEL, 2, 1);
    fill("M-14 0H54L32 6L-14 8Z", IRON, .3);
    tube("M-40 0H-16", "#8a2c3c", 9);
    tube("M-11 -17Q-19 0 -11 17", GOLD, 5);
    ball(-44, 0, 7, GOLD);
}

PROP(broom, "Broom") {
    tube("M0 -66V20", WOOD, 5);
    WITH(formed("M-6 12H6Q18 32 22 60L12 57L6 62L-2 58L-10 62L-22 58Q-18 32 -6 12Z", STRAW, 3, 1))
        line("M-4 20L-14 60M0 20L-3 60M2 20L7 60M5 20L16 60", tone(STRAW, -.6), 1);
    tube("M-8 21H8M-10 27H10", RED, 2.6, .6);
}

PROP(oilCan, "Oil Can") {
    tube("M18 -36C46 -42 44 -8 24 -10", "#c8683a", 4);
    form(taper({{-18, -12}, {-40, -42}, {-56, -58}}, 11, 3), BRASS, 2, 1);
    shiny("M-8 -50H8L20 -38L27 -3Q0 5 -27 -3L-20 -38Z", "#d0503c");
    shiny(rect(-8, -57, 16, 8, 2), BRASS);
    fill("M0 -32Q12 -14 0 -12Q-12 -14 0 -32Z", BONE);
    fill("M-57 -54q6 10 0 11q-6 -1 0 -11z", "#5a4020");
}

PROP(scissors, "Scissors") {
    for (const double side : {-1, 1})
        WITH(scaled(1, side)) {
            form("M-16 10L-2 -4Q24 -18 52 -19Q26 -2 2 5L-12 14Z", STEEL, 2, 1);
            tube(ell(-28, 17, 14, 10), BRASS, 5);
        }
    ball(0, 0, 3, BRASS);
}

PROP(hookHand, "Hook Hand") {
    tube("M0 -30V-44C-26 -50 -22 -84 2 -84Q20 -83 22 -64", STEEL, 7);
    form("M18 -66L21 -52L26 -66Z", STEEL, 0, .8);
    form("M-20 -2C-20 -44 20 -44 20 -2Q0 6 -20 -2Z", OAK, 4);
    tube("M-20 -4Q0 4 20 -4", GOLD, 5);
}

} // namespace
} // namespace art::scenes
