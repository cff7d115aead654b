/*
 * Moves the player between the home island, the sea chart, adventure maps and playable scenes. The
 * island replaces the others at once, while a switch to the other three goes through
 * `awaitScreen`, which records the coming screen, listens for its DATA_LOADED and puts up a
 * loader. The old screens stay until that event, when the matching handler calls `finishSwitch`
 * and then takes them down. `_awaitedScreen` holds the one screen still loading, so a newer switch
 * replaces an older one.
 */
#include "game/core/GameManager.h"

#include "game/adventure/chart/GameMap.h"
#include "game/adventure/maps/AdventureScene.h"
#include "game/adventure/maps/AdventureSceneManager.h"
#include "game/adventure/scenes/BaseScene.h"
#include "game/adventure/scenes/EmptyBook.h"
#include "game/bridges/Quorvex.h"
#include "game/core/Core.h"
#include "game/hud/HUD.h"
#include "game/island/GameScene.h"
#include "game/objects/figures/AnimalsManager.h"
#include "game/player/SaveManager.h"
#include "game/player/save/GamePlayBuffor.h"
#include "game/quests/tutorial/TutorialManager.h"

namespace game {
namespace {

/// The chart island at which the tutorial points.
constexpr int FIRST_ADVENTURE_ISLAND = 1;

GameMap& seaChart() {
    return *Main::instance().game().gameMap();
}

// Also runs when the chart is not on show, as when a map gives way to a scene. `addGameMap`
// deletes the animals, so they are filled in again here.
void removeSeaChart() {
    Quorvex::hideAd();
    seaChart().setCurrentAdvScene(nullptr);
    seaChart().shipReturn();
    seaChart().dismantle();
    AnimalsManager::fillWithAnimals();
}

/// Takes down everything on the adventure layer but `kept`. Maps are built again at the next visit; the rest is not.
void clearAdventureLayer(const DisplayObject* kept = nullptr) {
    for (const auto& screen : displayLayers().adventureLayer()->children()) {
        if (screen.get() == kept)
            continue;
        if (auto* map = as<AdventureScene>(screen))
            map->dismantle();
        else if (as<BaseScene>(screen) || as<EmptyBook>(screen))
            screen->destroy();
        screen->removeFromParent();
    }
}

} // namespace

void GameManager::addGameScene() {
    // Drops a switch that is still loading. Otherwise its DATA_LOADED would later take the island
    // down again.
    if (isSwitching())
        finishSwitch();
    GameScene& island = *currentIsland();
    SpecialKeysManager::addToBackKeyListener(&island);
    island.addToParent(displayLayers().gameLayer());
    SoundManager::instance().playMusic("music_scene");

    // The screens go first, since a scene that is torn down hands the top panel back.
    removeSeaChart();
    clearAdventureLayer();
    removeHud();
    addHud();
    removeLeftPanel();
    addLeftPanel();

    _currentScene = Constants::GAME_SCENE_ON;
    SaveManager::gameplay()->displayMessagesQueue();
}

void GameManager::addGameMap() {
    hud()->deactivate();
    // The listener has to be in place before `init`, or a DATA_LOADED raised during that call
    // would be missed.
    awaitScreen(&seaChart(), &GameManager::onGameMapLoaded);
    removeLeftPanel();
    seaChart().addToParent(displayLayers().mapLayer());
    _currentScene = Constants::GAME_MAP_ON;
    seaChart().init();
    addLeftPanel();
    AnimalsManager::deleteAnimals();
}

void GameManager::onGameMapLoaded() {
    finishSwitch();
    clearAdventureLayer();
    currentIsland()->remove();
    if (TutorialManager::atStep("ho", "menu_map")) {
        TutorialManager::report("ho", "menu_map");
        seaChart().setArrowToIsland(FIRST_ADVENTURE_ISLAND);
    }
    removeHud();
}

void GameManager::addAdventureScene(AdventureScene* map, int mapId) {
    hud()->deactivate();
    // An id of 0 or more replaces the map passed in; a negative id, such as -1, leaves it as it
    // is.
    if (mapId >= 0)
        map = AdventureSceneManager::instance().getMap(mapId, Constants::HOFD_GAME_TYPE);
    if (!map)
        return;
    awaitScreen(map, &GameManager::onAdventureSceneLoaded);
    removeHud();
    map->create();
    hud()->addPanelToParent();
    hud()->activatePanel();
    hud()->showPlus();
}

void GameManager::onAdventureSceneLoaded() {
    // Read before `finishSwitch`, which sets `_awaitedScreen` to null.
    auto* map = as<AdventureScene>(_awaitedScreen);
    finishSwitch();
    removeSeaChart();
    // Spares the new map in case it is already on the layer, since `dismantle` would undo what
    // `create` has just built.
    clearAdventureLayer(map);
    currentIsland()->remove();
    map->addToParent(displayLayers().adventureLayer());
    _currentScene = Constants::ADVENTURE_SCENE_ON;
    TutorialManager::report("ho", "ho_start");
}

void GameManager::addHOScene(BaseScene* scene) {
    hud()->deactivate();
    if (!scene)
        return;
    awaitScreen(scene, &GameManager::onHOSceneLoaded);
    // The scene joins the layer while it loads, which is why `onHOSceneLoaded` has to spare it
    // when it clears that layer.
    scene->addToParent(displayLayers().adventureLayer());
    _currentScene = Constants::HOFD_SCENE_ON;
    SpecialKeysManager::addToBackKeyListener(scene);
    scene->create();
    scene->activate();
}

void GameManager::onHOSceneLoaded() {
    const Sprite* scene = _awaitedScreen;
    finishSwitch();
    SoundManager::instance().playMusic("music_ho");
    removeLeftPanel();
    removeHud();
    removeSeaChart();
    clearAdventureLayer(scene);
    currentIsland()->remove();
}

void GameManager::removeHOScene(BaseScene* scene) {
    if (!scene)
        return;
    SpecialKeysManager::removeFromBackKeyListener(scene);
    // The scene stays on its layer while the map loads; `onAdventureSceneLoaded` then destroys it
    // with the rest of that layer.
    if (AdventureScene* map = AdventureSceneManager::instance().getMap(scene->mapId(), scene->gameType()))
        addAdventureScene(map);
}

// Restarts the scene in place: nothing is awaited and no loader goes up.
void GameManager::resetHOScene(BaseScene* scene) {
    if (!scene)
        return;
    hud()->removePanel();
    scene->dismantle();
    scene->create(true);
    scene->activate();
    log::debug(3, "The scene starts again");
}

void GameManager::awaitScreen(Sprite* screen, void (GameManager::*whenLoaded)()) {
    // Lets go of an earlier screen first. If a map is asked for while the chart loads, the chart's
    // DATA_LOADED no longer reaches `onGameMapLoaded`, and its loader comes down.
    finishSwitch();
    _awaitedScreen = screen;
    screen->addListener(GameEvent::DATA_LOADED, this, whenLoaded);
    // The map layer lies above the island and adventure layers, so the loader goes over both.
    addLoader(displayLayers().mapLayer());
}

void GameManager::finishSwitch() {
    if (Sprite* screen = std::exchange(_awaitedScreen, nullptr))
        screen->removeListeners(GameEvent::DATA_LOADED, this);
    removeLoader();
}

} // namespace game
