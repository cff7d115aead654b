// The taproom of the Leaky Tankard by firelight, just after the card players have left in a hurry.

#include "scenes/portTankard/Port.h"

namespace art::scenes::port {
namespace {

// Paints a tavern interior as layers in one shared coordinate space, from the back wall to the
// barrels nearest the viewer. Each part is a plain function that draws straight into that space
// and returns nothing, and the scene block at the end runs them in a fixed order. It then places
// the findable objects on the surfaces those parts drew, lays a few covers over them and sets the
// light. The parts share only constants, so they are tied together by matching numbers: moving a
// shelf, peg or table means moving whatever stands or hangs on it.
constexpr View VIEW{{620, 220}};
constexpr Box BACK{110, 40, 1060, 370};
constexpr Colour WAINSCOT = "#3c6c58", HEARTH = "#b0a090";

void room() {
    VIEW.room(BACK, plaster("#e8c890"), planks("#b07844", 40, 240), planks(OAK, 50, 900));
    stains({110, 50, 1060, 240}, 30, "#7a4828", 60, .25);
    clad(Box{BACK.x, 300, BACK.w, 110}, boards(WAINSCOT, 22));
    // The left wall's outer corners lie on rays from the VIEW point through the back wall's edge.
    // From (620, 220) through (110, 410) the slope is about -0.37, which reaches y 455 at x -10.
    // Changing VIEW or BACK means working these out again.
    clad({{-10, 455}, {110, 410}, {110, 300}, {-10, 319}}, boards(WAINSCOT, 24), -.3);
    timber({-10, 319}, {110, 300}, 11, OAK);
    timber({110, 300}, {1170, 300}, 10, OAK);
    for (const double x : {114, 520, 800, 1166})
        timber({x, 40}, {x + jit(4), 410}, 22, DARK_OAK);
    timber({524, 120}, {590, 46}, 15, DARK_OAK);
    timber({796, 120}, {730, 46}, 15, DARK_OAK);
    shadeBelow({110, 40, 1060, 70});
    timber({100, 42}, {1180, 42}, 24, DARK_OAK);
    // The negative depth carries each ceiling beam from the back wall towards the viewer instead
    // of away from it.
    for (const double x : range(130, 1200, 140))
        timber({x, 34}, VIEW.behind({x, 34}, -200), 24, OAK);
    stains({100, 430, 1100, 280}, 24, SHADE, 70, .2);
    litter({100, 420, 800, 260}, 130, STRAW, 15, 1.6);
}

// The curtains, rod and mullion are all centred on x 660, the middle of the 140 wide box that
// starts at 590. The box is captured by value, so the painting callback holds its own copy.
void nightWindow() {
    const Box box{590, 112, 140, 160};
    window(archway(box), [=] {
        fill(rect(box), linear({"#182c70", "#4880c0"}));
        stars(box, 26);
        orb(694, 152, 12, "#f0f8ff", "#90c0ff");
        WITH(tinted("#203878", .55))
            terrace({590, 268}, {740, 258}, 34, true);
        leading(box, 22, "#182038");
        tube("M660 112V272", OAK, 6);
    });
    // Each curtain is given as two edges, and the pair mirrors about x 660: 556 answers 764, and
    // 612 answers 708. Both pinch in at y 226, where the rod's path also draws the short
    // tie-backs.
    drape({{556, 112}, {556, 200}, {560, 226}, {554, 286}}, {{612, 112}, {590, 190}, {574, 226}, {586, 286}}, "#b03838",
          4);
    drape({{708, 112}, {730, 190}, {746, 226}, {734, 286}}, {{764, 112}, {764, 200}, {760, 226}, {766, 286}}, "#b03838",
          4);
    tube("M546 110H774M558 226h17M745 226h17", BRASS, 5);
    VIEW.shelf(566, 280, 190, 26, WOOD);
    VIEW.shadowUnder({548, 372, 220, 60}, 50);
    // The legs come before the table top so that the slab covers their upper ends, which start at
    // y 380 inside its 374 to 386 front.
    for (const double x : {562, 754})
        timber({x, 380}, {x, 432}, 14, OAK);
    VIEW.cuboid({546, 374, 226, 12}, 70, planks(WOOD, 24, 500));
    hungCloth({640, 366}, {690, 366}, 48, "#b89048", RED);
}

// Works forward from the chimney breast to the mantel. The breast ends at y 220 and the surround
// begins at 216, so the mantel, from 200 to 221, has to come after both to hide the join.
void fireplace() {
    const Path mouth = "M226 426V320A96 66 0 0 1 418 320V426Z";
    VIEW.cuboid({206, 30, 236, 190}, 40, stones(HEARTH, 27));
    VIEW.shadowUnder({166, 400, 316, 50}, 60);
    VIEW.cuboid({176, 216, 294, 212}, 50, stones(HEARTH, 29));
    spot(322, 210, 120, 130, TAR, .45);
    shadeBelow({176, 216, 294, 40}, .6);
    VIEW.cuboid({140, 446, 330, 14}, 90, stones("#988c84", 30));
    // The fire is built inside the mouth outline, so bricks, glow and flames can overrun the arch
    // and still be cut to it. The large blaze goes behind the logs and the small one in front. The
    // soot line at the end shows only the inner half of its 16 units.
    WITH(clipped(mouth)) {
        clad(Box{226, 250, 192, 176}, bricks("#6a3428", 14), -.3);
        shadeBelow({226, 250, 192, 130}, .95);
        spot(322, 420, 120, 90, "#ff8020", .7);
        blaze(316, 414, 130, 124);
        spar({256, 418}, {350, 396}, 17, DARK_OAK);
        spar({386, 420}, {296, 398}, 17, DARK_OAK);
        coals({240, 408, 170, 18}, 60, 6, true);
        blaze(322, 412, 64, 56);
        tube("M226 286H418", IRON, 5);
        line(mouth, TAR, 16, .5);
    }
    // Centre and radii repeat the arc in the mouth path: 226 to 418 is 192 wide, so the half-width
    // is 96 about x 322. Change both together.
    archStones({322, 320}, 96, 66, 26, HEARTH);
    tube("M250 436V396M394 436V396M240 438l10 -10l10 10M384 438l10 -10l10 10", IRON, 5);
    VIEW.cuboid({158, 200, 328, 21}, 56, planks(OAK, 22, 600));
    line("M158 200H486", PINE, 1.5, .7);
    // Both plates stand on the mantel's top edge at y 200: 180 plus 20, and 181 plus 19.
    plate({236, 180}, 20);
    plate({408, 181}, 19, RED);
    logPile({470, 350, 76, 84}, 11);
}

void portrait() {
    const Box canvas{274, 66, 100, 74};
    // The tilt turns about the canvas's own centre, so the picture stays in place on the chimney
    // breast, which must already be painted.
    WITH(turned(-4, canvas.centre()))
        window(
            rect(canvas),
            [=] {
                fill(rect(canvas), linear({"#587c98", "#e8b878"}));
                fill(rect(274, 124, 100, 20), "#285868");
                put([] { farShip(DARK_OAK, LINEN); }, 326, 128, .42, -6);
            },
            BRASS, 8);
}

// The cabinet's 240 units of height over three shelves give a step of 80, which is why the rows
// stand at y 171, 251 and 331. The top row leaves a gap from x 904 to 968 and the middle one from
// 864 to 926, kept for the goblet at 936 and the skull at 894.
void backBar() {
    VIEW.cabinet({824, 96, 196, 240}, 30, 3, OAK);
    flaskRow(834, 171, 70, 52);
    flaskRow(968, 171, 46, 48);
    flaskRow(834, 251, 30, 46);
    flaskRow(926, 251, 88, 54);
    potRow(836, 331, 170, 44);
    tun({1084, 286}, 54, WOOD, true);
    tun({1194, 290}, 56, "#a86838", true);
    tun({1138, 194}, 50, "#c08444", true);
    fill(letters(1138, 196, "XXX", 24), DARK_OAK, .75);
    WITH(at(1236, 100, 1, 3)) {
        form(rect(-34, 0, 72, 104, 3), OAK, 2);
        fill(rect(-28, 6, 60, 92), "#2c3c3c");
        // Both placeholders take the same y, so the two groups of a row line up. A row is four
        // strokes with a slash through them and then three more, a tally of eight.
        for (const double y : {18, 44, 70})
            line(path("M-20 {}v14m5 -14v14m5 -14v14m5 -14v14m-19 -3l23 -8M8 {}v14m5 -14v14m5 -14v14", y, y), LINEN, 1.2,
                 .8);
    }
}

void counter() {
    VIEW.shadowUnder({860, 380, 440, 170}, 110, .7);
    VIEW.cuboid({872, 384, 430, 166}, 130, boards(OAK, 28));
    for (const double x : range(890, 1280, 130)) {
        form(rect(x, 416, 108, 104, 4), WAINSCOT, 4);
        // Inset by 10 on every side, which takes 20 off each dimension: 108 by 104 becomes 88 by
        // 84.
        line(rect(x + 10, 426, 88, 84, 3), tone(WAINSCOT, -.5), 2);
    }
    shadeBelow({872, 384, 430, 46}, .7);
    VIEW.cuboid({854, 372, 450, 17}, 170, planks("#c8803c", 40, 700));
    line("M854 372H1280", SUN, 1.6, .6);
    tube("M866 536H1290M900 536v14M1100 536v14", BRASS, 7);
    hungCloth({1096, 368}, {1140, 368}, 58, LINEN, BLUE);
    spot(1010, 364, 34, 5, GOLD, .6);
    stool(930, 612, 84, 122);
    stool(1170, 622, 88, 124);
}

void chandelier() {
    for (const double x : {596, 660, 724})
        chain({660, -20}, {x, 66}, 7);
    tube(ell(660, 68, 72, 13) + "M588 68H732M630 57L690 79M690 57L630 79", OAK, 7);
    for (const Point p : Points{{592, 66}, {626, 78}, {694, 78}, {728, 66}}) {
        form(rect(p.x - 4, p.y - 22, 8, 20, 2), BONE, 2, .6);
        put([] { props::flame(0, 0); }, p.x, p.y - 22, .5);
    }
    for (const auto& [x, c] : Rows<double, Colour>{{142, "#7a9a48"}, {500, "#9878b0"}, {836, "#a89848"}})
        herbs(x, 48, 52, c);
    // These pegs carry the hanging objects placed by the scene block: bellows, sock, tricorn,
    // sausages, pretzel and horseshoe, in that order. Move a peg and its object together.
    pegs({{195, 258}, {452, 244}, {521, 150}, {800, 142}, {1048, 166}, {232, 88}});
}

void cardTable() {
    const Point top{610, 486};
    VIEW.rug(330, 700, 560, 420, "#8c2c38", "#28505c");
    spot(660, 640, 230, 50, SHADE, .8);
    cask(top.x, 650, 150, 150, OAK);
    spot(top.x, 550, 110, 40, SHADE, .8);
    // The same ellipse as the table top but 14 lower, so the strip left showing below reads as the
    // thickness of the wood.
    form(ell(top + Point{0, 14}, 204, 54), DARK_OAK, 0);
    WITH(formed(ell(top, 204, 54), WOOD, 2)) {
        // The planks narrow towards the back and overrun the ellipse, reaching from y 430 to 542
        // where the top spans 432 to 540. The surrounding shape trims them.
        clad({{330, 542}, {890, 542}, {800, 430}, {420, 430}}, boards("#cc9050", 50), .1);
        for (const Point p : Points{{520, 470}, {690, 512}, {704, 506}})
            line(ell(p, 14, 5), OAK, 1.6, .45);
        fill(rounded(ring(740, 500, 34, 9, 9, .3)), GOLD, .45);
    }
    line(ell(top, 202, 53), PINE, 2, .6);
    litter({460, 460, 280, 56}, 26, PAPER, 4, 2.4);
    stool(350, 640, 92, 106);
    spot(850, 716, 90, 20, SHADE, .7);
    WITH(at(800, 690, 1, 72))
        stool(0, 0, 90, 100);
}

void foreground() {
    cask(52, 560, 112, 126);
    grainSack(128, 600, 84, 8);
    cask(60, 810, 190, 200, OAK);
    VIEW.crate({1090, 690, 220, 100}, 90, "#a87040");
    flaskRow(1090, 680, 190, 96);
}

void trimmings() {
    netting({{-10, 30}, {200, 52}, {200, 110}, {-10, 250}}, 17, "#b89868", 14);
    notice(148, 128, 40, -6);
    notice(146, 236, 34, 5);
    notice(496, 232, 32, 7);
    notice(790, 236, 28, -5);
    notice(1196, 78, 34, -8);
    pennants({{450, 44}, {520, 76}, {590, 44}}, 15);
    pennants({{730, 44}, {800, 76}, {870, 44}}, 15);
    VIEW.shelf(1030, 110, 130, 22, OAK);
    bowlStack(1142, 109, 32, 3, "#88a8b8");
    flaskRow(1034, 109, 30, 40);
    cask(812, 446, 66, 78, "#a06838");
    grainSack(690, 432, 48, -10);
    cask(610, 430, 40, 40, OAK);
    // The first point is the fire's position, the same as the centre of the orange pool in the
    // glow, so the shadows agree with the light only while the two match.
    longShadows({320, 380}, {{300, 626, 90, 150}, {520, 600, 130, 300}, {20, 530, 90, 150}, {190, 494, 46, 130}}, .55);
}

// Takes the centre and the horizontal radius, and flattens the dish to about a third for the
// viewing angle: radius 30 gives a height radius of 9.6. The scraps keep a fixed depth of 5
// whatever the size.
void platter(double x, double y, double r) {
    spot(x + 3, y + 3, r * 1.2, r * .4, SHADE, .5);
    form(ell(x, y, r, r * .32), "#b8c0c8", 1.5, .7);
    line(ell(x, y, r * .66, r * .2), IRON, .8, .6);
    litter({x - r * .5, y - 3, r, 5}, 7, WOOD, 5, 3);
}

void leavings() {
    platter(500, 462, 30);
    platter(716, 514, 34);
    platter(1160, 362, 30);
    bowlStack(640, 456, 38, 3);
    bowlStack(1004, 352, 34, 2, "#88a8b8");
    flaskRow(524, 458, 36, 54);
    flaskRow(1096, 356, 40, 52);
    WITH(at(548, 516, .5))
        props::coins(16, 40, 14);
    WITH(at(736, 452, 1, 78))
        flaskRow(0, 0, 20, 62);
    rags(800, 376, 56, "#b8a078");
    for (const Point p : Points{{200, 570}, {660, 716}}) {
        spot(p + Point{30, 32}, 46, 10, SHADE, .7);
        // Turning by 96 degrees lays an upright flask on its side with the neck to the right. Its
        // lower edge ends 24 × 0.99 + 80 × 0.10, about 32, below p, which is where the shadow was
        // put.
        WITH(at(p, 1, 96))
            flaskRow(0, 0, 24, 80);
    }
    papers({180, 620, 160, 90}, 3, 52);
}

SCENE(1, 1, "The Leaky Tankard") {
    // List order is paint order, so later parts cover earlier ones: the room must come first, and
    // the leavings need the table and counter beneath them. Entries must share one signature
    // without parameters for the list to compile.
    for (const auto part : {room, nightWindow, fireplace, portrait, backBar, chandelier, trimmings, counter, cardTable,
                            leavings, foreground})
        scene.paint(part);

    scene.hide("dartboard", 56, 108, 66).hanging();
    scene.hide("banjo", 54, 224, 104).turn(8).hanging();
    scene.hide("cheese", 50, 438, 48);
    scene.hide("broom", 140, 428, 104).turn(6);
    // Clock, pistol and hourglass stand just above the mantel's edge at y 200.
    scene.hide("clock", 190, 199, 48);
    scene.hide("pistol", 322, 198, 58).turn(4);
    scene.hide("hourglass", 456, 199, 44);
    scene.hide("horseshoe", 234, 88, 32).turn(170).hanging();
    scene.hide("bellows", 197, 256, 66).turn(-6).hanging();
    scene.hide("kettle", 374, 282, 52).dangling();
    scene.hide("sock", 448, 240, 46).hanging();
    scene.hide("dog", 214, 500, 72).flip();
    scene.hide("boot", 430, 446, 50).turn(4);
    scene.hide("fishbone", 320, 492, 52).turn(-12).lying();
    scene.hide("axe", 506, 358, 58).turn(-32);
    scene.hide("tricorn", 522, 140, 56).turn(-14).hanging();
    scene.hide("cat", 626, 279, 62);
    scene.hide("pear", 708, 279, 34).turn(10);
    scene.hide("concertina", 596, 371, 56).turn(-4);
    scene.hide("pie", 730, 371, 50);
    scene.hide("sausages", 800, 140, 76).hanging();
    scene.hide("owl", 660, 26, 52).dangling();
    scene.hide("goblet", 936, 171, 44);
    scene.hide("skull", 894, 251, 38).turn(-8);
    scene.hide("trumpet", 930, 91, 64).turn(-5);
    scene.hide("garlic", 470, 52, 66).hanging();
    scene.hide("mouse", 1094, 109, 38);
    scene.hide("pretzel", 1048, 160, 38).turn(14).hanging();
    scene.hide("tankard", 880, 364, 48);
    scene.hide("corkscrew", 962, 368, 42).turn(66).lying(.8);
    scene.hide("roast", 1052, 366, 64);
    scene.hide("lemon", 1166, 363, 30);
    scene.hide("bell", 1236, 366, 40);
    scene.hide("dagger", 1170, 502, 52).turn(104);
    scene.hide("purse", 930, 496, 42).turn(8);
    scene.hide("cards", 490, 510, 52).turn(-12).lying(.62);
    scene.hide("domino", 640, 528, 36).turn(16).lying();
    scene.hide("jug", 590, 474, 54);
    scene.hide("pipe", 680, 478, 46).turn(6);
    scene.hide("hookHand", 762, 500, 46).turn(64).lying(.85);

    // Comes after the hide calls so that the flasks can overlap the goblet and the skull in the
    // gaps left on the cabinet shelves. The rags below do the same at the window table and by the
    // boot.
    scene.paint([] { flaskRow(946, 172, 22, 40), flaskRow(862, 252, 22, 44); });
    scene.paint([] { rags(566, 373, 44, "#6888a8"); });

    scene.paint([] { rags(456, 452, 46, "#a85848"); });

    // The pools sit on what was painted: the fire near x 320, the chandelier and window at x 660,
    // the back bar near 980 and the card table near 600.
    scene.light = [] {
        ambience("#d0b0b0", "#685888", {600, 340}, 900);
        pool(70, 240, 190, "#e8c0a8", .6);
        pool(320, 400, 380, "#ffd8a0");
        pool(660, 90, 230, "#ffe0b0", .8);
        pool(980, 290, 300, "#ffdca8", .8);
        pool(600, 470, 240, "#ffe8c0", .8);
        pool(660, 210, 110, "#d8e8ff", .9);
    };
    scene.glow = [] {
        pool(320, 380, 230, "#ff6818", .34);
        spot(370, 500, 260, 70, "#ff8828", .3);
        pool(660, 50, 130, "#ffa848", .3);
        // Starts at the middle of the window and slants down to the right in cold blue, against
        // the orange of the hearth.
        shaft({660, 190}, {760, 450}, 110, 190, "#6898f0", .16);
        motes({260, 280, 130, 90}, 18, "#ffc860");
    };
    scene.shadowFall = {5, 2};
    scene.thumbnail = {140, 20, 580};
}

} // namespace
} // namespace art::scenes::port
