/*
 * Draws the daily reward, the rating prompt and the notice of received guineas, and registers
 * their parts in two libraries, gui and startMenu. The two tall windows are each painted by one
 * function and registered as a top, a middle and a bottom slice, while the smaller notice is a
 * single picture.
 */
#include "kit/Icons.h"
#include "kit/Props.h"
#include "kit/Slices.h"
#include "kit/Ui.h"

namespace art {

// The daily reward, the rating prompt and the notice of received guineas.
namespace {

constexpr Box DAY{0, 0, 154, 266};

void dayFrame() {
    ui::card(DAY);
    ui::showcase({8, 8, DAY.w - 17, 210}, ui::PRIZE_GLOW);
    ui::board({8, 224, DAY.w - 17, 34}, ui::LAGOON, 9);
}

void fiveStars(Point centre) {
    // The order runs from the outside in, so that the middle star overlaps its neighbours.
    for (const int i : {-2, 2, -1, 1, 0}) {
        // Stars further out sink, shrink and lean: for i = 2 the offset is 124 across and 16 down,
        // the scale .8 and the turn 16.
        WITH(at(centre + Point{i * 62., abs(i) * abs(i) * 4.}, 1 - abs(i) * .1, i * 8)) {
            form(rounded(star(0, 0, 42, 22, 5), .14), GOLD, 5, 1.8);
            gleam("M-12 -8L-3 -22", 3);
        }
    }
}

void guineaHoard() {
    put([] { props::gem(); }, -30, 16, .6, -20);
    put([] { props::gem(); }, 32, 18, .55, 18);
    // The full-size gem comes after the two small ones and covers their inner edges.
    props::gem();
    sparkle(34, -34, 14);
}

LIBRARY("gui") {
    // The slice heights add up to a window of 490.
    ui::addSlices(lib, 1220, {{"daily_top", 110}, {"daily_back", 280}, {"daily_bot", 100}},
                  [](Box box) { ui::window(box, {.titleWidth = 500, .titleHeight = 84, .beam = 34}); });
    lib.picture("daily_frame", DAY.w, DAY.h, dayFrame);
    lib.picture("daily_frame_disabled", DAY.w, DAY.h,
                [] { fill(rect(1, 1, DAY.w - 3, DAY.h - 5, 13), "#4a4658", .55); });

    ui::addSlices(lib, 520, {{"rate_us_top", 220}, {"rate_us_mid", 216}, {"rate_us_bot", 60}}, [](Box box) {
        ui::window({0, 34, box.w, box.h - 34}, {.beam = 30});
        fiveStars({box.w / 2, 50});
    });
    ui::addButton(lib, {"rate_us_btn_on", "rate_us_btn_off"}, 320, 62, ui::LAGOON);
}

LIBRARY("startMenu") {
    lib.picture("crw_bg", 560, 380, [] {
        ui::window({0, 0, 560, 380}, {.beam = 28});
        ui::sunburst(226, 208, 110, WHITE);
    });
    lib.icon("crw_ico", 120, 110, guineaHoard);
    ui::addGlyphButton(lib, {"crw_close_on", "crw_close_off"}, 62, 62, ui::Glyph::CLOSE, RED);
    ui::addButton(lib, {"crw_btn_on", "crw_btn_off"}, 180, 58);
}

} // namespace

} // namespace art
