// The palace kitchen on the morning of a banquet that Prigg is giving in his own honour.

#include "scenes/crownRock/Fort.h"

namespace art::scenes::fort {
namespace {

constexpr View VIEW{{640, 200}};
constexpr Colour DRESSER = "#4888a8", CREAM = "#fff0dc", ICING = "#f8a8c0", RANGE = "#484860";

void stockpot(double x, double y, double width, double height, Colour c = COPPER) {
    const double r = width / 2;
    spot(x + 3, y - 1, r * 1.3, 6, SHADE, .6);
    // The handles come first, so that the pot covers their inner ends.
    tube(path("M{} {}h-7v9h7M{} {}h7v9h-7", x - r, y - height * .8, x + r, y - height * .8), BRASS, 3, .6);
    shiny(rect(x - r, y - height, width, height, 6), c);
    // A quadratic curve rises to half the height of its control point. For a pot 84 wide the lid's
    // top is therefore about 9.6 above the rim, and the knob, centred 10.9 above it, rests there.
    shiny(path("M{} {}q{} {} {} 0z", x - r - 3, y - height + 2, r + 3, -r * .55, width + 6), c);
    ball(x, y - height - r * .26, 4, BRASS);
}

void mixingBowl(double x, double y, double r, Colour c, Colour contents) {
    spot(x + 4, y - 2, r * 1.1, r * .2, SHADE, .55);
    // The bowl is drawn 80 units wide and 34 high, so r = 44 makes it about 37 high. The contents
    // go on last and reach only 34 of the mouth's 40 to either side, which leaves the rim in
    // sight.
    WITH(at(x, y, r / 40)) {
        WITH(formed("M-40 -34Q-38 -4 -16 0H16Q38 -4 40 -34Z", c, 7))
            line("M-40 -24Q0 -10 40 -24", CREAM, 4, .8);
        form(ell(0, -34, 40, 8), tone(c, .3), 0);
        form("M-34 -33Q-10 -54 12 -44Q28 -42 34 -33Q0 -24 -34 -33Z", contents, 3, .6);
    }
}

void plateStack(double x, double y, double r, int count) {
    spot(x + 3, y, r * 1.3, 5, SHADE, .5);
    // Plates are stacked from the bottom, 5 apart, so that each overlaps the one below; eight make
    // a pile 40 high. The foot is 8 shorter at either end, so r has to be more than 8. Every third
    // plate, starting with the lowest, is blue.
    for (int i = 0; i < count; ++i)
        form(path("M{} {}h{}l-8 5h{}z", x - r + jit(2), y - 5 - i * 5, 2 * r, 16 - 2 * r), i % 3 ? MARBLE : "#a8c4e8",
             0, .6);
}

void cabbages(Box area, int count) {
    // The y grows with i, so nearer heads are drawn later and overlap those behind. The heads
    // scale with the width of the area, not with the count.
    for (int i = 0; i < count; ++i)
        WITH(at(area.x + area.w * rnd(), area.y + area.h * i / count, area.w / 150, jit(40))) {
            const Colour c = tone("#88c058", jit(.2));
            form(ell(0, 0, 24), tone(c, .3), 5);
            form("M-25 -8Q4 -6 6 25Q-26 24 -25 -8ZM25 -10Q0 0 -2 25Q28 22 25 -10Z", c, 3, .8);
        }
}

void onions(double x, double y, int count, Colour c) {
    twine({{x, y}, {x, y + count * 8.}}, 3, STRAW);
    // Counting down draws the lowest onion first, so that each one overlaps its neighbour below.
    // Odd and even ones hang on opposite sides of the twine and lean opposite ways.
    for (int i = count; i > 0; --i)
        WITH(at(x + (i % 2 ? 7 : -7), y + 8 + i * 8, 1, i % 2 ? -30 : 30))
            form("M0 -12Q2 -7 7 -4C14 10 -14 10 -7 -4Q-2 -7 0 -12Z", tone(c, jit(.2)), 2.5, .6);
}

void jellyMould(Point centre, double r) {
    spot(centre + Point{-3, 4}, r * 1.3, r * 1.3, SHADE, .5);
    hoop(centre.x, centre.y - r - 2, 3, BRASS, 1.6);
    // The inner star is .62 of the outer and lighter by .38, which makes the mould look raised
    // towards its middle.
    for (const double share : {1., .62})
        form(rounded(star(centre.x, centre.y, r * share * 1.1, r * share * .8, 10)), tone(COPPER, 1 - share), 3, .7);
    ball(centre, r * .26, COPPER, .6);
}

void suds(Box area, int count) {
    for (int i = 0; i < count; ++i)
        fill(ell(rnd(area.x, area.right()), area.y + area.h * i / count, rnd(2.5, 7)), WHITE, .9, "#a8c8e8", .7);
}

void room() {
    clad(Box{0, 0, WIDTH, 430}, bricks("#d09868", 15));
    for (const double x : {-10., 860.})
        vault({x, 24, 430, 410}, "#d8c4a8", [=] {
            clad(Box{x, 20, 430, 420}, plaster("#f4dca8"));
            glazing({x, 236, 430, 200}, 24, BLUE);
        });
    // The floor follows the vaults and covers their last few units, since they reach 434 and it
    // begins at 430.
    paving(VIEW, 430, 56, "#c06c48", "#e8cca0");
    weather(rect(0, 0, WIDTH, HEIGHT), "#784838", .22);
    stains({200, 560, 900, 170}, 12, WHITE, 60, .4);
    shadeBelow({0, 0, WIDTH, 70});
    timber({-10, 6}, {1290, 6}, 26, OAK);
    for (const Point p : Points{{398, 58}, {452, 46}, {828, 40}, {884, 262}, {934, 280}, {398, 290}})
        jellyMould(p, rnd(16, 21));
}

void stove() {
    glazing({452, 150, 376, 200}, 24, BLUE);
    shadeBelow({452, 170, 376, 110}, .7);
    for (const double x : {424., 822.})
        VIEW.cuboid({x, 170, 34, 270}, 30, stones("#d8c4a8", 30));
    // The rows of rivets fan out with the hood: the outermost start 120 from the middle and end
    // 180 from it, inside the hood's own 210.
    WITH(formed("M500 -10H780Q790 90 850 150H430Q490 90 500 -10Z", COPPER, 8, 1.4, metal(COPPER)))
        for (const double k : {-1., -.5, 0., .5, 1.})
            dashed(path("M{} 0Q{} 90 {} 150", 640 + k * 120, 640 + k * 126, 640 + k * 180), "#ffd098", 3.4, "0.1 11");
    likeness({606, 34, 68, 84}, true, TEAL);
    VIEW.cuboid({410, 150, 460, 22}, 40, planks(OAK, 22, 600));
    plate({492, 128}, 22), plate({790, 128}, 22, RED), plate({750, 124}, 26);
    // The gaps in these rows are deliberate room for hidden things: the candle stands at 440,
    // before the first row, and the mushroom at 724, between those that end at 706 and begin at
    // 806.
    jumble(PANTRY, 506, 600, 149, 42), jumble(PANTRY, 806, 866, 149, 44), jumble(PANTRY, 672, 706, 149, 34);
    // The scene hangs the ladle, frying pan, whisk and fork at y = 188 on this rail, so they have
    // to move with it.
    tube("M458 190H822", BRASS, 5);
    hungCloth({590, 188}, {626, 188}, 62, LINEN, RED);
    herbs(676, 188, 56), jellyMould({756, 220}, 16), jellyMould({520, 216}, 15), herbs(808, 188, 50, "#9878b0");
    VIEW.cuboid({458, 344, 364, 100}, 90, painted(RANGE));
    for (const double x : {472., 708.})
        panelling({x, 360, 100, 70}, 1, RANGE, BRASS);
    // The fire is painted a little larger than the arch on all sides, so no gap shows at its edge.
    window(
        archway({594, 358, 92, 80}), [] { fill(rect(590, 350, 100, 90), "#a02810"), blaze(640, 440, 90, 80); }, BRASS,
        5);
    tube("M452 348H828", BRASS, 6);
    // The steam is drawn before the pots, so that it rises from behind them.
    smoke({630, 270}, {650, 180}, 44);
    stockpot(636, 338, 84, 58);
    stockpot(770, 332, 50, 52, BRASS), stockpot(796, 340, 36, 22, STEEL), stockpot(566, 340, 34, 26);
}

void dresser() {
    VIEW.cabinet({40, 108, 330, 246}, 30, 3, DRESSER);
    moulding(26, 92, 358, 18, DRESSER);
    // Seven plates fit, from 76 to 334 in steps of 43. Blue is listed twice to make it twice as
    // likely as red.
    for (const double x : range(76, 350, 43))
        plate({x, 157}, 27, pick({BLUE, BLUE, RED}));
    // The crowd leaves x = 130 to 204 free for the teapot hidden at 166, and everything past 296
    // for the clock at 326.
    jumble(PANTRY, 50, 130, 186, 44), jumble(PANTRY, 204, 296, 186, 40);
    jumble(PANTRY, 48, 360, 265, 58), plateStack(336, 268, 24, 8);
    jumble(PANTRY, 48, 250, 348, 56), plateStack(140, 372, 26, 6), flaskRow(250, 350, 110, 66);
    VIEW.shadowUnder({20, 380, 370, 110}, 70);
    VIEW.cuboid({24, 384, 350, 104}, 90, boards(DRESSER, 30));
    panelling({24, 390, 350, 96}, 4, DRESSER, CREAM);
    VIEW.cuboid({14, 374, 370, 13}, 120, planks(PINE, 30, 600));
    plateStack(142, 368, 26, 7), mixingBowl(254, 370, 30, RED, PINE);
    hungCloth({236, 374}, {290, 374}, 60, LINEN, RED);
    jumble(STORES, 110, 370, 90, 58);
    stockpot(150, 91, 56, 34), stockpot(290, 91, 40, 24, BRASS);
}

void scullery() {
    // The glazing bar at 1075 is the middle of this pane, and the scene's glow and its shaft of
    // sunlight start from there too. Move the window and all three must follow.
    const Box pane{1000, 96, 150, 190};
    vault(pane, "#d8c4a8", [=] {
        fill(rect(pane), linear({"#70c0f8", "#f0fcff"}));
        cloud(1100, 190, 110);
        thicket({990, 240, 170, 60}, LEAF, 18);
        leading(pane, 30, "#788098");
        tube("M1075 96V290", CREAM, 6);
    });
    VIEW.shelf(976, 288, 200, 30, MARBLE);
    potPlant(1140, 287, 50, NONE);
    for (const double y : {170., 256.})
        VIEW.shelf(1190, y, 100, 30), jumble(PANTRY, 1192, 1300, y - 2, 52);
    VIEW.shadowUnder({900, 380, 400, 110}, 80);
    VIEW.cuboid({912, 392, 380, 96}, 90, bricks("#c07850", 14));
    vault({1130, 412, 110, 76}, "#d8c4a8", [] {
        fill(rect(1120, 400, 130, 90), TAR), logPile({1126, 430, 120, 60}, 10);
    });
    VIEW.cuboid({902, 378, 390, 15}, 130, painted(MARBLE));
    jumble(PANTRY, 906, 980, 366, 52);
    form("M966 340H1066L1058 374H974Z", WOOD, 4);
    tube("M969 350H1063M973 366H1059", IRON, 3);
    suds({964, 326, 104, 16}, 60);
    plateStack(1104, 372, 30, 12), plateStack(1156, 370, 24, 7), stockpot(1262, 372, 54, 44);
    hungCloth({1040, 376}, {1090, 376}, 62, LINEN, RED);
    // The chains end on the centre line of the pole, which is drawn next and hides their last
    // links.
    chain({900, -10}, {900, 52}), chain({1250, -10}, {1250, 52});
    spar({860, 52}, {1290, 52}, 10, OAK);
    for (const auto& [x, c] : Rows<double, Colour>{{986, "#7a9a48"}, {1160, "#9878b0"}, {1270, "#a89848"}})
        herbs(x, 52, 60, c);
    onions(1186, 52, 7, "#d89040"), herbs(1240, 52, 54), onions(952, 150, 9, "#d89040");
    peg(952, 150);
}

void banquetCake(double x, double y) {
    form(ell(x, y - 6, 92, 14), STEEL, 2);
    // The tiers rise from the widest. Each is 36 tall and y climbs by 38, so a tier stands just
    // behind the front edge of the one below.
    for (const double r : {78, 60, 42, 26}) {
        // y is a copy that the loop changes, so the caller's value is untouched.
        const Path tier = path("M{} {}v36a{} 9 0 0 0 {} 0v-36z", x - r, y - 48, r, 2 * r);
        // The colours go by exact radius, which holds because r comes straight from the list; a
        // new radius there needs a change here and in the piping. Loops of r / 2.5 fit five times
        // across any tier.
        WITH(formed(tier, r == 60 || r == 26 ? CREAM : ICING, r * .16))
            for (const double off : range(-r, r, r / 2.5))
                tube(path("M{} {}q{} 24 {} 0", x + off, y - 38, r / 5, r / 2.5), r == 60 ? ICING : WHITE, 3, .3);
        form(ell(x, y - 48, r, 9), CREAM, 0, .7);
        // The step of 600 / r degrees keeps the beads about 10.5 apart along the rim, whatever the
        // radius: 7.7 degrees at 78 and 23 at 26. The end of 181 lets the sweep reach 180. Only
        // the front half gets beads.
        for (const double angle : range(0, 181, 600 / r))
            ball(x + polar(r, angle).x, y - 48 + polar(9, angle).y, 4, WHITE, .3);
        y -= 38;
    }
    // By now y has climbed 152, so the letter stands on the topmost tier.
    heading(x, y - 10, "P", 40, GOLD, OAK);
}

void workTable() {
    VIEW.shadowUnder({200, 600, 880, 110}, 200, .6);
    // What is stowed under the table comes before it, so that the table covers it.
    jumble(STORES, 230, 1060, 660, 100);
    hamper(400, 716, 140, [] { heap({-50, -88, 100, 40}, 11, "#b88858"); });
    stockpot(820, 716, 130, 84);
    VIEW.table({170, 534, 940, 190}, 330, "#d09858");
    spot(560, 500, 110, 22, WHITE, .85);
    // The cake goes on after the dusting of flour and before the smaller things, so that they can
    // stand in front of it.
    banquetCake(884, 486);
    hamper(300, 476, 84, [] { cabbages({-50, -76, 100, 20}, 7); });
    jumble(PANTRY, 470, 600, 462, 52), jumble(PANTRY, 736, 800, 466, 54), jumble(PANTRY, 978, 1030, 486, 60);
    form(poly({{322, 500}, {424, 500}, {414, 530}, {300, 530}}), WOOD, 2);
    heap({216, 490, 70, 16}, 8, "#e04830"), heap({660, 506, 60, 16}, 7, CREAM);
    spiltSilk(800, 526, 70, BLUE);
    mixingBowl(420, 472, 44, "#d8a050", CREAM);
    mixingBowl(706, 468, 34, DRESSER, "#784028");
    form(rounded(ring(530, 508, 74, 17, 9, .14)), "#f4dcb0", 2, .7);
    line(ell(548, 504, 11, 4) + ell(574, 511, 11, 4) + ell(540, 516, 11, 4), WOOD, 2, .7);
    litter({300, 470, 700, 56}, 60, LEAF, 7, 2.6);
    hungCloth({590, 532}, {690, 532}, 80, LINEN, BLUE);
    stool(570, 744, 104, 116);
}

void foreground() {
    cask(64, 640, 130, 140);
    cask(1216, 650, 130, 140, OAK);
    for (const double x : {-20., 1090.}) {
        // The cabbages end where the crate's top begins, at y = 700, and the crate is drawn second
        // to cover the lower heads.
        cabbages({x + 24, 660, 170, 40}, 12);
        VIEW.crate({x, 700, 220, 80}, 1);
    }
}

SCENE(5, 1, "The Palace Kitchen") {
    // The shadows fall to the left here, not to the right as by default, because the window is on
    // the right. The scene's own shadowFall keeps to the same side.
    for (const Draw& part :
         std::initializer_list<Draw>{room, shadowed(stove, {-7, 6}), shadowed(dresser, {-7, 6}),
                                     shadowed(scullery, {-7, 6}), shadowed(workTable, {-7, 6}), foreground})
        scene.paint(part);

    scene.hide("hen", 78, 92, 58).flip();
    scene.hide("pumpkin", 222, 92, 52);
    scene.hide("teapot", 166, 186, 52);
    scene.hide("clock", 326, 186, 48);
    scene.hide("teacup", 132, 268, 40);
    scene.hide("cheese", 274, 268, 46);
    scene.hide("mouse", 196, 368, 40);
    scene.hide("scales", 74, 368, 64);
    scene.hide("grater", 332, 368, 50);
    scene.paint([] { peg(404, 194); }); // Just above the tilted crown, so that the hat is seen to hang from it.
    scene.hide("chefsHat", 400, 196, 46).turn(-10).hanging();
    hang(scene, "scissors", 154, 410, 46).turn(80);
    scene.hide("watermelon", 62, 508, 60);
    scene.hide("candle", 440, 150, 46);
    hang(scene, "corkscrew", 440, 266, 46).turn(4);
    scene.hide("mushroom", 724, 150, 36);
    scene.hide("ladle", 488, 188, 70).hanging();
    scene.hide("fryingPan", 552, 188, 78).hanging();
    scene.hide("whisk", 722, 188, 60).hanging();
    scene.hide("fork", 786, 188, 56).turn(180).hanging();
    scene.hide("kettle", 514, 338, 56);
    scene.hide("friedEgg", 722, 340, 42).lying(.6);
    hang(scene, "bellows", 522, 366, 56).turn(16);
    scene.hide("ham", 896, 54, 62).turn(-125).hanging();
    scene.hide("garlic", 948, 54, 70).hanging();
    scene.hide("sausages", 1210, 54, 66).hanging();
    hang(scene, "pretzel", 902, 188, 42);
    scene.hide("pie", 1042, 288, 54);
    scene.hide("lemon", 1220, 170, 32);
    scene.hide("cupcake", 1220, 256, 38);
    scene.hide("pineapple", 1204, 370, 62);
    scene.hide("duck", 1016, 340, 52).afloat();
    scene.hide("cat", 1216, 516, 68).flip();
    scene.hide("lobster", 250, 530, 76).turn(-8).lying();
    scene.hide("bananas", 350, 492, 54).turn(-10);
    scene.hide("cleaver", 366, 527, 64).turn(-6).lying(.8);
    scene.hide("rollingPin", 472, 526, 84).turn(-14).lying(.85);
    scene.hide("jug", 630, 490, 54);
    scene.hide("aubergine", 748, 524, 48);
    scene.hide("strawberry", 934, 402, 26);
    scene.hide("carrot", 1014, 524, 58).turn(10).lying(.85);

    // These last paints overlap things already hidden: suds lap over the duck, so that it sits in
    // the water, bowls stand by the cheese and a heap lies against the carrot.
    scene.paint([] { suds({986, 338, 64, 8}, 26); });
    scene.paint([] { bowlStack(306, 270, 34, 2, DRESSER); });
    scene.paint([] { heap({1026, 516, 50, 12}, 8, "#b88858"); });

    scene.light = [] {
        ambience("#f8e0cc", "#786890", {740, 320}, 900);
        pool(760, 470, 240, WHITE, .8);
        pool(1040, 240, 280, WHITE);
        pool(220, 240, 260, "#fff0d8", .7);
    };
    scene.glow = [] {
        // This is centred on the stove's arched opening, so the warm light seems to come from the
        // fire.
        pool(640, 400, 130, "#ff7020", .35);
        pool(1075, 190, 150, SUN, .25);
        shaft({1075, 180}, {700, 560}, 140, 300, SUN, .22);
        motes({760, 220, 300, 260}, 40);
    };
    scene.shadowFall = {-4, 4};
    scene.thumbnail = {400, 20, 760};
}

} // namespace
} // namespace art::scenes::fort
