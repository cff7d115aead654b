/*
 * Fills the upgradable frame with a house's countdown, residents and upgrade button. The normal
 * view is filled once in create, while the figure for the next level is added when the upgrade
 * view is shown. The two helpers at the end also serve subclasses, which pass their own labels,
 * icons and heights.
 */
#include "game/tooltips/panels/ToolTipHouse.h"

#include "game/core/Core.h"
#include "game/objects/buildings/GameBuilding.h"
#include "game/objects/countdowns/FeedingAction.h"
#include "game/tooltips/CountdownText.h"

namespace game {

namespace {

namespace layout {
constexpr double COUNTDOWN_Y = 58;
constexpr double RESIDENTS_Y = 142;
constexpr double NEXT_RESIDENTS_Y = 158;
constexpr double UPGRADE_Y = 203;
constexpr double ICON_GAP = 4;
} // namespace layout

} // namespace

void ToolTipHouse::create() {
    buildFrame({.background = "tt_house_bg",
                .titleStyle = "TT_H_TITLE",
                .upperCaseTitle = true,
                .picture = {63, 55, 145, 80},
                .unlockY = layout::NEXT_RESIDENTS_Y,
                .buttonsY = 180,
                .panelHiddenX = 77,
                .panelShownX = 202});

    const auto* house = as<GameBuilding>(building());
    addCountdown("tt_sh_h", house->feedAction());
    // The number is written as fixed text, so it shows the residents at the time of creation.
    addIconLine(_normalView, "tt_house_p_ico", std::to_string(house->inhabitants()), "TT_H_CREW", layout::RESIDENTS_Y);
    addUpgradeButton("tt_house_btn", toUpper(textOf("tt_sh_u")), "TT_H_UPGRADE", {centerX(), layout::UPGRADE_Y});
}

void ToolTipHouse::viewChanged(View view) {
    // This line stands at the height given to the frame as unlockY, so it is added for this view
    // alone.
    if (view == View::Upgrade)
        addIconLine(_upgradeView, "tt_house_p_ico",
                    std::to_string(as<GameBuilding>(building())->getUpgradeInhabitants()), "TT_H_CREW",
                    layout::NEXT_RESIDENTS_Y);
}

// The newline after the label puts the time on a line of its own.
void ToolTipHouse::addCountdown(const std::string& labelId, const Action* countdown) {
    _normalView->add<CountdownText>(textOf(labelId) + "\n", countdown, "TT_SH_HTIME")
        ->setXY(centerX(), layout::COUNTDOWN_Y);
}

void ToolTipHouse::addIconLine(Sprite* view, const std::string& icon, const std::string& text, const char* style,
                               double y) const {
    const auto picture = addBitmap(view, icon, "gui");
    // Added without a position, because its width is needed to centre the pair. An icon 20 wide
    // and a text 30 wide make 54 with the gap, so the icon starts 27 left of the centre and the
    // text 3 left of it.
    const auto label = addText(view, text, style, {}, 4);
    const double left = centerX() - (picture->width() + layout::ICON_GAP + label->width()) / 2;
    picture->setXY(left, y - picture->height() / 2);
    label->setXY(left + picture->width() + layout::ICON_GAP, y);
}

} // namespace game
