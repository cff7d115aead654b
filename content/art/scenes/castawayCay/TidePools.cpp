// Tide pools under a rock arch, with the sun going down in its opening and a boat's bones on the ledges.

#include "scenes/castawayCay/Cay.h"

namespace art::scenes::cay {
namespace {

constexpr double HORIZON = 268;
constexpr Point SUNSET{690, 236};
constexpr Colour CLIFF = "#8c6478", SHELF = "#b08484", WEED = "#6a9038";

void skyAndSea() {
    fill(rect(0, 0, WIDTH, HORIZON + 2), linear({"#5a48a8", "#d868a0", "#ff9860", "#ffd870"}));
    wisps({200, 90, 900, 140}, 16, "#ffe0a0", .6);
    orb(SUNSET.x, SUNSET.y, 44, "#fff4b0", "#ffd060");
    cloud(470, 226, 250, "#ffc090", "#c86898");
    cloud(900, 200, 230, "#ffc090", "#c86898");
    farLand({330, 232, 220, 38}, "#884890", "#f89878");
    fill("M836 270L842 222L852 208L864 216L872 270ZM880 270L886 240L898 244L904 270Z", linear({"#884888", "#c86880"}));
    ocean({0, HORIZON, WIDTH, 150}, "#c86898", "#4868a8", "#ffd8a0");
    fill(rect(0, 410, WIDTH, 350), "#403058");
    glitter({SUNSET.x - 100, HORIZON, 200, 100}, "#fff0a0");
    farBirds({520, 130, 320, 60}, 6, "#683068");
}

void arch() {
    const Points inner{{300, 400}, {318, 290}, {350, 190}, {440, 112}, {580, 78},
                       {740, 84},  {880, 128}, {960, 210}, {990, 300}, {1010, 400}};
    Points mass{{1330, 440}, {1330, 110}, {1180, 60}, {1060, -10}, {960, -50},
                {160, -50},  {90, 40},    {-50, 90},  {-50, 440}};
    mass.insert(mass.end(), inner.begin(), inner.end());
    const Draw rocks = [&] {
        reseed("arch");
        crag(mass, CLIFF, 58);
    };
    const Draw shape = [&] {
        WITH(silhouette(0, 1, WHITE))
            rocks();
    };
    WITH(glowing(2.5, "#ffd080"))
        rocks();
    WITH(masked(shape)) {
        weather(rect(0, 0, WIDTH, 440), "#301840", .3);

        fill(rect(0, 300, WIDTH, 140), linear({{0, "#203038", 0}, {1, "#203038", .7}}));
    }
    WITH(blended("overlay"), masked(shape))
        for (const double width : range(20, 200, 14))
            line(curve(inner), "#ffb060", width, .11);
    for (const Point p : Points{{30, 56}, {170, 50}, {1130, 70}, {1040, 50}, {1250, 60}})
        hangingWeed({p, p + Point{36, -4}}, 64, "#487040");
    thicket({20, -30, 210, 100}, "#588838", 28);
    thicket({1040, -20, 260, 110}, "#588838", 28);
    hangingWeed({{440, 100}, {500, 78}}, 66, "#586838");
    hangingWeed({{780, 80}, {850, 104}}, 58, "#586838");
    chain({610, 60}, {610, 100}, 7, "#885848");
    barnacles({180, 320, 130, 70}, 40);
    barnacles({1000, 320, 150, 70}, 40);
}

/// A slab whose flat top is centred on (x, y).
void ledge(double x, double y, double rx, double ry, double height, Colour c = SHELF) {
    const Points rim = ring(x, y, rx, ry, 10 + rx / 16, .11);
    spot(x, y + ry + height, rx * 1.15, 12 + ry * .3, SHADE, .55);
    for (std::size_t i = 0; i < rim.size(); ++i) {
        const Point a = rim[i], b = rim[(i + 1) % rim.size()];
        const auto foot = [&](Point p) { return Point{lerp(p.x, x, .05), p.y + height * (1 + .2 * std::sin(p.x))}; };
        if (a.x > b.x)
            fill(poly({a, b, foot(b), foot(a)}), linear({tone(c, jit(.14) - .36), tone(c, -.7)}), 1, tone(c, -.75), .9);
    }
    WITH(formed(rounded(rim, .15), c, 2, .8, linear({tone(c, .42), tone(c, -.04)}))) {
        const Box top{x - rx, y - ry, 2 * rx, 2 * ry};
        stains(top, rx * ry / 700 + 1, WEED, 30, .4);
        for (int crack = 0; crack < rx * ry / 700; ++crack) {
            const Point p{x + jit(rx), y + jit(ry)};
            line(poly({p, p + Point{rnd(8, 24), jit(5)}, p + Point{rnd(28, 50), jit(8)}}, false), tone(c, -.6), 1, .5);
        }
        pebbles(top, rx * ry / 600, c, 3);
    }
    barnacles({x - rx * .6, y + ry, rx * 1.2, height * .5}, rx / 12, 3);
    const double from = x + jit(rx * .4);
    hangingWeed({{from - rx * .14, y + ry * .86}, {from + rx * .14, y + ry * .88}}, height * 1.1, WEED);
}

Path poolShape(double x, double y, double rx, double ry) {
    reseed(to_string(x));
    return rounded(ring(x, y, rx, ry, 15, .2), .45);
}

void tidePool(double x, double y, double rx, double ry) {
    const Path shape = poolShape(x, y, rx, ry);
    line(shape, tone(SHELF, -.55), 9, .6);
    WITH(clipped(shape)) {
        fill(shape, tone(SHELF, -.7));
        WITH(at(0, 7))
            fill(shape, linear({{0, "#ffb888"}, {.3, "#58b0b8"}, {1, "#187898"}}));
        pebbles({x - rx, y, 2 * rx, ry}, rx / 5, "#48a8a8", 5);
        for (int tuft = 0; tuft < rx / 40; ++tuft)
            seaweed(x + jit(rx), y + ry, ry * .9, "#38a078", 3);
        glitter({lerp(x, SUNSET.x, .3) - rx * .3, y - ry + 8, rx * .6, ry * .7}, "#ffe8b0");
    }
    line(shape, "#ffe0b8", 1.2, .7);
    for (const Point p : ring(x, y, rx * 1.04, ry * 1.08, rx / 9, .1))
        if (chance(.5))
            put([] { boulder(13, 11, tone(CLIFF, jit(.2) + .1)); }, p.x, p.y + 4, rnd(.5, 1.3));
        else
            litter({p.x - 8, p.y - 3, 16, 6}, 9, WEED, 14, 3.5);
}

void shelves() {

    ledge(470, 338, 70, 11, 16);
    ledge(850, 344, 84, 12, 18);
    surf({{390, 366}, {470, 368}, {560, 362}}, 5, "#ffe8d8");
    surf({{750, 370}, {850, 378}, {950, 372}}, 5, "#ffe8d8");
    surf({{300, 392}, {480, 384}, {640, 378}, {820, 384}, {990, 394}}, 9, "#fff0e0");
    ledge(640, 680, 820, 130, 30, tone(SHELF, -.3));
    ledge(640, 486, 680, 102, 30);
    weather("M0 420L400 392H880L1280 420V752H0Z", "#482848", .36);
    spot(SUNSET.x, 430, 420, 80, "#ffc878", .6);
    ledge(392, 80, 44, 7, 12, CLIFF);
    ledge(716, 52, 40, 6, 10, CLIFF);
    ledge(110, 176, 96, 12, 20);
    ledge(232, 278, 92, 13, 22);
    ledge(1090, 206, 90, 12, 20);
    ledge(1200, 300, 100, 13, 22);
    ledge(110, 412, 200, 40, 36);
    ledge(1150, 424, 200, 38, 36);
    tidePool(640, 470, 220, 58);
    tidePool(130, 410, 92, 22);
    tidePool(1010, 530, 110, 28);
    ledge(120, 530, 190, 34, 44);
}

void boatBones() {
    WITH(at(1130, 420, 1, -6)) {
        spot(0, 4, 140, 18, SHADE, .6);
        for (const double x : range(-84, 100, 30))
            tube(path("M{} 0q-20 -24 -8 {}", x, -62 - jit(12)), tone(DRIFT, -.35), 7);
        WITH(formed("M-20 -30L0 -22L-8 -44L40 -46L124 -70Q118 -10 80 4H-40L-26 -8L-48 -16Z", "#4890a0", 5))
            line("M-30 -16Q60 -14 118 -36M-10 -32Q60 -30 122 -54", "#204858", 1.4);
        tube("M-112 -50Q-104 2 -70 4H80Q120 -8 128 -84", DRIFT, 9);
    }
}

void moorings() {
    for (const auto& [x, y, height] : Rows<double, double, double>{{372, 440, 120}, {916, 430, 106}}) {
        spot(x, y, 30, 9, SHADE, .6);
        spar({x, y}, {x + 5, y - height}, 24, "#987058");
        form(ell(x + 5, y - height + 2, 12, 4), "#f0c090", 0, .7);
        lashing({x + 4, y - height + 26}, 24);
        barnacles({x - 10, y - 34, 20, 30}, 12, 3);
    }
    netting({{170, 196}, {326, 168}, {310, 236}, {190, 246}}, 14, "#d8b890", 12);
    chain({920, 352}, {1010, 400}, 9, "#885848", 20);
}

void poolLife() {
    lumber(props::coil, 970, 446, 52);
    glassFloat(152, 512, 12, TEAL);
    glassFloat(300, 206, 11, ORANGE);
    for (const auto& [x, y, r] : Rows<double, double, double>{
             {440, 506, 19}, {466, 522, 13}, {846, 490, 18}, {214, 420, 14}, {560, 424, 11}, {1110, 546, 17}})
        anemone(x, y, r, pick<Colour>({"#ff6890", "#58d8a8", "#ff9850"}));
    branchCoral(790, 434, 44, "#ff7868");
    tubeSponge(36, 404, 46, "#e8a040");
    for (const Point bed : Points{{330, 540}, {720, 566}, {1230, 500}})
        pebbles({bed.x - 40, bed.y - 10, 80, 24}, 26, "#484878", 6);
    spar({480, 590}, {660, 566}, 18, "#c8a890");
    spar({600, 574}, {636, 548}, 8, "#c8a890");
    put([] { rock(110, 110, false, "#785878"); }, 60, 700);
    put([] { rock(120, 120, false, "#785878"); }, 1230, 690);
    tidePool(641, 668, 250, 40);
    reefClump(250, 660, 66, CLIFF);
    reefClump(1040, 664, 72, CLIFF);
    reefClump(336, 452, 30, CLIFF);
}

SCENE(0, 3, "The Tide Pools") {
    for (const auto part : {skyAndSea, arch, shelves, boatBones, moorings, poolLife})
        scene.paint(part);

    const auto sunk = [&](const char* id, double x, double y, double size) -> Thing& {
        return scene.hide(id, x, y, size).tint("#28a0b0", .18).lying(.8);
    };
    scene.hide("nest", 76, 178, 52);
    scene.hide("feather", 150, 180, 46).turn(-10).lying();
    scene.hide("lizard", 280, 116, 62).turn(-36).hue(-50).lying(1);
    scene.hide("skull", 392, 82, 42).turn(-10).tint(CLIFF, .3);
    scene.hide("birdcage", 610, 96, 62).tint(OAK, .45).dangling();
    scene.hide("horseshoe", 716, 54, 36).turn(170).tint("#c07848", .3);
    scene.hide("snail", 930, 100, 42).turn(28).lying(1);
    scene.hide("lantern", 1054, 208, 54).turn(-5);
    scene.hide("spyglass", 1128, 210, 62).turn(-6).flip();
    scene.hide("butterfly", 1200, 140, 38).turn(20).hanging();
    scene.hide("jug", 1244, 306, 48).turn(8);
    scene.hide("hookHand", 1160, 304, 52).turn(-64);
    scene.hide("fishHook", 250, 196, 36).turn(14).hanging();
    scene.hide("sextant", 186, 284, 50).turn(-8);
    scene.hide("conch", 272, 284, 50);
    scene.hide("oar", 96, 386, 130).turn(-18);
    scene.hide("seagull", 378, 322, 56).flip();
    scene.hide("turtleShell", 474, 342, 50);
    scene.hide("toyBoat", 600, 352, 46).turn(-8).afloat();
    scene.paint([] { ripples(600, 349, 44, "#ffe0b8"); });
    scene.hide("anchor", 836, 348, 66).turn(-18).tint("#a05838", .25);
    scene.hide("strawHat", 924, 336, 54).turn(10).afloat();
    scene.hide("coconut", 1070, 416, 42).turn(-14);
    scene.hide("whistle", 1200, 444, 40).turn(10).lying(.9);
    scene.hide("frog", 280, 416, 38);
    sunk("key", 130, 422, 44).turn(12);
    sunk("eel", 540, 490, 88).turn(-6);
    sunk("jellyfish", 640, 474, 48).turn(14);
    sunk("pearls", 640, 520, 52);
    sunk("seahorse", 720, 506, 52).turn(24);
    sunk("coin", 790, 490, 26);
    scene.hide("bottle", 700, 412, 48).turn(74);
    scene.hide("crab", 340, 510, 56).turn(4);
    scene.hide("starfish", 452, 436, 38).turn(14).lying();
    scene.hide("oyster", 900, 500, 44);
    scene.hide("lobster", 1004, 506, 72).flip().lying(.8);
    scene.hide("octopus", 1180, 534, 66).flip();
    scene.hide("umbrella", 76, 534, 76).turn(-56);
    scene.hide("shell", 200, 534, 36).turn(20);

    scene.shadowFall = {0, 5};
    scene.light = [] {
        ambience("#ffe4d0", "#a090c8", {670, 320}, 860);
        pool(SUNSET.x, 250, 360, WHITE);
        pool(1100, 220, 190, "#ffe0a8", .8);
        pool(180, 260, 200, "#f0d0d0", .6);
    };
    scene.glow = [] {
        pool(SUNSET.x, SUNSET.y, 380, "#ff8838", .3);
        for (const double angle : {22, 58, 118, 152, 205, 330})
            shaft(SUNSET, SUNSET + polar(560, angle), 16, 170, "#ffb860", .15);
        pool(1054, 186, 56, "#ffb040", .3);
        motes({380, 280, 560, 160}, 30, "#ffe0b0");
    };
    scene.thumbnail = {350, 10, 600};
}

} // namespace
} // namespace art::scenes::cay
