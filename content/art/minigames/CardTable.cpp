// The classic memory game: a card table seen from above, with a fuse for a clock.

#include "kit/Props.h"
#include "kit/Ui.h"
#include "minigames/Cards.h"

namespace art {
namespace {

constexpr Colour BAIZE = "#1f8a62";
constexpr int FUSE_LENGTH = 540;

// Scatters the coins less in height than in width, so that the heap looks flat on the table: a
// spread of 52 gives 36.4 vertically.
void strewCoins(Point centre, double spread, int count) {
    for (int i = 0; i < count; ++i)
        put(props::coin, centre.x + jit(spread), centre.y + jit(spread * .7), .42, jit(60));
}

void table() {
    ui::planking({-20, -20, 1320, 800}, "#9a5a2e", 94);
    const Path cloth = rect(286, 66, 708, 640, 44);
    // The cloth drawn next covers the inner half of this broad line; the outer half remains as a
    // soft shadow on the planks.
    line(cloth, INK, 44, .25);
    fill(cloth, radial({tone(BAIZE, .3), BAIZE, tone(BAIZE, -.5)}, {.45, .4}, .75));
    grain(cloth, "#0c4030", .25, .7);
    dashed(rect(310, 90, 660, 600, 26), GOLD, 2, "9 6", .7);
    for (const double row : range(0, 4))
        for (const double column : range(0, 5)) {
            // Twenty places, enough for the ten pairs listed below. They are 125 apart and 114
            // wide, so 11 stay free between them. The last column ends at 333 + 500 + 114 = 947,
            // which leaves 333 on the right as on the left.
            const Box place{333 + 125 * column, 129 + 125 * row, 114, 114};
            fill(rect(place, 10), SHADE, .13);
            line(rect(place, 10), SUN, 1.2, .2);
            WITH(faded(.1)) {
                fitted(place.grown(-34), [] { props::emblem(SUN); });
            }
        }
    tube(cloth, "#8a2a30", 24, 1.6);
    // Nine nails to a side: the top row runs from 340 to 940, the side rows from 120 to 648. The
    // bottom edge gets none.
    for (const double along : range(0, 9)) {
        ui::nail(340 + along * 75, 66, 5);
        for (const double x : {286, 994})
            ui::nail(x, 120 + along * 66, 5);
    }
    // The sign spans 380 to 900 and hides the nails from 415 to 865, so it has to follow them;
    // those at 340 and 940 stay in sight.
    ui::plaque({380, 10, 520, 82});
    heading(640, 64, "Pairs of Eight", 40, linear({WHITE, GOLD}));

    WITH(dropped(5, 8, 5, .55), outlined(.8)) {
        put(props::chart, 120, 130, 2.1, -14);
        put(props::compass, 186, 176, 1.05);
        put(props::candle, 76, 330, 1.5);
        put(props::pistol, 150, 420, 1.9, -24);
        strewCoins({196, 300}, 34, 7);
        put(props::cards, 104, 548, 1.7, 12);
        put(props::die, 212, 560, 1.3, 16);
        put(props::die, 226, 610, 1.2, -22);
        put([] { props::bottle(); }, 1206, 196, 1.6, 6);
        put(props::tankard, 1094, 200, 1.5);
        put(props::cutlass, 1146, 330, 2.1, 32);
        put([] { props::purse(); }, 1190, 520, 1.35, 14);
        strewCoins({1110, 520}, 52, 13);
        put([] { props::gem(); }, 1066, 590, .55, -18);
        put([] { props::gem(RED); }, 1186, 586, .48, 24);
    }
    // Screen blending can only lighten, so the candlelight brightens the wood and the things on it
    // without washing a flat orange over them.
    WITH(blended("screen")) {
        spot(76, 200, 260, 260, "#ffb040", .4);
    }
    // Comes last so that the corners darken together with the things lying there. The middle is
    // untouched up to .55 of the radius.
    fill(rect(0, 0, 1280, 752), radial({{.55, SHADE, 0}, {1, SHADE, .6}}, {.5, .46}, .78));
}

void menuBar() {
    ui::planking({-10, 4, 1300, 110}, OAK, 36);
    ui::board({-12, 0, 1304, 16}, WOOD, 3);
    for (const double x : {60, 1220})
        ui::nail(x, 48, 9);
    ui::divider(430, 54, 420, "#e0a860");
}

void fuse() {
    // The bar is 12 longer than the picture at both ends, which cuts off its rounded ends and
    // leaves straight edges to meet the caps.
    ui::barFill({-12, 0, FUSE_LENGTH + 24, 26}, ORANGE);
    for (const double x : range(6, FUSE_LENGTH, 16))
        line(path("M{} 23l10 -20", x), SUN, 3, .35);
}

void cap(const Draw& emblem) {
    ui::medallion(22, 22, 22, ui::CRIMSON);
    WITH(outlined(.5)) {
        fitted({10, 9, 24, 24}, emblem);
    }
}

LIBRARY("minigames_0_0_lib") {
    lib.picture("bg", 1280, 752, table);
    lib.picture("menu_bg", 1280, 84, menuBar);
    lib.picture("menu_progress_unactive", FUSE_LENGTH, 38, [] {
        ui::board({-10, 0, FUSE_LENGTH + 20, 38}, BRASS, 4);
        ui::well({-10, 4, FUSE_LENGTH + 20, 28}, 2);
    });
    lib.picture("menu_progress_active", FUSE_LENGTH, 26, fuse);
    lib.picture("menu_left_end_progress", 44, 44, [] {
        // The brass runs off the picture on the side where the bar joins, here the right one and
        // in the other cap the left, so that the 38 high pieces read as one board.
        ui::board({24, 0, 30, 38}, BRASS, 4);
        cap(props::bomb);
    });
    lib.picture("menu_right_end_progress", 44, 44, [] {
        ui::board({-10, 0, 30, 38}, BRASS, 4);
        cap(props::hourglass);
    });
    lib.picture("menu_left_button", 168, 64, [] { ui::button({0, 0, 168, 64}, ui::LAGOON); });
    lib.picture("menu_right_button", 168, 64, [] { ui::button({0, 0, 168, 64}, GREEN); });

    // Smaller than the other scenes' sign, because it rises in front of the cards.
    lib.picture("combo_bg", 150, 68, [] {
        ui::board({0, 0, 150, 68}, BRASS, 13);
        ui::well({5, 3, 140, 60}, 11);
    });
    lib.picture("combo_pb", 136, 56, [] { ui::barFill({0, 0, 136, 56}, ORANGE); });

    // The position in this list becomes the number in the name, item_0 for the parrot up to item_9
    // for the cat, so reordering changes which picture a name shows. No entry has a suit, so the
    // corner sign is left out.
    cards::list(lib, 120, 120, ui::CRIMSON,
                {{props::parrot, "#8ee0d0"},
                 {props::skull, "#a890e0"},
                 {props::anchor, "#ffd060"},
                 {props::chest, "#80c8f8"},
                 {props::helm, "#a8e070"},
                 {props::bomb, "#ffa070"},
                 {props::pineapple, "#f8a8c8"},
                 {props::bottledShip, "#f0d8a0"},
                 {props::crown, "#7898f0"},
                 {props::cat, "#60c898"}});
}

} // namespace
} // namespace art
