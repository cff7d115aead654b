// The hold of a sunken ship. Daylight falls through the hatch and a breach in the side, and the reef has moved in.

#include "scenes/stage/Stage.h"

namespace art::scenes::cay {
namespace {

constexpr View VIEW{{470, 250}};
constexpr Colour TIMBER = "#b07848", SILT = "#f4d898";

/// A point of the hull's section, `depth` away: t runs from the left of the floor, over the deck, to the right.
Point onHull(double t, double depth) {
    // The angle starts at 140 and sweeps 260 to 400, that is 40. With y growing downwards this
    // leads from the lower left over the top, 270 at t = .5, to the lower right. The 100 degrees
    // left out are the floor, which seabed covers.
    const Point unit = polar(1, 140 + t * 260);
    // An exponent below 1 pushes values outwards, .5 becoming about .65, so the ellipse swells
    // towards a box with rounded corners. The sign is taken off first and put back afterwards,
    // because pow of a negative base with a fractional exponent gives NaN.
    const auto squared = [](double v) { return std::copysign(std::pow(abs(v), .62), v); };
    // At t = 0 the point is near (67, 611) before depth is applied. The section reaches from -40
    // to 1360 across and up to -40, so the nearest planking runs out of the picture.
    return VIEW.behind({660 + 700 * squared(unit.x), 330 + 370 * squared(unit.y)}, depth);
}

// The points form an open line from one side of the floor to the other. Callers choose what
// becomes of the gap: with false, poly strokes just the arch, and without it the fill closes
// straight across the floor.
Points rib(double depth) {
    Points points;
    for (const double t : steps(40))
        points.push_back(onHull(t, depth));
    return points;
}

void hull() {
    fill(rect(0, 0, WIDTH, HEIGHT), "#184858");
    // Each strip is 1/44 wide and shares its edge with the next. The limit of .99 ends the loop at
    // 43/44, where rounding near 1 could otherwise let in an extra strip beyond the hull. The last
    // value passed to clad goes from -.1 at both ends to -.35 overhead.
    for (const double t : range(0, .99, 1 / 44.))
        clad({onHull(t, 900), onHull(t, -200), onHull(t + 1 / 44., -200), onHull(t + 1 / 44., 900)},
             planks(mix(TIMBER, "#588878", rnd(0, .5)), 200, 380), -.1 - .25 * std::sin(PI * t));
    // The end wall is a plain rectangle, so it is clipped to the outline of the farthest rib and
    // can't stick out through the curved sides.
    WITH(clipped(poly(rib(900)))) {
        clad({{200, 440}, {930, 440}, {930, 90}, {200, 90}}, upright(salvage("#587068", 30, 900, 0)), -.35);
        window(
            archway({470, 220, 100, 180}),
            [] {
                // The backdrop is 10 larger than the archway on each side, so no bare edge shows
                // within the frame.
                fill(rect(460, 210, 120, 200), linear({"#082840", "#1878a0"}));
            },
            TIMBER, 10);
    }
    stains({0, 0, 1280, 460}, 70, "#48a058", 50, .3);
    weather(rect(0, 0, WIDTH, 480), "#103028", .4);
    // Depths must go from far to near, so that each rib overlaps those behind it. The faint fill
    // at the end of each round builds up the murk: the end wall lies behind four layers of .09,
    // about .31 together, and nearer things behind fewer.
    for (const double depth : {900, 560, 300, 100}) {
        // Width shrinks with distance: 17 at depth 900 and 30.6 at depth 100. The shadow line and
        // the dashes are scaled from it, so they keep their proportion to the timber.
        const double width = 34 * 900 / (900 + depth);
        line(poly(rib(depth), false), "#082030", width * 2.2, .22);
        tube(poly(rib(depth), false), tone(TIMBER, -.05), width);
        dashed(poly(rib(depth), false), "#403838", width * .2, "0.1 46");
        fill(poly(rib(depth)), "#106898", .09);
    }
}

void openings() {
    // The path is declared outside the block because it is built in the coordinates of VIEW.seen()
    // but used afterwards without them, once as a fill and once as a clip.
    Path hole;
    WITH(VIEW.seen())
        hole = breach(quad(View::vec(930, 336), View::vec(1250, 366), View::vec(1240, 60), View::vec(930, 134)), 9);
    // This pale copy sits 5 to the left and 3 down. The sea is then painted in the unshifted hole,
    // which leaves a sliver of it along the left and lower edges as the thickness of the broken
    // planking.
    WITH(at(-5, 3))
        fill(hole, "#c8d0a0", 1, "#283838", 1.5);
    // The water, land, weed and fish are all larger than or near the edge of the hole, so they
    // need the clip. They go from far to near, with the shoal last.
    WITH(clipped(hole)) {
        fill(rect(900, 50, 380, 330), linear({"#a0f8f0", "#30b8e0", "#1888c8"}));
        farLand({900, 250, 240, 110}, "#2088b8", "#30b0d8");
        for (const double x : {1130, 1170, 1200})
            seaweed(x, 350, 170, "#28a0a8", 3);
        shoal({980, 140, 170, 70}, 26, "#1878b0", 13);
    }
    // The top edge lies at -10, so the frame's 13 wide stroke stays above the picture there and
    // the daylight seems to come from beyond it.
    const Path hatch = "M500 -10H760L716 62H492Z";
    fill(hatch, linear({"#f0fff8", "#78e8f0"}));
    tube(hatch, TIMBER, 13);
}

void seabed() {
    const Path bed = "M-10 470Q120 440 230 402Q400 384 560 396Q760 380 930 410Q1100 430 1290 470V760H-10Z";
    ground(bed, SILT);
    spot(560, 396, 460, 40, "#2090b8", .5);
    // One random t sets place, size and stroke together, which gives the floor its perspective: t
    // = 0 makes a ring of radius 14 at y 420, and t = 1 one of radius 44 at y 650 with a stroke of
    // 2.
    for (int cell = 0; cell < 130; ++cell) {
        const double t = rnd(), r = 14 + t * 30;
        line(rounded(ring(rnd(200, 1150), 420 + t * 230, r, r * .26, 6, .3)), WHITE, 1 + t, rnd(.1, .35));
    }
    weather(bed, "#406878", .14);
    pebbles({0, 430, 1280, 220}, 70, "#a0b0a0", 5);
}

void stanchions() {
    timber({110, 128}, {880, 138}, 24, TIMBER);
    // The brace leans towards the middle of the hold on both sides: from x 330 it climbs to 390,
    // from 800 to 740. The sand comes last in each round so that it buries the foot of the post.
    for (const auto& [x, foot] : Points{{330, 440}, {800, 446}}) {
        timber({x, 200}, {x + (x < 500 ? 60 : -60), 140}, 13, TIMBER);
        timber({x, foot}, {x + 3, 120}, 27, TIMBER);
        barnacles({x - 12, foot - 110, 24, 100}, 26, 3.6);
        drift(x, foot, 64, SILT);
    }
    for (const double x : {140, 250, 560, 730})
        hangingWeed({{x, 140}, {x + 44, 142}}, 52, "#489858");
    ladder({690, 432}, {640, 56}, 52, "#a89868");
    chain({420, 142}, {424, 220}, 10, "#886858");
    chain({860, 148}, {960, 60}, 11, "#886858", 34);
    netting({{10, 150}, {210, 176}, {220, 300}, {0, 330}}, 19, "#a8b888", 22);
}

void farCargo() {
    // The tint wraps the whole group, so these goods sink into the blue of the distance. Baselines
    // are matched by hand: the second crate ends at 246 + 54 = 300, where the first one begins.
    WITH(tinted("#186888", .45)) {
        VIEW.crate({236, 300, 70, 100}, 40, WOOD);
        VIEW.crate({250, 246, 56, 54}, 40, WOOD);
        VIEW.crate({740, 330, 110, 70}, 40, WOOD);
        cask(762, 332, 50, 62);
        cask(834, 332, 46, 56);
        cask(880, 404, 56, 76);
        lumber(props::sack, 660, 402, 56);
        VIEW.shelf(352, 290, 100, 30, TIMBER);
        potRow(356, 289, 60, 36);
    }
}

void tiers() {
    // The lower two casks are listed first, so the upper two overlap them.
    for (const Point p : Points{{868, 366}, {932, 372}, {900, 314}, {852, 304}})
        tun(p, 32, "#c08850");
    VIEW.crate({20, 300, 120, 110}, 120, "#b07848");
    bale({96, 250, 84, 54});
    // Goods with a baseline between about 118 and 126 stand on the cross beam that stanchions laid
    // at y 128 to 138. That part has to be painted earlier, and moving the beam means moving these
    // too.
    oddments(196, 118, 60, 50);
    cask(350, 122, 50, 62);
    bale({420, 82, 60, 40});
    oddments(720, 126, 70, 46);
    coralBed({{30, 160}, {110, 130}}, 66);
    coralBed({{950, 110}, {1060, 84}, {1160, 62}}, 56);
    coralBed({{960, 350}, {1060, 376}}, 70);
    for (const auto& [x, y, height] : Rows<double, double, double>{{236, 400, 230}, {962, 400, 220}, {1256, 400, 300}})
        kelp(x, y, height);
    seaFan(566, 400, 96, "#e860a0", 8);
}

/// What the purser never declared, spilling from its case.
void bullion() {
    WITH(turned(-8, {700, 450}))
        VIEW.crate({684, 398, 100, 70}, 70, "#b85848");
    hoard({{470, 512}, {540, 470}, {620, 446}, {700, 466}, {790, 514}}, 520, .15);
    // The drifts lie just below the hoard's base of 520 and are painted over it, so the heap seems
    // sunk in the sand and not set on it.
    drift(540, 522, 170, SILT);
    drift(720, 524, 170, SILT);
    looseCoins({460, 520, 360, 40}, 50);
    coralBed({{350, 470}, {460, 462}}, 66);
    coralBed({{860, 496}, {1000, 490}}, 50);
    coralBed({{100, 524}, {126, 516}}, 52);
}

void cargo() {
    VIEW.crate({372, 352, 76, 58}, 90, "#b08858");
    cask(606, 410, 52, 66, "#a87850");
    VIEW.crate({130, 404, 150, 96}, 160, "#c88850");
    // The small crate's front ends at 392, above the large one's front edge at 404, because it
    // stands further back on a top that recedes upwards.
    WITH(turned(-7, {200, 400}))
        VIEW.crate({176, 326, 90, 66}, 110, "#a87848");
    cask(62, 530, 100, 124, "#b07848");
    WITH(turned(9, {930, 470}))
        VIEW.crate({856, 392, 124, 88}, 130, "#c88850");
    WITH(turned(-72, {1180, 470}))
        cask(1196, 540, 92, 124, "#b07848");
    // Each drift hides a foot, so its y follows the cargo above: the crate ending at 404 + 96 =
    // 500 gets sand at 502, and the one ending at 480 gets it at 486.
    for (const auto& [x, y, width] :
         Rows<double, double, double>{{200, 502, 200}, {910, 486, 190}, {60, 532, 130}, {1180, 504, 190}})
        drift(x, y, width, SILT);
    barnacles({136, 440, 60, 44}, 20);
    brokenPlank({1060, 410}, {1000, 330}, 18, TIMBER);
    chain({250, 600}, {480, 560}, 15, "#886858", 20);
}

void reef() {
    reefClump(306, 474, 44, STONE);
    reefClump(1070, 440, 46, STONE);
    reefClump(836, 122, 28, STONE);
    reefClump(812, 468, 38, STONE);
    tubeSponge(1250, 420, 84, "#f8c040");
    anemone(140, 404, 20, "#ff80b0");
    anemone(850, 500, 22, "#80f0b0");
    anemone(200, 120, 17, "#ffa060");
    seaweed(458, 410, 110, "#48a868", 4);
    seaweed(1010, 470, 90, "#68b848", 4);
    // The rock is painted after the weed in each round and covers its roots.
    for (const double x : {30, 1250}) {
        seaweed(x, 720, 260, "#288060", 6);
        put([] { rock(100, 90, false, "#587888"); }, x, 690);
    }
    WITH(turned(10, {700, 660}))
        VIEW.crate({640, 610, 140, 100}, 110, "#c88850");
    tun({570, 676}, 58, "#c08850");
    seaFan(820, 700, 150, "#f07848", 10);
    coralBed({{460, 750}, {640, 756}, {840, 750}, {1000, 756}}, 96);
    kelp(280, 760, 200);
    reefClump(170, 670, 96, "#8898a8");
    reefClump(1110, 680, 100, "#8898a8");
    reefClump(930, 660, 56, "#8898a8");
    reefClump(400, 660, 54, "#8898a8");
    shoal({560, 190, 70, 60}, 9, "#ffd848", 16);
    shoal({90, 20, 150, 50}, 10, "#78d8e8", 15);
}

SCENE(0, 5, "The Sunken Hold") {
    // The order is the depth of the picture, from the hull to the reef in front. Several parts
    // rest on beams or ground that an earlier one has drawn.
    for (const auto part : {hull, openings, seabed, farCargo, stanchions, tiers, cargo, bullion, reef})
        scene.paint(part);

    // Hides a thing and then paints sand over its foot, a tenth wider than the thing itself.
    // Values are captured by copy, so the drift doesn't depend on this call's parameters. Turns
    // chained to the result affect the thing and leave the sand level.
    const auto buried = [&](const char* id, double x, double y, double size) -> Thing& {
        Thing& thing = scene.hide(id, x, y, size);
        scene.paint([=] { drift(x, y - 1, size * 1.1, SILT); });
        return thing;
    };
    scene.hide("jellyfish", 1130, 270, 74).turn(12).afloat();
    scene.hide("jellyfish", 70, 110, 60).turn(-14).hue(-70).afloat();
    scene.hide("pufferfish", 926, 256, 66).afloat();
    scene.hide("seahorse", 524, 346, 66).flip().afloat();
    scene.hide("eel", 1140, 372, 104).turn(-6).afloat();
    scene.hide("bottle", 692, 126, 58).turn(20);
    scene.hide("strawHat", 536, 124, 72).turn(-8);
    scene.hide("fiddle", 856, 250, 96).turn(-8).afloat();
    // This ties the fiddle to the deck beam, and must move with it.
    scene.paint([] { chain({860, 142}, {850, 170}, 7, "#886858"); });
    scene.hide("crab", 290, 120, 58);
    scene.hide("snail", 150, 120, 50).flip();
    scene.hide("bell", 424, 212, 56).dangling();
    scene.hide("lantern", 508, 142, 68).dangling();
    scene.hide("starfish", 790, 196, 46).turn(20).hanging();
    scene.hide("key", 60, 206, 60).turn(60).hanging();
    scene.hide("fork", 182, 182, 62).turn(-14).hanging();
    hang(scene, "pocketWatch", 330, 240, 48);
    scene.hide("pearls", 668, 246, 62).turn(78).dangling();
    scene.hide("helm", 746, 390, 88).turn(14);
    scene.hide("teapot", 222, 322, 62).turn(-7);
    scene.hide("skull", 60, 410, 54).turn(-8);
    scene.hide("goblet", 412, 350, 52).turn(4);
    scene.hide("hourglass", 606, 348, 48);
    scene.hide("octopus", 908, 400, 84).turn(8);
    scene.hide("tankard", 1166, 432, 48).turn(16);
    scene.hide("padlock", 232, 414, 42).hanging();
    scene.hide("chest", 612, 478, 96).turn(4);
    // Coins painted after a thing lie over its foot. The same is done below for the crown and the
    // cutlass, so each pair has to stay together and in this order.
    scene.paint([] { looseCoins({556, 470, 120, 12}, 46); });
    buried("divingHelmet", 400, 526, 82).turn(-12);
    buried("anchor", 1056, 530, 98).turn(24);
    scene.hide("crown", 704, 508, 52).turn(14);
    scene.paint([] { looseCoins({676, 502, 60, 8}, 16); });
    scene.hide("cutlass", 506, 520, 96).turn(62);
    scene.paint([] { looseCoins({496, 508, 60, 12}, 20); });
    buried("jug", 484, 418, 56).turn(-24);
    scene.hide("oyster", 790, 530, 54);
    scene.hide("lobster", 922, 536, 80).turn(8).lying(.7);
    scene.hide("compass", 134, 254, 42).turn(30);
    buried("spyglass", 1186, 532, 84).turn(-18);
    scene.hide("conch", 298, 530, 58);
    scene.hide("pistol", 180, 536, 70).turn(-6).lying(.8);
    scene.paint([] { seaweed(544, 400, 84, "#68b848", 2); });
    scene.paint([] { anemone(884, 538, 15, "#ffa060"); });
    scene.paint([] { anemone(272, 536, 14, "#ff80b0"); });

    scene.shadowFall = {-2, 4};
    // The pools follow the openings: the strongest lies under the hatch, and the one at (1040,
    // 290) in the breach. The others keep the corners readable.
    scene.light = [] {
        ambience("#d0f0f8", "#5884c8", {660, 320}, 880);
        pool(620, 430, 340, "#fffce8", 1);
        pool(1040, 290, 260, "#d8ffff", .9);
        pool(280, 110, 200, "#d0f0f0", .6);
        pool(960, 90, 150, "#d0f0f0", .6);
        pool(620, 60, 220, "#e8ffff", .9);
        pool(170, 360, 300, "#f0f8f0", .85);
        pool(1100, 500, 200, "#d0f0f0", .6);
    };
    scene.glow = [] {
        // The veil darkens everything painted so far, so it has to come before the shafts, motes
        // and bubbles, which would be dulled by it.
        fill(rect(0, 0, WIDTH, HEIGHT), "#021838", .3);
        // All three shafts start within the hatch and fan out on the way down: 530, 610 and 700
        // land at 465, 585 and 720.
        for (const double x : {530, 610, 700})
            shaft({x, -10}, {x * 1.5 - 330, 560}, 50, 130, "#90f0e8", .24);
        shaft({1120, 170}, {760, 540}, 170, 280, "#60e0f0", .18);
        pool(1080, 210, 200, "#40c8e0", .25);
        motes({0, 0, WIDTH, 620}, 150, "#b0f8f0", 1.2);
        for (const Point from : Points{{410, 440}, {620, 400}, {980, 380}, {120, 380}})
            bubbles(from, rnd(150, 260));
    };
    scene.thumbnail = {520, 20, 600};
}

} // namespace
} // namespace art::scenes::cay
