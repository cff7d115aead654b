// The window that celebrates a completed quest.

#include "kit/Icons.h"
#include "kit/Props.h"
#include "kit/Ui.h"

namespace art {
namespace {

constexpr int WIDTH = 800, HEIGHT = 490;

// The area bounds the middles of the pieces, so one may stick out by about 5. Half a turn covers
// every position of a plain rectangle.
void confetti(Box area) {
    for (int piece = 0; piece < 70; ++piece) {
        WITH(at(rnd(area.x, area.right()), rnd(area.y, area.bottom()), 1, rnd(0, 180))) {
            fill(rect(-5, -2, 10, 4, 1.5), pick({RED, TEAL, WHITE, PLUM, GREEN}), .9);
        }
    }
}

void background() {
    ui::window({0, 0, WIDTH, HEIGHT}, {.titleWidth = 400, .footer = 22});
    heading(WIDTH / 2., 51, "Quest Complete!", 42, linear({SUN, GOLD}), ink(ui::CRIMSON), 1);

    // The strip ends at x = 302, short of the inset that starts at 340.
    confetti({52, 76, 250, 330});

    ui::inset({340, 216, 360, 178}, 16);
    // Both rays stand 78 from 520, the middle of the inset.
    for (const double x : {442, 598})
        ui::sunburst(x, 302, 76);
}

LIBRARY("finishQuestWindow") {
    lib.picture("bgImage", WIDTH, HEIGHT, background);
    lib.icon("gold", 104, 84, [] { props::coins(30, 42, 40); });
    lib.icon("exp", 84, 84, icons::experience);
    ui::addGlyphButton(lib, {"closeBtnON", "closeBtnOFF"}, 62, 62, ui::Glyph::CLOSE, RED);
}

} // namespace
} // namespace art
