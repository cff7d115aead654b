// Doctor Quill's shop late in the afternoon: the sun comes through the shop window onto a chart that is half drawn.

#include "scenes/portTankard/Port.h"

namespace art::scenes::port {
namespace {

constexpr View VIEW{{840, 200}};
// The shadows and corner timbers in room() and the sill in shopWindow() repeat these edges as
// plain numbers (330, 20, 390, 900), so they have to follow a change here.
constexpr Box BACK{330, 20, 900, 370};
constexpr Colour WALL = "#2c8088", MAHOGANY = "#8c4028", VELLUM = "#f0d8a0", SEPIA = "#8a5428";

/// The left wall, from the edge of the picture (u = 0) to the far corner.
Patch streetWall() {
    return wall(View::vec(BACK.x, BACK.bottom(), -370), View::vec(BACK.x, BACK.bottom()), BACK.h);
}

void windRose(Point centre, double r) {
    line(ell(centre, r * .7), SEPIA, .8);
    // The long four-pointed star is painted last, so the red one shows only between its arms.
    fill(poly(star(centre.x, centre.y, r * .65, r * .2, 8)), RED, .7);
    fill(poly(star(centre.x, centre.y, r, r * .18, 4)), SEPIA);
}

void seaChart(Box box, int islands) {
    WITH(formed(rect(box, 2), VELLUM, 4, .7)) {
        fill(rect(box.grown(-6)), "#a8d0c0", .65, SEPIA, 1);
        const Point rose{box.x + box.w * .8, box.y + box.h * .72};
        // Sixteen directions, 22.5 degrees apart. Each line is as long as the chart is wide and
        // runs past its edge, so it relies on the formed sheet to cut it off.
        for (const double angle : range(0, 360, 22.5))
            line(segment(rose, rose + polar(box.w, angle)), SEPIA, .5, .4);
        for (int i = 0; i < islands; ++i) {
            const double r = box.h * rnd(.1, .2);
            // Islands step evenly to the right and alternate between low and high. With six of
            // them the x fractions are .14, .26, .38, .5, .62 and .74. With none the loop does not
            // run, so nothing is divided by zero.
            const Point p{box.x + box.w * (.14 + .72 * i / islands), box.y + box.h * (i % 2 ? .3 : rnd(.5, .7))};
            const Path coast = rounded(ring(p.x, p.y, r * 1.15, r, 15, .36), .4);
            // Half of this wide stroke stays visible outside the fill that follows and reads as
            // shallow water.
            line(coast, "#58a0a0", 6, .4);
            fill(coast, pick<Colour>({"#e0c078", "#b8c070", "#e0a878"}), 1, SEPIA, 1);
            // The hills are 14 wide whatever the size of the chart, so they look larger on a small
            // one.
            line(path("M{} {}l4 -7l4 7l3 -5l3 5", p.x - 7, p.y + 2), SEPIA, .9);
        }
        windRose(rose, box.h * .17);
        stains(box, 6, WOOD, box.h * .3, .2);
    }
}

void rollEnd(Point p, double r) {
    const Colour c = tone(pick<Colour>({VELLUM, LINEN, "#e0b880"}), jit(.15));
    fill(ell(p, r), c, 1, tone(c, -.7), .8);
    // Two half circles make the spiral: the first, of radius .55 r, runs from .6 r to -.5 r, and
    // the second, of .3 r, comes back to .1 r.
    line(path("M{} {}a{} {} 0 1 0 {} 0a{} {} 0 1 0 {} 0", p.x + r * .6, p.y, r * .55, r * .55, -r * 1.1, r * .3, r * .3,
              r * .6),
         SEPIA, .9);
}

// The open end is drawn at `to`, so the order of the two points decides which end faces the
// viewer. Inside the turned frame the disc is narrowed along the roll's axis only, and its radius
// is half the width so that it fits the tube.
void rolledChart(Point from, Point to, double width) {
    tube(segment(from, to), tone(VELLUM, jit(.2) + .1), width, .7, BUTT);
    WITH(at(to, 1, bearing(from, to)), scaled(.55, 1))
        rollEnd({}, width / 2);
}

void room() {
    VIEW.room(BACK, boards(WALL, 34), painted("#c8a878"), planks(MAHOGANY, 44, 900));
    WITH(VIEW.seen())
        for (int row = 0; row < 11; ++row)
            for (int column = 0; column < 15; ++column) {
                const double x = BACK.x + column * 60, y = row * 58;
                const Colour tile = tone((row + column) % 2 ? Colour("#e4cca0") : Colour("#a05840"), jit(.08));
                fill(level({x, y, x + 60, y + 58}, -BACK.bottom()).cell(0, 0, 1, 1, 1), tile, 1, DARK_OAK, .8);
            }
    shadeBelow({330, 390, 900, 50}, .5);
    shadeBelow({330, 20, 900, 70}, .5);
    timber({326, 20}, {1236, 20}, 20, MAHOGANY);
    timber({330, 10}, {330, 392}, 18, MAHOGANY);
    stains({0, 420, WIDTH, 320}, 30, OAK, 70, .25);
}

void shopWindow() {
    WITH(VIEW.seen()) {
        const Patch p = streetWall(), glass = p.part(.12, .3, .86, .9);
        boards(MAHOGANY, 30)(p.part(-.1, 0, 1, .27).litAs(-.2));
        // Sky and houses are drawn in flat picture coordinates, without the slant of the wall. The
        // clip to the glass is what makes them look as if they stood outside.
        WITH(clipped(glass.cell())) {
            fill(rect(0, 0, 330, 400), linear({"#a8d8f0", "#fff0c0"}));
            WITH(tinted("#fff0c8", .45)) {
                house(110, 400, 1.05, {.wall = "#f8b8a0"});
                house(254, 370, .9, {.width = 140, .roof = ORANGE, .gabled = false});
            }
            // The upright bars thin from 6 at the picture's edge to 4 at the far end, to suggest
            // distance.
            for (const double u : steps(5))
                tube(glass.column(u), LINEN, 6 - u * 2, .7);
            for (const double v : steps(4))
                tube(glass.row(v), LINEN, 4.6, .7);
        }
        // The frame is drawn after the clip has ended, because inside it the outer half of the
        // stroke would be lost.
        tube(glass.cell(), MAHOGANY, 14);
    }
    // Top, front and end of the sill share their corners. The front is 16 deep at the near end and
    // 10 at the far one, so moving one corner means changing it in two or three of these shapes.
    clad({{20, 402}, {330, 316}, {296, 302}, {-10, 366}}, planks("#b86838", 22, 600), .3);
    clad({{20, 418}, {330, 326}, {330, 316}, {20, 402}}, planks(MAHOGANY, 22, 600), -.2);
    clad({{-10, 404}, {20, 418}, {20, 402}, {-10, 366}}, painted(MAHOGANY));
    potPlant(236, 330, 64, "#ff7898");
    bookRow(104, 372, 44, 48);
    drape({{-10, -10}, {-10, 150}, {-10, 260}, {-10, 380}}, {{110, -10}, {76, 140}, {22, 250}, {40, 370}}, "#c89030",
          5);
    // The rope lies where the inner edge of the curtain is pulled in to x = 22 at y = 250.
    rope({{-6, 244}, {12, 256}, {28, 248}}, 6, RED);
}

void chartWall() {
    fill(rect(418, 76, 330, 172), SHADE, .35);
    seaChart({410, 68, 330, 172}, 6);
    // The route turns at the islands of the chart above. With six islands on a sheet 330 wide from
    // x = 410 they stand at about 456, 496, 535, 575, 615 and 654, so a new position, width or
    // island count needs a new route.
    dashed(curve({{456, 176}, {496, 122}, {540, 170}, {576, 120}, {614, 168}, {654, 120}}), RED, 1.8, "5 4");
    spar({400, 68}, {750, 68}, 9, MAHOGANY);
    spar({400, 242}, {750, 242}, 9, MAHOGANY);
    twine({{430, 66}, {575, 34}, {720, 66}}, 1.4);
    notice(436, 190, 30, -9);
    notice(724, 82, 28, 10);
    notice(770, 156, 30, 4);
    notice(368, 214, 32, -4);
    notice(770, 226, 32, -7);
    WITH(at(628, 254, 1, 4))
        seaChart({-70, 0, 84, 44}, 2);
    // Each peg sits 2 to 10 units below the point where the scene hangs a hidden object:
    // thermometer, key, helm and pocket watch.
    pegs({{368, 72}, {368, 156}, {774, 60}, {664, 74}});
    rolledChart({850, 40}, {944, 38}, 12);
    bookPile(1100, 46, 56, 2);
    VIEW.drawers({366, 312, 250, 104}, 50, 4, "#a85830");
    // The dark opening of the pulled drawer. Its front edge, 350 to 594 at y = 358, is where
    // openDrawer() later puts the top of the drawer front.
    fill("M376 344H606L594 358H350Z", TAR);
    papers({380, 348, 190, 4}, 4, 36);
    bookRow(374, 308, 60, 52);
    rolledChart({600, 300}, {540, 304}, 11);
    rolledChart({596, 290}, {548, 293}, 11);
    // Each pair is a foot and a sideways lean, not a position. The feet end at y = 370, inside the
    // stand that chartStand() paints over them later.
    for (const auto& [x, lean] : Points{{668, -22}, {690, 16}, {676, -4}, {684, 30}, {672, 8}})
        rolledChart({x, 370}, {x + lean, rnd(262, 300)}, 14);
}

void chartStand() {
    WITH(formed("M650 338Q680 348 710 338L702 404Q680 412 658 404Z", BRASS, 2, 1, metal(COPPER)))
        line("M648 352Q680 362 712 352M652 392Q680 402 708 392", OAK, 2);
}

// Kept apart from chartWall() so that the scene can put the ruler into the drawer first and let
// this front cover its lower end.
void openDrawer() {
    shadeBelow({366, 378, 240, 22}, .6);
    clad({{594, 380}, {606, 366}, {606, 344}, {594, 358}}, painted(MAHOGANY), -.3);
    timber({350, 369}, {594, 369}, 22, "#b86438");
    for (const double x : {410, 534})
        ball(x, 369, 4.4, BRASS);
}

void pigeonholes() {
    constexpr double PITCH = 72;
    VIEW.cabinet({810, 54, 216, 4 * PITCH}, 36, 4, MAHOGANY);
    // These are column and row of the seven cells with stacked rolls. The other five each take one
    // hidden object, with the leaning rolls below placed around it.
    for (const Point cell : Points{{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}, {0, 3}, {1, 3}})
        for (int row = 0, rows = 2 + roll(3); row < rows; ++row)
            for (int i = 0; i < 4 - (row + 1) / 2; ++i)
                rollEnd(
                    {823 + cell.x * PITCH + i * 15 + row % 2 * 7 + jit(1), 114 + cell.y * PITCH - row * 13 + jit(1)},
                    7.4);
    for (const auto& [x, y, lean] : Rows<double, double, double>{
             {892, 122, 6}, {872, 194, -8}, {964, 194, -3}, {944, 266, -12}, {892, 266, 8}, {964, 338, 5}})
        rolledChart({x, y}, {x + lean, y - rnd(44, 58)}, 10);
    notice(840, 194, 22, 6);
    notice(996, 122, 20, -8);
    // The dividers stand at 810 plus one and two times PITCH and are painted last, over the ends
    // of the rolls.
    for (const double x : {882, 954})
        timber({x, 54}, {x, 342}, 7, MAHOGANY);
    VIEW.drawers({804, 344, 228, 66}, 36, 2, MAHOGANY);
}

void bookcase() {
    VIEW.cabinet({1050, 54, 240, 368}, 40, 5, MAHOGANY);
    // The first three shelves have gaps for hidden objects: the teapot between 1154 and 1222, the
    // potion left of 1122 and the abacus between 1128 and 1196.
    for (const Box books :
         {Box{1058, 123, 96, 56}, Box{1222, 123, 66, 54}, Box{1122, 197, 160, 56}, Box{1058, 270, 70, 54},
          Box{1196, 270, 90, 58}, Box{1058, 344, 226, 56}, Box{1058, 417, 226, 56}})
        bookRow(books.x, books.y, books.w, books.h);
    tube("M800 48H1290", BRASS, 5);
    cobweb({1057, 60}, 36);
}

void ladder() {
    // Both ends of a rung use the same t on their own upright, so the rungs narrow from about 74
    // at the foot to 52 at the top. The uprights follow and cover the rung ends.
    for (const double t : range(.08, 1, .115))
        timber(lerp(Point{1170, 530}, Point{1214, 44}, t), lerp(Point{1244, 530}, Point{1266, 44}, t), 10, PINE);
    timber({1170, 530}, {1214, 40}, 11, "#c88848");
    timber({1244, 530}, {1266, 40}, 11, "#c88848");
}

void draughtingTable() {
    VIEW.rug(250, 740, 800, 330, "#284878", "#983838");
    spot(660, 620, 340, 70, SHADE, .6);
    VIEW.crate({440, 566, 130, 76}, 60, "#98683c");
    bookPile(850, 640, 90, 4);
    rolledChart({600, 650}, {740, 630}, 20);
    rolledChart({640, 672}, {770, 668}, 22);
    // What lies under the table is painted before it, so that the table overlaps it.
    VIEW.table({340, 508, 620, 176}, 380, "#a85c30");
    WITH(VIEW.seen()) {
        // This repeats the table's measurements: 340 to 960 is its x and width, 380 its depth and
        // 508 its height. The green cover would slip off if only one of the two calls changed.
        const Patch top = level({340, -380, 960, 0}, -508);
        fill(top.cell(.03, .07, .97, .93), "#2c7050", 1, GOLD, 1.4);
    }
    papers({500, 424, 400, 50}, 9, 56);
    // The axes slant the flat sheet onto the table: its 150 units of height become 75 to the left
    // and 66 down. The roll drawn next lies along the left edge this produces.
    WITH(mapped({566, 434}, {1, .02}, {-.5, .44}))
        seaChart({0, 0, 250, 150}, 4);
    rolledChart({568, 432}, {488, 500}, 13);
    // The sheet begins at the table's front edge, y = 508, and hangs down over it. The roll drawn
    // next forms its curled lower end.
    WITH(at(640, 507), formed("M0 0H110Q104 40 116 74Q60 84 6 76Q-4 40 0 0Z", VELLUM, 4, .7))
        windRose({56, 38}, 26);
    rolledChart({646, 584}, {758, 582}, 14);
    fill(rounded(ring(420, 494, 22, 6, 11, .4)) + ell(452, 499, 4, 1.6) + lens({418, 498}, {420, 534}, 5), "#182050",
         .9);
    bookPile(900, 446, 66, 2);
    bookPile(486, 440, 52, 3);
    potRow(700, 430, 44, 30);
    for (const double lean : {-9, -2, 7})
        tube(path("M710 406l{} -24", lean), pick({RED, PINE, BLUE}), 2.4, .5);
    rolledChart({770, 424}, {850, 420}, 11);
}

void floorClutter() {
    WITH(faded(.3), VIEW.seen())
        for (const double x : range(400, 600, 50))
            for (const double y : range(60, 330, 56))
                fill(level({x, y + (x - 400) * .3, x + 43, y + 48 + (x - 400) * .3}, -BACK.bottom()).cell(), SUN);
    papers({60, 500, 260, 190}, 9, 60);
    papers({980, 450, 280, 220}, 9, 58);
    bookPile(270, 470, 76, 4);
    bookPile(1086, 510, 84, 3);
    VIEW.crate({40, 496, 130, 86}, 70, "#b88850");
    stool(1030, 660, 100, 112, MAHOGANY);
}

void foreground() {
    // The feet at y = 760 are hidden by the tub painted next. Its brass rim repeats the curve of
    // the tub's top edge.
    for (const auto& [x, lean] : Points{{60, -50}, {130, 50}, {90, -10}, {110, 16}, {140, 90}})
        rolledChart({x, 760}, {x + lean, rnd(580, 630)}, 30);
    form("M10 690Q100 720 200 690L190 770H20Z", OAK, 10);
    tube("M10 690Q100 720 200 690", BRASS, 9);
    bookPile(1210, 770, 170, 5);
}

SCENE(1, 3, "Quill's Chart Shop") {
    // Paint order is depth order from here to the end of the scene: whatever comes later covers
    // what is already there, hidden objects included.
    for (const auto part : {room, shopWindow, chartWall, pigeonholes, bookcase, floorClutter, draughtingTable})
        scene.paint(part);

    // Both strings end 4 units below the point where their object hangs, so no gap shows.
    scene.paint([] { twine({{176, -5}, {176, 70}}, 1.4), twine({{282, -5}, {282, 100}}, 1.4); });
    scene.hide("birdcage", 176, 66, 74).dangling();
    scene.hide("pufferfish", 282, 96, 50).dangling();
    scene.hide("spyglass", 62, 384, 62).turn(-16).flip();
    scene.hide("turtleShell", 184, 356, 54).turn(-13);
    scene.hide("snail", 290, 316, 30).turn(-12);
    scene.hide("butterfly", 130, 236, 30).turn(-20).afloat();
    scene.hide("thermometer", 368, 70, 62).hanging();
    hang(scene, "key", 368, 152, 44).turn(90);
    scene.hide("seahorse", 462, 84, 40).hanging();
    scene.paint([] { ball({467, 101}, 3.4, RED); }); // A chart pin holds the dried seahorse up.
    scene.hide("dagger", 566, 160, 54).turn(-60).flip().hanging();
    scene.hide("pocketWatch", 664, 70, 40).hanging();
    scene.hide("helm", 774, 50, 54).hanging();
    scene.hide("bottledShip", 484, 308, 72);
    scene.hide("conch", 574, 288, 40);
    scene.hide("trident", 708, 352, 100).turn(12).afloat();
    // The stand comes after the trident, which thereby stands in it among the rolled charts.
    scene.paint(chartStand);
    scene.hide("globe", 776, 406, 78);
    scene.hide("skull", 918, 121, 42);
    scene.hide("hourglass", 846, 193, 48).turn(-4);
    scene.hide("owl", 990, 193, 54);
    scene.hide("chessKnight", 918, 265, 42);
    scene.hide("pearls", 996, 337, 46);
    scene.hide("fan", 990, 46, 46).afloat();
    scene.hide("teapot", 1182, 123, 50);
    scene.hide("potion", 1088, 197, 46);
    scene.hide("abacus", 1160, 270, 54);
    scene.hide("mouse", 1210, 528, 36).flip();
    scene.hide("ruler", 470, 362, 70).turn(-24).afloat();
    scene.paint(openDrawer);
    scene.hide("quill", 452, 486, 66);
    scene.hide("candle", 540, 436, 56);
    scene.hide("scissors", 596, 486, 50).turn(-20).lying(.75);
    scene.hide("spectacles", 660, 456, 44).turn(-8).lying(.85);
    scene.hide("magnifier", 724, 496, 54).turn(14).lying();
    scene.hide("sextant", 826, 476, 58).turn(6);
    scene.hide("apple", 902, 420, 32);
    scene.hide("teacup", 906, 498, 42);
    scene.hide("topHat", 270, 408, 48).turn(-6);
    scene.hide("divingHelmet", 124, 490, 62).turn(-5);
    scene.hide("palette", 232, 532, 52).turn(-10).lying();
    scene.hide("pipe", 1086, 458, 44);
    scene.hide("mousetrap", 1010, 500, 48);
    scene.paint([] { rolledChart({786, 486}, {868, 474}, 11); });
    scene.paint([] { bookRow(1098, 198, 26, 44), bookPile(524, 311, 40, 1); });
    scene.paint([] { rolledChart({66, 494}, {150, 492}, 12); });
    // The ladder goes over the mouse at its foot, which then peeps out from behind it.
    scene.paint(ladder);
    scene.paint(foreground);

    scene.light = [] {
        ambience("#f0e0d8", "#7870a0", {600, 300}, 940);
        pool(160, 220, 300, WHITE);
        pool(620, 430, 320, "#fff4d8");
        pool(1040, 230, 260, "#ffe4c0", .6);
    };
    scene.glow = [] {
        pool(160, 190, 240, "#ffc870", .26);
        for (const Point p : Points{{110, 70}, {190, 150}, {120, 240}, {250, 80}})
            shaft(p, p + Point{560, 370}, 44, 100, "#ffd890", .2);
        motes({240, 140, 440, 320}, 80);
    };
    scene.shadowFall = {5, 3};
    scene.thumbnail = {390, 10, 560};
}

} // namespace
} // namespace art::scenes::port
