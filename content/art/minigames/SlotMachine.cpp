// The slot-machine memory game. The cabinet lies behind the cards; the front is only what must lie over them.

#include "kit/Icons.h"
#include "kit/Props.h"
#include "kit/Ui.h"
#include "minigames/Cards.h"

namespace art {
namespace {

constexpr Colour CABINET = "#b8283a", CURTAIN = "#3a3a9a";
// A reward has the same colour on its bar and behind its cards, which is how the two are matched
// by eye. PLAIN is for cards that count on no bar.
constexpr Colour ENERGY = "#ffd040", FOOD = "#ff8a5a", EXPERIENCE = "#60b8f8", REPUTATION = "#c088f0",
                 PLAIN = "#a8dcb0";
// The gems on the pillars and the arrows at both sides share this height, so the row is moved here
// and nowhere else.
constexpr double WINNING_ROW = 212;
// The handle goes down in frames 0 to 10 and returns in the remaining five, ending at 15 where it
// began.
constexpr int LEVER_FRAMES = 16, LEVER_PULLED = 10;

// Position and length are in pixels of the whole scene; the separate bar pictures shift them to
// their own origin.
struct Bar {
    double left, length;
    Colour colour;
    void (*emblem)();
};
// The index is the number in the names of the bar pictures. The gaps between the bars, 34, 41 and
// 37 wide, hold the emblems that front draws.
constexpr std::array<Bar, 4> BARS{{{209, 194, ENERGY, icons::energy},
                                   {437, 185, FOOD, icons::food},
                                   {663, 185, EXPERIENCE, icons::experience},
                                   {885, 199, REPUTATION, icons::reputation}}};
constexpr double BAR_TOP = 687;

// Used for the paper behind the cards and for the rims before them, so the two pictures line up.
// The columns start at 225, 410, 595, 780 and 965, and with 95 between them they are centred on
// 640.
Box reelWindow(double column) {
    return {225 + 185 * column, 52, 90, 440};
}

void bulb(double x, double y) {
    spot(x, y, 17, 17, "#ffe890", .6);
    ball(x, y, 7, BRASS);
    ball(x, y, 5, "#fff8d0", 0);
}

void room() {
    // The folds are 54 wide but 52 apart; the overlap of 2 prevents gaps between them.
    for (const double x : range(-20, 1300, 52))
        fill(rect(x, 0, 54, 660), linear({tone(CURTAIN, -.6), tone(CURTAIN, .1), tone(CURTAIN, -.35)}, {1, 0}));
    ui::planking({-20, 640, 1320, 130}, "#8a4e28", 30);
    // Darkens the curtains and the floor before the lantern and the other things are drawn, so
    // that those keep their full colours.
    fill(rect(0, 0, 1280, 752), radial({{.5, SHADE, 0}, {1, SHADE, .6}}, {.5, .45}, .75));
    line("M84 0V96", IRON, 4);
    spot(84, 160, 150, 150, "#ffc060", .5);
    for (const double x : {84, 1200})
        spot(x, 712, 100, 22, INK, .6);
    WITH(outlined(.8)) {
        put(props::lantern, 84, 214, 1.2);
        put(props::barrel, 80, 694, 1.35);
        put(props::parrot, 76, 570, 1.1);
        put([] { props::coins(); }, 96, 732, 1.3);
        put(props::chest, 1202, 708, 1.15);
        put([] { props::coins(); }, 1186, 738, 1.2);
    }
}

void cabinet() {
    // Reaches down to 778, past the picture's 752, so the cabinet seems to stand lower than the
    // view shows.
    const Box body{166, 8, 950, 770};
    spot(660, 400, 620, 520, INK, .5);
    WITH(formed(rect(body, 46), CABINET, 14, 2)) {
        ui::sunburst(640, 260, 640, "#ff8060", 26, .5);
    }
    tube(rect(body.grown(-5), 42), GOLD, 9, 1.4);
    form(rect(196, 30, 888, 482, 22), "#4a1830", 5, 1.5);
    for (const double y : range(58, 560, 48))
        for (const double x : {184, 1097})
            bulb(x, y);
    for (const double column : range(0, 5))
        fill(rect(reelWindow(column).grown(3)), linear({"#8a6a58", PAPER, BONE, PAPER, "#8a6a58"}));

    ui::board({176, 568, 930, 200}, OAK, 14);
    ui::well({432, 574, 422, 28}, 13);
    form(rect(390, 612, 504, 68, 16), BRASS, 3);
    ui::well({396, 617, 492, 57}, 12);
    for (const Bar& bar : BARS)
        ui::well({bar.left - 3, BAR_TOP + 8, bar.length + 6, 38}, 14);
}

/// Between two reels: a gilded pillar with a lamp on the row that a spin reveals.
void pillar(double x) {
    shiny(rect(x - 27, 46, 54, 452, 8), TEAL);
    for (const double flute : {-13, 0, 13})
        line(path("M{} 84V460", x + flute), tone(TEAL, -.6), 2.5, .55);
    for (const double y : {38, 470})
        shiny(rect(x - 34, y, 68, 34, 8), GOLD);
    for (const double y : {55, 487, 130, 300, 390})
        bulb(x, y);
    ui::badge(x, WINNING_ROW, 32, GOLD);
    put([] { props::gem(RED); }, x, WINNING_ROW, .5);
}

void front() {
    for (const double column : range(0, 5)) {
        const Box window = reelWindow(column);
        tube(rect(window.grown(5), 8), GOLD, 8, 1.2);
        // The first reel has no neighbour on its left, so five reels get four pillars. The gap is
        // 95 wide and 47.5 is its middle: for the second reel 410 - 47.5 = 362.5.
        if (column > 0)
            pillar(window.x - 47.5);
    }
    for (const double side : {-1, 1})
        WITH(at(640, WINNING_ROW), mirrored(side)) {
            form("M-446 -20L-420 0L-446 20Z", GREEN, 2);
        }
    ui::plaque({380, 498, 524, 72}, PLUM);
    heading(642, 547, "The Lucky Doubloon", 33, linear({WHITE, GOLD}));
    WITH(dropped(.5, 1.5, 1), outlined(.8)) {
        put([] { props::coins(); }, 290, 566, 1.1);
        put([] { props::coins(); }, 992, 566, 1.1);
        for (const Bar& bar : BARS)
            fitted({bar.left - 33, BAR_TOP + 6, 38, 42}, bar.emblem);
    }
}

void lever(int frame) {
    // The factor 1.0 forces a division of doubles; with integers the fraction would be 0 until the
    // handle is fully down.
    const double pull = frame <= LEVER_PULLED ? 1.0 * frame / LEVER_PULLED
                                              : 1 - 1.0 * (frame - LEVER_PULLED) / (LEVER_FRAMES - 1 - LEVER_PULLED);
    // The polynomial eases the movement in and out, so the handle slows down at both ends. Frame 5
    // gives a pull of .5 and an angle of 12 + 59 = 71 degrees; frame 10 gives 130.
    const double swing = radians(12 + 118 * pull * pull * (3 - 2 * pull));
    const Point pivot{66, 230}, knob{100 + 10 * std::sin(swing), pivot.y - 186 * std::cos(swing)};
    // The knob grows by up to .3 when the handle is level, as if it swung towards the player. The
    // picture must stay wide enough for that radius of 42.9.
    const double nearness = 1 + .3 * std::sin(swing);
    WITH(outlined(.9)) {
        shiny(rect(8, 186, 30, 88, 8), BRASS);
        form(rect(34, 204, 54, 52, 16), GOLD, 5);
        tube(segment(pivot, knob), STEEL, 14, 1.2);
        ball(pivot, 15, BRASS);
        ball(knob, 33 * nearness, RED);
        WITH(at(knob, .55 * nearness)) {
            props::emblem(GOLD);
        }
    }
}

void spinSign() {
    spot(72, 48, 70, 48, "#ffe060", .8);
    ui::sunburst(72, 48, 50);
    form("M54 12H90V44H110L72 86L34 44H54Z", GOLD, 5, 1.6);
    gleam("M60 18V46");
}

// The bar sits at its scene position less glowLeft, the scene position of this picture's own left
// edge.
void barGlow(const Bar& bar, double glowLeft) {
    const Box face{bar.left - glowLeft, 10, bar.length, 34};
    WITH(glowing(4, SUN)) {
        ui::barFill(face, bar.colour);
        line(rect(face, 15), WHITE, 3);
    }
    heading(face.centre().x, 35, "Prize!", 24);
    for (const double x : {face.x + 24, face.right() - 24})
        sparkle(x, 26, 12);
}

// The order fixes the numbers of the cards: 0 to 3 food, 4 to 7 energy, 8 to 11 experience, 12 to
// 15 reputation and 16 to 23 without a reward. It differs from the order of BARS, so a card's
// number does not lead to its bar's number.
std::vector<cards::Face> faces() {
    std::vector<cards::Face> all;
    const auto add = [&](Colour glow, const Draw& suit, std::initializer_list<Draw> pictures) {
        for (const Draw& draw : pictures)
            all.push_back({draw, glow, suit});
    };
    add(FOOD, icons::food, {props::ham, props::cheese, props::bananas, props::pineapple});
    add(ENERGY, icons::energy, {[] { props::potion(); }, props::teapot, props::tankard, props::bomb});
    add(EXPERIENCE, icons::experience, {props::globe, props::compass, props::tomes, props::hourglass});
    add(REPUTATION, icons::reputation, {props::crown, props::goblet, [] { props::tricorn(); }, props::bell});
    add(PLAIN, {},
        {props::skull, props::anchor, props::parrot, props::starfish, props::boot, props::cannon, props::shell,
         props::barrel});
    return all;
}

LIBRARY("minigames_0_1_lib") {
    lib.picture("bg", 1280, 752, [] {
        room();
        cabinet();
    });
    lib.picture("fg", 1280, 752, front);
    lib.picture("spinGlow", 144, 96, spinSign);
    lib.picture("timeProgressBar", 410, 20, [] { ui::barFill({0, 0, 410, 20}, GREEN); });
    for (int i = 0; i < 4; ++i) {
        const Bar bar = BARS[i];
        lib.picture("progressBar_" + to_string(i), static_cast<int>(bar.length), 48, [=] {
            ui::barFill({0, 11, bar.length, 32}, bar.colour);
        });
        // The glow pictures are 225 wide and lie side by side from 189. Bar 1 therefore starts at
        // 437 - 414 = 23 in its picture, and the four offsets are 20, 23, 24 and 21.
        lib.picture("progressBarGlow_" + to_string(i), 225, 56, [=] { barGlow(bar, 189 + 225 * i); });
    }
    ui::addButton(lib, {"left_button_on", "left_button_off"}, 166, 80, ui::LAGOON);
    ui::addButton(lib, {"right_button_on", "right_button_off"}, 166, 80, GREEN);
    // As wide as a reel window, whose height of 440 shows five and a half cards.
    cards::list(lib, 90, 80, "#2a58b8", faces());
    lib.other("animatedObjects").sheet("lever", 160, 400, LEVER_FRAMES, 15, lever);

    Library map = lib.other("HOmapa1");
    map.picture("mgIco0_0", 105, 100, [] {
        fill(rect(0, 0, 105, 100), radial({"#48c090", "#146848"}));
        WITH(at(36, 52, 1, -14)) {
            // Called directly and not through the list, so the cards in this icon are not
            // mirrored.
            cards::cover({-27, -34, 54, 62}, ui::CRIMSON);
        }
        WITH(at(70, 48, 1, 12)) {
            cards::face({-28, -34, 56, 64}, {props::parrot, "#8ee0d0"});
        }
    });
    map.picture("mgIco1_0", 105, 100, [] {
        fill(rect(0, 0, 105, 100), radial({"#7a6ae0", "#2a2470"}));
        ui::sunburst(52, 46, 70, GOLD);
        tube("M88 56L96 22", STEEL, 4);
        ball(96, 19, 7, RED);
        form(rect(6, 14, 82, 90, 12), CABINET, 4);
        for (const double x : {13, 36, 59}) {
            fill(rect(x, 26, 22, 38, 3), linear({PAPER, WHITE, PAPER}), 1, GOLD, 2);
            fitted({x + 2, 34, 18, 22}, props::coin);
        }
        put([] { props::coins(); }, 50, 98, .8);
    });
}

} // namespace
} // namespace art
