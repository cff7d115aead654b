// The quest window and its task rows.

#include "kit/Icons.h"
#include "kit/Ui.h"

namespace art {
namespace {

constexpr int WIDTH = 1120, HEIGHT = 704;
// The currency box in addRowButton() is placed by hand for this size: it spans x 161 to 190,
// leaving 10 free at the right edge.
constexpr int ROW_BUTTON_WIDTH = 200, ROW_BUTTON_HEIGHT = 58;

void background() {
    ui::window({0, 0, WIDTH, HEIGHT}, {.titleWidth = 540, .footer = 30});
    ui::inset({68, 90, 140, 112}, 14);
}

void taskRow() {
    ui::card({0, 0, 984, 126}, "#fff0c8", 16);
    ui::showcase({8, 6, 114, 112}, ui::SKY_GLOW);
}

// The ribbon tails are mirrored about x 52, the middle of the 104 wide picture, and drawn first so
// the badge hides their upper ends.
void doneMark() {
    for (const double side : {-1, 1}) {
        WITH(at(52, 52), mirrored(side)) {
            form("M4 10L26 4L40 48L26 44L18 56Z", RED, 3);
        }
    }
    ui::badge(52, 46, 42, GREEN);
    ui::glyph(ui::Glyph::TICK, 52, 46, 42);
}

/// The game writes the price just before `currency`.
void addRowButton(Library& lib, const std::string& name, Colour c, const Draw& currency = {}) {
    // Registers an _ON and an _OFF picture from one face drawing, which keeps its own copy of
    // currency.
    ui::addButton(lib, {name + "_ON", name + "_OFF"}, ROW_BUTTON_WIDTH, ROW_BUTTON_HEIGHT, c, [=] {
        // The gtm and gti buttons pass no currency, and an empty Draw must not be called.
        if (!currency)
            return;
        WITH(dropped(.5, 1.5, 1), outlined(.8)) {
            fitted({161, 11, 29, 32}, currency);
        }
    });
}

LIBRARY("questsWindow") {
    lib.picture("questBg", WIDTH, HEIGHT, background);
    // The size repeats the card drawn in taskRow(), so the two have to change together.
    lib.picture("taskBg", 984, 126, taskRow);
    lib.picture("doneMark", 104, 112, doneMark);
    lib.icon("reward_gold", 50, 50, icons::gold);
    lib.icon("reward_star", 52, 52, icons::experience);
    lib.icon("anchorBig_red", 38, 42, [] {
        // Turns the shared anchor icon red with a pale rim, with no separate drawing to maintain.
        WITH(outlined(4, BONE), tinted(RED, .75)) {
            icons::anchor();
        }
    });

    ui::addButton(lib, {"okBtnON", "okBtnOFF"}, 220, 68);
    ui::addGlyphButton(lib, {"left_ON", "left_OFF"}, 64, 104, ui::Glyph::LEFT);
    ui::addGlyphButton(lib, {"right_ON", "right_OFF"}, 64, 104, ui::Glyph::RIGHT);
    addRowButton(lib, "gtm", ui::AMBER);
    addRowButton(lib, "gti", ui::LAGOON);
    addRowButton(lib, "gts", BLUE, icons::energy);
    addRowButton(lib, "skip", PLUM, icons::guinea);
}

} // namespace
} // namespace art
