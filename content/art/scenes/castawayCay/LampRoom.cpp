// Mother Brine's lamp room at dusk: a round glass room with the great lens in its middle. A crown lies about, which she
// would rather not discuss.

#include "scenes/castawayCay/Cay.h"

namespace art::scenes::cay {
namespace {

constexpr View VIEW{{640, 230}};
constexpr Point LAMP{640, 206};
constexpr Colour FRAME = "#386868", PANEL = "#e8d8b8";

/// The round wall comes nearer towards the sides: the height at x of the level that is at y in the middle.
double onWall(double x, double y) {
    const double out = (x - 640) / 640;
    return 230 + (y - 230) * (1 + .5 * out * out);
}

Points course(double y) {
    Points points;
    for (const double x : range(-40, 1340, 40))
        points.push_back({x, onWall(x, y)});
    return points;
}

Patch band(double top, double bottom) {
    return Patch([=](double u, double v) {
        const double x = lerp(-20, 1300, u);
        return View::vec(x, onWall(x, lerp(bottom, top, v)));
    });
}

void dusk() {
    fill(rect(0, 0, WIDTH, 256), linear({"#141850", "#303080", "#8858a0", "#ff9878"}));
    stars({0, 20, WIDTH, 140}, 90);
    spot(200, 256, 380, 90, "#ffd080", .8);
    orb(1046, 120, 20, "#fff8e0", "#a8b0ff");
    wisps({0, 160, 1280, 70}, 12, "#ffb8b0", .45);
    cloud(380, 228, 220, "#e898b0", "#7858a8");
    cloud(900, 232, 260, "#a880c0", "#584898");
    ocean({0, 252, WIDTH, 160}, "#6058a8", "#203878", "#ffc0b0");
    farLand({70, 214, 300, 40}, "#483880", "#a868a0");
    farLand({1080, 226, 220, 28}, "#383078", "#6858a0");
    motes({150, 240, 130, 12}, 14, GOLD, 1.6);
    glitter({1000, 254, 90, 70}, "#d0d8ff");
}

void shell() {
    cover({{-700, 800}, {1980, 800}, {1180, 380}, {100, 380}}, upright(salvage("#b07848", 48, 300, 0)));
    WITH(VIEW.seen()) {
        boards(PANEL, 26)(band(322, 402).litAs(-.12));
        boards("#c86048", 44)(band(-40, 96).litAs(-.3));
    }
    line(poly(course(408), false), SHADE, 30, .2);
    line(poly(course(338), false), SHADE, 18, .22);
    tube(poly(course(400), false), FRAME, 12);
    line(poly(course(290), false), "#282850", 3);
    for (const double x : range(10, 1280, 28))
        line(path("M{} {}V{}", x, onWall(x, 290), onWall(x, 322)), "#282850", 1.6);
    for (const double x : {20, 170, 340, 530, 750, 940, 1110, 1260}) {
        const double top = onWall(x, 96), width = 10 + abs(x - 640) * .012;
        gleam(path("M{} {}l50 -60M{} {}l34 -40", x + 24, top + 110, x + 44, top + 112), 7, .07);
        tube(path("M{} {}V{}Q{} {} {} -60", x, onWall(x, 322), top, x, top - 70, lerp(x, 640, .4)), FRAME, width);
        for (const double y : range(top + 20, 310, 44))
            ball(x, y, 2, BRASS, .4);
    }
    tube(poly(course(96), false), FRAME, 17);
    dashed(poly(course(96), false), BRASS, 4, "0.1 26");
    WITH(VIEW.seen()) {
        painted("#d8a060")(band(314, 328).litAs(.25));
        painted(WOOD)(band(328, 335).litAs(-.25));
    }
    weather(poly(course(336), false) + "V760H-40Z", "#382030", .24);
    for (int braid = 0; braid < 12; ++braid) {
        const Colour c = std::array<Colour, 4>{"#386890", "#d8b878", "#a84048", "#b89060"}[braid % 4];
        fill(ell(640, 548 - braid, 340 - braid * 19, 100 - braid * 6), c, 1, tone(c, -.6), 1.2);
        dashed(ell(640, 547.5 - braid, 331 - braid * 19, 97 - braid * 6), tone(c, -.35), 4, "2 6", .7, BUTT);
    }
}

void floorShadows() {
    WITH(silhouette(6, .45, SHADE)) {
        fill("M100 540L280 536L200 640L-60 640L0 470Z", INK);
        fill("M340 520H430L380 580H250Z", INK);
        fill("M990 540H1260L1320 600H1040Z", INK);
        fill(ell(640, 540, 200, 50), INK);
    }
}

void gear(double x, double y, double r, Colour c) {
    const int teeth = r / 2.2;
    Points rim;
    for (int i = 0; i < teeth * 4; ++i)
        rim.push_back(Point{x, y} + polar(i % 4 < 2 ? r : r - 5, i * 90. / teeth));
    form(poly(rim), c, 2, .8);
    fill(dots(ring(x, y, r * .48, r * .48, 5), r * .17), "#281828");
    ball(x, y, r * .16, STEEL);
}

void pedestal() {
    spot(640, 520, 190, 44, SHADE, .7);
    const auto tier = [](double y, double r, double height, Colour c) {
        form(path("M{} {}v{}a{} {} 0 0 0 {} 0v{}Z", 640 - r, y, height, r, r * .2, 2 * r, -height), c, 2, 1, metal(c));
        form(ell(640, y, r, r * .2), tone(c, .15), 2, 1);
    };
    tier(490, 136, 20, FRAME);
    tier(368, 96, 116, "#488078");
    window(
        rect(584, 404, 112, 80, 14),
        [] {
            fill(rect(580, 400, 120, 90), "#281828");
            gear(612, 452, 32, BRASS);
            gear(664, 430, 25, "#c87040");
            gear(672, 474, 20, GOLD);
        },
        BRASS, 6);
    tier(350, 150, 12, BRASS);
    tier(322, 72, 22, BRASS);
}

void greatLens() {
    WITH(at(LAMP)) {
        tube("M0 -140V-220", BRASS, 26);
        const Path glass = "M-70 116C-126 70 -126 -70 -46 -132H46C126 -70 126 70 70 116Q0 132 -70 116Z";
        WITH(formed(glass, "#f8d880", 0, 1, radial({"#fffef0", "#ffe890", "#e8b058", "#68b0a0"}, {.5, .52}, .62))) {
            for (const double y : range(-128, 130, 12)) {
                const Path prism = path("M-120 {}Q0 {} 120 {}", y, y * 1.16, y);
                line(prism, "#a87830", 3.4, .45);
                WITH(at(0, -3))
                    line(prism, WHITE, 1.8, .7);
            }
            for (const double r : {66, 55, 44, 33, 21})
                fill(ell(0, 0, r), radial({{.6, WHITE}, {.86, "#fff0a8"}, {1, mix("#fff0a8", "#e09838", r / 66)}}), 1,
                     WHITE, 1);
        }
        tube(glass + "M-26 -132C-84 -70 -84 70 -42 122M26 -132C84 -70 84 70 42 122", BRASS, 5);
        shiny("M-54 -128Q-40 -164 0 -168Q40 -164 54 -128Q0 -138 -54 -128Z", BRASS);
        sparkle(0, 0, 70);
    }
}

void armchair() {
    const Colour c = "#a83858";
    WITH(at(190, 540)) {
        spot(0, 0, 140, 28, SHADE, .7);
        tube("M-74 -30l-6 30M74 -30l6 30", OAK, 13);
        WITH(formed("M-70 -70L-82 -186Q-80 -226 0 -230Q80 -226 82 -186L70 -70Z", c, 14))
            for (const Point p : Points{
                     {-40, -184}, {0, -190}, {40, -184}, {-20, -152}, {20, -152}, {-40, -120}, {0, -120}, {40, -120}}) {
                line(path("M{} {}l40 62m0 -62l-40 62", p.x - 20, p.y - 31), tone(c, -.5), 1.2, .5);
                ball(p, 3, GOLD, .5);
            }
        drape({{18, -230}, {24, -180}, {22, -130}}, {{66, -216}, {84, -176}, {80, -140}}, "#68a8b0", 4);
        form(rect(-80, -62, 160, 40, 8), tone(c, -.2), 5);
        form("M-60 -96H60L76 -66Q76 -52 60 -52H-60Q-76 -52 -76 -66Z", tone(c, .15), 7);
        for (const double side : {-1, 1})
            WITH(mirrored(side))
                form("M66 -26L68 -92C52 -128 112 -134 104 -98Q92 -84 92 -26Z", c, 7);
    }
}

void furniture() {
    VIEW.cabinet({820, 344, 116, 104}, 50, 2, "#487880");
    bookRow(828, 391, 50, 36);
    potRow(888, 443, 46, 32);
    VIEW.drawers({990, 420, 270, 122}, 210, 2, "#a86838");
    bookRow(1218, 404, 50, 48);
    potRow(1104, 392, 44, 30);
    lumber(props::sack, 322, 452, 60, -5);
    lumber([] { props::basket([] {}); }, 870, 506, 62);
    armchair();
    VIEW.table({330, 436, 104, 86}, 110, "#c88850");
    sailcloth("M362 414H450L436 438L430 462L384 450L336 464L332 438Z", {390, 420}, WHITE, 0);
    cask(484, 436, 60, 72, "#886858");
    for (const double x : {352, 372, 1180}) {
        const double y = onWall(x, 322);
        thicket({x - 18, y - 50, 36, 36}, LEAF, 14);
        flower(x + jit(8), y - 44, 6, "#ff5060");
        form(path("M{} {}h26l-4 20h-18z", x - 13, y - 20), "#c86840", 3, .8);
    }
    cord({180, 86}, {520, 102}, 26);
    cord({770, 102}, {1100, 86}, 22);
    for (const Point p : Points{{212, 96}, {330, 120}, {488, 108}, {808, 108}, {990, 112}})
        form(path("M{} {}h24l-11 28z", p.x - 12, p.y), pick<Colour>({RED, GOLD, BONE, TEAL}), 2, .7);
    cobweb({28, 42}, 60, 0);
    cobweb({176, 78}, 70, 0);
    line("M206 104v46", WHITE, .7, .6);
    for (const auto& [x, y, c] : Rows<double, double, Colour>{{1230, 170, TEAL}, {1150, 140, RED}, {54, 190, LEAF}}) {
        cord({x, onWall(x, 96)}, {x, y}, 0, 1.2);
        glassFloat(x, y, 13, c);
    }
}

void stairwell() {
    form(ell(1010, 660, 220, 70), OAK, 0, 2, radial({"#e89848", "#281828"}, {.3, .9}, .7));
    WITH(clipped(ell(1010, 660, 218, 68)))
        for (const double step : range(0, 8)) {
            const Point hub{1010, 740 - step * 9};
            const auto rim = [&](double angle) {
                return hub + Point{250 * std::cos(radians(angle)), 114 * std::sin(radians(angle))};
            };
            form(poly({hub, rim(340 - step * 22), rim(316 - step * 22)}), tone(WOOD, step * .11 - .6), 3, 1.4);
        }
    for (const double angle : range(190, 360, 16)) {
        const Point foot{1010 + 216 * std::cos(radians(angle)), 660 + 68 * std::sin(radians(angle))};
        tube(segment(foot, foot - Point{0, 40}), FRAME, 5);
    }
    tube("M794 620a216 68 0 0 1 432 0", BRASS, 8);

    VIEW.crate({-20, 590, 130, 120}, 90, "#a87848");
    potRow(0, 584, 130, 46);
    lumber(props::sack, 190, 690, 120, 6);
    lumber(props::coil, 320, 640, 110);
}

SCENE(0, 4, "The Lamp Room") {
    for (const auto part : {dusk, shell, floorShadows, pedestal, greatLens, furniture, stairwell})
        scene.paint(part);

    scene.hide("birdcage", 96, 54, 86).dangling();
    scene.hide("sock", 268, 110, 46).dangling();
    scene.hide("glove", 410, 120, 42).turn(175).dangling();
    scene.hide("key", 872, 114, 42).turn(90).dangling();
    scene.hide("bell", 1190, 54, 52).dangling();
    scene.hide("helm", 330, 6, 70).turn(10).hanging();
    scene.hide("cutlass", 480, 36, 100).turn(-6).hanging();
    scene.hide("pistol", 810, 36, 66).turn(8).hanging();
    scene.hide("trumpet", 930, 26, 72).turn(-10).hanging();
    scene.hide("medal", 1110, 170, 42).hanging();
    scene.hide("spider", 206, 142, 46).dangling();
    scene.hide("seagull", 440, 292, 52).tint("#5048a0", .2).afloat();
    scene.hide("butterfly", 776, 206, 34).turn(-24).hue(170).afloat();
    scene.hide("bottledShip", 74, 358, 70).turn(-6);
    scene.hide("crown", 160, 318, 46).turn(-14);
    scene.hide("comb", 296, 330, 40).turn(-4).lying(.8);
    scene.hide("cat", 192, 472, 88);
    scene.hide("yarn", 306, 536, 42);
    scene.hide("teapot", 396, 422, 48);
    scene.hide("teacup", 530, 358, 32);
    scene.hide("oilCan", 478, 368, 48);
    scene.hide("spectacles", 614, 376, 46).lying(.9);
    scene.hide("scissors", 744, 362, 44).turn(10).lying(.6);
    scene.hide("hourglass", 846, 338, 42);
    scene.hide("sextant", 906, 338, 46);
    scene.hide("apple", 908, 391, 26);
    scene.hide("mouse", 852, 442, 38);
    scene.hide("globe", 1004, 396, 62);
    scene.hide("quill", 1070, 410, 56);
    scene.hide("letter", 1140, 418, 44).turn(-14).lying(.6);
    scene.hide("candle", 1198, 416, 54);
    scene.hide("spyglass", 1082, 342, 66).turn(-4);
    scene.hide("padlock", 1126, 446, 32).hanging();
    scene.hide("broom", 782, 496, 112).turn(-12);
    scene.hide("drum", 942, 532, 56);
    scene.hide("fiddle", 50, 524, 92).turn(10);
    scene.hide("mousetrap", 470, 530, 50);
    scene.hide("hammer", 574, 526, 58).turn(80).lying(.8);

    scene.light = [] {
        ambience("#e8d0c8", "#8078b8", {640, 280}, 860);
        pool(LAMP.x, LAMP.y + 60, 400, "#fff8e0");
        pool(1170, 390, 190);
        pool(200, 420, 190, "#ffe0c0", .6);
    };
    scene.glow = [] {
        shaft(LAMP, {-700, 120}, 70, 330, "#ffe080", .5);
        shaft(LAMP, {1900, 170}, 70, 260, "#ffe080", .34);
        pool(LAMP.x, LAMP.y, 250, "#ffb850", .3);
        pool(1196, 372, 60, "#ffb040", .35);
        motes({360, 100, 560, 260}, 50);
    };
    scene.thumbnail = {370, 20, 540};
}

} // namespace
} // namespace art::scenes::cay
