/*
 * Carries out moving, turning and selling of objects already on the island. A move lifts the view
 * into the temporary object, and ends either in finishMoving, which takes it off its old square
 * and enters it on the new one, or in cancelMoving, which puts it back. removeObject and addObject
 * keep three places in agreement: the record of the square, the saved inventory and the grid
 * itself. Selling uses the same removeObject and then destroys the view.
 */
#include "game/island/GameScene.h"

#include "game/core/data/XMLContainer.h"
#include "game/island/ClickAction.h"
#include "game/island/IsometricSquare.h"
#include "game/objects/buildings/GameBuilding.h"
#include "game/objects/buildings/GameUniqueBuilding.h"
#include "game/objects/figures/GamePirate.h"
#include "game/objects/views/GameObjectSprite.h"
#include "game/player/Player.h"
#include "game/player/SaveManager.h"
#include "game/player/save/InventorBuffor.h"
#include "game/player/save/MarketBuffor.h"
#include "game/quests/TaskEvents.h"
#include "game/tooltips/ToolTipManager.h"
#include "game/tooltips/ToolTipNewBuilding.h"

namespace game {

namespace {

// Null for views that are no GameBuilding as well as for buildings without a pirate, so callers
// need a single test.
GamePirate* pirateOf(const GameObjectSprite& view) {
    const auto* building = as<GameBuilding>(view.gameObject());
    return building ? building->pirate() : nullptr;
}

} // namespace

// A placing already under way is given up first, as there is one _tempObject. The picture is kept
// before lifting so that cancelMoving can restore it. The view keeps its sector while it is
// lifted, and both ways of ending the move rely on that to find the old square.
void GameScene::serviceMovingMode(GameObjectSprite* view) {
    abandonTempObject();
    ClickAction::setIsMoving(true);
    _pictureBeforeMove = view->contentBitmapData();
    if (GamePirate* pirate = pirateOf(*view))
        pirate->stopPirate();
    liftTempObject(*view);
    eventStartMoveObject();

    const auto toolTip = make<ToolTipNewBuilding>(view, Constants::AT_MOVE);
    _toolTipManager->setCurrentToolTip(toolTip->setMirrorState(view->sector()->mirrorState()));
    _toolTipManager->updateToolTipPos();
}

bool GameScene::finishMoving(int mirror) {
    // If markTempObject does not accept the place, the move stays open and the object can be tried
    // elsewhere.
    if (!ClickAction::isMoving() || !_tempObject || !markTempObject())
        return false;
    // The target is read while the temporary object still exists, before it is released.
    IsometricSquare& square = *getSector(tempObjectSquare());
    const Ref<GameObjectSprite> view = releaseTempObject();
    // Removing must come before adding: if the object is set down on its old square, the other
    // order would clear the record just written.
    removeObject(*view);
    addObject(*view, square, mirror);
    endMove(*view);
    return true;
}

void GameScene::cancelMoving() {
    if (!ClickAction::isMoving() || !_tempObject)
        return;
    const Ref<GameObjectSprite> view = releaseTempObject();
    view->setContentBitmapData(_pictureBeforeMove);
    view->setXY(view->sector()->worldPosition());
    endMove(*view);
}

// Runs after the view has its final sector, because the pirate starts again from there: the new
// square after a finished move, the old one after a cancelled move.
void GameScene::endMove(GameObjectSprite& view) {
    if (GamePirate* pirate = pirateOf(view))
        pirate->startPirate(view.sector());
    _toolTipManager->updateToolTipsPos();
    update();
    unlockHud();
}

void GameScene::removeObject(GameObjectSprite& view) {
    // The square is held by reference from the start, so the later steps do not depend on the view
    // still knowing its sector. The view itself is not destroyed, which lets finishMoving set it
    // down again.
    IsometricSquare& square = *view.sector();
    square.clearRecord();
    SaveManager::inventor()->deleteBuilding(square.gridPosition());
    square.removeVirtualChild();
}

void GameScene::addObject(GameObjectSprite& view, IsometricSquare& square, int mirror) {
    const GameObject* object = view.gameObject();
    square.recordObject(*object);
    square.addVirtualChild(&view);

    // Buildings of both kinds are entered in the inventory and recorded as BUILT. Other objects
    // get no inventory entry and a level one above MAX_DECORCONSTRUCTIONS_LVLS.
    int level = GameConstructionObject::BUILT;
    if (const auto* building = as<const GameBuilding>(object))
        SaveManager::inventor()->addBuilding(object->objectName(), square.gridPosition(), building->isSpecial());
    else if (as<const GameUniqueBuilding>(object))
        SaveManager::inventor()->addGameUniqueBuilding(object->objectName(), square.gridPosition());
    else
        level = Constants::MAX_DECORCONSTRUCTIONS_LVLS + 1;
    square.recordState(level, mirror);
}

void GameScene::serviceRotatingMode(GameObjectSprite* view) {
    if (view->gameObject()->type() == Constants::ANIMATED_DECORATIONS)
        return;
    view->setContentBitmapData(view->contentBitmapData().mirrored());
    IsometricSquare& square = *view->sector();
    // Turning flips the sign and keeps the state: 1 becomes -1, and buildObject mirrors the
    // picture of a square whose mirror state is negative.
    square.recordState(square.state(), -square.mirrorState());
    update();
}

void GameScene::serviceSellingMode(GameObjectSprite* view, bool selling) {
    if (view == _tempObject)
        abandonTempObject();
    // This belongs to the view and is read for the report, the price and the award, so
    // view->destroy() has to wait until after them.
    const auto& object = *as<GameConstructionObject>(view->gameObject());

    // The object goes before the gold comes, since a gain can finish a quest and save the game.
    _toolTipManager->removeToolTip(view);
    if (GamePirate* pirate = pirateOf(*view))
        pirate->destroy();
    removeObject(*view);
    reportSale(object);
    // Without selling, the object is removed and reported just the same, but gold and reputation
    // stay as they are.
    if (selling) {
        countSellPrices(object.getPrice(Constants::PRICE_CURRENT));
        _player->updateReputation(-object.getRepoAward());
    }
    view->destroy();
    _player->countInhabitants();
    update();
}

// Each line is converted to gold and the sum is made whole once at the end, so fractions add up:
// two lines worth 0.5 each give 1. With a rate of 2, a value of 10 and a multiple of 0.5, a line
// brings 10. A type without a rate adds nothing.
void GameScene::countSellPrices(const Price& price) {
    double gold = 0;
    for (const Item& line : price)
        gold += XMLContainer::instance().conversionsDictXML(line.type).value_or(0) * line.value *
                Constants::PRICE_SELL_MULTIPLE;
    _player->updateGold(toInt(gold));
}

// A sold unique building is marked as not acquired in the market and counts -1 for two kinds of
// task, a decoration for one. Other objects pass without a report.
void GameScene::reportSale(const GameObject& object) {
    if (as<const GameUniqueBuilding>(&object)) {
        SaveManager::market()->setAquired(marketKeyOf(object), false);
        inform(-1, object.objectName(), {TaskEvents::BUILDINGS_NEW_BUILD, TaskEvents::BUILDINGS_QUANTITY});
    } else if (object.type() == Constants::DECORATIONS) {
        inform(-1, object.objectName(), {TaskEvents::GROUP_DECORS});
    }
}

} // namespace game
