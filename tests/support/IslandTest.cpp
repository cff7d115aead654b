/*
 * Takes a test from the start menu to an island ready for play, and gives it gestures and
 * shortcuts to act there. The constructors run in a fixed order: the profile is named first, the
 * tutorials are recorded as done before play starts, and the greeting windows are taken down last.
 * Taps and drags go through the driver like a player's, while put and giveTool reach into the
 * game's state directly.
 */
#include "support/IslandTest.h"

#include "drive/Profiles.h"
#include "game/core/Core.h"
#include "game/hud/HUD.h"
#include "game/island/ClickAction.h"
#include "game/island/GameScene.h"
#include "game/island/IsometricSquare.h"
#include "game/objects/figures/PlayerObject.h"
#include "game/objects/views/GameObjectSprite.h"
#include "game/player/Player.h"
#include "game/player/SaveManager.h"
#include "game/player/save/InventorBuffor.h"

namespace game {

ProfileTest::ProfileTest() {
    enterName();
}

void ProfileTest::enterName() {
    drive::enterName(driver);
}

void ProfileTest::skipTutorials() {
    drive::skipTutorials();
}

void ProfileTest::play() {
    drive::play(driver);
}

void ProfileTest::playAgain(double secondsAway) {
    driver.restart(secondsAway);
    play();
    closeWindows();
}

void ProfileTest::closeWindows() {
    drive::closeWindows(driver);
}

std::string ProfileTest::savePath(const std::string& file) const {
    return DataManager::playersSaveDir() + drive::PROFILE_NAME + "/" + file;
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
    // The gold was written straight into the values, so the display is refreshed by hand.
    currentHud()->refreshHud();
}

IsometricSquare& IslandTest::square(GridPoint place) {
    return *island().getSector(place);
}

GridPoint IslandTest::avatarSquare() {
    return island().playerObject()->sector()->gridPosition();
}

GameObjectSprite* IslandTest::put(const std::string& name, GridPoint place, int state) {
    return drive::putObject(name, place, state);
}

void IslandTest::giveTool(const std::string& id, int usesLeft) {
    // The copy keeps a changed vitality out of the row that was found. A negative count leaves the
    // catalogue's own vitality, while 0 is written like any other count.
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
    // The view goes to the object first, so that the grip lies on the stage when it is pressed.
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
    // Both halves are needed: the queue can be empty while the avatar is still walking.
    driver.waitUntil([] { return island().clikcAction()->queueLength() == 0 && !island().playerObject()->isMoving(); },
                     "the avatar to finish", 120);
}

} // namespace game
