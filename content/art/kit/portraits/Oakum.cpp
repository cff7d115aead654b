// Captain Oakum: retired, red-bearded and delighted to see you.

#include "kit/Props.h"
#include "kit/portraits/Features.h"

namespace art::portraits {
namespace {

constexpr Colour GINGER = "#d9621e", COAT = "#1d7f8f", FELT = "#39365a";

// The lapels, belt and neck frill are painted within the coat's scope. The epaulettes come after
// it has closed, so they can stand out beyond the shoulders.
void coat() {
    WITH(formed("M-138 250C-144 150 -128 96 -58 76H58C128 96 144 150 138 250Z", COAT, 16, 2)) {
        fill(lens({-104, 140}, {-98, 250}, 7, 6) + lens({104, 140}, {98, 250}, 7, -6), tone(COAT, -.7), .7);
        form("M-40 76H40L30 250H-30Z", "#5a3a58", 8);
        // The frills go from the lowest up, so that each hangs over the one below. They are about
        // 34 tall and 24 apart: the one at 152 starts at 132 and the one at 128 ends near 142.
        for (const double y : {176, 152, 128})
            form(path("M-14 {}H14L30 {}q-8 10 -15 2q-6 13 -15 4q-9 9 -15 -4q-7 8 -15 -2Z", y - 20, y + 14), BONE, 5, 1);
        // Here x is multiplied by s instead of the drawing being mirrored, so one list of corners
        // gives both lapels.
        for (const double s : {-1, 1}) {
            const Path lapel =
                poly({{s * 46, 72}, {s * 86, 104}, {s * 70, 128}, {s * 82, 142}, {s * 52, 254}, {s * 24, 254}});
            form(lapel, "#c22e34", 6);
            tube(lapel, GOLD, 3.5, .6);
            for (const double y : {158, 190, 222})
                ball(s * (84 - y * .19), y, 6, GOLD);
        }
        form("M-100 96L-70 84L120 236L84 250Z", "#70401f", 4);
        dashed("M-92 96L92 244M-74 90L112 236", PINE, 1.2, "4 4", .8);
        // The buckle is turned by 40 degrees to sit square on the belt, whose lower edge falls 154
        // over a run of 184, which is just under 40 degrees.
        WITH(at(50, 202, 1, 40)) {
            tube(rect(-14, -18, 28, 36, 5) + "M-14 0H6", GOLD, 5);
        }
    }
    for (const double s : {-1, 1}) {
        WITH(at(s * 106, 102, 1, s * 24)) {
            // The fringe is longest in the middle, 27.4 at x 4 against 23.8 at x 28. It goes down
            // before the oval pad, which hides its upper ends.
            for (const double x : range(-28, 34, 8))
                tube(path("M{} 4l{} {}", x, s * 7, 28 - abs(x) * .15), GOLD, 6);
            form(ell(0, 0, 36, 13), GOLD, 4);
        }
    }
}

// Works from back to front: side locks, ears and earring first, so that the face then covers their
// inner edges, and the eye, patch and brows on top of it.
void features() {
    for (const double s : {-1, 1}) {
        for (const auto& [root, tip, width] : Rows<Point, Point, double>{{{s * 50, -20}, {s * 92, 52}, 26},
                                                                         {{s * 52, -54}, {s * 98, 16}, 26},
                                                                         {{s * 56, -76}, {s * 96, -22}, 22}})
            form(lens(root, tip, width, s * 10), tone("#b84a18", jit(.08)), 3, .7);
        // The ear spans x 53 to 79, so its inner part disappears under the face painted later.
        form(ell(s * 66, -10, 13, 18), SKIN, 4);
        line(path("M{} -18q{} 4 {} 15", s * 71, -s * 8, -s * 2), "#b8603c", 2.4);
    }
    hoop(-71, 16, 11, GOLD);
    WITH(formed("M-60 -76H60C68 -30 66 20 50 50Q0 90 -50 50C-66 20 -68 -30 -60 -76Z", SKIN, 8, 1.6)) {
        for (const double x : {-38, 40})
            spot(x, 2, 27, 19, "#f0604c", .6);
        spot(0, -72, 110, 32, "#7a2c2c", .75);
        spot(-26, -26, 24, 19, "#c8704c", .5);
    }
    // This eye is built by hand because eyes() draws a pair, and the other side of this face wears
    // a patch.
    WITH(formed("M-43 -21C-41 -42 -14 -42 -11 -20Q-26 -15 -43 -21Z", "#ffffff", 0, .7, "#ffffff")) {
        fill(ell(-24, -26, 9.5), radial({"#7ae0d0", "#1c7a86"}), 1, "#10404c", 1.2);
        fill(ell(-24, -26, 5), "#181020");
        line("M-43 -21C-41 -42 -14 -42 -11 -20", SHADE, 8, .2);
        fill(ell(-27.5, -29.5, 3) + ell(-20, -22, 1.3), "#ffffff");
    }
    fill("M-47 -20C-44 -46 -12 -45 -10 -20C-15 -39 -39 -40 -43 -20Z", INK);
    line("M-41 -13Q-28 -10 -17 -13M-50 -22l-6 -3M-49 -17l-7 2", "#b8603c", 1.6, .8);
    // The strap is two lines with a gap from x 20 to 40. The patch is painted next and covers both
    // inner ends, so the strap must come first.
    line("M-22 -68L20 -38M40 -30L65 -22", "#241c30", 5);
    form("M11 -38Q28 -43 46 -34C48 -6 10 -2 11 -38Z", "#342c44", 4);
    gleam("M17 -33Q24 -36 31 -35", 2.2, .4);
    form("M-8 -45C-18 -62 -44 -66 -58 -42L-50 -45L-52 -39C-38 -52 -22 -48 -8 -45Z", GINGER, 2, 1);
    form("M8 -42C20 -52 40 -60 58 -44L50 -44L53 -39C38 -46 24 -43 8 -42Z", GINGER, 2, 1);
}

// Goes over the lower face from features(), and builds up in layers: beard, mouth, locks,
// moustache and last the nose, which hides where the two halves of the moustache meet.
void beard() {
    const Path outline =
        "M-63 -6Q-54 16 -36 16H36Q54 16 63 -6C76 20 78 44 70 62L76 66Q66 90 50 100L54 108Q36 124 20 128Q10 144 -4 "
        "150Q-4 138 -18 130Q-40 124 -54 108L-48 102Q-68 90 -76 68L-69 62C-78 44 -76 20 -63 -6Z";
    spot(8, 124, 84, 44, SHADE, .5);
    WITH(formed(outline, GINGER, 11, 1.6)) {
        for (int i = 0; i < 70; ++i) {
            const double x = jit(70), y = rnd(10, 112);
            // Strands spread near the top and draw together towards the point of the beard. From x
            // 50 a strand ends at x 55.2 when y is 10, but at x 32 when y is 112. The bend takes
            // its sign from x, so both sides curve symmetrically.
            fill(lens({x, y}, {x * (1.15 - y / 220), y + 34}, 3, -x * .1), tone(GINGER, pick({-.5, .4})), .55);
        }
    }
    spot(2, 44, 70, 30, tone(GINGER, -.8), .8);
    WITH(formed("M-32 30Q0 40 35 26C30 72 -24 76 -32 30Z", "#6a1420", 0, 1.6)) {
        fill(ell(2, 66, 18, 11), "#e8606a");
        fill("M-32 28H35L31 43Q0 54 -29 45Z", "#fffaf0");
        // The gold tooth goes over the white row but under the dividing lines, two of which, at x
        // 9 and 20, form its sides.
        fill("M9 34H20V46L9 48.5Z", GOLD);
        line("M-15 36V48M-3 36V49M9 36V48M20 34V46", "#b09880", 1);
    }
    for (const auto& [x, y] : Points{{-50, 52}, {52, 50}, {-32, 72}, {34, 70}, {-12, 88}, {14, 86}}) {
        // The heavy locks lean towards the middle as they fall: one that starts at x -50 ends at x
        // -36, 44 lower. A shorter, lighter one beside it gives the relief.
        fill(lens({x, y}, {x * .72, y + 44}, 4, -x * .3), tone(GINGER, -.7), .8);
        fill(lens({x - 6, y - 2}, {x * .72 - 7, y + 30}, 3, -x * .3), tone(GINGER, .6), .7);
    }
    fill(lens({-19, 62}, {23, 59}, 7, 13), "#f09a78", 1, "#a8402a");
    for (const double s : {-1, 1}) {
        form(path("M0 10C{} 0 {} 22 {} 18Q{} 14 {} 2C{} 30 {} 50 0 30Z", s * 22, s * 36, s * 54, s * 66, s * 66, s * 84,
                  s * 44),
             tone(GINGER, .16), 5, 1.2);
        line(path("M{} 17Q{} 32 {} 24M{} 24Q{} 35 {} 32", s * 12, s * 36, s * 60, s * 12, s * 30, s * 48),
             tone(GINGER, -.45), 1.3, .7);
    }
    // The whole bulb is filled, but the outline below starts at -14 -6 and leaves out the bridge,
    // which therefore runs into the face without a hard edge.
    const Path bulb = "M-7 -24Q-8 -12 -14 -6C-27 -2 -23 15 -12 14Q1 24 14 14C25 15 28 -2 15 -6Q8 -12 7 -24";
    fill(bulb, linear({SKIN, "#f5a078", "#e0664c"}));
    line("M-14 -6C-27 -2 -23 15 -12 14Q1 24 14 14C25 15 28 -2 15 -6", "#96402a", 1.6);
    spot(-4, -1, 8, 6, "#ffffff", .7);
}

void hat() {
    // The red plume comes first, smaller and turned back, so the white one lies in front. Both
    // grow from 44 -122, a point that the crown painted next covers.
    for (const auto& [c, turn, scale] : Rows<Colour, double, double>{{RED, -30, .85}, {BONE, 0, 1}}) {
        WITH(at(44, -122, scale, turn)) {
            const Path plume = "M0 0C-6 -50 40 -86 82 -68C104 -58 108 -34 98 -14Q94 -26 88 -30Q88 -20 82 -14Q78 -28 70 "
                               "-32Q70 -20 62 -12Q60 -24 52 -26Q50 -10 38 -2Z";
            WITH(formed(plume, c, 7)) {
                line("M10 -2C18 -44 62 -72 96 -36", tone(c, -.45), 2);
                for (const auto& [x, y] : Points{{16, -22}, {28, -36}, {44, -48}, {62, -52}})
                    fill(lens({x, y}, {x + 4 + x * .16, y - 24 + x * .16}, 1.8, -4), tone(c, -.35));
            }
        }
    }
    form("M-66 -100C-70 -178 70 -178 66 -100Z", FELT, 10, 2);
    form("M-64 -84H64L65 -58Q0 -84 -65 -58Z", "#c22e34", 3);
    // An open curve along the top of the brim, used three times: closed by a lower edge for the
    // felt, shifted down 11 for the stitching, and as it stands for the gold braid.
    const Path brim = "M-134 -66C-104 -84 -92 -112 -62 -132Q0 -172 62 -132C92 -112 104 -84 134 -66";
    WITH(formed(brim + "Q104 -48 70 -62Q0 -96 -70 -62Q-104 -48 -134 -66Z", FELT, 9, 2)) {
        spot(-44, -112, 56, 30, "#8a88c0", .4);
        WITH(at(0, 11)) {
            dashed(brim, GOLD, 1.4, "5 5", .7);
        }
    }
    tube(brim, GOLD, 7);
    // The emblem is painted twice, first in a dark colour and shifted by 2 and 3, so that the
    // light one on top seems to cast a shadow.
    WITH(at(0, -110, .68)) {
        WITH(at(2, 3)) {
            props::emblem("#181428");
        }
        props::emblem(linear({"#ffffff", "#e0d0a8"}));
    }
}

// The order matters: the beard has to cover the chin, and the hat the top of the forehead and the
// ends of the side locks.
void head() {
    features();
    beard();
    hat();
}

} // namespace

// The null front means that nothing is painted over the head, and bust() tests for it before
// calling.
const Sitter OAKUM_SITTER{coat, head, nullptr, "#ffd070", -7};

} // namespace art::portraits
