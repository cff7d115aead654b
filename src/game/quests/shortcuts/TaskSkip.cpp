#include "game/quests/shortcuts/TaskSkip.h"

#include "game/core/Core.h"
#include "game/island/GameScene.h"
#include "game/objects/buildings/GameBuilding.h"
#include "game/objects/countdowns/FeedingAction.h"
#include "game/objects/countdowns/WorkAction.h"
#include "game/objects/harbour/GameShipObject.h"
#include "game/objects/harbour/GameShipyardObject.h"
#include "game/objects/harbour/Harbour.h"
#include "game/objects/views/GameObjectSprite.h"
#include "game/player/Player.h"
#include "game/player/SaveManager.h"
#include "game/player/save/InventorBuffor.h"
#include "game/player/save/SceneBuffor.h"
#include "game/quests/TaskEvents.h"
#include "game/quests/tasks/GroupTask.h"
#include "game/quests/tasks/SimpleTasks.h"
#include "game/quests/tasks/TaskPlace.h"
#include "game/tooltips/ToolTipManager.h"

namespace game::TaskSkip {
namespace {

/// The last scene of an island must be won by playing.
constexpr int SCENES_GIVEN_ANCHORS = Constants::SCENES_AMOUNT - 1;

void giveTool(std::string_view id) {
    if (const Xml tool = dataFile("Items.xml").find("", "id", id))
        SaveManager::inventor()->addItem(tool);
}

void giveAnchors(const TaskPlace& place, int scene, int anchors) {
    SceneBuffor& progress = *SaveManager::scene();
    progress.unlockScene(place.map, scene, place.gameType);
    progress.updateSceneStats(place.map, scene, 0, anchors, place.gameType);
}

void skipVoyage(const TaskPlace& place, int missing) {
    if (place.goal == ScenesTask::RESLOVE_SCENE || place.goal == IslandsTask::RESLOVE_SCENES)
        return;
    SceneBuffor& progress = *SaveManager::scene();
    progress.unlockIsland(place.map, place.gameType);
    if (place.scene != TaskPlace::NO_SCENE) {
        giveAnchors(place, place.scene, missing);
        return;
    }
    for (int scene = 0; scene < SCENES_GIVEN_ANCHORS && missing > 0; ++scene) {
        const int won = std::max(0, progress.checkSceneAnchorsAmount(place.map, scene, place.gameType));
        if (const int given = std::min(Constants::ANCHORS_LIMIT - won, missing); given > 0) {
            giveAnchors(place, scene, given);
            missing -= given;
        }
    }
}

/// Finishes and accepts the ship of the shipyard's present level, unless that lies there already.
void deliverShip(GameShipyardObject& shipyard) {
    GameShipObject* ship = shipyard.relatedShip();
    if (!ship || ship->objectName() == shipyard.getNextShipName())
        return;
    WorkAction& order = *shipyard.workAction();
    if (order.status() == Constants::WS_NOT_WORKING)
        shipyard.startShipRebuildAction(0, 0);
    order.finishNow();
    ship->finishUpdate();
    shipyard.acceptShip(shipyard.parent());
}

void upgradeShipyard(GameShipyardObject& shipyard) {
    deliverShip(shipyard);
    shipyard.setUpgrading(true);
    shipyard.setUpgradePrice({});
    if (currentPlayer()->getItemsQuantity(Constants::ITEM_HAMMER) == 0)
        giveTool("item_hammer_1");
    shipyard.actionComplete();
}

void feedGroup(const GroupTask& task, int missing) {
    GameScene& island = *currentIsland();
    for (const std::string& name : task.members()) {
        for (const Xml& entry : SaveManager::inventor()->searchObjects(name, missing)) {
            auto* building = as<GameBuilding>(island.getObject(InventorBuffor::squareOf(entry)));
            if (!building || building->feedAction()->status() != Constants::WF_HUNGRY)
                continue;
            island.inform(1, name, {TaskEvents::GROUP_FEEDING});
            building->startFeedAction(building->feedTime());
            island.toolTipManager()->removeToolTip(building->parent(), Constants::TT_FEED_TYPE);
            if (--missing <= 0)
                return;
        }
    }
}

void giveWhatIsMissing(const Task& task) {
    const std::string& kind = task.type();
    const std::string& detail = task.detail();
    const int missing = task.endValue() - task.currentValue();
    GameShipyardObject* shipyard = harbour::shipyard();

    if (kind == TaskEvents::RESOURCES_EVENT)
        currentPlayer()->updateResourcesQuantity(detail, missing);
    else if (kind == TaskEvents::ITEMS_EVENT)
        giveTool(detail);
    else if (as<const ScenesTask>(&task) || as<const IslandsTask>(&task))
        skipVoyage(TaskPlace(task), missing);
    else if (kind == TaskEvents::BUILDINGS_QUANTITY && shipyard && detail.starts_with(Constants::SHIPYARD))
        upgradeShipyard(*shipyard);
    else if (kind == TaskEvents::SHIP_EVENT && shipyard && detail == shipyard->getNextShipName())
        deliverShip(*shipyard);
    else if (kind == TaskEvents::GROUP_FEEDING)
        feedGroup(*as<const GroupTask>(&task), missing);
}

} // namespace

bool skip(Task& task, int price) {
    if (task.isFinished() || !currentPlayer()->checkMoney(-price))
        return false;
    Player::updateMoney(-price);
    giveWhatIsMissing(task);
    task.skipTask();
    return true;
}

} // namespace game::TaskSkip
