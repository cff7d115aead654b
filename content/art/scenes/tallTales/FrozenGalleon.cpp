// A galleon fast in the ice under the southern lights, seen from astern. Her new officers have made themselves at home.

#include "scenes/tallTales/Cast.h"

namespace art::scenes::tales {
namespace {

constexpr Colour ICE = "#a8e0f8", DRIFT_SHADE = "#90b0e8", HULL = "#986048", PAINT = "#305898", FROST = "#d8ecfc";

void aurora(const Points& hem, Colour c) {
    // Clear at the top, strongest at 84 per cent of the way down, then fading quickly, which gives
    // each curtain a bright lower hem.
    const Paint curtain = linear({{0, PLUM, 0}, {.55, c, .3}, {.84, c, .85}, {1, c, 0}});
    for (const Point p : spline(hem, 3)) {
        // Before the jitter a bar is between 80 and 140 high, and it rises from the hem.
        const double height = 110 + 30 * std::sin(p.x / 23) + jit(16), sway = jit(4);
        fill(rect(p.x - 4, p.y - height + sway, 8, height), curtain, .36);
    }
}

void polarNight() {
    fill(rect(0, 0, HALF, 400), linear({"#101850", "#284898", "#8890d8", "#f8c0c0"}));
    stars({0, 0, HALF, 260}, 130);
    aurora({{-10, 190}, {90, 130}, {200, 160}, {340, 90}, {480, 130}, {650, 60}}, "#50ffb0");
    aurora({{-10, 270}, {140, 230}, {300, 250}, {430, 190}, {540, 220}, {650, 170}}, "#f880d8");
    farLand({-60, 280, 300, 110}, "#b8d0f8", "#d0c0e8");
    farLand({440, 260, 280, 130}, "#b8d0f8", "#d0c0e8");
    // The ice begins at 384, above the lower edges of the sky (400) and the far land (390), so no
    // gap can open between them.
    fill(rect(0, 384, HALF, 370), linear({"#c8ccf4", SNOW, "#b8d4f8"}));
}

void icicles(Point a, Point b, double length) {
    // About one icicle to every 7 units, whatever the length of the edge.
    for (const double t : steps(dist(a, b) / 7)) {
        const Point p = lerp(a, b, t);
        fill(poly({p - Point{3, 0}, p + Point{3, 0}, p + Point{jit(1), length * rnd(.25, 1)}}),
             linear({WHITE, ICE}, {1, 0}), .95, "#68a0d8", .5);
    }
}

/// Snow along the top of a spar or rail, with icicles under it.
void snowCap(Point a, Point b, double depth = 7, double length = 18) {
    // Icicles go first, so that the snow covers their roots.
    icicles(a + Point{0, 2}, b + Point{0, 2}, length);
    Points heap;
    // The outline runs from `a` to `b` above the spar and then back from `b` to `a` just below it,
    // making one closed ring. With the default depth the top lies 4.2 to 8.4 above the line. The
    // offsets are vertical, so the ends may be given in either order.
    for (const double t : steps(dist(a, b) / 14))
        heap.push_back(lerp(a, b, t) - Point{0, depth * rnd(.6, 1.2)});
    for (const double t : steps(dist(a, b) / 12))
        heap.push_back(lerp(b, a, t) + Point{0, rnd(1, 5)});
    fill(rounded(heap), WHITE, 1, DRIFT_SHADE, .9);
}

void mast(Point foot, Point top, double width, double span) {
    // Rigging first, then the spar, then sails with their snow, so each lies over the one before.
    shrouds(lerp(foot, top, .72), foot - Point{span * .8, 0}, foot - Point{span * .25, 0}, FROST);
    spar(foot, top, width, HULL);
    // Each pair is a yard's height as a share of the mast, and its width as a share of `span`.
    for (const auto& [up, share] : Points{{.86, .68}, {.56, 1}}) {
        // Half the yard, as a vector. It falls .08 for each unit across, which is a slope of about
        // 4.6 degrees, the angle by which the sail is turned below; change both or the snow leaves
        // the yard. With a span of 66 the upper yard reaches 44.9 across and 3.6 down, and its
        // sail is about 45.7 high.
        const Point centre = lerp(foot, top, up), reach{span * share, span * share * .08};
        WITH(turned(4.6, centre))
            squareSail({centre.x - reach.x, centre.y, reach.x * 2, span * (.5 + .5 * share) * share + 8}, FROST);
        snowCap(centre - reach * 1.1, centre + reach * 1.1, 6, 22);
    }
}

void broadside() {
    spar({84, 330}, {14, 282}, 7, HULL);
    snowCap({14, 280}, {76, 322}, 4);
    // The planking and the snow share this line, so the snow stays on the rail.
    const Points rail{{66, 314}, {130, 328}, {210, 318}, {316, 268}};
    // The top two strakes are painted and the rest are bare. Both are darkened, as the side is
    // turned away from the viewer.
    planking(rail, {{100, 410}, {150, 424}, {220, 440}, {306, 462}}, 10,
             [](int strake) { return tone(strake < 2 ? PAINT : HULL, -.15); });
    tube(curve({{78, 350}, {138, 364}, {214, 364}, {310, 342}}), BRASS, 4);
    // Starts at 1 because each piece of snow spans a pair of neighbouring points.
    for (std::size_t i = 1; i < rail.size(); ++i)
        snowCap(rail[i - 1], rail[i]);
    // The ports grow towards the stern, which is nearer to the viewer. Each barrel is .45 of its
    // port thick and starts from the port's middle.
    for (const auto& [x, size] : Points{{124, 14}, {172, 17}, {250, 21}}) {
        fill(rect(x, 374, size, size), SHADE, 1, RED, 2.5);
        tube(path("M{} {}l-14 2", x + size / 2, 374 + size / 2), IRON, size * .45);
    }
}

void transom() {
    const Path stern = "M-92 -206Q0 -250 92 -206L104 -110Q126 -40 84 10H-84Q-126 -40 -104 -110Z";
    // From here on the stern has coordinates of its own, with the origin at the middle of its
    // foot, turned by 4 degrees. onTheShip() repeats these numbers to reach a window.
    WITH(at(410, 458, 1, 4)) {
        WITH(formed(stern, HULL, 7)) {
            // The first ten strakes from the top are painted, the others bare.
            planking({{-130, -220}, {0, -244}, {130, -220}}, {{-130, 20}, {0, 12}, {130, 20}}, 17,
                     [](int strake) { return strake < 10 ? PAINT : HULL; });
            stains({-110, -60, 220, 70}, 12, WHITE, 30, .4);
        }
        tube(stern, BRASS, 6);
        // Left edges of windows 30 wide with 12 between them, even about the middle: the outer two
        // span -78 to -48 and 48 to 78. The last one is darkened in onTheShip().
        for (const double x : {-78, -36, 6, 48}) {
            // The glow comes before its pane, so that it shows only around it.
            spot(x + 15, -138, 30, 38, ORANGE, .3);
            pane({x, -164, 30, 46}, "#ffc848", BRASS);
        }
        for (const double side : {-1, 1})
            WITH(mirrored(side))
                tube("M26 -196Q44 -212 56 -194T80 -190Q82 -202 72 -200", GOLD, 3.5);
        timber({0, -70}, {0, 10}, 16, OAK);
        balustrade({-112, -88}, {112, -88}, 24, BRASS);
        snowCap({-114, -113}, {114, -113}, 5, 9);
        snowCap({-114, -86}, {114, -86}, 3, 30);
        for (const double side : {-1, 1})
            snowCap({side * 96, -206}, {0, -230}, 9, 16);
    }
}

void galleon() {
    spot(330, 468, 320, 56, "#5060b8", .75);
    // Masts are drawn before the hull, which hides their feet, and the transom comes last, being
    // nearest to the viewer.
    mast({124, 330}, {136, 130}, 7, 44);
    mast({236, 320}, {256, 44}, 10, 66);
    mast({372, 270}, {386, 60}, 9, 54);
    // The stay starts at the bowsprit's tip and passes 4 to 6 below each masthead, so it has to be
    // changed along with the masts.
    line("M14 282L136 134L256 50L386 64L500 250", FROST, 1.1, .8);
    broadside();
    transom();
}

void snowdrift(double x, double y, double w, double h) {
    // `w` is half the width, and `y` the level of both ends. The top is at y - h, and the lower
    // edge sags by .4 of `h`, where the fill has faded out, so the drift melts into the ice. A
    // drift with h = 22 sags 8.8.
    fill(path("M{} {}q{} {} {} {}t{} {}q{} {} {} 0Z", x - w, y, w * .5, -h * 1.1, w, -h, w, h, -w, h * .8, -w * 2),
         linear({{0, WHITE}, {.5, "#dce8fc"}, {1, "#dce8fc", 0}}));
}

void igloo() {
    spot(590, 452, 70, 12, NAVY, .4);
    WITH(formed("M534 448Q534 386 592 386Q650 386 650 448Q592 460 534 448Z", SNOW, 7, .8))
        line("M534 432Q592 444 650 432M540 414Q592 426 644 414M556 398Q592 406 628 398M570 403L566 419M604 404L606 420"
             "M590 421V438M624 419L628 436M614 438V454",
             DRIFT_SHADE, 1.3);
    form(archway({540, 414, 44, 42}), SNOW, 3, .7);
    fill(archway({548, 422, 26, 34}), linear({"#c86030", GOLD}));
    spot(556, 464, 36, 10, GOLD, .6);
}

void packIce() {
    // Two flocks of eight, one on either side of the ship. Within each flock every bird stands 2
    // lower and is slightly larger than the last, from .2 to .256, so the nearer ones are drawn
    // over the farther.
    for (int i = 0; i < 16; ++i)
        put(penguin(), i < 8 ? rnd(0, 70) : rnd(540, 640), 386 + i % 8 * 2, .2 + i % 8 * .008);
    for (const auto& [x, y, size] : Rows<double, double, double>{{84, 416, 34}, {290, 468, 40}, {512, 468, 36}})
        put([=] { crystals(size, ICE); }, x, y);
    // These lie over the foot of the hull, which is already painted, and so bed it in the ice.
    for (const auto& [x, y, w] : Rows<double, double, double>{{130, 432, 80}, {230, 458, 80}, {400, 480, 130}})
        snowdrift(x, y, w, 22);
    for (int i = 0; i < 40; ++i)
        spot(rnd(0, HALF), rnd(470, 750), rnd(30, 90), rnd(3, 9), DRIFT_SHADE, .4);
    for (const Point p : Points{{60, 546}, {600, 492}, {10, 450}})
        snowdrift(p.x, p.y, 76, 20);
    form(rounded(ring(316, 524, 72, 17, 9, .14)), ICE, 2, .4);
    gleam("M258 520H290M266 527H304M340 532H366", 1.5);
    for (const Point p : Points{{24, 562}, {612, 560}})
        put([] { crystals(rnd(26, 44), ICE); }, p.x, p.y);
    // A drift follows each piece of cargo, 4 lower and at the same x, so that the piece looks half
    // buried.
    lumber(props::barrel, 556, 540, 40, 14);
    snowdrift(556, 544, 34, 10);
    lumber(props::crate, 386, 494, 38, -8);
    snowdrift(386, 498, 32, 8);
    // A trail of footprints. `t * 16` counts them, and every odd one is set 7 lower, which parts
    // left feet from right.
    for (const double t : steps(16))
        fill(ell(220 + t * 260, 556 - std::sin(t * 3) * 8 + int(t * 16) % 2 * 7, 4, 1.8), DRIFT_SHADE);
    igloo();
    // The fishing hole, below the line that the scene drops at x 152 and the fish in onTheIce().
    form(rounded(ring(152, 524, 30, 10, 9, .12)), "#2868b0", 3);
}

void openWater() {
    // One random edge serves the water, the cracks, the white rim and the icicles, so they all
    // meet.
    Points edge;
    for (double x = -10; x < HALF + 40; x += rnd(14, 44))
        edge.push_back({x, 574 + 9 * std::sin(x / 60) + jit(8)});
    // The edge starts at x -10, so going back to -10 along the bottom closes the shape with an
    // upright side.
    const Path water = poly(edge, false) + "V760H-10Z";
    fill(water, linear({"#78c0e8", "#3070c0"}));
    // The same shape again, 20 lower and dark. The band left uncovered is the face of the ice, and
    // the cracks drawn next are 20 long to cross it exactly.
    WITH(at(0, 20))
        fill(water, linear({"#183878", "#102058"}));
    for (const Point p : edge)
        line(path("M{} {}v20", p.x, p.y), WHITE, 1.2, .6);
    line(poly(edge, false), WHITE, 3);
    for (std::size_t i = 1; i < edge.size(); ++i)
        icicles(edge[i - 1], edge[i], 18);
    glitter({330, 604, 170, 100}, GOLD);
    // The green of the upper aurora in polarNight(), thrown back by the water.
    glitter({40, 610, 200, 90}, "#50ffb0");
    for (const auto& [x, y, r] : Rows<double, double, double>{{110, 618, 50}, {290, 622, 28}, {520, 620, 40}}) {
        // Stored because its shape is partly random: the blue copy 9 lower must match it to pass
        // for the floe's thickness.
        const Path floe = rounded(ring(x, y, r, r * .3, 7, .2), .12);
        WITH(at(0, 9))
            fill(floe, "#68b0e0");
        form(floe, SNOW, 2, .5);
    }
    put(penguin({.nearFlipper = 80, .farFlipper = 80}), 110, 620, .84);
    WITH(at(520, 621, .56), mirrored())
        penguin({.chick = true})();
}

Draw snowPirate(const char* nose) {
    // Only the pointer to the name is captured, so it has to outlast the drawing, as a string
    // literal does.
    return [=] {
        tube("M-20 -44L-42 -62M20 -44L42 -56", OAK, 3);
        // Body first and head second, so that the head overlaps it.
        for (const auto& [y, r] : Points{{-24, 27}, {-62, 18}})
            form(ell(0, y, r), SNOW, 5, .8);
        fill(dots({{-7, -66}, {0, -34}, {0, -22}}, 2.6) + ell(7, -66, 5), NAVY);
        line("M-16 -74L18 -62", NAVY, 1.4);
        prop(nose, -14, -50, 34);
        prop("tricorn", 0, -72, 52);
    };
}

void inTheRigging(Scene& scene) {
    scene.put(crescentMoon, 56, 84, 54).afloat().reversed();
    scene.put(goldStar(4), 160, 56, 30).afloat().added();
    scene.put(goldStar(4), 580, 60, 34).afloat().removed();
    scene.put("pirateFlag", 278, 50, 44).afloat().swapped(pennant(RED));
    scene.put(penguin({.farFlipper = 100, .cap = RED}), 386, 64, 52).afloat().reversed();
    scene.put(pennant(GOLD), 150, 132, 36).afloat().recoloured(140);
    scene.put(flyingGull, 560, 150, 44).flip().afloat().removed();
    scene.put("fishbone", 252, 206, 48).turn(5).tint(NAVY, .7).afloat().reversed();
    scene.put(penguin({.chick = true}), 306, 162, 34).afloat().added();
    scene.put("sock", 92, 222, 34).dangling().recoloured(130);
    // Hangs by its upper edge from the bowsprit, which passes x 30 at a height of about 293.
    scene.put("lantern", 30, 296, 34).dangling().removed();
}

void onTheShip(Scene& scene) {
    scene.put(penguin({.farFlipper = 120, .captain = true}), 440, 226, 76)
        .flip()
        .afloat()
        .swapped(penguin({.farFlipper = 30, .captain = true}));
    scene.put("lantern", 518, 254, 50).turn(4).afloat().resized(.68);
    scene.put("lantern", 334, 242, 50).turn(4).afloat();
    scene.put(penguin({.scarf = GREEN}), 176, 320, 50).flip().afloat().removed();
    scene.put(penguin({.nearFlipper = 90, .scarf = ORANGE}), 268, 288, 54).afloat().reversed();
    scene.put("crown", 424, 276, 32).turn(4).afloat().swapped(drawingOf("shell"));
    // The window is part of the transom and not a thing of its own, so the difference is painted
    // over it. The at() and the pane's left and top edges are those used in transom(), which puts
    // the dark pane over the lit one.
    scene.differ([](bool altered) {
        if (altered)
            WITH(at(410, 458, 1, 4))
                pane({48, -164, 30, 42}, "#284880", BRASS);
    });
    scene.put("lifebuoy", 352, 394, 38).hanging().recoloured(120);
    scene.put("anchor", 96, 340, 40).tint(FROST, .3).hanging().removed();
    scene.put("fish", 464, 396, 42).dangling().added();
}

void onTheIce(Scene& scene) {
    scene.put(snowPirate("carrot"), 54, 508, 90).swapped(snowPirate("pipe"));
    scene.put(penguin({.farFlipper = 60, .cap = TEAL}), 212, 530, 68)
        .flip()
        .swapped(penguin({.farFlipper = 60, .cap = ORANGE}));
    // Upside down on the line, and the boot that takes its place keeps the half turn.
    scene.put("fish", 152, 512, 34).turn(180).afloat().swapped(drawingOf("boot"));
    // Turned just past a right angle, the penguin lies on its front on the smooth ice that
    // packIce() draws round (316, 524). Its point is still the middle of the lower edge, as that
    // is measured after the turn.
    scene.put(penguin({.nearFlipper = 50, .scarf = PLUM}), 318, 530, 64).turn(96).afloat().reversed();
    scene.put("chest", 440, 528, 54).swapped([] { props::shutChest(); });
    scene.put(penguin({.chick = true}), 514, 528, 42).resized(1.4);
    scene.put(pennant(ROSE), 604, 388, 38).afloat().reversed();
    scene.put("kettle", 606, 500, 32);
}

SCENE(4, 5, "The Frozen Galleon") {
    for (const auto part : {polarNight, galleon, packIce, openWater})
        scene.paint(part);
    // Painted before the things, so that the penguin at (212, 530) stands in front of the rod. The
    // line ends at 480, by the upper end of the fish.
    scene.paint([] { tube("M192 496L152 456", OAK, 2.4, .5), line("M152 456V480", NAVY, .9); });
    inTheRigging(scene);
    onTheShip(scene);
    onTheIce(scene);
    scene.paint(plateEdge);

    scene.light = [] { ambience(WHITE, "#98a0e0", {360, 340}, 700), pool(56, 56, 90, WHITE); };
    scene.glow = [] {
        // The middle of the stern windows: (0, -138) in the transom's coordinates, turned by 4
        // degrees, comes to about (420, 320). The next two pools sit on the stern lanterns from
        // onTheShip().
        pool(420, 320, 130, "#f87020", .2);
        pool(334, 222, 50, "#ffb040", .5);
        pool(518, 236, 50, "#ffb040", .5);
        motes(PICTURE, 170, WHITE, 1.5);
    };
    scene.thumbnail = {170, 120, 430};
}

} // namespace
} // namespace art::scenes::tales
