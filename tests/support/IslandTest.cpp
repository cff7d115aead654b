#include "support/IslandTest.h"

#include "game/core/Core.h"
#include "game/hud/HUD.h"
#include "game/island/ClickAction.h"
#include "game/island/GameScene.h"
#include "game/island/IsometricSquare.h"
#include "game/menu/Menu.h"
#include "game/objects/GameResource.h"
#include "game/objects/buildings/GameBuilding.h"
#include "game/objects/buildings/GameUniqueBuilding.h"
#include "game/objects/figures/PlayerObject.h"
#include "game/objects/views/GameObjectSprite.h"
#include "game/player/Player.h"
#include "game/player/SaveManager.h"
#include "game/player/save/GamePlayBuffor.h"
#include "game/player/save/InventorBuffor.h"

namespace game {

namespace {

constexpr char NAME[] = "Anne";

} // namespace

ProfileTest::ProfileTest() {
    enterName();
}

void ProfileTest::enterName() {
    driver.waitUntil([] { return Main::instance().menu() && Main::instance().menu()->newPlayerWindow(); },
                     "the name entry");
    driver.wait(1);
    driver.tap("alert_ok");
    driver.type(NAME);
    driver.key(Key::Enter);
    driver.waitUntil([] { return currentPlayer() != nullptr; }, "the profile");
}

void ProfileTest::skipTutorials() {
    for (const Xml& tutorial : dataFile("tutorial.xml").children("tutorial"))
        SaveManager::gameplay()->updateTutorial(tutorial.attr("name"), Constants::TUTORIAL_DONE);
    SaveManager::gameplay()->finishQuest("lq_1", Constants::TUTORIAL_QUEST);
    SaveManager::instance().saveGame();
}

void ProfileTest::play() {
    driver.until("btn_play_game");
    driver.wait(2);
    driver.tap("btn_play_game");
    driver.waitUntil([] { return currentIsland() && currentIsland()->gameCreated(); }, "the island");
}

void ProfileTest::playAgain(double secondsAway) {
    driver.restart(secondsAway);
    play();
    closeWindows();
}

void ProfileTest::closeWindows() {
    PopupManager::instance().removeAll();
    AnimatedObject::resumeAll();
    driver.step();
}

std::string ProfileTest::savePath(const std::string& file) const {
    return DataManager::playersSaveDir() + NAME + "/" + file;
}

Xml ProfileTest::savedFile(const std::string& file) const {
    return DataManager::loadXML(savePath(file));
}

Player& ProfileTest::player() {
    return *currentPlayer();
}

GameScene& ProfileTest::island() {
    return *currentIsland();
}

IslandTest::IslandTest() {
    skipTutorials();
    play();
    closeWindows();
    // The first day's reward.
    player().values().gold = 0;
    currentHud()->refreshHud();
}

IsometricSquare& IslandTest::square(GridPoint place) {
    return *island().getSector(place);
}

GridPoint IslandTest::avatarSquare() {
    return island().playerObject()->sector()->gridPosition();
}

GameObjectSprite* IslandTest::put(const std::string& name, GridPoint place, int state) {
    const Ref<GameObjectSprite> view = island().makeObjectView(name);
    GameObject* object = view->gameObject();
    square(place).recordObject(*object);
    square(place).recordState(state, 1);
    square(place).addVirtualChild(view);
    object->activateActionObject();
    object->initState(&square(place));
    GameResource::updateResourcesCount(object->type());

    if (auto* building = as<GameBuilding>(object); building && !building->isConstructionSite()) {
        SaveManager::inventor()->addBuilding(name, place, building->isSpecial());
        building->startFeedAction(building->feedTime());
    } else if (const auto* unique = as<GameUniqueBuilding>(object); unique && !unique->isConstructionSite()) {
        SaveManager::inventor()->addGameUniqueBuilding(name, place);
    }
    island().update();
    return view;
}

void IslandTest::giveTool(const std::string& id, int usesLeft) {
    const Xml row = dataFile("Items.xml").find("asset", "id", id).copy();
    if (usesLeft >= 0)
        row.set("vitality", usesLeft);
    SaveManager::inventor()->addItem(row);
}

void IslandTest::order(GridPoint place) {
    tapSquare(place);
    tapSquare(place);
}

void IslandTest::dragTo(GridPoint place) {
    const GridPoint from = island().getSectorByPos(island().tempObject()->position());
    island().setView(from.i, from.j);
    // The island is moved under the pointer, as scrolling at the edge would do in more time.
    const Point grip = island().tempObject()->localToGlobal({});
    stage().movePointer(grip);
    stage().press(grip);
    island().setView(place.i, place.j);
    stage().release(grip);
    driver.wait(0.1);
}

void IslandTest::waitUntilIdle() {
    driver.waitUntil([] { return island().clikcAction()->queueLength() == 0 && !island().playerObject()->isMoving(); },
                     "the avatar to finish", 120);
}

} // namespace game
