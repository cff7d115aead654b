// The two pictures that the game starts with: the publisher's lighthouse at night, and the studio's colours.

#include "kit/Nature.h"
#include "kit/Props.h"
#include "kit/Ui.h"
#include "startMenu/Seascape.h"

namespace art {
namespace {

// Both splash pictures are registered at this size. The sea in publisher() starts at y 452 and is
// 300 tall, so it ends exactly at 752; changing the height here means changing that rectangle too.
constexpr Box SCREEN{0, 0, 1280, 752};

// Stands on its own origin: the base is at y 0 and the tower rises through negative y to the ball
// at -248, so one put() can place and scale it by its foot.
void lighthouse() {
    WITH(formed("M-44 0L-26 -170H26L44 0Z", BONE, 16, 1.6)) {
        for (const double y : {-36, -106})
            fill(path("M-50 {}q50 12 100 -14v-34q-50 26 -100 14Z", y + 8), RED);
        fill("M-10 0v-20a10 10 0 0 1 20 0v20Z" + rect(-5, -92, 10, 16, 5), "#38203a");
    }
    fill(rect(-21, -212, 42, 40), radial({WHITE, "#ffd24a"}), 1, INK, 1.6);
    line("M-8 -212v40M8 -212v40", IRON, 2);
    form(rect(-37, -178, 74, 11, 4), IRON, 3);
    form("M-31 -210Q-12 -222 0 -246Q12 -222 31 -210Z", RED, 6);
    ball(0, -248, 5, GOLD);
}

// Paints from back to front: sky, stars, sea, beams, tower and rocks, then the title, so nothing
// here can move up without being covered by a later step.
void publisher() {
    fill(rect(SCREEN), radial({"#2c3c86", "#0e1236"}, {.5, .3}, .75));
    for (int i = 0; i < 170; ++i)
        fill(ell(rnd(0, SCREEN.w), rnd(0, 440), rnd(.5, 1.7)), SUN, rnd(.3, 1));
    for (int i = 0; i < 9; ++i)
        sparkle(rnd(40, SCREEN.w - 40), rnd(30, 380), rnd(4, 9));
    fill(rect(0, 452, SCREEN.w, 300), linear({"#223a86", "#0b1030"}));
    for (int i = 0; i < 90; ++i) {
        // Depth 0 is the horizon and 1 the near edge. At 0 a glint sits at y 462, jittered by 90
        // around the centre, at opacity .4; at 1 it sits at y 732, jittered by 420, and has faded
        // out.
        const double depth = rnd(), x = 640 + jit(90 + 330 * depth), y = 462 + depth * 270,
                     half = rnd(8, 20 + 30 * depth);
        fill(lens({x - half, y}, {x + half, y}, 1 + depth), GOLD, .4 * (1 - depth));
    }

    // This has to match the lantern of the tower placed below: its middle is at -192, and 418 -
    // 192 * 1.16 is about 195.
    const Point lamp{640, 196};
    // Two wedges overlap on each side, which makes the core of the beam brighter than its rim.
    // They fade to nothing at 660, just past the screen edge 640 away.
    for (const double side : {-1, 1})
        for (const double spread : {120, 70})
            fill(poly({lamp, lamp + Point{side * 660, -spread}, lamp + Point{side * 660, spread * .7}}),
                 linearBetween(lamp, lamp + Point{side * 660, 0}, {{0, SUN, .55}, {1, SUN, 0}}));
    spot(lamp, 150, 150, SUN, .7);
    WITH(tinted("#28307c", .16), outlined(1.5)) {
        put(lighthouse, 640, 418, 1.16);
        for (const Point foot : {Point{566, 462}, {716, 462}, {640, 474}})
            put([] { rock(30, 30, false, "#6c7098"); }, foot.x, foot.y, 1.9);
    }
    // The glow is repeated because the tower has been painted over the first one.
    spot(lamp, 46, 46, SUN, .7);
    heading(640, 606, "LUMORA", 124, linear({"#fffbe0", GOLD}), "#0a0c28");
    heading(640, 668, "G  A  M  E  S", 42, "#a8d8ff", "#0a0c28");
}

void studio() {
    ui::planking(SCREEN.grown(4), OAK, 94);
    spot(560, 300, 700, 460, "#ffc878", .4);
    WITH(dropped(5, 12, 10, .55), outlined(2)) {
        ui::medallion(640, 300, 196, "#1c6fb0");
        for (const double side : {-1, 1})
            WITH(at(640, 352), mirrored(side)) {
                put(props::cutlass, 0, 0, 2.3, -8);
            }
        ui::ribbon({210, 506, 860, 132});
    }
    spot(640, 240, 150, 130, SUN, .6);
    WITH(outlined(2)) {
        put(seascape::saltCrown, 640, 340, 1.6);
    }
    sparkle(602, 184, 18);
    sparkle(742, 236, 12);
    heading(640, 586, "The Saltcrown Crew", 72, linear({"#fffbe0", "#ffd24a"}), INK, 1);
    // Clear out to .55 of the radius, then darkening to .75 opacity. It comes last so that the
    // title and planks darken with the corners.
    fill(rect(SCREEN), radial({{.55, SHADE, 0}, {1, SHADE, .75}}, {.5, .48}, .72));
}

LIBRARY(LOOSE) {
    lib.picture("splash_publisher", SCREEN.w, SCREEN.h, publisher);
    lib.picture("splash_studio", SCREEN.w, SCREEN.h, studio);
}

} // namespace
} // namespace art
