/*
 * Supplies the idle tooltip and turns a finished order into food.
 */
#include "game/objects/buildings/GameSecondTavernBuilding.h"

#include "game/objects/countdowns/WorkAction.h"
#include "game/quests/Award.h"
#include "game/tooltips/panels/ToolTipSecondTavern.h"

namespace game {

Ref<ToolTipHouse> GameSecondTavernBuilding::idleToolTip() {
    return make<ToolTipSecondTavern>(parent());
}

std::vector<Award> GameSecondTavernBuilding::finishedProduct() const {
    // An order of type 40 yields 40 food. Stopping the countdown zeroes the type, so read it
    // before that.
    const std::string amount = std::to_string(workAction()->type());
    return {Award("second_tavern_food", "food#fd", amount, 1, "second_tavern", Constants::RESOURCES_AWARD)};
}

} // namespace game
