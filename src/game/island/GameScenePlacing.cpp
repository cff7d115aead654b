/*
 * Puts new objects on the island and orders upgrades. addNewItem lifts a preview that the player
 * can drag; finishAddingBuilding turns it into a standing object if the spot is free and the price
 * can be paid, and cancelAddingBuilding destroys it. In between, the preview is held in
 * _tempObject and its price in _placementPrice. addBuilding does without preview and price. An
 * upgrade flags the object and then taps it, so that the work passes through the click queue.
 */
#include "game/island/GameScene.h"

#include "game/island/ClickAction.h"
#include "game/island/IsometricCamera.h"
#include "game/island/IsometricSquare.h"
#include "game/objects/buildings/GameBuilding.h"
#include "game/objects/buildings/GameDecor.h"
#include "game/objects/buildings/GameUniqueBuilding.h"
#include "game/objects/views/GameObjectSprite.h"
#include "game/player/Player.h"
#include "game/player/SaveManager.h"
#include "game/player/save/MarketBuffor.h"
#include "game/quests/tutorial/TutorialManager.h"
#include "game/tooltips/ToolTipManager.h"
#include "game/tooltips/ToolTipNewBuilding.h"

namespace game {

namespace {

constexpr GridPoint TUTORIAL_HOUSE_SQUARE{37, 14};
constexpr int FIRST_STAGE = 1;
constexpr int FINISHED_DECOR = Constants::MAX_DECORCONSTRUCTIONS_LVLS + 1;

/// The kinds that can be placed are those that can be moved.
bool isPlaceable(const GameObject* prototype) {
    return as<const Movable>(prototype) != nullptr;
}

/// Roads and fences need no building, and are laid one after another.
bool isLaidInRows(const GameObject& object) {
    const auto* decor = as<const GameDecor>(&object);
    return decor && (decor->decorType() == Constants::ROADS || decor->decorType() == Constants::DECOR_FENCE);
}

} // namespace

// An object without a subtype is known to the market by its type.
std::string GameScene::marketKeyOf(const GameObject& unique) {
    return unique.subType().empty() ? unique.type() : unique.subType();
}

void GameScene::addNewItem(const std::string& name, Price price, int mirror) {
    // An open placement or move is given up first, even if the new name then turns out not to be
    // placeable.
    abandonTempObject();
    if (!isPlaceable(findObject(name)))
        return;
    // Stored only after abandonTempObject, because cancelling an earlier placement clears this
    // field.
    _placementPrice = std::move(price);

    const Ref<GameObjectSprite> view = makeObjectView(name);
    const bool tutorial = TutorialManager::atStep("hammer", "buying_building");
    const GridPoint start =
        tutorial ? TUTORIAL_HOUSE_SQUARE : raisedToFit(_camera->currentSector(), *view->gameObject());
    view->setXY(getSector(start)->worldPosition());
    view->gameObject()->activateActionObject();
    ClickAction::setIsBuilding(true);
    liftTempObject(*view);
    markTempObject();

    const auto toolTip = make<ToolTipNewBuilding>(view, tutorial ? Constants::AT_TUTORIAL_NEW : Constants::AT_NEW);
    _toolTipManager->destroyToolTip();
    _toolTipManager->setCurrentToolTip(toolTip);
    // The rotation goes through the tooltip's own handler, so the tooltip has to exist before a
    // mirrored object can be turned.
    if (mirror < 0)
        toolTip->eventTapRotate();
    _toolTipManager->updateToolTipPos();
    _toolTipManager->removeVisibleToolTips();
}

// Returns true once the object stands on its square. A failed first check leaves any preview as it
// is, so the player can try another spot; a price that can no longer be paid cancels the placement
// as well.
bool GameScene::finishAddingBuilding(int mirror) {
    // Much can change while the player decides: a find may appear on the spot, or an upgrade take the money.
    if (!ClickAction::isBuilding() || !_tempObject || !markTempObject())
        return false;
    if (!_player->checkAvailability(_placementPrice)) {
        cancelAddingBuilding();
        return false;
    }

    // Read before the release, which moves _tempObject away while tempObjectSquare still needs it.
    IsometricSquare& square = *getSector(tempObjectSquare());
    const Ref<GameObjectSprite> view = releaseTempObject();
    // Taken out of the field because it is needed twice more: for the purchase, and for the next
    // piece of a row, whose addNewItem fills the field again.
    const Price price = std::exchange(_placementPrice, {});
    _player->updatePlayerBuyStats(price);
    placeBought(*view, square, mirror);
    update();
    _toolTipManager->addVisibleToolTips();
    if (TutorialManager::atStep("hammer", "build_building"))
        TutorialManager::tm()->setArrowToObject(*view);

    const GameObject& object = *view->gameObject();
    // While the money lasts, the next road or fence is lifted at once and the HUD stays locked. A
    // road keeps the mirror of the last piece, a fence starts unmirrored.
    if (isLaidInRows(object) && _player->checkAvailability(price))
        addNewItem(object.objectName(), price, object.type() == Constants::ROADS ? mirror : 1);
    else
        unlockHud();
    return true;
}

// Expects a view whose object is a GameConstructionObject. The square receives both the object's
// name and the view, so that its data and its picture agree.
void GameScene::placeBought(GameObjectSprite& view, IsometricSquare& square, int mirror) {
    auto& object = *as<GameConstructionObject>(view.gameObject());
    square.xmlData().set("fg", object.objectName());
    square.addVirtualChild(&view);
    view.removeSelection();

    // Roads and fences skip the construction site: their action completes at once, and the
    // recorded state is one past the last decor level. Other objects start at stage 1.
    if (isLaidInRows(object)) {
        object.actionComplete();
        square.recordState(FINISHED_DECOR, mirror);
        return;
    }
    object.setConstructionSite(FIRST_STAGE, &view);
    square.recordState(FIRST_STAGE, mirror);
    if (as<GameUniqueBuilding>(&object))
        SaveManager::market()->setAquired(marketKeyOf(object), true);
}

void GameScene::cancelAddingBuilding() {
    // A temporary object that is being moved is left alone here, because the next step would
    // destroy an object the player already owns.
    if (!_tempObject || ClickAction::isMoving())
        return;
    releaseTempObject()->destroy();
    _placementPrice.clear();
    _toolTipManager->addVisibleToolTips();
    unlockHud();
}

void GameScene::addBuilding(const std::string& name, IsometricSquare* square, int mirror) {
    if (!isPlaceable(findObject(name)))
        return;
    const Ref<GameObjectSprite> view = makeObjectView(name);
    square->xmlData().set("fg", name);
    square->addVirtualChild(view);
    view->gameObject()->activateActionObject();

    // Only a GameBuilding has its level set, its feeding started and its state recorded here;
    // other kinds are placed as they are.
    if (auto* building = as<GameBuilding>(view->gameObject())) {
        building->setConstructionLvl(GameBuilding::BUILT);
        building->upgradeConstructionSite(view);
        building->startFeedAction(0);
        square->recordState(GameBuilding::BUILT, mirror);
        view->updateContentBitmap();
    }
    view->removeSelection();
    update();
}

void GameScene::upgradeObject(GameObjectSprite* view, const Price& price) {
    if (prepareUpgrade(*view, price))
        orderUpgrade(*view);
}

void GameScene::upgradeShipyardObject(const Price& price) {
    if (!prepareUpgrade(*_shipyardObject, price))
        return;
    _shipyardObject->setSelection(GameObjectSprite::SELECTED);
    orderUpgrade(*_shipyardObject);
}

// On success the object is flagged, its price noted and the tooltip closed. On failure flag and
// price stay untouched, and the callers must not go on to orderUpgrade.
bool GameScene::prepareUpgrade(GameObjectSprite& view, const Price& price) {
    GameObject& object = *view.gameObject();
    // The sign is turned for the check: an energy of -3 is asked for as 3.
    if (!_player->checkEnergy(-object.energy()))
        return false;
    object.setUpgrading(true);
    object.setUpgradePrice(price);
    _toolTipManager->destroyToolTip();
    return true;
}

void GameScene::orderUpgrade(GameObjectSprite& view) {
    // The shipyard's tooltip also opens from its gate and its ship, and letting go of either would deselect it.
    _clickAction->setActiveObject(&view);
    // The queue is looked at right after this tap; if it holds no entry for the view, the flag set
    // by prepareUpgrade is taken back.
    _clickAction->sceneTap(&view);
    // A full queue takes no more, and the next plain visit must not turn into an upgrade.
    if (_clickAction->objectInQueue(&view) == 0)
        view.gameObject()->setUpgrading(false);
}

} // namespace game
