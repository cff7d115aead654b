// Mother Brine: the old lighthouse keeper. The crystal at her throat is a hint.

#include "kit/Props.h"
#include "kit/portraits/Features.h"

namespace art::portraits {
namespace {

constexpr Colour WEATHERED = "#e8ac84", SNOW = "#e8ecf4", OILSKIN = "#f8c028", SHAWL = "#7a3c94";

void body() {
    WITH(formed("M-122 250C-134 150 -116 88 -46 66H50C116 88 134 150 122 250Z", "#27506c", 14, 2)) {
        // Ribs of the jersey, from -40 to 44 and so centred on x 2, like the shawl and the
        // crystal.
        for (const double x : range(-40, 50, 14))
            line(path("M{} 90V250", x), "#183850", 2, .7);
    }
    form("M-40 50H44L46 96Q2 116 -42 96Z", "#35688a", 5, 1.4);
    // The shift puts the mirror axis at x 2. Each half reaches a little past it, so the one drawn
    // second, for -1, lies on top where they cross.
    for (const double side : {1, -1}) {
        WITH(at(2, 0), mirrored(side)) {
            // The fringe hangs from a line close to the hem, each thread 20 down and 2 outward. It
            // is drawn before the shawl, which covers the upper ends.
            for (const double t : steps(12))
                tube(segment(lerp({4, 228}, {128, 176}, t), lerp({4, 228}, {128, 176}, t) + Point{2, 20}), GOLD, 3.5,
                     .7);
            WITH(formed("M42 62C100 76 130 120 130 180Q70 216 -6 232Q4 170 30 130Q46 100 42 62Z", SHAWL, 9, 1.6)) {
                folds(SHAWL, {{64, 92}, {24, 196}, {94, 112}, {56, 190}});
                line("M132 166Q70 202 -4 218", "#58d0c8", 5);
                dashed("M130 154Q70 190 0 204", BONE, 4, ".1 11");
            }
        }
    }
    line("M-26 98L2 128L30 98", GOLD, 2.2);
    // The glow has to lie beneath the crystal, whose right half is then darkened to give it two
    // facets.
    spot(2, 146, 34, 38, "#a8f0ff", .8);
    form("M2 124L14 138L2 172L-10 138Z", "#dff6ff", 0, 1.2);
    fill("M2 124L14 138L2 172Z", "#7fb8e8", .8);
    sparkle(-4, 136, 11);
}

void souwester() {
    WITH(formed("M-62 -84C-66 -170 62 -172 64 -90Z", OILSKIN, 10, 1.8)) {
        dashed("M2 -152Q-24 -130 -26 -90M2 -152Q30 -132 34 -92", tone(OILSKIN, -.6), 1.5, "4 4");
        gleam("M-46 -116Q-40 -136 -22 -144", 5, .6);
    }
    // The brim follows the crown and covers its lower edge.
    WITH(formed("M-112 -24C-100 -80 -50 -116 10 -116C56 -116 90 -96 102 -56Q84 -52 62 -66Q0 -100 -60 -56Q-84 -26 -112 "
                "-24Z",
                OILSKIN, 6, 1.8)) {
        dashed("M-102 -36C-86 -78 -44 -106 10 -106C50 -106 80 -92 92 -64", tone(OILSKIN, -.6), 1.5, "4 4");
    }
    put(props::starfish, -58, -84, .42, -14);
}

void head() {
    // The hat is drawn in two parts. This dark underside of the brim goes behind hair and face,
    // and souwester() at the end lays the rest over them, so that the head sits inside it.
    form("M-110 -26C-90 -110 80 -120 100 -58Q88 -8 50 6H-50Q-90 4 -110 -26Z", tone(OILSKIN, -.6), 6, 1.6);
    hair("M-60 -70C-86 -40 -84 10 -62 40H54C76 14 80 -40 60 -74Z", SNOW, {0, -110});
    ear(-58, 0, WEATHERED);
    ball(-58, 24, 6, "#f5ecf0");
    WITH(face("M-52 -56C-46 -104 52 -104 57 -56C58 -34 58 -22 63 0C64 26 48 42 38 52C34 74 -6 76 -16 58C-40 48 -58 26 "
              "-56 -2Z",
              WEATHERED, 8, -70)) {
        crease("M-18 -60Q6 -66 30 -60M-42 -22l-9 -5M-42 -17l-10 1M-40 -12l-7 6M51 -22l7 -4M51 -16l8 2M-36 -8Q-24 -3 "
               "-12 -9M24 -9Q35 -4 45 -9",
               WEATHERED, 1.5);
        crease("M-8 8Q-26 18 -26 38M30 8Q46 16 44 34M0 55Q12 50 24 54", WEATHERED);
        spot(10, 61, 12, 6, tone(WEATHERED, .7), .7);
    }
    // Two locks part at (6, -86) and fall over the edges of the face, while the mass of hair drawn
    // earlier stays behind it.
    hair("M6 -86Q-8 -58 -44 -48Q-54 -34 -56 -14C-76 -50 -56 -88 6 -86Z", SNOW, {20, -100});
    hair("M6 -86Q22 -62 50 -52Q58 -40 60 -24C74 -56 56 -88 6 -86Z", SNOW, {-10, -100});
    eyes({.skin = WEATHERED,
          .iris = "#2cb4b0",
          .left = {-22, -21},
          .right = {33, -21},
          .size = .95,
          .lid = .3,
          .smile = .6,
          .lashes = true});
    form(taper({{-6, -44}, {-22, -48}, {-38, -41}}, 7, 3) + taper({{20, -45}, {34, -51}, {48, -44}}, 7, 3), SNOW, 1,
         .8);
    fill("M-12 33Q12 40 34 29Q28 46 11 46Q-4 45 -12 33Z", "#cc6860");
    line("M-18 29Q8 46 38 26", "#7a2c28", 2.6);
    nose("M3 -26Q3 -8 -4 2C-10 14 2 16 5 15Q16 24 26 14C34 6 20 -4 14 -26Z",
         "M-4 3C-10 14 2 16 5 15Q16 24 26 14C32 7 24 0 19 -10", WEATHERED, {15, 6});
    souwester();
}

void braidAndLamp() {
    const Points plait = spline({{-60, 44}, {-72, 90}, {-68, 140}, {-58, 180}}, 15);
    // The tuft comes first, so that the lowest strands and then the tie cover its top.
    hair("M-66 180Q-80 206 -60 226Q-40 206 -50 178Z", SNOW, {-58, 150}, 2);
    // Runs from the tail up to the neck, so that each strand overlaps the one below it. It stops
    // at 1 because a strand joins a point to the one before. Odd and even strands lean to opposite
    // sides, and the width shrinks downward, from 20.5 at i = 1 to 16 at i = 10.
    for (int i = static_cast<int>(plait.size()) - 1; i > 0; --i) {
        const double side = i % 2 ? 1 : -1;
        form(lens(plait[i - 1] + Point{side * 14, -10}, plait[i] + Point{-side * 6, 8}, 21 - i * .5), SNOW, 3, .9);
    }
    tube("M-68 185L-48 181", TEAL, 7);
    // The lamp's light goes down first, then the sleeve and the lantern, and last the fist that
    // holds it.
    spot(72, 170, 52, 66, "#ffd070", .55);
    form(taper({{112, 110}, {122, 170}, {108, 260}}, 32, 48), "#27506c", 7, 1.5);
    put(props::lantern, 76, 216, 1.1, 2);
    WITH(at(84, 104, .72, -62), mirrored()) {
        fist(WEATHERED);
    }
}

} // namespace

const Sitter BRINE_SITTER{body, head, braidAndLamp, "#6888d8", 3};

} // namespace art::portraits
