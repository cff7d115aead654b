// The pool under the great falls at noon, where everyone comes to bathe and the crocodile comes to lunch.

#include "scenes/emeraldTangle/Tangle.h"

namespace art::scenes::tangle {
namespace {

constexpr Colour SLATE = "#8890b0", SPRAY = "#c8f0f0";
// The y at which the water begins. Falls, rocks, ripples and mist are measured from it, but the
// cliffs end at a plain 380, so a new value here means changing those as well.
constexpr double SHORE = 384;

void heights() {
    fill(rect(PICTURE), linear({{0, "#48b0f0"}, {.14, "#d0f0f8"}}));
    wisps({220, 20, 220, 50}, 5);
    tallPalm({232, 100}, {250, 36}, 7, 44, "#78c878");
    tallPalm({424, 100}, {408, 44}, 6, 38, "#78c878");
    cliff({{150, 96}, {490, 96}, {490, 280}, {150, 280}}, SLATE, 34, {SPRAY, .3});
    canopy({160, 80, 100, 20}, 40, {LIME, EMERALD}, {SPRAY, .25});
    canopy({384, 80, 100, 20}, 40, {LIME, EMERALD}, {SPRAY, .25});
    trailers({{200, 110}, {270, 106}}, 100, "#68c090", 7);
    trailers({{376, 106}, {440, 110}}, 100, "#68c090", 7);
    fill(ell(320, 262, 150, 16), linear({"#2890a8", "#58d0d8"}));
    waterfall({322, 84}, {320, 254}, 84, 108);
    // A Points list serves as pairs of place and size here: the second number is a boulder's size,
    // not a y. They follow the waterfall so that they stand in front of its lip.
    for (const auto& [x, size] : Points{{274, 15}, {334, 7}, {370, 14}})
        put([=] { boulder(size, size, SLATE, true); }, x, 93);
    // The lower cliff comes after the pool and the upper fall. Its top is at y 282, just below the
    // pool's ellipse, which ends at 278, so the pool appears to lie on a ledge.
    cliff({{140, 282}, {500, 282}, {500, 380}, {140, 380}}, tone(SLATE, -.15), 36, {SPRAY, .12});
    moss({{160, 274}, {320, 280}, {480, 274}}, 10);
}

void walls() {
    cliff({{-20, 20}, {130, 40}, {186, 130}, {168, 230}, {196, 300}, {170, 380}, {-20, 380}}, SLATE, 50);
    cliff({{660, 20}, {520, 50}, {470, 140}, {486, 240}, {462, 310}, {480, 380}, {660, 380}}, tone(SLATE, -.1), 50);
    canopy({-10, 0, 160, 60}, 66, {LIME, LEAF, EMERALD});
    canopy({510, 0, 140, 60}, 62, {"#b080e8", "#9868d8", "#c898f0"});
    trailers({{480, 90}, {560, 80}, {640, 86}}, 80, "#b888f0", 7);
    trailers({{0, 80}, {90, 84}, {170, 90}}, 110, EMERALD);
    for (const auto& [x, y] : Points{{60, 216}, {126, 318}, {580, 190}}) {
        // Each ledge has its large plant on the outer side and its fern on the inner one, so x <
        // 320 decides the sign of both offsets: a ledge at 60 puts them at 14 and 112, one at 580
        // at 636 and 528.
        plant(MONSTERA, x + (x < 320 ? -46 : 56), y, 70, EMERALD);
        form(path("M{} {}q60 -12 120 0l-14 18l-60 14l-34 -12z", x - 60, y), SLATE, 5, 1);
        moss({{x - 60, y}, {x, y - 5}, {x + 60, y}}, 10);
        trailers({{x - 50, y + 6}, {x + 10, y + 4}}, 50, LIME, 8);
        plant(FERN, x + (x < 320 ? 52 : -52), y, 38, LIME);
    }
}

void water() {
    fill(rect(0, SHORE, HALF, HEIGHT - SHORE), linear({{0, "#98f0e0"}, {.25, "#30c8c8"}, {1, "#107898"}}));
    spot(40, SHORE + 30, 200, 70, JUNGLE, .6);
    spot(600, SHORE + 30, 200, 70, JUNGLE, .6);
    pebbles({100, 600, 440, 150}, 50, "#2898a8", 12);
    // This glaze goes over the pebbles, which start at y 600. It thickens from clear at y 560 to
    // .55 at y 620, so the stones seem to sink into deeper water.
    fill(rect(0, 560, HALF, 200), linear({{0, "#18a0b8", 0}, {.3, "#18a0b8", .55}, {1, "#107898", .5}}));
    for (int wave = 0; wave < 260; ++wave) {
        // Multiplying two random numbers favours small t, so more ripples fall near the far shore,
        // where they are also shorter and thinner. Two draws of .5 give t .25: y 482, 1.5 times
        // the length and thickness 2.4. At t 1 these would be 752, 3 times and 5.4.
        const double t = rnd() * rnd();
        const Point p{rnd(0, HALF), SHORE + 8 + t * 360}, half{rnd(6, 18) * (1 + t * 2), 0};
        fill(lens(p - half, p + half, 1.4 + t * 4, 2), wave % 2 ? WHITE : JUNGLE, rnd(.12, .4));
    }
    glitter({200, SHORE + 10, 240, 130}, "#e0fff8");
    ripples(320, SHORE + 14, 380);
    waterfall({226, 268}, {216, SHORE + 2}, 30, 44);
    waterfall({420, 268}, {428, SHORE + 2}, 36, 50);
    waterfall({322, 264}, {322, SHORE + 8}, 112, 136);
    for (const auto& [x, size] : Points{{196, 16}, {254, 14}, {390, 15}, {452, 17}})
        put([=] { boulder(size, size * 1.1, SLATE, true); }, x, 280);
    mist({240, SHORE - 20, 160, 20}, 3, WHITE, .3);
}

void banks() {
    for (const auto& [x, size] : Points{{20, 44}, {90, 34}, {156, 26}, {490, 24}, {550, 34}, {626, 44}})
        put([=] { rock(size, size * .9, true, SLATE); }, x, SHORE + 12);
    undergrowth({0, 372, 90, 14}, 4, 62);
    plant(BANANA, 640, 380, 110, LIME, -24);
    put([] { stoneHead("#a0b0a8", false); }, 540, 330, 1.05);
    moss({{504, 236}, {540, 233}, {576, 237}}, 7);
    plant(FERN, 500, 346, 44, EMERALD, -20);
    plant(TARO, 586, 350, 56, WINE, 10);
    limb({{-20, 150}, {70, 134}, {150, 146}, {236, 128}}, 24, 7);
    plant(SWORD, 234, 129, 26, LIME, 70);
    plant(TARO, 494, 236, 40, EMERALD, -20);
    liana({{560, 70}, {500, 150}, {440, 140}, {396, 90}}, 3);
}

void boulders() {
    // Almost every offset is a share of size, so a boulder can be resized as a whole. Things rest
    // on it about .35 of size above y: the capybara stands at y 474 on the first, whose y is 500
    // and size 76. The boot and a tortoise are set on the other two in the same way.
    for (const auto& [x, y, size] : Rows<double, double, double>{{80, 500, 76}, {570, 540, 70}, {440, 458, 30}}) {
        spot(x, y + 6, size * 1.3, size * .26, GLOOM, .5);
        ripples(x, y, size * 3);
        put([=] { boulder(size, size * .5, "#a8a0a8", true); }, x, y);
        moss({{x - size * .6, y - size * .36}, {x, y - size * .3}, {x + size * .5, y - size * .38}}, size * .13);
        pebbles({x - size * .4, y - 2, size * 1.3, 8}, size / 8, SLATE, size * .13);
        put([=] { boulder(size * .3, size * .24, SLATE); }, x - size * .8, y + 6);
    }
    plant(SWORD, 6, 500, 90, OLIVE, 10);
    plant(SWORD, 646, 550, 76, EMERALD);
}

void lilyPad(double x, double y, double r) {
    spot(x + 4, y + r * .16, r * 1.15, r * .38, GLOOM, .5);
    form(ell(x, y + 2, r, r * .3), WINE, 0, .8);
    WITH(formed(ell(x, y - r * .06, r, r * .3), LEAF, 0, .8, linear({LEAF, LIME}))) {
        for (const Point p : ring(x, y, r, r * .3, 14))
            line(segment({x, y - r * .03}, p), JUNGLE, .8, .35);
        line(ell(x, y - r * .03, r, r * .3), EMERALD, r * .08);
    }
}

// The fish faces left, with its eye at x -28. The tail begins at 26, inside a body that ends at
// 32, and is painted first so that the join is covered.
void carp(Colour c) {
    form("M26 0L50 -16Q44 0 50 16ZM-6 -12L10 -24L14 -8Z", tone(c, -.15), 1, .9);
    WITH(formed("M-40 0Q-16 -28 32 -2V2Q-16 26 -40 0Z", c, 4, 1))
        fill(ell(-2, -8, 9, 8) + ell(16, 3, 6), BONE);
    fill(ell(-28, -3, 2.6), INK);
}

void foreground() {
    for (const auto& [x, y, angle] : Rows<double, double, double>{{330, 640, 20}, {390, 690, 170}, {290, 710, -14}})
        WITH(at(x, y, .8, angle, .6), faded(.85))
            carp(ORANGE);
    // Pads are listed by growing y, so nearer ones are painted over those behind. The first also
    // carries the tree frog, which the scene places at the same point.
    for (const auto& [x, y, r] : Rows<double, double, double>{{250, 526, 38},
                                                              {302, 556, 18},
                                                              {186, 562, 44},
                                                              {470, 580, 44},
                                                              {60, 590, 56},
                                                              {262, 590, 26},
                                                              {224, 640, 52},
                                                              {530, 640, 60}})
        lilyPad(x, y, r);
    put(dyed(lotus, PINK), 130, 636, .8);
    put(dyed(lotus, PINK), 126, 548, .4);
    put(dyed(lotus, BONE), 410, 596, .6);
    put([] { tortoise(OAK); }, 476, 580, .5);
    undergrowth({-10, 730, 150, 40}, 5, 120);
    undergrowth({520, 740, 130, 30}, 5, 120);
    put(dyed(heliconia, SCARLET), 600, 730, 1.2, -8);
    put(dyed(hibiscus, GOLD), 70, 700, .7);
}

// Each band is a half circle centred on (330, 380), with scarlet outermost. The radius shrinks by
// 5 while the stroke is 5.4 wide, so neighbours overlap by .4 and no gap shows between colours.
// The paint fades to nothing at .6 of its gradient, so the bow never shows in full.
void rainbow() {
    double r = 176;
    for (const Colour c : {SCARLET, ORANGE, GOLD, GREEN, AZURE, VIOLET}) {
        line(path("M{} 380a{} {} 0 0 1 {} 0", 330 - r, r, r, 2 * r), linear({{0, c, .34}, {.25, c, .28}, {.6, c, 0}}),
             5.4);
        r -= 5;
    }
}

SCENE(2, 2, "The Waterfall Pool") {
    // The rainbow has to follow the water and the falls to lie over them, yet come before the
    // banks, whose rocks and stone head stand in front of it.
    for (const auto part : {heights, walls, water, rainbow, banks, boulders, foreground})
        scene.paint(part);

    scene.put(dyed(toucan, ORANGE), 110, 142, 64).flip().afloat().reversed();
    scene.put(dyed(swingingMonkey, "#585060"), 196, 136, 84).dangling().swapped(dyed(swingingMonkey, "#e09038"));
    scene.put(dyed(macaw, SCARLET), 320, 62, 52).afloat().reversed();
    scene.put(dyed(chameleon, PINK), 464, 157, 46).afloat().swapped(dyed(chameleon, LIME));
    scene.put(dyed(snake, SCARLET), 580, 188, 52).removed();
    scene.put(dyed(bromeliad, ORANGE), 66, 214, 54).afloat().swapped(dyed(bromeliad, PINK));
    scene.put(dyed(pitcher, WINE), 36, 250, 50).dangling().added();
    scene.put("chest", 122, 316, 50).swapped([] { props::shutChest(); });
    scene.put(dyed(hummingbird, EMERALD), 452, 236, 36).flip().afloat().removed();
    scene.put(dyed(hibiscus, SCARLET), 498, 226, 32).afloat();
    // A thin stream runs down the stone head, which is also placed at x 540. It is drawn after the
    // banks, or the head would cover it, and a true flag leaves it out.
    scene.differ([](bool dry) {
        if (!dry)
            waterfall({540, 312}, {540, 392}, 12, 16);
    });
    scene.put(capybara, 84, 474, 84).flip();
    scene.put([] { ball(0, 0, 10, ORANGE), put([] { leaf(LEAF); }, 0, -9, .3, 60); }, 108, 426, 20).afloat().removed();
    // Ripples go down before the birds so that the legs are painted over the rings.
    scene.paint([] { ripples(184, 468, 60), ripples(236, 452, 50); });
    scene.put([] { flamingo(false); }, 180, 468, 92).flip().afloat();
    scene.put([] { flamingo(true); }, 240, 452, 58).afloat().reversed();
    scene.paint([] { ripples(392, 510, 220); });
    scene.differ([](bool gaping) { put([=] { crocodile(gaping); }, 384, 510, .95); });
    scene.put(dyed(tortoise, OLIVE), 442, 447, 44).afloat();
    scene.put(dyed(carp, ORANGE), 340, 440, 40).turn(40).afloat().added();
    scene.put(dyed(treeFrog, GOLD), 250, 526, 34).flip().swapped(dyed(treeFrog, AZURE));
    scene.put("boot", 538, 514, 40).turn(-6);
    scene.put(dyed(props::tricorn, BLUE), 582, 512, 46).turn(8).swapped(dyed(props::tricorn, RED));
    scene.put(dyed(dragonfly, SCARLET), 520, 450, 36).turn(20).afloat();
    scene.put(dyed(morpho, AZURE), 606, 270, 30).turn(-20).afloat();

    scene.light = [] { ambience(WHITE, "#a8c8d0", {320, 300}, 660); };
    scene.glow = [] {
        shaft({230, -20}, {420, 480}, 70, 190, SUN, .2);
        shaft({190, -20}, {210, 440}, 20, 80, SUN, .16);
        motes({200, 300, 240, 110}, 60, WHITE, 1.2);
    };
    scene.thumbnail = {60, 40, 520};
}

} // namespace
} // namespace art::scenes::tangle
