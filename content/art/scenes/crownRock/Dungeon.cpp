// The dungeon, where the jailer keeps what he has confiscated. One prisoner has tunnelled out; the other waited.

#include "scenes/crownRock/Fort.h"

namespace art::scenes::fort {
namespace {

constexpr View VIEW{{600, 220}};
constexpr Colour WALL = "#8c9c9c", RUST = "#786c74", OLD_BONE = "#e8dcb8", STAIR = "#b8a890";

void grille(Box box, double pitch) {
    // Starts half a pitch in from the side. The cell's box, 280 wide from 50 with a pitch of 47,
    // gets six bars from 73.5 to 308.5. The same box and pitch give the same bars, which the scene
    // relies on.
    for (const double x : range(box.x + pitch / 2, box.right(), pitch))
        tube(path("M{} {}V{}", x, box.y, box.bottom()), RUST, 5);
    for (const double share : {.3, .8})
        tube(path("M{} {}h{}", box.x, box.y + box.h * share, box.w), RUST, 8, 1, BUTT);
}

void strawHeap(double x, double y, double width) {
    spot(x, y, width * .65, width * .12, SHADE, .6);
    fill(path("M{} {}q{} {} {} 0z", x - width / 2, y, width / 2, -width * .3, width), tone(STRAW, -.45));
    // Three layers, each narrower and higher than the last. For a heap 200 wide they begin 8, 16
    // and 25.6 above y. The number of straws is the same for each, so the heap is thickest towards
    // the top.
    for (const double share : {1., .75, .45})
        litter({x - width * share / 2, y - width * (.2 - share * .16), width * share, width * .07},
               static_cast<int>(width * .45), "#d8b050", 24, 2.2);
}

void walls() {
    clad(Box{0, 0, WIDTH, 440}, stones(WALL, 33));
    paving(VIEW, 436, 66, "#849090", "#788488");
    weather(rect(0, 0, WIDTH, HEIGHT), "#203040", .42);
    spot(940, 200, 330, 260, "#181838", .6);
    puddle(900, 706, 220, "#a8e0f0");
    stains({0, 0, WIDTH, 440}, 46, "#285848", 60, .35);
    stains({0, 450, WIDTH, 280}, 20, "#203848", 70, .35);
    litter({0, 450, WIDTH, 290}, 280, "#d8b050", 17, 1.8);
    // Three arches, one inside another, make the passage recede. Each paints its own back wall
    // before the next opening, so nothing meant to look nearer may be moved ahead of the nested
    // vault.
    vault({410, 120, 230, 318}, WALL, [] {
        clad(Box{400, 110, 250, 330}, stones("#486c78", 20));
        fill(poly({{400, 440}, {490, 356}, {570, 356}, {650, 440}}), "#3c5c68");
        vault({462, 190, 132, 196}, "#487080", [] {
            fill(rect(450, 180, 160, 220), "#284c60");
            vault({498, 244, 62, 112}, "#386078", [] {
                fill(rect(490, 240, 80, 120), "#68e0c0");
                // The bands are 9 high and 9 apart, so they join without gaps. Each fades from
                // light to dark on its own, and it is that repeat which makes them look like
                // steps.
                for (const double y : range(312, 356, 9))
                    fill(rect(490, y, 80, 9), linear({"#58c8b0", "#286870"}));
            });
            fill(rect(450, 356, 160, 40), linear({"#387880", "#3c5c68"}));
        });
        jumble(STORES, 420, 500, 410, 58), cask(620, 400, 60, 70, OAK), cask(626, 338, 50, 56);
        // The points end at 230 while the arch goes down to 438, so the gate is shown raised. The
        // bars start at 110, above the opening, so that their tops stay out of sight.
        for (const double x : range(424, 640, 29))
            form(path("M{} 110h7V214l-3.5 16l-3.5 -16z", x), RUST, 1.5);
        tube("M400 160H650M400 196H650", RUST, 7);
    });
    window(
        archway({690, 30, 84, 84}),
        [] {
            fill(rect(680, 20, 110, 100), linear({"#3058b0", "#a8d8ff"}));
            orb(748, 60, 13, WHITE, SALT);
            // The bars are given 6 more height than the opening, so they run on past the sill.
            grille({690, 30, 84, 90}, 21);
        },
        WALL, 14);
}

/// Sits on the origin with one leg over the other.
void patientPrisoner() {
    tube("M0 -8L46 -22L58 30l15 2M0 -6L40 0L36 50l15 2", OLD_BONE, 7);
    form("M-16 -16H14L44 -26L48 -10L36 10H-16Z", "#785898", 3);
    tube("M-2 -14V-74M-22 -68H18M-22 -68L-32 -38L-4 -24M18 -68L40 -50L24 -84", OLD_BONE, 6);
    for (const double y : {-60, -50, -40})
        tube(path("M-17 {}q15 9 30 0", y), OLD_BONE, 4);
    // Set by the top of the spine at -74, and painted as part of the figure.
    put(props::skull, 2, -72, .62, 10);
}

void cell() {
    const Box opening{50, 96, 280, 342};
    // The opening is copied into the drawing, which therefore does not lean on this local
    // variable. The grille goes last so that the bars stand in front of the prisoner, bench and
    // straw.
    vault(opening, WALL, [=] {
        clad(opening, stones("#687890", 24), -.2);
        fill(rect(50, 404, 280, 40), "#485468");
        // Four strokes 5 apart, then a slanting one from 4 left of the first to 4 right of the
        // last: a tally of five.
        for (const Point p : ring(190, 226, 80, 44, 9, .5))
            line(path("M{} {}v15m5 -15v15m5 -15v15m5 -15v15m-19 -3l23 -8", p.x, p.y), BONE, 1.2, .6);
        chain({70, 270}, {84, 362}, 9, RUST), chain({300, 270}, {286, 362}, 9, RUST);
        VIEW.cuboid({60, 362, 240, 12}, 70, planks(WOOD, 20, 400));
        strawHeap(200, 438, 240);
        put(patientPrisoner, 128, 354, 1.1);
        grille(opening, 47);
    });
    ivy({{-6, 60}, {20, 150}, {10, 260}}, 12, "#407858");
    cobweb({0, 0}, 130), cobweb({1280, 0}, 110, 90);
}

void stairs() {
    vault({1120, 16, 120, 164}, WALL, [] {
        fill(rect(1110, 10, 140, 180), linear({"#f8a848", "#ffe8a0"}));
        clad({{1176, 190}, {1244, 180}, {1244, 10}, {1176, 0}}, boards(OAK, 15), -.1);
        tube("M1180 70H1244M1180 146H1244", IRON, 7);
    });
    // Painted from the bottom step up, so each course overlaps the one it rests on. Every step
    // down goes 52 left and 35 lower and is 52 wider, which keeps the right edge at 1290: step 0
    // begins at (1090, 180) and step 7 at (726, 425).
    for (int step = 7; step >= 0; --step) {
        const Box course{1090. - step * 52, 180. + step * 35, 200. + step * 52, 35};
        VIEW.cuboid(course, 80, stones(STAIR, 35), painted(tone(STAIR, .2)));
        // Only 52 of a lower step shows, so 66 covers that, with 6 over the edge and 8 under the
        // next course. The top step is bare for its full 200 and needs 210.
        form(rect(course.x - 6, course.y - 1, step == 0 ? 210 : 66, 10, 3), tone(STAIR, .4), 2);
    }
    vault({1080, 280, 190, 180}, WALL, [] {
        fill(rect(1070, 270, 210, 200), "#282438");
        VIEW.shelf(1070, 372, 210, 40);
        jumble(STORES, 1084, 1270, 368, 54);
        flaskRow(1214, 371, 56, 50);
        tun({1124, 432}, 36), tun({1226, 432}, 36, OAK);
    });
    // These stand on the stairs at 180, 320 and 390, the tops of steps 0, 4 and 6. The scene puts
    // the broom, jug and yarn by the same sums.
    jumble(STORES, 1230, 1290, 180, 62), jumble(STORES, 886, 926, 320, 40), jumble(STORES, 784, 824, 390, 44);
    // The comma makes the candle and its flame one statement, so both are drawn for each point.
    for (const Point p : Points{{994, 250}, {1008, 250}, {1018, 250}})
        form(rect(p.x - 4, p.y - rnd(14, 26), 8, 26, 2), BONE, 2, .6),
            put([] { props::flame(0, 0); }, p.x, p.y - 22, .5);
    notice(944, 330, 40, 4), notice(900, 366, 34, -8);
}

void ironwork() {
    timber({-10, 16}, {680, 10}, 30, DARK_OAK);
    timber({790, 10}, {1110, 6}, 30, DARK_OAK);
    chain({330, 26}, {560, 24}, 11, RUST, 46);
    chain({600, 24}, {600, 62}, 10, RUST), chain({254, 28}, {254, 52}, 10, RUST);
    chain({880, 20}, {880, 62}, 10, RUST);
    form(ell(880, 226, 50, 11), RUST, 3);
    // Each pass draws two bars, at 830 and 930 and then at 854 and 906, meeting at (880, 62) where
    // the chain ends. The owl goes inside later, so the scene repeats the inner pair over it.
    for (const double r : {50, 26})
        tube(path("M{} 226V130Q{} 66 880 62Q{} 66 {} 130V226", 880 - r, 880 - r, 880 + r, 880 + r), RUST, 4);
    tube(ell(880, 128, 50, 9), RUST, 5);
    VIEW.shelf(950, 130, 130, 30, OAK);
    jumble(STORES, 1000, 1084, 129, 52);
    VIEW.shelf(672, 250, 130, 30, OAK);
    jumble(STORES, 690, 780, 247, 50);
    cordage(1060, 24, 60), cordage(806, 110, 66);
    chain({156, 26}, {320, 26}, 10, RUST, 22), chain({640, 24}, {644, 110}, 10, RUST);
    chain({790, 24}, {960, 22}, 10, RUST, 26);
    netting({{4, 26}, {110, 26}, {60, 80}, {0, 140}}, 14, "#a8a890", 8);
    for (const double x : {190., 500., 1020.})
        ivy({{x, 20}, {x + 6, 44}, {x - 2, rnd(56, 76)}}, 8, "#407858");
    notice(30, 300, 38, -6);
    torch(372, 196);
    chain({690, 280}, {686, 372}, 10, RUST), hoop(686, 382, 11, RUST, 5);
    pikes(352, 392, 452, 170, 3);
}

void rack() {
    VIEW.table({290, 506, 430, 130}, 180, "#94603c");
    for (const double x : {306., 704.}) {
        spar(VIEW.behind({x, 494}, 170), {x, 494}, 26, OAK);
        cartwheel({x, 512}, 46, WOOD);
    }
    WITH(formed("M470 462Q540 446 624 462L650 508Q640 544 652 578Q600 570 560 586Q510 570 458 578Q466 540 456 508Z",
                "#b05050", 7),
         turned(24, {550, 520}))
        for (const double x : range(420, 680, 24))
            for (const double y : range(420, 620, 24)) {
                fill(rect(x, y, 24, 24), pick<Colour>({"#b05050", "#c8a058", "#487888", "#d8c8a0", "#786098"}));
                dashed(rect(x + 2, y + 2, 20, 20), BONE, .8, "2 2", .6);
            }
    // Follows the lower edge of the quilt again from 508 down, to darken the part that hangs over
    // the front. The two outlines have to be changed together.
    fill("M456 508H650Q640 544 652 578Q600 570 560 586Q510 570 458 578Q466 540 456 508Z", SHADE, .3);
    fill(lens({500, 510}, {494, 576}, 10) + lens({566, 510}, {560, 584}, 12) + lens({616, 510}, {622, 574}, 9), SHADE,
         .3);
    jumble(STORES, 626, 690, 470, 50);
    cushion(380, 486, 84, "#c8c0d8");
}

void jailersDesk() {
    // The heap is painted before the table, so that it lies underneath.
    jumble(STORES, 910, 1180, 650, 86);
    VIEW.table({880, 524, 330, 140}, 200, WOOD);
    jumble(STORES, 900, 980, 480, 46), bowlStack(1056, 486, 40, 4, "#8890a0");
    papers({900, 486, 240, 26}, 7, 44);
    put(props::candle, 1010, 490, .8);
    flaskRow(1090, 486, 40, 52);
    cask(1240, 600, 110, 130, OAK);
    stool(816, 640, 84, 112);
}

void loot() {
    cask(252, 540, 74, 72, OAK);
    strongbox(VIEW, {20, 500, 200, 100}, 130, "#806040");
    jumble(PLUNDER, 0, 70, 478, 62), jumble(PLUNDER, 130, 220, 472, 46);
    spiltSilk(110, 508, 120, VELVET);
    strawHeap(230, 640, 200);
    for (const double x : {214., 396.})
        timber({x, 640}, {x, 760}, 24, OAK);
    // The boards are 33 thick and centred 34 apart, so they meet at 696. The holes for neck and
    // wrists are centred on that line, half in each board.
    timber({190, 713}, {422, 713}, 33, WOOD), timber({190, 679}, {422, 679}, 33, WOOD);
    tube("M208 672V720M404 672V720", RUST, 10, 1, BUTT);
    fill(ell(306, 696, 22) + ell(246, 696, 12) + ell(366, 696, 12), TAR, 1, PINE, 1.5);
    const Points hole = ring(620, 694, 110, 32, 11, .12);
    fill(rounded(hole, .2), linear({"#4c3c40", "#100818"}), 1, "#584838", 6);
    pebbles({470, 700, 330, 46}, 40, WALL, 14);
    rope({{704, 540}, {730, 620}, {680, 660}, {650, 712}}, 10, LINEN);
    chain({60, 700}, {214, 736}, 16, RUST, 20);
    ball(70, 690, 54, "#484c64");
    VIEW.crate({1060, 690, 240, 100}, 90, "#8c6848");
    jumble(STORES, 1030, 1280, 680, 96);
}

// The loot comes last of the parts because it stands in front. The stairs are given a shadow of
// their own, falling left, away from the bright doorway at their head.
SCENE(5, 2, "The Dungeon") {
    for (const Draw& part : std::initializer_list<Draw>{walls, cell, shadowed(stairs, {-12, -4}), shadowed(ironwork),
                                                        shadowed(rack), shadowed(jailersDesk), loot})
        scene.paint(part);

    scene.hide("bat", 130, 30, 58).dangling();
    scene.hide("handcuffs", 254, 46, 54).hanging();
    scene.hide("spider", 66, 84, 42).hanging();
    scene.hide("key", 444, 68, 48).turn(90).hanging();
    scene.hide("hookHand", 600, 58, 46).turn(180).hanging();
    scene.hide("shield", 364, 72, 52).hanging();
    scene.hide("topHat", 132, 238, 42).turn(10).afloat();
    scene.hide("concertina", 240, 360, 54);
    scene.hide("sock", 96, 440, 46).turn(-70).lying(.85);
    scene.hide("padlock", 310, 350, 38).hanging();
    scene.hide("snail", 664, 146, 38).turn(-70).hanging();
    scene.hide("potion", 704, 250, 42);
    scene.hide("knightsHelmet", 768, 250, 54);
    scene.hide("owl", 880, 226, 58);
    hang(scene, "crossbow", 982, 34, 56).turn(-20);
    scene.hide("mousetrap", 986, 130, 46);
    scene.hide("broom", 1140, 180, 92).turn(-10);
    scene.hide("jug", 1056, 215, 46);
    scene.hide("yarn", 950, 284, 36);
    scene.hide("mouse", 846, 346, 42).flip();
    scene.hide("mushroom", 740, 420, 34);
    scene.paint([] { peg(775, 306); }); // Through the handle: a peg over the middle would miss the tilted blade.
    scene.hide("saw", 756, 286, 66).turn(24).hanging();
    hang(scene, "dartboard", 1036, 330, 54);
    scene.hide("pirateFlag", 1236, 196, 62).turn(12).hanging();
    scene.hide("cheese", 1124, 372, 44);
    scene.hide("hourglass", 1184, 372, 44);
    scene.hide("frog", 590, 424, 38);
    scene.hide("shovel", 434, 446, 96).turn(12);
    scene.hide("rabbit", 492, 488, 56).flip();
    scene.hide("feather", 400, 506, 50).lying(.8);
    scene.hide("tomes", 590, 498, 52);
    scene.hide("pickaxe", 796, 530, 80).turn(-64).lying(.9);
    scene.hide("bucket", 256, 472, 46);
    scene.hide("fiddle", 84, 500, 84).turn(78).lying(.8);
    scene.hide("tambourine", 196, 500, 46);
    scene.hide("tankard", 884, 496, 44);
    scene.hide("die", 952, 516, 26);
    scene.hide("fishbone", 1062, 520, 52).lying();
    scene.hide("spoon", 1152, 520, 50).turn(70).lying();
    scene.hide("loaf", 1240, 478, 52);

    scene.paint([] {
        // Puts the bars back in front of the concertina, which was hidden after the cell was
        // painted. The box and pitch must match those in cell() or the bars will not line up. The
        // clip limits the repeat to this patch.
        WITH(clipped(rect(200, 290, 90, 80)))
            grille({50, 96, 280, 342}, 47);
    });
    // The cage's inner bars, 26 either side of 880, now in front of the owl.
    scene.paint([] { tube("M854 226V138M906 226V138", RUST, 4); });
    // A little straw over the sock, to half bury it.
    scene.paint([] { strawHeap(80, 444, 50); });
    scene.paint([] { spiltSilk(500, 496, 56, "#487888"); });

    scene.light = [] {
        ambience("#a8b8cc", "#545c8c", {600, 320}, 900);
        // The pools of light repeat the places of the things that cast them: this one the torch at
        // (372, 196), the next the doorway, then the candle on the desk. Move a source and its
        // entries here and in the glow must follow.
        pool(372, 200, 300, "#ffdca0");
        pool(1150, 130, 260, "#ffd898");
        pool(1020, 440, 250, "#ffe0b0");
        pool(560, 470, 220, "#d8f0ff");
        pool(780, 170, 170, "#c8e4ff", .8);
        pool(130, 430, 190, "#e0d8c8", .8);
        pool(130, 110, 200, "#c8d0e0", .8);
        pool(600, 660, 190, "#c8e4ff", .7);
    };
    scene.glow = [] {
        pool(372, 180, 130, "#ff8020", .45);
        pool(1150, 110, 140, "#ff9830", .35);
        pool(1010, 430, 80, "#ffa040", .35);
        pool(528, 320, 130, "#20c8a0", .3);
        // Starts in the middle of the window, at x 732, and slants down across the floor. At a
        // height of 300 it passes x 644, inside the box of motes below.
        shaft({732, 70}, {500, 680}, 70, 260, "#80b8ff", .42);
        motes({540, 150, 190, 300}, 30, SALT);
    };
    scene.thumbnail = {40, 40, 720};
}

} // namespace
} // namespace art::scenes::fort
