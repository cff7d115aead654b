// Biscuit: the huge, gentle cook.

#include "kit/portraits/Features.h"

namespace art::portraits {
namespace {

constexpr Colour BROWN = "#a8663c", WHISKERS = "#33222c", LINEN = "#f8f4ec";

void body() {
    WITH(formed("M-158 250C-166 130 -140 66 -64 48H68C140 66 166 130 158 250Z", LINEN, 16, 2)) {
        // Each stripe bows upward over the belly: for y 72 it starts at 92, passes the middle at
        // 69 and ends at 92. The ends at ±170 lie outside the body, so no stripe stops short of
        // the side.
        for (const double y : range(72, 260, 32))
            line(path("M-170 {}Q0 {} 170 {}", y + 20, y - 26, y + 20), BLUE, 14);
        folds(BLUE, {{-120, 150}, {-116, 250}, {120, 150}, {116, 250}}, 7);
    }
    // The straps run down to 160, past the top of the apron at about 146, which is drawn next and
    // hides their ends.
    tube("M-70 60L-66 160M72 60L68 160", LINEN, 15, 1.2, BUTT);
    WITH(formed("M-82 146Q0 156 84 146L100 250H-98Z", LINEN, 10, 1.6)) {
        fill(rounded(ring(44, 196, 15, 11, 9, .45)) + ell(62, 214, 4), "#e89040", .6);
    }
    form("M-72 52Q0 40 76 52Q60 116 4 118Q-56 116 -72 52Z", RED, 7, 1.5);
    form(lens({6, 116}, {-26, 160}, 22, 4) + lens({6, 116}, {42, 154}, 20, -4), RED, 4, 1.4);
    // The knot goes on last, over the point (6, 116) where both tails begin.
    form(ell(6, 116, 13, 12), RED, 4, 1.4);
}

void toque() {
    WITH(at(-6, -94, 1, -10)) {
        WITH(formed("M-42 -18C-84 -24 -78 -78 -40 -74C-36 -110 20 -114 30 -80C72 -92 88 -28 42 -18Z", LINEN, 10, 1.6)) {
            folds("#c8c4d8", {{-40, -72}, {-26, -20}, {30, -78}, {20, -20}, {-4, -60}, {-3, -20}});
        }
        // The band follows the crown and covers its lower edge.
        WITH(formed("M-44 -26Q0 -36 44 -26L48 12Q0 -2 -48 12Z", LINEN, 4, 1.6)) {
            line("M-48 2Q0 -11 48 2", RED, 4);
        }
    }
}

void head() {
    // The head is turned a little, with its eyes centred on x 5, so only this ear shows. It
    // precedes the face, which overlaps it.
    ear(-72, -14, BROWN);
    hoop(-75, 14, 10, GOLD, 4.5);
    WITH(face("M-58 -56C-52 -116 56 -116 62 -56C64 -36 70 -26 80 -6C100 44 66 94 6 94C-56 94 -92 46 -76 -4C-68 -26 -60 "
              "-36 -58 -56Z",
              BROWN, 8, -88)) {
        crease("M-34 74Q8 94 48 72", BROWN, 2.2);
        spot(8, 66, 18, 8, tone(BROWN, .6), .6);
    }
    eyes({.skin = BROWN, .iris = "#8a5020", .left = {-22, -30}, .right = {32, -30}, .size = .88, .smile = .75});
    fill(taper({{-8, -62}, {-26, -61}, {-42, -50}}, 11, 6) + taper({{20, -62}, {36, -61}, {49, -51}}, 10, 6), WHISKERS);
    crease("M-42 -17Q-26 -25 -10 -20M22 -20Q36 -25 52 -17M-44 -28l-8 -2M51 -28l7 -2", BROWN);
    mouth("M-36 22Q8 34 50 20C44 72 -26 76 -36 22Z", 42, {8, 62});
    crease("M-44 24q2 -8 10 -9M57 22q-2 -8 -9 -9", BROWN, 2.4);
    // Shifting before mirroring puts the axis at x 8, under the nose. The moustache must come
    // after the mouth, whose upper edge it covers, and before the nose, which hides the seam
    // between the halves.
    for (const double side : {-1, 1})
        WITH(at(8, 0), mirrored(side)) {
            form("M0 12C14 4 26 20 38 14Q44 10 41 3C56 16 34 36 0 25Z", WHISKERS, 2, 1);
            line("M8 15Q22 24 36 21", tone(WHISKERS, .6), 1.4, .7);
        }
    nose("M-1 -32Q-2 -16 -10 -10C-26 -6 -22 13 -8 12Q8 22 24 12C37 12 39 -6 25 -10Q17 -16 16 -32Z",
         "M-10 -10C-26 -6 -22 13 -8 12Q8 22 24 12C37 12 39 -6 25 -10", BROWN, {4, -5});
    toque();
}

void ladle() {
    WITH(at(-98, 150, 1, -7)) {
        tube("M0 60V-130", STEEL, 9, 1.4);
        form(ell(0, -152, 25, 30), STEEL, 3, 1.5);
        fill(ell(1, -152, 19, 24), radial({WHITE, STEEL, "#6c7c98"}, {.65, .65}, .75));
        form(taper({{-22, 34}, {-30, 76}, {-26, 120}}, 44, 58), BROWN, 7, 1.4);
        // The fist comes last, so that it closes over both the handle and the end of the forearm.
        put([] { fist(BROWN); }, 0, 0, 1.25);
    }
}

} // namespace

const Sitter BISCUIT_SITTER{body, head, ladle, "#a8dc60", -4};

} // namespace art::portraits
