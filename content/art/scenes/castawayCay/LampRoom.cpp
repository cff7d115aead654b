// Mother Brine's lamp room at dusk: a round glass room with the great lens in its middle. A crown lies about, which she
// would rather not discuss.

#include "scenes/stage/Stage.h"

namespace art::scenes::cay {
namespace {

// The room's curve shares this point: onWall writes the same 640 and 230 as plain numbers, so
// moving the view means changing them there too, or the cabinets and the wall will no longer
// agree.
constexpr View VIEW{{640, 230}};
// The lens is drawn around this point, and the light pool and both shafts start from it, so they
// move together. The pedestal does not follow: its top tier is fixed at 322, where the foot of the
// glass comes to rest (206 + 116).
constexpr Point LAMP{640, 206};
constexpr Colour FRAME = "#386868", PANEL = "#e8d8b8";

/// The round wall comes nearer towards the sides: the height at x of the level that is at y in the middle.
double onWall(double x, double y) {
    // Runs from -1 at x = 0 through 0 in the middle to 1 at x = 1280. Squaring it below makes both
    // sides alike.
    const double out = (x - 640) / 640;
    // Distances from level 230 grow by half at the sides, so 230 itself stays straight, levels
    // above it bend up and levels below it bend down. At x = 0, level 96 becomes 230 - 134 * 1.5 =
    // 29 and level 322 becomes 230 + 92 * 1.5 = 368.
    return 230 + (y - 230) * (1 + .5 * out * out);
}

// One level of the wall as an open row of points, from the left edge to the right. It is not a
// closed outline: callers pass false to poly, or add the missing sides themselves.
Points course(double y) {
    Points points;
    // The samples run past both sides of the picture, from -40 to 1320, so that the ends of thick
    // lines stay out of sight.
    for (const double x : range(-40, 1340, 40))
        points.push_back({x, onWall(x, y)});
    return points;
}

// A strip of the curved wall between two levels, for cladding with boards or paint. Here v is 0 at
// the bottom and 1 at the top. The curve is already in the points, and callers draw the patch
// inside VIEW.seen().
Patch band(double top, double bottom) {
    // The levels are captured by value because the patch calls this function after band has
    // returned, when its parameters are gone.
    return Patch([=](double u, double v) {
        const double x = lerp(-20, 1300, u);
        return View::vec(x, onWall(x, lerp(bottom, top, v)));
    });
}

// Must be painted first. The panes are not drawn as such: they are the gap between levels 96 and
// 322 that shell leaves open, and this shows through it. The sky runs down to 256 and the sea
// starts at 252, so no seam appears between them.
void dusk() {
    fill(rect(0, 0, WIDTH, 256), linear({"#141850", "#303080", "#8858a0", "#ff9878"}));
    stars({0, 20, WIDTH, 140}, 90);
    spot(200, 256, 380, 90, "#ffd080", .8);
    orb(1176, 226, 20, "#fff8e0", "#a8b0ff");
    wisps({0, 160, 1280, 70}, 12, "#ffb8b0", .45);
    cloud(380, 228, 220, "#e898b0", "#7858a8");
    cloud(900, 232, 260, "#a880c0", "#584898");
    ocean({0, 252, WIDTH, 160}, "#6058a8", "#203878", "#ffc0b0");
    farLand({70, 214, 300, 40}, "#483880", "#a868a0");
    farLand({1080, 226, 220, 28}, "#383078", "#6858a0");
    motes({150, 240, 130, 12}, 14, GOLD, 1.6);
    glitter({1130, 254, 90, 70}, "#d0d8ff");
}

void shell() {
    // The floor has a straight far edge at 380. The wall boards painted next reach down to 402 in
    // the middle and 488 at x = 0, and so give the floor its round edge; painted the other way
    // about, the straight edge would show.
    clad({{-700, 800}, {1980, 800}, {1180, 380}, {100, 380}}, upright(salvage("#b07848", 48, 300, 0)));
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
    // Glazing posts, thicker towards the sides as the wall comes nearer: 11.3 wide at x = 530,
    // 17.4 at x = 20. Above the beam they lean in, 40% of the way to the middle, so the post at 20
    // leaves the picture at 268 and the roof seems to close over the lamp.
    for (const double x : {20, 170, 340, 530, 750, 940, 1110, 1260}) {
        const double top = onWall(x, 96), width = 10 + abs(x - 640) * .012;
        gleam(path("M{} {}l50 -60M{} {}l34 -40", x + 24, top + 110, x + 44, top + 112), 7, .07);
        tube(path("M{} {}V{}Q{} {} {} -60", x, onWall(x, 322), top, x, top - 70, lerp(x, 640, .4)), FRAME, width);
        for (const double y : range(top + 20, 310, 44))
            ball(x, y, 2, BRASS, .4);
    }
    // The ring beam comes after the posts, to cover the bends where they turn into the roof.
    tube(poly(course(96), false), FRAME, 17);
    dashed(poly(course(96), false), BRASS, 4, "0.1 26");
    WITH(VIEW.seen()) {
        // The light strip is the top of the sill and the dark one below it the front edge. They
        // hide the feet of the posts and the upper edge of the boards, which both end at 322.
        painted("#d8a060")(band(314, 328).litAs(.25));
        painted(WOOD)(band(328, 335).litAs(-.25));
    }
    // course ends at the right, so the added path drops to 760, runs back to -40 and closes. That
    // takes in the foot of the wall and the floor.
    weather(poly(course(336), false) + "V760H-40Z", "#382030", .24);
    // A braided rug, built from the largest oval to the smallest. Each covers the middle of the
    // one before and leaves a rim 19 wide at the sides, so the order cannot be reversed. The ovals
    // shrink from 340 by 100 to 131 by 34, and the four colours go round three times.
    for (int braid = 0; braid < 12; ++braid) {
        const Colour c = std::array<Colour, 4>{"#386890", "#d8b878", "#a84048", "#b89060"}[braid % 4];
        fill(ell(640, 548 - braid, 340 - braid * 19, 100 - braid * 6), c, 1, tone(c, -.6), 1.2);
        dashed(ell(640, 547.5 - braid, 331 - braid * 19, 97 - braid * 6), tone(c, -.35), 4, "2 6", .7, BUTT);
    }
}

// Shadows for things painted later, placed by hand under the armchair, the small table, the chest
// of drawers and the pedestal. If one of those moves, its shape here has to move as well.
void floorShadows() {
    WITH(silhouette(6, .45, SHADE)) {
        fill("M100 540L280 536L200 640L-60 640L0 470Z", INK);
        fill("M340 520H430L380 580H250Z", INK);
        fill("M990 540H1260L1320 600H1040Z", INK);
        fill(ell(640, 540, 200, 50), INK);
    }
}

void gear(double x, double y, double r, Colour c) {
    // The count grows with the radius, so teeth are about 14 apart on gears of different sizes and
    // look as if they could mesh: radius 32 gives 14 teeth, 25 gives 11 and 20 gives 9. The
    // fraction is dropped, so a radius under 2.2 would give no rim at all.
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
    // A round tier whose top rim is centred at height y. The side's lower edge bulges towards the
    // viewer, and the lighter oval drawn after it covers its straight upper edge.
    const auto tier = [](double y, double r, double height, Colour c) {
        form(path("M{} {}v{}a{} {} 0 0 0 {} 0v{}Z", 640 - r, y, height, r, r * .2, 2 * r, -height), c, 2, 1, metal(c));
        form(ell(640, y, r, r * .2), tone(c, .15), 2, 1);
    };
    // Built from the floor up, because each tier stands on the top face of the one before. The
    // column, for instance, ends at 368 + 116 = 484, inside the oval around 490.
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
            // Discs from the largest inwards, or the first would cover the rest. The share of
            // orange in the edge colour falls with the radius, which keeps the rings apart.
            for (const double r : {66, 55, 44, 33, 21})
                fill(ell(0, 0, r), radial({{.6, WHITE}, {.86, "#fff0a8"}, {1, mix("#fff0a8", "#e09838", r / 66)}}), 1,
                     WHITE, 1);
        }
        // The frame reuses the outline of the glass, with two inner ribs added, and comes after
        // the prisms and discs so that the brass lies over them.
        tube(glass + "M-26 -132C-84 -70 -84 70 -42 122M26 -132C84 -70 84 70 42 122", BRASS, 5);
        shiny("M-54 -128Q-40 -164 0 -168Q40 -164 54 -128Q0 -138 -54 -128Z", BRASS);
        sparkle(0, 0, 70);
    }
}

void armchair() {
    const Colour c = "#a83858";
    // Everything below is measured from the floor under the chair, so heights are negative. The
    // arms come last because they overlap the seat, the cushion and the end of the throw.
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

/// Forty years of keeping things, stowed on the ring beam and wherever there was a pane to spare.
void keepsakes() {
    for (const double x : {96, 146, 226, 380, 690, 988, 1040, 1110})
        oddments(x, onWall(x + 24, 96) - 8, 48, 50);
    for (const auto& [x, c] : Rows<double, Colour>{{440, BLUE}, {576, TEAL}, {866, BLUE}})
        plate({x, 26}, 20, c);
    for (const double side : {-1, 1}) {
        // Mirrors a distance from the middle: 650 lands at -10 and 1290, so both curtains begin
        // outside the picture.
        const auto x = [=](double out) { return 640 + side * out; };
        drape({{x(650), 40}, {x(650), 240}, {x(650), 380}}, {{x(560), 50}, {x(618), 240}, {x(596), 372}}, "#c88838", 5);
    }
    // Three shelves share the height of 186, which makes 62 each, and goods stand 5 above each
    // shelf's foot: 150 + 62 - 5 = 207, then 269 and 331. The gaps in the rows are taken up by
    // hidden things, such as the hourglass at 1020.
    VIEW.cabinet({900, 150, 186, 186}, 40, 3, "#b87040");
    bookRow(910, 207, 84, 46);
    flaskRow(1052, 207, 28, 46);
    oddments(972, 269, 50, 42);
    bookRow(1026, 269, 52, 46);
    silks(936, 331, 52, 44);
    bookRow(968, 331, 108, 44);
    bookPile(1046, 148, 54, 2);
    VIEW.shelf(176, 236, 166, 30, "#b87040");
    flaskRow(182, 235, 44, 44);
    potPlant(322, 235, 56, GOLD);
    hungCloth({230, 244}, {296, 244}, 26, LINEN, RED);
    herbs(456, 110, 66);
    herbs(1130, 72, 70, "#a878c0");
    twine({{796, 108}, {796, 190}}, 1.2);
    glassFloat(796, 196, 15, BLUE);
    oddments(400, 324, 50, 44);
    bookPile(1130, 344, 50, 3);
}

void furniture() {
    // Two shelves of 52 put the goods at 391 and 443 by the same sum.
    VIEW.cabinet({820, 344, 116, 104}, 50, 2, "#487880");
    bookRow(828, 391, 50, 36);
    potRow(888, 443, 46, 32);
    VIEW.drawers({990, 420, 270, 122}, 210, 2, "#a86838");
    bookRow(1218, 404, 50, 48);
    potRow(1130, 392, 44, 34);
    bandbox(318, 452, 62, 50, TEAL);
    bandbox(320, 402, 48, 34, "#d87890");
    bookPile(60, 470, 70, 5);
    hamper(858, 530, 84, [] { rags(0, -52, 100, "#68a8b0"); });
    bookPile(1090, 392, 56, 2);
    hungCloth({1176, 452}, {1236, 452}, 56, LINEN, BLUE);
    armchair();
    cushion(214, 452, 90, "#4880b8");
    oddments(350, 506, 80, 44);
    VIEW.table({330, 436, 104, 86}, 110, "#c88850");
    sailcloth("M362 414H450L436 438L430 462L384 450L336 464L332 438Z", {390, 420}, WHITE, 0);
    cask(484, 436, 60, 72, "#886858");
    tun({490, 482}, 28, OAK, true);
    rags(700, 520, 76, "#d85848");
    bookPile(420, 556, 62, 3);
    for (const double x : {352, 372, 1190}) {
        // The pots stand on the curved edge of the sill, so their height has to come from onWall.
        // The pot is drawn after leaves and flower to hide where they start.
        const double y = onWall(x, 322);
        thicket({x - 18, y - 50, 36, 36}, LEAF, 14);
        flower(x + jit(8), y - 44, 6, "#ff5060");
        form(path("M{} {}h26l-4 20h-18z", x - 13, y - 20), "#c86840", 3, .8);
    }
    cord({180, 86}, {520, 102}, 26);
    cord({770, 102}, {1100, 86}, 22);
    // The pennants' tops are set by hand on the two sagging cords. At x = 330 the straight line
    // would be at 93, and the sag of 26 brings it to about 119. The sock, glove and key hang from
    // the same cords, so changing an end or the sag means moving them too.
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
    // The treads reach 250 from the hub, beyond the 218 of the opening, and are cut off at its
    // edge.
    WITH(clipped(ell(1010, 660, 218, 68)))
        for (const double step : range(0, 8)) {
            // The hub rises 9 with each step, and the steps are painted from the lowest up, so
            // higher treads cover lower ones and get lighter.
            const Point hub{1010, 740 - step * 9};
            const auto rim = [&](double angle) {
                return hub + Point{250 * std::cos(radians(angle)), 114 * std::sin(radians(angle))};
            };
            // A tread spans 24 degrees but the next is turned by 22, and the overlap of 2 leaves
            // no crack between them.
            form(poly({hub, rim(340 - step * 22), rim(316 - step * 22)}), tone(WOOD, step * .11 - .6), 3, 1.4);
        }
    // With y pointing down, angles from 190 to 350 lie on the far half of the rim. The near half
    // gets no posts, which keeps the view into the stairs open.
    for (const double angle : range(190, 360, 16)) {
        const Point foot{1010 + 216 * std::cos(radians(angle)), 660 + 68 * std::sin(radians(angle))};
        tube(segment(foot, foot - Point{0, 40}), FRAME, 5);
    }
    // The handrail is the posts' own oval lifted by their height of 40: it starts at 1010 - 216 =
    // 794 and 660 - 40 = 620.
    tube("M794 620a216 68 0 0 1 432 0", BRASS, 8);

    VIEW.crate({-20, 590, 130, 120}, 90, "#a87848");
    potRow(0, 584, 130, 46);
    grainSack(190, 716, 130, 6);
    teaChest(VIEW, {250, 650, 150, 100}, 80, "#386890", "WICKS");
    flaskRow(272, 642, 120, 64);
    ropeHeap(490, 744, 130);
    stool(660, 720, 110, 76);
    bookPile(660, 648, 84, 3);
    potPlant(1236, 760, 170);
}

SCENE(0, 4, "The Lamp Room") {
    // The list runs from the farthest part to the nearest, and each part covers what came before
    // it.
    for (const auto part : {dusk, shell, floorShadows, pedestal, greatLens, keepsakes, furniture, stairwell})
        scene.paint(part);

    scene.hide("birdcage", 112, 62, 96).dangling();
    scene.hide("sock", 274, 110, 56).dangling();
    scene.hide("glove", 404, 120, 52).turn(175).dangling();
    scene.hide("key", 858, 114, 52).turn(90).dangling();
    scene.hide("bell", 1190, 56, 58).dangling();
    scene.hide("helm", 326, 4, 80).turn(10).hanging();
    scene.hide("cutlass", 490, 86, 110).turn(-10);
    scene.hide("pistol", 800, 86, 78).turn(-14);
    scene.hide("trumpet", 926, 80, 88).turn(-10);
    scene.hide("medal", 1110, 176, 52).hanging();
    scene.hide("spider", 206, 130, 48).dangling();
    scene.hide("seagull", 478, 292, 58).tint("#5048a0", .15).afloat();
    scene.hide("butterfly", 738, 176, 42).turn(-24).hue(170).afloat();
    scene.hide("bottledShip", 266, 235, 74);
    scene.hide("crown", 160, 320, 54).turn(-14);
    scene.hide("comb", 60, 404, 50).turn(-8).lying(.9);
    scene.hide("cat", 186, 476, 96);
    scene.hide("yarn", 302, 534, 50);
    scene.hide("teapot", 394, 424, 58);
    scene.hide("teacup", 540, 360, 42);
    scene.hide("oilCan", 478, 368, 56);
    scene.hide("spectacles", 622, 378, 56).lying(.9);
    scene.hide("scissors", 742, 364, 56).turn(10).lying(.6);
    scene.hide("hourglass", 1020, 207, 46);
    scene.hide("sextant", 858, 340, 60);
    scene.hide("apple", 906, 391, 32);
    scene.hide("mouse", 854, 442, 46);
    scene.hide("globe", 996, 400, 72);
    scene.hide("quill", 1066, 414, 62);
    scene.hide("letter", 1138, 420, 52).turn(-14).lying(.6);
    scene.hide("candle", 1202, 416, 60);
    scene.hide("spyglass", 942, 268, 62).turn(-30);
    scene.hide("padlock", 1126, 446, 40).hanging();
    scene.hide("broom", 780, 508, 124).turn(-12);
    scene.hide("drum", 940, 530, 66);
    scene.hide("fiddle", 66, 532, 106).turn(10);
    scene.hide("mousetrap", 482, 536, 56);
    scene.hide("hammer", 590, 528, 68).turn(80).lying(.8);
    // These two wait until after the hidden things because they stand partly in front of them: the
    // bowls before the teapot, the books before the drum.
    scene.paint([] { bowlStack(424, 428, 26, 2, TEAL); });
    scene.paint([] { bookPile(966, 548, 50, 2); });

    scene.light = [] {
        ambience("#f8e4d8", "#8880c0", {640, 280}, 860);
        pool(LAMP.x, LAMP.y + 60, 400, "#fff8e0");
        pool(1130, 340, 250);
        pool(200, 420, 190, "#ffe0c0", .6);
    };
    scene.glow = [] {
        // Both beams end far outside the picture, so their ends are never seen.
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
