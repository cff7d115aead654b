/*
 * Builds the row by placing one picture for each decimal digit, from left to right.
 */
#include "game/objects/views/DigitRow.h"

#include "game/core/Shortcuts.h"

namespace game {

DigitRow::DigitRow(int number) {
    const std::string digits = std::to_string(number);
    // Counts in digit widths: 125 starts at -1.5, so its pictures begin at -1.5, -0.5 and 0.5
    // widths. Centring needs pictures of equal width.
    double place = -std::ssize(digits) / 2.0;
    for (const char digit : digits) {
        const auto picture = addBitmap(this, std::string("tt_res_") + digit, "gui");
        picture->setX(place++ * picture->width());
    }
}

} // namespace game
