// The market square at noon: two stalls under their awnings, and between them the fountain that names the town.

#include "scenes/portTankard/Port.h"

namespace art::scenes::port {
namespace {

constexpr View VIEW{{640, 270}};
constexpr Colour MARBLE = "#d8d0c0", WATER = "#58d0e0";

void street() {
    fill(rect(0, 0, WIDTH, 380), linear({"#2890e8", "#90d8f8", "#f0f8e8"}));
    cloud(560, 120, 260);
    cloud(800, 70, 190);
    // Haze fades with nearness: .4 on the far shore and terraces, .16 on the two small houses,
    // none on the rest.
    WITH(tinted("#c8e4f4", .4)) {
        farLand({440, 130, 420, 150}, "#48987c", "#c8e4e0");
        // Lower rows are nearer, so they are larger, from 23.6 to 34.2, and are painted later to
        // cover the feet of the row behind.
        for (const double y : {236, 270, 304, 342})
            terrace({500, y}, {800, y}, y * .1);
    }
    cobbles({0, 346, WIDTH, 410}, "#e0c8a0", 13, 60);
    WITH(tinted("#d0e4f4", .16)) {
        house(742, 356, .8, {.width = 100, .wall = "#f8d070", .roof = "#c84c38", .gabled = false});
        house(516, 358, .86, {.width = 104, .wall = "#c0e0d8", .roof = ORANGE, .shutters = RED, .lean = .02});
    }
    // From here the houses grow from 1.08 to 1.5 and each one may overlap those before it. Those
    // on the left have a positive lean and those on the right a negative one, so both sides tip
    // towards the square.
    house(858, 366, 1.08, {.width = 120, .wall = "#f8b8a0", .roof = BLUE, .shutters = "#3c8858", .lean = -.02});
    house(392, 368, 1.1, {.width = 126, .roof = "#e05830", .shutters = BLUE, .gabled = false, .lean = .015});
    house(1030, 376, 1.3, {.width = 140, .roof = "#e05830", .shutters = RED, .gabled = false, .lean = -.01});
    house(220, 378, 1.32, {.width = 130, .wall = "#f8d888", .roof = TEAL, .lean = .02});
    house(1226, 390, 1.5, {.width = 130, .wall = "#b8d8e8", .roof = RED, .shutters = ORANGE, .lean = -.02});
    house(40, 390, 1.5, {.width = 120, .wall = "#f0b0a8", .roof = BLUE, .lean = .02});
    pennants({{300, 40}, {470, 92}, {660, 96}, {820, 70}, {960, 14}}, 20);
    // The washing below is placed by hand along this line, as is the sock in the scene. If the
    // line moves, their heights have to move as well.
    twine({{440, 132}, {620, 160}, {800, 140}}, 1.4);
    hungCloth({478, 139}, {508, 145}, 34, WHITE);
    hungCloth({566, 154}, {596, 158}, 30, "#f8a8b8");
    hungCloth({668, 158}, {700, 155}, 32, "#f8e088");
    stains({0, 400, WIDTH, 330}, 16, "#a07848", 80, .22);
    litter({0, 400, WIDTH, 300}, 190, STRAW, 16, 1.8);
    litter({100, 500, 500, 170}, 26, LEAF, 16, 7);
    // Ground shadows for the two stalls and the fountain. They belong to the street so that the
    // things casting them are painted on top.
    WITH(silhouette(2.5, .36, "#40387c")) {
        fill("M0 380H440L500 520L470 590H0Z", INK);
        fill("M860 380H1280V580H900L850 500Z", INK);
        fill(ell(680, 486, 160, 36), INK);
    }
}

void fountain() {
    // Only the far side of the rim and the water are made here. The near wall is left to
    // basinFront(), so that the scene can set the duck and the boat in between.
    fill(ell(640, 434, 146, 30), tone(MARBLE, -.3), 1, ink(MARBLE));
    WITH(formed(ell(640, 437, 132, 23), WATER, 0, .6, linear({"#2890b8", WATER})))
        for (const double r : {50, 74, 100})
            dashed(ell(640, 440, r, r * .17), WHITE, 1.4, "24 8", .7);
    clad(Box{612, 340, 56, 100}, stones(MARBLE, 19), .1);
    fill(rect(652, 340, 16, 100), SHADE, .25);
    // The bowl hides the top of the column. Its upper edge runs from 556 to 724, which is exactly
    // the width of the water ellipse drawn next.
    form("M556 322Q640 392 724 322Z", MARBLE, 8);
    fill(ell(640, 322, 84, 11), WATER, 1, tone(MARBLE, .3), 5);
    WITH(at(636, 322)) {
        const Colour bronze = "#58a898";
        // The handle comes before the body, which covers both of its ends.
        tube("M32 -76C76 -84 70 -18 34 -24", bronze, 11);
        shiny("M-33 -90H33L40 -2Q0 8 -40 -2Z", bronze);
        tube("M-34 -72Q0 -64 34 -72M-39 -14Q0 -5 39 -14", BRASS, 5, .8, BUTT);
        put([] { props::emblem(BRASS); }, 0, -40, .6);
        form(dots({{-28, -92}, {-12, -101}, {8, -103}, {26, -94}, {0, -88}, {-18, -84}}, 13), "#e8fcff", 2, .5);
    }
    for (const double side : {-1, 1})
        WITH(at(638, 0), mirrored(side))
            for (const char* jet : {"M20 220Q56 190 62 320", "M78 326Q100 330 102 436", "M44 332Q52 350 52 446"}) {
                line(jet, "#b0f0ff", 5, .55);
                dashed(jet, WHITE, 2, "14 5 4 6", .9);
            }
}

void basinFront() {
    // The near half of an ellipse: u runs from x = 492 to 788 and v from the ground up to the rim.
    // At the middle the wall reaches from y = 506 up to 466, and its ends meet the far rim that
    // fountain() drew.
    const Patch side([](double u, double v) {
        return View::vec(640 - 148 * std::cos(PI * u), 476 - 40 * v + 30 * std::sin(PI * u));
    });
    WITH(VIEW.seen()) {
        stones(MARBLE, 20)(side.litAs(-.05));
        // The shade starts 30 percent along and deepens to the right, which makes the wall look
        // round.
        fill(side.cell(), linear({{.3, SHADE, 0}, {1, SHADE, .45}}, {1, 0}));
        tube(side.row(1), tone(MARBLE, .4), 13, .8);
    }
    // The tufts stand about 3 units below the curve of the wall's foot and need new heights if
    // that curve changes.
    for (const Point p : Points{{506, 492}, {560, 504}, {716, 505}, {774, 492}})
        tuft(p.x, p.y, LEAF, 11);
}

/// The canvas runs from its ridge, `a` to `b`, down to a scalloped valance from `c` to `d`.
void awning(Point a, Point b, Point c, Point d, Colour stripe, int count) {
    // Here v is 0 at the valance and 1 at the ridge. The two sine terms let the cloth sag by 14
    // between those edges and by 9 along its length. Both are zero at the corners, so the canvas
    // still meets all four given points.
    const Patch canvas([=](double u, double v) {
        const Point p = lerp(lerp(c, d, u), lerp(a, b, u), v);
        return View::vec(p.x, p.y + 14 * std::sin(PI * v) + 9 * std::sin(PI * u));
    });
    WITH(VIEW.seen()) {
        stripes(stripe, LINEN, count)(canvas.litAs(.22));
        // One flap hangs below each stripe, and the alternating colour continues the stripe above
        // it.
        for (int i = 0; i < count; ++i) {
            // The 1. and the (i + 1.) force a fractional division. With whole numbers every flap
            // would start at 0.
            const Point from = canvas(1. * i / count, 0), to = canvas((i + 1.) / count, 0);
            // A flap drops 16 at its seams. The control point at 42 pulls its middle down to about
            // 29.
            form(path("M{} {}v16Q{} {} {} {}v-16Z", from.x, from.y, (from.x + to.x) / 2, from.y + 42, to.x, to.y + 16),
                 tone(i % 2 ? LINEN : stripe, -.12), 2, .6);
        }
        line(canvas.row(0), WHITE, 2, .5);
        tube(canvas.row(1), WOOD, 7);
    }
}

void trayFront(Box box) {
    // Half the height for each plank gives two planks whatever the size of the tray.
    clad(box, planks(PINE, box.h / 2, 300), -.08);
    for (const double x : {box.x + 3, box.right() - 3})
        timber({x, box.y - 2}, {x, box.bottom()}, 6, WOOD);
    WITH(at(box.centre(), 1, jit(10))) {
        form(rect(-11, -7, 22, 14, 2), "#34404c", 0, .6);
        fill(letters(0, 4.5, to_string(2 + roll(7)), 13), LINEN);
    }
}

void cabbage(double x, double y, double r) {
    // The drawing is made for a radius of 20, so a cabbage of 21 is scaled by 1.05.
    WITH(at(x, y, r / 20, jit(25))) {
        form(dots({{-11, 3}, {11, 3}, {0, 7}}, 13), "#58a050", 3, .8);
        WITH(formed(ell(0, -3, 15), "#b0dc80", 4, .8))
            line("M-14 -8Q4 -8 8 12M14 -10Q4 -12 -2 -4M-8 6L-1 -2", "#58a050", 1.3);
    }
}

void aubergine(Point centre) {
    WITH(at(centre, 1, jit(30) - 20)) {
        form("M14 -5Q0 -4 -8 -9C-24 -12 -24 12 -6 10Q8 9 16 3Z", "#5c3888", 3, .7);
        form("M10 -6L22 -4L26 -8L22 2L11 6L14 0Z", LEAF, 0, .6);
        gleam("M-14 -4Q-8 -6 -2 -2", 1.6, .5);
    }
}

void onions(double x, double y) {
    twine({{x, y}, {x, y + 30}}, 1.4);
    // The onions swing 4 to either side and follow every 7 units. That is less than their width of
    // 12, so each one overlaps the one above.
    for (int i = 0; i < 4 + roll(4); ++i)
        ball(x + (i % 2 ? 4 : -4), y + 20 + i * 7, 6, tone("#b86838", jit(.25)), .6);
}

void greengrocer() {
    drape({{0, 170}, {0, 300}, {0, 440}}, {{392, 190}, {388, 300}, {392, 430}}, "#7c4848", 13);
    shadeBelow({0, 180, 392, 110}, .7);
    // The posts end at y = 170, and the awning painted further down hides their tops.
    for (const double x : {26, 420})
        spar({x, 540}, {x + 2, 170}, 14, WOOD);
    spar({20, 232}, {424, 236}, 6, PINE);
    tube("M420 212H466", IRON, 3);
    // Herbs and onions leave gaps along the rail, into which the scene hangs garlic, bananas,
    // carrot and ham.
    herbs(60, 234, 56);
    herbs(222, 236, 50, "#c83828");
    herbs(246, 236, 58, "#98a848");
    herbs(384, 238, 52, "#9878b0");
    for (const double x : {132, 196, 272, 322})
        onions(x, 235);
    twine({{152, 232}, {154, 244}}, 1.4);
    awning({-30, 84}, {376, 104}, {-30, 168}, {458, 180}, "#e04838", 12);
    VIEW.cuboid({30, 368, 380, 70}, 60, planks(OAK, 18, 400));
    // The fruit reaches below y = 352 on purpose: the tray fronts that lowerTrays() paints there
    // cut it off and make it lie inside.
    heap({36, 322, 110, 34}, 10, ORANGE);
    for (const Point p : Points{{250, 334}, {300, 336}, {238, 348}, {268, 348}, {304, 348}})
        aubergine(p);
    bowlStack(212, 366, 26, 3);
}

// A step of its own because the lemon and the grapes have to be in the upper trays before their
// fronts are painted.
void lowerTrays() {
    trayFront({36, 352, 110, 24});
    trayFront({222, 352, 100, 24});
    shadeBelow({0, 440, 430, 110}, .7);
    grainSack(66, 524, 72, -8);
    cask(230, 522, 62, 66, OAK);
    grainSack(280, 516, 60, 12, "#b89868");
    litter({70, 516, 330, 24}, 120, STRAW, 18, 2);
    // The legs start at y = 460, behind the edge of the table top, which is painted next and
    // covers their upper ends.
    for (const double x : {26, 196, 420})
        timber({x, 460}, {x, 548}, 14, WOOD);
    VIEW.cuboid({6, 456, 432, 12}, 130, planks(WOOD, 30, 500));
    hungCloth({6, 466}, {438, 466}, 20, "#488858");
    // Cabbages and the heap beside them get their tray fronts only in the scene, after the corn
    // and the mushroom have been laid among them.
    for (const Point p : Points{{136, 408}, {170, 404}, {122, 426}, {154, 426}, {188, 424}})
        cabbage(p.x, p.y, 21);
    heap({284, 402, 112, 34}, 9, "#b89058");
}

void potter() {
    clad(Box{900, 180, 390, 260}, boards("#587890", 30), -.25);
    shadeBelow({900, 180, 390, 110}, .7);
    for (const double y : {290, 362})
        VIEW.shelf(1040, y, 240, 26, WOOD);
    // Pots and bowls stand one unit above their shelf line. The free stretches between them hold
    // the teapot, candlestick and hand mirror.
    potRow(1046, 289, 56, 42);
    plate({1196, 268}, 21);
    plate({1226, 271}, 18, RED);
    potRow(1112, 361, 74, 46);
    potRow(1240, 361, 50, 46);
    bowlStack(1170, 289, 26, 2, TEAL);
    hungCloth({1226, 217}, {1256, 217}, 30, LINEN, TEAL);
    hungCloth({1034, 221}, {1062, 221}, 26, "#68b878", LINEN);

    hamper(918, 524, 56, [] { rags(0, -50, 96, "#e8a830"); });
    spar({874, 226}, {1290, 216}, 6, PINE);
    hungCloth({900, 224}, {956, 223}, 170, "#c04880", GOLD);
    hungCloth({950, 223}, {1020, 221}, 140, "#e8a830", RED);
    for (const double x : {872, 1268})
        spar({x, 530}, {x - 2, 160}, 14, WOOD);
    awning({912, 96}, {1310, 72}, {834, 170}, {1310, 152}, "#2880c8", 12);
    VIEW.table({856, 444, 440, 104}, 150, "#c08848");
    // The bolts are listed from the bottom up. Each is 18 high but only 16 or 17 above the last,
    // so it rests on the one below with no gap.
    for (const auto& [x, y, c] :
         Rows<double, double, Colour>{{960, 430, TEAL}, {968, 413, PLUM}, {958, 397, "#e87858"}}) {
        WITH(formed(rect(x, y - 8, 88, 18, 8), c, 4))
            dashed(path("M{} {}h88", x, y), LINEN, 20, "2 11", .4, BUTT);
        form(ell(x + 5, y + 1, 6, 8.5), tone(c, .3), 0, .7);
        line(ell(x + 5, y + 1, 2.6, 4), tone(c, -.5), 1);
    }
    potRow(1150, 432, 56, 44);
    hungCloth({1040, 442}, {1130, 442}, 74, "#b83848", GOLD);
    VIEW.crate({1150, 490, 96, 62}, 50);
}

// Drawn around x = 0 and above y = 0, because hampers of different sizes take this function as
// their filling.
void blooms() {
    foliage({0, -72}, 42, LEAF, 16);
    for (const Point p : ring(0, -80, 26, 18, 9, .6))
        flower(p.x, p.y, 8, pick<Colour>({"#ff6888", WHITE, "#b878e8"}));
}

void spices(double x, double y, double size, Colour c) {
    spot(x + 10, y, size * .72, size * .18, SHADE, .65);
    // The T command mirrors the control point of the first curve, so the heap has a smooth, even
    // peak. It is passed as a function so that openSack can draw it as part of the sack.
    put([=] { props::openSack([=] { form("M-34 2Q-12 -30 0 -30T34 2Z", c, 6, .6); }); }, x, y, size / 100);
}

void foreground() {
    spices(1010, 610, 92, "#d85020");
    spices(1100, 636, 100, "#f0b020");
    spices(930, 646, 84, "#789838");
    hamper(130, 670, 120, [] { heap({-48, -88, 96, 36}, 10, ORANGE); });
    barrow(350, 720, 220, "#489890", [] { heap({-44, -30, 98, 26}, 5.4, ORANGE); });
    for (const Point p : Points{{512, 700}, {548, 660}, {610, 690}, {700, 640}, {760, 716}}) {
        // Each shadow goes under its orange and shows only at the lower right.
        spot(p + Point{4, 11}, 16, 5, SHADE, .5);
        ball(p, 12, ORANGE);
    }
    hamper(30, 790, 210, blooms);
    hamper(1240, 770, 200, blooms);
}

SCENE(1, 2, "Market Square") {
    // The parts run from back to front, and the objects between later paint calls depend on that
    // order: what is hidden before a part can be covered by it.
    for (const auto part : {street, fountain, greengrocer, potter})
        scene.paint(part);

    scene.hide("duck", 700, 462, 44).afloat();
    scene.hide("toyBoat", 566, 456, 44).turn(-8).afloat();
    // The near wall now covers the undersides of duck and boat, so they seem to float. The frog
    // comes after it and sits on the rim.
    scene.paint(basinFront);
    scene.hide("pineapple", 182, 366, 60).turn(-6);
    scene.hide("scales", 366, 364, 62);
    scene.hide("lemon", 106, 336, 30).turn(-20).afloat();
    scene.hide("grapes", 280, 340, 40).turn(30).afloat();
    // This closes the upper trays over the lemon and the grapes and sets out the lower table for
    // the objects that follow.
    scene.paint(lowerTrays);
    scene.hide("pumpkin", 62, 452, 58);
    scene.hide("corn", 172, 428, 48).turn(48).afloat();
    scene.hide("watermelon", 246, 452, 54).turn(-6);
    scene.hide("mushroom", 340, 424, 34).turn(10).afloat();
    scene.hide("strawberry", 412, 452, 28).turn(24);
    scene.paint([] { trayFront({104, 432, 104, 24}), trayFront({284, 432, 110, 24}); });
    scene.hide("garlic", 104, 232, 60).dangling();
    scene.hide("bananas", 166, 232, 48).turn(50).dangling();
    scene.hide("carrot", 296, 234, 52).turn(-84).dangling();
    scene.hide("ham", 344, 234, 50).turn(-120).dangling();
    scene.hide("cat", 150, 92, 58).turn(3);
    scene.hide("kite", 330, 18, 70).turn(-24).hanging();
    scene.hide("lizard", 60, 150, 54).turn(-50).lying(.9);
    scene.hide("pretzel", 452, 214, 36).hanging();
    scene.hide("hen", 136, 534, 48).flip();
    scene.hide("piglet", 350, 534, 62);
    scene.hide("sunflower", 470, 420, 66).turn(6).afloat();
    // The flowers cover the stem of the sunflower, which seems to grow out of the hamper.
    scene.paint([] { hamper(470, 452, 58, blooms); });
    scene.hide("wateringCan", 490, 530, 56).flip();
    scene.hide("frog", 626, 463, 32);
    scene.hide("cherries", 700, 530, 30).turn(20);
    scene.hide("seagull", 640, 214, 44).flip();
    scene.hide("sock", 536, 148, 38).dangling();
    scene.hide("trumpet", 1110, 219, 60).turn(8).hanging();
    scene.hide("butterfly", 806, 384, 30).turn(20).afloat();
    scene.paint([] { hamper(812, 432, 56, blooms); });
    scene.hide("suitcase", 832, 530, 56).turn(-3);
    scene.hide("monkey", 960, 96, 52);
    scene.hide("fan", 984, 270, 52).turn(-10).hanging();
    scene.hide("mask", 926, 320, 46).turn(14).hanging();
    scene.hide("teapot", 1136, 289, 52);
    scene.hide("candlestick", 1074, 361, 54);
    scene.hide("handMirror", 1212, 361, 52).turn(12);
    scene.hide("yarn", 912, 436, 40);
    scene.hide("scissors", 1092, 436, 46).turn(-16).lying();
    scene.hide("cake", 1234, 436, 48);
    scene.hide("rockingHorse", 976, 534, 64);
    // These rags and the crockery and plant after them partly overlap objects already placed,
    // which makes those harder to spot.
    scene.paint([] { rags(886, 440, 50, "#d85890"); });
    scene.paint([] { potRow(1088, 363, 26, 34), bowlStack(1188, 363, 30, 2, LINEN); });
    scene.paint([] { potPlant(524, 546, 44, NONE); });
    scene.paint(foreground);

    scene.light = [] { ambience("#fffef4", "#c0acc8", {620, 300}, 900); };
    scene.glow = [] {
        pool(520, -30, 260, "#fff0d0", .28);
        for (const double x : {440, 540})
            shaft({x, -30}, {x * 1.5, 500}, 40, 130, SUN, .14);
        motes({540, 230, 200, 200}, 40, WHITE);
    };
    scene.thumbnail = {230, 30, 560};
}

} // namespace
} // namespace art::scenes::port
