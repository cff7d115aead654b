// The heart of the temple, where a golden frog sits among his offerings in the one beam of daylight.

#include "scenes/emeraldTangle/Tangle.h"

namespace art::scenes::tangle {
namespace {

constexpr Colour BASALT = "#689098", PORPHYRY = "#b06858", JADE = "#40b890";
// The height at which the back wall meets the floor. The masonry ends on it, the floor tiles are
// projected from it, and the outline of the niche repeats it as a plain 430.
constexpr double FLOOR = 430;
constexpr Point HALO{320, 226};

/// Where a line on the floor that meets the back wall at x has come to when things are `scale` times as large.
Point onFloor(double x, double scale) {
    // Floor lines converge on (320, 300), and the scale stretches the distance from there. Scale 1
    // gives the foot of the wall itself; x 380 at scale 2 gives (320 + 60 * 2, 300 + 130 * 2) =
    // (440, 560).
    return lerp(Point{320, 300}, {x, FLOOR}, scale);
}

void hall() {
    masonry({-10, -10, 660, FLOOR + 10}, BASALT, 34);
    const Path niche = "M180 430V190H204V150H232V112H266V76H374V112H408V150H436V190H460V430Z";
    // The edging is a stroke 30 wide centred on the outline. The clipped masonry that follows
    // paints over its inner half, so 15 remain visible around the niche.
    tube(niche, tone(BASALT, .2), 30, 1, BUTT);
    dashed(niche, GLOOM, 30, "1.2 24", .6, BUTT);
    WITH(clipped(niche)) {
        masonry({170, 60, 300, 380}, tone(PORPHYRY, -.45), 22);
        // Two strokes on the clipped outline make a shadow in two steps. Within 7 of the edge both
        // apply, letting through .7 * .7 = .49 of the wall; from 7 to 15 only the wide one does.
        line(niche, SHADE, 30, .3);
        line(niche, SHADE, 14, .3);
    }
    frieze({-10, 392, 182, 30}, PORPHYRY);
    frieze({468, 392, 182, 30}, PORPHYRY);
    fill(rect(0, FLOOR, HALF, HEIGHT - FLOOR), GLOOM);
    // Each row starts 1.17 times as large as the last and ends at 1.16, which leaves a thin dark
    // joint. Six rows fit below 2.5; the sixth runs from scale 2.19 to 2.54 and ends near y 631,
    // where the cistern's wall, from 618 down, hides its uneven end.
    for (double far = 1; far < 2.5; far *= 1.17)
        for (const double x : range(-10, 650, 60)) {
            const double near = far * 1.16;
            const Points tile{onFloor(x + 1, far), onFloor(x + 59, far), onFloor(x + 59, near), onFloor(x + 1, near)};
            form(rounded(tile, .05), tone(mix(BASALT, PORPHYRY, rnd(0, .5)), jit(.12)), 2, .7);
        }
    fill(rect(0, FLOOR, HALF, 50), linear({{0, SHADE, .6}, {1, SHADE, 0}}));
    stains({0, FLOOR, HALF, 200}, 20, MOSS, 44, .4);
    pebbles({0, FLOOR + 20, HALF, 170}, 30, BASALT, 5);
}

void sunDisc() {
    WITH(at(HALO)) {
        // Eighteen rays, brass at 0, 40, 80 and so on and jade between them. Their bases are at
        // radius 86, so the disc of radius 92 must be painted after them to cover the joins.
        for (const double angle : range(0, 360, 20))
            WITH(turned(angle))
                form("M-15 -86L0 -116L15 -86Z", std::fmod(angle, 40) > 0 ? JADE : BRASS, 2, 1);
        form(ell(0, 0, 92), BRASS, 5);
        form(ell(0, 0, 76), JUNGLE, 0, 1.2, radial({"#58e0a8", "#107060"}));
        // The studs stand at radius 84, midway across the rim between the inner disc at 76 and the
        // edge at 92.
        for (const Point p : ring(0, 0, 84, 84, 24))
            ball(p, 3.2, RED, .5);
    }
}

void dais() {
    spot(320, 520, 260, 30, SHADE, .7);
    // A Point serves here as a pair: half the width of a step and the height of its front edge.
    // The widest step comes first, and the front of each higher one covers the back of the tread
    // below: the front at 442 reaches down to 472, past the lower tread's back edge at 482 - 16 =
    // 466.
    for (const auto& [half, y] : Points{{186, 482}, {150, 442}, {114, 402}}) {
        form(poly({{336 - half, y - 16}, {304 + half, y - 16}, {320 + half, y}, {320 - half, y}}), tone(BASALT, .4), 0,
             .8);
        frieze({320 - half, y, 2 * half, 30}, y == 442 ? PORPHYRY : tone(BASALT, .1));
    }
    moss({{136, 482}, {190, 482}}, 8);
    moss({{420, 442}, {468, 442}}, 8);
}

// Built from back to front around (320, 396), a spot on the dais's top tread: haunches, body,
// collar, arms, crown and eye bumps, then the head over their lower parts. The pupils are left to
// idolEye().
void idol() {
    const Paint gilt = radial({"#fff4a0", GOLD, "#c87818"}, {.36, .22}, .85);
    WITH(at(320, 396)) {
        spot(0, -2, 116, 14, SHADE, .7);
        for (const double side : {-1, 1})
            WITH(mirrored(side)) {
                WITH(formed("M40 -4C40 -96 116 -92 92 -16L108 -6Q110 2 96 2H48Z", GOLD, 7, 1.3, gilt))
                    carve("M76 -46c-8 0 -8 -10 0 -10c14 0 14 22 -2 22", BRASS, 2.2);
            }
        WITH(formed("M-50 -2C-82 -40 -62 -100 -48 -120H48C62 -100 82 -40 50 -2Q0 6 -50 -2Z", GOLD, 10, 1.3, gilt)) {
            form(ell(0, -42, 38, 44), "#ffe070", 4, .8);
            carve("M-30 -22Q0 -12 30 -22M-22 -10Q0 -3 22 -10", GOLD, 1.6);
        }
        // Nine pendants hang on an ellipse below the chin, turned to point outward from it. At 90
        // degrees one hangs straight down from (0, -96). The end is 151 so that 150 is included,
        // and multiples of 30 are jade while the others are red.
        for (const double angle : range(30, 151, 15))
            WITH(at(polar(1, angle).x * 54, -122 + polar(1, angle).y * 26, 1, angle - 90))
                form("M-7 0H7L6 16L0 22L-6 16Z", std::fmod(angle, 30) > 0 ? RED : JADE, 2, .8);
        for (const double side : {-1, 1}) {
            tube(path("M{} -92Q{} -44 {} -34", side * 56, side * 70, side * 24), GOLD, 17, 1.2);
            tube(path("M{} -34l{} -8M{} -33l{} 1M{} -31l{} 8", side * 26, side * -13, side * 26, side * -17, side * 26,
                      side * -12),
                 GOLD, 6);
        }
        form("M-22 -176L-28 -208L-12 -196L0 -220L12 -196L28 -208L22 -176Z", GOLD, 3, 1.2, gilt);
        for (const double x : {-42, 42})
            form(ell(x, -176, 25), GOLD, 5, 1.3, gilt);
        form("M-76 -136C-72 -196 72 -196 76 -136C70 -94 -70 -94 -76 -136Z", GOLD, 9, 1.3, gilt);
        carve("M-66 -140Q0 -104 66 -140M-70 -136l6 -8M70 -136l-6 -8M-9 -152v2M9 -152v2", BRASS, 3.6);
        gleam("M-62 -152Q-56 -160 -50 -160M-22 -172Q-6 -178 10 -175", 3);
    }
}

// The two calls use x 278 and 362, which are 320 - 42 and 320 + 42, the centres of the eye bumps
// in idol(). Keep them in step, and call this after idol(), whose gold would otherwise cover the
// eyes.
void idolEye(double x, Colour c) {
    hoop(x, 218, 16, BRASS, 3);
    ball(x, 218, 14.5, c);
    fill(ell(x, 219, 9, 3.4), GLOOM);
}

void pillars() {
    for (const double x : {0, 572}) {
        spot(x + 34, 560, 80, 20, SHADE, .7);
        // The shadow falls on the side facing the room: at 74 beside the left pillar, which is 68
        // wide, and at 568 beside the right one, which starts at 572.
        spot(x ? x - 4 : 74, 280, 40, 330, SHADE, .6);
        masonry({x, 40, 68, 490}, tone(PORPHYRY, -.05), 49);
        frieze({x - 10, 26, 88, 28}, BASALT);
        frieze({x - 10, 528, 88, 32}, BASALT);
    }
    // The signs are centred on the pillars, 34 from their left edges, at heights 98 apart. The
    // places at y 310 are left empty for the two signs that the scene draws itself.
    glyph(SPIRAL_SIGN, 34, 212, 48, PORPHYRY, GOLD);
    glyph(SUN_SIGN, 606, 114, 48, PORPHYRY, GOLD);
    glyph(EYE_SIGN, 606, 408, 48, PORPHYRY, GOLD);
    glyph(MOON_SIGN, 34, 408, 48, PORPHYRY, GOLD);
    masonry({-10, -8, 660, 36}, tone(BASALT, -.25), 36);
    // The hole in the roof, cut into the lintel just painted. The roots and trailers that follow
    // hang through it, and the shaft of daylight starts at (216, 10), inside it.
    fill("M150 -4L164 20L196 16L214 36L256 28L270 12L292 -4Z", linear({WHITE, "#e0f8b0"}), 1, GLOOM, 2);
    limb({{150, -10}, {110, 40}, {60, 70}, {56, 130}, {20, 160}, {-10, 166}}, 20, 5, "#a89070");
    limb({{300, -10}, {380, 34}, {480, 40}, {570, 66}, {640, 50}}, 18, 7, "#a89070");
    trailers({{150, 10}, {186, 22}}, 130, LIME);
    trailers({{262, 20}, {296, 4}}, 70, LIME);
    trailers({{556, 66}, {580, 70}}, 170, EMERALD);
    liana({{640, 520}, {574, 470}, {636, 350}, {580, 250}, {636, 180}}, 4, EMERALD);
    cobweb({68, 56}, 60);
    moss({{170, 176}, {204, 175}}, 7);
    moss({{410, 136}, {448, 136}}, 7);
    plant(FERN, 250, 98, 30, LIME, -20);
    plant(FERN, 60, 530, 50, EMERALD, -10);
    plant(TARO, 600, 532, 60, EMERALD);
}

void brazier(double x) {
    spot(x, 462, 36, 9, SHADE, .6);
    // The legs stop at y 380 and the bowl's lowest point is at 386, so the bowl, painted next,
    // hides their tops. For x 124 the outer feet stand at 104 and 144.
    tube(path("M{} 460L{} 380M{} 460L{} 380M{} 466V380", x - 20, x - 6, x + 20, x + 6, x), BRASS, 5);
    WITH(formed(path("M{} 358h64q-4 28 -32 28t-32 -28z", x - 32), BRASS, 5))
        dashed(path("M{} 367h64", x - 32), JADE, 5, "5 4", 1, BUTT);
}

// The flames stand on y 358, the rim of brazier(), and are separate from it so that their colour
// can vary alone. The tallest comes last and stands in front.
void flames(double x, Colour c) {
    fire(x - 13, 358, 34, c);
    fire(x + 13, 358, 38, c);
    fire(x, 358, 58, c);
}

void offerings() {
    for (const auto& [x, y, scale] : Rows<double, double, double>{{196, 474, .7}, {470, 528, 1}, {250, 540, .9}})
        put([] { props::coins(); }, x, y, scale);
    for (int coin = 0; coin < 26; ++coin)
        WITH(at(rnd(110, 540), rnd(524, 600), 1, 0, .45))
            form(ell(0, 0, 6), GOLD, 1, .8);
    prop("chest", 520, 596, 92);
    WITH(at(150, 584, .7, 10, .7))
        props::cutlass();
    spot(408, 594, 34, 8, SHADE, .6);
    put(dyed(urn, ORANGE), 384, 584, .6, 76);
    put([] { props::coins(18, 30, 10); }, 446, 604, .9);
}

// The water starts at y 640, and the wall painted after it reaches down to 644 and covers that
// edge.
void cistern() {
    fill(rect(0, 640, HALF, 120), linear({"#083040", "#18a090"}));
    glitter({220, 650, 200, 90}, "#ffe070");
    masonry({-10, 618, 660, 26}, BASALT, 26);
    moss({{60, 618}, {150, 618}}, 9);
    moss({{380, 618}, {460, 618}}, 9);
    ripples(390, 706, 260);
    put([] { crocodile(false); }, 380, 706, 1.15);
    put(dyed(lotus, PINK), 200, 716, .8);
    plant(FERN, 20, 730, 130, LIME, 20);
    plant(MONSTERA, 630, 770, 140, LEAF, -20);
    put(dyed(toadstools, "#50e8e0"), 60, 622, .6);
}

SCENE(2, 5, "The Idol's Chamber") {
    for (const auto part : {hall, sunDisc, dais, idol, pillars, offerings, cistern})
        scene.paint(part);
    // The parts that stay the same in both pictures are the left flames and left eye, with both
    // braziers. Their right-hand partners come next through differ(), and need the idol and the
    // brazier beneath them already painted.
    scene.paint([] {
        brazier(124);
        brazier(516);
        flames(124, ORANGE);
        idolEye(278, GUINEA);
    });

    scene.differ([](bool ruby) { idolEye(362, ruby ? SCARLET : GUINEA); });
    scene.differ([](bool eerie) { flames(516, eerie ? GREEN : ORANGE); });
    // These fill the two gaps left at y 310. On the left the sign itself changes; on the right it
    // stays the same and only its inlay changes.
    scene.differ([](bool other) { glyph(other ? BIRD_SIGN : WAVE_SIGN, 34, 310, 48, PORPHYRY, GOLD); });
    scene.differ([](bool other) { glyph(BIRD_SIGN, 606, 310, 48, PORPHYRY, other ? AZURE : GOLD); });
    // The crystal belongs between the idol's hands, which end 24 to either side of x 320 at y 396
    // - 34 = 362.
    scene.put([] { crystal(15, 54, "#58c8f8"); }, 320, 364, 56).afloat().resized(.62);
    scene.put([] { props::gem(SCARLET); }, 320, 208, 18).afloat();
    scene.put(dyed(mask, JADE), 122, 180, 74).hanging().swapped(dyed(mask, VIOLET));
    scene.put(dyed(mask, RED), 516, 180, 74).hanging().tilted(-24);
    scene.put([] { bat(false); }, 420, 42, 42).dangling().removed();
    scene.put([] { bat(false); }, 384, 38, 34).dangling();
    scene.put([] { bat(true); }, 216, 124, 50).afloat().added();
    scene.put(dyed(treeSnake, LIME), 504, 36, 66).dangling().reversed();
    scene.put("spider", 116, 56, 44).tint(ORANGE, .3).dangling().removed();
    scene.put(dyed(beetle, GUINEA), 450, 300, 30).turn(20).afloat().added();
    scene.put(dyed(urn, JADE), 204, 436, 50).swapped(dyed(urn, ORANGE));
    scene.put("goblet", 436, 436, 38).tilted(84);
    scene.put("pineapple", 264, 440, 38);
    scene.put("bananas", 366, 440, 36);
    scene.put(dyed(treeFrog, LIME), 320, 480, 36).reversed();
    scene.put(dyed(monkey, FUR), 402, 532, 62);
    scene.put("skull", 96, 528, 36).turn(-10).removed();
    scene.put(dyed(snake, SCARLET), 170, 534, 52).flip();
    scene.put("crown", 470, 508, 34).turn(12).afloat();

    scene.light = [] {
        ambience("#d0e4e0", "#7888b0", {320, 340}, 640);
        pool(310, 290, 230, "#fffce0");
        pool(220, 40, 170, WHITE);
        pool(340, 560, 220, "#f0f0d0", .7);
        pool(124, 330, 170, "#ffd8a0", .9);
        pool(516, 330, 170, "#ffd8a0", .9);
    };
    scene.glow = [] {
        shaft({216, 10}, {350, 500}, 100, 260, "#f8f0a0", .26);
        pool(124, 334, 80, "#ff8020", .4);
        // The glow takes no flag, so this pool lies over the right-hand flames whether they are
        // orange or green.
        pool(516, 334, 80, "#ff9840", .3);
        pool(320, 340, 46, "#40a0ff", .25);
        pool(60, 596, 50, "#30d0d0", .4);
        motes({190, 40, 240, 420}, 60);
    };
    scene.thumbnail = {110, 90, 420};
}

} // namespace
} // namespace art::scenes::tangle
