/*
 * Fills the shared card with the feeding hint and a food picture, and forwards its taps.
 */
#include "game/tooltips/cards/ToolTipFeed.h"

#include "game/core/Shortcuts.h"

namespace game {

namespace {

constexpr double FOOD_Y = 68;

} // namespace

void ToolTipFeed::create() {
    buildCard(WORK_LOOK);
    setHintText(textOf("feed"));
    addCenteredPicture("tt_food_big", FOOD_Y);
    forwardTaps();
}

} // namespace game
