// A rope bridge that sags across a gorge in the morning mist, towards a far temple.

#include "scenes/emeraldTangle/Tangle.h"

namespace art::scenes::tangle {
namespace {

constexpr Colour AIR = "#c8ecdc", OCHRE = "#c8885c", SLAT = "#d09858";
// Slats are numbered from the near end. bridge() skips number 7, which the scene draws itself so
// that it can be there or gone.
constexpr int SLATS = 30, LOOSE_SLAT = 7;

/// A point of the bridge: `along` from the near end, `across` from its left edge, and `lift` above the deck.
Point deck(double along, double across, double lift = 0) {
    // Foreshortens the bridge: 0 stays 0 and 1 stays 1, but halfway along gives .95 / 1.45, about
    // .66, so equal spacings bunch up towards the far end.
    const double t = along * 1.9 / (1 + along * .9);
    const Point near = lerp(Point{84, 500}, {212, 556}, across), far = lerp(Point{486, 296}, {528, 304}, across);
    // The sag is nil at both ends and 62 at t = .5, added because y grows downwards. Lift shrinks
    // to .42 of itself at the far end, so a rail 90 above the deck stands 90 high here and about
    // 38 there.
    return lerp(near, far, t) + Point{0, 62 * std::sin(PI * t) - lift * lerp(1, .42, t)};
}

// Samples deck() at a fixed edge and lift, so a rope sags and shrinks with the slats beneath it.
Points cable(double across, double lift) {
    Points points;
    for (const double along : steps(14))
        points.push_back(deck(along, across, lift));
    return points;
}

void karst(double x, double top, double width, Haze haze) {
    // The foot stays at y 420 whatever the top, and distance() paints canopy and mist around that
    // height afterwards. The shoulders lie 50 and 60 below the top, so the top has to be well
    // above 360 for the outline to keep its shape.
    const double r = width / 2;
    cliff({{x - r * 1.3, 420},
           {x - r, top + 50},
           {x - r * .6, top},
           {x + r * .6, top},
           {x + r, top + 60},
           {x + r * 1.3, 420}},
          "#9890a0", 20, haze);
    canopy({x - r * .7, top - 6, r * 1.4, 20}, 24, {EMERALD, LIME}, haze);
    canopy({x - r, top + 60, r, 14}, 20, {EMERALD}, haze);
}

void farTemple() {
    for (const double tier : range(0, 5))
        WITH(formed(rect(318 + tier * 8, 192 - tier * 11, 92 - tier * 16, 12), "#f0dcb0", 0, 0))
            fill(rect(378, 120, 50, 90) + rect(300, 192 - tier * 11, 120, 2.5), "#98a8b0", .55);
    fill("M354 204L359 148H367L372 204Z", "#fff4d0");
    fill("M353 148V134L350 133L363 126L376 133L373 134V148Z", "#e8d4a8");
    fill(rect(360, 137, 7, 11), "#78909c");
}

void distance() {
    fill(rect(PICTURE), linear({{0, "#58b8e8"}, {.2, "#b8e4e8"}, {.34, "#fff0c0"}, {.6, AIR}}));
    orb(236, 150, 20, SUN, "#fff0b0");
    cloud(420, 110, 190, "#fffaf0", "#c0dcec");
    cloud(170, 230, 200, "#fffaf0", "#e0e4d0");
    // Painted from the haziest to the clearest, .84 down to .58, so that nearer rocks cover
    // farther ones.
    karst(128, 270, 44, {AIR, .84});
    karst(262, 290, 36, {AIR, .82});
    karst(196, 214, 50, {AIR, .78});
    karst(470, 150, 64, {AIR, .72});
    karst(362, 210, 124, {AIR, .58});
    farTemple();
    canopy({306, 204, 116, 16}, 26, {EMERALD, LIME}, {AIR, .5});
    waterfall({340, 232}, {338, 372}, 12, 22, "#c0ecf0");
    mist({120, 330, 400, 40}, 10, "#fff8e0", .6);
    canopy({90, 366, 420, 50}, 36, {EMERALD, VIRIDIAN, LIME}, {AIR, .58});
    mist({120, 400, 400, 20}, 6, AIR, .5);
    fill(rect(0, 440, HALF, 340), "#58a090");
    canopy({40, 424, 500, 120}, 46, {EMERALD, VIRIDIAN, LIME}, {"#90d0c8", .45});
    canopy({180, 540, 380, 200}, 64, {EMERALD, VIRIDIAN}, {"#58a8b0", .35});
    const Points river = spline({{338, 410}, {358, 450}, {344, 510}, {380, 590}, {366, 670}, {400, 780}}, 8);
    // The pale ribbon is wider than the water laid over it, 10 against 7 at the far end and 120
    // against 100 at the near one, and what still shows forms the banks.
    fill(taper(river, 10, 120), "#d8e0b8");
    fill(taper(river, 7, 100), linear({"#d0f4f0", "#48c8d8", "#1890b8"}));
    for (const Point p : river) {
        const Point from = p + Point{jit((p.y - 400) * .1), 0};
        fill(lens(from - Point{7, 0}, from + Point{7, 1}, 2.2), WHITE, .7);
    }
    // The index stands for nearness, since the points run from the far end to the near one. At i =
    // 20 the bank lies 33 to either side and the pebbles are of size 4. Anything that changes the
    // number of river points therefore moves and rescales the banks.
    for (std::size_t i = 10; i < river.size(); i += 3)
        for (const double side : {-1, 1}) {
            const Point bank = river[i] + Point{side * (8 + 1.25 * i), jit(8)};
            pebbles({bank.x - side * 14 - 6, bank.y, 12, 14}, 3, "#88b0b0", 2 + i * .1);
            if (chance(.7))
                canopy({bank.x + side * 8, bank.y, 1, 1}, 20 + i * .7, {EMERALD, LIME}, {"#58a8b0", .4});
        }
    mist({240, 470, 240, 120}, 6, WHITE, .28);
}

void farSide() {
    cliff({{462, 306}, {660, 280}, {660, 770}, {500, 770}, {516, 620}, {484, 520}, {494, 420}, {470, 370}}, OCHRE, 44,
          {AIR, .1});
    spot(560, 720, 170, 300, "#184860", .6);
    limb({{598, 190}, {556, 156}, {500, 150}}, 12, 5, "#a88868");
    limb({{600, 290}, {596, 200}, {614, 90}}, 30, 16, "#a88868");
    plant(SWORD, 502, 150, 20, LIME, -80);
    canopy({560, 200, 90, 80}, 56, {VIRIDIAN, EMERALD}, {AIR, .15});
    canopy({540, 30, 120, 80}, 62, {"#f078a0", "#e85890", "#f898b0"}, {AIR, .08});
    ground("M446 304Q470 280 540 278L650 270V318Q540 326 446 304Z", "#d8b878");
    moss({{446, 304}, {540, 318}, {650, 318}}, 10);
    trailers({{536, 324}, {640, 324}}, 90, LEAF, 8);
    undergrowth({590, 280, 60, 20}, 4, 44);
    // Each pair places a shelf whose top runs from x - 44 to x + 52, and the moss, trailers and
    // fern repeat those offsets. The scene sets its nest on the first shelf and a bromeliad on the
    // second, so they have to move together.
    for (const auto& [x, y] : Points{{520, 446}, {590, 524}}) {
        form(path("M{} {}q40 -12 96 -2l-12 18l-50 12l-24 -10z", x - 44, y), OCHRE, 5, 1);
        moss({{x - 44, y}, {x, y - 4}, {x + 52, y - 1}}, 9);
        trailers({{x - 10, y + 6}, {x + 46, y + 4}}, 50, EMERALD, 8);
        plant(FERN, x + 50, y, 40, LIME);
    }
}

void nearSide() {
    // The sloth and the swinging monkey are placed along this bough, and the toucan on the one
    // below, by plain coordinates in the scene. Bending a bough means moving them as well.
    limb({{36, 150}, {110, 92}, {220, 70}, {330, 62}, {440, 6}}, 36, 10);
    limb({{34, 286}, {90, 250}, {176, 246}}, 22, 7);
    limb({{10, 520}, {34, 380}, {22, 220}, {44, 60}, {30, -30}}, 96, 56);
    moss({{70, 104}, {120, 78}, {210, 62}}, 8);
    liana({{0, 420}, {56, 360}, {4, 300}, {56, 210}, {20, 130}}, 5, EMERALD);
    canopy({-20, -20, 250, 50}, 80, {EMERALD, VIRIDIAN, LEAF});
    canopy({220, -14, 260, 30}, 56, {LIME, LEAF});
    canopy({410, 10, 70, 20}, 50, {LIME});
    plant(FERN, 250, 60, 44, LIME);
    plant(SWORD, 176, 250, 22, LIME, 80);
    trailers({{66, 134}, {108, 106}}, 90, LIME);
    trailers({{346, 62}, {410, 34}}, 50, EMERALD, 8);
    liana({{330, 64}, {400, 112}, {480, 96}, {556, 50}}, 3);
    cliff({{-20, 500}, {110, 490}, {236, 566}, {220, 660}, {250, 770}, {-20, 770}}, tone(OCHRE, -.15), 56);
    undergrowth({0, 470, 60, 30}, 4, 76);
    ground("M-10 500Q60 480 110 500L246 560Q220 620 100 640L-10 650Z", "#c89860");
    pebbles({10, 530, 150, 80}, 16, OCHRE);
    litter({0, 510, 170, 110}, 50, OLIVE, 12, 4);
    plant(FERN, 10, 580, 60, LEAF, 30);
    plant(SWORD, 196, 606, 40, LIME);
    moss({{246, 562}, {210, 606}, {100, 640}}, 14);
}

void slat(int index) {
    // Seeding from the index makes a slat's look independent of what was drawn before it, so the
    // loose slat comes out the same though the scene draws it apart from the rest.
    reseed(to_string(index));
    // A slat fills .84 of its share and leaves the rest as a gap: number 7 runs from about .233 to
    // .261. Its ends stick out past the ropes by .02 to .1 of the width.
    const double from = 1. * index / SLATS, to = from + .84 / SLATS, left = -rnd(.02, .1), right = 1 + rnd(.02, .1);
    const Path top = poly({deck(from, left), deck(to, left), deck(to, right), deck(from, right)});
    const Colour c = tone(mix(SLAT, pick({SLAT, OLIVE, STONE}), .25), jit(.2));
    // The dark copy goes first and a little lower, so that it shows as the slat's thickness. The
    // drop shrinks from 4 at the near end towards 2 at the far one.
    WITH(at(1, 4 - from * 2))
        form(top, tone(c, -.55), 0, .7);
    WITH(formed(top, c, 1, .7))
        for (const double t : {.3, .65})
            fill(lens(deck(lerp(from, to, t), rnd(0, .4)), deck(lerp(from, to, t), rnd(.6, 1)), 1.2), tone(c, -.6), .5);
}

void handrail(double across) {
    // A post reaches from 14 below the deck to 112 above it, with its lashing at 90, the height of
    // the upper rope.
    const auto post = [&](double along, double width) {
        spar(deck(along, across, -14), deck(along, across, 112), width, BARK);
        lashing(deck(along, across, 90), width, 90, along > 0 ? 2 : 4);
    };
    post(1, 9);
    // Each hanger is a V from the upper rope down to the deck and back. The spacing of .07 is
    // twice the reach of .035, so neighbours meet at the top: the first ends at .075, where the
    // second begins.
    for (const double along : range(.04, 1, .07))
        tube(poly({deck(along - .035, across, 90), deck(along, across), deck(along + .035, across, 90)}, false), HEMP,
             2.2 - along, .5);
    rope(cable(across, 0), 3.6);
    rope(cable(across, 90), 5);
    // The near post comes last, so that it covers the ends of the ropes.
    post(0, 22);
}

void bridge() {
    // Counts down from the far end so that nearer slats are painted over farther ones. Number 17
    // is not drawn at all, which leaves a gap in both states of the scene.
    for (int index = SLATS - 1; index >= 0; --index)
        if (index != LOOSE_SLAT && index != 17)
            slat(index);
}

void pennant(Colour c) {
    tube("M0 0V-100", BAMBOO, 4);
    WITH(formed("M2 -98Q26 -104 58 -88L40 -80L56 -66Q26 -72 2 -62Z", c, 3, 1))
        fill(ell(20, -82, 7), BONE);
}

void foreground() {
    undergrowth({-10, 690, 230, 70}, 8, 110, {GLOOM, .15});
    plant(BANANA, 650, 730, 200, VIRIDIAN, -30);
    plant(MONSTERA, 560, 790, 170, EMERALD, -10);
    plant(FERN, 270, 780, 130, LIME, 10);
    put(dyed(heliconia, SCARLET), 36, 690, 1.2, 8);
    put(dyed(hibiscus, PINK), 150, 690, .7);
    put(dyed(bromeliad, ORANGE), 480, 760, 1.2);
}

SCENE(2, 0, "The Rope Bridge") {
    for (const auto part : {distance, farSide, nearSide, bridge})
        scene.paint(part);
    scene.differ([](bool gone) {
        if (!gone)
            slat(LOOSE_SLAT);
    });
    // The rails wait until the loose slat has been dealt with, since their ropes and hangers must
    // pass in front of it. The side at 0 comes first because the side at 1 is nearer to the
    // viewer.
    scene.paint([] { handrail(0), handrail(1); });

    scene.paint([] { put([] { sloth(false); }, 190, 74, 1, -8); });
    scene.put(dyed(hibiscus, SCARLET), 162, 114, 26).afloat().added();
    scene.put(dyed(swingingMonkey, FUR), 292, 62, 92).dangling().reversed();
    scene.put(dyed(toucan, LIME), 140, 251, 66).flip().afloat().swapped(dyed(toucan, ORANGE));
    scene.put(dyed(orchid, VIOLET), 66, 92, 54).afloat().swapped(dyed(orchid, BONE));
    scene.put(dyed(cocoaPods, ORANGE), 104, 256, 46).dangling().removed();
    scene.put(dyed(beetle, AZURE), 28, 250, 36).turn(14).afloat().swapped(dyed(beetle, SCARLET));
    scene.put(dyed(macaw, SCARLET), 250, 250, 74).flip().afloat().swapped(dyed(macaw, AZURE));
    scene.put(dyed(macaw, GOLD), 214, 302, 44).flip().turn(-10).afloat();
    scene.put(dyed(macaw, SCARLET), 432, 190, 34).flip().afloat().added();
    scene.put(dyed(treeSnake, GOLD), 534, 142, 56).dangling().swapped(dyed(treeSnake, EMERALD));
    scene.put(dyed(chameleon, VIRIDIAN), 412, 116, 48).afloat().reversed();
    scene.put([] { stoneHead(STONE, false); }, 574, 306, 62).swapped([] { stoneHead(STONE, true); });
    scene.put(dyed(pennant, SCARLET), 484, 262, 46).flip().afloat().swapped(dyed(pennant, GOLD));
    scene.put(dyed(monkey, "#e09038"), 398, 420, 54).flip();
    scene.put("nest", 516, 444, 42).removed();
    scene.put(dyed(bromeliad, SCARLET), 582, 522, 58).afloat().swapped(dyed(bromeliad, VIOLET));
    scene.put("tricorn", 84, 396, 50).turn(-12).afloat().removed();
    scene.put(dyed(morpho, AZURE), 420, 510, 32).turn(24).afloat();
    scene.put(dyed(morpho, ORANGE), 180, 380, 28).turn(-20).afloat();
    scene.put(dyed(treeFrog, LIME), 213, 446, 36).afloat();
    scene.put(dyed(tortoise, OAK), 96, 590, 70).flip();
    scene.paint(foreground);

    scene.light = [] { ambience("#fffcf0", "#b0c4d0", {300, 280}, 680); };
    scene.glow = [] {
        // The pool and the shafts start from (236, 150), the centre of the orb in distance(), so
        // the three have to move together.
        pool(236, 150, 200, "#ffd880", .25);
        for (const double angle : {38, 62, 84, 112})
            shaft({236, 150}, Point{236, 150} + polar(480, angle), 10, 110, "#ffe8a0", .16);
        motes({80, 120, 460, 380}, 30);
    };
    scene.thumbnail = {60, 60, 540};
}

} // namespace
} // namespace art::scenes::tangle
