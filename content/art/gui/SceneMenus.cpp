// The bars along the bottom of the search scenes, and the window that leads into a scene.

#include "kit/Nature.h"
#include "kit/Props.h"
#include "kit/Ui.h"

namespace art {
namespace {

/// The upper part of a bar is empty: the note and the combo sign rise into it from behind.
constexpr int BAR_WIDTH = 1280, BAR_HEIGHT = 200, BAR_TOP = 86;
// Both scenes use this one button size, which has to fit the sockets below.
constexpr int BUTTON_WIDTH = 140, BUTTON_HEIGHT = 60;

void barShadow() {
    // The shade deepens from nothing at y 70 to half strength at 94. The bar is painted afterwards
    // and hides the lower part, so the shadow seems to rise from behind its edge.
    fill(rect(0, BAR_TOP - 16, BAR_WIDTH, 24), linear({{0, SHADE, 0}, {1, SHADE, .5}}));
}

void buttonSockets() {
    // A socket of 152 by 72 leaves 6 on every side of a button. The left one starts at 54, 106, so
    // its button belongs at 60, 112.
    for (const double x : {130, 1140})
        ui::well({x - 76, 106, 152, 72}, 24);
}

// The ground of both the name bar and the story bar, painted from back to front: shadow, planks,
// rails, posts, then sockets.
void timberBar() {
    barShadow();
    ui::planking({-10, BAR_TOP + 4, BAR_WIDTH + 20, 116}, OAK, 38);
    ui::board({-12, BAR_TOP - 2, BAR_WIDTH + 24, 17}, WOOD, 3);
    ui::board({-12, 188, BAR_WIDTH + 24, 17}, WOOD, 3);
    // The posts leave x 240 to 1034 free between them, and the parchments of both bars are cut to
    // fit that gap.
    for (const double x : {228, 1046}) {
        ui::board({x - 12, BAR_TOP - 8, 24, 130}, "#a8622e", 6);
        // Four turns of rope, 9 apart and 8 thick, lash each post.
        for (const double y : {128, 137, 146, 155})
            rope({{x - 13, y - 2}, {x, y + 2}, {x + 13, y - 1}}, 8);
        ui::nail(x, BAR_TOP + 6, 5);
    }
    ui::nail(22, 142, 7);
    buttonSockets();
}

void nameBar() {
    timberBar();
    ui::parchment({246, 93, 786, 103});
    // Two dashed lines part the parchment into three fields of nearly equal width, 266, 256 and
    // 264, each line with a diamond at half height.
    for (const double x : {512, 768}) {
        dashed(path("M{} 110V180", x), "#a8703a", 1.6, "5 6", .7);
        fill(poly({{x, 138}, {x + 5, 144}, {x, 150}, {x - 5, 144}}), "#a8703a");
    }
}

/// The markers of the differences lie in the tray, from x 325 and y 100 on.
void tray() {
    // The story bar and the jungle bar both use this tray. It ends at x 726, and their props stand
    // to the right of that.
    ui::well({314, 96, 412, 60}, 16);
}

void storyBar() {
    timberBar();
    ui::parchment({250, 93, 778, 103});
    tray();
    ui::divider(340, 173, 360);
    WITH(dropped(1, 2, 1.5), outlined(.7)) {
        put(props::tomes, 812, 178, .78);
        put(props::quill, 888, 180, .72);
        put(props::magnifier, 962, 144, .72, 20);
    }
}

// A cane across the whole bar, with y as its middle line. It overruns both sides so that its ends
// are not seen.
void bamboo(double y, double width) {
    tube(path("M-10 {}L1290 {}", y, y + .5), "#c8c050", width, 1.2);
    // The joints are 92 apart, each shifted a little by jit so that the spacing looks grown.
    for (const double x : range(40, BAR_WIDTH, 92))
        tube(path("M{} {}l.5 {}", x + jit(8), y - width / 2, width), "#9a9a38", 4, .8);
}

void jungleBar() {
    barShadow();
    fill(rect(0, BAR_TOP, BAR_WIDTH, 120), "#26403c");
    // The second course starts 55 further left, about half the step of 112, so its joints fall
    // between those of the first. It is also a shade darker. Stones 108 wide leave gaps of 4,
    // where the dark ground shows as mortar.
    for (const int course : {0, 1})
        for (const double x : range(-40 - course * 55, BAR_WIDTH, 112))
            form(rect(x + 2, BAR_TOP + 8 + course * 52, 108, 50, 7), tone("#6f9484", jit(.16) - course * .1), 4);
    // The grain goes over the stones but under the bamboo, tray and sockets, which are painted
    // later.
    grain(rect(0, BAR_TOP, BAR_WIDTH, 120), "#1c5030", .35, .03);
    bamboo(BAR_TOP + 4, 15);
    bamboo(196, 13);
    tray();
    buttonSockets();
    // Each piece of the key pattern is 46 wide, the same as the step, so the base lines join into
    // one.
    for (const double x : range(336, 720, 46))
        line(path("M{} 180v-15h22v10h-11v-3M{} 180h46", x, x), "#f0c860", 3, .8, BUTT);
    WITH(dropped(1, 2, 1.5), outlined(.6)) {
        for (const double x : {250, 1028})
            put([] { broadleaf(); }, x, 198, 1.5);
        put([] { fern(); }, 18, 192, 1.3);
        put([] { fern(); }, 1250, 192, 1.4);
        put(props::chart, 830, 146, .8, -6);
        put(props::compass, 922, 146, .72);
        // Naming Point in the first entry lets the compiler deduce the type of the list, so the
        // others can be bare braces.
        for (const Point p : {Point{268, 176}, {1006, 180}, {1240, 168}})
            flower(p.x, p.y, 10, "#ff6a8a");
    }
}

/// White, because the game tints it.
void spark() {
    spot(32, 32, 14, 14, WHITE, .6);
    fill("M32 5Q35 29 59 32Q35 35 32 59Q29 35 5 32Q29 29 32 5Z", WHITE);
    fill(ell(32, 32, 7), WHITE);
}

void sparkEdge() {
    spot(32, 32, 22, 22, "#ffb02e", .35);
    // This star reaches 32 from the centre where the spark reaches 27, so laid under the spark it
    // shows as a rim.
    fill("M32 0Q38.5 25.5 64 32Q38.5 38.5 32 64Q25.5 38.5 0 32Q25.5 25.5 32 0Z", "#d9700f");
}

/// The brass rod between the halves of a double picture, with its shadow on either side.
void divider() {
    fill(rect({0, 0, 24, 752}), linear({{0, SHADE, 0}, {.5, SHADE, .6}, {1, SHADE, 0}}, {1, 0}));
    // The dark rod is 9 wide and the bright one over it 6, which leaves a dark edge of 1.5 on each
    // side.
    fill(rect({7.5, 0, 9, 752}), "#4a2410");
    fill(rect({9, 0, 6, 752}), linear({{0, "#e0a02e"}, {.35, "#fff0b0"}, {1, "#b06a18"}}, {1, 0}));
    // Six knobs, at y 60, 190 and so on to 710.
    for (double y = 60; y < 752; y += 130)
        ball({12, y}, 6.5, GOLD, .8);
}

void entryWindow() {
    // The window starts 34 down to make room for the medallion, whose top is at y 1. Ribbon,
    // medallion and compass share the middle line at x 263.
    ui::window({0, 34, 526, 346}, {.footer = 52});
    ui::ribbon({113, 40, 300, 52});
    ui::medallion(263, 56, 55, "#2fb0c0");
    WITH(dropped(.5, 1.5, 1), outlined(.7)) {
        fitted({227, 20, 72, 70}, props::compass);
    }
}

LIBRARY("gui") {
    lib.picture("ho_main_menu2", BAR_WIDTH, BAR_HEIGHT, nameBar);
    lib.picture("ho_main_menu", BAR_WIDTH, BAR_HEIGHT, storyBar);
    lib.picture("fd_main_menu", BAR_WIDTH, BAR_HEIGHT, jungleBar);
    ui::addButton(lib, {"ho_menu_on", "ho_menu_off"}, BUTTON_WIDTH, BUTTON_HEIGHT, ui::LAGOON);
    ui::addButton(lib, {"ho_hint_on", "ho_hint_off"}, BUTTON_WIDTH, BUTTON_HEIGHT, GREEN);
    ui::addButton(lib, {"fd_menu_on", "fd_menu_off"}, BUTTON_WIDTH, BUTTON_HEIGHT, ORANGE);
    ui::addButton(lib, {"fd_hint_on", "fd_hint_off"}, BUTTON_WIDTH, BUTTON_HEIGHT, GREEN);
    lib.picture("magnifier", 84, 84, [] {
        ui::medallion(42, 42, 42, PLUM);
        WITH(outlined(.7)) {
            fitted({16, 15, 52, 52}, [] { put(props::magnifier, 0, 0, 1, 35); });
        }
    });
    lib.picture("hint_paritcle", 64, 64, spark);
    lib.picture("hint_paritcle_edge", 64, 64, sparkEdge);
    lib.picture("fd_divider", 24, 752, divider);

    lib.picture("eho_bg", 526, 380, entryWindow);
    ui::addButton(lib, {"eho_okay_on", "eho_okay_off"}, 146, 60, GREEN);
    ui::addButton(lib, {"eho_cancel_on", "eho_cancel_off"}, 146, 60, RED);
}

} // namespace
} // namespace art
