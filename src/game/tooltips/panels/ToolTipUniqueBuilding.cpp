/*
 * Fills the tooltip of a unique building in one pass. The frame is built first because it creates
 * the normal view, which then receives the panel that the building makes for itself and the button
 * into the inherited upgrade flow.
 */
#include "game/tooltips/panels/ToolTipUniqueBuilding.h"

#include "game/core/Shortcuts.h"
#include "game/objects/buildings/GameUniqueBuilding.h"
#include "game/objects/countdowns/RewardAction.h"
#include "game/tooltips/panels/ToolTipUniqueContent.h"

namespace game {

namespace {

namespace layout {
constexpr Rect CONTENT{58, 116, 154, 104};
constexpr double UPGRADE_Y = 247;
} // namespace layout

} // namespace

void ToolTipUniqueBuilding::create() {
    buildFrame({.background = "tt_player_house_bg",
                .titleStyle = "TT_H_TITLE",
                .upperCaseTitle = true,
                .picture = {63, 66, 145, 122},
                .unlockY = 204,
                .buttonsY = 224,
                .panelHiddenX = 77,
                .panelShownX = 202});

    auto* unique = as<GameUniqueBuilding>(building());
    addCountdown("tt_ph_h", unique->rewardAction());
    if (const auto content = unique->generateToolTipContent(layout::CONTENT.width, layout::CONTENT.height)) {
        // The bounds need not start at the panel's origin, so their centre is aligned: bounds from
        // -10 to 110 put the origin at centerX() - 50.
        content->setXY(centerX() - content->localBounds().center().x, layout::CONTENT.y);
        _normalView->addChild(content);
    }
    addUpgradeButton("tt_house_btn", textOf("tt_sh_u"), "TT_H_UPGRADE", {centerX(), layout::UPGRADE_Y});
}

} // namespace game
