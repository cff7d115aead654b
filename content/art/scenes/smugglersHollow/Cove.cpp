// A lugger lies in a basalt cove under the full moon, half unloaded; her crew have heard something and hidden.

#include "scenes/smugglersHollow/Hollow.h"

namespace art::scenes::hollow {
namespace {

// Paints a moored sailing boat in a rocky cove by moonlight and sets the hidden objects into it.
// The part painters take no arguments and return nothing; they share the palette, the VIEW used
// for boxes in perspective, and one fixed coordinate system, so neighbouring parts fit because
// their numbers agree. The scene body at the end runs them from far to near, then hides the
// objects and paints a few more pieces that must lie over them. Lighting and glow are stored as
// functions whose positions repeat those of the moon, lamps and fire.
constexpr View VIEW{{620, 230}};
constexpr Colour CLIFF = "#7078b0", TAN_SAIL = "#d8603c", HULL = "#2c7888", STRAND = "#ecd0a0";

void night() {
    // The sky goes down to 270 while the sea starts at 262, so the overlap leaves no gap at the
    // horizon. Stars come before the moon and clouds, which can then cover them.
    fill(rect(0, 0, WIDTH, 270), linear({"#141c68", "#3048a8", "#70a8d8"}));
    stars({300, 0, 980, 220}, 220);
    orb(486, 104, 50, "#fff8dc", "#a8d0ff");
    fill(ell(470, 90, 11, 9) + ell(502, 118, 14, 11) + ell(504, 84, 6) + ell(470, 126, 6), "#b8c0d8", .4);
    cloud(400, 186, 200, "#90a8e8", "#4860b8");
    cloud(1090, 120, 260, "#6880d0", "#283490");
    wisps({420, 110, 160, 40}, 3, "#6880d0", .7);
    cloud(640, 244, 200, "#98b8ec", "#5880c8");
    wisps({400, 130, 800, 100}, 6, MOONLIGHT, .3);
    farLand({960, 196, 340, 68}, "#304890", "#6898d0");
    ocean({0, 262, WIDTH, 490}, "#1c48a0", "#20c8c0", MOONLIGHT);
    // The glitter is centred on x 495, almost beneath the moon at x 486; move the two together.
    glitter({400, 264, 190, 190}, SUN);
    put([] { farShip("#283878", "#a8c0f0"); }, 436, 268, .3);
}

void lugSail(Point throat, Point peak, Point clew, Point tack) {
    // Maps u across the sail (throat and tack at 0, peak and clew at 1) and v from head to foot.
    // The belly vanishes at v 0 and 1, and the lift of the foot vanishes at u 0 and 1, so the four
    // corners stay exactly where the caller put them. For the first sail, u .5 and v .5 give the
    // flat point (724, 149.5), which bulges by (-15, -6) to (709, 143.5).
    const auto weave = [=](double u, double v) {
        const double belly = std::sin(PI * v) * (1 - u * .5);
        return lerp(lerp(throat, peak, u), lerp(tack, clew, u), v) + Point{-20 * belly, -12 * std::sin(PI * u) * v};
    };
    // Outlines a piece of the curved sail by going down the u0 side and back up the u1 side. The
    // second lerp is reversed for that reason; running both the same way would make the outline
    // cross itself.
    const auto cloth = [&](double u0, double v0, double u1, double v1) {
        Points outline;
        for (const double t : steps(8))
            outline.push_back(weave(u0, lerp(v0, v1, t)));
        for (const double t : steps(8))
            outline.push_back(weave(u1, lerp(v1, v0, t)));
        return poly(outline);
    };
    // Eight strips, starting at u 0 to .875, with the last ending exactly at 1; the limit of .99
    // keeps out a ninth beyond the edge. Before jitter the tone falls from .3 in the first to
    // about -.27 in the last, which rounds the sail.
    for (const double u : range(0, .99, .125)) {
        const Colour c = tone(TAN_SAIL, .3 - u * .65 + jit(.05));
        fill(cloth(u, 0, u + .125, 1), linear({tone(c, -.25), tone(c, .1), tone(c, -.15)}), 1, tone(c, -.5), .8);
        // Short cords hang in two rows, from near the middle of each strip.
        for (const double v : {.68, .82})
            line(segment(weave(u + .06, v), weave(u + .06, v) + Point{jit(2), 10}), LINEN, 1.2, .8);
    }
    // Patches start at u .08, .37 and .66 and are at most .24 wide, so they neither overlap nor
    // pass u .90. Their v ends at .68 or less, level with the upper row of cords. Going through
    // cloth makes them bend with the sail.
    for (int patch = 0; patch < 3; ++patch) {
        const double u = .08 + patch * .29, v = rnd(.1, .5);
        const Path square = cloth(u, v, u + rnd(.14, .24), v + rnd(.1, .18));
        fill(square, pick<Colour>({"#e09858", "#983848", "#c87848"}), .9);
        dashed(square, DARK_OAK, 3, "1 5", .7, BUTT);
    }
    // Creases fan out from the tack; u .1 ends at weave(.2, .65) and u .32 at weave(.64, .87).
    for (const double u : {.1, .2, .32})
        fill(lens(tack, weave(u * 2, .55 + u), 5, 6), SHADE, .16);
    // Factors outside 0 to 1 carry the spar 8% past both ends of the sail. For the first sail it
    // starts near (636.5, 93.1) rather than (648, 88). It comes last to cover the cloth's upper
    // edge.
    spar(lerp(throat, peak, -.08), lerp(throat, peak, 1.08), 8, PINE);
}

void rigging() {
    spar({704, 330}, {712, 8}, 13);
    spar({912, 330}, {924, 44}, 11);
    spar({590, 306}, {462, 268}, 9);
    // The middle of each line is lowered by 10 so it sags: (712, 16) to (470, 270) passes through
    // (591, 153) instead of (591, 143).
    for (const auto& [a, b] :
         Rows<Point, Point>{{{712, 16}, {470, 270}}, {{712, 16}, {922, 54}}, {{924, 52}, {1086, 280}}})
        twine({a, lerp(a, b, .5) + Point{0, 10}, b}, 1.6);
    lugSail({648, 88}, {792, 24}, {826, 240}, {630, 246});
    lugSail({880, 118}, {988, 66}, {1022, 226}, {872, 240});
    form("M712 6Q690 -2 672 8T636 10Q664 26 680 18T712 20Z", TAR, 1);
    // The two ropes spread about x 854, from 846 and 862 at the top to 833.2 and 874.8 at y 330.
    for (const double x : {846, 862})
        twine({{x, 44}, {x + (x - 854) * 1.6, 330}}, 1.6);
    // The rungs use the same spread worked out per unit of height: at y 330 one would start at
    // 833.1 and be 41.7 long, meeting both ropes. Change these factors together with the ropes
    // above.
    for (const double y : range(90, 320, 17))
        line(path("M{} {}h{}", 846 - (y - 44) * .045, y, 16 + (y - 44) * .09), HEMP, 1.2);
    pennants({{924, 56}, {1010, 150}, {1074, 230}}, 15);
    // Upper ends are drawn 30% of the way towards the mast foot at x 704, so the line at 640 leans
    // in to 659.2 and the one at 770 to 750.2.
    for (const double x : {640, 664, 752, 770})
        twine({{x + (704 - x) * .3, 240}, {x, 320}}, 1.4);
    hungCloth({520, 222}, {540, 204}, 30, LINEN, BLUE);
}

// Painted before the hull, whose side then covers the lower edge of the deck and the feet of goods
// set close to the rail.
void deck() {
    clad({{570, 340}, {1070, 340}, {1070, 296}, {570, 304}}, planks("#c89058", 9, 120), -.2);
    tube("M566 298Q800 316 1070 290", OAK, 6);
    VIEW.cuboid({944, 268, 124, 66}, 40, boards("#b86840", 13));
    // The roof is 8 wider than the cabin on both sides and reaches 2 below its top, so no seam
    // shows. Goods based at y 260 to 262 stand on it.
    VIEW.cuboid({936, 262, 140, 8}, 50, planks(PINE, 12, 200));
    for (const double x : {958, 994, 1030})
        window(
            archway({x, 280, 22, 26}),
            [=] {
                fill(rect(x, 280, 22, 26), radial({SUN, ORANGE}));
            },
            BRASS, 3);
    oddments(596, 322, 56, 44);
    oddments(690, 332, 84, 62);
    oddments(824, 334, 50, 50);
    oddments(940, 260, 34, 30);
    ropeHeap(1054, 262, 34);
    cask(668, 334, 40, 48);
    bale({776, 300, 52, 36});
    cask(892, 338, 38, 44, OAK);
    lamp(1084, 232, 40);
    tube("M1070 264q-4 -40 14 -34", IRON, 3);
}

void hull() {
    const Path side = "M556 290Q640 334 800 334Q980 334 1084 304Q1080 370 1046 404Q820 422 626 404Q570 370 556 290Z";
    spot(820, 418, 300, 34, "#081848", .8);
    // Reflections, painted before the hull so that it covers those reaching under it. Above y 446
    // they take a dark blue, and further from the boat the colour of the sails, as the higher
    // parts of a boat mirror lower in the water.
    for (int ripple = 0; ripple < 150; ++ripple) {
        const Point p{rnd(620, 1030), rnd(410, 480)};
        fill(lens(p, p + Point{rnd(16, 50), 0}, 3), p.y < 446 ? Colour("#102858") : TAN_SAIL, .4);
    }
    WITH(formed(side, HULL, 10)) {
        // The planks are painted from the lowest up. Each casts a shadow shifted 4 down and 16
        // wide, which shows about 4.5 below its own 15-wide stroke and falls on the plank beneath;
        // in rising order the next plank would paint over it. Plank 1 is the yellow stripe, the
        // others darken from .15 at the top to -.35 at the bottom.
        for (const int strake : {5, 4, 3, 2, 1, 0})
            WITH(at(0, strake * 15.5)) {
                const Path run = "M540 286Q640 340 800 341Q980 341 1094 308";
                WITH(at(0, 4))
                    line(run, SHADE, 16, .5);
                line(run, strake == 1 ? "#f0c868" : tone(HULL, .15 - strake * .1), 15);
                dashed(run, SHADE, 1.8, ".1 17", .6);
            }
        stains({580, 350, 480, 60}, 20, SHADE, 26, .25);
        barnacles({620, 392, 420, 16}, 50, 2.6);
    }
    // Repeats the upper edge of side number for number to cover the join between deck and hull, so
    // the two paths must change together.
    tube("M556 290Q640 334 800 334Q980 334 1084 304", WOOD, 7);
    tube("M628 406Q566 370 554 274", OAK, 9);
    fill(letters(1000, 371, "HUSH", 17), LINEN, .9);
    netting({{724, 334}, {800, 336}, {796, 398}, {730, 392}}, 13, HEMP, 6);
    surf({{610, 406}, {820, 416}, {1060, 406}}, 3.4, "#a8f8f0");
    glitter({960, 416, 90, 50}, LAMPLIGHT);
}

// Columns are drawn in list order, so a later entry stands in front of an earlier one. The jitter
// keeps their feet from forming a straight line.
void pillars(Rows<double, double> tops, double width, double bottom, Colour c) {
    for (const auto& [x, y] : tops)
        basalt({x, y}, width, bottom + jit(6), c);
}

void cliffs() {
    pillars({{1262, 40}, {1212, 96}, {1164, 186}}, 54, 420, mix(CLIFF, BLUE, .3));
    pillars({{1250, 190}, {1128, 330}}, 62, 430, CLIFF);
    pillars({{366, 226}, {322, 150}, {274, 60}, {224, 20}, {172, -20}, {120, -20}, {68, -20}, {16, -20}}, 54, 430,
            tone(CLIFF, -.25));
    pillars({{292, 232}, {234, 146}, {172, 92}, {108, 128}, {40, 78}}, 66, 430, CLIFF);
    const Path mouth = "M122 446L126 300Q190 232 262 296L272 446Z";
    // Steps, cask and shading overrun the cave mouth and are cut off by the clip. Of the 18-wide
    // outline just the inner half remains, as a dark rim.
    WITH(clipped(mouth)) {
        fill(mouth, radial({"#ffd878", "#d86828", "#481838"}, {.5, .75}, .75));
        // Steps widen towards the viewer but stay centred on x 200: at y 380 one spans 160 to 240,
        // at y 432 it spans 128.8 to 271.2. Their height of 14 against a spacing of 13 closes the
        // gaps.
        for (const double y : range(380, 446, 13))
            form(rect(160 - (y - 380) * .6, y, 80 + (y - 380) * 1.2, 14, 3), "#d89860", 3, .6);
        cask(238, 410, 44, 54, OAK);
        line(mouth, TAR, 18, .5);
    }
    // The frame comes after the clip has ended, so the beams can straddle the edge of the mouth.
    timber({122, 446}, {128, 270}, 16);
    timber({272, 446}, {266, 270}, 16);
    timber({104, 274}, {290, 266}, 20, WOOD);
    pillars({{20, 206}, {76, 290}, {398, 340}, {334, 358}, {22, 372}}, 66, 452, tone(CLIFF, .1));
    for (const Point p : Points{{20, 84}, {150, 100}, {250, 154}, {254, 66}, {1200, 104}, {1236, 198}, {0, 214}})
        creeper({p.x, p.y, 34, 70}, 5, "#48a878");
    creeper({104, 278, 50, 50}, 6, "#48a878");
    lamp(196, 278, 46);
}

void beach() {
    const Points shore{{-20, 436}, {200, 440}, {420, 446}, {560, 474}, {720, 500}, {850, 570}, {960, 670}, {1010, 780}};
    // The suffix runs level from the last shore point to x -20 and closes upwards. The first point
    // must keep x -20 for that left side to stay vertical.
    ground(curve(shore) + "H-20Z", STRAND);
    // The first two points are left out so that wet sand and surf begin at (420, 446) and do not
    // run along the foot of the cliff.
    const Points wet(shore.begin() + 2, shore.end());
    line(curve(wet), "#4888a8", 44, .3);
    surf(wet, 7, "#c8fff8");
    spot(210, 480, 150, 50, ORANGE, .45);
    rubble({-30, 424, 150, 34}, CLIFF, 17);
    rubble({284, 424, 170, 32}, CLIFF, 16);
    puddle({560, 570, 230, 44}, "#58a8e0");
    rubble({540, 590, 70, 16}, CLIFF, 11);
    rubble({740, 596, 70, 16}, CLIFF, 12);
    pebbles({0, 446, 460, 40}, 40, mix(CLIFF, STRAND, .4), 5);
    pebbles({100, 520, 700, 220}, 120, mix(CLIFF, STRAND, .5), 5);
    litter({300, 500, 500, 160}, 60, "#388868", 20, 3);
    // Footprints lead from beside the fire up to the cave. The remainder of t * 13 by 2 shifts
    // them sideways in turn, 0 and then 10, like left and right feet; they shrink from 10 by 3.6
    // to 6 by 2.6 with distance.
    for (const double t : steps(13))
        fill(ell(lerp(Point{560, 640}, {200, 462}, t) + Point{0, std::fmod(t * 13, 2) * 10}, 10 - t * 4, 3.6 - t), OAK,
             .3);
}

// Paints the inside of the boat and its load. The near side is kept for skiffSide, which the scene
// runs later, so that a hidden object can sit between the two.
void skiff() {
    spot(590, 524, 150, 22, SHADE, .7);
    WITH(formed("M452 448Q580 430 712 470L706 490Q560 512 452 448Z", OAK, 0))
        for (const double x : range(480, 710, 20))
            line(path("M{} 436q-8 30 4 64", x), WOOD, 4);
    tube("M452 448Q580 430 712 470", PINE, 5);
    timber({530, 450}, {516, 482}, 16, PINE);
    timber({664, 462}, {654, 498}, 18, PINE);
    oddments(488, 478, 54, 44);
    carpetRoll({690, 490}, {660, 436}, 17, PLUM);
    cask(566, 496, 50, 58);
    bale({596, 446, 56, 40});
}

void skiffSide() {
    WITH(formed("M450 446Q540 498 708 488L698 522Q560 540 490 506Q460 484 450 446Z", "#c84838", 6))
        for (const double drop : {11, 22, 33})
            line(path("M450 {}q90 52 258 42", 446 + drop), drop < 12 ? LINEN : DARK_OAK, drop < 12 ? 7 : 1.4, .85);
    // Starts and ends close to the rim drawn in skiff, at (450, 446) and (712, 470), so moving the
    // boat means changing both functions.
    tube("M450 446Q540 498 708 488L712 470", PINE, 5.5);
}

/// Staging against the cliff, where the goods wait for the ponies.
void staging() {
    for (const auto& [x, y, width] : Rows<double, double, double>{{-10, 196, 160}, {270, 290, 150}}) {
        // The brace begins 8 below the floor's top, within its thickness of 11, and the floor
        // painted next hides that end. For the first floor it runs from (136, 204) to (80, 266).
        timber({x + width - 14, y + 8}, {x + width - 70, y + 70}, 10);
        VIEW.cuboid({x, y, width, 11}, 50, planks(PINE, 12, 200));
    }
    cask(26, 195, 48, 60);
    oddments(112, 195, 36, 44);
    netting({{6, 208}, {110, 208}, {96, 250}, {14, 256}}, 13, HEMP, 10);
    teaChest(VIEW, {346, 244, 66, 45}, 40, "#b85040", "RUM");
    oddments(276, 289, 26, 40);
    ladder({306, 446}, {298, 300}, 30, PINE);
    spar({270, 166}, {452, 150}, 11);
    spar({332, 220}, {398, 156}, 8);
    spar({336, 246}, {336, 160}, 11);
    // The line drops from the upper spar to y 196, the top of the bale, whose middle is at x 441,
    // so the bale appears to hang from it.
    twine({{440, 152}, {440, 196}});
    bale({414, 196, 54, 36});
    lamp(400, 158, 34);
    oddments(134, 420, 34, 76);
    for (const Point p : Points{{150, 476}, {204, 480}})
        tun(p, 27);
    grainSack(446, 492, 66, 8);
    netHeap(450, 536, 110);
}

void campfire() {
    spot(420, 640, 190, 66, ORANGE, .55);
    // Back stones, crossed logs, flames, embers, front stones: this order sets the fire inside its
    // ring.
    rubble({366, 632, 110, 12}, CLIFF, 13);
    spar({376, 654}, {446, 630}, 13, DARK_OAK);
    spar({466, 654}, {396, 630}, 13, DARK_OAK);
    blaze(420, 646, 62, 74);
    coals({386, 642, 70, 12}, 24, 5, true);
    rubble({360, 660, 124, 12}, CLIFF, 14);
    spot(580, 704, 110, 16, SHADE, .6);
    spar({500, 706}, {670, 664}, 32, "#c0a088");
    spar({600, 680}, {626, 640}, 12, "#c0a088");
    hungCloth({530, 684}, {580, 672}, 36, "#c83860", GOLD);
}

void cargo() {
    teaChest(VIEW, {40, 470, 96, 72}, 70, "#38806c", "TEA");

    cask(376, 520, 70, 80);
    bale({272, 486, 70, 48});
    silks(246, 530, 46, 40);
    carpetRoll({150, 520}, {236, 566}, 22, "#b83850");
    tun({146, 584}, 40);
    grainSack(222, 636, 84, -8);
    cask(60, 680, 104, 116, OAK);
    // Near columns come after the casks and sacks behind them and hide their lower parts, framing
    // the corner.
    pillars({{30, 670}, {130, 700}, {230, 730}}, 110, 800, tone(CLIFF, -.2));
    teaChest(VIEW, {700, 606, 120, 84}, 80, "#3868a8", "SILK");
    silks(744, 600, 70, 40);
    lobsterPot(850, 664, 1);
    grainSack(300, 690, 96, 10);
    rubble({740, 690, 240, 80}, CLIFF, 30);
    for (const Point p : Points{{300, 756}, {716, 756}, {180, 720}})
        seaweed(p.x, p.y, 84, "#389880", 9);
}

void jetty() {
    // Posts start at y 510, above the front edge of the jetty at 520, so the deck painted
    // afterwards covers their tops.
    for (const double x : {900, 1030, 1160, 1270}) {
        spot(x, 630, 22, 50, "#082858", .6);
        spar({x, 510}, {x, 610}, 24, OAK);
        barnacles({x - 10, 580, 20, 28}, 12, 3);
        line(ell(x, 610, 24, 5), "#c8fff8", 2, .7);
    }
    timber({900, 590}, {1030, 530}, 11);
    timber({1030, 530}, {1160, 590}, 11);
    VIEW.cuboid({866, 520, 480, 15}, 230, planks(OAK, 16, 300), boards("#c09868", 26));
    timber({868, 338}, {930, 470}, 26, PINE);
    // Cross strips on the gangplank. Both end lines run parallel to its centre, offset by (-12, 4)
    // and (12, -4), so they must move with the timber above.
    for (const double t : range(.1, 1, .13))
        line(segment(lerp(Point{856, 342}, {918, 474}, t), lerp(Point{880, 334}, {942, 466}, t)), OAK, 2.5);
    spar({1232, 480}, {1228, 250}, 18);
    spar({1270, 272}, {1108, 256}, 12);
    spar({1228, 340}, {1164, 262}, 9);
    lashing({1228, 270}, 18);
    bale({940, 428, 72, 48});
    marker(1254, 496, 90, RED, -12);
    VIEW.crate({1120, 424, 84, 68}, 60);
    cask(1068, 490, 54, 60, OAK);
    lobsterPot(900, 486, .62);
    spar({842, 566}, {836, 446}, 22, OAK);
    oddments(1186, 424, 34, 40);
    ropeHeap(930, 516, 56);
    grainSack(1022, 490, 54, -8);
    netting({{1130, 524}, {1270, 524}, {1262, 584}, {1150, 596}}, 15, HEMP, 8);
    silks(1110, 512, 52, 30);
    lashing({837, 470}, 22);
    rope({{836, 470}, {760, 456}, {690, 400}, {650, 326}}, 3.4);
    for (const Point p : Points{{1020, 690}, {1110, 706}, {1200, 684}}) {
        spot(p + Point{0, 16}, 44, 14, "#082858", .6);
        // The clip ends 12 below p while the cask's base is at 36, so its lowest 24 are cut off as
        // if under water. For p (1020, 690) the cut is at y 702. The surf that follows covers it.
        WITH(clipped(rect(p.x - 50, p.y - 60, 100, 72)), turned(jit(24), p))
            cask(p.x, p.y + 36, 52, 64);
        surf({p + Point{-26, 11}, p + Point{0, 14}, p + Point{26, 11}}, 3, "#a8f8f0");
    }
    // The rope passes 22 above the reference point of each floating cask, for instance (1020, 668)
    // for (1020, 690).
    rope({{1030, 600}, {1020, 668}, {1064, 700}, {1110, 684}, {1156, 696}, {1200, 662}}, 3.4);
}

SCENE(3, 0, "Moonlit Cove") {
    // This order is the depth order and differs from the order of definition: cliffs goes before
    // hull, and cargo, nearest to the viewer, comes last.
    for (const auto part : {night, rigging, deck, cliffs, hull, beach, staging, jetty, skiff, campfire, cargo})
        scene.paint(part);

    scene.hide("nest", 42, 84, 56);
    scene.hide("owl", 174, 96, 64);
    scene.hide("spyglass", 84, 195, 70).turn(-28);
    scene.hide("skull", 236, 152, 44).turn(10);
    scene.hide("raven", 314, 160, 60);
    scene.hide("lizard", 186, 160, 58).turn(60).hanging();
    scene.hide("bottle", 322, 289, 56).turn(8);
    scene.hide("blunderbuss", 196, 262, 98).turn(-4);
    scene.hide("strawHat", 70, 298, 60).turn(-8);
    scene.hide("conch", 34, 378, 52);
    hang(scene, "horseshoe", 266, 304, 36).turn(176);
    scene.hide("shovel", 112, 440, 100).turn(8);
    scene.hide("cat", 196, 428, 68);
    scene.hide("jug", 342, 364, 52);
    scene.hide("frog", 404, 345, 44);
    scene.hide("pineapple", 62, 468, 66).turn(-12);
    scene.hide("key", 180, 522, 50).turn(24).lying();
    scene.hide("slingshot", 1066, 436, 50).turn(-24);
    scene.hide("die", 304, 488, 30).turn(14);
    scene.hide("compass", 378, 450, 44).lying(.8);
    scene.hide("crab", 452, 528, 56);
    scene.hide("bat", 540, 116, 58).turn(-14).afloat();
    scene.hide("seagull", 488, 275, 50).flip();
    dangle(scene, "sock", 572, 168, 174, 50);
    scene.hide("anchor", 612, 330, 68).turn(8).hanging();
    scene.hide("teapot", 668, 291, 52);
    scene.hide("starfish", 762, 346, 44).turn(20).hanging();
    scene.hide("concertina", 802, 300, 58).turn(5);
    scene.hide("monkey", 852, 126, 70).dangling();
    scene.paint([] { twine({{733, 40}, {733, 66}}, 1.6); }); // Tied under the yard, or it would seem glued to the sail.
    scene.hide("boomerang", 742, 60, 58).turn(-28).hanging();
    scene.hide("lifebuoy", 936, 338, 56).hanging();
    scene.hide("bananas", 1004, 262, 52).turn(-6);
    scene.hide("snail", 1212, 98, 44).flip();
    scene.hide("hourglass", 1164, 190, 48).turn(-12);
    // At x 1126 the jetty's upper spar lies at about y 257.8, so 258 starts the line on it.
    dangle(scene, "fish", 1126, 258, 270, 64);
    scene.hide("dynamite", 1154, 422, 60).turn(-6);
    scene.hide("boot", 1196, 514, 58).turn(-8);
    scene.hide("lobster", 992, 518, 68).turn(-10).lying(.85);
    scene.hide("octopus", 776, 508, 64).afloat();
    scene.hide("umbrella", 636, 500, 84).turn(24);
    scene.paint([] { wrack(432, 530, 40); });
    // Comes after the umbrella so that the near side hides its foot and it stands in the boat.
    scene.paint(skiffSide);
    scene.paint([] { surf({{752, 504}, {776, 507}, {802, 503}}, 3, "#c8fff8"); });
    // These small pieces sit at the feet or edges of objects placed above, such as the skull at
    // (236, 152) and the frog at (404, 345), and must stay after them to overlap.
    scene.paint([] { tuft(222, 154, "#58b888", 15), tuft(62, 88, "#58b888", 15); });
    scene.paint([] { tuft(412, 347, "#58b888", 15), tuft(320, 366, "#58b888", 16); });
    scene.paint([] { creeper({198, 140, 16, 80}, 2, "#48a878"); });
    scene.paint([] { pebbles({170, 522, 34, 4}, 3, CLIFF, 5); });

    scene.light = [] {
        ambience("#c8d4ff", "#8088d4", {620, 260}, 900);
        pool(486, 110, 260, WHITE);
        pool(200, 400, 250, "#ffe4b8");
        pool(130, 150, 240, "#f0f0ff", .8);
        pool(360, 230, 170, "#ffe8c8");
        pool(1200, 160, 150, "#e0e8ff", .7);
        pool(1040, 320, 220, "#ffe8c8", .8);
        pool(1120, 470, 180, "#f0e8e8", .6);
        pool(420, 610, 230, "#ffd8a0");
    };
    scene.glow = [] {
        // The first four pools belong to the cave lamp, the staging lamp, the stern lamp and the
        // campfire, in that order; they do not follow if those are moved.
        pool(196, 320, 110, ORANGE, .4);
        pool(400, 180, 70, ORANGE, .45);
        pool(1084, 256, 70, ORANGE, .5);
        pool(420, 616, 120, "#ff6818", .4);
        motes({390, 520, 70, 80}, 14, LAMPLIGHT);
        shaft({486, 110}, {640, 560}, 120, 460, "#78a0f0", .12);
        motes({20, 160, 400, 300}, 22, "#e0ff90", 1.8);
        motes({720, 540, 540, 200}, 70, AQUA, 1.6);
    };
    scene.thumbnail = {420, 10, 560};
}

} // namespace
} // namespace art::scenes::hollow
