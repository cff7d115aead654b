// A fine morning in Great Blubbering, seen from the waterline, with all that the townsfolk prefer not to look at.

#include "scenes/tallTales/Cast.h"

namespace art::scenes::tales {
namespace {

using figures::Beard, figures::Hair, figures::Hat;

constexpr double WATERLINE = 404;

void morning() {
    fill(rect(0, 0, HALF, 380), linear({"#2c90e8", "#80d0f8", "#f0fcf0"}));
    orb(20, 20, 30);
    wisps({0, 20, HALF, 200}, 8);
    billows({{-20, 230}, {70, 250}, {180, 200}, {300, 230}, {450, 180}, {560, 190}, {660, 250}}, 42, WHITE, "#b8dcf8");
    farLand({540, 316, 130, 46}, "#68b0b8", "#c0e8f0");
    farBirds({460, 150, 160, 50}, 6, NAVY);
    ocean({0, 360, HALF, 60}, "#48a8e0", "#30c0d8");
    fill(rect(0, WATERLINE, HALF, 360), linear({"#38c8e0", "#1880c8", "#184090"}));
    farLand({-60, 530, 420, 90}, "#185ca8", "#1c58a8");
    farLand({340, 510, 380, 110}, "#1860b0", "#1c58a8");
    shoal({470, 520, 170, 90}, 30, "#80d8f0", 12);
    shoal({0, 520, 130, 70}, 16, "#1060a8", 14);
}

void spout() {
    fill(taper({{112, 304}, {108, 240}, {106, 180}}, 16, 44), linear({"#c8f0ff", "#50b8e8"}));
    for (const double side : {-1, 1})
        for (const double reach : {62, 46, 28}) {
            const Points jet{{112, 304},
                             {108 + side * 5, 220},
                             {106 + side * reach * .5, 168 + reach * .1},
                             {106 + side * reach, 190},
                             {106 + side * reach * 1.15, 214}};
            fill(taper(jet, 14, 4), linear({WHITE, "#70d0f0"}), .9, "#58b0e0", .7);
            for (const double fall : {12, 26, 44})
                fill(ell(jet.back() + Point{side * fall * .15 + jit(3), fall}, 2, 3.6), WHITE, .9, "#58b0e0", .6);
        }
    for (int i = 0; i < 26; ++i)
        fill(ell(106 + jit(44), rnd(172, 186), rnd(4, 9)), linear({WHITE, "#b0e4f8"}));
}

void landlord() {
    spout();
    put(whale, 312, 372);
}

void tower(double x, double foot, double height, double radius, const Material& material) {
    WITH(at(x, foot), seenBy([](Vec p) { return Point{p.x - p.y, (p.x + p.y) * .2 - p.z}; }))
        material(drum({}, height, radius, radius * .68));
}

void lighthouse() {
    tower(322, 250, 136, 21, stones(CREAM, 9));
    form(rect(308, 88, 28, 26), "#ffe070", 2);
    line("M317 88V114M327 88V114", OAK, 1.5);
    balustrade({298, 118}, {346, 118}, 12, RED);
    form("M302 90Q306 70 322 64Q338 70 342 90Q322 94 302 90Z", RED, 3);
}

void windmill() {
    tower(446, 330, 92, 20, boards("#f0d8a0", 6));
    form("M422 242Q426 214 446 210Q466 214 470 242Q446 250 422 242Z", TEAL, 4);
    for (const double angle : range(24, 360, 90))
        WITH(at(452, 234, 1, angle)) {
            form(rect(13, 0, 42, 15), CREAM, 1, .8);
            line("M13 7H55M23 0V15M34 0V15M45 0V15", WOOD, 1);
            tube("M0 0H58", OAK, 3, .6);
        }
    ball(452, 234, 4.5, GOLD);
}

void house(double x, double y, Colour walls, Colour roof, double height, bool gableLeft) {
    spot(x + 14, y - height / 2, 56, height, SHADE, .3);
    WITH(at(x, y, .88))
        cottage(walls, roof, height, gableLeft);
}

void town() {
    for (const Point tree : Points{{200, 226}, {290, 196}, {360, 196}, {410, 236}, {176, 276}, {478, 316}})
        foliage(tree, 24, LEAF, 9);
    lighthouse();
    form(rect(386, 140, 11, 36), "#c86848", 2);
    house(246, 250, "#ffe0a0", BLUE, 84, true);
    house(380, 256, "#f8c8c0", "#d85030", 84, false);
    windmill();
    house(202, 304, "#c8e8f0", ORANGE, 58, false);
    house(268, 312, PLASTER, "#d84848", 58, false);
    house(336, 314, "#f8d878", TEAL, 58, true);
    house(400, 322, "#e0d0f8", PLUM, 36, true);
    cord({466, 270}, {552, 276}, 10, 1.2);
}

void boardwalk() {
    spot(320, 360, 190, 24, SHADE, .5);
    for (const double x : range(196, 470, 44))
        timber({x, 344}, {x + 12, 372}, 6, OAK);
    clad({{178, 344}, {484, 344}, {470, 322}, {192, 318}}, boards(PINE, 9), .15);
    timber({176, 346}, {486, 346}, 8, WOOD);
    chain({410, 348}, {412, 410}, 9, "#788098", 0);
    ladder({474, 412}, {466, 340}, 17, WOOD);
    floats({{182, 350}, {226, 368}, {270, 352}, {314, 368}, {358, 352}, {402, 368}, {446, 352}}, 24);
    for (const double x : {184, 302, 440})
        put([=] { bush(LEAF, x > 300 ? ROSE : GOLD, 13); }, x, 326);
    bunting({{246, 150}, {274, 146}, {300, 122}}, 9);
    bunting({{344, 122}, {362, 142}, {388, 150}}, 9);
    prop("crate", 386, 341, 22);
    prop("sack", 204, 340, 22);
}

void surface() {
    put([] { dinghy(GREEN); }, 556, 410, .62);
    fill(rect(0, WATERLINE, HALF, 360), linear({{0, "#40e0e8", .42}, {.4, "#1890d8", .22}, {1, "#1890d8", 0}}));
    WITH(faded(.8))
        waveRow(0, HALF, WATERLINE + 2, 36, "#40c8e8", 22);
    for (int i = 0; i < 26; ++i)
        line(rounded(ring(rnd(60, 480), rnd(424, 470), 18, 6, 6, .35)), WHITE, 1.2, rnd(.08, .25));
}

void seabed() {
    ground("M-10 610Q140 580 320 606T650 590V760H-10Z", "#88b8c0");
    chain({412, 412}, {418, 566}, 9, "#788098", 0);
    prop("anchor", 424, 624, 68, -14);
    prop("chest", 236, 626, 50, -8);
    for (const double x : {24, 130, 520, 620})
        seaweed(x, 650, rnd(80, 110), "#30a080", 5);
    for (const Point p : Points{{60, 650}, {560, 646}, {330, 660}})
        reefClump(p.x, p.y, 54, "#8898b8");
    bubbles({14, 490}, 60);
    bubbles({244, 590}, 50);
    for (const Point p : Points{{290, 556}, {320, 570}, {282, 578}, {486, 564}, {598, 530}})
        put(reefFish(p.x < 400 ? ROSE : GREEN, CREAM), p.x, p.y, .3, jit(12));
}

void weathervane() {
    tube("M0 0V-44", IRON, 2.5);
    form("M-24 -42L-12 -50V-44H10L16 -52H26L20 -42L26 -32H16L10 -40H-12V-34Z", GOLD, 1.5);
    ball(0, -20, 4, GOLD);
}

void smoke() {
    for (const double t : steps(4))
        fill(ell(t * t * 26, -t * 36, 5 + t * 8), linear({WHITE, "#c8d0e8"}));
}

void clockFace(Point centre, bool altered) {
    fill(ell(centre, 14), CREAM);
    hoop(centre.x, centre.y, 14, GOLD, 3);
    line(poly({centre + polar(11, altered ? 90 : -90), centre, centre + polar(8, altered ? 190 : 10)}, false), INK,
         2.4);
}

Draw mayor(Colour c) {
    return sailor({.hat = Hat::TRICORN, .hatColour = c, .coat = c}, Gesture::WAVE, 110);
}

Draw angler(Colour c) {
    return sailor({.beard = Beard::LONG, .hat = Hat::STRAW, .hatColour = c, .coat = c}, Gesture::OFFER, 20);
}

void aboveTheRoofs(Scene& scene) {
    scene.put(balloon(RED, CREAM), 96, 84, 66).afloat().recoloured(130);
    scene.put(flyingGull, 190, 76, 44).afloat().reversed();
    scene.put(puff(WHITE, "#b8dcf8"), 440, 56, 84).afloat().removed();
    scene.put(balloon(GOLD, TEAL), 580, 110, 52).afloat().resized(1.4);
    scene.put(flyingGull, 494, 130, 40).flip().afloat().added();
    scene.put(flyingGull, 536, 60, 26).flip().afloat();
    scene.put(pennant(GOLD), 338, 66, 40).afloat().recoloured(-90);
    scene.put(sloop, 106, 176, 70).turn(-8).afloat().reversed();
    scene.put(weathervane, 234, 150, 42).afloat().reversed();
    scene.put(smoke, 402, 140, 42).afloat().removed();
    scene.put("seagull", 616, 232, 36).flip().afloat().removed();
    scene.put("nest", 566, 250, 34).afloat().added();
}

void inTown(Scene& scene) {
    scene.differ([](bool altered) { clockFace({322, 156}, altered); });
    scene.put("cat", 206, 228, 36).afloat().removed();
    scene.put("bell", 322, 196, 24).hanging().added();
    scene.put("sock", 510, 277, 32).dangling().recoloured(130);
    scene.put("fish", 484, 274, 26).dangling();
    scene.put(mayor(RED), 236, 341, 48).swapped(mayor(GREEN));
    scene.put(sailor({.style = Hair::BUN, .apron = WHITE, .skirt = PLUM}, Gesture::OFFER, 30), 292, 341, 42).reversed();
    scene.put(sailor({.hat = Hat::TOQUE, .hatColour = WHITE, .girth = 1.3}, Gesture::CHEER, 100), 352, 341, 46)
        .removed();
    scene.put("barrel", 420, 341, 28).swapped(drawingOf("lifebuoy"));
    scene.differ([](bool altered) { eye({150, 372}, 17, {altered ? .35 : -.35, -.1}, BLUE, altered ? .5 : .2); });
    scene.put("anchor", 98, 350, 34).turn(-14).tint(CREAM, .7).afloat().added();
    scene.put(angler(GOLD), 560, 404, 48).afloat().swapped(angler(PLUM));
}

void underWater(Scene& scene) {
    scene.put("boot", 614, 476, 30).turn(20).afloat().swapped(drawingOf("fish"));
    scene.put(reefFish(GOLD, NAVY), 40, 520, 46).afloat().reversed();
    scene.put("seahorse", 110, 536, 40).afloat().recoloured(-90);
    scene.put("starfish", 196, 492, 32).afloat().removed();
    scene.put(reefFish(ORANGE, WHITE), 470, 526, 44).flip().afloat().recoloured(200);
    scene.put("jellyfish", 544, 506, 46).turn(12).afloat().resized(.65);
    scene.put("crab", 416, 480, 34).turn(-12).afloat();
    scene.put("pufferfish", 180, 580, 36).afloat();
}

SCENE(4, 1, "The Town on a Whale") {
    for (const auto part : {morning, landlord, town, boardwalk})
        scene.paint(part);
    aboveTheRoofs(scene);
    inTown(scene);
    scene.paint(surface);
    scene.paint(seabed);
    scene.paint([] { tube("M570 384L612 350", OAK, 2, .4), line("M612 350V448", WHITE, .9); });
    underWater(scene);
    scene.paint(plateEdge);

    scene.light = [] { ambience(WHITE, "#b0c0e8", {280, 280}, 760); };
    scene.glow = [] {
        pool(20, 20, 260, SUN, .3);
        for (const double x : {10, 470, 580})
            shaft({x, WATERLINE}, {x + 70, 720}, 36, 90, "#80f0f8", .3);
        motes({0, 420, HALF, 300}, 60, "#c0ffff", 1.1);
    };
    scene.thumbnail = {30, 40, 520};
}

} // namespace
} // namespace art::scenes::tales
