/*
 * Draws jungle animals as plain functions, using fixed coordinates round a local origin, so the
 * caller decides place, size and tilt through the transform in force. Within a function the order
 * of calls is the depth: usually far limbs or wings first, then the body, then near limbs, head
 * and eyes. Small helpers supply what several animals share, such as eyes, monkey and snake heads,
 * spotted fur and banded bodies. Colours come from the caller or are fixed inside, and a flag,
 * where there is one, switches the pose. Nothing is kept between calls.
 */
#include "scenes/emeraldTangle/Tangle.h"

namespace art::scenes::tangle {
namespace {

constexpr Colour MUZZLE = "#f8d8a8", SOOT = "#30283c", PELT = "#f0a838";

// Pupil and highlight are shifted left, to suit animals that face left; inside a mirrored scope
// they would look the other way. The pupil stays within the iris at any r, as .15 + .62 is below
// 1.
void eye(double x, double y, double r, Colour iris = WHITE) {
    fill(ell(x, y, r), iris, 1, INK, .6);
    fill(ell(x - r * .15, y, r * .62), "#20101c");
    fill(ell(x - r * .35, y - r * .3, r * .24), WHITE);
}

void monkeyHead(Colour c) {
    for (const double x : {-18, 18}) {
        form(ell(x, 0, 7), c, 1, 1);
        fill(ell(x, 0, 4), "#f0a888");
    }
    form("M-17 0Q-17 -15 -5 -17L-3 -23L1 -18L6 -22L6 -16Q17 -13 17 0C17 21 -17 21 -17 0Z", c, 3, 1);
    fill("M-1 -6C-8 -16 -19 -5 -11 3C-18 19 14 19 9 3C16 -5 6 -16 -1 -6Z", linear({BONE, MUZZLE}));
    eye(-6.5, -2.5, 3.3);
    eye(4.5, -2.5, 3.3);
    fill(dots({{-3, 4}, {0, 4}}, .9), INK);
    line("M-8 8Q-1 14 6 7.5", INK, 1.3);
}

// Scatters spots over a box; callers do so inside a formed shape because the box overlaps its
// outline. A random start per row keeps columns from lining up. Gap sets spacing and spot size
// together: at 10, rows are 8.5 apart and centres 2.2 in radius. It must be above zero, being the
// step of both loops.
void rosettes(Box area, double gap) {
    for (const double y : range(area.y, area.bottom(), gap * .85))
        for (const double x : range(area.x + jit(gap / 2), area.right(), gap)) {
            const Point p{x + jit(2), y + jit(2)};
            fill(ell(p, gap * .22), "#c87020");
            fill(dots(ring(p.x, p.y, gap * .26, gap * .22, 4, .3), gap * .11), "#48241c");
        }
}

// Lays three strokes over one path. Both dash patterns repeat every 14 units (3 + 11 and 0 + 8.5 +
// 0 + 5.5), so light dots and dark bands keep step along a body of whatever length. Changing one
// pattern means changing the other.
void serpent(const Path& body, Colour c, double width) {
    tube(body, c, width, 1);
    dashed(body, tone(c, -.65), width * .9, "3 11", .8, BUTT);
    dashed(body, "#fff0a0", width * .3, "0 8.5 0 5.5", .9);
}

void snakeHead(Colour c) {
    line("M-18 2l-9 2l-4 -3m4 3l-3 4", SCARLET, 1.4);
    form("M9 -4C4 -14 -12 -10 -19 -2Q-21 6 -6 7Q10 9 9 -4Z", c, 2.5, 1);
    line("M-18 2Q-8 4 -1 2", ink(c), 1);
    eye(-5, -4, 3.4, GOLD);
}

} // namespace

void monkey(Colour c) {
    tube("M12 -6C42 2 52 -28 42 -42C34 -52 22 -42 31 -35", c, 5);
    tube("M-6 -8L-23 -22L-23 -3h-7", tone(c, -.15), 7);
    WITH(formed("M-14 -2C-22 -22 -14 -48 0 -48C16 -48 25 -20 17 -2Q0 4 -14 -2Z", c, 4, 1))
        fill(ell(-5, -20, 9, 16), MUZZLE);
    tube("M10 -7L-4 -19L-6 -2h-8", c, 8);
    tube("M-10 -38Q-24 -28 -31 -42M10 -38Q20 -22 2 -22", c, 6);
    form(ell(-31, -44, 4.4) + ell(0, -22, 4), MUZZLE, 1, .8);
    WITH(at(-3, -58, 1, -8))
        monkeyHead(c);
}

// The gripping hand is at the origin and the body hangs below it, so turning the caller's
// transform swings the animal about its hold.
void swingingMonkey(Colour c) {
    tube("M12 78C40 88 48 62 38 52C30 46 24 56 32 60", c, 4.5);
    tube("M2 78L-14 86L-10 102h-6M10 80L6 96L16 108l-5 3", c, 6.5);
    tube("M10 50Q16 26 0 2M-6 52Q-22 64 -34 52", c, 6);
    WITH(formed(ell(3, 64, 14, 21), c, 4, 1))
        fill(ell(-1, 66, 8, 14), MUZZLE);
    form(ell(0, 1, 5) + ell(-35, 50, 4.4), MUZZLE, 1, .8);
    WITH(at(-9, 35, .92, -14))
        monkeyHead(c);
}

void sloth(bool awake) {
    const Colour c = "#b09068";
    tube("M-12 36L-12 2M22 36L20 2", tone(c, -.25), 9);
    WITH(formed("M-32 30Q0 20 38 26C48 50 26 60 18 58l-3 4l-4 -3l-5 4l-3 -4l-6 3l-2 -4C-22 58 -34 46 -32 30Z", c, 6, 1))
        litter({-28, 30, 64, 26}, 26, tone(c, -.2), 9, 1.4);
    tube("M-18 38Q-28 20 -25 0M30 38Q40 20 34 0", c, 11);
    line("M-29 0v-7M-25 -1v-8M-21 0v-7M30 0v-7M34 -1v-8M38 0v-7", BONE, 2);
    WITH(at(-42, 38, 1, -18)) {
        form(ell(0, 0, 18, 16), c, 3, 1);
        fill(ell(0, 1, 14, 11.5), "#f8e8c8");
        line("M-5 -2L-12 2M5 -2L12 2", "#684830", 6);
        // Shut eyes are curves 4 wide starting at x - 2, so they stay centred on x. Since eye
        // returns void, line must too for this conditional to compile.
        for (const double x : {-6, 6})
            awake ? eye(x, -2, 3.6) : line(path("M{} -2q2 2 4 0", x - 2), BONE, 1);
        fill(ell(0, 2.5, 3, 2), INK);
        line("M-5 7Q0 10 5 7", INK, 1.1);
    }
}

// Paints torso, haunch and foreleg as separate shapes and spots each before the next covers it, so
// the markings break at the joints. The tail is left to jaguarTail.
void jaguar(bool awake) {
    WITH(formed("M-40 -30C-20 -44 0 -32 24 -36C56 -42 66 -14 58 0H-44Z", PELT, 6, 1))
        rosettes({-36, -34, 100, 34}, 11);
    WITH(formed("M52 -4C62 -34 18 -38 22 -10H8Q0 -8 2 1H46Z", PELT, 4, 1))
        rosettes({24, -22, 32, 20}, 10);
    WITH(formed("M-34 -20Q-18 -22 -18 -4L-22 26Q-22 35 -32 34Q-39 32 -34 22Z", PELT, 3, 1))
        rosettes({-32, -12, 14, 34}, 8);
    form(rect(-74, -11, 40, 12, 6), PELT, 3, 1);
    WITH(at(-48, -28, 1, -6)) {
        for (const double x : {-15, 15}) {
            form(ell(x, -15, 7), PELT, 1, 1);
            fill(ell(x, -15, 3.6), "#68342c");
        }
        WITH(formed("M-21 2C-22 -24 22 -24 21 2Q18 18 0 19Q-18 18 -21 2Z", PELT, 4, 1)) {
            fill(dots({{-5, -13}, {0, -10}, {5, -13}, {0, -16}, {-17, 3}, {17, 3}, {-14, 8}, {14, 8}}, 1.5), "#48241c");
            fill(ell(-5, 10, 7, 6) + ell(5, 10, 7, 6) + ell(0, 15, 5), BONE);
        }
        for (const double x : {-9, 9})
            awake ? eye(x, -3, 4.6, "#c8f060") : line(path("M{} -3q4 4 8 0", x - 4), INK, 1.5);
        fill("M-4 4h8l-4 5z", "#b85050", 1, INK, .7);
        line("M0 9q-2 5 -7 3M0 9q2 5 7 3", INK, 1);
        line("M-9 9l-16 -2M-9 11l-15 3M9 9l16 -2M9 11l15 3", WHITE, .7);
    }
}

// The root is at the origin in both poses, so either can be attached at the same point. Bands are
// 7 wide on a 7.5 stroke, leaving a thin rim of fur.
void jaguarTail(bool curled) {
    const Path tail = curled ? "M0 0C10 10 2 34 14 42C30 48 34 26 24 24" : "M0 0C10 10 8 30 4 42Q0 54 -12 54";
    tube(tail, PELT, 7.5);
    dashed(tail, "#48241c", 7, "2.5 6", .85, BUTT);
}

void capybara() {
    const Colour c = "#b07848";
    tube("M-14 -16V-2h-4M30 -16V-2h-4", tone(c, -.4), 7);
    tube("M-24 -18V-1h-4M20 -16V-1h-4", tone(c, -.2), 8);
    WITH(formed("M-60 -40Q-62 -54 -48 -56L-26 -60Q-14 -58 -8 -52C40 -64 54 -20 32 -12H-20Q-32 -18 -34 -32Q-58 -28 -60 "
                "-40Z",
                c, 6, 1)) {
        spot(-58, -44, 14, 16, "#503028", .8);
        litter({-20, -50, 58, 34}, 30, tone(c, -.1), 8, 1.2);
    }
    form(ell(-24, -61, 4, 5), tone(c, -.3), 1, .8);
    line("M-42 -50q3 2 6 0M-58 -37q6 3 11 0M-56 -49v3", INK, 1.4);
}

void tortoise(Colour shell) {
    const Colour skin = "#b8b060";
    tube("M-18 -12L-22 -2M22 -12L25 -2M-26 -16Q-40 -16 -42 -28", skin, 10);
    form(ell(-46, -31, 11, 8), skin, 2, 1);
    eye(-48, -33, 2.6);
    WITH(formed("M-32 -12C-30 -58 36 -58 38 -12Q4 -4 -32 -12Z", shell, 6, 1.1)) {
        for (const Point p : Points{{-18, -25}, {3, -24}, {24, -25}, {-8, -41}, {14, -41}})
            fill(poly(ring(p.x, p.y, 10, 8.5, 6)), radial({tone(shell, .6), shell}), 1, tone(shell, -.6), 1.4);
        line("M-32 -13Q4 -6 38 -13", tone(shell, .4), 4);
    }
}

void crocodile(bool gaping) {
    const Colour c = "#689840";
    // Spikes go in before the body, which hides their bases. Up to x 30 they sit at y -13, then
    // drop by .2 per unit to follow the tail: x 75 gives -4.
    for (const double x : range(-6, 84, 9))
        form(path("M{} {}l5 -9l5 10z", x, -13 + max(0., x - 30) * .2), tone(c, -.25), 0, .8);
    WITH(formed("M-26 0V-12Q20 -22 60 -9L98 0Q30 6 -26 0Z", c, 4, 1))
        dashed("M-10 -9Q24 -13 60 -4M-10 -4Q24 -7 50 -1", tone(c, -.5), 2.4, "3 5", .7);
    form("M-18 -6H-72Q-76 2 -66 2H-18Z", "#c8c870", 1, 1);
    if (gaping)
        fill("M-22 -6H-68L-50 -22Z", "#d85868");
    // The upper jaw turns about the hinge at (-20, -6) while the lower one stays put; teeth, eye
    // and nostril are drawn inside the scope so they move with it. With the mouth shut the angle
    // is 0 and the same code runs.
    WITH(turned(gaping ? 28 : 0, {-20, -6})) {
        for (const double x : range(-70, -30, 7))
            fill(path("M{} -7l2.4 6l2.4 -6z", x), WHITE, 1, INK, .4);
        form("M-14 -4L-74 -6Q-78 -18 -66 -17L-60 -14L-40 -17C-38 -32 -20 -32 -18 -19Q-10 -14 -14 -4Z", c, 3, 1);
        eye(-29, -21, 4.2, GOLD);
        fill(ell(-69, -13, 1.6), INK);
    }
}

void chameleon(Colour c) {
    tube("M22 -24C50 -26 54 4 38 6C26 6 26 -8 36 -7Q41 -5 38 -1", c, 6);
    // Crest spines point outwards from (4, -18), between radius 22 and 33. The body painted next
    // covers their roots: at the top the root is at y -40, the back at about -46 and the tip at
    // -51.
    for (const double angle : range(215, 330, 14))
        fill(lens(Point{4, -18} + polar(22, angle), Point{4, -18} + polar(33, angle), 6), ORANGE);
    WITH(formed("M-22 -24C-14 -54 24 -52 30 -22Q6 -6 -22 -24Z", c, 4, 1))
        line("M-8 -46q-4 14 0 30M4 -48q-4 16 0 34M16 -46q-4 14 0 30", tone(c, .65), 4, .8);
    tube("M-10 -22L-4 -10L-14 -1M16 -22L8 -12L16 -1", c, 4.6, .8);
    form("M-16 -20L-14 -48Q-36 -44 -46 -26Q-36 -14 -16 -20Z", c, 3, 1);
    line("M-45 -25Q-34 -21 -25 -25", ink(c), 1.2);
    ball(-29, -33, 6.4, c, .8);
    eye(-30, -33, 3, GOLD);
}

void treeFrog(Colour c) {
    WITH(formed("M-32 -32C-26 -50 20 -48 30 -8Q10 2 -10 -8Q-30 -18 -32 -32Z", c, 4, 1)) {
        fill("M-34 -29Q-8 -26 8 0H-34Z", "#f8f0c0");
        fill(dots({{2, -34}, {12, -28}, {-4, -28}}, 2.6), tone(c, -.6));
    }
    tube("M26 -8L6 -20L16 -2H4M-8 -22L-6 -10L-16 -2", c, 6.5);
    fill(dots({{2, -1}, {-2, -3}, {-18, 0}, {-22, -3}, {-12, 0}}, 2.8), ORANGE, 1, INK, .4);
    ball(-25, -42, 6.5, SCARLET, .7);
    ball(-12, -42, 8, SCARLET, .7);
    fill(ell(-13, -42, 2, 5.5) + ell(-27, -42, 1.5, 4), INK);
}

void snake(Colour c) {
    tube("M24 -6Q44 -2 48 -16", c, 5);
    // Coils are painted from the ground up, so upper ones lie over lower, and they thin from 13 to
    // 10. The last ends at (-10, -70), next to the head.
    serpent("M26 -8C10 2 -34 0 -28 -12", c, 13);
    serpent("M20 -19C8 -8 -26 -10 -20 -22", c, 12);
    serpent("M-4 -23C26 -26 14 -42 4 -50C-4 -58 0 -68 -10 -70", c, 10);
    WITH(at(-14, -70))
        snakeHead(c);
}

void treeSnake(Colour c) {
    tube("M30 0Q40 20 32 34", c, 4.5);
    // This stroke and the next meet at (-2, -10) and read as one body; keep that point equal in
    // both.
    serpent("M28 4Q26 -14 18 -8C10 4 22 24 10 24C0 22 8 -10 -2 -10", c, 9);
    serpent("M-2 -10C-14 -10 -4 24 -8 40Q-12 56 -24 48", c, 9.5);
    WITH(at(-27, 47, .9, 6))
        snakeHead(c);
}

void toucan(Colour bill) {
    form("M10 -22L30 8L18 11L2 -14Z", SOOT, 2, 1);
    tube("M-4 -14V-1h-5M4 -14V-1h-5", AZURE, 2.6, .6);
    WITH(formed("M-16 -58C-14 -76 12 -76 14 -54C26 -36 22 -12 6 -11C-16 -10 -22 -36 -16 -58Z", SOOT, 3, 1)) {
        fill(ell(-12, -48, 15, 21), SCARLET);
        // Same size as the red ellipse but 5 higher, so a red crescent shows below the yellow.
        fill(ell(-11, -53, 15, 21), linear({"#fff8c0", "#ffd830"}));
        line("M8 -46Q2 -28 16 -16", "#686088", 1.6);
    }
    WITH(formed("M-12 -70C-34 -78 -58 -68 -62 -48Q-40 -56 -14 -52Z", bill, 3, 1)) {
        spot(-62, -54, 20, 20, SCARLET, 1);
        line("M-60 -51Q-40 -64 -12 -59", ink(bill), 1.2);
        line("M-13 -72V-50", SOOT, 4);
    }
    eye(-4, -62, 4, "#88e0f0");
}

void macaw(Colour c) {
    const auto wing = [c](double shade) {
        // Longest feathers first, so shorter rows cover their roots. Length also depends on angle:
        // a reach of 60 becomes 63 at -100 degrees and about 49 near -20, which tapers the wing.
        for (const auto& [reach, colour] : Rows<double, Colour>{{60, BLUE}, {42, GOLD}, {28, c}})
            for (const double angle : range(-100, -20, 13))
                form(lens({-4, 0}, polar(reach * (.75 - angle * .003), angle), reach * .24), tone(colour, shade), 0,
                     .6);
    };
    WITH(at(-10, -4, .85, -26))
        wing(-.3);
    form(lens({10, 2}, {66, 26}, 8), BLUE, 0, .8);
    form(lens({10, 0}, {78, 16}, 9), c, 0, .8);
    form("M-38 -6C-34 -18 -20 -14 -14 -8Q10 -8 24 6Q-6 16 -24 6Q-38 6 -38 -6Z", c, 3, 1);
    wing(0);
    form("M-36 -10Q-50 -8 -45 5Q-42 -1 -35 1Z", BONE, 1, .8);
    fill(ell(-31, -5, 5), WHITE);
    eye(-31, -6, 2.4);
}

void hummingbird(Colour c) {
    form(lens({0, -4}, {14, -48}, 14, 5), tone(c, -.2), 0, .7);
    form("M12 12L36 26L26 27L28 38L8 18Z", VIOLET, 0, .8);
    line("M-22 -12L-48 -8", INK, 2);
    WITH(formed("M-24 -12C-22 -26 -4 -24 -2 -12Q14 -2 16 20C-8 16 -20 4 -24 -12Z", c, 3, 1))
        spot(-17, -3, 11, 10, PINK, 1);
    form(lens({0, -2}, {38, -36}, 16, 5), tone(c, .45), 0, .7);
    eye(-14, -15, 2.6);
}

void flamingo(bool feeding) {
    const Colour c = "#ff8898";
    tube(feeding ? "M2 -44V0M10 -44L16 -22L14 0" : "M4 -44V0M8 -44L24 -28L2 -24", "#e86078", 2.2, .6);
    tube(feeding ? "M-12 -56C-30 -76 -40 -50 -36 -24" : "M-12 -54C-34 -60 -2 -86 -10 -100Q-15 -106 -21 -101", c, 5.5);
    form("M-18 -54C-14 -74 20 -74 34 -46Q22 -48 16 -43Q-12 -36 -18 -54Z", c, 4, 1);
    form("M-4 -60Q16 -68 30 -48Q6 -44 -4 -60Z", "#f85878", 2, .6);
    // The head has to sit where the chosen neck ends: (-36, -24) when feeding, (-21, -101)
    // otherwise. Change a neck path and this placement together.
    WITH(feeding ? at(-36, -21, 1, -70) : at(-20, -100)) {
        WITH(formed("M-4 -4Q-18 -2 -15 12Q-10 4 -2 4Z", BONE, 0, .8))
            fill(ell(-16, 9, 6, 7), SOOT);
        form(ell(0, 0, 6.5, 5.6), c, 1.5, .8);
        eye(-1.5, -1, 1.9, GOLD);
    }
}

void owl(bool winking) {
    const Colour c = "#a87850";
    WITH(formed("M-22 -72L-10 -64Q0 -67 10 -64L22 -72C32 -30 22 -2 0 -2C-22 -2 -32 -30 -22 -72Z", c, 5, 1)) {
        fill(ell(0, -18, 15, 20), MUZZLE);
        line("M-8 -28l2 3l2 -3M4 -28l2 3l2 -3M-2 -20l2 3l2 -3M-9 -14l2 3l2 -3M5 -14l2 3l2 -3", c, 1.4);
        fill(ell(-10, -49, 12) + ell(10, -49, 12), BONE);
    }
    eye(-10, -49, 8, GOLD);
    winking ? line("M3 -49q7 6 14 0", INK, 2) : eye(10, -49, 8, GOLD);
    form("M-3.5 -44h7L0 -34Z", ORANGE, 0, .7);
    line("M-10 -3v4M-6 -3v4M6 -3v4M10 -3v4", ORANGE, 2.6);
}

void bat(bool flying) {
    const Colour c = "#d098b8";
    // At rest the whole bat is turned upside down about the origin, so legs drawn down to y 34
    // reach up to -34, towards a perch.
    WITH(turned(flying ? -10 : 180)) {
        if (!flying)
            line("M-4 20v14M4 20v14", SOOT, 2);
        for (const double side : {-1, 1})
            WITH(mirrored(side))
                form(flying ? "M4 -4L26 -22Q46 -18 56 2Q44 -4 38 8Q28 0 22 12Q12 6 4 14Z" : "M0 -6L17 -8Q20 14 2 27Z",
                     c, 2, 1);
        form(ell(0, 5, 8, 14), tone(c, -.3), 2, .8);
        form("M-10 -12L-12 -30L-3 -21H3L12 -30L10 -12C8 0 -8 0 -10 -12Z", tone(c, -.1), 2, .8);
        eye(-4, -13, 2.8, GOLD);
        eye(4, -13, 2.8, GOLD);
    }
}

void morpho(Colour c) {
    for (const double side : {-1, 1})
        WITH(mirrored(side)) {
            // Hind wing first, so the fore wing overlaps it. Both start at x 2, under the body,
            // which is painted last and hides the seam.
            for (const char* wing :
                 {"M2 0C30 -4 38 20 24 30C10 36 4 18 2 0Z", "M2 0C8 -30 48 -44 44 -22C42 -4 22 4 2 0Z"})
                fill(wing, radial({tone(c, .7), c, tone(c, -.2)}, {.1, .6}, .9), 1, SOOT, 3.4);
            fill(dots({{38, -27}, {36, -17}, {24, 22}}, 2.4), WHITE);
            line("M1 -14Q4 -28 11 -32", SOOT, 1.6);
        }
    fill(ell(0, 2, 3.6, 18), SOOT);
}

void dragonfly(Colour c) {
    // Wings share one root at (-14, 0), hidden by the oval painted there later. Angles of 100 and
    // 68 with both signs make the halves symmetrical.
    for (const double angle : {-100, -68, 100, 68})
        fill(lens({-14, 0}, Point{-14, 0} + polar(42, angle), 13), "#e0f8ff", .8, tone(c, -.4), 1);
    tube("M-10 0H42", c, 5, .8);
    form(ell(-14, 0, 10, 6), c, 2, .8);
    ball(-27, 0, 6.5, tone(c, -.2), .8);
}

void beetle(Colour c) {
    // Legs and horns go first so that the body plates cover their inner ends.
    for (const double side : {-1, 1})
        WITH(mirrored(side))
            line("M8 -14L22 -20L24 -32M12 0L28 0L33 10M10 12L24 22L23 36M4 -26Q14 -36 5 -44", SOOT, 3);
    form(ell(0, -24, 8, 7), SOOT, 1, .8);
    form(ell(0, -13, 14, 10), tone(c, -.3), 2, 1);
    shiny("M-17 -8H17C24 38 -24 38 -17 -8Z", c, 1);
    line("M0 -8V26", ink(c), 1.4);
}

} // namespace art::scenes::tangle
