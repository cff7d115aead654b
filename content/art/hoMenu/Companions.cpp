// What keeps the player company in a search: the two birds that give hints, the hourglass, the note and the combo sign.

#include "kit/Props.h"
#include "kit/Ui.h"

namespace art {
namespace {

// flying() divides a full turn by FLAP_FRAMES, hourglass() counts to SAND_FRAMES - 1, and the
// sheets below take their frame counts from the same constants. That keeps the wing beat looping
// and lets the sand run out on the last frame.
constexpr int FLAP_FRAMES = 12, SAND_FRAMES = 60;
constexpr Colour SCARLET = "#ee3a2c", PLUMAGE = "#343058", HOURGLASS_SAND = "#ffb838";

// The birds face right, with the origin in the middle of the head.

void parrotHead() {
    fill(lens({-2, -14}, {-18, -26}, 6, 3) + lens({1, -14}, {-6, -30}, 6, 3), SCARLET, 1, ink(RED), .8);
    form(ell(0, 0, 18, 17), SCARLET, 5);
    form(ell(6, -1, 9, 10), BONE, 1, 0);
    form("M12 3Q23 5 20 13Q13 15 11 9Z", "#3a3040", 0, .6);
    form("M13 -8C29 -11 35 7 25 17Q24 6 12 5Z", "#ffd878", 2, .9);
    ball(6, -3, 3.3, "#241820", 0);
}

void toucanHead() {
    form(ell(0, 0, 17, 16), PLUMAGE, 4);
    form("M2 -10Q16 -10 16 4Q16 24 2 26Q-8 14 -4 2Q-6 -8 2 -10Z", "#ffe66a", 3, .6);
    WITH(formed("M12 -12C32 -18 52 -8 54 12C42 5 26 9 13 7Q17 -3 12 -12Z", ORANGE, 3, 1)) {
        fill("M10 -16H21Q25 -3 21 10H10Z", "#8ad040");
        fill("M42 -14Q46 0 40 10L60 20V-14Z", RED);
        line("M14 0Q36 -3 52 8", ink(ORANGE), 1.1);
    }
    fill(ell(5, -3, 5.6), "#4ac8e8");
    ball(5.5, -3, 3.1, "#241820", 0);
}

void toucan() {
    for (const double x : {-24, -14})
        form(lens({-6, -20}, {x, 20}, 13), PLUMAGE, 2, 1);
    form(lens({-4, -16}, {-10, 4}, 14), RED, 2, 1);
    form("M0 -76C-24 -66 -26 -14 -4 -4C18 -6 26 -40 16 -66Z", PLUMAGE, 6);
    // The tips end at y = -18, -10 and -18, so the middle feather hangs lowest.
    for (const double x : {-24, -16, -8})
        form(lens({-6, -56}, {x, -10 - abs(x + 16)}, 12), "#4a4a88", 1.5, .6);
    put(toucanHead, 2, -68);
    tube("M-4 -5v7M1 -5v7M7 -7v9", "#58a8d8", 2.5, .6);
}

/// Looks left, into the scene, from the top of the HINT button.
void perched(const Draw& bird) {
    // The clip is outermost and in picture coordinates, so it cuts the shadow and outline too. The
    // flip is innermost, so it turns the bird about its own x = 0 before the move to (60, 104).
    WITH(clipped(rect(0, 0, 110, 112)), dropped(1, 2, 1.5), outlined(.8), at(60, 104), mirrored()) {
        bird();
    }
}

// Feathers fan out from the shoulder at the origin. Later bands are shorter and cover the roots of
// the earlier ones: at angle -96 the lengths are 54, 40 and 26. A negative lift flips the wing
// below the shoulder.
void wing(double lift, const std::array<Colour, 3>& bands) {
    WITH(scaled(1, lift)) {
        for (int band = 0; band < 3; ++band)
            for (const double angle : {-150, -132, -114, -96, -80})
                form(lens({4, 2}, polar((54 - band * 14) * (1 + (angle + 96) / 260), angle), 13 - band), bands[band],
                     1.5, .7);
    }
}

void flying(int frame, Colour body, const std::array<Colour, 3>& wings, double tail, const Draw& head) {
    const double beat = std::cos(TAU * frame / FLAP_FRAMES);
    // The lift stays at least .2 away from 0, because a wing scaled to nothing would vanish in
    // mid-beat. Frame 0 gives 1, frame 4 has a beat of -.5 and gives -.6, and frame 6 gives -1.
    const double lift = (beat < 0 ? -1 : 1) * (.2 + .8 * abs(beat));
    WITH(outlined(.8), at(78, 64 + 4 * beat, .92), mirrored()) {
        // The far wing, smaller and darker, goes in before the body and the near wing after the
        // head, so that the bird sits between them.
        WITH(at(8, -4, .85, 14), tinted(SHADE, .3)) {
            wing(lift, wings);
        }
        // The middle feather comes last, on top of its neighbours. The tips move by -4 * beat
        // against the body's 4 * beat, so the end of the tail stays almost still while the body
        // bobs.
        for (const double spread : {-7, 9, 1})
            form(lens({-14, 4}, {-tail + abs(spread), 10 + spread - 4 * beat}, 10), spread == 1 ? body : wings[0], 2,
                 .8);
        form("M-26 6C-14 -14 18 -16 28 -4C26 16 -8 20 -26 6Z", body, 5);
        tube("M-6 14l-8 5M0 15l-7 6", "#d8a850", 2.2, .6);
        put(head, 26, -8, .82);
        wing(lift, wings);
    }
}

void hourglass(int frame) {
    const double gone = frame / (SAND_FRAMES - 1.0);
    // The upper level sinks slowly at first and then faster, while the heap rises fast and then
    // slows. With half the time gone, the level is at -58.2 on its way from -68 to -40, and the
    // heap at -25.8 on its way from -6 to -34.
    const double level = lerp(-68, -40, gone * gone * .6 + gone * .4), heap = lerp(-6, -34, std::sqrt(gone));
    WITH(outlined(.7), at(36, 98, 1.1)) {
        WITH(formed("M-18 -74C-21 -50 -4 -46 -2 -40C-4 -34 -21 -30 -18 -6H18C21 -30 4 -34 2 -40C4 -46 21 -50 18 -74Z",
                    "#c4ecf4", 2, .8)) {
            // On the last frame gone is exactly 1, which leaves the upper bulb empty and ends the
            // stream.
            if (gone < 1) {
                fill(path("M-22 {}Q0 {} 22 {}V-40H-22Z", level, level + 3, level), HOURGLASS_SAND);
                line("M0 -41V-8", HOURGLASS_SAND, 1.5);
            }
            fill(path("M-24 {}Q-8 {} 0 {}Q8 {} 24 {}V0H-24Z", heap + 11, heap + 7, heap, heap + 7, heap + 11),
                 HOURGLASS_SAND);
        }
        gleam("M-13 -69Q-13 -58 -8 -53M-12 -12Q-13 -20 -10 -25", 2.2);
        tube("M-24 -74l.1 68M24 -74l.1 68", BRASS, 4);
        for (const double y : {-83, -8})
            form(rect(-30, y, 60, 10, 4), WOOD, 2);
    }
}

/// A skeleton's hand in a lace cuff, holding the hourglass from below.
void hand() {
    WITH(dropped(1, 2, 1.5), outlined(.8)) {
        tube("M33 92L32 58M44 92L44 58", BONE, 8);
        form(rounded({{20, 34}, {58, 34}, {52, 62}, {26, 62}}, .35), BONE, 3);
        for (const Points& finger : {Points{{24, 46}, {9, 34}, {9, 17}}, Points{{30, 40}, {23, 27}, {23, 13}},
                                     Points{{38, 40}, {37, 26}, {38, 11}}, Points{{46, 40}, {51, 27}, {52, 13}},
                                     Points{{53, 46}, {64, 34}, {65, 20}}}) {
            tube(segment(finger[0], finger[1]), BONE, 7.5);
            tube(segment(finger[1], finger[2]), BONE, 6.5);
            ball(finger[1], 4.6, BONE);
        }
        tube("M47 21l9 1", GOLD, 5);
        ball(52, 20, 3.4, GUINEA);
        // The outer scallops come first and the middle one last, so the overlaps are symmetrical.
        // The cuff drawn next covers their lower parts.
        for (const double x : {18, 58, 28, 48, 38})
            form(ell(x, 82 + abs(x - 38) * .15, 8, 10), WHITE, 2, .7);
        form("M10 88Q38 80 66 88L70 124H6Z", ui::CRIMSON, 5);
        tube("M11 92Q38 84 65 92", GOLD, 4);
        ball(38, 106, 5, GOLD);
    }
}

/// Its lower end is tucked behind the bar.
void note(Colour wood) {
    ui::panel({0, 0, 700, 104}, 9, wood);
}

void comboSign() {
    ui::board({0, 0, 220, 88}, WOOD, 16);
    ui::well({9, 7, 202, 70}, 13);
}

LIBRARY("hoMenu") {
    Library fdMenu = lib.other("fdMenu");
    lib.picture("hand", 74, 122, hand);
    lib.picture("bird1", 110, 112, [] { perched(props::parrot); }).alsoIn("fdMenu");
    fdMenu.picture("bird2", 110, 112, [] { perched(toucan); });
    lib.picture("ho_panel", 700, 104, [] { note(WOOD); }).alsoIn("fdMenu");
    fdMenu.picture("fd_panel", 700, 104, [] { note("#7fa048"); });

    // The bar is 196 by 64 and the well of the sign 202 by 70, a difference of 3 on each side, so
    // a change to one size affects the other.
    Picture& sign = lib.picture("combo_bg", 220, 88, comboSign);
    Picture& bar = lib.picture("combo_pb", 196, 64, [] { ui::barFill({0, 0, 196, 63}, ORANGE); });
    for (const char* library : {"fdMenu", "minigames_0_1_lib"}) {
        sign.alsoIn(library);
        bar.alsoIn(library);
    }

    Library sheets = lib.other("animatedObjects");
    sheets.sheet("klepsydra", 72, 104, SAND_FRAMES, 10, hourglass);
    sheets.sheet("ho_hint_anim", 156, 128, FLAP_FRAMES, 6, [](int frame) {
        flying(frame, SCARLET, {BLUE, GOLD, SCARLET}, 78, parrotHead);
    });
    sheets.sheet("fd_hint_anim", 156, 128, FLAP_FRAMES, 6, [](int frame) {
        flying(frame, PLUMAGE, {PLUMAGE, "#4a4a88", "#6464a8"}, 56, toucanHead);
    });
}

} // namespace
} // namespace art
