// Pip: the cabin kid, never without the parrot.

#include "kit/Props.h"
#include "kit/portraits/Features.h"

namespace art::portraits {
namespace {

constexpr Colour FAIR = "#f8bc90", FLAXEN = "#f0b038", WOOL = "#2f6cc8", VEST = "#7a8c34";

void body() {
    WITH(formed("M-96 250C-106 160 -96 112 -34 90H38C100 108 110 160 98 250Z", BONE, 12, 2)) {
        // Stripes sag in the middle by half the 20 that their control point is lowered: the one at
        // 116 passes through 126. They come before the waistcoat, which covers their outer parts.
        for (const double y : range(116, 260, 26))
            line(path("M-120 {}Q0 {} 120 {}", y, y + 20, y), RED, 11);
        for (const double side : {-1, 1})
            WITH(at(2, 0), mirrored(side)) {
                form("M34 86L70 100Q60 170 76 250H30Q24 160 34 86Z", VEST, 6, 1.4);
            }
        form(rect(-62, 176, 24, 24, 3), "#d89848", 2);
        dashed(rect(-62, 176, 24, 24, 3), INK, 4, "1 5", 1, BUTT);
    }
    // The neck widens to 41 either side and runs down to a point at y 160. The clip cuts it off
    // along the neckline, and the white collar is then laid over that cut.
    WITH(clipped("M-36 0V92Q2 126 40 92V0Z")) {
        neck(19, 160, FAIR);
    }
    tube("M-33 92Q2 124 37 92", BONE, 6);
    line("M-22 100L2 146L26 100", OAK, 2);
    put(props::shell, 2, 142, .5, 180);
}

void stockingCap() {
    // The hanging part of the cap comes first, then the bobble on its tip, and last the ribbed
    // cuff, which covers the lower edge.
    WITH(formed("M64 -72C66 -140 -10 -166 -66 -138C-104 -118 -116 -80 -112 -44Q-92 -56 -80 -84L-66 -56Z", WOOL, 10,
                1.8)) {
        line("M-50 -156Q-30 -126 -60 -84M-104 -120Q-84 -112 -78 -92M4 -160Q24 -130 4 -92", BONE, 13, .9);
        folds(WOOL, {{-66, -116}, {-82, -80}});
    }
    form(rounded(star(-112, -34, 20, 15, 10), .35), RED, 5, 1.4);
    WITH(formed("M-72 -44Q-80 -60 -70 -74Q-6 -118 66 -88Q74 -74 66 -60Q-4 -88 -72 -44Z", tone(WOOL, .2), 4, 1.6)) {
        for (const double x : range(-70, 70, 9))
            line(path("M{} -110l{} 70", x, -x * .06), tone(WOOL, -.5), 1.6, .6);
    }
}

// The back hair goes in before the ear and face and the fringe after the brows, so the head sits
// between two layers of hair. The cap comes last and hides the top of both.
void head() {
    hair("M-60 -64L-86 -36L-72 -36L-84 -12L-66 -16L-62 16H58L76 -14L66 -18L84 -34L70 -42L76 -62L56 -76Z",
         tone(FLAXEN, -.15), {0, -90});
    ear(-64, 2, FAIR, 1.15);
    WITH(face("M-58 -50C-54 -104 58 -104 62 -50C62 -30 62 -20 67 4C70 44 38 66 8 66C-26 66 -64 46 -62 4Z", FAIR, 16,
              -58)) {
        fill(dots({{-38, 10}, {-29, 14}, {-43, 18}, {-22, 9}, {-33, 22}, {42, 11}, {51, 14}, {45, 20}}, 1.7), "#b8602c",
             .75);
    }
    eyes({.skin = FAIR, .iris = "#a86428", .left = {-23, -14}, .right = {35, -14}, .size = 1.25, .smile = .1});
    mouth("M-20 26Q10 34 40 24C36 62 -10 66 -20 26Z", 40, {12, 56});
    // A gap in the teeth, in the same dark red as the inside of the mouth. It ends at 40.5, just
    // past the teeth's 40, so no white is left beneath it.
    fill("M11 30h8v10.5h-8z", "#6a1420");
    crease("M-26 28q1 -6 7 -7M45 25q-1 -5 -6 -6", FAIR);
    nose("M3 -8Q2 2 0 8C-1 19 22 19 21 8Q20 2 15 -8Z", "M0 9C1 19 21 19 21 8Q20 4 18 2", FAIR, {9, 7});
    fill(taper({{-8, -45}, {-24, -49}, {-40, -42}}, 6, 3) + taper({{22, -45}, {37, -49}, {51, -42}}, 6, 3), "#a8641c");
    hair("M-66 -56Q0 -104 66 -70Q68 -54 62 -44Q56 -56 46 -60L46 -52Q32 -56 24 -66Q20 -52 6 -46Q8 -56 2 -64Q-10 -54 -28 "
         "-54L-24 -62Q-46 -54 -58 -26Q-66 -38 -66 -56Z",
         FLAXEN, {10, -120});
    stockingCap();
}

// Serves as the front layer, so the bird is painted after the head and may overlap it.
void parrot() {
    WITH(at(100, 122, 1.2, 3), mirrored()) {
        props::parrot();
    }
}

} // namespace

const Sitter PIP_SITTER{body, head, parrot, "#78c8f8", -8};

} // namespace art::portraits
