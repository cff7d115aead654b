#include "game/quests/shortcuts/TaskTravel.h"

#include "game/adventure/chart/GameMap.h"
#include "game/adventure/maps/AdventureScene.h"
#include "game/adventure/maps/AdventureSceneManager.h"
#include "game/adventure/scenes/BaseScene.h"
#include "game/adventure/scenes/SceneTable.h"
#include "game/core/Core.h"
#include "game/hud/HUD.h"
#include "game/island/GameScene.h"
#include "game/island/IsometricSquare.h"
#include "game/objects/buildings/GameMiniGameBuilding.h"
#include "game/objects/countdowns/FeedingAction.h"
#include "game/objects/harbour/Harbour.h"
#include "game/objects/views/GameObjectSprite.h"
#include "game/player/Player.h"
#include "game/player/SaveManager.h"
#include "game/player/save/InventorBuffor.h"
#include "game/player/save/MarketBuffor.h"
#include "game/player/save/SceneBuffor.h"
#include "game/quests/tasks/SimpleTasks.h"
#include "game/quests/tasks/TaskPlace.h"
#include "game/quests/tutorial/TutorialManager.h"
#include "game/quests/windows/QuestWindow.h"
#include "game/windows/market/MarketWindow.h"
#include "game/windows/shortage/CannotEnterMapWindow.h"

namespace game::TaskTravel {
namespace {

/// The mode of the window that explains why the place cannot be reached; nothing when it can.
using Obstacle = std::optional<int>;

bool isAtHome() {
    return GameManager::instance().currentScene() == Constants::GAME_SCENE_ON;
}

const AdventureScene* shownMap() {
    return as<AdventureScene>(displayLayers().adventureLayer()->childAt(0));
}

Xml mapRow(const TaskPlace& place) {
    return dataFile(place.isMiniGame() ? "MiniGames.xml" : "Islands.xml").child(place.map);
}

bool isUnlocked(const TaskPlace& place) {
    return SaveManager::scene()->checkSceneAvailable(place.map, std::max(place.scene, 0), place.gameType);
}

GameMiniGameBuilding* miniGameBuilding(int map) {
    const Xml entry =
        SaveManager::inventor()->objects().child("unique").find("building", "id", miniGameBuildingOf(map));
    return entry ? as<GameMiniGameBuilding>(currentIsland()->getObject(InventorBuffor::squareOf(entry))) : nullptr;
}

Obstacle obstacleToSailing(const TaskPlace& place) {
    if (harbour::shipLevel() < levelInName(mapRow(place).attr("requiredShip")))
        return Constants::CEMW_WRONG_SHIP_MODE;
    if (!SaveManager::scene()->islandRecord(place.map))
        return Constants::CEMW_LOCKED_ISLAND_MODE;
    if (!isUnlocked(place))
        return Constants::CEMW_LOCKED_SCENE_MODE;

    // A ship that is already at sea needs no crew from home.
    const bool inPort = isAtHome() || (shownMap() && shownMap()->gameType() == Constants::MG_GAME_TYPE);
    if (inPort && currentHud()->isLocked())
        return Constants::CEMW_NORMAL_MODE;
    return {};
}

Obstacle obstacleToMiniGames(const TaskPlace& place) {
    if (!SaveManager::market()->getAquired(Constants::MINIGAME_BUILDINGS + std::to_string(place.map)))
        return Constants::CEMW_NO_HOUSE_MODE;
    if (!isUnlocked(place))
        return Constants::CEMW_LOCKED_SCENE_MODE;
    const GameMiniGameBuilding* building = miniGameBuilding(place.map);
    if (!building)
        return Constants::CEMW_CONSTRUCTION_SITE_HOUSE_MODE;
    if (building->feedingAction()->isHungry())
        return Constants::CEMW_HUNGRY_HOUSE_MODE;
    return {};
}

void explain(int mode, const TaskPlace& place, QuestWindow& window) {
    const auto notice = make<CannotEnterMapWindow>(stage().stageWidth(), stage().stageHeight(), mode, &window);
    if (mode == Constants::CEMW_HUNGRY_HOUSE_MODE)
        notice->setGameObject(miniGameBuilding(place.map));
    queuePopupInFront(notice);
}

bool payEntryFee(const TaskPlace& place) {
    return place.scene == TaskPlace::NO_SCENE || SceneTable::hasResumeFile(place.gameType, place.map, place.scene) ||
           currentPlayer()->checkAndUpdateEnergy(-energyCost(place));
}

/// Leaves things as if the player had sailed there over the sea chart, whose first island is home.
void arriveAt(const TaskPlace& place) {
    TutorialManager::report("ho", "menu_map");
    if (place.isMiniGame())
        return;
    SaveManager::scene()->updateIsland(place.map, true, true);
    const Xml dock = GameMap::xmlItems().child("islands").child(place.map + 1);
    Main::instance().game().gameMap()->setLastPoint({dock.realAttr("shipX"), dock.realAttr("shipY")});
}

} // namespace

std::string miniGameBuildingOf(int map) {
    return map == 0 ? "mg1_1_3x3" : "";
}

int energyCost(const TaskPlace& place) {
    return mapRow(place).child(place.scene).intAttr("energyCost");
}

void goToMarket(const std::string& target, QuestWindow& window) {
    const auto place = split(target, "#");
    if (place.size() != 2)
        return;
    MarketWindow::openAtHome(parseInt(place[0]), parseInt(place[1]));
    window.close();
}

void showMe(const std::string& itemId, QuestWindow& window) {
    GameScene& island = *currentIsland();
    const IsometricSquare* square = nullptr;
    for (const auto& view : island.activeSpecialItemsVector())
        if (view->gameObject()->objectName() == itemId)
            square = view->sector();
    if (!isAtHome() || !square || !currentPlayer()->checkAndUpdateEnergy(-Constants::SHOW_ME_FOR_PRICE))
        return;
    island.moveCameraToSquare(square->iPos(), square->jPos());
    window.close();
}

void goTo(const TaskPlace& place, QuestWindow& window) {
    if (const Obstacle obstacle = place.isMiniGame() ? obstacleToMiniGames(place) : obstacleToSailing(place)) {
        explain(*obstacle, place, window);
        return;
    }
    if (!payEntryFee(place))
        return;

    AdventureScene* map = AdventureSceneManager::instance().getMap(place.map, place.gameType);
    const bool alreadyThere = map == shownMap();
    if (!alreadyThere)
        arriveAt(place);
    window.onWindowClose();
    if (place.scene != TaskPlace::NO_SCENE)
        GameManager::instance().addHOScene(SceneTable::makeScene(place.gameType, place.map, place.scene));
    else if (!alreadyThere)
        GameManager::instance().addAdventureScene(map);
}

} // namespace game::TaskTravel
