// A village of marooned sailors high in the trees, at sunset, as the lanterns are lit.

#include "kit/Figures.h"
#include "scenes/emeraldTangle/Tangle.h"

namespace art::scenes::tangle {
namespace {

constexpr Colour DUSK = "#e88890", LAMPLIGHT = "#ffd860", TRUNK = "#946048";
// The rays, the light pool and the glow all start from this point as the orb does, so moving it
// moves them together.
constexpr Point SUNSET{372, 300};

void farHut(double x, double y, double scale, Colour c) {
    WITH(at(x, y, scale)) {
        fill("M-40 0H40L6 26H-6ZM-26 0V-30H-40Q-14 -44 0 -70Q14 -44 40 -30H26V0Z", c);
        fill(rect(-16, -24, 9, 12, 3) + rect(5, -24, 10, 22, 4), LAMPLIGHT);
        line("M-40 0Q-140 40 -240 -6M-40 -14Q-140 24 -240 -20", c, 2.4);
    }
}

void distance() {
    fill(rect(PICTURE), linear({{0, "#9060b8"}, {.2, "#f08890"}, {.4, "#ffd078"}, {.6, "#e88888"}, {1, "#484080"}}));
    wisps({200, 90, 340, 160}, 8, "#ffe0b0", .5);

    orb(SUNSET.x, SUNSET.y, 32, "#fff4c0", "#ffd060");
    farLand({190, 330, 340, 90}, "#e89890", "#ffc888");
    fill(rect(0, 440, HALF, 320), linear({"#c08888", "#605888", "#283860"}));
    canopy({0, 400, HALF, 70}, 54, {OLIVE, EMERALD}, {"#f0a088", .72});
    farTrees({-30, 280, 270, 300}, 2, 12, "#e09088");
    farTrees({520, 260, 160, 320}, 1, 12, "#e09088");
    canopy({0, 480, HALF, 90}, 70, {VIRIDIAN, EMERALD}, {"#a86890", .6});
    // The distant trunk stops at y 420, and the hut is painted over its tip. At scale .72 the
    // hut's roof peak reaches 452 - 70 * .72, about y 402, so the blunt end stays hidden.
    fill(taper({{316, 760}, {322, 480}, {318, 420}}, 26, 14), linear({{0, "#905880"}, {.5, "#484878"}}));
    farHut(320, 452, .72, "#905880");
    mist({0, 540, HALF, 60}, 8, DUSK, .4);
    canopy({0, 600, HALF, 160}, 90, {VIRIDIAN, EMERALD}, {"#484888", .5});
}

void trunks() {
    // Branches go down before the trunk they grow from, because later paint covers earlier. Each
    // starts at a point inside its trunk, so the thick limb that follows hides the joint.
    limb({{150, 130}, {240, 82}, {340, 76}, {420, 40}}, 34, 12, TRUNK);
    limb({{130, 400}, {60, 372}, {-20, 380}}, 30, 16, TRUNK);
    limb({{140, 780}, {156, 560}, {140, 330}, {150, 120}, {130, -20}}, 140, 66, TRUNK);
    limb({{540, 100}, {600, 70}, {660, 76}}, 24, 14, TRUNK);
    limb({{540, 780}, {520, 560}, {534, 300}, {522, -20}}, 104, 46, TRUNK);
    liana({{90, 740}, {200, 660}, {104, 590}, {196, 540}}, 5, EMERALD);
    liana({{570, 340}, {502, 300}, {556, 250}}, 4);
    canopy({-10, -10, 250, 56}, 70, {OLIVE, EMERALD, LEAF});
    canopy({260, -16, 390, 40}, 64, {OLIVE, "#e87038", LIME, EMERALD});
    trailers({{0, 60}, {70, 64}}, 110, OLIVE);
    trailers({{580, 84}, {640, 84}}, 60, EMERALD);
}

void platform(double x, double y, double r) {
    spot(x, y + r * .36, r * .55, r * .4, SHADE, .6);
    for (const double u : {-.85, .85, -.4, .4})
        spar({x + u * r, y + 6}, {x + u * r * .3, y + r * .62}, 7, BARK);
    form(ell(x, y + 7, r, r * .17), OAK, 0, 1);
    WITH(formed(ell(x, y, r, r * .17), PINE, 0, 1, linear({tone(WOOD, -.3), PINE})))
        for (const Point p : ring(x, y, r, r * .17, 44))
            line(segment({x, y}, p), OAK, .8, .55);
}

// Posts stand 3 inside the deck's edge, spread between the two angles. The .17 repeats the
// flattening in platform, so a caller must pass the same centre and radius or the posts leave the
// deck. Call it after the hut, so that the rail passes in front.
void railing(double x, double y, double r, double from, double to) {
    Points tops;
    for (const double t : steps(4)) {
        const Point unit = polar(r - 3, lerp(from, to, t)), foot{x + unit.x, y + unit.y * .17};
        tube(segment(foot + Point{0, 6}, foot - Point{0, 25}), BAMBOO, 3.4, .7);
        tops.push_back(foot - Point{0, 21});
    }
    rope(tops, 3);
}

// The origin is the middle of the eaves and the peak lies near -height, so callers first shift to
// the top of the wall. Four tiers are laid from the bottom up, each lapping over the one below.
void thatchedRoof(double r, double height, Colour c) {
    for (const double t : {1., .78, .56, .33}) {
        // With height 100, the lowest tier spans y 0 to -36 and the next begins at -22, so they
        // overlap by 14 and no gap opens. The power of 1.25 draws the upper tiers in faster than a
        // straight cone would.
        const double reach = r * std::pow(t, 1.25), eave = -height * (1 - t), rise = height * .36;
        // This is the front half of a flattened ellipse. Using 1.001 instead of 1 leaves a margin
        // at u = 1 and u = -1, where rounding could otherwise put a negative number under the
        // root.
        const auto rim = [&](double u) { return Point{u * reach, eave + reach * .15 * std::sqrt(1.001 - u * u)}; };
        const auto root = [&](double u) { return Point{u * reach * (t > .4 ? .58 : .1), eave - rise}; };
        spot(0, eave + reach * .2, reach, 9, SHADE, .55);
        fill(poly({root(-1), rim(-1), rim(-.5), rim(0), rim(.5), rim(1), root(1)}), tone(c, -.35), 1, ink(c), 1);
        // This lays about one straw per unit of the tier's width, which is twice its reach. Using
        // the same u at both ends fans the straws down the slope, and the random drop of up to 7
        // frays the eaves.
        for (int straw = 0; straw < reach * 2; ++straw) {
            const double u = jit(1);
            fill(lens(root(u), rim(u) + Point{0, rnd(0, 7)}, 3.4), tone(c, jit(.2) + (abs(u) - .55) * .5), 1,
                 tone(c, -.5), .3);
        }
    }
    tube(path("M-5 {}l5 14l5 -14M0 {}v14", -height - 14, -height - 17), BAMBOO, 2.6, .6);
}

void hut(double x, double y, double r, double height, Colour walls, Colour roof) {
    WITH(at(x, y)) {
        // Poles stand at equal angles around the front of a round wall, from -84 to 84 degrees, so
        // they crowd toward the sides: neighbours are about .14 of r apart in the middle but only
        // .024 at the ends.
        for (const double angle : range(-84, 90, 8)) {
            const double u = std::sin(radians(angle)), foot = r * .12 * std::cos(radians(angle));
            tube(path("M{} {}V{}", u * r, foot, -height), tone(walls, jit(.14)), r * .13, .6);
        }
        for (const double level : {.14, .74})
            rope({{-r, -height * level}, {0, -height * level + r * .12}, {r, -height * level}}, 3, OAK);
        const Path door = archway({-r * .58, -height * .7, r * .52, height * .7 + r * .1});
        fill(door, radial({SUN, LAMPLIGHT, "#d87028"}, {.5, .7}, .7));
        tube(door, OAK, 3.4, .6);
        spot(0, -height + 10, r * 1.2, 20, SHADE, .7);
        WITH(at(0, -height))
            thatchedRoof(r * 1.42, height * 1.1, roof);
    }
}

// The factor 4t(1 - t) is 0 at both ends and 1 halfway, so the deck meets a and b exactly and
// hangs lowest by sag. From (250, 270) to (446, 214) with sag 22, the middle lies at (348, 264).
// Planks, hand rope and hangers read this one curve and so stay together.
void walkway(Point a, Point b, double sag) {
    const auto along = [=](double t) { return lerp(a, b, t) + Point{0, sag * 4 * t * (1 - t)}; };
    Points hand;
    for (const double t : steps(dist(a, b) / 10))
        form(poly({along(t) + Point{-5, -6}, along(t) + Point{3, -6}, along(t) + Point{6, 7}, along(t) + Point{-2, 7}}),
             tone(WOOD, jit(.25) + .1), 0, .7);
    for (const double t : steps(8)) {
        hand.push_back(along(t) - Point{0, 26});
        line(segment(hand.back(), along(t) - Point{0, 5}), HEMP, 1.5);
    }
    rope(hand, 3.2);
    for (const Point end : {a, b})
        tube(segment(end, end - Point{0, 31}), BAMBOO, 4, .7);
}

// Rungs are 15 apart whatever the length, because the step is 15 divided by the distance; top and
// foot must therefore differ. Starting at .06 keeps the first rung off the very top.
void ladder(Point top, Point foot) {
    for (const double t : range(.06, 1, 15 / dist(top, foot)))
        tube(segment(lerp(top, foot, t) + Point{-14, jit(1.5)}, lerp(top, foot, t) + Point{14, jit(1.5)}), BAMBOO, 3.4,
             .7);
    for (const double side : {-10, 10})
        rope({top + Point{side, 0}, foot + Point{side, 0}}, 2.8);
}

void village() {
    // Walkways come first so that the platforms cover their ends, which lie inside the decks: this
    // one starts at x 250, while the left deck reaches 270. Each hut then follows its platform,
    // and the railing follows the hut.
    walkway({250, 270}, {446, 214}, 22);
    walkway({276, 506}, {430, 462}, 16);
    platform(530, 208, 92);
    hut(534, 204, 52, 62, TEAL, "#d89848");
    railing(530, 208, 92, 0, 70);
    platform(146, 268, 124);
    hut(140, 262, 70, 76, BAMBOO, STRAW);
    railing(146, 268, 124, 180, 120);
    platform(526, 458, 108);
    hut(540, 452, 60, 68, "#d87050", "#c8b048");
    railing(526, 458, 108, 0, 60);
    platform(150, 506, 140);
    const Path hollow = archway({124, 424, 56, 80});
    fill(hollow, radial({LAMPLIGHT, "#c86028", OAK}, {.5, .8}, .8));
    tube(hollow, TRUNK, 7);
    drape({{128, 436}, {126, 470}, {126, 502}}, {{154, 426}, {134, 474}, {138, 502}}, TEAL, 3);
    // Only a strip from 30 above the eaves to 30 below is kept, which turns the roof into an
    // awning over the arch. The cut falls at y 422 - 30 = 392, exactly where the bamboo spar is
    // laid to hide it.
    WITH(at(152, 422), clipped(rect(-70, -30, 140, 60)))
        thatchedRoof(56, 70, "#e09040");
    spar({114, 392}, {190, 392}, 7, BAMBOO);
    railing(150, 506, 140, 180, 125);
    ladder({216, 286}, {222, 500});
    ladder({476, 474}, {470, 700});
    // The scene sets three lanterns by hand along this cord, and a lantern, the fish and the sock
    // along the next. At x 342 the curve is at about y 134 and its lantern at 133, so a new curve
    // means new places for them.
    line("M226 98Q340 164 494 112", INK, 1.3);
    line("M226 282Q340 372 484 360", INK, 1.3);
    tube("M610 220V292M610 290L590 318M610 290L630 318", HEMP, 1.6, .5);
    trailers({{28, 282}, {84, 294}}, 70, EMERALD, 8);
    trailers({{440, 220}, {486, 228}}, 60, LIME, 8);
    trailers({{20, 522}, {100, 536}}, 90, LEAF);
    trailers({{560, 482}, {630, 470}}, 100, EMERALD);
    blossom({28, 286, 56, 26}, 10, PINK);
    blossom({560, 480, 66, 36}, 12, GOLD);
    plant(FERN, 520, 590, 60, LIME, 20);
    plant(FERN, 8, 372, 44, EMERALD);
}

void hutWindow(double x, double y, bool shut) {
    fill(ell(x, y, 12), shut ? Paint(BLUE) : radial({SUN, LAMPLIGHT, ORANGE}));
    line(path("M{} {}v24M{} {}h24", x, y - 12, x - 12, y), OAK, 2);
    hoop(x, y, 12, BRASS, 3.4);
}

// The closure copies the look, pose and heading, since these parameters no longer exist once the
// function has returned.
Draw villager(figures::Look look, figures::Pose pose, double heading) {
    return [=] { figures::figure(look, pose, heading); };
}

Draw lookout(Colour shirt) {
    return villager({.beard = figures::Beard::LONG, .hat = figures::Hat::STRAW, .hatColour = STRAW, .shirt = shirt},
                    figures::spying(.5), 30);
}

Draw porter(figures::Hat hat) {
    return villager({.skin = "#a86840", .hair = INK, .style = figures::Hair::PLAITS, .hat = hat, .skirt = TEAL},
                    figures::walking(.2, 9), 150);
}

void foreground() {
    limb({{-20, 690}, {160, 700}, {330, 672}, {420, 684}, {520, 716}}, 44, 12, BARK);
    moss({{60, 678}, {170, 683}, {290, 664}}, 9);
    put([] { sloth(true); }, 330, 676, .95, -2);
    put(dyed(bromeliad, SCARLET), 210, 684, .9);
    canopy({-10, 720, 200, 40}, 90, {EMERALD, VIRIDIAN});
    canopy({500, 690, 150, 70}, 90, {EMERALD, OLIVE});
    plant(FERN, 50, 680, 90, LIME);
    plant(MONSTERA, 650, 650, 110, EMERALD, -40);
    blossom({500, 680, 140, 70}, 16, PINK, 7);
}

SCENE(2, 3, "The Tree-House Village") {
    for (const auto part : {distance, trunks, village, foreground})
        scene.paint(part);

    scene.differ([](bool shut) { hutWindow(172, 230, shut); });
    scene.differ([](bool gone) {
        if (!gone)
            hutWindow(568, 422, false);
    });
    scene.paint([] { hutWindow(558, 178, false); });
    scene.put(dyed(paperLantern, SCARLET), 284, 122, 38).dangling();
    scene.put(dyed(paperLantern, GOLD), 342, 133, 38).dangling().swapped(dyed(paperLantern, EMERALD));
    scene.put(dyed(paperLantern, VIOLET), 404, 132, 38).dangling().removed();
    scene.put(dyed(paperLantern, ORANGE), 290, 322, 38).dangling().added();
    scene.put("fish", 346, 344, 40).dangling();
    scene.put("sock", 410, 357, 40).dangling().reversed();
    scene.put(dyed(monkey, FUR), 300, 76, 54).flip().afloat().reversed();
    scene.put(dyed(toucan, GOLD), 600, 72, 52).afloat().swapped(dyed(toucan, AZURE));
    // The feet have to match the bridge: at x 346 the upper walkway's curve is at about y 265.
    scene.put(lookout(RED), 346, 266, 72).afloat().swapped(lookout(EMERALD));
    scene.put(porter(figures::Hat::BANDANA), 366, 502, 72).afloat().swapped(porter(figures::Hat::TRICORN));
    scene.put(dyed(urn, "#d87040"), 232, 274, 36).resized(1.4);
    scene.put("bananas", 48, 196, 36).turn(70).dangling().removed();
    scene.put("cat", 470, 212, 40).reversed();
    scene
        .put([] { props::basket([] { put(props::pineapple, -14, 0, .8), put(props::bananas, 18, -20, .7); }); }, 610,
             286, 50)
        .dangling();
    scene.put(dyed(treeSnake, GOLD), 44, 366, 56).dangling().swapped(dyed(treeSnake, PINK));
    scene.put(dyed(mask, TEAL), 146, 322, 56).hanging().swapped(dyed(mask, SCARLET));
    scene.put("drum", 86, 512, 42).removed();
    scene.put("barrel", 252, 514, 42);
    scene.put("coconut", 176, 526, 24);
    scene.put("sack", 604, 462, 32);
    scene.put("helm", 452, 456, 42).turn(10);
    scene.put(dyed(macaw, SCARLET), 440, 106, 36).afloat();
    scene.put(dyed(macaw, AZURE), 380, 590, 52).flip().afloat();
    scene.put(dyed(swingingMonkey, FUR), 262, 526, 70).dangling();
    scene.put(dyed(orchid, PINK), 500, 330, 44).flip().afloat();
    scene.put(dyed(chameleon, LIME), 116, 680, 64).flip().afloat();

    scene.light = [] {
        ambience("#fff0e0", "#a890c0", {340, 290}, 620);
        pool(SUNSET.x, SUNSET.y, 200, WHITE);
    };
    scene.glow = [] {
        pool(SUNSET.x, SUNSET.y, 260, "#ff9040", .28);
        // These glows sit over the doors. A hut's door is centred .32 of r to the left of the hut,
        // which gives 140 - 22 = 118 for the first; the last one belongs to the arch in the trunk.
        for (const Point p : Points{{118, 244}, {518, 188}, {520, 434}, {152, 476}})
            pool(p.x, p.y, 50, "#ffa030", .4);
        for (const double angle : {40, 128, 165, 230, 310})
            shaft(SUNSET, SUNSET + polar(380, angle), 10, 110, "#ffc070", .14);
        motes({20, 480, 600, 240}, 34, "#f0ff90", 1.7);
    };
    scene.thumbnail = {10, 50, 480};
}

} // namespace
} // namespace art::scenes::tangle
