// The smithy on a wet evening: the forge is roaring, and a link of a ship's chain lies hot on the anvil.

#include "scenes/portTankard/Port.h"

namespace art::scenes::port {
namespace {

// Paints a forge interior from the back wall forward, then hangs the hidden things in it and
// closes with the nearest objects over them all. The fire at about (820, 320) governs the picture:
// long shadows, warm rims, pools of light and sparks are all placed in relation to it. Painters
// take no arguments and keep no state, so they depend on one another through order and absolute
// coordinates. Small helpers such as tongs, poker and scrap draw repeated items at a given spot.
// Pegs, rails and shelves are tied by position to the hidden things listed in the scene body.
constexpr View VIEW{{520, 250}};
constexpr Colour WALL = "#98908c", BRICK = "#a85438", WROUGHT = "#687088", HEAT = "#ff7820";

void room() {
    clad(Box{-10, 0, 1300, 420}, stones(WALL, 30));
    stains({300, 0, 980, 400}, 40, TAR, 70, .3);
    // The floor starts at y 416, while the wall goes down to 420, so the overlap leaves no gap
    // between them.
    cobbles({0, 416, WIDTH, 340}, "#a08c88", 34, 84);
    shadeBelow({0, 412, WIDTH, 60}, .6);
    stains({300, 440, 900, 280}, 30, TAR, 70, .3);
    pebbles({380, 440, 760, 230}, 70, "#484050", 4);
    litter({0, 430, 460, 230}, 130, STRAW, 20, 2);
    shadeBelow({0, 20, WIDTH, 110}, .7);
    for (const double x : {372, 1060}) {
        timber({x, 0}, {x + 3, 424}, 28, DARK_OAK);
        // Mirrors one brace to both sides of the post: for x = 372 they run from (366, 104) and
        // (378, 104) up to (298, 30) and (446, 30). The ceiling beam painted afterwards hides
        // their upper ends.
        for (const double side : {-1, 1})
            timber({x + side * 6, 104}, {x + side * 74, 30}, 16, DARK_OAK);
    }
    timber({-10, 24}, {1290, 20}, 38, DARK_OAK);
    cobweb({1280, 40}, 70, 90);
}

void doorway() {
    const Box door{70, 110, 230, 308};
    // Everything seen outdoors stays inside this clip, rain included. The rain comes last within
    // it, so it falls in front of the houses without entering the room.
    WITH(clipped(archway(door))) {
        fill(rect(door), linear({{0, "#3858a0"}, {.45, "#78a0d0"}, {.6, "#384878"}}));
        cobbles({60, 350, 260, 70}, "#7890b8", 14, 28);
        WITH(tinted("#4868a8", .52)) {
            house(116, 352, .8, {.storeys = 2, .lit = true});
            house(244, 356, .84, {.width = 140, .storeys = 2, .gabled = false, .lit = true});
        }
        for (const Point p : Points{{140, 318}, {222, 322}}) {
            spot(p, 26, 22, LAMPLIGHT, .7);
            spot(p + Point{0, 62}, 14, 30, LAMPLIGHT, .5);
        }
        for (int drop = 0; drop < 150; ++drop)
            line(path("M{} {}l-5 20", rnd(70, 310), rnd(100, 410)), "#d8e8ff", .9, rnd(.2, .6));
    }
    // Worked out by hand from the door box: the centre is 70 + 230 / 2 = 185 across and 110 + 115
    // = 225 down, with radius 115. The jamb stones below begin where the curve ends and flank the
    // opening at x 70 and 300. A change to the box has to be carried into all of these.
    archStones({185, 225}, 115, 115, 28, "#a8a0a0");
    for (const double y : range(226, 410, 32))
        for (const double x : {42, 300})
            form(rect(x + jit(2), y, 28, 31, 4), tone("#a8a0a0", jit(.15)), 2.5, .6);
    clad({{-10, 476}, {70, 420}, {70, 190}, {-10, 150}}, boards("#487078", 20), -.1);
    tube("M-10 220L68 240M-10 420L68 384", IRON, 9, .8, BUTT);
    spot(200, 450, 150, 34, "#88b0f0", .5);
}

void tongs(double x, double y, double length) {
    // Drawn 100 long and hanging down from (x, y), then scaled to length, with a slight random
    // tilt so that no two pairs hang quite alike.
    WITH(at(x, y, length / 100, jit(4))) {
        line("M3 4V100", SHADE, 14, .2);
        // Each half passes through (0, 26) and changes sides there, so the mirrored pair crosses
        // like real tongs. The rivet covers the crossing.
        for (const double side : {-1, 1})
            WITH(mirrored(side))
                tube("M-2 0Q-13 12 0 26Q8 40 8 100", WROUGHT, 3.6, .7);
        ball(0, 26, 3, STEEL);
    }
}

void poker(double x, double y, double length) {
    // The ring's top is at (x, y), the point it hangs from, and the shaft starts at the ring's
    // foot. With y 134 and length 84 the shaft runs from 144 to 228 and the hook ends at 233.
    tube(ell(x, y + 5, 5) + path("M{} {}v{}l7 5", x, y + 10, length), WROUGHT, 3.2, .7);
}

/// A length of wrought railing, waiting to be fetched.
void grille(Box b) {
    Path iron = path("M{} {}h{}M{} {}h{}", b.x - 6, b.y + 34, b.w + 12, b.x - 6, b.bottom() - 12, b.w + 12);
    // The extra 1 on the limit lets the last bar in: a box from x 1000, 64 wide, gets bars at
    // 1000, 1016, 1032, 1048 and 1064. The rings sit midway between bars, so the test below leaves
    // none after the last.
    for (const double x : range(b.x, b.right() + 1, b.w / 4)) {
        iron += path("M{} {}V{}", x, b.bottom(), b.y) + ell(x, b.y, 2);
        if (x < b.right())
            iron += ell(x + b.w / 8, b.y + 46, b.w / 10);
    }
    // The whole railing is gathered in one path first, so that its shadow can be laid down
    // complete before any of the iron.
    WITH(at(-4, 3))
        line(iron, SHADE, 5, .35);
    tube(iron, WROUGHT, 3.6, .7);
}

void scrap(Box area, int count) {
    spot(area.centre().x, area.bottom(), area.w * .7, area.h * .6, TAR, .7);
    // Later pieces lie lower and may stray further sideways, which builds a heap that widens
    // towards its foot. With a count of 14 the spread grows from .4 to about .96 of the jitter. A
    // count of 0 leaves just the dark patch.
    for (int i = 0; i < count; ++i)
        WITH(at(area.centre().x + jit(area.w / 2) * (.4 + .6 * i / count), area.y + area.h * i / count, rnd(.7, 1.1),
                jit(28)))
            tube(pick<Path>({"M-24 0H24", ell(0, 0, 13, 7), "M-20 4H14V-8", "M-30 0H30"}),
                 pick<Colour>({WROUGHT, WROUGHT, "#985838"}), rnd(4.5, 8), .7, BUTT);
}

void ironwork() {
    for (const auto& [x, y, r] :
         Rows<double, double, double>{{668, 86, 30}, {662, 80, 22}, {990, 80, 26}, {1250, 120, 24}})
        hoop(x, y, r, WROUGHT, 4);
    // Each pair is a position and a length, not a point: {428, 62} hangs from (428, 40) to (428,
    // 102).
    for (const auto& [x, length] : Points{{428, 62}, {450, 40}, {1014, 90}, {1190, 56}, {1206, 36}})
        chain({x, 40}, {x, 40 + length}, 8, WROUGHT);
    timber({396, 246}, {570, 246}, 12, OAK);
    // The rack is 12 thick about y 246, so the blades start at its lower edge, 252, and the
    // handles rise above it from 248 to 232.
    for (const double x : {404, 418, 490, 504, 518, 556}) {
        tube(path("M{} 252v{}", x, rnd(22, 40)), "#98a0b0", rnd(3, 6), .6, BUTT);
        tube(path("M{} 232v16", x), pick({WOOD, PINE, RED}), 7, .6);
    }
    grille({1000, 290, 64, 140});
    grille({1210, 330, 80, 130});
    // The shadows spread from the fire. They are painted ahead of the anvil, trough, cask and
    // crate at whose feet these boxes lie, so that those objects cover the near ends.
    longShadows({820, 380}, {{500, 590, 170, 300}, {790, 590, 220, 170}, {300, 464, 50, 120}, {160, 540, 90, 180}}, .7);
}

void toolWall() {
    // The tools below hang from this rail, and so do the hidden saw, key and spoon at x 478, 566
    // and 600. A new tool must keep clear of those places.
    timber({392, 140}, {640, 142}, 17, OAK);
    tongs(412, 136, 96);
    poker(436, 134, 84);
    tongs(530, 136, 84);
    poker(622, 134, 90);
    VIEW.shelf(470, 104, 170, 24, OAK);
    potRow(476, 103, 50, 34);
    VIEW.table({392, 346, 230, 96}, 90, "#a06c40");
    logPile({416, 384, 110, 56}, 10);
    VIEW.crate({534, 394, 62, 44}, 30, OAK);
    WITH(at(408, 344)) {
        tube("M0 0V56M-16 6H20M20 -6V22", WROUGHT, 5);
        form("M-14 0V-22H-3V-10H3V-22H14V0Z", WROUGHT, 2);
    }
    litter({440, 332, 170, 10}, 34, STEEL, 9, 1.6);
    notice(600, 250, 30, 6);
}

void forge() {
    VIEW.shadowUnder({660, 380, 330, 86}, 100, .7);
    clad(Box{690, 170, 270, 190}, bricks("#703828", 13), -.2);
    spot(824, 320, 170, 140, HEAT, .95);
    shadeBelow({690, 180, 270, 70}, .8);
    VIEW.cuboid({668, 362, 320, 104}, 110, bricks(BRICK, 14));
    shadeBelow({668, 368, 320, 40}, .6);
    VIEW.cuboid({656, 352, 344, 18}, 130, stones("#988888", 22));
    WITH(formed(archway({778, 400, 100, 66}), TAR, 0)) {
        spot(828, 462, 60, 40, "#e04010", .9);
        coals({780, 446, 96, 20}, 30, 6, true);
    }
    // Follows the ash pit's box above: 100 wide from x 778 and y 400 gives radius 50 about (828,
    // 450).
    archStones({828, 450}, 50, 50, 14, "#988888");
    blaze(816, 338, 130, 116);
    // This bed of coals comes after the flames to bury their base, which stands at y 338 within
    // its 316 to 346.
    coals({716, 316, 210, 30}, 130, 7, true);
    spot(816, 326, 60, 24, "#fff0a0", .9);
    tube("M850 330L960 346L1010 360", WROUGHT, 4);
    line("M836 328L872 334", "#ffe070", 4);
    // The piers are flush with the hearth, whose sides are at x 668 and 988, and go over the fire
    // so that it burns behind them.
    for (const double x : {668, 962})
        clad(Box{x, 190, 26, 160}, bricks(BRICK, 13), -.1);
    // The corners go round from lower left to lower right, upper right and upper left. The rivet
    // loop relies on that order.
    const Points hood{{650, 184}, {1006, 184}, {912, 30}, {744, 30}};
    clad(Box{744, -10, 168, 44}, bricks(BRICK, 13), -.3);
    clad(hood, sheeting(COPPER, 58), -.05);
    WITH(clipped(poly(hood))) {
        stains({660, 30, 340, 150}, 14, "#388878", 34, .4);
        shadeBelow({650, 30, 360, 130}, .65);
    }
    // Pairs the lower edge, 0 to 1, with the upper edge, 3 to 2, so that the seams converge
    // without crossing: t = .5 runs straight up from (828, 184) to (828, 30). A dash of .1 with a
    // gap of 12 shows as separate rivet heads.
    for (const double t : steps(6))
        dashed(segment(lerp(hood[0], hood[1], t), lerp(hood[3], hood[2], t)), DARK_OAK, 3, ".1 12");
    // Covers the hood's lower edge at y 184. Its own underside, at 202, is where the chain, poker
    // and tongs hang.
    VIEW.cuboid({640, 182, 376, 20}, 30, planks(DARK_OAK, 20, 600));
    line("M640 202H1016", HEAT, 2.4, .9);
    chain({742, 202}, {790, 202}, 7, IRON, 26);
    poker(716, 200, 60);
    tongs(934, 200, 74);
}

void greatBellows() {
    timber({1190, 400}, {1192, 480}, 16, OAK);
    timber({1080, 380}, {1078, 474}, 14, OAK);
    tube("M990 374L1030 370", WROUGHT, 16, 1, BUTT);
    // The folds fan out from the nozzle and run on to x 1250, past the leather, and the body's
    // outline trims them. The two boards afterwards cover its upper and lower edges.
    WITH(formed("M1024 358L1216 296Q1246 350 1220 404L1024 384Z", "#8c4430", 8))
        for (const double y : {318, 344, 368, 390}) {
            fill(lens({1024, 371}, {1250, y}, 11), TAR, .5);
            fill(lens({1024, 369}, {1250, y - 10}, 4), "#e09060", .6);
        }
    timber({1020, 358}, {1250, 284}, 12, WOOD);
    timber({1020, 386}, {1240, 406}, 12, WOOD);
    dashed("M1030 362L1216 302M1030 380L1216 397", BRASS, 3.6, ".1 11");
    chain({1244, 284}, {1250, 40}, 9);
    VIEW.shelf(1086, 150, 150, 26, OAK);
    potRow(1156, 149, 30, 36);
    timber({1080, 186}, {1240, 186}, 12, OAK);
    tongs(1100, 182, 90);
    poker(1222, 180, 60);
}

void anvil() {
    spot(560, 630, 170, 44, TAR, .8);
    WITH(formed("M506 520Q510 590 488 622Q590 664 692 622Q672 590 676 520Z", OAK, 14)) {
        // The streaks lean away from x 590 to follow the block as it widens downwards: one at x
        // 500 ends 9 further left, before its jitter.
        for (const double x : range(500, 690, 11))
            fill(lens({x, rnd(520, 560)}, {x + (x - 590) * .1, rnd(600, 650)}, 4, jit(4)),
                 tone(OAK, pick({-.7, -.5, .3})), .6);
        tube("M500 574Q590 606 684 574", IRON, 10);
    }
    form(ell(591, 522, 86, 22), "#c89058", 2);
    line(ell(591, 522, 66, 16), OAK, 1, .6);
    form("M538 462Q566 486 560 498Q548 510 526 514V528H566Q592 514 616 528H658V514Q626 508 626 490Q632 470 684 "
         "460V438H530V444H444Q476 468 538 462Z",
         WROUGHT, 7);
    form("M530 438L542 424H690L684 438Z", "#c8c0c8", 0, .8, linear({"#98b0d8", "#ffd0a0"}, {1, 0}));
    gleam("M456 447H526", 2.4, .5);
    spot(590, 462, 56, 14, STEEL, .5);
    line("M540 464Q566 486 560 498Q548 510 528 514", "#a8c8f8", 2, .7);
    line("M532 439H682", SUN, 1.6, .8);

    // The edge towards the fire is lit warm, while the far side above has cool highlights.
    line("M684 440V459Q634 470 628 488", HEAT, 2.4, .9);
    spot(610, 426, 56, 22, HEAT, .9);
    // The hot link is built from a wide orange band and a thin pale core. Its centre, (610, 425),
    // is also where the scene's glow and second burst of sparks are placed, so the three must move
    // together.
    tube(rect(584, 418, 52, 14, 7), "#ffa838", 7, .6);
    line(rect(584, 418, 52, 14, 7), "#fff4b0", 2.4);
}

void trough() {
    VIEW.shadowUnder({780, 520, 250, 80}, 110, .7);
    VIEW.cuboid({780, 526, 250, 76}, 130, planks("#786050", 22, 400));
    // The water goes over the top of the trough's box, and its far edge is shifted left to suit
    // the view.
    fill("M786 521H1006L960 495H762Z", linear({"#ff9848", "#304868"}), 1, TAR, 2);
    stains({800, 540, 220, 56}, 12, TAR, 26, .3);
    line("M780 527H1030", PINE, 2, .7);
    hungCloth({936, 522}, {978, 522}, 52, "#b89878", RED);
    for (const double x : {808, 1000})
        tube(path("M{} 526v76", x), IRON, 9, .8, BUTT);
    // The iron enters the water at (900, 510). The ripple and the steam are set around that point.
    tube("M900 510L946 470", WROUGHT, 4);
    line(ell(898, 510, 22, 4), WHITE, 1, .5);
    smoke({896, 506}, {880, 420}, 34, WHITE, .22);
}

void stock() {
    // Each pair is a foot and a sideways lean. The rods start at y 440 and the cask painted next
    // covers their lower ends, so they seem to stand in it.
    for (const auto& [x, lean] : Points{{322, -8}, {330, 6}, {340, 20}, {326, 14}, {346, -2}})
        tube(path("M{} 440l{} {}", x, lean, -rnd(110, 150)), tone(WROUGHT, jit(.2)), 4.4, .7);
    cask(334, 470, 62, 70, OAK);
    cartwheel({96, 452}, 74, "#a87848", .8);
    VIEW.crate({150, 486, 116, 70}, 60, "#98704c");
    spot(1190, 540, 130, 30, TAR, .8);
    coals({1080, 452, 240, 96}, 200, 10, false);
    chain({300, 560}, {470, 600}, 22, WROUGHT, 24);
    chain({330, 620}, {470, 600}, 22, WROUGHT, 30);
    scrap({356, 452, 100, 22}, 14);
    for (const double t : steps(5))
        spar({700 + jit(14), 690 + t * 30}, {940 + jit(16), 646 + t * 40}, 11, tone(WROUGHT, jit(.2)));
    lashing({780, 692}, 44, -10, 3);
    scrap({880, 690, 130, 30}, 12);
    logPile({1090, 414, 96, 50}, 10);
}

void foreground() {
    timber({30, 760}, {120, 660}, 22, OAK);
    form(ell(140, 672, 84, 92), "#706868", 5);
    // The stone's face is drawn 20 to the left of the disc behind it, and the strip left showing
    // becomes its thickness. One leg is painted before both discs and two after, which sets the
    // wheel inside its frame.
    WITH(formed(ell(120, 676, 82, 92), "#d0b898", 8)) {
        stains({40, 590, 160, 170}, 16, OAK, 26, .3);
        litter({40, 590, 160, 170}, 120, "#988870", 5, 1.6);
    }
    line(ell(120, 676, 58, 66) + ell(120, 676, 36, 40), "#706868", 1.4, .6);
    timber({190, 770}, {120, 676}, 22, OAK);
    timber({50, 770}, {120, 676}, 22, OAK);
    line("M176 590Q226 630 224 684", HEAT, 2.4, .6);
    tube("M120 676L90 684V724H56", IRON, 9);
    grainSack(1110, 720, 130, -6, "#887060");
    cask(1230, 800, 180, 190, OAK);
}

void sparks(Point from, double reach, int count) {
    for (int i = 0; i < count; ++i) {
        // With y growing downwards, -90 points straight up, and the jitter opens a fan around it.
        // Each spark is a sliver that starts between .15 and 1 of the reach and points roughly
        // outwards, so the burst seems to fly from its source.
        const double angle = -90 + jit(62);
        const Point p = from + polar(reach * rnd(.15, 1), angle);
        fill(lens(p, p + polar(rnd(4, 12), angle + jit(20)), 1.8), "#ffd060", rnd(.5, 1));
    }
}

SCENE(1, 4, "The Smithy") {
    for (const auto part : {room, doorway, ironwork, toolWall, forge, greatBellows, stock, anvil, trough})
        scene.paint(part);
    scene.paint([] {
        // Each peg belongs to a hidden thing 2 to 4 above it in the list below, such as the
        // horseshoe at (185, 50) for the peg at (185, 54). Moving one without the other leaves it
        // hanging on nothing.
        pegs({{185, 54}, {52, 70}, {373, 152}, {373, 250}, {1060, 126}, {1061, 226}, {828, 66}, {40, 294}});
        chain({296, 40}, {296, 64}, 7);
        twine({{124, 34}, {124, 54}}, 1.8); // The pick hangs by its head, which no peg would show.
    });

    scene.hide("horseshoe", 185, 50, 36).turn(180).hanging();
    scene.hide("bell", 52, 68, 44).hanging();
    scene.hide("pickaxe", 124, 46, 56).turn(-20).hanging();
    scene.hide("pulley", 296, 60, 58).hanging();
    scene.hide("padlock", 40, 290, 38).hanging();
    scene.hide("dog", 258, 420, 56);
    scene.hide("frog", 172, 436, 30);
    scene.hide("knightsHelmet", 226, 483, 50).flip();
    scene.hide("boot", 312, 534, 52).turn(-8);
    scene.hide("owl", 76, 386, 46).afloat();
    scene.hide("lantern", 373, 150, 56).hanging();
    scene.hide("glove", 373, 248, 44).turn(170).hanging();
    scene.hide("saw", 478, 136, 78).turn(-88).hanging();
    scene.hide("key", 566, 138, 50).turn(90).hanging();
    scene.hide("spoon", 600, 138, 50).turn(180).hanging();
    scene.hide("oilCan", 552, 103, 44);
    scene.hide("mouse", 612, 103, 36);
    scene.hide("magnet", 452, 238, 34).hanging();
    scene.hide("cog", 520, 338, 44);
    scene.hide("flatIron", 464, 340, 42);
    scene.hide("tankard", 586, 340, 40);
    scene.hide("hammer", 664, 432, 54).turn(-70).lying(.85);
    scene.hide("cannon", 430, 526, 70).flip();
    scene.hide("shield", 828, 64, 66).hanging();
    scene.hide("weathercock", 690, 181, 62);
    scene.hide("cutlass", 820, 180, 88).turn(-2);
    scene.hide("candle", 976, 181, 46);
    scene.hide("kettle", 722, 350, 48);
    scene.hide("sausages", 892, 202, 58).dangling();
    scene.hide("lizard", 932, 392, 56).turn(-60).hanging();
    scene.hide("bomb", 730, 500, 44).turn(14);
    scene.hide("toyBoat", 826, 514, 42).turn(8).afloat();
    scene.hide("fryingPan", 1060, 122, 66).hanging();
    scene.hide("hookHand", 1061, 222, 42).hanging();
    scene.hide("crown", 1120, 149, 42).turn(-6);
    scene.hide("anchor", 1162, 182, 72).hanging();
    scene.hide("arrow", 1140, 326, 70).turn(-17);
    scene.hide("shovel", 1126, 516, 92).turn(-18);
    scene.hide("gem", 1216, 500, 28).turn(24).afloat();
    scene.hide("bucket", 1036, 482, 48);
    // These coals and the three pieces after them come later than the hidden things in order to
    // overlap some of them, such as the shovel here and the gem at (1216, 500).
    scene.paint([] { coals({1090, 506, 100, 26}, 26, 9, false); });
    scene.paint([] { scrap({356, 532, 80, 12}, 6); });
    scene.paint([] { coals({1190, 494, 60, 14}, 10, 8, false); });
    scene.paint([] { rags(544, 346, 46, "#a88868"); });
    // Kept out of the list at the top so that the grindstone, sack and cask stand nearer than the
    // hidden things too.
    scene.paint(foreground);

    scene.light = [] {
        ambience("#c8b8c0", "#686090", {660, 320}, 920);
        pool(720, 520, 300, "#ffc088", .8);
        pool(820, 320, 440, "#ffd0a0");
        pool(190, 330, 280, "#c8e0ff");
        pool(520, 300, 240, "#ffe0c0", .7);
        pool(1140, 260, 240, "#f0c8a8", .7);
        pool(130, 90, 170, "#c0c8f0", .6);
    };
    // Each glow has its source in the picture: the fire, the hot link, the lantern on the post at
    // x 373 and the doorway. Moving a source means moving its pool here and, for fire and door, in
    // the light above.
    scene.glow = [] {
        pool(820, 300, 220, "#ff5810", .42);
        pool(610, 424, 90, HEAT, .36);
        spot(780, 490, 300, 70, HEAT, .22);
        pool(373, 184, 70, ORANGE, .22);
        shaft({170, 260}, {380, 600}, 190, 330, "#5080e0", .2);
        sparks({816, 310}, 130, 40);
        sparks({610, 420}, 80, 26);
    };
    scene.shadowFall = {-3, 3};
    scene.thumbnail = {440, 40, 590};
}

} // namespace
} // namespace art::scenes::port
