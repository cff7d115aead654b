// A gallery of the old turquoise mine at the end of a shift, with a loaded cart left standing on the bend.

#include "scenes/smugglersHollow/Hollow.h"

namespace art::scenes::hollow {
namespace {

// The point that everything recedes to. track uses its height, 250, as a plain number, so the two
// must be changed together.
constexpr View VIEW{{790, 250}};
constexpr Colour OCHRE = "#9c7078", ORE = "#40e0c8", DEEP = "#286888", RAIL = "#8890a8";

// Each corner is pushed back to `depth`, and the thickness is what 28 units shrink to there, so
// that far props get thinner in step with the tunnel.
void pitProps(double depth, Colour c) {
    const auto on = [=](double x, double y) { return VIEW.behind({x, y}, depth); };
    const double w = dist(on(0, 0), on(28, 0));
    timber(on(590, 440), on(606, 96), w, c);
    timber(on(968, 440), on(952, 96), w, c);
    timber(on(606, 170), on(670, 104), w * .6, c);
    timber(on(952, 170), on(888, 104), w * .6, c);
    // The cross-beam comes after the posts and braces to cover their upper ends, and the bolts
    // come last.
    timber(on(570, 92), on(990, 96), w * 1.1, tone(c, .1));
    fill(dots({on(606, 92), on(952, 96), on(604, 166), on(954, 166)}, w * .13), IRON);
}

void gallery() {
    fill(rect(560, 60, 440, 400), radial({"#d0fff0", "#30b0b8", DEEP}, {.52, .5}, .3));
    // Works from the far end to the mouth, each nearer arch covering the edges of the one behind
    // it. The order must stay descending.
    for (const double depth : {3000, 1600, 800, 320, 0}) {
        // Haze stands for distance: 0 at the mouth, about .15 at 320, .36 at 800, and held at .85
        // for 3000. It fades both rock and timber into the deep blue.
        const double haze = min(.85, depth / 2200);
        const auto on = [=](double x, double y) { return VIEW.behind({x, y}, depth); };
        // Seven points trace the opening up the left wall, over the roof and down the right wall.
        Points rock{on(600, 440), on(610, 280), on(620, 110), on(780, 90), on(940, 110), on(950, 280), on(960, 440)};
        // Only the nearest arch has to fill the picture, with 40 to spare at the sides and top;
        // the others need to reach just past the opening in front of them. The zero height is
        // never read.
        const Box outer = depth > 0 ? Box{560, 60, 440, 0} : Box{-40, -40, WIDTH + 80, 0};
        const double foot = rock[0].y + 20;
        // Carries the outline round the outside and back to the start, which makes a frame of rock
        // about the opening. The list is built before the insertion, so rock.back() and rock[0]
        // still mean the ends of the opening.
        rock.insert(rock.end(), {{rock.back().x, foot},
                                 {outer.right(), foot},
                                 {outer.right(), outer.y},
                                 {outer.right() - 9, outer.y},
                                 {outer.x + 9, outer.y},
                                 {outer.x, outer.y},
                                 {outer.x, foot},
                                 {rock[0].x, foot}});
        // Lays the floor of this stretch before its walls. The gradient is set between fixed
        // heights, 270 and 430, so the strips from different depths join into one slope of colour.
        fill(rect(560, foot - 22, 440, 200), linearBetween({0, 270}, {0, 430}, {"#70e0d0", "#488890", "#b07c54"}));
        // Bedded rock is drawn for depths 800, 320 and 0, with beds about 18, 31 and 40 thick.
        // Farther arches are flat shapes.
        if (depth < 1000)
            strata(rock, mix(tone(OCHRE, depth > 0 ? -.3 : 0), DEEP, haze * 1.6), 40 - depth * .028);
        else
            fill(poly(rock), mix(DEEP, ORE, haze * .35));
        pitProps(depth, mix(WOOD, DEEP, haze));
    }
    // Covers the foot of the nearest arch and the whole floor before it, so it has to follow the
    // loop.
    ground("M-20 430Q300 410 590 436Q780 424 970 436Q1150 416 1300 440V760H-20Z", "#b07c54");
    pebbles({700, 340, 210, 100}, 40, OCHRE, 4);
    rubble({-20, 404, 610, 36}, OCHRE, 15);
    rubble({970, 410, 330, 34}, OCHRE, 15);
    spot(280, 430, 380, 34, SHADE, .6);
    spot(1150, 436, 240, 30, SHADE, .6);
    vein({{0, 110}, {120, 70}, {260, 96}, {400, 40}, {520, 60}}, 9, ORE);
    vein({{1000, 40}, {1100, 70}, {1190, 40}, {1280, 84}}, 9, ORE);
    vein({{300, 300}, {400, 260}, {470, 290}, {570, 230}}, 8, ORE);
    fringe({{20, 10}, {300, 6}, {560, 10}}, 56, OCHRE);
    fringe({{980, 10}, {1270, 10}}, 50, OCHRE);
    // A lean of 0 grows upwards, so 170 and -130 make these two hang from the roof.
    druse({420, 52}, 50, ORE, 170);
    druse({1262, 90}, 54, ORE, -130);
    druse({636, 420}, 44, ORE, 14);
    pebbles({0, 440, WIDTH, 300}, 190, OCHRE, 7);
    shards({200, 470, 800, 240}, 30, 13, ORE);
    litter({20, 470, 1200, 80}, 60, PINE, 16, 2.4);
}

void track() {
    const Points middle =
        spline({{792, 280}, {800, 330}, {780, 410}, {690, 500}, {520, 600}, {300, 700}, {120, 790}}, 3);
    // Gives a point beside the middle line: k = -1 and 1 are the rails. The distance grows with
    // height below the horizon, 75 at y = 500. Below y = 400 the right side also drops and the
    // left side rises, 15 at y = 500, which slants the sleepers as the track bends.
    const auto side = [](Point p, double k) { return p + Point{(p.y - 250) * .3, max(0., p.y - 400) * .15} * k; };
    Points left, right;
    double next = 0;
    for (const Point p : middle) {
        left.push_back(side(p, -1));
        right.push_back(side(p, 1));
        // Both rails take every point, but a sleeper is laid only once y has reached `next`. The
        // gap widens towards the viewer: about 2.6 after y = 280 and 21 after y = 500. This relies
        // on the middle line running downwards.
        if (p.y < next)
            continue;
        next = p.y + (p.y - 250) * .085;
        // Sleepers reach to 1.35, past the rails at 1, and their thickness follows the same
        // perspective.
        timber(side(p, -1.35), side(p, 1.35) + Point{0, jit(3)}, (p.y - 250) * .055, tone(OAK, jit(.2)));
    }
    // Drawn after the sleepers so as to lie on them, in three passes: shadow, rail and worn bright
    // top. The widths grow along the line because it starts at the far end.
    for (const Points& rail : {left, right}) {
        WITH(at(1, 3))
            fill(taper(rail, 2, 20), TAR, .8);
        fill(taper(rail, 1.5, 13), RAIL);
        WITH(at(-1, -1.5))
            fill(taper(rail, 1, 5), STEEL);
    }
}

// Built from back to front: far wheel, dark inside, load, sides, irons and near wheels. The sides
// must follow the load, as they hide its lower part.
void cart() {
    spot(640, 560, 170, 40, SHADE, .8);
    const auto wheel = [](Point p, double r) {
        form(ell(p, r * .9, r), IRON, 3);
        cartwheel(p, r * .86, RAIL, .9);
    };
    wheel({548, 540}, 27);
    form("M520 404L600 378L766 388L700 424Z", TAR, 0);
    rubble({540, 368, 206, 46}, "#789098", 14);
    rubble({590, 410, 70, 18}, "#789098", 14);
    for (const Point p : Points{{570, 408}, {650, 384}, {716, 400}})
        druse(p, 34, ORE, jit(40));
    clad({{534, 516}, {626, 548}, {620, 430}, {514, 404}}, planks("#b84830", 26, 300), .1);
    clad({{626, 548}, {752, 486}, {770, 388}, {620, 430}}, planks("#b84830", 26, 300), -.25);
    const Path irons = "M514 404L620 430L770 388L752 486L626 548L534 516ZM620 430L626 548";
    tube(irons, "#687088", 9);
    dashed(irons, STEEL, 3, ".1 15");
    // Slants the number to match the end panel, whose edges drop about .25 at the top and .35 at
    // the bottom for each unit across; .28 lies between them. Uprights stay upright.
    WITH(mapped({570, 484}, {1, .28}, {0, 1}))
        fill(letters(0, 0, "13", 38), LINEN, .8);
    wheel({662, 546}, 30);
    wheel({730, 508}, 26);
}

void staging() {
    shadeBelow({0, 214, 400, 130}, .6);
    const Path adit = archway({56, 262, 136, 170});
    fill(adit, radial({"#ffb040", "#c03820", "#381028"}, {.5, .9}, .8), 1, TAR, 5);
    brokenPlank({44, 310}, {200, 296}, 17, WOOD);
    brokenPlank({204, 372}, {50, 356}, 17, WOOD);
    for (const auto& [a, b] : Rows<Point, Point>{{{40, 420}, {200, 230}}, {{200, 420}, {40, 230}}})
        timber(a, b, 12, OAK);
    // The third post rises to y = 70 instead of 150, since it also carries the hoist beam.
    for (const double x : {36, 204, 372})
        spar({x, 446}, {x + 4, x > 300 ? 70 : 150}, 19);
    rope({{-10, 150}, {40, 160}, {124, 176}, {208, 160}, {290, 176}, {376, 156}}, 4);
    // The goods come before the deck, whose front edge then covers their feet. The deck lies above
    // the eye line at 250, so its upper face is out of sight.
    teaChest(VIEW, {70, 158, 84, 52}, 40, "#a83830", "BANG");
    oddments(0, 206, 66, 50);
    grainSack(178, 208, 52, 6);
    VIEW.cuboid({-10, 208, 410, 15}, 90, planks(PINE, 22, 300));
    for (const double x : {40, 208, 376})
        lashing({x, 232}, 19);
    // Rungs shift left by .06 for each unit down, as the two ladder rails do: at y = 332 the rung
    // starts at 260. The rails follow and cover its ends.
    for (const double y : range(236, 450, 32))
        spar({268 - (y - 200) * .06, y}, {318 - (y - 200) * .06, y}, 7, PINE);
    spar({270, 180}, {252, 466}, 9);
    spar({320, 180}, {302, 466}, 9);
    // The hoist beam passes x = 510 at about y = 93, where the scene ties the bucket's cord. Move
    // both or neither.
    spar({350, 104}, {530, 92}, 13);
    spar({376, 170}, {450, 98}, 9);
    cartwheel({376, 100}, 36, OAK);
    VIEW.shelf(440, 330, 120, 30, WOOD);
    // Stands beside the loaf and tankard that the scene places on this shelf at y = 329.
    oddments(478, 326, 44, 44);
    notice(420, 262, 30, -8);
    chain({470, 100}, {590, 110}, 8, RAIL, 22);
    for (const double x : {476, 492, 510})
        spar({x - 12, 440}, {x + jit(8), 364 + jit(8)}, 12, tone(WOOD, jit(.2)));
    rubble({40, 420, 190, 60}, OCHRE, 19);
    cask(420, 476, 66, 76, OAK);
    rubble({456, 456, 56, 22}, OCHRE, 11);
    brokenPlank({250, 488}, {380, 478}, 12, OAK);
    cask(126, 530, 44, 50, "#a83830");
    // The line dips to y = 134 at x = 690, next to the start of the birdcage's cord, and carries
    // the lamp at x = 780.
    twine({{610, 110}, {690, 134}, {780, 112}, {870, 136}, {950, 112}}, 1.6, IRON);
    lamp(780, 110, 44);
    lamp(170, 226, 48);
}

void workbench() {
    spot(1140, 240, 170, 120, SHADE, .6);
    // The backing for the saw, pliers, wrench and magnet, whose pegs the scene places within this
    // box.
    clad(Box{1020, 150, 236, 160}, boards("#587c78", 30));
    for (const double y : {152, 308})
        timber({1010, y}, {1266, y}, 11);
    VIEW.shelf(1010, 140, 190, 30);
    potRow(1090, 140, 50, 34);
    notice(1226, 176, 34, 6);
    WITH(turned(-4, {1110, 270})) {
        form(rect(1076, 244, 66, 50), PAPER, 1.5, .7);
        line("M1082 252q20 0 22 14t30 20M1104 266q-14 6 -18 20M1112 277q4 -20 16 -21", BLUE, 1.6);
        line("M1128 251l8 8m0 -8l-8 8", RED, 2);
    }
    for (const double x : {1150, 1162, 1174, 1186}) {
        tube(path("M{} 176v{}", x, rnd(20, 32)), RAIL, 3, .6);
        tube(path("M{} 166v12", x), pick({RED, PINE}), 6, .6);
    }
    chain({1196, 226}, {1196, 296}, 8, RAIL);
    chain({1024, 270}, {1066, 274}, 7, RAIL, 22);
    VIEW.table({990, 396, 280, 112}, 110, WOOD);
    // Standing at 382, above the front edge at 396, these look set back on the table top, which
    // leaves room before them for the hidden things at 384 to 394.
    oddments(1000, 382, 250, 56);
    oddments(1020, 496, 50, 54);
    oddments(1116, 500, 60, 50);
    grainSack(1200, 510, 74, 6);
    litter({1010, 382, 220, 10}, 20, PINE, 9, 2);
    lamp(996, 200, 46);
    tube("M956 200H996", IRON, 4);
    cask(900, 540, 74, 62, WOOD);
    WITH(turned(-5, {780, 56})) {
        form(rect(696, 38, 168, 36, 3), PINE, 3);
        fill(letters(780, 65, "NO WHISTLING", 21), "#983020");
    }
}

void foreground() {
    puddle({720, 620, 280, 64}, "#48c8c0");
    pebbles({720, 676, 280, 20}, 16, OCHRE, 11);
    toadstools(990, 640, 56, ORANGE);
    rubble({1020, 630, 340, 130}, tone(OCHRE, -.3), 40);
    druse({1130, 690}, 120, ORE, -18);
    rubble({-80, 590, 260, 110}, tone(OCHRE, -.25), 36);
    druse({80, 640}, 84, ORE, 20);
    brokenPlank({560, 720}, {720, 690}, 22, OAK);
    // Posts at both edges lean inwards by 4 at the top and run past the picture, so that no ends
    // show.
    for (const double x : {4, 1280})
        timber({x, 760}, {x + (x > 600 ? -4 : 4), -10}, 30, DARK_OAK);
    timber({-10, 4}, {1290, 0}, 34, DARK_OAK);
    cobweb({22, 20}, 80, 0);
}

// The parts are listed from back to front: the cart must follow the track it stands on, and the
// foreground closes the frame. Things are placed with plain coordinates that match the shelves,
// deck and pegs of those parts; the deck at 208, for instance, carries the boot and kettle at 207.
// Shifting a piece of furniture means shifting its things too.
SCENE(3, 2, "The Old Mine") {
    for (const auto part : {gallery, track, staging, workbench, cart, foreground})
        scene.paint(part);

    scene.hide("dynamite", 110, 156, 52).turn(-5);
    scene.hide("boot", 238, 207, 44);
    scene.hide("kettle", 348, 207, 44);
    scene.hide("canary", 208, 150, 36);
    scene.hide("bat", 838, 200, 46).turn(10).afloat();
    scene.hide("spider", 78, 384, 34).turn(20).hanging();
    dangle(scene, "bucket", 510, 96, 150, 50);
    scene.hide("fossil", 452, 146, 36).turn(30).tint(OCHRE, .2).hanging();
    hang(scene, "coil", 82, 244, 48).turn(70);
    scene.hide("glove", 284, 296, 40).turn(170).hanging();
    scene.hide("loaf", 470, 329, 44);
    scene.hide("tankard", 530, 329, 38);
    scene.hide("pickaxe", 348, 462, 78).turn(-20);
    scene.hide("minersHelmet", 420, 406, 50).turn(-6);
    scene.hide("skull", 132, 424, 36).turn(-16);
    scene.hide("mole", 70, 532, 50);
    scene.hide("wheelbarrow", 216, 534, 96);
    scene.hide("scorpion", 340, 534, 44).flip();
    scene.hide("bone", 462, 520, 44).turn(-18).lying();
    scene.hide("goldBar", 610, 402, 42).turn(14);
    hang(scene, "horseshoe", 690, 440, 32).turn(160);
    hang(scene, "bell", 600, 196, 38);
    scene.hide("slingshot", 640, 80, 46).turn(-70);
    dangle(scene, "birdcage", 700, 134, 156, 56);
    scene.hide("duck", 916, 80, 48);
    scene.hide("frog", 878, 392, 32).flip();
    scene.hide("shovel", 948, 448, 96).turn(8);
    scene.hide("anvil", 892, 486, 62).flip();
    scene.hide("mouse", 804, 520, 38);
    scene.hide("oilCan", 1046, 139, 44);
    scene.hide("clock", 1170, 139, 42);
    hang(scene, "saw", 1056, 172, 82).turn(80);
    hang(scene, "pliers", 1114, 176, 48).turn(8);
    hang(scene, "wrench", 1164, 216, 56).turn(70);
    hang(scene, "magnet", 1222, 246, 36);
    scene.hide("hammer", 1034, 394, 52).turn(50).lying();
    scene.hide("apple", 1108, 386, 30);
    scene.hide("cog", 1160, 384, 42);
    scene.hide("pipe", 1224, 392, 42);
    scene.hide("snake", 1092, 512, 50);
    // This and the next two scatter stones over the feet of the skull, of the scorpion and bone,
    // and of the gold bar, so they follow those calls to hide.
    scene.paint([] { pebbles({108, 420, 50, 8}, 6, OCHRE, 9); });
    scene.paint([] { pebbles({300, 528, 190, 6}, 9, OCHRE, 7); });
    scene.paint([] { shards({586, 404, 50, 6}, 4, 14, ORE); });

    scene.light = [] {
        ambience("#b0a8d0", "#6860a0", {640, 320}, 900);
        pool(790, 270, 200, "#d8fff8");
        pool(190, 280, 310, "#ffecc0");
        pool(1060, 280, 290, "#ffecc0");
        pool(620, 440, 240, "#fff0d8", .8);
        pool(170, 480, 230, "#ffe4c8", .8);
        pool(1120, 660, 170, "#d8fff8");
        pool(80, 620, 120, "#d8fff8");
    };
    scene.glow = [] {
        pool(790, 256, 130, "#20c8c0", .4);
        // The centres of the three lamps' glass, near y + .6 * size as drawn by lamp: 226 + 28.8
        // gives about 255 for the first. They have to be moved with the lamps.
        for (const Point p : Points{{170, 256}, {780, 138}, {996, 228}})
            pool(p.x, p.y, 90, ORANGE, .45);
        pool(1120, 640, 130, ORE, .25);
        pool(124, 390, 100, RED, .3);
        motes({560, 120, 440, 300}, 50, "#c8fff0");
    };
    scene.thumbnail = {480, 70, 540};
}

} // namespace
} // namespace art::scenes::hollow
