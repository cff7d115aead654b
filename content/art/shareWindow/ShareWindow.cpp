/*
 * Fills the shareWindow library with a panel in three slices, three rope buttons and a close
 * button, each button under an ON and an OFF name.
 */
#include "kit/Props.h"
#include "kit/Slices.h"
#include "kit/Ui.h"

namespace art {

namespace {

constexpr int BUTTON_SIZE = 108;

LIBRARY("shareWindow") {
    // The slices add up to a height of 336.
    ui::addSlices(lib, 620, {{"top", 56}, {"content", 240}, {"bottom", 40}}, [](Box box) { ui::panel(box, 20); });
    ui::addRopeButton(lib, {"twitterON", "twitterOFF"}, BUTTON_SIZE, props::parrot, "#38b0e8");
    ui::addRopeButton(lib, {"googleON", "googleOFF"}, BUTTON_SIZE, props::globe, "#e0603c");
    ui::addRopeButton(lib, {"mailON", "mailOFF"}, BUTTON_SIZE, props::letter, "#3fae6e");
    ui::addGlyphButton(lib, {"closeON", "closeOFF"}, 62, 62, ui::Glyph::CLOSE, RED);
}

} // namespace

} // namespace art
