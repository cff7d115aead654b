/*
 * Moves a test from the home island to adventure maps and scenes and reads back their results and
 * resume files. Records are unlocked first, then the game manager is asked for the new screen, and
 * settle waits for the switch before anything looks at the adventure layer. The member gameType
 * selects the records, maps, scenes and files used, so it must be set before these calls.
 */
#include "support/VoyageTest.h"

#include "game/adventure/maps/AdventureScene.h"
#include "game/adventure/maps/AdventureSceneManager.h"
#include "game/adventure/scenes/BaseScene.h"
#include "game/adventure/scenes/SceneTable.h"
#include "game/adventure/windows/HOStatsWindow.h"
#include "game/core/Core.h"
#include "game/objects/harbour/GameShipObject.h"
#include "game/player/SaveManager.h"
#include "game/player/save/SceneBuffor.h"

namespace game {

SceneBuffor& VoyageTest::record() {
    return *SaveManager::scene();
}

DisplayObject* VoyageTest::topScreen() {
    const Sprite& layer = *displayLayers().adventureLayer();
    return layer.childAt(layer.numChildren() - 1);
}

void VoyageTest::unlock(int mapId, int sceneId) {
    record().unlockIsland(mapId, gameType);
    record().unlockScene(mapId, sceneId, gameType);
}

void VoyageTest::buildFirstShip() {
    // Starts at shipyard level 2 and goes up one level at a time until there is a ship of level 1
    // or more. With such a ship already there, it does nothing.
    for (int level = 2; ship().shipLevel() < 1; ++level)
        raiseShipyardTo(level);
}

void VoyageTest::settle() {
    // A loader exists as long as a switch is under way. The extra frame after it lets the new
    // screen run once before the test goes on.
    driver.waitUntil([] { return !GameManager::instance().gameLoader(); }, "the next screen");
    driver.step();
}

void VoyageTest::openMap(int mapId) {
    record().unlockIsland(mapId, gameType);
    GameManager::instance().addAdventureScene(AdventureSceneManager::instance().getMap(mapId, gameType));
    settle();
    closeWindows();
}

void VoyageTest::enterFromMap(int sceneId) {
    const bool islands = gameType == Constants::HOFD_GAME_TYPE;
    // The icon's place comes from the same data as the map, so a scene at 200, 100 is tapped at
    // 270, 140. A map must be on top, as its id is read from the screen.
    const Xml point =
        dataFile(islands ? "Islands.xml" : "MiniGames.xml").child(screen<AdventureScene>()->mapId()).child(sceneId);
    driver.tap(Point{point.realAttr("xPos") + 70, point.realAttr("yPos") + 40});
    driver.wait(1);
    driver.tap("btn_enter");
    driver.wait(0.3);
    settle();
}

void VoyageTest::startScene(int mapId, int sceneId) {
    unlock(mapId, sceneId);
    GameManager::instance().addHOScene(SceneTable::makeScene(gameType, mapId, sceneId));
    settle();
    // Checked here because start() dereferences the screen right after this call. The failure
    // names the scene's data instead.
    if (!screen<BaseScene>())
        throw drive::Failure(SceneTable::dataName(gameType, mapId, sceneId) + " did not open");
    closeWindows();
}

void VoyageTest::tapOn(const DisplayObject& object) {
    driver.tap(object.globalBounds().center());
}

SceneResult VoyageTest::awaitResults() {
    // The window counts once it is first in the queue; behind another window it is not found, and
    // the wait runs on to its limit.
    const auto shown = [] { return as<HOStatsWindow>(PopupManager::instance().popupQueue().getFirst()); };
    driver.waitUntil([&] { return shown() != nullptr; }, "the results window", 10);
    // The result is copied before the next frame, so it does not depend on the window staying
    // open.
    const SceneResult result = shown()->result();
    driver.step();
    return result;
}

std::string VoyageTest::resumeFile(int mapId, int sceneId) const {
    return SceneTable::resumeFile(gameType, mapId, sceneId);
}

bool VoyageTest::hasResumeFile(int mapId, int sceneId) const {
    return app().files().exists(resumeFile(mapId, sceneId));
}

void VoyageTest::writeResumeFile(int mapId, int sceneId, std::string_view text) const {
    app().files().write(resumeFile(mapId, sceneId), text);
}

std::array<int, 6> figuresOf(const SceneResult& result) {
    return {result.baseScore, result.comboBonus, result.timeBonus, result.hintBonus, result.gold, result.experience};
}

} // namespace game
