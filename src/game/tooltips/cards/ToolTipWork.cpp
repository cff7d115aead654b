/*
 * Shows the time left on a running order and sells its immediate completion. The order is looked
 * up once in create, from a production building or else from the scene's shipyard, and is held
 * weakly. The button's handler checks it again before charging, as it may have ended while the
 * tooltip was open.
 */
#include "game/tooltips/cards/ToolTipWork.h"

#include "game/core/Core.h"
#include "game/island/GameScene.h"
#include "game/objects/buildings/GameBuilding.h"
#include "game/objects/countdowns/WorkAction.h"
#include "game/objects/harbour/GameShipObject.h"
#include "game/objects/harbour/GameShipyardObject.h"
#include "game/objects/views/GameObjectSprite.h"
#include "game/player/Player.h"
#include "game/tooltips/CountdownText.h"

namespace game {

namespace {

namespace layout {
constexpr double TIME_Y = 41;
constexpr double BUTTON_Y = 70;
constexpr Point LABEL_OFFSET{12, -2};
/// Leaves room for the guinea drawn on the button.
constexpr Point PRICE_OFFSET{-40, -2};
} // namespace layout

} // namespace

void ToolTipWork::create() {
    if (const auto* building = as<GameBuilding>(assignedObject()->gameObject())) {
        _work = building->workAction();
    } else {
        // Any object that is not a building leads here, and the shipyard is taken from the scene,
        // not from the assigned object.
        _shipyard = as<GameShipyardObject>(_gameScene->shipyardObject()->gameObject());
        _work = _shipyard->workAction();
    }

    buildCard(WORK_LOOK);
    add<CountdownText>(textOf("tt_w_a") + " ", _work, "TT_W_TIME")->setXY(centerX(), layout::TIME_Y);

    const auto button = addButton(this, "tt_work_btn_on", "tt_work_btn_off", "gui", {centerX(), layout::BUTTON_Y},
                                  {.text = textOf("tt_w_c"),
                                   .style = "TT_W_COLLECT",
                                   .align = 8,
                                   .textAlign = 4,
                                   .textOffsetX = layout::LABEL_OFFSET.x,
                                   .textOffsetY = layout::LABEL_OFFSET.y});
    // The price is a second text on the same button, to the left of the label.
    button->addNewText(std::to_string(Constants::ACTION_DONG_PRICE), "TT_W_PRICE", 6, layout::PRICE_OFFSET.x,
                       layout::PRICE_OFFSET.y);
    button->addListener(PointerEvent::CLICK, this, &ToolTipWork::eventCollectNow);
}

void ToolTipWork::eventCollectNow() {
    // Nothing is charged when the order is gone, is no longer running or costs more than the
    // player has. Amounts are signed changes, so the price is negative both here and in the
    // payment.
    if (!_work || _work->status() != Constants::WS_WORKING ||
        !currentPlayer()->checkMoney(-Constants::ACTION_DONG_PRICE))
        return;
    Player::updateMoney(-Constants::ACTION_DONG_PRICE);
    _work->finishNow();
    // A ship order has a second half: the ship itself must be brought up to date once the work is
    // finished.
    if (_shipyard)
        _shipyard->relatedShip()->finishUpdate();
}

} // namespace game
