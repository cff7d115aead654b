/*
 * Brings collectible items onto the island, finds each a square and hands out its awards.
 * activateSpecialItem builds the item and its view, records it as started and places it at once or
 * when its picture has loaded. place takes the free square nearest to the listed home, or makes
 * room if none is free. When the avatar arrives, eventPlayerAction opens a message window; closing
 * that window marks the item finished, pays the awards and removes it. _activated covers the time
 * in between, so a second arrival does nothing.
 */
#include "game/objects/GameSpecialItem.h"

#include "game/core/Core.h"
#include "game/island/GameScene.h"
#include "game/island/IsometricSquare.h"
#include "game/objects/Catalogue.h"
#include "game/objects/GameResource.h"
#include "game/objects/Home.h"
#include "game/objects/figures/PlayerObject.h"
#include "game/objects/views/GameObjectSprite.h"
#include "game/player/Player.h"
#include "game/player/SaveManager.h"
#include "game/player/save/GamePlayBuffor.h"
#include "game/quests/Award.h"
#include "game/quests/GameplayManager.h"
#include "game/quests/TaskEvents.h"
#include "game/quests/tutorial/TutorialManager.h"
#include "game/tooltips/ToolTipManager.h"
#include "game/tooltips/cards/ToolTipCollect.h"
#include "game/windows/MessageWindow.h"

namespace game {

namespace {

/// Ties go to the smaller i, then j, so that an item comes back to the same square after a load.
IsometricSquare* nearestFreeSquare(const GameScene& scene, GridPoint home) {
    const auto remoteness = [home](GridPoint square) {
        const GridPoint offset = square - home;
        // The squared distance is enough for comparing and stays in whole numbers: an offset of
        // (3, 4) gives 25 and beats (0, 6) with 36.
        return std::tuple(offset.i * offset.i + offset.j * offset.j, square.i, square.j);
    };
    // The minimum of an empty range is undefined, so place calls this only after it has found
    // emptySquares to hold something.
    return scene.getSector(std::ranges::min(scene.emptySquares(), {}, remoteness));
}

bool isOnGrid(GridPoint square) {
    return square.i >= 0 && square.i < Constants::SCENE_SIZE_I && square.j >= 0 && square.j < Constants::SCENE_SIZE_J;
}

bool isOpenLand(const IsometricSquare& square) {
    const PlayerObject* avatar = home::avatar();
    // The avatar's square may hold no object and still counts as taken. It is recognised by
    // address, so the caller has to pass the scene's own square and not a copy.
    return square.empty() && square.groundType() != Constants::SHORELINE && square.groundType() != Constants::WATER &&
           !(avatar && avatar->sector() == &square);
}

bool holdsSmallPlant(const IsometricSquare& square) {
    const GameObject* object = square.object() ? square.object()->gameObject() : nullptr;
    // Limited to plants of one square, so that clearing one never touches a neighbouring square.
    return object && object->type() == Constants::PLANTS && object->sizeX() == 1 && object->sizeY() == 1;
}

void uproot(IsometricSquare& square) {
    // Holds the view while removeVirtualChild takes it off the square, so that destroy can still
    // be called on it.
    const Ref<GameObjectSprite> plant = square.object();
    square.removeVirtualChild();
    square.clearRecord();
    plant->destroy();
    // The plant goes without a harvest, so GameResource does not lower the count itself.
    GameResource::updateResourcesCount(Constants::PLANTS, -1);
}

/// On an island without free ground: searches outward from `home`, and clears a plant if it meets one first.
IsometricSquare* makeRoomNear(const GameScene& scene, GridPoint home) {
    // Each pass scans the whole block around home again, 1 square, then 9, then 25. The inner ones
    // have already failed, so a hit lies on the new ring, where the smaller i and then the smaller
    // j come first. A home off the grid ends the search at once with null.
    for (int reach = 0; reach <= Constants::SCENE_SIZE_I && isOnGrid(home); ++reach) {
        for (int i = home.i - reach; i <= home.i + reach; ++i) {
            for (int j = home.j - reach; j <= home.j + reach; ++j) {
                if (!isOnGrid({i, j}))
                    continue;
                IsometricSquare* square = scene.getSector(i, j);
                if (isOpenLand(*square))
                    return square;
                if (holdsSmallPlant(*square)) {
                    uproot(*square);
                    return square;
                }
            }
        }
    }
    return nullptr;
}

} // namespace

Xml GameSpecialItem::prepareXML(const Xml& document) {
    return Catalogue::keepFirst(Catalogue::instance().specialItems, document);
}

Xml GameSpecialItem::typeXML() {
    return Catalogue::instance().specialItems;
}

Xml GameSpecialItem::findSpecialItem(std::string_view id) {
    return typeXML().find("asset", "id", id);
}

void GameSpecialItem::activateSpecialItem(const std::string& icon, const std::string& id, bool bySave) {
    GameScene* scene = currentIsland();
    const GameObject* prototype = scene ? scene->findObject(icon) : nullptr;
    if (!prototype)
        return;

    // The prototype, found by its icon, lends the offsets and type codes. The item itself is named
    // by its id, under which place and messageClosed look it up.
    const auto item =
        make<GameSpecialItem>(id, prototype->xPos(), prototype->yPos(), prototype->type(), prototype->groundType());
    item->setDetails(id);
    const auto view = make<GameObjectSprite>(item);
    scene->addSpecialItem(view);
    // Recorded before it is placed, so that an item without room today gets another chance at the next load.
    SaveManager::gameplay()->startSpecialItem(item->iconName(), id);

    // One branch or the other places the item, so it does not reach a square before its picture is
    // there.
    if (view->graphicsLoaded())
        item->place();
    else
        view->addListener(GameObjectSprite::GRAPHICS_LOADED, item.get(), &GameSpecialItem::place);
    // An item brought back from a save is not reported, so loading does not count as a new
    // activation.
    if (!bySave)
        GameplayManager::report(Constants::ACTION_SPECIAL_ITEM, id);
}

void GameSpecialItem::setDetails(const std::string& id) {
    const Xml row = findSpecialItem(id);
    _iconName = row.attr("icon");
    _awardsGroup = row.attr("awardsGroup");
    _messageName = row.attr("messageName");
    // Opens the way for objectAction, which ignores an item whose details have not been set.
    _fixed = true;
}

void GameSpecialItem::place() {
    // The home square stands in a list of its own, keyed by the item's name, and not in the row
    // that setDetails reads.
    const Xml row = dataFile("specialItemsList.xml").find("item", "name", objectName());
    const GridPoint home{row.intAttr("i"), row.intAttr("j")};
    IsometricSquare* square =
        _gameScene->emptySquares().empty() ? makeRoomNear(*_gameScene, home) : nearestFreeSquare(*_gameScene, home);
    if (!square) {
        log::debug(4, " cannot add special item");
        return;
    }

    // The view needs its square before the control view is set up; the tooltip and the scene
    // update follow once both are in place.
    square->addVirtualChild(parent());
    activateActionObject();
    _gameScene->toolTipManager()->addToolTip(parent(), Constants::TT_COLLECT_TYPE, Constants::TT_SPECIALITEM_ACTION);
    _gameScene->update();
}

int GameSpecialItem::countSelectionLimit() const {
    // One action collects the item, so the limit is 1 while nothing is queued and 0 afterwards.
    return std::max(0, 1 - queuedEntries());
}

Ref<ToolTip> GameSpecialItem::generateToolTip() {
    const auto toolTip = make<ToolTipCollect>(parent());
    toolTip->setInfoText(displayName());
    toolTip->setHintText(textOf("special_collect"));
    toolTip->setIco(_iconName, "specialItems");
    return toolTip;
}

void GameSpecialItem::eventPlayerAction() {
    // _activated is tested first, so an arrival while the window is open does not reach
    // checkEnergy, which could break the queue.
    if (_activated || !checkEnergy())
        return;

    objectAction();
    // Paid on arrival, because this override starts no work bar whose end could take the payment.
    payEnergy();
    _gameScene->inform(1, objectName(), {TaskEvents::SPECIAL_ITEMS_EVENT});
    home::avatar()->setLastSquare(nullptr);

    TutorialManager::report("start", "special_item_1");
    TutorialManager::report("start", "special_item_2");
    if (TutorialManager::atStep("hammer", "si_woodplank_1") ||
        TutorialManager::atStep("shipyard_1", "si_woodplank_2")) {
        TutorialManager::tm()->hideTutorialArrow(true);
        TutorialManager::tm()->hideTutorialWindow();
    }
}

void GameSpecialItem::objectAction() {
    if (!_fixed || _activated)
        return;
    // Set before the window is queued, since the window may stay open for any length of time while
    // the item still stands on its square.
    _activated = true;
    const auto window = make<MessageWindow>(stage().stageWidth(), stage().stageHeight(), _messageName);
    window->notices().addListener(GameEvent::MESSAGE_WINDOW_CLOSED, this, &GameSpecialItem::messageClosed);
    queuePopup(window);
    // The item remains until the window closes, but it no longer offers to be collected.
    _gameScene->toolTipManager()->removeToolTip(parent(), Constants::TT_COLLECT_TYPE);
}

void GameSpecialItem::messageClosed() {
    // Finished first: an award can end a quest and so cause a save, which must not bring the item back.
    SaveManager::gameplay()->finishSpecialItem(_iconName, objectName());
    // An award may give no effect, and the test skips it. The effects run before the item is
    // deleted from the scene.
    for (const Award& award : Award::fromGroup(_awardsGroup))
        if (const Award::Effect pay = award.rewardPlayer())
            pay();
    _gameScene->deleteSpecialItem(parent());

    TutorialManager::report("hammer", objectName());
    TutorialManager::report("shipyard_1", objectName());
}

} // namespace game
