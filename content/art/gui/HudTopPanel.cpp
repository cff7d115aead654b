// The beam of counters along the top of the screen, its slides, and the sign of the edit modes.

#include "kit/Icons.h"
#include "kit/Props.h"
#include "kit/Ui.h"

namespace art {
namespace {

constexpr int WIDTH = 1280;
// The beam is 56 high in a picture of 66, and the ten rows left under it hold its shadow.
constexpr double BEAM_HEIGHT = 56;
// The wells in the beam and the loose bar pictures both take this size, so a bar covers its well
// exactly.
constexpr int BAR_WIDTH = 167, BAR_HEIGHT = 33;
constexpr double BAR_Y = 10.5;

// One counter: the left edge of its well, the box its icon is fitted into, and the function that
// draws the icon.
struct Gauge {
    double wellX;
    Box iconBox;
    void (*icon)();
};

// Each icon box starts left of its well and reaches into it: energy spans x 104 to 150 over a well
// that begins at 121.
const Gauge GAUGES[] = {{121, {104, 1, 46, 56}, icons::energy},     {320, {296, 3, 52, 52}, icons::food},
                        {517, {493, 2, 60, 58}, icons::experience}, {714, {693, 2, 52, 54}, icons::reputation},
                        {912, {894, 3, 52, 52}, icons::gold},       {1106, {1088, 5, 52, 48}, icons::guinea}};

// The beam and the rims are separate pictures, and they line up only because both take their wells
// from here.
Box wellOf(const Gauge& gauge) {
    return {gauge.wellX, BAR_Y, BAR_WIDTH, BAR_HEIGHT};
}

void beam() {
    // The shadow goes down first, from y 54 to the picture's foot at 66, and the board then hides
    // its top two rows.
    fill(rect(0, BEAM_HEIGHT - 2, WIDTH, 12), linear({{0, SHADE, .5}, {1, SHADE, 0}}));
    // The board overruns the picture by 12 on both sides and 6 above, so only its lower edge, at y
    // 56, is seen.
    ui::board({-12, -6, WIDTH + 24, BEAM_HEIGHT + 6}, WOOD, 4);
    fill(rect(0, 0, WIDTH, 8), linear({{0, SHADE, .3}, {1, SHADE, 0}}));
    rope({{-8, BEAM_HEIGHT - 2}, {WIDTH / 2, BEAM_HEIGHT - 1.8}, {WIDTH + 8, BEAM_HEIGHT - 2}}, 6);
    for (const Gauge& gauge : GAUGES)
        ui::well(wellOf(gauge), 11);
}

void rimsAndIcons() {
    // All the rims come before the icons, so that an icon lies over the rim it crosses.
    for (const Gauge& gauge : GAUGES)
        tube(rect(wellOf(gauge), 11), BRASS, 2.6, .9);
    WITH(dropped(1, 2.5, 1.6, .6), outlined(1.1)) {
        for (const Gauge& gauge : GAUGES)
            fitted(gauge.iconBox, gauge.icon);
    }
}

/// A deckhand's head, about 60 across, round the origin.
void sailor(Colour scarf, Colour skin, bool cheerful) {
    WITH(formed("M-30 52Q-30 24 0 22Q30 24 30 52Z", BONE, 4)) {
        for (const double y : {31, 42})
            line(path("M-32 {}q32 7 64 0", y), scarf, 5.5);
    }
    // The ears are drawn before the head, which covers their inner halves.
    for (const double side : {-1, 1})
        form(ell(25 * side, 5, 5.5, 7), skin, 2);
    hoop(27, 15, 4, GOLD, 2);
    form("M-24 -8Q-26 28 0 29Q26 28 24 -8Q0 -30 -24 -8Z", skin, 4);
    // Both tails of the scarf spring from one point at the temple, and the scarf drawn next hides
    // their roots.
    for (const double angle : {150, 195})
        form(lens({-23, -11}, Point{-23, -11} + polar(19, angle), 9, 2), scarf, 2);
    WITH(formed("M-26 -4Q-28 -32 0 -32Q28 -32 26 -4Q2 -15 -26 -4Z", scarf, 4)) {
        fill(dots({{-14, -19}, {-2, -25}, {12, -21}, {2, -15}, {20, -13}}, 2.2), BONE);
    }
    // One eye, cheek and brow are drawn at positive x and mirrored for the other side.
    for (const double side : {-1, 1}) {
        WITH(mirrored(side)) {
            spot(15, 13, 7, 5, RED, cheerful ? .45 : .15);
            fill(ell(9.5, 3, 5, 5.6), WHITE, 1, ink(skin), .8);
            fill(ell(9, 3.6, 2.9, 3.4), INK);
            line(cheerful ? "M5 -5q5 -3.5 10 0" : "M4 -7q4 4 11 4", OAK, 2.4);
        }
        // The glints stay outside the mirroring, so that both sit left of their pupils, as under
        // one light: x is 8 for the right eye and -10 for the left.
        fill(ell(9 * side - 1, 2.2, 1.1), WHITE);
    }
    if (cheerful) {
        WITH(formed("M-11 16Q0 19 11 16Q8 26 0 26Q-8 26 -11 16Z", "#8a2a2a", 0, 1)) {
            fill(rect(-11, 15, 22, 5), WHITE);
        }
    } else {
        line("M-7 23q7 -7 14 0", ink(skin), 2.4);
    }
    form(ell(0, 11, 5.2, 4.2), mix(skin, RED, .25), 2, .9);
}

/// The face in the corner: alone while the crew is too small to sail, and glum while it is hungry.
void crew(bool enough, bool fed) {
    // Hunger is tested first, so a hungry crew gets the same ground colour whether or not it is
    // large enough.
    ui::medallion(52, 52, 52, !fed ? "#e8703a" : enough ? "#58c040" : "#2fb0c0");
    WITH(clipped(ell(52, 51, 37.5)), outlined(.7)) {
        // The two mates go in before the middle sailor, who overlaps them. Alone, that sailor is
        // larger, .9 against .74, and stands 8 higher.
        if (enough) {
            put([=] { sailor(BLUE, "#c98a58", fed); }, 28, 44, .6, -12);
            put([=] { sailor(PLUM, SKIN, fed); }, 76, 44, .6, 12);
        }
        put([=] { sailor(RED, SKIN, fed); }, 52, enough ? 59 : 51, enough ? .74 : .9);
    }
    if (enough && fed)
        return;
    // The badge is drawn after the clip has ended, so it can overhang the ring. Food takes
    // precedence over the plus when the crew is both small and hungry.
    WITH(dropped(1, 2, 1.2)) {
        ui::pip(84, 84, 17, fed ? TEAL : BONE);
        if (fed)
            ui::glyph(ui::Glyph::PLUS, 84, 83, 17, TEAL);
        else
            fitted({71, 71, 26, 26}, icons::food);
    }
}

void offerButton() {
    // The ropes enter from above the picture and end at y 14, behind the button whose top is at 5.
    for (const double x : {30, 140})
        rope({{x, -6}, {x + .2, 14}}, 6);
    ui::button({2, 5, 166, 61}, GREEN);
}

void hangingSign() {
    WITH(dropped(2, 4, 3, .45)) {
        for (const double x : {90, 490})
            rope({{x, -8}, {x + 1, 40}, {x, 86}}, 8);
        // The board covers the rope ends, which reach y 86, ten below its top edge. The hoops come
        // last, at the same x as the ropes.
        ui::board({8, 76, 564, 68}, WOOD, 16);
        ui::well({30, 87, 520, 48}, 12);
        for (const double x : {19, 561})
            ui::nail(x, 110, 5);
        for (const double x : {90, 490})
            hoop(x, 76, 7, IRON, 4);
    }
}

LIBRARY("gui") {
    lib.picture("hud_top_bg", WIDTH, 66, beam);
    lib.picture("hud_top_panel", WIDTH, 66, rimsAndIcons);
    lib.picture("hud_top_btn_add", 170, 66, offerButton);
    lib.picture("hud_top_info", 170, 32, [] { ui::card({0, 0, 170, 32}, PAPER, 9); });
    lib.picture("hud_top_plus", 24, 25, [] {
        ui::roundButton(12, 12, 11.5);
        ui::glyph(ui::Glyph::PLUS, 12, 11, 11);
    });
    lib.picture("hud_wood_beam_bg", 584, 154, hangingSign);

    // The state packs two flags: 2 and up means enough crew, odd means fed. So 0 is small and
    // hungry, 1 small and fed, 2 enough but hungry, 3 enough and fed.
    for (int state = 0; state < 4; ++state)
        lib.picture("hud_top_ico_" + to_string(state), 104, 106, [=] { crew(state >= 2, state % 2 == 1); });

    const std::pair<const char*, Colour> bars[] = {{"barBlue", "#2a9cf0"},
                                                   {"barFullEnergy", "#7cf0ff"},
                                                   {"barGreen", "#58b820"},
                                                   {"barFullFood", "#c4ff50"},
                                                   {"barYellow", "#ffb41e"}};
    // The lambda copies the pair, so the drawing does not depend on this local array.
    for (const auto& bar : bars)
        lib.picture(bar.first, BAR_WIDTH, BAR_HEIGHT, [=] {
            // An inset of 1.5 on every side leaves a fill of 164 by 30.
            ui::barFill({1.5, 1.5, BAR_WIDTH - 3, BAR_HEIGHT - 3}, bar.second);
        });
}

} // namespace
} // namespace art
