// The deck of a wreck at noon, looking aft. The ship is drawn level and then heeled over, with all that is aboard.

#include "scenes/stage/Stage.h"

namespace art::scenes::cay {
namespace {

// The angle and PIVOT belong together. Everything fixed to the ship has to use both, or it would
// drift off the deck.
constexpr double HEEL = 7;
constexpr Point PIVOT{640, 380};
constexpr View VIEW{{640, 150}};
constexpr Colour DECK = "#d0a468", HULL = "#b8483a", TRIM = "#e8b040";

// Turns a point about PIVOT as the painted ship is turned, keeping its distance. With y growing
// downwards a positive angle lowers the right side: (740, 380) goes to about (739, 392).
Point heeled(Point p) {
    return PIVOT + polar(dist(PIVOT, p), bearing(PIVOT, p) + HEEL);
}

void skyAndSea() {
    // The sky ends at 232 and the sea begins at 228, so they overlap. Both are painted without the
    // heel, since the level horizon is what makes the ship look tilted.
    fill(rect(0, 0, WIDTH, 232), linear({"#1470d8", "#48b0f4", "#c8f0fc"}));
    cloud(60, 196, 260);
    cloud(200, 222, 280);
    cloud(1220, 176, 240);
    cloud(1080, 218, 280);
    cloud(900, 80, 200);
    wisps({0, 10, 1280, 100}, 6);
    ocean({0, 228, WIDTH, 530}, "#0868c0", "#20d8d0");
    crag({{1150, 420}, {1170, 360}, {1220, 320}, {1290, 300}, {1300, 440}}, "#8890a8", 44);
    surf({{1130, 420}, {1210, 438}, {1290, 446}}, 9);
    farBirds({980, 60, 260, 80}, 6);
}

void balustrade(Point a, Point b, double height, int missing) {
    // The count is cut to a whole number: a rail of 156 gives 6.5, so 6 gaps of 26 each. The ends
    // have to be at least 24 apart, or the count is 0 and the position below divides by it.
    const int count = dist(a, b) / 24;
    // Both ends get a baluster, hence the <=. One in every group of missing is left out, the last:
    // with 5 that is number 4. The value has to be at least 1, and 1 itself would remove them all.
    for (int i = 0; i <= count; ++i)
        if (i % missing != missing - 1)
            WITH(at(lerp(a, b, 1. * i / count), height / 50, jit(2)))
                form("M-4 0V-6Q-10 -14 -3 -28V-42L-5 -50H5L3 -42V-28Q10 -14 4 -6V0Z", BONE, 2, .8);
    // The handrail goes on last, covers the tops of the balusters and sticks out by 8 at each end.
    timber(a - Point{8, height}, b + Point{8, -height}, 10, WOOD);
}

void stairs(double x, double lean) {
    // The dark shape closes the space beneath the treads, which would otherwise show the deck
    // between them.
    fill(poly({{x - 44, 216}, {x + 44, 216}, {x + lean + 56, 392}, {x + lean - 50, 392}}), "#301828", .75);
    for (const double t : steps(5)) {
        // Treads go from the top down, so each nearer one overlaps the one behind. They also widen
        // from 84 to 100 as they approach. lean moves the foot sideways.
        const Point p = lerp(Point{x, 226}, Point{x + lean, 372}, t);
        VIEW.cuboid({p.x - 42 - t * 8, p.y, 84 + t * 16, 8}, 50, planks(DECK, 30, 400));
    }
    for (const double side : {-1, 1})
        timber({x + side * 44, 206}, {x + lean + side * 53, 394}, 10, OAK);
}

void sterncastle() {
    // Mast and sail stand behind the sterncastle, so they come before its wall.
    spar({742, 206}, {742, -60}, 20, WOOD);
    sailcloth("M748 10L930 60Q900 90 904 128L872 104L850 140L826 112L790 134L752 120Z", {748, 10}, CANVAS, 1);
    spar({736, 6}, {940, 62}, 8, OAK);
    clad({{280, 362}, {1000, 362}, {986, 208}, {294, 208}}, salvage(HULL, 22, 300, .06), -.05);
    for (const double x : {296, 440, 590, 712, 850, 984})
        timber({x, 210}, {x, 362}, 14, "#386878");
    // Both windows are the same drawing, so x has to be handed on to the lambda. The backdrop of
    // 70 by 80 is a little larger than the opening of 66 by 72.
    for (const double x : {482, 748})
        window(
            archway({x, 246, 66, 72}),
            [x] {
                fill(rect(x, 240, 70, 80), linear({"#183858", "#58b0c8"}));
                // Each pair of diagonals is 72 across. They start from 70 left of the window so
                // that the lattice also fills its left corners.
                for (const double k : range(-70, 70, 17))
                    line(path("M{} 246l72 72M{} 318l72 -72", x + k, x + k), TRIM, 1.2);
            },
            TRIM, 6);
    window(
        archway({608, 238, 86, 124}),
        [] {
            fill(rect(600, 230, 100, 140), linear({"#1c1428", "#483038"}));
            // The leaf takes up the first 32 to 36 of an opening 86 wide and leaves the rest dark,
            // so the door stands ajar.
            clad({{608, 362}, {640, 372}, {644, 240}, {608, 236}}, boards(OAK, 11));
        },
        TRIM, 8);
    fill(rect(290, 214, 700, 56), linear({{0, SHADE, .6}, {1, SHADE, 0}}));
    // The upper deck covers the top of the wall and the start of the shade just painted below it.
    // What stands on it has its baseline at about 198 to 202.
    VIEW.cuboid({276, 202, 728, 15}, 120, planks(TRIM, 20, 900), planks(DECK, 20));
    oddments(480, 198, 90, 56);
    cask(790, 198, 50, 60, OAK);
    bale({820, 158, 60, 40});
    oddments(950, 200, 44, 50);
    pennants({{744, 20}, {600, 70}, {470, 84}}, 20);
    balustrade({410, 202}, {566, 202}, 50, 5);
    balustrade({716, 202}, {870, 202}, 50, 4);
    timber({640, 200}, {640, 140}, 20, OAK);
    hangingWeed({{420, 216}, {470, 217}}, 26);
    hangingWeed({{800, 216}, {880, 217}}, 30);
    barnacles({860, 320, 130, 40}, 26);
}

void deck() {
    // The planking runs far beyond the sides and down to 860, because the heel turns it about
    // PIVOT and a tighter shape would leave a bare corner.
    clad({{-330, 860}, {1610, 860}, {1000, 360}, {280, 360}}, upright(salvage(DECK, 44, 260, 0)), .1);
    fill("M280 360H1000L1030 386H250Z", linear({{0, SHADE, .45}, {1, SHADE, 0}}));
    stains({100, 380, 1100, 260}, 30, "#688848", 50, .22);
    stains({200, 380, 900, 260}, 16, WHITE, 60, .25);
    // Both bulwarks come from the same numbers, mirrored about x 640 by side: an offset of 356
    // gives 284 on the left and 996 on the right.
    for (const double side : {-1, 1}) {
        const auto x = [=](double out) { return 640 + side * out; };
        // The right bulwark has .62 of the height, so more of the sea shows over it. Its far top
        // is at about 314, against 286 on the left.
        const double rise = side < 0 ? 1 : .62;
        const Point farTop{x(356), 360 - 74 * rise}, nearTop{x(780), 700 - 240 * rise};
        clad({{x(360), 362}, {x(760), 690}, nearTop, farTop}, salvage(HULL, 30, 260, .1), side < 0 ? -.3 : 0);
        // The posts are spaced more widely and grow thicker as they come nearer, from about 13 at
        // t .08 to 24 at .78.
        for (const double t : {.08, .27, .5, .78})
            timber(lerp(Point{x(360), 364}, Point{x(760), 692}, t), lerp(farTop, nearTop, t), 12 + t * 16, OAK);
        timber(farTop, nearTop, 17, WOOD);
    }
    weather("M290 208H990L1000 316L1420 550V860H-140V460L284 286Z", "#384830", .3);
    // Ink gives the shapes here, while the silhouette sets their colour and strength. They are the
    // shadows of the mast, the torn sail, the bulwark with the sterncastle, and the shrouds.
    // Painted with the deck, they lie beneath the cargo that follows.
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
    // The shadow has to be painted before the block, which then covers the part beneath itself.
    VIEW.shadowUnder(front, 260);
    VIEW.cuboid(front, 260, planks(OAK, 30, 500));
    WITH(VIEW.seen()) {
        // The grating is laid out on the top face, 10 in from either side and between depths 14
        // and 245 of 260, which leaves a solid rim. Cells are given as fractions of this patch, so
        // they follow its perspective.
        const Patch top =
            quad(View::vec(650, 500, 14), View::vec(860, 500, 14), View::vec(860, 500, 245), View::vec(650, 500, 245));
        // Ten by five cells. Each hole takes .064 of a step of .1 and .13 of a step of .2, and
        // what remains forms the bars. The limit of .99 keeps rounding from adding a row outside
        // the patch.
        for (const double u : range(0, .99, .1))
            for (const double v : range(0, .99, .2))
                fill(top.cell(u + .018, v + .035, u + .082, v + .165, 1), "#241420");
    }
}

void mainmast() {
    spot(470, 500, 90, 24, SHADE, .6);
    form(ell(452, 492, 52, 17), OAK, 4);
    // The upper edge zigzags between y 52 and 110, which makes this a splintered stump. The ring
    // at its foot is painted first, so the mast stands in it.
    WITH(formed("M424 492L430 110L440 76L448 104L458 52L466 96L474 82L480 492Q452 504 424 492Z", WOOD, 0, 1,
                linear({tone(WOOD, .1), tone(WOOD, .45), WOOD, tone(WOOD, -.55)}, {1, 0})))
        for (int streak = 0; streak < 50; ++streak) {
            const Point p{rnd(426, 478), rnd(50, 480)};
            fill(lens(p, p + Point{0, rnd(30, 90)}, 1.4), OAK, .45);
        }
    // Each band sags a little in the middle, which follows the roundness of the mast.
    for (const double y : {150, 262, 462})
        tube(path("M427 {}q26 9 51 0", y), "#6a7084", 7, .8, BUTT);
    lashing({452, 404}, 54, 90, 6);
    // The sail hangs in front of the mast and so comes after it. The spar is painted later still
    // and covers the sail's upper edge.
    sailcloth(
        "M96 74L424 132Q400 160 396 196L366 170L338 200L300 168L262 214L236 176L186 232L170 184L116 206Q122 130 96 74Z",
        {110, 80}, CANVAS, 3);
    cord({210, 96}, {222, 204});
    spar({60, 66}, {590, 158}, 16, WOOD);
    lashing({452, 134}, 22, 10, 5);
    // .174 is the slope of the spar, (158 - 66) / (590 - 60), so each lashing lands on it: x 130
    // gives a y of about 78. A spar moved elsewhere needs a new slope here.
    for (const double x : {130, 210, 290, 370})
        lashing({x, 66 + (x - 60) * .174}, 17, 10, 1);
}

void shrouds() {
    // Maps u across and v upwards. The foot runs from (-30, 420) to (170, 336), while the top is
    // 40 wide at y -120, so the ropes draw together. Rungs and ropes use the same mapping and
    // therefore meet.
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

void capstan(double x, double y) {
    spot(x + 6, y - 4, 66, 18, SHADE, .6);
    WITH(at(x, y)) {
        form(ell(0, -6, 46, 13), OAK, 3);
        WITH(formed("M-38 -8Q-22 -36 -28 -68H28Q22 -36 38 -8Q0 4 -38 -8Z", HULL, 8))
            line("M-22 0Q-12 -36 -16 -68M0 0V-68M22 0Q12 -36 16 -68", tone(HULL, -.6), 3);
        lashing({0, -34}, 54, 90, 3);
        // The bar goes on before the drum head, which covers its middle, so it seems to pass
        // through.
        spar({-70, -64}, {66, -82}, 8, PINE);
        // The rim's lower edge is half an ellipse of 40 by 11, the same size as the lid painted
        // next, so the two fit together.
        form("M-40 -82v14a40 11 0 0 0 80 0v-14z", TRIM, 3);
        form(ell(0, -82, 40, 11), WOOD, 2);
    }
}

/// What was being swung ashore when she struck.
void derrick() {
    spar({1040, 420}, {1190, 96}, 17, WOOD);
    twine({{1186, 104}, {1080, 116}, {972, 100}});
    lashing({1182, 112}, 18, 116);
    rope({{1184, 108}, {1192, 170}}, 4);
    bale({1140, 232, 66, 46});
    cask(1222, 278, 46, 60);
    oddments(1160, 232, 44, 30);
    // The net goes over the goods and is clipped to the outline of the bag. The rope after it
    // follows nearly the same outline and hides the cut edge.
    WITH(clipped("M1192 166Q1110 240 1136 284Q1196 298 1248 282Q1268 230 1192 166Z"))
        netting({{1110, 150}, {1270, 150}, {1270, 300}, {1110, 300}}, 18, HEMP, 0);
    rope({{1192, 166}, {1140, 226}, {1136, 282}, {1196, 292}, {1248, 280}, {1244, 222}, {1192, 166}}, 3.4);
}

void deckLoad() {
    netting({{60, 396}, {250, 312}, {256, 372}, {70, 470}}, 15, HEMP, 10);
    // The load runs roughly from the foot of the sterncastle towards the viewer, so that later
    // goods overlap earlier ones.
    VIEW.crate({214, 366, 66, 52}, 50, "#b88858");
    bale({150, 418, 76, 50});
    grainSack(240, 368, 52, -8);
    VIEW.crate({498, 330, 80, 58}, 60, "#a89868");
    cask(850, 396, 60, 68, "#a07848");
    grainSack(796, 392, 62, 8);
    bale({714, 352, 64, 42});
    teaChest(VIEW, {326, 420, 88, 60}, 70, "#38806c", "TEA");
    ropeHeap(326, 226, 46);
    cordage(590, 284, 56);
    teaChest(VIEW, {760, 424, 92, 60}, 70, "#3868a8", "SALT");
    carpetRoll({660, 440}, {756, 424}, 24, PLUM);
    rags(704, 486, 110, "#d85848");
    capstan(574, 490);
    VIEW.crate({984, 424, 104, 76}, 90);
    netHeap(930, 496, 120);
    cask(270, 526, 84, 92);
    ropeHeap(356, 552, 84);
}

void cargo() {
    WITH(VIEW.seen()) {
        const Path hole =
            breach(quad(View::vec(190, 690), View::vec(290, 560), View::vec(520, 560), View::vec(490, 690)), 5);
        WITH(formed(hole, PINE, 0, 1, tone(PINE, -.25))) {
            // Shifting the dark fill 8 down leaves a strip of raw pine at the far edge, the
            // thickness of the deck. The beam is painted afterwards and crosses the hole.
            WITH(at(0, 8))
                fill(hole, linear({"#180c20", "#106078"}));
            timber({180, 622}, {540, 622}, 16, tone(OAK, -.4));
        }
    }
    brokenPlank({590, 620}, {470, 584}, 24, DECK);
    sailcloth("M-30 596L60 574L84 590L140 578L136 610L190 622L170 650L226 712L-40 760Z", {-20, 640});
    spar({-40, 590}, {230, 720}, 26, WOOD);
    floats({{660, 516}, {720, 540}, {800, 536}, {868, 512}}, 40);
    rope({{480, 410}, {500, 480}, {560, 550}, {680, 566}, {700, 594}, {640, 604}, {660, 570}, {800, 590}}, 7);
    for (const Point p : Points{{130, 540}, {880, 540}, {730, 610}, {420, 392}})
        wrack(p.x, p.y, 70);
    litter({200, 400, 800, 220}, 50, "#588040", 18, 3);
    litter({380, 500, 200, 60}, 22, PINE, 14);
    teaChest(VIEW, {170, 700, 150, 110}, 110, HULL, "RUM");
    tun({380, 746}, 58);
    grainSack(484, 786, 130, 10);
    netHeap(610, 736, 170, "#c8a870");
    marker(560, 720, 120, BLUE, 24);
}

void floodwater() {
    const Points edge{{1290, 548}, {1180, 546}, {1100, 552}, {1010, 562}, {950, 584},
                      {860, 594},  {820, 630},  {720, 660},  {640, 760}};
    // This dark band is 30 wide and centred on the waterline. The water covers its inner half, and
    // the outer half remains as wet planking.
    line(curve(edge), "#584830", 30, .22);
    // A mask for the water: grey near the edge lets the deck show through, and white further down
    // makes it opaque.
    const Draw deepening = [] {
        fill(rect(600, 500, 700, 260), linearBetween({900, 540}, {1040, 720}, {"#a0a0a0", WHITE}));
    };
    // The curve ends at (640, 760). H1290Z leads along the bottom and back up to its start, so the
    // water fills the lower right corner.
    WITH(clipped(curve(edge) + "H1290Z"), masked(deepening))
        ocean({600, 490, 700, 270}, "#38e0d0", "#0890c8");
    surf(edge, 5);
    // The clip is set before the turn and so stays level. It ends at y 610, about 12 lower in the
    // middle, and cuts off the part of the cask that is under water. The ripples hide the cut.
    WITH(clipped("M1040 500h200v110q-100 24 -200 0z"), turned(-16, {1120, 600}))
        cask(1130, 660, 84, 100);
    ripples(1132, 618, 100);
    brokenPlank({900, 640}, {1030, 618}, 16, HULL);
    shoal({860, 680, 200, 50}, 14, "#0868a0", 22);
    reefClump(1210, 730, 84, STONE);
    ripples(1210, 750, 170);
}

SCENE(0, 2, "The Listing Wreck") {
    scene.paint(skyAndSea);
    scene.paint(derrick);
    // These parts are written for a level ship and heeled here as a group. part is captured by
    // copy, because the loop variable changes with each round.
    for (const auto part : {sterncastle, deck, hatch, deckLoad, cargo, mainmast, shrouds})
        scene.paint([part] {
            WITH(turned(HEEL, PIVOT))
                part();
        });
    // The water is painted without the heel and after the ship, so its surface stays level and
    // covers the low side of the deck.
    scene.paint(floodwater);

    // Takes a position on the level ship. The thing needs both steps: heeled finds where the spot
    // ends up, and turn tilts the thing to match. The helm at (640, 184) comes to about (664,
    // 185).
    const auto aboard = [&](const char* id, double x, double y, double size) -> Thing& {
        const Point p = heeled({x, y});
        return scene.hide(id, p.x, p.y, size).turn(HEEL);
    };
    // Paints over things already hidden, in the same level coordinates as aboard, so a net or weed
    // stays in place against the thing it covers.
    const auto inFront = [&](Draw draw) {
        scene.paint([=] {
            WITH(turned(HEEL, PIVOT))
                draw();
        });
    };
    aboard("helm", 640, 184, 104).afloat();
    aboard("pirateFlag", 708, 68, 70).flip().afloat();
    aboard("seagull", 838, 150, 56);
    aboard("seagull", 226, 306, 54).flip();
    aboard("lizard", 530, 152, 70).turn(10).lying(.8);
    aboard("nest", 372, 120, 58).turn(8);
    // Turning by -HEEL takes back the tilt given by aboard. Bell, lantern and pulley hang freely,
    // so they stay plumb while the ship leans.
    aboard("bell", 578, 216, 48).turn(-HEEL).hanging();
    aboard("lantern", 720, 220, 60).turn(-HEEL).hanging();
    aboard("spyglass", 926, 200, 70).turn(-12);
    aboard("tricorn", 452, 170, 72).turn(-16).hanging();
    aboard("dagger", 406, 274, 62).turn(12).dangling();
    aboard("skull", 662, 360, 46).tint(SHADE, .2);
    aboard("globe", 534, 330, 56);
    aboard("lifebuoy", 846, 220, 56).hanging();
    aboard("tankard", 850, 332, 42);
    aboard("teapot", 936, 290, 56);
    aboard("hourglass", 336, 286, 44);
    aboard("pistol", 316, 346, 62).turn(4);
    aboard("pulley", 222, 196, 52).turn(-HEEL).dangling();
    aboard("sock", 112, 244, 54).dangling();
    aboard("cannon", 146, 540, 136).flip();
    aboard("sextant", 272, 438, 58);
    aboard("bomb", 356, 538, 50);
    aboard("bucket", 372, 420, 56).turn(-6);
    aboard("cutlass", 520, 510, 104).turn(64);
    aboard("compass", 570, 412, 42).lying();
    aboard("chart", 690, 482, 74).turn(-12).lying(.6);
    aboard("die", 822, 422, 30).turn(10);
    aboard("drum", 746, 356, 58).turn(-10);
    aboard("anchor", 922, 486, 96).turn(14);
    aboard("crab", 1020, 420, 56);
    aboard("starfish", 1128, 448, 44).turn(20).lying(1);
    aboard("key", 786, 500, 48).turn(-4).lying();
    aboard("mouse", 438, 536, 54);
    aboard("eyePatch", 452, 322, 50).hanging();
    // The trident is on the rock in the sea and not on the ship, so it is placed directly and
    // keeps clear of the heel. So is its weed below.
    scene.hide("trident", 1226, 406, 104).turn(14).lying(1);
    aboard("bottle", 630, 504, 58).turn(8);
    inFront([] { netHeap(950, 496, 80); });
    inFront([] { wrack(700, 490, 40); });
    inFront([] { rope({{326, 528}, {356, 538}, {388, 528}}, 7); });
    scene.paint([] { wrack(1214, 404, 50); });

    scene.shadowFall = {2, 5};
    scene.light = [] { ambience(WHITE, "#a0a4d8", {640, 300}, 900); };
    scene.glow = [] {
        pool(620, -60, 320, "#fff8e0", .5);
        // The shafts share a start above the picture and spread out below: they end at x 204, 556
        // and 988.
        for (const double x : {-260, -40, 230})
            shaft({620, -120}, {620 + x * 1.6, 440}, 10, 130, SUN, .12);
    };
    scene.thumbnail = {300, 10, 600};
}

} // namespace
} // namespace art::scenes::cay
