/*
 * Shows the shipyard's ship with buttons for ordering and upgrading, and ties them to two
 * tutorials. The overridden handlers wrap those of the base: they report or test a tutorial step
 * and leave the common work to it. In the first tutorial the upgrade button's step comes before
 * that of OK, and cancelling is blocked while OK is awaited.
 */
#include "game/tooltips/panels/ToolTipShipyard.h"

#include "game/core/Core.h"
#include "game/island/GameScene.h"
#include "game/objects/Home.h"
#include "game/objects/harbour/GameShipObject.h"
#include "game/objects/harbour/GameShipyardObject.h"
#include "game/quests/tutorial/TutorialManager.h"
#include "game/windows/orders/ShipyardWindow.h"

namespace game {

namespace {

namespace layout {
constexpr Point SHIP_ROOM{220, 116};
constexpr double SHIP_BOTTOM = 172;
constexpr double WRECK_DRAUGHT = 7;
constexpr double SHIP_LINE_Y = 192;
constexpr double SHIP_LINE_ROOM = 280;
constexpr Point ACTION{98, 252};
constexpr Point UPGRADE{247, 252};
} // namespace layout

} // namespace

GameShipyardObject* ToolTipShipyard::shipyard() const {
    return as<GameShipyardObject>(building());
}

void ToolTipShipyard::create() {
    buildFrame({.background = "tt_shipyard_bg",
                .titleStyle = "TT_SH_TITLE",
                .upperCaseTitle = false,
                .picture = {62, 54, 220, 122},
                .unlockY = 163,
                .buttonsY = 229,
                .panelHiddenX = 180,
                .panelShownX = 311});

    // The related ship is dereferenced at once, so the shipyard must have one, even if it is only
    // a wreck.
    const GameShipObject& ship = *shipyard()->relatedShip();
    // Level 0 is the wreck, which has its own picture among the objects; higher levels share one
    // icon.
    const bool wrecked = ship.shipLevel() == 0;
    const auto picture = wrecked ? addBitmap(_normalView, ship.objectName(), "objects")
                                 : addBitmap(_normalView, "tt_shipyard_ship_ico", "gui");
    // The box is centred and stands on the bottom line, so its top is at 172 - 116 = 56.
    fitInto(*picture, {centerX() - layout::SHIP_ROOM.x / 2, layout::SHIP_BOTTOM - layout::SHIP_ROOM.y,
                       layout::SHIP_ROOM.x, layout::SHIP_ROOM.y});
    // The shift follows the fitting, which sets the picture's position.
    if (wrecked)
        picture->moveBy(0, layout::WRECK_DRAUGHT);
    addText(_normalView, textOf(ship.objectName()), "TT_SH_TITLE", {centerX(), layout::SHIP_LINE_Y})
        ->shrinkToFit(layout::SHIP_LINE_ROOM);

    addUpgradeButton("tt_sh_upgrade", textOf("tt_sh_u"), "TT_SH_UPGRADE", layout::UPGRADE);
    const auto action = addLabelledButton("tt_sh_action", textOf("tt_sh_a"), "TT_SH_ACTION", layout::ACTION);
    // The normal picture doubles as the inactive one, so the button looks the same when it is
    // disabled below.
    action->setInactive(action->btnOn());
    action->setEnabled(shipyard()->isActionAvailable());
    action->onClick(this, [this] { eventAction(); });
}

void ToolTipShipyard::viewChanged(View view) {
    if (view == View::Normal)
        return;
    // Names the level that the upgrade leads to: a ship at level 0 gives 1.
    const std::string line = fmt::format("{} {}", textOf("tt_sh_lvl"), shipyard()->relatedShip()->shipLevel() + 1);
    addText(_upgradeView, line, "TT_SH_TITLE", {centerX(), layout::SHIP_LINE_Y})->shrinkToFit(layout::SHIP_LINE_ROOM);
}

std::string ToolTipShipyard::upgradeTitle() const {
    return shipyard()->getUpgradeName();
}

void ToolTipShipyard::eventUpgrade() {
    // The base goes first, since the OK button tested below belongs to the view it opens.
    ToolTipUpgradable::eventUpgrade();
    if (!_btnOk || !TutorialManager::atStep("shipyard_1", "shipyard_tooltip_upgrade"))
        return;
    TutorialManager::report("shipyard_1", "shipyard_tooltip_upgrade");
    // The button's centre is relative to the tooltip, so the tooltip's own position is added.
    home::pointTutorialArrowAt(xy() + _btnOk->boundsInParent().center());
}

void ToolTipShipyard::eventTouchUpgrade() {
    TutorialManager::report("shipyard_1", "shipyard_tooltip_ok");
    ToolTipUpgradable::eventTouchUpgrade();
}

void ToolTipShipyard::orderUpgrade(const Price& price) {
    _gameScene->upgradeShipyardObject(price);
}

void ToolTipShipyard::eventTouchCancel() {
    // Otherwise the player could leave the upgrade view while the tutorial is waiting for OK.
    if (!TutorialManager::atStep("shipyard_1", "shipyard_tooltip_ok"))
        ToolTipUpgradable::eventTouchCancel();
}

void ToolTipShipyard::eventAction() {
    TutorialManager::report("shipyard_2", "shipyard_tooltip_service");
    queuePopup(make<ShipyardWindow>(stage().stageWidth(), stage().stageHeight()));
}

} // namespace game
