// Prigg's formal garden at tea time, where everything has been clipped into order round a statue of its owner.

#include "kit/Portraits.h"
#include "scenes/crownRock/Fort.h"

namespace art::scenes::fort {
namespace {

// The solids drawn through VIEW and the lawn stripes in grounds share this vanishing point. Moving
// it bends those, but not the path or the other shapes whose corners are typed out as numbers.
constexpr View VIEW{{640, 220}};
constexpr Colour LIMESTONE = "#ecdcc4", WATER = "#48c8e0", PINK = "#ff88b0", PAINT = "#f4f8f0";

/// Close-cut leaves within the outline, whose bounds are `box`.
void topiary(const Path& outline, Box box, Colour c = YEW) {
    // There is one leaf to every 42 square units of the box, so a 72 by 190 cone gets 326, and
    // doubling both sides costs four times as many. Leaves are scattered over the whole box, not
    // the outline, and count on formed to trim them.
    WITH(formed(outline, tone(c, -.1), min(box.w, box.h) * .14, 1.4))
        for (int i = 0; i < box.w * box.h / 42; ++i) {
            const Point share{rnd(), rnd()}, p{box.x + share.x * box.w, box.y + share.y * box.h};
            // The tone falls with both shares, so the light seems to come from the upper left:
            // about +.4 in that corner and -.3 in the opposite one, before the jitter.
            fill(lens(p, p + polar(8, rnd(0, 360)), 4.6), tone(c, jit(.3) + .4 - share.x * .25 - share.y * .45));
        }
}

void hedge(Box box, Colour c = YEW) {
    spot(box.centre().x + 10, box.bottom(), box.w * .62, 12, GROUND_SHADOW, .6);
    topiary(rect(box, 10), box, c);
    // The sunlit strip along the top is a fifth of the height but at most 11, so a hedge 46 high
    // gets 9.2 and one 150 high gets 11.
    fill(rect(box.x + 3, box.y + 1, box.w - 6, min(11., box.h * .2), 5), "#c0e860", .35);
}

void ballTree(double x, double y, double height) {
    spar({x, y - height * .2}, {x, y - height * .9}, height * .03, OAK);
    // The pairs are the height of a ball's centre and its radius, as shares of the whole height.
    // At 200 the centres are 84, 140 and 182 up and the radii 34, 25 and 17, so the balls just
    // touch or overlap and the top one ends at 199.
    for (const auto& [up, share] : Points{{.42, .17}, {.7, .125}, {.91, .085}}) {
        const Box bounds = Box{x, y - height * up, 0, 0}.grown(height * share);
        topiary(ell(bounds.centre(), bounds.w / 2), bounds, "#48a040");
    }
    // The urn comes last to hide the foot of the trunk, which starts at .2 of the height, below
    // the urn's rim at .24.
    urn(x, y, height * .24, LIMESTONE);
}

void flowerBed(Box area, std::initializer_list<Colour> blooms, double size) {
    thicket(area, "#409c40", size * 3);
    // The count follows the area over the square of the flower size: a 220 by 36 bed at size 5
    // gets 46 flowers, and at size 10 only 12. Blooms may start one size above the area, so that
    // the top edge is not a straight line.
    for (int i = 0; i < area.w * area.h / (size * size * 7); ++i)
        flower(rnd(area.x, area.right()), rnd(area.y - size, area.bottom()), size * rnd(.7, 1.2), pick(blooms));
}

void hollyhocks(double left, double right, double y, double height, Colour c) {
    for (const double x : range(left, right, 17)) {
        // A stalk leans by the jitter of its tip and reaches 65 to 100 percent of the height, so
        // the row has a ragged top.
        const Point foot{x, y}, tip{x + jit(10), y - height * rnd(.65, 1)};
        const Colour bloom = tone(c, jit(.3) + .1);
        line(segment(foot, tip), YEW, 2.5);
        // Blooms climb the stalk from .35 of its length and shrink on the way, from 6.75 to about
        // 3.5 near the tip.
        for (const double t : range(.35, 1, .07))
            flower(lerp(foot, tip, t).x + jit(4), lerp(foot, tip, t).y, 8.5 - t * 5, bloom);
    }
    // The leaves are drawn last, over the feet of all the stalks.
    thicket({left, y - height * .22, right - left, height * .22}, "#409c40", 18);
}

void gildedPrigg() {
    const Draw bust = [] { aside([] { put([] { portraits::bust(portraits::PRIGG); }, 640, 146, .56); }); };
    // A white silhouette of the bust serves as the mask that keeps the gold off the sky. It holds
    // `bust` by reference, so it must not outlive this function.
    const Draw shape = [&] {
        WITH(silhouette(0, 1, WHITE))
            bust();
    };
    // The grey bust supplies the light and shade; the two gold layers that follow only colour it,
    // which is why it has to be painted first.
    WITH(tinted(WHITE, .2), greyed(0))
        bust();
    // This rectangle and the one for the overlay must cover the whole bust. If the bust moves from
    // (640, 146) or grows, move or widen both.
    WITH(blended("multiply"), masked(shape))
        fill(rect(540, 10, 200, 290),
             linear({"#e8b040", "#fff0a0", "#fff8c8", "#f0c050", "#c08030", "#e8b048"}, {1, .15}));
    WITH(blended("overlay"), masked(shape))
        fill(rect(540, 10, 200, 290), "#b88838", .8);
    sparkle(590, 204, 11), sparkle(604, 76, 9);
}

void palace() {
    fill(rect(0, 0, WIDTH, 300), linear({"#48a0f0", "#d0f0ff"}));
    cloud(330, 70, 240), cloud(980, 60, 280);
    clad({{330, 116}, {950, 116}, {920, 72}, {360, 72}}, shingles("#6888c8", 8), .1);
    clad(Box{340, 116, 600, 150}, plaster("#fcd8c0"), .1);
    for (const double x : {320., 880.}) {
        clad(Box{x, 84, 80, 182}, plaster("#fce4cc"), .15);
        form(path("M{} 84c-4 -44 38 -36 44 -66c6 30 48 22 44 66z", x - 4), "#58b8b0", 9, .7);
        moulding(x - 6, 82, 92, 9, LIMESTONE);
    }
    moulding(400, 112, 480, 9, LIMESTONE);
    for (const double x : range(348, 930, 40))
        for (const double y : {134., 190.})
            window(
                archway({x, y, 20, 38}),
                [=] {
                    fill(rect(x, y, 20, 38), linear({"#5878b8", "#b0d8f8"}));
                },
                WHITE, 2.5);
    // The pale haze goes over the building but under the trees, so the palace looks further off
    // than they do.
    spot(640, 190, 420, 190, "#c8e0f8", .5);
    for (const double x : {20, 130, 240, 1040, 1150, 1260})
        for (const Point p : ring(x, 130 + jit(20), 44, 60, 6, .3))
            foliage(p, 48, tone("#58a858", jit(.2)), 15);
}

void grounds() {
    fill(rect(0, 280, WIDTH, 480), linear({"#a0d850", "#58a830"}));
    // Each stripe runs from y = 752 to 12 percent of the way out from the vanishing point, which
    // is y = 283.8, just below the top of the lawn. The stripes close up as they recede, so the
    // row has to start far outside the picture: the one at x = -900 ends at about 455.
    for (const double x : range(-900, 2200, 220))
        fill(poly({{x, 752},
                   {x + 110, 752},
                   lerp(VIEW.vanishing, {x + 110, 752}, .12),
                   lerp(VIEW.vanishing, {x, 752}, .12)}),
             JUNGLE, .12);
    // The path widens from 100 at the palace to 520 at the front, and the ellipse joined to it
    // makes the round on which the fountain stands.
    ground(poly({{590, 280}, {690, 280}, {900, 760}, {380, 760}}) + ell(640, 500, 330, 110), "#ecd4a4");
    weather(rect(0, 290, WIDTH, 462), "#88a030", .2);
    pebbles({500, 570, 280, 180}, 120, LIMESTONE, 3.5);
    litter({380, 560, 520, 190}, 70, PINK, 7, 4);
    longShadows({-200, -500}, {{330, 470, 80, 170}, {880, 470, 80, 170}, {60, 450, 260, 120}}, .25);
    // Tufts keep at least 340 from the middle line, which leaves the round clear, since it reaches
    // only 330.
    for (int i = 0; i < 260; ++i)
        tuft(640 + pick({-1, 1}) * rnd(340, 640), rnd(400, 740), LEAF, 8);
    // The dark strip goes behind the balustrade to show between its posts.
    fill(rect(380, 250, 520, 38), YEW);
    balustrade({380, 244, 520, 44}, LIMESTONE);
    ivy({{700, 246}, {760, 252}, {820, 244}}, 7, LEAF, PINK), ivy({{470, 250}, {520, 258}, {570, 246}}, 7, LEAF, WHITE);
    hollyhocks(480, 570, 330, 62, PLUM), hollyhocks(716, 810, 330, 50, GOLD);
    hedge({-20, 200, 420, 150}), hedge({880, 200, 420, 150});
    // The box passed to topiary is worked out by hand from the path: 36 to either side of x, and
    // from 150 down to 340. Keep the two in step, or the leaves will miss part of the cone.
    for (const double x : {440., 840.})
        topiary(path("M{} 340Q{} 220 {} 150Q{} 220 {} 340Z", x - 36, x - 26, x, x + 26, x + 36),
                {x - 36, 150, 72, 190});
    hedge({380, 326, 170, 46}, "#48a040"), hedge({730, 326, 170, 46}, "#48a040");
    flowerBed({340, 368, 220, 36}, {ORANGE, GOLD}, 5), flowerBed({720, 368, 240, 36}, {PLUM, WHITE}, 5);
    hollyhocks(320, 366, 400, 150, "#78a0f8"), hollyhocks(930, 996, 410, 130, PINK);
}

void fountain() {
    spot(664, 540, 270, 46, GROUND_SHADOW, .6);
    // The carvings follow the basin's front curve, an ellipse of 230 by 58. Their width shrinks
    // towards the sides as the wall turns away: about 82 at an angle of 76, but 31 at 22.
    WITH(formed("M410 456V506A230 58 0 0 0 870 506V456Z", LIMESTONE, 12))
        for (const double angle : range(22, 170, 27))
            flourish(640 + polar(230, angle).x, 486 + polar(58, angle).y, polar(84, angle).y, tone(LIMESTONE, -.1));
    form(ell(640, 454, 238, 60), tone(LIMESTONE, .25), 3);
    // The ripples are flattened to a fifth, close to the 44 by 208 of the water itself, so they
    // seem to lie on its surface.
    WITH(formed(ell(640, 452, 208, 44), WATER, 0, 2, linear({"#2888b8", WATER, "#a0f0f0"})))
        for (const double r : range(70, 220, 22))
            dashed(ell(640, 446, r, r * .2), WHITE, 1.6, "30 14 8 20", .55);
    for (const Point p : Points{{552, 474}, {576, 466}, {730, 470}, {712, 482}, {752, 484}, {640, 484}, {830, 446}}) {
        form(path("M{} {}l14 -4a17 6.5 0 1 0 2 6z", p.x, p.y), LEAF, 1, .6);
        if (chance(.5))
            flower(p.x - 3, p.y - 4, 6, PINK);
    }
    stains({430, 500, 420, 50}, 14, "#688850", 26, .3);
    VIEW.cuboid({566, 416, 148, 32}, 50, stones(LIMESTONE, 16));
    panelling({586, 296, 108, 120}, 1, LIMESTONE);
    heading(640, 344, "PRIGG", 22, GOLD, OAK);
    flourish(640, 372, 70);
    gildedPrigg();
    // This slab is drawn after the bust because it covers the bust's lower end. The gold
    // rectangles stop at y = 300, exactly where the slab does.
    moulding(552, 282, 176, 18, LIMESTONE);
    // Only x is moved, so x counts from the middle line while y stays in picture units. That lets
    // one set of jets serve both sides of the plinth.
    for (const double side : {-1, 1})
        WITH(at(640, 0), mirrored(side)) {
            for (const double reach : {112, 124, 136}) {
                line(path("M58 386Q{} 330 {} 450", reach - 14, reach), SALT, 4, .6);
                dashed(path("M58 386Q{} 330 {} 450", reach - 14, reach), WHITE, 2, "12 7");
            }
            spot(124, 450, 30, 9, WHITE, .9);
            ball(58, 386, 8, GILT);
        }
}

void pavilion() {
    fill(rect(30, 150, 270, 260), SHADE, .25);
    WITH(clipped(rect(30, 150, 270, 250)))
        leading({30, 150, 270, 250}, 34, PAINT);
    VIEW.cuboid({-10, 430, 340, 24}, 120, stones(LIMESTONE, 22));
    for (const double x : {24, 304})
        column(x, 140, 428, 26);
    // Stripes start every 84 and are 42 wide at the eaves, so teal shows through in equal bands.
    // All of them run to the peak at (164, 14), and their curves lean with the roof because each
    // bends at .3 of the way out.
    WITH(formed("M-24 130Q110 100 164 14Q218 100 352 130Z", TEAL, 10))
        for (const double x : range(-24, 352, 84))
            fill(path("M164 14Q{} 100 {} 132h42Q{} 100 164 14Z", lerp(164, x, .3), x, lerp(164, x + 42, .3)), PAINT,
                 .9);
    swags({-20, 136, 368, 30}, 4, TEAL);
    moulding(-24, 124, 376, 14, PAINT);
    ivy({{304, 420}, {296, 330}, {312, 250}, {300, 180}}, 9, LEAF, PINK);
    ivy({{30, 400}, {44, 300}, {34, 220}, {70, 184}, {120, 190}}, 13, LEAF, WHITE);
    ivy({{290, 196}, {250, 200}, {216, 180}}, 12, LEAF, PINK),
        ivy({{60, 300}, {120, 270}, {200, 284}, {290, 262}}, 12, LEAF, GOLD);
    tube("M86 408Q76 392 88 380M246 408Q256 392 244 380", GILT, 7);
    // The back of the seat, the box given with it and the gilt tube drawn next all trace the same
    // 180 by 66 shape, so they have to move together.
    buttoned(rect(76, 300, 180, 66, 26), {76, 300, 180, 66}, PINK);
    tube("M76 366V326Q76 300 102 300H230Q256 300 256 326V366", GILT, 5);
    flourish(166, 298, 90);
    form(rect(66, 362, 200, 24, 10), PINK, 4);
    cushion(168, 366, 62, TEAL), hungCloth({140, 364}, {190, 364}, 40, LINEN, TEAL);
    bandbox(126, 426, 44, 26, BLUE), potPlant(264, 428, 52, PLUM);
}

void teaTable() {
    spot(220, 620, 190, 30, GROUND_SHADOW, .7);
    drape({{44, 500}, {40, 560}, {32, 612}}, {{364, 500}, {368, 560}, {376, 612}}, PAINT, 11);
    // The table top covers the straight upper edge of the cloth, which spans nearly the same width
    // at y = 500.
    form(ell(204, 498, 162, 38), WHITE, 2, .8);
    dashed(ell(204, 498, 152, 33), PINK, 3, "0.1 7");
    bouquet(74, 500, 70, PLUM), bowlStack(328, 504, 36, 3, MARBLE), spiltSilk(140, 524, 50, PINK);
    for (const double x : {200., 270.})
        WITH(at(x, 518, 1, 0, .34))
            plate({}, 27);

    tube("M204 490V420", GILT, 4);
    // Each pair is a dish's radius and height. Cakes stand 14 apart from 10 - r, so the dish of 36
    // holds five and the dish of 26 three.
    for (const auto& [r, y] : Points{{36, 478}, {26, 448}}) {
        form(ell(204, y, r, 6), STEEL, 1);
        for (const double off : range(10 - r, r - 4, 14))
            form(rect(198 + off, y - 11, 13, 11, 5), pick<Colour>({PINK, "#b0e090", PINE}), 2, .5);
    }
}

void pottingCorner() {
    for (const double x : {1000, 1250})
        timber({x, 440}, {x, 110}, 15, PAINT);
    timber({950, 116}, {1290, 116}, 14, PAINT);
    ivy({{950, 106}, {1060, 92}, {1180, 102}, {1290, 88}}, 14, LEAF, "#b890f0");
    ivy({{1256, 110}, {1264, 220}, {1250, 300}}, 10, LEAF, "#b890f0");
    clad(Box{1008, 250, 234, 140}, boards("#a88058", 24), -.2);
    VIEW.shelf(1000, 256, 250, 30, PINE);
    potRow(1010, 253, 230, 40);
    cordage(1118, 280, 50), herbs(1216, 270, 50), herbs(1024, 270, 48, "#9878b0");
    for (const double x : {1112., 1214.})
        chain({x, 122}, {x, 166}, 6), potPlant(x, 206, 62, x < 1200 ? RED : WHITE);
    // These stand beneath the table, so they are drawn before it; the things on its top follow
    // after it.
    jumble(STORES, 1010, 1220, 474, 62);
    potPlant(1090, 255, 54, GOLD), potPlant(1218, 255, 48, PINK);
    VIEW.table({990, 392, 280, 90}, 110, PINE);
    jumble(STORES, 1036, 1200, 372, 40), bowlStack(1140, 386, 34, 4), potPlant(1180, 386, 44, PLUM),
        potPlant(1010, 384, 62, WHITE);
    grainSack(1236, 500, 84, 6);
    spot(1080, 618, 170, 20, GROUND_SHADOW, .7);
    timber({1130, 560}, {1150, 616}, 12), spar({980, 574}, {1270, 520}, 12);
    form("M960 510Q1060 462 1190 506Z", "#684430", 4);
    thicket({970, 484, 210, 22}, "#70b040", 20);
    // The planks fill a plain rectangle larger than the barrow and are cut to its sloping sides by
    // formed.
    WITH(formed("M944 506H1200L1164 572H990Z", "#d05838", 4))
        clad(Box{940, 504, 270, 70}, planks("#d05838", 22, 400));
    cartwheel({980, 582}, 40);
}

void foreground() {
    hollyhocks(-10, 40, 600, 170, PINK);
    ballTree(376, 470, 200), ballTree(922, 470, 200);
    hedge({-20, 690, 420, 80}, "#48a040"), hedge({880, 690, 420, 80}, "#48a040");
    flowerBed({0, 650, 380, 44}, {PINK, WHITE, RED}, 9), flowerBed({900, 650, 380, 44}, {GOLD, ORANGE, PLUM}, 9);
    for (const double x : {420, 860}) {
        urn(x, 770, 130, LIMESTONE);
        // The bed ends at y = 640, the height of the urn's rim: 770 less 130.
        flowerBed({x - 44, 610, 88, 30}, {RED, PINK}, 8);
    }
}

SCENE(5, 3, "Prigg's Garden") {
    // The parts go from the far distance to the front. Each wrapped part casts one shadow as a
    // whole; the table stays unwrapped and has a soft spot beneath it instead.
    for (const Draw& part : std::initializer_list<Draw>{palace, grounds, shadowed(fountain), shadowed(pavilion),
                                                        shadowed(pottingCorner), teaTable, shadowed(foreground)})
        scene.paint(part);

    // Places are typed to match what the parts have drawn, so moving a part means moving its
    // things too. The acorn and the straw hat, at 255 and 256, stand on the shelf that
    // pottingCorner puts at 256.
    scene.hide("seagull", 660, 62, 46);
    scene.hide("kite", 1090, 22, 68).turn(-24).dangling();
    scene.hide("weathercock", 920, 50, 46).afloat();
    scene.hide("hen", 290, 124, 52);
    scene.hide("birdcage", 164, 166, 70).dangling();
    scene.hide("butterfly", 84, 256, 36).turn(-20).afloat();
    scene.hide("bee", 252, 250, 32).afloat();
    scene.hide("fan", 116, 366, 52).turn(-12);
    scene.hide("fiddle", 226, 378, 74).turn(20);
    scene.hide("ladysShoe", 80, 428, 42);
    scene.hide("nest", 366, 204, 42);
    scene.hide("peacock", 516, 246, 72).flip();
    scene.hide("umbrella", 768, 290, 66).turn(18);
    scene.hide("snail", 570, 283, 32);
    scene.hide("lizard", 640, 416, 52).turn(-4);
    scene.hide("scissors", 500, 334, 46).turn(-14).lying(.85);
    scene.hide("rose", 846, 384, 52).turn(12).afloat();
    scene.hide("swan", 490, 470, 62).flip().afloat();
    scene.hide("toyBoat", 796, 470, 52).turn(-6).afloat();
    scene.hide("frog", 596, 510, 38);
    scene.hide("coin", 690, 484, 24).lying(.7);
    scene.hide("hedgehog", 404, 532, 46);
    scene.hide("gnome", 900, 534, 58);
    scene.hide("teapot", 124, 496, 54);
    scene.hide("iceCream", 285, 484, 62).turn(4).afloat();
    scene.hide("cherries", 200, 526, 32);
    scene.hide("teacup", 270, 526, 36);
    scene.hide("racket", 340, 452, 68).turn(-16);
    scene.hide("bell", 1060, 124, 38).dangling();
    scene.hide("grapes", 1166, 122, 42).dangling();
    scene.hide("ladybird", 944, 224, 28).turn(30).hanging();
    scene.hide("acorn", 1034, 255, 28).turn(20);
    scene.hide("strawHat", 1152, 256, 56);
    hang(scene, "glove", 1064, 280, 40).turn(170);
    hang(scene, "saw", 1176, 284, 62).turn(80);
    scene.hide("wateringCan", 1080, 386, 58);
    scene.hide("sunflower", 1232, 386, 66).turn(6);
    scene.hide("rake", 972, 452, 120).turn(8);
    scene.hide("pumpkin", 1034, 506, 50);
    scene.hide("rabbit", 1132, 504, 54);

    // This paint and those after it come once the things are hidden, so that they overlap them:
    // leaves before the pumpkin and rabbit, grass round the hedgehog and gnome, flowers at the
    // rose, a pot before the sunflower and a glass for the ice cream.
    scene.paint([] { thicket({1000, 500, 170, 4}, "#70b040", 13); });
    scene.paint([] { tuft(386, 536, LEAF, 16), tuft(424, 537, LEAF, 12); });
    scene.paint([] { tuft(886, 538, LEAF, 15), tuft(914, 538, LEAF, 17); });
    scene.paint([] { flowerBed({820, 386, 50, 8}, {PLUM, WHITE}, 5); });
    scene.paint([] { potRow(1220, 390, 26, 36); });
    scene.paint([] { form("M272 468H296L290 490H278Z", SALT, 2, .6); });

    scene.light = [] {
        ambience("#fffaec", "#98a4c8", {580, 320}, 980);
        stains({0, 480, 380, 270}, 16, "#7888b8", 60, .4), stains({940, 130, 340, 600}, 18, "#7888b8", 60, .35);
    };
    scene.glow = [] {
        pool(380, 0, 360, "#ffe8a0", .3);
        shaft({300, -40}, {640, 520}, 120, 320, SUN, .14);
        motes({460, 340, 360, 120}, 36, WHITE);
    };
    scene.thumbnail = {290, 20, 700};
}

} // namespace
} // namespace art::scenes::fort
