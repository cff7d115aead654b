// The deck of a wreck at noon, looking aft. The ship is drawn level and then heeled over, with all that is aboard.

#include "scenes/castawayCay/Cay.h"

namespace art::scenes::cay {
namespace {

constexpr double HEEL = 7;
constexpr Point PIVOT{640, 380};
constexpr View VIEW{{640, 150}};
constexpr Colour DECK = "#d0a468", HULL = "#b8483a", TRIM = "#e8b040";

Point heeled(Point p) {
    return PIVOT + polar(dist(PIVOT, p), bearing(PIVOT, p) + HEEL);
}

void skyAndSea() {
    fill(rect(0, 0, WIDTH, 232), linear({"#1470d8", "#48b0f4", "#c8f0fc"}));
    cloud(60, 196, 260);
    cloud(200, 222, 280);
    cloud(1220, 176, 240);
    cloud(1080, 218, 280);
    cloud(900, 80, 200);
    wisps({0, 10, 1280, 100}, 6);
    ocean({0, 228, WIDTH, 530}, "#0868c0", "#20d8d0");
    crag({{1110, 330}, {1140, 250}, {1190, 196}, {1224, 250}, {1290, 236}, {1300, 350}}, "#8890a8", 44);
    surf({{1090, 332}, {1180, 346}, {1290, 352}}, 9);
    farBirds({980, 60, 260, 80}, 6);
}

void balustrade(Point a, Point b, double height, int missing) {
    const int count = dist(a, b) / 24;
    for (int i = 0; i <= count; ++i)
        if (i % missing != missing - 1)
            WITH(at(lerp(a, b, 1. * i / count), height / 50, jit(2)))
                form("M-4 0V-6Q-10 -14 -3 -28V-42L-5 -50H5L3 -42V-28Q10 -14 4 -6V0Z", BONE, 2, .8);
    timber(a - Point{8, height}, b + Point{8, -height}, 10, WOOD);
}

void stairs(double x, double lean) {
    fill(poly({{x - 44, 216}, {x + 44, 216}, {x + lean + 56, 392}, {x + lean - 50, 392}}), "#301828", .75);
    for (const double t : steps(5)) {
        const Point p = lerp(Point{x, 226}, Point{x + lean, 372}, t);
        VIEW.cuboid({p.x - 42 - t * 8, p.y, 84 + t * 16, 8}, 50, planks(DECK, 30, 400));
    }
    for (const double side : {-1, 1})
        timber({x + side * 44, 206}, {x + lean + side * 53, 394}, 10, OAK);
}

void sterncastle() {
    spar({742, 206}, {742, -60}, 20, WOOD);
    sailcloth("M748 10L930 60Q900 90 904 128L872 104L850 140L826 112L790 134L752 120Z", {748, 10}, CANVAS, 1);
    spar({736, 6}, {940, 62}, 8, OAK);
    cover({{280, 362}, {1000, 362}, {986, 208}, {294, 208}}, salvage(HULL, 22, 300, .06), -.05);
    for (const double x : {296, 440, 590, 712, 850, 984})
        timber({x, 210}, {x, 362}, 14, "#386878");
    for (const double x : {482, 748})
        window(
            archway({x, 246, 66, 72}),
            [x] {
                fill(rect(x, 240, 70, 80), linear({"#183858", "#58b0c8"}));
                for (const double k : range(-70, 70, 17))
                    line(path("M{} 246l72 72M{} 318l72 -72", x + k, x + k), TRIM, 1.2);
            },
            TRIM, 6);
    window(
        archway({608, 238, 86, 124}),
        [] {
            fill(rect(600, 230, 100, 140), linear({"#1c1428", "#483038"}));
            cover({{608, 362}, {640, 372}, {644, 240}, {608, 236}}, boards(OAK, 11));
        },
        TRIM, 8);
    fill(rect(290, 214, 700, 56), linear({{0, SHADE, .6}, {1, SHADE, 0}}));
    VIEW.cuboid({276, 202, 728, 15}, 120, planks(TRIM, 20, 900), planks(DECK, 20));
    balustrade({410, 202}, {566, 202}, 50, 5);
    balustrade({716, 202}, {870, 202}, 50, 4);
    timber({640, 200}, {640, 140}, 20, OAK);
    hangingWeed({{420, 216}, {470, 217}}, 26);
    hangingWeed({{800, 216}, {880, 217}}, 30);
    barnacles({860, 320, 130, 40}, 26);
}

void deck() {
    cover({{-330, 860}, {1610, 860}, {1000, 360}, {280, 360}}, upright(salvage(DECK, 44, 260, 0)), .1);
    fill("M280 360H1000L1030 386H250Z", linear({{0, SHADE, .45}, {1, SHADE, 0}}));
    stains({100, 380, 1100, 260}, 30, "#688848", 50, .22);
    stains({200, 380, 900, 260}, 16, WHITE, 60, .25);
    for (const double side : {-1, 1}) {
        const auto x = [=](double out) { return 640 + side * out; };
        const double rise = side < 0 ? 1 : .62;
        const Point farTop{x(356), 360 - 74 * rise}, nearTop{x(780), 700 - 240 * rise};
        cover({{x(360), 362}, {x(760), 690}, nearTop, farTop}, salvage(HULL, 30, 260, .1), side < 0 ? -.3 : 0);
        for (const double t : {.08, .27, .5, .78})
            timber(lerp(Point{x(360), 364}, Point{x(760), 692}, t), lerp(farTop, nearTop, t), 12 + t * 16, OAK);
        timber(farTop, nearTop, 17, WOOD);
    }
    weather("M290 208H990L1000 316L1420 550V860H-140V460L284 286Z", "#384830", .3);
    WITH(silhouette(2.5, .36, "#282058")) {
        fill("M420 492L484 490L600 640H510Z", INK);
        fill("M120 470L430 506L424 540L380 524L350 560L300 530L250 574L220 534L150 570L140 530L60 548Z", INK);
        fill("M280 362L330 372L-40 700L-120 690ZM280 360H1000L1026 392H250Z", INK);
        for (const double x : range(0, 160, 40))
            line(path("M{} 600l110 130M-40 {}h280", x, 590 + x * .7), INK, 4);
    }
    stairs(346, -22);
    stairs(934, 22);
    hangingWeed({{60, 388}, {130, 358}}, 50);
    hangingWeed({{1060, 348}, {1130, 386}}, 40);
    barnacles({-20, 500, 110, 70}, 40, 5);
}

void hatch() {
    const Box front{640, 500, 230, 22};
    VIEW.shadowUnder(front, 260);
    VIEW.cuboid(front, 260, planks(OAK, 30, 500));
    WITH(VIEW.seen()) {
        const Patch top =
            quad(View::vec(650, 500, 14), View::vec(860, 500, 14), View::vec(860, 500, 245), View::vec(650, 500, 245));
        for (const double u : range(0, .99, .1))
            for (const double v : range(0, .99, .2))
                fill(top.cell(u + .018, v + .035, u + .082, v + .165, 1), "#241420");
    }
}

void mainmast() {
    spot(470, 500, 90, 24, SHADE, .6);
    form(ell(452, 492, 52, 17), OAK, 4);
    WITH(formed("M424 492L430 110L440 76L448 104L458 52L466 96L474 82L480 492Q452 504 424 492Z", WOOD, 0, 1,
                linear({tone(WOOD, .1), tone(WOOD, .45), WOOD, tone(WOOD, -.55)}, {1, 0})))
        for (int streak = 0; streak < 50; ++streak) {
            const Point p{rnd(426, 478), rnd(50, 480)};
            fill(lens(p, p + Point{0, rnd(30, 90)}, 1.4), OAK, .45);
        }
    for (const double y : {150, 262, 462})
        tube(path("M427 {}q26 9 51 0", y), "#6a7084", 7, .8, BUTT);
    lashing({452, 404}, 54, 90, 6);
    sailcloth(
        "M96 74L424 132Q400 160 396 196L366 170L338 200L300 168L262 214L236 176L186 232L170 184L116 206Q122 130 96 74Z",
        {110, 80}, CANVAS, 3);
    cord({210, 96}, {222, 204});
    spar({60, 66}, {590, 158}, 16, WOOD);
    lashing({452, 134}, 22, 10, 5);
    for (const double x : {130, 210, 290, 370})
        lashing({x, 66 + (x - 60) * .174}, 17, 10, 1);
}

void shrouds() {
    const auto knot = [](double u, double v) {
        return lerp(lerp(Point{-30, 420}, Point{170, 336}, u), Point{150 + u * 40, -120}, v);
    };
    for (const double v : range(.1, .95, .075))
        cord(knot(0, v), knot(1, v), 6, 1.8);
    for (const double u : steps(3)) {
        rope({knot(u, 0), knot(u, 1)}, 4.5, "#a88858");
        form(ell(knot(u, .03), 9), OAK, 2);
    }
}

void cargo() {
    cask(262, 520, 80, 92);
    VIEW.crate({1000, 432, 92, 66}, 90);
    cask(846, 392, 52, 60, "#a07848");
    VIEW.crate({506, 340, 62, 44}, 60, "#a89868");
    WITH(VIEW.seen()) {
        const Path hole =
            breach(quad(View::vec(190, 690), View::vec(290, 560), View::vec(520, 560), View::vec(490, 690)), 5);
        WITH(formed(hole, PINE, 0, 1, tone(PINE, -.25))) {
            WITH(at(0, 8))
                fill(hole, linear({"#180c20", "#106078"}));
            timber({180, 622}, {540, 622}, 16, tone(OAK, -.4));
        }
    }
    brokenPlank({590, 620}, {470, 584}, 24, DECK);
    lumber(props::coil, 552, 420, 64);
    lumber(props::sack, 800, 388, 48, 8);
    sailcloth("M-30 596L60 574L84 590L140 578L136 610L190 622L170 650L226 712L-40 760Z", {-20, 640});
    spar({-40, 590}, {230, 720}, 26, WOOD);
    floats({{660, 516}, {720, 540}, {800, 536}, {868, 512}}, 40);
    rope({{480, 410}, {500, 480}, {560, 550}, {680, 566}, {700, 594}, {640, 604}, {660, 570}, {800, 590}}, 7);
    for (const Point p : Points{{130, 540}, {880, 540}, {730, 610}, {420, 392}})
        litter({p.x - 26, p.y - 8, 52, 16}, 26, "#487838", 26, 5);
    litter({200, 400, 800, 220}, 50, "#588040", 18, 3);
    litter({380, 500, 200, 60}, 22, PINE, 14);
}

void floodwater() {
    const Points edge{{1290, 548}, {1180, 546}, {1100, 552}, {1010, 562}, {950, 584},
                      {860, 594},  {820, 630},  {720, 660},  {640, 760}};
    line(curve(edge), "#584830", 30, .22);
    const Draw deepening = [] {
        fill(rect(600, 500, 700, 260), linearBetween({900, 540}, {1040, 720}, {"#a0a0a0", WHITE}));
    };
    WITH(clipped(curve(edge) + "H1290Z"), masked(deepening))
        ocean({600, 490, 700, 270}, "#38e0d0", "#0890c8");
    surf(edge, 5);
    WITH(clipped("M1040 500h200v110q-100 24 -200 0z"), turned(-16, {1120, 600}))
        cask(1130, 660, 84, 100);
    ripples(1132, 618, 100);
    brokenPlank({900, 640}, {1030, 618}, 16, HULL);
}

SCENE(0, 2, "The Listing Wreck") {
    scene.paint(skyAndSea);
    for (const auto part : {sterncastle, deck, hatch, cargo, mainmast, shrouds})
        scene.paint([part] {
            WITH(turned(HEEL, PIVOT))
                part();
        });
    scene.paint(floodwater);

    const auto aboard = [&](const char* id, double x, double y, double size) -> Thing& {
        const Point p = heeled({x, y});
        return scene.hide(id, p.x, p.y, size).turn(HEEL);
    };
    aboard("helm", 640, 178, 92).afloat();
    aboard("pirateFlag", 712, 80, 70).flip().afloat();
    aboard("seagull", 820, 148, 50);
    aboard("seagull", 226, 306, 46).flip();
    aboard("lizard", 530, 150, 62).turn(10).lying(.8);
    aboard("nest", 372, 120, 48).turn(8);
    aboard("bell", 584, 218, 40).turn(-HEEL).hanging();
    aboard("lantern", 720, 220, 50).turn(-HEEL).hanging();
    aboard("spyglass", 936, 200, 60).turn(-6);
    aboard("tricorn", 452, 170, 62).turn(-16).hanging();
    aboard("dagger", 408, 280, 54).turn(12).dangling();
    aboard("skull", 668, 358, 38).tint(SHADE, .25);
    aboard("globe", 540, 338, 44);
    aboard("lifebuoy", 846, 228, 54).hanging();
    aboard("tankard", 848, 334, 34);
    aboard("teapot", 936, 290, 48);
    aboard("hourglass", 340, 270, 38);
    aboard("pistol", 326, 346, 54).turn(4);
    aboard("pulley", 222, 200, 48).turn(-HEEL).dangling();
    aboard("sock", 112, 244, 44).dangling();
    aboard("cannon", 150, 520, 116).flip();
    aboard("sextant", 262, 432, 50);
    aboard("bomb", 346, 540, 42);
    aboard("bucket", 366, 456, 54).turn(-6);
    aboard("cutlass", 576, 510, 96).turn(-24).lying(.7);
    aboard("compass", 622, 416, 36).lying();
    aboard("chart", 720, 468, 66).turn(-12).lying(.6);
    aboard("die", 812, 470, 26).turn(10);
    aboard("drum", 744, 392, 52).turn(-10);
    aboard("anchor", 934, 490, 88).turn(14);
    aboard("crab", 1036, 428, 46);
    aboard("starfish", 1132, 448, 36).turn(20).lying(1);
    aboard("key", 680, 500, 42).turn(-14).lying();
    aboard("mouse", 440, 534, 48);
    aboard("eyePatch", 452, 330, 42).hanging();
    scene.hide("trident", 1220, 446, 90).turn(16).afloat();
    scene.paint([] { ripples(1210, 444, 44); });
    scene.hide("bottle", 1130, 388, 46).turn(-60).afloat();
    scene.paint([] { ripples(1132, 384, 48); });

    scene.shadowFall = {2, 5};
    scene.light = [] { ambience(WHITE, "#b8bce4", {640, 300}, 900); };
    scene.glow = [] {
        pool(620, -60, 320, "#fff8e0", .5);
        for (const double x : {-260, -40, 230})
            shaft({620, -120}, {620 + x * 1.6, 440}, 10, 130, SUN, .12);
    };
    scene.thumbnail = {300, 10, 600};
}

} // namespace
} // namespace art::scenes::cay
