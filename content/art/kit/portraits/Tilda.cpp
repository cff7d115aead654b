// Tilda Tarr: shipwright and quartermaster, with a mallet on her shoulder and no time to waste.

#include "kit/Icons.h"
#include "kit/portraits/Features.h"

namespace art::portraits {
namespace {

constexpr Colour TAN = "#d08a58", CURLS = "#4a2630", SCARF = "#f5b81e", SHIRT = "#f6ecd8", LEATHER = "#9a5428";

void curls(double x, double y, double rx, double ry) {
    const Points rim = ring(x, y, rx, ry, 13, .07);
    // Starting at the last point lets the loop visit the whole ring and end where it began, so the
    // outline closes with an arc like the others. For rx 84 the arcs have a radius of 23.5.
    Path mass = path("M{} {}", rim.back().x, rim.back().y);
    for (const Point p : rim)
        mass += path("A{} {} 0 0 1 {} {}", rx * .28, rx * .28, p.x, p.y);
    WITH(formed(mass + "Z", CURLS, 8, 1.5)) {
        for (const double share : {.35, .68, .95})
            for (const Point p : ring(x, y, rx * share, ry * share, static_cast<int>(15 * share), .12))
                line(path("M{} {}c-3 -12 14 -15 14 -4q0 5 -5 5", p.x - 7, p.y + 4),
                     tone(CURLS, p.x + p.y < x + y ? .6 : .25), 2.4, .8);
    }
}

void body() {
    // The mass of hair behind the head belongs to the body, because it has to lie under the shirt
    // and neck as well as the face.
    curls(-12, -14, 84, 78);
    WITH(formed("M-122 250C-130 160 -112 108 -44 90H48C112 106 126 160 120 250Z", SHIRT, 14, 2)) {
        folds(SHIRT, {{-88, 150}, {-84, 250}, {88, 150}, {86, 250}, {-104, 140}, {-80, 170}}, 6);
    }
    neck(22, 150, TAN);
    for (const double side : {-1, 1}) {
        WITH(mirrored(side)) {
            form("M25 80L56 98L44 130L30 120L2 148Q22 112 25 80Z", SHIRT, 3, 1.3);
            tube("M64 100L52 168", LEATHER, 15, 1.2, BUTT);
        }
    }
    WITH(formed("M-66 154Q0 166 66 154L80 250H-80Z", LEATHER, 8, 1.6)) {
        dashed("M-70 250L-59 163Q0 174 59 163L70 250", PINE, 1.6, "5 4");
        // The tools come before the pocket, which starts at y 202 and hides their lower 18. The 24
        // above that remain in sight.
        tube("M8 220L14 178", "#f0d060", 10, 1, BUTT);
        tube("M-14 220L-18 184", RED, 7);
        form("M-34 202H34V240Q0 254 -34 240Z", tone(LEATHER, .2), 4);
    }
    // The brass buttons cover the places where the straps end on the apron.
    for (const double x : {-52, 52})
        ball(x, 164, 7, BRASS);
}

void scarf() {
    // The hair on top comes before the scarf, which then binds its lower part.
    curls(-14, -124, 58, 44);
    // Both tails start at 46 -102, and the knot is painted last to cover that point. The dark
    // crease runs .7 of the way to the tip, for the first tail to about 86.6 -124.4.
    for (const Point tip : Points{{104, -134}, {50, -162}})
        WITH(formed(lens({46, -102}, tip, 30, 6), SCARF, 4, 1.4)) {
            fill(lens({46, -102}, lerp({46, -102}, tip, .7), 5, 4), tone(SCARF, -.5), .7);
        }
    WITH(formed("M-66 -36C-84 -84 -44 -116 4 -116C44 -116 70 -90 60 -52C44 -84 -30 -92 -66 -36Z", SCARF, 6, 1.6)) {
        line("M-72 -58C-44 -104 36 -104 66 -74", RED, 5);
        dashed("M-70 -76C-40 -114 30 -114 62 -90", BONE, 4, ".1 11");
    }
    form(rounded(ring(48, -102, 13, 12, 7, .1)), SCARF, 4, 1.4);
}

void head() {
    ear(-58, -8, TAN);
    hoop(-60, 24, 14, GOLD, 4.5);
    WITH(face("M-54 -60C-44 -104 50 -104 58 -56C60 -36 58 -24 61 -4C60 30 38 58 14 66C-14 66 -52 40 -56 -4Z", TAN, 8,
              -70)) {
        fill(dots({{-34, 2}, {-26, 6}, {-38, 10}, {-20, 0}, {-29, 13}, {40, 3}, {47, 7}, {38, 10}}, 1.4),
             tone(TAN, -.6), .7);
    }
    // With lid at .3 the edge comes down to -10.5, and the lashes start 3 below it at -7.5.
    eyes({.skin = TAN,
          .iris = "#3c9a4c",
          .left = {-22, -22},
          .right = {33, -22},
          .size = 1.05,
          .lid = .3,
          .smile = .2,
          .lashes = true});
    fill(taper({{-6, -50}, {-26, -54}, {-43, -45}}, 7, 2.5) + taper({{18, -50}, {36, -61}, {52, -53}}, 6.5, 2.5),
         CURLS);
    nose("M4 -24Q2 -4 -3 4Q-4 13 5 12Q12 17 19 11Q25 6 19 -1Q13 -10 13 -24Z", "M-2 5Q-4 13 5 12Q12 17 19 11Q25 6 19 -1",
         TAN, {10, 3});
    // The lips are slightly larger than the mouth opening painted over them, so a rim of red is
    // left around it.
    form("M-18 29Q0 27 7 25L12 27L17 24Q28 23 39 20C34 54 -4 60 -18 29Z", "#c04444", 2, .8);
    mouth("M-16 30Q12 34 37 22C30 45 0 50 -16 30Z", 40, {12, 54});
    gleam("M4 48Q12 49 18 47", 2, .45);
    crease("M37 16q6 2 6 8M-21 26q-2 3 0 6", TAN);
    scarf();
    // The loose lock follows the scarf, so that it falls out over the cloth. The pencil comes
    // after both.
    form(taper({{-6, -82}, {-26, -70}, {-44, -56}, {-52, -36}, {-48, -22}}, 14, 2), CURLS, 2, 1);
    WITH(at(-66, -32, 1, -32)) {
        form("M-30 -4H18V4H-30Z", RED, 1.5, 1);
        form("M-30 -4L-43 0L-30 4Z", PINE, 0, 1);
        fill("M-38 -1.6L-43 0L-38 1.6Z", INK);
    }
}

// The handle, forearm and fist are painted in that order, so the fingers close over the handle.
// Fist and mallet share an angle of 13 degrees and have to be turned together.
void mallet() {
    WITH(at(78, 150, 1.3, 13)) {
        icons::hammer(1);
    }
    form(taper({{92, 174}, {100, 214}, {106, 256}}, 34, 46), TAN, 6, 1.4);
    WITH(at(79, 146, .95, 13), mirrored()) {
        fist(TAN);
    }
}

} // namespace

// The mallet is the front layer, so it is painted after the head and may pass in front of her
// hair.
const Sitter TILDA_SITTER{body, head, mallet, "#70d8d0", 5};

} // namespace art::portraits
