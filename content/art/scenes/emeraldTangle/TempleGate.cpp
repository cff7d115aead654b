// The temple's gate is the mouth of a great stone face, which a strangler fig is slowly pulling apart.

#include "scenes/emeraldTangle/Tangle.h"

namespace art::scenes::tangle {
namespace {

constexpr Colour SANDSTONE = "#d8b080", JADE = "#58b898", AIR = "#d8f0b0", FIG = "#c0a888";
// The axis of the gate and the height of its threshold. The walls, face and stairs are laid out
// from them, but many props in the scene have plain coordinates and would not follow a change.
constexpr double MIDDLE = 310, SILL = 452;

void forest() {
    fill(rect(PICTURE), linear({{0, "#f8f8c8"}, {.3, "#a8d898"}, {.6, JUNGLE}}));
    farTrees({0, 0, HALF, 330}, 7, 12, "#b0d8a0");
    farTrees({0, -20, HALF, 350}, 4, 20, "#78b890");
    canopy({0, 180, HALF, 80}, 64, {EMERALD, LIME, VIRIDIAN}, {AIR, .35});
    tallPalm({70, 260}, {96, 110}, 12, 80, "#70c060");
}

void walls() {
    // The darker wall behind goes first, so that the gate block and its upper storey stand out in
    // front of it.
    masonry({-10, 262, 660, 200}, tone(SANDSTONE, -.22), 28);
    frieze({-10, 240, 200, 28}, SANDSTONE);
    frieze({430, 240, 220, 28}, SANDSTONE);
    fill(rect(0, 268, HALF, 30), linear({{0, SHADE, .45}, {1, SHADE, 0}}));
    spot(470, 360, 60, 170, SHADE, .6);
    masonry({170, 150, 280, SILL - 150}, SANDSTONE, 30);
    masonry({214, 84, 192, 44}, SANDSTONE, 22);
    // The end of 67 lets the fan reach 66 and stay symmetrical. Slabs at 22 and 66 to either side
    // are jade, those at 0 and 44 are sandstone, so the colours alternate.
    for (const double angle : range(-66, 67, 22))
        WITH(at(MIDDLE, 110, 1, angle), formed("M-12 -30L-15 -74L0 -90L15 -74L12 -30Z",
                                               abs(angle) == 22 || abs(angle) == 66 ? JADE : SANDSTONE, 3, 1))
            carve("M0 -40V-74", SANDSTONE, 2);
    form(ell(MIDDLE, 100, 40), SANDSTONE, 5);
    carve(ell(MIDDLE, 96, 28), SANDSTONE);
    // Painted after the disc, which reaches down to y 140, so that the band from 124 cuts off its
    // lower part.
    frieze({156, 124, 308, 32}, tone(SANDSTONE, .12));
    fill(rect(170, 156, 280, 26), linear({{0, SHADE, .5}, {1, SHADE, 0}}));
}

void face() {
    // Inside this block x is measured from the middle of the gate while y stays that of the
    // picture. The stains, cracks and moss after it use picture coordinates again.
    WITH(at(MIDDLE, 0)) {
        const Path mouth = path("M-66 {}V340Q-66 300 -30 300H30Q66 300 66 340V{}Z", SILL, SILL);
        // The stroke lies half inside and half outside the mouth. The dark fill below covers the
        // inner half, so about 18 of its 36 remains as the lip.
        tube(mouth, "#c87858", 36, 1.2, BUTT);
        // Dashes 1.2 long on a stroke as wide as the lip make thin joints across it, 28.2 apart.
        dashed(mouth, "#683838", 36, "1.2 27", .7, BUTT);
        WITH(clipped(mouth)) {
            fill(mouth, "#102030");
            spot(0, 430, 56, 80, "#18a078", .8);
            // Two frames, each smaller and thinner than the opening, suggest a passage running
            // back: at .72 the top is at y 351, at .48 at 385.
            for (const double k : {.72, .48})
                line(path("M{} {}V{}H{}V{}", -66 * k, SILL, SILL - 140 * k, 66 * k, SILL), "#081820", 9 * k, .7);
            fill(path("M-66 {}L-30 426H30L66 {}Z", SILL, SILL), linear({"#187860", "#486858"}));
            spot(0, 408, 30, 30, GOLD, .5);
            fill("M-14 426Q-16 408 -10 404a5 5 0 1 1 8 -6h4a5 5 0 1 1 8 6Q16 408 14 426Z", BRASS, .8);
        }
        // The right-hand tooth is painted over by the scene, which uses the same box in picture
        // coordinates to make it bone or gold. Move both together.
        for (const double x : {-26, 0})
            ashlar({x + 1, 296, 25, 26}, BONE);
        for (const double side : {-1, 1}) {
            // Mirrors positions only. Widths must stay positive, so boxes are set around a
            // mirrored centre: the eye, 76 wide, starts at across(66) - 38 on both sides.
            const auto across = [=](double x) { return x * side; };
            form(path("M{} 298H{}Q{} 336 {} 356Q{} 330 {} 298Z", across(30), across(56), across(58), across(46),
                      across(34), across(30)),
                 BONE, 4, 1);
            spot(across(66), 216, 56, 36, SHADE, .55);
            form(rect(across(66) - 38, 190, 76, 48, 22), "#f0e0b8", 5);
            tube(path("M{} 194Q{} 160 {} 180q{} 10 {} 20", across(20), across(60), across(104), across(14), across(4)),
                 JADE, 13, 1.2);
            carve(path("M{} 270c0 -10 {} -10 {} 0c0 16 {} 16 {} 0c0 -22 {} -24 {} -4", across(98), across(12),
                       across(12), across(-24), across(-24), across(34), across(38)),
                  SANDSTONE, 3);
            ashlar({across(150) - 17, 176, 34, 66}, SANDSTONE);
            carve(rect(across(150) - 7, 190, 14, 38, 6), SANDSTONE);
        }
        // The shadow has to come before the nose that casts it.
        spot(8, 284, 54, 16, SHADE, .6);
        form("M-13 196H13L22 250Q44 252 40 272Q30 284 16 278Q0 290 -16 278Q-30 284 -40 272Q-44 252 -22 250Z", SANDSTONE,
             7);
        fill(ell(-22, 272, 8, 5) + ell(22, 272, 8, 5), tone(SANDSTONE, -.8));
    }
    stains({190, 170, 240, 120}, 14, MOSS, 22, .35);
    carve("M300 214l8 10l-5 8l9 9M402 196l-9 9l3 9M230 236l6 -9", SANDSTONE, 1);
    grain(rect(170, 124, 280, 176), OAK, .3, .25);
    moss({{222, 176}, {250, 168}, {276, 177}}, 6);
    moss({{356, 172}, {384, 168}}, 6);
}

// Takes x in picture coordinates. The height of 214 is the middle of the eye sockets, which run
// from 190 to 238 in face().
void pupil(double x) {
    ball(x, 214, 15, JADE);
    fill(ell(x, 214, 6.5), GLOOM);
}

void stairs() {
    ground(rect(-10, SILL, 660, 310), "#889848");
    stains({0, SILL, HALF, 300}, 24, JUNGLE, 70, .5);
    grass({0, SILL, HALF, 300}, 520);
    blossom({0, SILL + 30, HALF, 140}, 60, BONE, 3);
    undergrowth({0, SILL + 4, 150, 16}, 6, 64);
    undergrowth({480, SILL + 4, 160, 16}, 6, 64);
    // Each step starts where the riser before it ended, and grows wider, deeper and taller towards
    // the viewer. The first has a tread of 6 and a riser of 13, so the second starts at 471; with
    // 7.5 and 14.6 the third starts at about 493.
    double y = SILL;
    for (const double step : range(0, 9)) {
        const double half = 104 + step * 15, tread = 6 + step * 1.5, rise = 13 + step * 1.6;
        // The course height exceeds the riser by 6, which keeps each riser to a single row of
        // blocks.
        masonry({MIDDLE - half, y + tread, 2 * half, rise}, tone(SANDSTONE, -.2), rise + 6);
        // The tread is painted after its riser and reaches 2 below the riser's top, so no seam
        // shows between them.
        form(poly({{MIDDLE - half + 9, y},
                   {MIDDLE + half - 9, y},
                   {MIDDLE + half + 2, y + tread + 2},
                   {MIDDLE - half - 2, y + tread + 2}}),
             SANDSTONE, 0, .7, linear({SANDSTONE, tone(SANDSTONE, .5)}));
        litter({MIDDLE - half + 10, y + 2, 2 * half - 20, tread - 2}, 9, pick({OLIVE, ORANGE}), 9, 3.4);
        for (const double x : {MIDDLE - half + rnd(0, 30), MIDDLE + half - rnd(50, 90)})
            moss({{x, y + tread}, {x + rnd(30, 56), y + tread}}, 7);
        y += tread + rise;
    }
    // The pedestals for the two jade heads, which the scene stands at the same x and at y 516,
    // just below the top of these friezes.
    for (const double x : {128, 492}) {
        spot(x + 10, 590, 66, 16, SHADE, .6);
        masonry({x - 36, 530, 72, 60}, SANDSTONE, 30);
        frieze({x - 44, 514, 88, 20}, SANDSTONE);
    }
}

void fig() {
    limb({{560, 120}, {500, 70}, {440, 48}, {410, 6}}, 26, 9, FIG);
    // The roots come before the trunk, which then covers their upper ends. The moss and fern are
    // added last to dress the place where they meet.
    for (const Points& root : {Points{{560, 190}, {500, 236}, {462, 290}, {458, 380}, {436, 460}},
                               Points{{590, 200}, {630, 270}, {622, 380}, {646, 480}},
                               Points{{556, 150}, {490, 134}, {452, 140}, {446, 230}, {456, 290}},
                               Points{{574, 210}, {560, 280}, {590, 370}, {570, 440}, {590, 490}},
                               Points{{560, 220}, {520, 270}, {500, 350}, {520, 420}, {504, 470}}}) {
        // Each root's shadow is laid just before the root itself, so it also falls on roots
        // painted earlier.
        WITH(at(7, 5))
            fill(taper(spline(root), 30, 9), SHADE, .3);
        limb(root, 30, 9, tone(FIG, jit(.1)));
    }
    for (const Points& rootlet :
         {Points{{500, 320}, {540, 300}, {574, 316}}, Points{{460, 390}, {490, 400}, {516, 430}},
          Points{{584, 400}, {604, 420}, {630, 424}}})
        limb(rootlet, 8, 5, FIG);
    plant(FERN, 440, 468, 40, EMERALD);
    plant(FERN, 596, 496, 54, LIME);
    limb({{572, 226}, {578, 130}, {564, 50}, {580, -20}}, 74, 52, FIG);
    moss({{530, 240}, {570, 250}, {616, 238}}, 12);
    plant(FERN, 570, 246, 54, LIME);
    canopy({450, -14, 200, 44}, 66, {EMERALD, VIRIDIAN, LEAF});
    canopy({380, -8, 70, 16}, 50, {LIME, LEAF});
    canopy({-10, -14, 170, 40}, 66, {LIME, LEAF, OLIVE});
    liana({{60, 30}, {110, 74}, {180, 60}, {226, 90}}, 3);
}

void overgrowth() {
    moss({{156, 124}, {220, 122}, {262, 125}}, 9);
    moss({{360, 124}, {420, 122}, {464, 125}}, 9);
    moss({{0, 240}, {70, 239}, {140, 241}}, 8);
    trailers({{160, 156}, {204, 158}}, 170, LEAF);
    trailers({{410, 158}, {450, 156}}, 90, EMERALD);
    trailers({{0, 268}, {40, 270}}, 150, EMERALD);
    blossom({160, 160, 44, 70}, 14, PINK, 5);
    blossom({0, 270, 44, 80}, 12, VIOLET, 5);
    plant(FERN, 196, 124, 44, EMERALD);
    plant(SWORD, 416, 122, 36, WINE);
    plant(FERN, 176, 470, 48, LIME);
    // The jaguar is drawn without its tail, which the scene adds at (134, 232) as a difference.
    // Both use the scale .92 and must be moved together.
    put([] { jaguar(true); }, 84, 240, .92);
}

void foreground() {
    WITH(at(84, 690, 1.15, -24))
        stoneHead(tone(SANDSTONE, -.1), false);
    undergrowth({-10, 730, 160, 40}, 6, 110);
    undergrowth({520, 640, 130, 130}, 8, 120);
    plant(TARO, 10, 600, 100, WINE, 20);
    put(dyed(heliconia, SCARLET), 580, 700, 1.2, 6);
    put(dyed(bromeliad, PINK), 480, 750, 1);
}

SCENE(2, 4, "The Temple Gate") {
    // Runs from back to front: the face needs the wall behind it, and the fig and overgrowth lie
    // on the finished stone. The foreground is already down when the props are put in, so a prop
    // placed there would cover it.
    for (const auto part : {forest, walls, face, stairs, fig, overgrowth, foreground})
        scene.paint(part);

    scene.paint([] { pupil(MIDDLE + 56); });
    // Both pupils normally sit 10 to the left of their socket's centre, at +56 and -76 against +66
    // and -66. At -46 the left one is 20 to the right instead, so the eyes cross. Either place
    // keeps the pupil of radius 15 inside the socket.
    scene.differ([](bool squinting) { pupil(MIDDLE - (squinting ? 46 : 76)); });
    scene.put([] { props::gem(); }, MIDDLE, 113, 34).afloat().swapped([] { props::gem(SCARLET); });
    // Repaints the tooth that face() has already drawn, so the box has to match that one exactly.
    scene.differ([](bool gilded) { ashlar({MIDDLE + 1, 296, 25, 26}, gilded ? GOLD : BONE); });
    scene.differ([](bool curled) { put([=] { jaguarTail(curled); }, 134, 232, .92); });
    scene.differ([](bool night) { glyph(night ? MOON_SIGN : SUN_SIGN, 84, 332, 46, SANDSTONE, RED); });
    scene.paint([] {
        glyph(WAVE_SIGN, 132, 364, 40, SANDSTONE, TEAL);
        glyph(BIRD_SIGN, 414, 400, 40, SANDSTONE, TEAL);
        glyph(SPIRAL_SIGN, 548, 350, 36, SANDSTONE, RED);
    });
    scene.differ([](bool blue) { glyph(EYE_SIGN, 204, 402, 40, SANDSTONE, blue ? BLUE : RED); });
    scene.put([] { torch(true); }, 414, 362, 62).afloat().swapped([] { torch(false); });
    scene.put([] { torch(true); }, 206, 362, 62).afloat();
    scene.put(dyed(monkey, "#585060"), 240, 86, 50).flip().afloat().removed();
    scene.put(dyed(swingingMonkey, FUR), 468, 56, 66).dangling().reversed();
    scene.put(dyed(toucan, ORANGE), 132, 80, 50).flip().afloat().swapped(dyed(toucan, LIME));
    scene.put(dyed(orchid, PINK), 590, 160, 54).afloat().swapped(dyed(orchid, AZURE));
    scene.put("lizard", 604, 360, 48).turn(70).afloat().tilted(180);
    scene.put([] { stoneHead(JADE, true); }, 128, 516, 74).swapped([] { stoneHead(JADE, false); });
    scene.put([] { stoneHead(JADE, false); }, 492, 516, 74);
    scene.put(dyed(snake, GOLD), 378, 520, 54).reversed();
    scene.put("skull", 264, 480, 28).turn(-12).added();
    scene.put(dyed(toadstools, SCARLET), 580, 526, 42).swapped(dyed(toadstools, VIOLET));
    scene.put(dyed(morpho, AZURE), 50, 420, 30).turn(20).afloat();
    scene.put(dyed(hummingbird, VIRIDIAN), 130, 178, 30).flip().afloat();
    scene.put("coil", 250, 584, 54);
    scene.put(dyed(tortoise, OAK), 370, 644, 70);

    scene.light = [] {
        ambience("#fffce8", "#98b8b8", {290, 280}, 680);
        stains({0, 200, HALF, 500}, 26, "#88a8b8", 50, .4);
    };
    scene.glow = [] {
        // The shafts all lean by the same 300 across and 620 down, so they fall parallel.
        for (const double x : {-30, 70, 190})
            shaft({x, -20}, {x + 300, 600}, 24, 100, "#fff0a0", .2);
        // This glow belongs to the torch at x 206, which burns in both states. The one at x 414
        // can be out and has no pool of its own.
        pool(206, 314, 40, "#ff9830", .4);
        motes({60, 100, 480, 420}, 44);
    };
    scene.thumbnail = {70, 20, 480};
}

} // namespace
} // namespace art::scenes::tangle
