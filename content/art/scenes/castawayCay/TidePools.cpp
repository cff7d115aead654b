// Tide pools under a rock arch, with the sun going down in its opening and a boat's bones on the ledges.

#include "scenes/stage/Stage.h"

namespace art::scenes::cay {
namespace {

// Sea, sky and glitter all meet here. The sun's disc reaches down to 236 + 44 = 280, so the sea
// painted over it cuts off the lowest 12.
constexpr double HORIZON = 268;
// Much depends on this point: the glitter, the sheen on the pools, the viewpoints of gallery and
// finds, and the light and shafts of the scene. Moving it moves them together.
constexpr Point SUNSET{690, 236};
constexpr Colour CLIFF = "#8c6478", SHELF = "#b08484", WEED = "#6a9038";

void skyAndSea() {
    // The sky runs 2 past the horizon so that no gap can open between it and the sea.
    fill(rect(0, 0, WIDTH, HORIZON + 2), linear({"#5a48a8", "#d868a0", "#ff9860", "#ffd870"}));
    wisps({200, 90, 900, 140}, 16, "#ffe0a0", .6);
    orb(SUNSET.x, SUNSET.y, 44, "#fff4b0", "#ffd060");
    cloud(470, 226, 250, "#ffc090", "#c86898");
    cloud(900, 200, 230, "#ffc090", "#c86898");
    farLand({330, 232, 220, 38}, "#884890", "#f89878");
    // The stacks end at 270, as does the land before them. The ocean starts at 268 and is painted
    // later, which gives them a straight waterline.
    fill("M836 270L842 222L852 208L864 216L872 270ZM880 270L886 240L898 244L904 270Z", linear({"#884888", "#c86880"}));
    ocean({0, HORIZON, WIDTH, 150}, "#c86898", "#4868a8", "#ffd8a0");
    // The sea ends at 418 and this ground starts at 410, so the two overlap. It backs whatever the
    // ledges leave uncovered.
    fill(rect(0, 410, WIDTH, 350), "#403058");
    glitter({SUNSET.x - 100, HORIZON, 200, 100}, "#fff0a0");
    farBirds({520, 130, 320, 60}, 6, "#683068");
}

void arch() {
    // The opening is listed from its left foot to its right one. That direction matters, because
    // the same points close the outline of the rock and also serve as the line of the light along
    // its edge.
    const Points inner{{300, 400}, {318, 290}, {350, 190}, {440, 112}, {580, 78},
                       {740, 84},  {880, 128}, {960, 210}, {990, 300}, {1010, 400}};
    // The outer side goes the other way, from right to left, and stays mostly beyond the picture.
    // With the opening appended from left to right, the whole is one closed ring that doesn't
    // cross itself.
    Points mass{{1330, 440}, {1330, 110}, {1180, 60}, {1060, -10}, {960, -50},
                {160, -50},  {90, 40},    {-50, 90},  {-50, 440}};
    mass.insert(mass.end(), inner.begin(), inner.end());
    // The rock is drawn more than once, for the picture and for its own masks. Reseeding makes
    // each pass roll the same random shape; without it the masks wouldn't fit the visible crag.
    // Both draws hold references to locals, so nothing may keep them after arch returns.
    const Draw rocks = [&] {
        reseed("arch");
        crag(mass, CLIFF, 58);
    };
    // The white silhouette turns the rock into a mask, which confines the weathering and the light
    // below to the stone and keeps them off the sky.
    const Draw shape = [&] {
        WITH(silhouette(0, 1, WHITE))
            rocks();
    };
    WITH(glowing(2.5, "#ffd080"))
        rocks();
    WITH(masked(shape)) {
        weather(rect(0, 0, WIDTH, 440), "#301840", .3);

        // The haze starts clear at y 300 and reaches .7 at 440, so the feet of the arch sink into
        // shadow.
        fill(rect(0, 300, WIDTH, 140), linear({{0, "#203038", 0}, {1, "#203038", .7}}));
    }
    // Thirteen strokes, 20 to 188 wide, lie on the same curve. At the rim all of them add up,
    // while 90 away just the widest still reaches, so the warm light fades gradually into the
    // rock.
    WITH(blended("overlay"), masked(shape))
        for (const double width : range(20, 200, 14))
            line(curve(inner), "#ffb060", width, .11);
    for (const Point p : Points{{30, 56}, {170, 50}, {1130, 70}, {1040, 50}, {1250, 60}})
        hangingWeed({p, p + Point{36, -4}}, 64, "#487040");
    thicket({20, -30, 210, 100}, "#588838", 28);
    thicket({1040, -20, 260, 110}, "#588838", 28);
    hangingWeed({{440, 100}, {500, 78}}, 66, "#586838");
    hangingWeed({{780, 80}, {850, 104}}, 58, "#586838");
    barnacles({180, 320, 130, 70}, 40);
    barnacles({1000, 320, 150, 70}, 40);
}

/// A slab whose flat top is centred on (x, y).
void ledge(double x, double y, double rx, double ry, double height, Colour c = SHELF) {
    // Larger slabs get more corners: about 14 for rx 70 and 52 for rx 680, so the edges stay
    // similar in length.
    const Points rim = ring(x, y, rx, ry, 10 + rx / 16, .11);
    spot(x, y + ry + height, rx * 1.15, 12 + ry * .3, SHADE, .55);
    for (std::size_t i = 0; i < rim.size(); ++i) {
        // The remainder wraps the last point round to the first and closes the rim.
        const Point a = rim[i], b = rim[(i + 1) % rim.size()];
        // The foot is drawn in by a twentieth towards the centre and its drop varies by up to a
        // fifth. The variation comes from the point's own x and not from a random roll, so two
        // neighbouring faces agree on their shared corner and no crack opens between them.
        const auto foot = [&](Point p) { return Point{lerp(p.x, x, .05), p.y + height * (1 + .2 * std::sin(p.x))}; };
        // A face is drawn just for edges that run leftwards. On a ring that goes clockwise on
        // screen those are the near ones; the far side would be hidden behind the top.
        if (a.x > b.x)
            fill(poly({a, b, foot(b), foot(a)}), linear({tone(c, jit(.14) - .36), tone(c, -.7)}), 1, tone(c, -.75), .9);
    }
    // The top is painted after the faces so that it covers their upper edges.
    WITH(formed(rounded(rim, .15), c, 2, .8, linear({tone(c, .42), tone(c, -.04)}))) {
        const Box top{x - rx, y - ry, 2 * rx, 2 * ry};
        // The number of stains grows with the area, and the 1 added keeps small slabs from being
        // bare: 70 by 11 gives 2.1, and 680 by 102 gives about 100.
        stains(top, rx * ry / 700 + 1, WEED, 30, .4);
        for (int crack = 0; crack < rx * ry / 700; ++crack) {
            const Point p{x + jit(rx), y + jit(ry)};
            // The second point is 8 to 24 away and the third 28 to 50, so a crack runs on to the
            // right and never doubles back.
            line(poly({p, p + Point{rnd(8, 24), jit(5)}, p + Point{rnd(28, 50), jit(8)}}, false), tone(c, -.6), 1, .5);
        }
        pebbles(top, rx * ry / 600, c, 3);
    }
    barnacles({x - rx * .6, y + ry, rx * 1.2, height * .5}, rx / 12, 3);
    const double from = x + jit(rx * .4);
    hangingWeed({{from - rx * .14, y + ry * .86}, {from + rx * .14, y + ry * .88}}, height * 1.1, WEED);
}

Path poolShape(double x, double y, double rx, double ry) {
    // The seed comes from x alone. The same x therefore repeats the same irregular outline,
    // whatever was drawn before, and two pools with equal x would look like copies.
    reseed(to_string(x));
    return rounded(ring(x, y, rx, ry, 15, .2), .45);
}

void tidePool(double x, double y, double rx, double ry) {
    const Path shape = poolShape(x, y, rx, ry);
    // Half of this stroke falls outside the outline and stays as a damp rim. The inner half is
    // covered by what follows.
    line(shape, tone(SHELF, -.55), 9, .6);
    WITH(clipped(shape)) {
        fill(shape, tone(SHELF, -.7));
        // The water is shifted 7 down over the dark fill, which leaves a strip of rock wall along
        // the far edge, so the surface seems to lie below the ledge.
        WITH(at(0, 7))
            fill(shape, linear({{0, "#ffb888"}, {.3, "#58b0b8"}, {1, "#187898"}}));
        pebbles({x - rx, y, 2 * rx, ry}, rx / 5, "#48a8a8", 5);
        // The comparison is with a fraction, so the count rounds up: rx 220 gives 5.5 and thus 6
        // tufts, rx 92 gives 3.
        for (int tuft = 0; tuft < rx / 40; ++tuft)
            seaweed(x + jit(rx), y + ry, ry * .9, "#38a078", 3);
        // The sheen is moved three tenths of the way towards the sun. In the pool at x 640 its
        // middle comes to 655.
        glitter({lerp(x, SUNSET.x, .3) - rx * .3, y - ry + 8, rx * .6, ry * .7}, "#ffe8b0");
    }
    line(shape, "#ffe0b8", 1.2, .7);
    // The stones follow a slightly larger ring than the water, so they edge the pool without
    // filling it. Each place gets either a boulder or some weed, at even odds.
    for (const Point p : ring(x, y, rx * 1.04, ry * 1.08, rx / 9, .1))
        if (chance(.5))
            put([] { boulder(13, 11, tone(CLIFF, jit(.2) + .1)); }, p.x, p.y + 4, rnd(.5, 1.3));
        else
            litter({p.x - 8, p.y - 3, 16, 6}, 9, WEED, 14, 3.5);
}

void shelves() {

    // The two far ledges come before the surf, so that the foam breaks over their feet.
    ledge(470, 338, 70, 11, 16);
    ledge(850, 344, 84, 12, 18);
    surf({{390, 366}, {470, 368}, {560, 362}}, 5, "#ffe8d8");
    surf({{750, 370}, {850, 378}, {950, 372}}, 5, "#ffe8d8");
    surf({{300, 392}, {480, 384}, {640, 378}, {820, 384}, {990, 394}}, 9, "#fff0e0");
    // The lower floor is laid first. The main ledge after it reaches down to 486 + 102 = 588
    // before its face begins, and so overlaps the floor's far edge at 550 and stands a step above
    // it.
    ledge(640, 680, 820, 130, 30, tone(SHELF, -.3));
    ledge(640, 486, 680, 102, 30);
    weather("M0 420L400 392H880L1280 420V752H0Z", "#482848", .36);
    spot(SUNSET.x, 430, 420, 80, "#ffc878", .6);
    ledge(110, 176, 96, 12, 20);
    ledge(232, 278, 92, 13, 22);
    ledge(1090, 206, 90, 12, 20);
    ledge(1200, 300, 100, 13, 22);
    ledge(110, 412, 200, 40, 36);
    ledge(1150, 424, 200, 38, 36);
    // Pools have to follow the ledge they are sunk in: the first and third lie in the main one,
    // the second in the ledge at (110, 412).
    tidePool(640, 470, 220, 58);
    tidePool(130, 410, 92, 22);
    tidePool(1010, 530, 110, 28);
    ledge(120, 530, 190, 34, 44);
}

void boatBones() {
    // The wreck is drawn around its own origin and set down on the right-hand ledge. Ribs come
    // first, then the planking that hides their lower ends, then the keel line.
    WITH(at(1130, 420, 1, -6)) {
        spot(0, 4, 140, 18, SHADE, .6);
        for (const double x : range(-84, 100, 30))
            tube(path("M{} 0q-20 -24 -8 {}", x, -62 - jit(12)), tone(DRIFT, -.35), 7);
        WITH(formed("M-20 -30L0 -22L-8 -44L40 -46L124 -70Q118 -10 80 4H-40L-26 -8L-48 -16Z", "#4890a0", 5))
            line("M-30 -16Q60 -14 118 -36M-10 -32Q60 -30 122 -54", "#204858", 1.4);
        tube("M-112 -50Q-104 2 -70 4H80Q120 -8 128 -84", DRIFT, 9);
    }
}

/// A beachcomber's walkway, slung across the arch, and the best of what he has found.
void gallery() {
    // The walkway sags like a hung rope: y is 96 at both ends, x 290 and 990, and 140 in the
    // middle at 640. Outside that range the sine changes sign and the result is of no use.
    const auto walk = [](double x) { return Point{x, 96 + 44 * std::sin(PI * (x - 290) / 700)}; };
    const View view{{SUNSET.x, 20}};
    Points rail;
    // The limit is 991 so that the last post, at 290 + 14 * 50 = 990, is still included.
    for (const double x : range(290, 991, 50)) {
        rail.push_back(walk(x) - Point{0, 52});
        twine({rail.back(), walk(x)});
    }
    rope(rail, 4);
    for (const double x : {290, 990})
        spar(walk(x) + Point{0, 26}, walk(x) - Point{0, 66}, 12, WOOD);
    // Planks are 23 wide at a spacing of 25, which leaves gaps of 2. The height is taken at x +
    // 11, near the plank's middle, so it sits evenly on the curve.
    for (const double x : range(290, 990, 25))
        view.cuboid({x, walk(x + 11).y, 23, 9}, 70, painted(tone(WOOD, jit(.2))));
    // These baselines are matched to the walkway by hand: at x 430 it lies at about 122, and the
    // oddments stand at 121. A change to the sag means moving them as well.
    oddments(430, 121, 50, 44);
    cask(514, 130, 44, 52);
    bale({748, 92, 58, 38});
    oddments(812, 124, 44, 44);
    netting({{420, 130}, {560, 146}, {540, 190}, {440, 176}}, 14, "#906858", 16);
    hungCloth({770, 140}, {826, 134}, 62, TEAL, LINEN);
    // Each string starts on the walkway at the float's own x and so hangs straight. For the first
    // it runs from about 138 down to 186.
    for (const auto& [x, y, c] : Rows<double, double, Colour>{{566, 186, TEAL}, {730, 170, RED}, {852, 176, BLUE}}) {
        twine({walk(x), {x, y}}, 1.4);
        glassFloat(x, y, 12, c);
    }
    ladder({1010, 404}, {968, 96}, 40);
}

void finds() {
    // The goods stand on the ledges that shelves has painted, and their baselines follow those:
    // the crate ends at 118 + 56 = 174 on the ledge at 176.
    const View view{{SUNSET.x, 120}};
    view.crate({18, 118, 66, 56}, 50);
    oddments(150, 176, 50, 50);
    lobsterPot(230, 278, .8);
    marker(148, 280, 80, RED, -10);
    teaChest(view, {1072, 152, 76, 52}, 50, "#38806c", "TEA");
    grainSack(1162, 208, 54, 8);
    tun({1250, 270}, 30);
    bale({1112, 256, 66, 44});
    cask(44, 392, 66, 84);
    bale({130, 336, 80, 50});
    coralBed({{220, 392}, {310, 396}}, 62);
    WITH(turned(-10, {490, 340}))
        view.crate({478, 296, 60, 44}, 50, "#b88868");
    cask(886, 344, 44, 52, OAK);
    wrack(450, 342, 80);
    wrack(850, 348, 110);
    coralBed({{440, 420}, {540, 408}, {610, 404}}, 52);
    coralBed({{760, 412}, {860, 430}}, 58);
    teaChest(view, {104, 466, 96, 58}, 60, "#b85040", "RUM");
    netHeap(240, 536, 120, "#c8a870");
    coralBed({{1190, 520}, {1280, 516}}, 62);
    coralBed({{880, 482}, {960, 486}}, 50);
    put([] { rock(44, 42, false, CLIFF); }, 380, 490);
    // These lie within the large pool at (640, 470). The blue tint puts them under water, as sunk
    // does for hidden things.
    WITH(tinted("#28a0b0", .35)) {
        coralBed({{490, 462}, {590, 452}}, 34);
        coralBed({{740, 456}, {820, 470}}, 36);
        shoal({560, 490, 200, 24}, 10, GOLD, 13);
    }
}

void moorings() {
    // The head of each post is 5 to the right of its foot, so the cap and the lashing take the
    // same offset. For the first the head is at (377, 320).
    for (const auto& [x, y, height] : Rows<double, double, double>{{372, 440, 120}, {916, 430, 106}}) {
        spot(x, y, 30, 9, SHADE, .6);
        spar({x, y}, {x + 5, y - height}, 24, "#987058");
        form(ell(x + 5, y - height + 2, 12, 4), "#f0c090", 0, .7);
        lashing({x + 4, y - height + 26}, 24);
        barnacles({x - 10, y - 34, 20, 30}, 12, 3);
    }
    netting({{170, 196}, {326, 168}, {310, 236}, {190, 246}}, 14, "#d8b890", 12);
    chain({920, 352}, {1010, 400}, 9, "#885848", 20);
}

void poolLife() {
    lumber(props::coil, 970, 446, 52);
    glassFloat(300, 206, 11, ORANGE);
    for (const auto& [x, y, r] : Rows<double, double, double>{
             {440, 506, 19}, {466, 522, 13}, {846, 490, 18}, {214, 420, 14}, {560, 424, 11}, {1110, 546, 17}})
        anemone(x, y, r, pick<Colour>({"#ff6890", "#58d8a8", "#ff9850"}));
    branchCoral(790, 434, 44, "#ff7868");
    for (const Point bed : Points{{330, 540}, {720, 566}, {1230, 500}})
        pebbles({bed.x - 40, bed.y - 10, 80, 24}, 26, "#484878", 6);
    spar({480, 590}, {660, 566}, 18, "#c8a890");
    spar({600, 574}, {636, 548}, 8, "#c8a890");
    put([] { rock(110, 110, false, "#785878"); }, 60, 700);
    put([] { rock(120, 120, false, "#785878"); }, 1230, 690);
    // With 641 this pool gets another seed, and so another outline, than the one at 640. It needs
    // the lower floor beneath it, and the reef and coral after it to cover its edge.
    tidePool(641, 668, 250, 40);
    reefClump(250, 660, 66, CLIFF);
    reefClump(1040, 664, 72, CLIFF);
    coralBed({{340, 740}, {500, 756}}, 110);
    coralBed({{800, 756}, {960, 744}}, 104);
    lobsterPot(850, 578, .9);
    netHeap(770, 580, 110, "#c8a870");
    cask(440, 582, 56, 58, OAK);
    wrack(460, 584, 110);
}

SCENE(0, 3, "The Tide Pools") {
    // Parts are painted from far to near. The arch precedes the shelves set against it, and finds
    // follows both the shelves and the gallery.
    for (const auto part : {skyAndSea, arch, shelves, gallery, finds, boatBones, moorings, poolLife})
        scene.paint(part);

    // Gives a thing the look of lying under water: a blue tint and a flattened shape. It is meant
    // for positions inside a pool, such as (130, 424) in the one at (130, 410).
    const auto sunk = [&](const char* id, double x, double y, double size) -> Thing& {
        return scene.hide(id, x, y, size).tint("#28a0b0", .18).lying(.8);
    };
    scene.hide("nest", 54, 120, 58);
    scene.hide("feather", 124, 186, 56).turn(14).lying(.75);
    scene.hide("lizard", 250, 130, 72).turn(-36).hue(-50).lying(1);
    scene.hide("skull", 396, 114, 48).turn(10);
    scene.hide("kettle", 626, 146, 62).tint(OAK, .2).dangling();
    scene.hide("horseshoe", 690, 86, 40).hanging();
    scene.hide("snail", 884, 116, 50).turn(-8);
    scene.hide("lantern", 1044, 208, 64).turn(-5);
    scene.hide("spyglass", 1110, 154, 72).turn(-6).flip();
    scene.hide("butterfly", 1200, 76, 44).turn(20).hanging();
    scene.hide("jug", 1206, 308, 56).turn(8);
    scene.hide("hookHand", 1134, 312, 58).turn(-64);
    scene.hide("fishHook", 256, 180, 44).turn(14).hanging();
    scene.hide("sextant", 184, 288, 58).turn(-8);
    scene.hide("conch", 282, 288, 56);
    scene.hide("oar", 92, 388, 140).turn(-10);
    scene.hide("seagull", 378, 322, 62).flip();
    scene.hide("turtleShell", 456, 344, 60);
    scene.hide("toyBoat", 590, 138, 58).turn(2);
    scene.hide("anchor", 830, 350, 78).turn(-18).tint("#a05838", .25);
    scene.hide("strawHat", 924, 338, 62).turn(10).afloat();
    scene.hide("coconut", 1074, 416, 48).turn(-14);
    scene.hide("whistle", 1200, 446, 50).turn(10).lying(.9);
    scene.hide("frog", 262, 420, 46);
    sunk("key", 130, 424, 52).turn(12);
    sunk("eel", 536, 506, 100).turn(-6);
    sunk("jellyfish", 640, 474, 56).turn(14);
    sunk("pearls", 640, 524, 60);
    sunk("seahorse", 724, 510, 64).turn(24);
    sunk("coin", 792, 504, 30);
    scene.hide("bottle", 716, 416, 58).turn(66);
    scene.hide("crab", 350, 516, 64).turn(4);
    scene.hide("starfish", 452, 446, 46).turn(14).lying(.9);
    scene.hide("oyster", 904, 508, 52);
    scene.hide("lobster", 1010, 514, 84).flip().lying(.8);
    scene.hide("octopus", 1140, 532, 76).flip();
    scene.hide("umbrella", 62, 532, 88).turn(-36);
    scene.hide("shell", 236, 528, 44).turn(20);
    // Each tuft lies at the foot of a thing hidden above, such as the bottle at (716, 416), and is
    // painted later to bed it in. Move a thing and its weed has to follow.
    scene.paint([] { wrack(700, 418, 44); });
    scene.paint([] { wrack(330, 520, 50); });
    scene.paint([] { wrack(820, 352, 50); });
    scene.paint([] { wrack(1170, 534, 56); });
    scene.paint([] { wrack(982, 516, 40); });
    // The comma joins two calls in one draw. The stems stand near the eel and the seahorse and
    // pass in front of them.
    scene.paint([] { seaweed(520, 520, 40, "#38a078", 3), seaweed(748, 520, 40, "#38a078", 3); });
    scene.paint([] { anemone(882, 516, 14, "#ff6890"); });

    scene.shadowFall = {0, 5};
    scene.light = [] {
        ambience("#fff0e0", "#a898d0", {670, 320}, 860);
        pool(SUNSET.x, 250, 360, WHITE);
        pool(1100, 220, 190, "#ffe0a8", .8);
        pool(150, 280, 280, "#ffe8d8", .85);
        pool(1150, 450, 200, "#ffe8d8", .7);
    };
    scene.glow = [] {
        pool(SUNSET.x, SUNSET.y, 380, "#ff8838", .3);
        // Angles below 180 send a shaft down over the ledges, while 205 and 330 point up into the
        // arch. The one at 58 ends near (987, 711), and each widens from 16 to 170.
        for (const double angle : {22, 58, 118, 152, 205, 330})
            shaft(SUNSET, SUNSET + polar(560, angle), 16, 170, "#ffb860", .15);
        // This is the light of the lantern hidden at (1044, 208), and has to be moved with it.
        pool(1044, 180, 90, "#ffb040", .35);
        motes({380, 280, 560, 160}, 30, "#ffe0b0");
    };
    scene.thumbnail = {350, 10, 600};
}

} // namespace
} // namespace art::scenes::cay
