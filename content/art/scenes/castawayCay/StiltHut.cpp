// Inside a fisher's hut on stilts. Late sun comes in at the door, and the lagoon shines up through the trapdoor.

#include "scenes/stage/Stage.h"

namespace art::scenes::cay {
namespace {

constexpr View VIEW{{600, 235}};
// Door and back wall both end at 410 (178 + 232 and 140 + 270), so the opening goes right down to
// the floor. Change one and the other has to follow.
constexpr Box BACK{230, 140, 750, 270}, DOOR{742, 178, 138, 232};
// Centred over the back wall (230 + 750 / 2 = 605) and above the top of the picture, so the slopes
// run out of view before they meet.
constexpr Point APEX{605, -70};
constexpr Colour PAINT = "#58a8a0";

// The view outside, in the picture's own coordinates. walls draws it once through the door and
// once through the window, and because neither copy is shifted, the horizon lines up in both.
void lagoon() {
    fill(rect(200, 0, 800, 270), linearBetween({0, 150}, {0, 262}, {"#88d0f0", "#fff0c0"}));
    cloud(800, 236, 130, "#fffbe8", "#f8d8b0");
    farLand({330, 226, 190, 36}, "#58a898", "#f0f0c8");
    ocean({200, 260, 800, 160}, "#38a8c8", "#78e8d0");
    glitter({800, 262, 100, 70});
    for (const Point post : Points{{770, 318}, {812, 318}, {756, 362}, {852, 362}})
        spar(post, post - Point{0, post.y * .5 - 134}, post.y * .1 - 27, OAK);
    // Ends at 412, a little past the foot of the door at 410, so no water shows between jetty and
    // threshold.
    clad({{738, 412}, {884, 412}, {810, 316}, {772, 316}}, planks("#e8c080", 11, 900), .2);
}

void walls() {
    VIEW.room(BACK, upright(salvage(PAINT, 34, 900, .1)), salvage("#c89860", 34, 330, 0));
    // The grime here and the stains further down go on before the windows are cut, or they would
    // lie across the view of the lagoon.
    weather(rect(0, 0, WIDTH, HEIGHT), "#302838", .22);
    for (const double side : {BACK.x, BACK.right()}) {
        // A negative depth comes towards the viewer. Each slope of the roof runs from the back
        // wall's corner and the peak to the same two points brought 520 nearer.
        const Point eave{side, BACK.y}, nearEave = VIEW.behind(eave, -520), nearApex = VIEW.behind(APEX, -520);
        clad({eave, nearEave, nearApex, APEX}, canes("#b89040", 13), -.3);
        for (const double depth : {0, -110, -220, -320})
            spar(VIEW.behind(eave, depth), VIEW.behind(APEX, depth), 15 - depth * .025, OAK);
    }
    // The boards fill a rectangle and the clip cuts it down to the gable. They stop at -10
    // although the peak is at -70, since nothing above 0 is seen.
    WITH(clipped(poly({{BACK.x, BACK.y}, APEX, {BACK.right(), BACK.y}})))
        clad({{BACK.x, BACK.y}, {BACK.right(), BACK.y}, {BACK.right(), -10}, {BACK.x, -10}},
             salvage("#b88850", 25, 260), -.2);
    stains({0, 330, 1280, 100}, 26, "#205048", 50, .22);
    stains({0, 150, 1280, 200}, 20, BONE, 34, .16);
    window(
        ell(605, 62, 34),
        [] {
            fill(ell(605, 62, 40), linear({"#78c4f0", "#e0f4f0"}));
        },
        WOOD, 10);
    tube("M571 62h68M605 28v68", WOOD, 4);
    window(rect(DOOR), lagoon, WOOD, 14);
    window(rect(372, 196, 130, 104), lagoon, BONE, 9);
    tube("M437 196v104M372 246h130", BONE, 4);
    drape({{356, 186}, {354, 250}, {358, 304}}, {{408, 186}, {376, 250}, {382, 302}}, "#e86850", 4);
    spar({346, 185}, {522, 187}, 5, OAK);
    VIEW.shelf(356, 308, 164, 26, PINE);
    // Posts and poles come last to cover the seams where walls and roof meet. The posts run from
    // 416 to 130, a little past the wall at both ends.
    for (const double x : {BACK.x, BACK.right()}) {
        spar({x, 416}, {x, 130}, 22, WOOD);
        spar({x, BACK.y}, VIEW.behind({x, BACK.y}, -520), 18, OAK);
    }
    timber({BACK.x - 14, 140}, {BACK.right() + 14, 140}, 20, WOOD);
}

void dresser() {
    VIEW.drawers({530, 346, 196, 76}, 30, 2, "#d86848");
    // The cabinet stands on the drawers: 166 + 180 = 346, their top. Its three shelves are 60
    // apart and goods stand 5 above each foot, at 221, 281 and 341. The hidden teapot, hourglass
    // and cheese use the same heights.
    VIEW.cabinet({534, 166, 188, 180}, 24, 3, "#e87850");
    for (const double x : {624, 652})
        plate({x, 200}, 21, x < 640 ? BLUE : RED);
    for (const double x : {562, 588, 696})
        plate({x, 261}, 20, x < 600 ? TEAL : BLUE);
    bowlStack(566, 281, 38, 2);
    flaskRow(544, 341, 70, 48);
    oddments(618, 341, 98, 46);
    for (const auto& [x, c] : Rows<double, Colour>{{262, RED}, {340, GOLD}})
        marker(x, 250, 84, c, jit(5));
    cordage(338, 268, 70);
    hungCloth({896, 262}, {944, 262}, 110, "#f0b830", ORANGE);
    pegs({{898, 262}, {942, 262}});
    VIEW.crate({410, 352, 96, 66}, 30, "#b89060");
    oddments(366, 307, 60, 34);
}

void sunOnFloor() {
    VIEW.rug(230, 660, 500, 260, "#3a78a8", "#d86848");
    // Sunlight lying on floor and rug. It starts at the width of the door and fades from .75 to .1
    // towards the viewer, so it must follow the door if that moves.
    fill("M748 414H878L770 680H400Z", linear({{0, "#fff4b0", .75}, {1, "#ffd070", .1}}));
}

void stove() {
    spot(170, 512, 190, 40, SHADE, .6);
    VIEW.cuboid({78, -20, 92, 250}, 90, stones("#b0a098", 24));
    // The front and the side of the hood share the edge from (236, 300) to (172, 210). The side is
    // much darker, which is what makes the hood look solid.
    clad({{36, 300}, {236, 300}, {172, 210}, {76, 210}}, plaster("#e8d0a8"), -.05);
    clad({{236, 300}, {276, 292}, {210, 212}, {172, 210}}, painted("#e8d0a8"), -.45);
    spot(130, 290, 80, 70, "#40282c", .5);
    VIEW.cuboid({30, 310, 208, 196}, 110, stones("#b0a098", 27));
    // The opening is centred on 68 + 132 / 2 = 134. The fire, the chain, the hidden kettle and the
    // fire's glow all use that 134.
    fill(archway({68, 356, 132, 150}), radial({"#e86820", "#58201c", "#281420"}, {.5, .85}, .8), 1, "#584848", 5);
    spar({92, 500}, {170, 486}, 13, OAK);
    spar({178, 502}, {108, 484}, 13, OAK);
    blaze(134, 496, 70, 76);
    chain({134, 356}, {134, 396}, 7);
    // The mantel comes after the hearth and the hood, to cover the line where they meet. Things on
    // it stand at about 299.
    VIEW.cuboid({18, 300, 234, 15}, 40, planks(OAK, 20, 600));
    VIEW.cuboid({14, 520, 236, 14}, 50, stones("#988c90", 30));
    logPile({272, 356, 84, 112}, 11);
    potRow(150, 299, 56, 40);
    plate({124, 250}, 24);
    for (const double x : {56, 216})
        herbs(x, 314, 56, x < 100 ? "#c84830" : "#7a9a48");
}

void bunk() {
    netting({{1000, 146}, {1290, 96}, {1290, 280}, {1010, 270}}, 19, "#e0d0a0", 26);
    floats({{1000, 148}, {1140, 140}, {1290, 98}}, 48);
    VIEW.shelf(1092, 318, 200, 40, PINE);
    oddments(1098, 316, 60, 50);
    bookRow(1226, 316, 60, 52);
    for (const auto& [x, y, c] : Rows<double, double, Colour>{{1026, 226, GOLD}, {1118, 176, RED}, {1196, 168, BLUE}})
        glassFloat(x, y, 15, c);
    marker(1030, 330, 84, BLUE, 8);
    VIEW.shadowUnder({1030, 420, 270, 130}, 230);
    VIEW.cuboid({932, 330, 150, 100}, 10, upright(salvage("#c05840", 24, 900, 0)));
    VIEW.cuboid({1030, 446, 270, 96}, 230, planks(WOOD, 30, 600), painted(BONE));
    form("M950 398Q946 366 966 362Q1020 352 1082 364Q1096 380 1090 400Q1020 410 950 398Z", BONE, 8);
    // One sheet that hangs down the side of the bed and then lies across it. Up to v = .375 the
    // inner max is 0, so the point stays on the near edge and drops by up to .375 * 130, about 49.
    // From there to v = 1 it moves to the far edge. The sines add loose folds.
    const Patch quilt([](double u, double v) {
        const Point p = lerp(lerp(Point{1018, 456}, Point{1300, 456}, u), lerp(Point{952, 400}, Point{1170, 392}, u),
                             max(0., v * 1.6 - .6));
        return View::vec(p.x, p.y + max(0., .375 - v) * 130 + std::sin(u * 14) * 3 - std::sin(v * 3) * 5);
    });
    WITH(VIEW.seen())
        for (int row = 0; row < 8; ++row)
            for (int column = 0; column < 9; ++column)
                form(quilt.cell(column / 9., row / 8., (column + 1) / 9., (row + 1) / 8., 3),
                     tone(pick<Colour>({"#d86050", "#f0d8a0", "#4880b8", "#e8a848"}), row < 3 ? -.25 : .1), 2, .5);
    cushion(1200, 406, 104, TEAL);
    rags(1250, 450, 100, "#4880b8");
    // The bedpost follows the quilt so that it stands in front of the quilt's corner.
    spar({1028, 556}, {1026, 420}, 17, WOOD);
    ball(1026, 414, 12, WOOD);
}

void rafters() {
    timber({-10, 62}, {470, 70}, 24, OAK);
    timber({740, 70}, {1290, 60}, 24, OAK);
    timber({450, 72}, {560, -20}, 20, OAK);
    timber({760, 72}, {650, -20}, 20, OAK);
    // The lashings sit where the slanting timbers meet the beams, and cover the joints.
    lashing({452, 70}, 26, 0);
    lashing({760, 70}, 26, 0);
    for (const double x : {232, 256, 846}) {
        cord({x, 78}, {x, 98});
        for (int sprig = 0; sprig < 9; ++sprig)
            WITH(at(x, 96, rnd(.7, 1.1), 180 + jit(24)))
                leaf(x < 250 ? "#8aa048" : "#a87858", .35);
    }
    netting({{980, 74}, {1200, 72}, {1180, 104}, {1000, 100}}, 14, "#88b8a0", 22);
    for (const auto& [x, y, c] :
         Rows<double, double, Colour>{{1024, 116, TEAL}, {1052, 132, ORANGE}, {430, 112, BLUE}, {30, 130, LEAF}}) {
        cord({x, 78}, {x, y}, 0, 1.4);
        glassFloat(x, y, 14, c);
    }
    oddments(60, 52, 150, 46);
    oddments(1130, 50, 44, 40);
    netHeap(812, 58, 84);
    bale({310, 22, 50, 34});
    oddments(554, 130, 84, 30);
    lumber(props::sack, 1030, 56, 52, 8);
    ropeHeap(262, 58, 70);
    lumber([] { props::basket([] {}); }, 1200, 50, 60);
    cobweb({749, 185}, 50, 0);
    // These pegs carry things that the scene hides later: the frying pan, the lifebuoy and the
    // scissors, in that order. Move a peg and its thing together.
    for (const Point p : Points{{313, 203}, {930, 176}, {302, 296}})
        peg(p.x, p.y);
}

void furniture() {
    lobsterPot(916, 446, .95);
    cask(744, 492, 66, 78, "#a87848");
    netHeap(846, 492, 124, "#d8b878");
    hamper(450, 530, 78, [] { heap({-50, -90, 100, 40}, 11, "#c89858"); });
    grainSack(650, 530, 76, -6);
    oddments(500, 494, 110, 30);
    // What stands under the table is already painted, so the table covers its upper part. The
    // cloth and the dishes follow, from the bottom layer to the top.
    VIEW.table({394, 428, 330, 132}, 230, "#d8a060");
    sailcloth("M520 392H628L650 428L648 474L592 462L530 478L524 428Z", {580, 392}, "#e8eef0", 0);
    line("M532 392L538 428L542 474M616 392L636 428L635 470", BLUE, 3, .7);
    form(ell(572, 410, 54, 15), "#88b0c8", 2, .8);
    lumber(props::loaf, 682, 402, 56);
    bowlStack(636, 398, 44, 3, TEAL);
    flaskRow(500, 400, 30, 50);
    stool(366, 500, 56, 36, OAK);
    hamper(300, 580, 96, [] { rags(0, -52, 96, "#4880b8"); });
}

void trapdoor() {
    clad({{950, 504}, {1012, 596}, {1024, 500}, {966, 430}}, planks(WOOD, 22, 900), -.2);
    const Path hole = "M770 506H948L1010 596H796Z";
    // Water, post and ladder are cut to the opening. The ladder runs from 610 to 490, past both
    // edges of the hole, so it seems to go on below the floor.
    WITH(clipped(hole)) {
        ocean({760, 500, 260, 100}, "#087888", "#38d0c0");
        fill("M770 506H948V520H770Z", tone(OAK, -.3));
        spar({806, 520}, {806, 566}, 16, tone(OAK, -.2));
        ripples(806, 568, 40);
        ladder({900, 610}, {890, 490}, 44, OAK);
    }
    // The frame comes last and hides the hard edge of the clip.
    tube(hole, WOOD, 8);
}

void foreground() {
    cask(70, 700, 170, 140, "#a87848");
    bowlStack(70, 570, 76, 2);
    grainSack(196, 716, 140, 8);
    stool(560, 680, 120, 84, "#c05840");
    // Hangs over the stool, whose seat is at 680 - 84 = 596.
    hungCloth({520, 594}, {590, 596}, 74, LINEN, BLUE);
    hamper(400, 730, 130, [] { heap({-50, -92, 100, 42}, 10, "#88b848"); });
    lobsterPot(1190, 680, 1.9);
    marker(1084, 700, 150, RED, -14);
    netHeap(900, 730, 270, "#c8a870");
    glassFloat(752, 704, 30, TEAL);
    glassFloat(704, 726, 22, ORANGE);
    ropeHeap(1150, 760, 150);
}

SCENE(0, 1, "The Fisher's Hut") {
    // Walls and sunlight are painted without a drop shadow: the one fills the picture and the
    // other is light, not a solid thing.
    scene.paint(walls);
    scene.paint(sunOnFloor);
    for (const auto part : {dresser, stove, bunk, rafters, furniture, trapdoor, foreground})
        scene.paint([part] {
            // Shadows fall to the left and down, away from the door. shadowFall below keeps the
            // same direction for the scene, so the two should be changed together.
            WITH(dropped(-5, 6, 6, .5))
                part();
        });

    scene.hide("oar", 900, 56, 160).turn(88).lying(1);
    scene.hide("nest", 392, 60, 54);
    scene.hide("mouse", 1104, 54, 56).flip();
    // The garlic and the fish hang from 78, the level from which rafters also hangs its cords.
    scene.hide("garlic", 300, 78, 80).dangling();
    scene.hide("fish", 374, 78, 84).dangling();
    scene.hide("fish", 906, 80, 76).hue(150).flip().dangling();
    scene.hide("spider", 780, 184, 48).dangling();
    scene.hide("toyBoat", 520, 130, 60);
    scene.hide("bottledShip", 680, 130, 78);
    hang(scene, "horseshoe", 812, 140, 36);
    scene.hide("harpoon", 994, 172, 144).turn(-92).hanging();
    scene.hide("clock", 58, 300, 60);
    scene.hide("pipe", 124, 299, 50);
    scene.hide("candle", 228, 299, 60);
    scene.hide("kettle", 134, 386, 66).dangling();
    scene.hide("fryingPan", 304, 200, 82).turn(4).hanging();
    scene.hide("scissors", 298, 296, 52).turn(-80).hanging();
    scene.hide("seagull", 468, 303, 64);
    scene.hide("teapot", 576, 221, 60).flip();
    scene.hide("hourglass", 696, 221, 44);
    scene.hide("cheese", 644, 281, 54);
    scene.hide("lifebuoy", 926, 174, 74).turn(12).hanging();
    scene.hide("starfish", 1072, 186, 50).turn(18).hanging();
    scene.hide("seahorse", 1156, 186, 64).turn(-12).hanging();
    scene.hide("fishHook", 1240, 160, 56).turn(10).hanging();
    scene.hide("concertina", 1192, 316, 70).turn(4);
    scene.hide("cat", 1116, 432, 96).flip();
    scene.hide("spectacles", 1010, 388, 54).turn(-8).lying(.9);
    scene.hide("sock", 1190, 456, 60).turn(8).hanging();
    scene.hide("lobster", 574, 422, 86).turn(6).lying(.75);
    scene.hide("lemon", 664, 424, 40);
    scene.hide("tankard", 464, 408, 54).flip();
    scene.hide("yarn", 300, 532, 50);
    scene.hide("boot", 834, 486, 70).flip();
    scene.hide("crab", 918, 392, 54);
    scene.hide("axe", 368, 468, 82).turn(-16);
    scene.hide("mousetrap", 548, 534, 56);
    scene.hide("bucket", 746, 418, 56);
    scene.hide("fishbone", 200, 524, 58).turn(-6).lying();
    // These come after the hidden things so as to overlap a few of them: the pots by the tankard,
    // the float by the boot, the rags by the yarn.
    scene.paint([] { potRow(484, 418, 34, 28); });
    scene.paint([] { glassFloat(872, 478, 14, ORANGE); });
    scene.paint([] { rags(290, 538, 60, "#4880b8"); });

    scene.shadowFall = {-3, 4};
    scene.light = [] {
        ambience("#f0e0d8", "#8484b0", {640, 320}, 860);
        pool(790, 330, 300, "#fff8e0");
        pool(500, 300, 240, "#fff0d0", .8);
        pool(150, 420, 230, "#ffd8a0");
        pool(890, 540, 130, "#e0fff8", .7);
        pool(660, 500, 200, "#fff0c8", .8);
        pool(400, 90, 260, "#f8e0c0", .6);
        pool(1130, 300, 260, "#fff0d8", .85);
    };
    scene.glow = [] {
        // The shafts start at the door, the window and the trapdoor. The first falls the same way
        // as the patch of sun on the floor; the third goes upward, from 570 to 360, as light
        // thrown back by the water.
        shaft({830, 230}, {600, 600}, 120, 260, "#ffd880", .34);
        shaft({440, 230}, {330, 480}, 100, 150, "#ffd880", .2);
        shaft({890, 570}, {880, 360}, 150, 260, "#30c0e0", .1);
        pool(810, 280, 150, "#ffd890", .25);
        pool(134, 470, 130, "#ff7820", .36);
        motes({600, 250, 260, 260}, 46);
    };
    scene.thumbnail = {400, 50, 560};
}

} // namespace
} // namespace art::scenes::cay
