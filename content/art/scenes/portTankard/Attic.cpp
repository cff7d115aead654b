// Pip's attic under the full moon. Its gable is open to the roofs, and the washing has been left out all night.

#include "scenes/portTankard/Port.h"

namespace art::scenes::port {
namespace {

// Cuboids, crate, drawers, trunks and floor are all drawn through this view. Its height of 250 is
// also the top edge of the sea in the skyline, so the room and the horizon agree; if one moves,
// the other has to follow.
constexpr View VIEW{{760, 250}};
constexpr Colour NIGHT = "#28408c", MOONLIGHT = "#b8d8ff", BOARDS = "#a88060", RAFTER = "#7c5438";
constexpr Point MOON{930, 130};

void skyline() {
    fill(rect(0, 0, WIDTH, 420), linear({"#141c60", "#2c50a8", "#70a0d8"}));
    stars({480, 0, 800, 250}, 130);
    orb(MOON.x, MOON.y, 62, "#f4f4dc", "#98c0ff");
    fill(ell(908, 112, 13, 11) + ell(950, 148, 16, 13) + ell(944, 100, 7) + ell(912, 158, 6), "#b8c4d8", .45);
    cloud(790, 200, 240, "#98b4e8", "#4864b0");
    cloud(1130, 150, 260, "#88a4e0", "#3c58a8");
    ocean({480, 250, 800, 120}, "#3058a8", "#203878", MOONLIGHT);
    glitter({830, 250, 200, 80}, "#f0f8ff");
    put([] { farShip("#1c2860", "#98b0e0"); }, 1030, 272, .36);
    fill(rect(480, 350, 800, 90), "#202c68");
    // The farther roofs take more of the night colour, .58 against .42 for the houses in front,
    // which sets them back. The scattered windows come after both blocks so that their lamplight
    // is not tinted.
    WITH(tinted(NIGHT, .58)) {
        terrace({480, 290}, {800, 326}, 26, true);
        terrace({1060, 326}, {1290, 290}, 26, true);
        terrace({480, 350}, {1290, 356}, 34, true);
    }
    WITH(tinted(NIGHT, .42)) {
        house(610, 480, .86, {.storeys = 2, .roof = ORANGE, .lit = true});
        house(770, 500, .9, {.width = 170, .storeys = 2, .gabled = false, .lit = true});
        house(960, 530, .95, {.storeys = 2, .roof = RED, .lit = true});
        house(1130, 500, .95, {.width = 180, .storeys = 2, .roof = ORANGE, .gabled = false, .lit = true});
    }
    for (int window = 0; window < 34; ++window) {
        const Point p{rnd(540, 1280), rnd(326, 352)};
        spot(p, 9, 9, LAMPLIGHT, .4);
        fill(rect(p.x - 2, p.y - 3, 4, 6), LAMPLIGHT);
    }
    smoke({732, 300}, {690, 200}, 26, MOONLIGHT, .25);
}

void roofTerrace() {
    for (const double x : range(560, 1290, 36))
        timber({x, 374}, {x + jit(3), 430}, 9, BOARDS);
    timber({540, 372}, {1290, 376}, 13, BOARDS);
    WITH(VIEW.seen())
        boards(BOARDS, 42)(level({-20, 0, 1300, 620}, -426).litAs(.05));
    stains({0, 440, WIDTH, 300}, 30, SHADE, 70, .2);
    // The loop repeats the x values of the railing posts, so each post gets one shadow. The
    // sideways run is .3 of the distance from the moon: the shadow of the post at 560 leans 111 to
    // the left, that of the post at 1280 leans 105 to the right.
    WITH(silhouette(2, .3, "#181850"))
        for (const double x : range(560, 1290, 36))
            line(path("M{} 428l{} 60", x, (x - MOON.x) * .3), INK, 9);
    shadeBelow({0, 426, 560, 50});
    VIEW.shadowUnder({1150, 400, 140, 70}, 70);
    VIEW.cuboid({1160, 130, 130, 340}, 70, bricks("#b06850", 14));
    VIEW.cuboid({1148, 114, 150, 18}, 80, stones(STONE, 18));
    VIEW.cuboid({1146, 330, 150, 14}, 80, stones(STONE, 18));
    for (const double x : {1236, 1272})
        form(path("M{} 114l4 -46h-4v-8h30v8h-4l4 46z", x - 15), "#f09860", 5);
    potRow(1160, 329, 34, 28);
    pegs({{1200, 272}, {62, 286}});
    smoke({1236, 56}, {1160, -10}, 40, MOONLIGHT, .3);
    for (const Point p : spline({{1276, 460}, {1270, 380}, {1284, 280}, {1262, 180}}, 22))
        foliage(p, rnd(14, 22), "#489858", 12);
}

void garret() {
    const Points gable{{-10, 428}, {-10, 200}, {330, -10}, {540, -10}, {540, 428}};
    WITH(clipped(poly(gable))) {
        clad(Box{-10, -10, 550, 438}, plaster("#d8c0a0"));
        clad(Box{-10, 290, 550, 138}, boards("#6880a0", 24));
        stains({0, 0, 540, 300}, 20, OAK, 50, .25);
        // This shade runs exactly along the sloping edge of the gable. It is 90 wide, but the clip
        // drops the outer half and leaves a band of 45 under the roof.
        line("M-10 200L330 -10", SHADE, 90, .25);
    }
    timber({-10, 290}, {540, 290}, 10, RAFTER);
    clad({{-10, 204}, {336, -10}, {60, -150}, {-250, 40}}, planks(RAFTER, 24, 300), -.35);

    timber({-20, 90}, {170, -26}, 30, tone(RAFTER, -.2));
    window(
        "M40 104L128 44L168 66L76 126Z",
        [] {
            fill(rect(30, 30, 150, 110), linear({"#3860c0", "#88b0f0"}));
            stars({40, 44, 130, 80}, 16);
            // The bar joins the middles of two opposite sides of the pane: (84, 74) lies halfway
            // between (40, 104) and (128, 44). A new outline needs new ends here.
            tube("M84 74L122 96", RAFTER, 5);
        },
        BOARDS, 8);
    clad({{540, 40}, {760, -10}, {760, -40}, {540, -40}}, planks(RAFTER, 20, 300), -.4);
    // This beam is centred on y 106 and 22 thick. Its top at 95 carries the crate, the books, the
    // suitcase and the mouse, while the first cobweb, the herbs and the birdcage hang at its
    // underside, near 117. Moving it means moving them all.
    timber({150, 106}, {560, 106}, 22, RAFTER);
    timber({-20, 206}, {340, -16}, 28, RAFTER);
    timber({546, 110}, {680, -10}, 18, RAFTER);
    timber({540, 150}, {630, 150}, 12, RAFTER);
    timber({540, -10}, {542, 440}, 30, RAFTER);
    // The post is 30 wide about x 540, so this highlight lies on its right edge, the side toward
    // the moon.
    line("M555 120V438", MOONLIGHT, 2.4, .7);
    cobweb({525, 117}, 56, 90);
    cobweb({525, 0}, 60, 90);
    VIEW.crate({392, 56, 62, 39}, 20, "#a88858");
    bookRow(250, 95, 44, 40);

    herbs(196, 116, 50, "#9878b0");
}

void furniture() {
    VIEW.drawers({372, 310, 146, 136}, 50, 3, "#588878");
    hungCloth({452, 362}, {496, 362}, 54, "#e8a0b0", WHITE);
    VIEW.shelf(236, 214, 180, 26, WOOD);
    potRow(244, 213, 44, 32);
    bookRow(358, 213, 54, 42);
    WITH(at(140, 180, 1, -6)) {
        form(rect(-30, 0, 60, 50), PAPER, 2, .6);
        put([] { farShip(BLUE, WHITE); }, 2, 42, .28);
        peg(0, 3);
    }
    notice(330, 232, 28, 7);
}

void bed() {
    VIEW.shadowUnder({10, 440, 320, 90}, 150, .8);
    WITH(formed("M24 440V300Q50 250 96 272V410Z", WOOD, 5))
        line("M42 290V430M60 280V430M78 276V430", OAK, 1.4);
    spar({98, 420}, {98, 262}, 13, WOOD);
    spar({340, 470}, {340, 340}, 13, WOOD);
    ball(340, 336, 9, WOOD);
    form("M30 410L96 366H336L300 420V470H30Z", LINEN, 6);
    form(rounded({{34, 396}, {74, 338}, {150, 352}, {122, 410}}, .3), WHITE, 8);
    // Turns a position on the quilt into a point on the page. Below v .5 it climbs the hanging
    // side from (100, 496) to (104, 414), and above that it crosses the mattress to (156, 362).
    // Both halves give (104, 414) at .5, so the fold has no gap. The sines add wrinkles and a
    // hump: u .5, v 1 lands near (248, 348) instead of (248, 362).
    const Patch quilt([](double u, double v) {
        const Point p =
            v < .5 ? lerp(Point{100, 496}, Point{104, 414}, v * 2) : lerp(Point{104, 414}, Point{156, 362}, v * 2 - 1);
        return View::vec(p.x + u * (200 - v * 16), p.y + std::sin(u * 11) * 3 - std::sin(PI * u) * 12 * v);
    });
    // The loops stop at .99 because repeated sixths or sevenths may add up to a hair under 1 and
    // yield an extra row past the edge. In the same way, testing v against .45 instead of .5 makes
    // sure that the row starting at the fold is toned as part of the top.
    WITH(View{}.seen())
        for (const double v : range(0, .99, 1. / 6))
            for (const double u : range(0, .99, 1. / 7)) {
                const Colour c = mix(pick({RED, TEAL, GOLD, LINEN, BLUE, PLUM}), LINEN, .25);
                const Path square = quilt.cell(u, v, u + 1. / 7, v + 1. / 6, 3);
                form(square, tone(c, v < .45 ? -.2 : .1), 2.5, .4);
                dashed(square, LINEN, .9, "2 2", .8);
            }
    timber({20, 462}, {102, 462}, 20, WOOD);
    for (const Point top : Points{{22, 296}, {306, 384}}) {
        spar({top.x, 530}, top, 17, WOOD);
        ball(top, 12, WOOD);
    }
}

void clothesPeg(Point p) {
    tube(path("M{} {}l1 13", p.x, p.y - 6), PINE, 3, .6);
}

// Everything is drawn around the neck, which has to lie on the clothesline, and turn follows the
// slope there. The shirt at (786, 223) hangs where the line drops 12 over 160, about 4 degrees.
// The pegs come after the cloth and turn with it. A stripe of NONE leaves the shirt plain.
void shirt(Point neck, double scale, double turn, Colour c, Colour stripe) {
    WITH(at(neck, scale, turn)) {
        WITH(formed("M-26 0H-9Q0 9 9 0H26L46 40L33 46L25 26Q24 56 30 80Q4 88 -24 80Q-22 50 -25 26L-31 48L-45 42Z", c, 6,
                    .8)) {
            if (stripe)
                for (const double y : range(16, 84, 12))
                    line(path("M-50 {}q50 8 100 0", y), stripe, 4.4, .8);
            fill(lens({-20, 4}, {-8, 76}, 5, 3) + lens({20, 4}, {12, 70}, 5, -3), SHADE, .2);
        }
        clothesPeg({-20, 0});
        clothesPeg({20, 0});
    }
}

void sheet(Point a, Point b, double drop, Colour c, Colour stripe = NONE) {
    hungCloth(a, b, drop, c, stripe);
    for (const double t : {.05, .5, .95})
        clothesPeg(lerp(a, b, t));
}

void washing() {
    // The washing is set by hand to points on this line and the lower one, and so are the glove,
    // flag, sock, fish and fan in the scene. If a line shifts, they have to shift too.
    twine({{552, 70}, {700, 92}, {850, 84}, {1010, 62}, {1160, 20}, {1290, -20}}, 1.8);
    sheet({690, 91}, {750, 91}, 66, "#f0d890", RED);
    sheet({828, 86}, {858, 83}, 34, WHITE);
    sheet({906, 225}, {938, 221}, 46, "#a8e0c8", WHITE);
    shirt({1050, 53}, .8, -13, "#f0b0b8", NONE);
    twine({{552, 176}, {700, 214}, {860, 226}, {1010, 210}, {1162, 168}}, 2.2);
    sheet({566, 180}, {664, 207}, 130, "#f0f4ff", BLUE);
    shirt({786, 223}, 1, 4, WHITE, RED);
    WITH(at(1066, 198, 1, -13)) {
        WITH(formed("M-26 0H26Q40 44 34 78H8L1 34L-6 80H-32Q-38 40 -26 0Z", "#78a0d0", 6, .8))
            fill(rect(10, 44, 16, 16) + rect(-30, 0, 60, 8), "#d8a868");
        clothesPeg({-20, 0});
        clothesPeg({20, 0});
    }
}

void washtub() {
    spot(850, 540, 120, 26, SHADE, .7);
    // The washboard goes down before the water, and the tub's front after both, so its foot seems
    // to stand in the suds. The front's upper curve dips to y 494, which meets the near edge of
    // the water at 493.
    WITH(at(880, 476, 1, 12)) {
        form(rect(-26, -74, 52, 90, 3), PINE, 3);
        for (const double y : range(-56, 10, 6))
            tube(path("M-18 {}h36", y), STEEL, 3, .4);
    }
    fill(ell(850, 476, 84, 17), "#6898c8", 1, WOOD, 7);
    WITH(formed("M764 476Q850 512 936 476L924 536Q850 562 776 536Z", WOOD, 8)) {
        for (const double x : range(-72, 80, 18))
            line(path("M{} 476L{} 560", 850 + x, 850 + x * .82), OAK, 1.4);
        tube("M764 494Q850 528 936 494M770 524Q850 554 930 524", "#788098", 6);
    }
    for (int bubble = 0; bubble < 40; ++bubble)
        fill(ell(rnd(846, 924), rnd(468, 484), rnd(3, 8)), "#f0f8ff", .9, "#a8c0e8", .7);
    hungCloth({786, 484}, {826, 492}, 44, "#e8d0a0", TEAL);
}

void trunk(Box b, Colour c) {
    VIEW.shadowUnder(b, 70);
    VIEW.cuboid(b, 70, planks(c, 20, 400));
    line(path("M{} {}h{}", b.x, b.y + b.h * .3, b.w), TAR, 2.4);
    // Each strap climbs the front, turns at the top edge and runs back across the lid. The depth
    // of 70 is written here as well as for the shadow and the cuboid, and all three must agree or
    // the straps would miss the back edge. The false leaves the outline open.
    for (const double share : {.14, .86})
        tube(
            poly({{b.x + b.w * share, b.bottom()}, {b.x + b.w * share, b.y}, VIEW.behind({b.x + b.w * share, b.y}, 70)},
                 false),
            BRASS, b.w * .05, .7, BUTT);
    form(rect(b.centre().x - 8, b.y + b.h * .2, 16, 20, 3), BRASS, 2);
}

/// The way up from the kitchen, whose lamp is still lit.
void trapdoor() {
    const Points hole{{690, 720}, {930, 720}, {908, 616}, {706, 616}};
    // The lid shares the edge from hole[1] to hole[2], so it stays joined to the hole. Its other
    // corners go on round, far one first, which is why the iron straps pair lid[0] with lid[3] and
    // lid[1] with lid[2]; the other pairing would cross them.
    const Points lid{hole[1], hole[2], {960, 546}, {1000, 640}};
    fill(poly({hole[1], hole[2], {1010, 620}, {1056, 716}}), SHADE, .4);
    clad(lid, planks("#d09858", 26, 400), .1);
    tube(poly(lid), RAFTER, 7);
    for (const double t : {.25, .75})
        tube(segment(lerp(lid[0], lid[1], t), lerp(lid[3], lid[2], t)), IRON, 6);
    WITH(clipped(poly(hole))) {
        clad(Box{690, 616, 240, 104}, boards("#e89840", 24));
        spot(810, 720, 150, 90, "#fff0a0", .9);
        clad(Box{690, 616, 240, 22}, planks(RAFTER, 22, 400), .2);
    }
    tube(poly(hole), RAFTER, 9);
    for (const double y : {598, 640, 682})
        timber({754, y}, {836, y}, 11, WOOD);
    for (const double x : {754, 836})
        timber({x, 714}, {x, 576}, 12, WOOD);
}

void paperLanterns() {
    const Points string{{110, 126}, {170, 150}, {240, 118}, {310, 150}, {370, 148}, {420, 118}};
    twine(string, 1.2);
    for (const Point p : Points{{146, 146}, {322, 152}, {358, 151}, {396, 135}}) {
        spot(p + Point{0, 10}, 30, 30, LAMPLIGHT, .55);
        form(ell(p.x, p.y + 10, 9, 10), ORANGE, 0, .6, radial({SUN, pick<Colour>({"#ff8848", "#ffc040"})}));
        line(ell(p.x, p.y + 10, 4, 10), RED, .6, .6);
    }
}

void lumber() {
    // The boxes repeat the places of the tub, the trunk, the stool and the cask, so they have to
    // be changed along with them. They are laid first so that the objects stand on top of their
    // shadows.
    longShadows({930, 250}, {{770, 540, 150, 150}, {470, 560, 150, 190}, {1004, 556, 66, 130}, {686, 452, 50, 120}},
                .6);
    bandbox(656, 452, 54, 34, "#8878b8");
    bandbox(660, 418, 42, 24, "#d89868");
    bookPile(150, 520, 56, 2);
    bandbox(262, 526, 54, 22, "#689890");
    rags(620, 596, 84, "#d8a868");
    VIEW.rug(130, 690, 480, 250, "#785890", "#c88858");
    trunk({470, 486, 150, 84}, "#984838");
    potPlant(590, 366, 48, WHITE);
    potPlant(1020, 370, 50, "#ff88a8");
    potPlant(1110, 470, 76, NONE);
    cask(724, 456, 60, 64, "#887058");
    hamper(1124, 570, 84, [] { rags(-12, -48, 84, WHITE), rags(18, -46, 66, "#e898a8"); });
    stool(1040, 560, 76, 64);
    papers({300, 590, 220, 70}, 3, 50);
}

void foreground() {
    trunk({-30, 650, 230, 120}, "#486878");
    hungCloth({60, 644}, {150, 644}, 90, "#c87888", GOLD);
    potPlant(1220, 760, 190, "#f0f0ff");
    potPlant(1100, 730, 120, "#ff88a8");
}

SCENE(1, 5, "The Moonlit Attic") {
    // Parts are painted from far to near. The town starts at x 480, and the garret's gable then
    // covers it up to 540, so no seam shows at the corner post. The trapdoor comes late so that
    // its open lid lies over the floor and the lumber.
    for (const auto part :
         {skyline, roofTerrace, garret, furniture, paperLanterns, bed, washing, lumber, washtub, trapdoor, foreground})
        scene.paint(part);

    scene.hide("spider", 74, 166, 42).dangling();
    scene.hide("suitcase", 340, 95, 56);
    scene.hide("topHat", 424, 56, 42).turn(-6);
    scene.hide("mouse", 486, 95, 38).flip();
    scene.hide("bat", 812, 160, 48).turn(-18).afloat();
    scene.hide("mask", 262, 118, 48).turn(8).hanging();
    scene.hide("birdcage", 462, 116, 68).hanging();
    scene.hide("clock", 322, 213, 46);
    scene.hide("fiddle", 204, 196, 84).turn(10).hanging();
    scene.hide("candle", 388, 306, 56);
    scene.hide("handMirror", 498, 304, 56).turn(14);
    scene.hide("comb", 440, 305, 36).turn(-6).lying(.9);
    scene.hide("medal", 62, 286, 40).hanging();
    scene.hide("teddyBear", 128, 392, 58).turn(-10);
    scene.hide("cards", 250, 386, 44).turn(14).lying();
    scene.hide("spectacles", 186, 398, 42).turn(6).lying(.9);
    scene.hide("boot", 66, 530, 48);
    scene.hide("mousetrap", 200, 534, 46);
    scene.hide("rockingHorse", 386, 524, 88).flip();
    scene.hide("trumpet", 506, 482, 62).turn(-4);
    scene.hide("yarn", 592, 480, 38);
    scene.hide("cutlass", 541, 200, 96).turn(92).hanging();
    scene.hide("owl", 598, 145, 48);
    scene.hide("glove", 790, 86, 36).turn(176).dangling();
    scene.hide("pirateFlag", 1118, 30, 52).turn(-4).dangling();
    scene.hide("sock", 712, 212, 48).dangling();
    scene.hide("fish", 878, 222, 54).dangling();
    scene.hide("fan", 976, 214, 44).turn(176).dangling();
    hangBy(scene, "kite", 1210, 150, 84, {1221, 140}, {1220, 158}).turn(20); // From under the chimney's coping.
    scene.hide("nest", 1186, 114, 46);
    scene.hide("cat", 850, 368, 62);
    scene.hide("spyglass", 690, 366, 60).turn(-10);
    scene.hide("weathercock", 960, 326, 48).afloat();
    scene.hide("horseshoe", 1200, 270, 34).turn(10).hanging();
    scene.hide("wateringCan", 1214, 528, 60);
    scene.hide("flatIron", 1040, 500, 46);
    scene.hide("duck", 812, 482, 38).flip().afloat();
    scene.hide("spinningTop", 684, 530, 38).turn(50);
    scene.hide("broom", 966, 462, 96).turn(10);
    scene.hide("snail", 1104, 370, 30);

    scene.paint([] { rags(560, 486, 52, "#e8d8b0"); });
    scene.paint([] { potPlant(1252, 544, 54, NONE); });
    scene.paint([] { potPlant(900, 370, 40, NONE); });

    scene.light = [] {
        ambience("#b0bcf4", "#5860a8", {740, 300}, 940);
        pool(810, 670, 190, "#fff0c8");
        pool(MOON.x, 200, 360, "#f0f8ff");
        pool(800, 480, 280, "#d0e0ff", .7);
        pool(360, 270, 330, "#ffdca8");
        pool(130, 340, 260, "#f0d0b0", .7);
        pool(110, 100, 150, "#d0e0ff", .8);
    };
    scene.glow = [] {
        pool(MOON.x, MOON.y, 220, "#5080e0", .3);
        for (const double x : {420, 640, 860})
            shaft(MOON, {x, 640}, 30, 170, "#80a8f8", .15);
        // This warm pool belongs to the candle on the drawers, at x 388, and the next one to the
        // lamplit trapdoor, centred on x 810.
        pool(390, 262, 110, "#ff9838", .3);
        pool(810, 650, 150, "#ff9030", .3);
        spot(860, 470, 340, 70, "#5888e8", .3);
        // The beam starts at the centre of the slanted window, about (103, 85), and ends on the
        // bed.
        shaft({104, 86}, {190, 420}, 80, 150, "#6890f0", .2);
        motes({560, 240, 560, 260}, 30, "#d8f0ff");
    };
    scene.shadowFall = {-3, 3};
    scene.thumbnail = {500, 10, 580};
}

} // namespace
} // namespace art::scenes::port
