/*
 * Extends the house tooltip with a crew, an action button and the working time of the next level.
 * It builds its own frame instead of calling the house's create, but reuses the house's helpers
 * for the countdown and the icon lines. The action opens an order window, which a subclass can
 * replace by overriding eventAction.
 */
#include "game/tooltips/panels/ToolTipSpecialHouse.h"

#include "game/core/Core.h"
#include "game/objects/Catalogue.h"
#include "game/objects/buildings/GameBuilding.h"
#include "game/objects/countdowns/FeedingAction.h"
#include "game/windows/orders/SpecialActionWindow.h"

namespace game {

namespace {

namespace layout {
constexpr double CREW_Y = 142;
constexpr double ACTION_Y = 203;
constexpr double UPGRADE_Y = 253;
constexpr double WORK_TIME_Y = 164;
constexpr double NEXT_CREW_Y = 205;
} // namespace layout

} // namespace

void ToolTipSpecialHouse::create() {
    buildFrame({.background = "tt_sh_bg",
                .titleStyle = "TT_SH_TITLE",
                .upperCaseTitle = true,
                .picture = {63, 55, 145, 88},
                .unlockY = layout::NEXT_CREW_Y,
                .buttonsY = 230,
                .panelHiddenX = 77,
                .panelShownX = 202});

    const auto* workshop = as<GameBuilding>(building());
    addCountdown("tt_sh_h", workshop->feedAction());
    addIconLine(_normalView, "tt_sh_crew_ico", std::to_string(workshop->inhabitants()), "TT_SH_CREW", layout::CREW_Y);
    // The call inside the lambda is virtual, so a subclass's window opens without any change to
    // the button.
    addLabelledButton("tt_sh_action", toUpper(textOf("tt_sh_a")), "TT_SH_ACTION", {centerX(), layout::ACTION_Y})
        ->onClick(this, [this] { eventAction(); });
    addUpgradeButton("tt_sh_upgrade", toUpper(textOf("tt_sh_u")), "TT_SH_UPGRADE", {centerX(), layout::UPGRADE_Y});
}

void ToolTipSpecialHouse::viewChanged(View view) {
    // The working time appears in every view but the normal one, while the next crew is limited to
    // the upgrade view, because its height is also the frame's unlockY.
    if (view != View::Normal)
        addWorkTimeClass();
    if (view == View::Upgrade)
        addIconLine(_upgradeView, "tt_sh_crew_ico",
                    std::to_string(as<GameBuilding>(building())->getUpgradeInhabitants()), "TT_SH_CREW",
                    layout::NEXT_CREW_Y);
}

void ToolTipSpecialHouse::addWorkTimeClass() {
    // The class is read from the name of the upgrade's icon. Class 2 selects the icon tt_sh_time_2
    // and the text tt_sh_t_2; zero or less adds no line.
    if (const int timeClass = Catalogue::levelOf(building()->getUpgradeIcoName()); timeClass > 0)
        addIconLine(_upgradeView, fmt::format("tt_sh_time_{}", timeClass),
                    toUpper(textOf(fmt::format("tt_sh_t_{}", timeClass))), "TT_SH_TTIME", layout::WORK_TIME_Y);
}

void ToolTipSpecialHouse::eventAction() {
    queuePopup(make<SpecialActionWindow>(stage().stageWidth(), stage().stageHeight(), building()));
}

} // namespace game
