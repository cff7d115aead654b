/*
 * Replaces the inherited action with the second tavern's own order window, sized to the stage and
 * given this building.
 */
#include "game/tooltips/panels/ToolTipSecondTavern.h"

#include "game/core/Shortcuts.h"
#include "game/objects/buildings/GameConstructionObject.h"
#include "game/windows/orders/SpecialActionSecondTavernWindow.h"

namespace game {

void ToolTipSecondTavern::eventAction() {
    queuePopup(make<SpecialActionSecondTavernWindow>(stage().stageWidth(), stage().stageHeight(), building()));
}

} // namespace game
