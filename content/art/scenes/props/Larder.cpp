// Fruit, vegetables and other fare.

#include "kit/Props.h"
#include "scenes/stage/Pool.h"

namespace art::scenes {
namespace {

PROP(lemon, "Lemon") {
    form(lens({20, -18}, {46, -38}, 12), LEAF, 1, .8);
    WITH(formed("M-42 2Q-42 -4 -35 -7C-22 -34 22 -34 35 -7Q42 -4 42 2Q41 6 34 8C20 32 -22 32 -35 8Q-41 6 -42 2Z",
                "#ffe030", 6))
        fill(dots({{8, 10}, {16, 4}, {18, 13}, {-2, 15}}, 1.1), BRASS);
    gleam("M-22 -10Q-14 -19 -2 -19");
}

PROP(watermelon, "Watermelon") {
    form("M-50 -40C-48 16 48 16 50 -40Z", "#3a9a3c", 3);
    fill("M-45 -40C-42 8 42 8 45 -40Z", "#eaf8c0");
    fill("M-41 -40C-38 2 38 2 41 -40Z", linear({"#f04050", "#ff7a78"}));
    for (const auto& [x, y] : Points{{-26, -31}, {-15, -22}, {0, -18}, {15, -22}, {26, -31}, {-6, -32}, {9, -31}})
        fill(ell(x, y, 1.8, 3), INK);
}

PROP(carrot, "Carrot") {
    for (const double y : {-16, 14, 0})
        form(lens({22, 0}, {56, y}, 10, y * .2), LEAF, 1, .8);
    WITH(formed("M-52 2Q-10 -12 20 -13C32 -10 32 10 20 13Q-10 12 -52 2Z", ORANGE, 4, 1))
        line("M10 -13v9M-4 12v-8M-16 -9v7M-28 8v-5", tone(ORANGE, -.6), 1.3);
}

PROP(pear, "Pear") {
    line("M0 -62Q0 -72 6 -77", OAK, 3);
    form(lens({3, -69}, {26, -70}, 9), LEAF, 0, .7);
    WITH(formed("M0 -64C16 -64 12 -44 22 -34C36 -16 20 2 0 1C-20 2 -36 -16 -22 -34C-12 -44 -16 -64 0 -64Z", "#b8d038",
                6))
        spot(12, -18, 16, 16, ORANGE, .6);
    gleam("M-18 -20Q-17 -29 -10 -35");
}

PROP(mushroom, "Mushroom") {
    form("M-9 -36H9Q10 -14 15 -3Q0 4 -15 -3Q-10 -14 -9 -36Z", BONE, 4);
    WITH(formed("M-38 -34C-34 -78 34 -78 38 -34Q0 -22 -38 -34Z", RED, 6))
        fill(ell(-18, -48, 7, 5) + ell(4, -58, 6, 4) + ell(22, -44, 6, 5) + ell(1, -39, 5, 4), BONE);
}

PROP(sausages, "Sausages") {
    line("M0 -54V-44M0 -6V2M-2 40v10", HEMP, 2.4);
    for (const char* link : {"M0 -40Q10 -26 1 -12", "M-1 6Q-11 20 -2 35"}) {
        tube(link, "#b84c34", 15);
        dashed(link, "#f0b8a0", 2, "1 7");
    }
}

PROP(nest, "Bird's Nest") {
    form(ell(0, -24, 40, 11), tone(OAK, -.3), 0);
    for (const auto& [x, y] : Points{{0, -36}, {-17, -31}, {17, -30}})
        WITH(formed(ell(x, y, 11, 14), "#b8e4f0", 3, .8))
            fill(dots(ring(x, y - 3, 5, 6, 4, .5), 1), OAK, .7);
    form("M-42 -26Q0 -12 42 -26C40 10 -40 10 -42 -26Z", "#a8763c", 4);
    for (int twig = 0; twig < 34; ++twig) {
        const double y = rnd(-22, -3), x = jit(22 - y * .5);
        fill(lens({x - 15, y + jit(4) - abs(x) * .1}, {x + 15, y + jit(4) - abs(x) * .1}, 2.4, 3),
             pick({STRAW, OAK, PINE}));
    }
}

} // namespace
} // namespace art::scenes
