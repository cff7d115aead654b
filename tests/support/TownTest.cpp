/*
 * Prepares a cleared, well-supplied home island and offers shortcuts for building, ordering work
 * and reading back what the game shows. The constructor relies on the base having entered the
 * island and closed its windows. Actions mix driver gestures with direct calls to the scene, and
 * the readers turn bubbles, drops and tools into plain values that a test can compare.
 */
#include "support/TownTest.h"

#include "drive/Profiles.h"
#include "game/core/Core.h"
#include "game/island/GameScene.h"
#include "game/island/IsometricSquare.h"
#include "game/objects/harbour/GameShipObject.h"
#include "game/objects/harbour/GameShipyardObject.h"
#include "game/objects/views/Drop.h"
#include "game/player/Player.h"
#include "game/tooltips/ToolTipAction.h"
#include "game/tooltips/ToolTipManager.h"

namespace game {

TownTest::TownTest() {
    // Clears 12 by 12 squares, both bounds included, which takes in the anchors of all three
    // plots.
    for (int i = 34; i <= 45; ++i)
        for (int j = 5; j <= 16; ++j)
            drive::clearSquare({i, j});

    PlayerValues& values = player().values();
    values.level = LEVEL;
    // The level is set before the energy limit is asked for, so that the limit can follow the new
    // level.
    values.energy = player().maxEnergyPerLvl();
    values.food = values.maxFoodLvl = 50;
    for (int* amount : {&values.gold, &values.wood, &values.woodPlanks, &values.stone, &values.stoneBlocks,
                        &values.linen, &values.rope, &values.cloth, &values.canon, &values.crystal, &values.metal})
        *amount = RICHES;
    giveTool("item_axe_1");
    giveTool("item_hammer_1");
    island().update();
    closeWindows();
}

GameObject* TownTest::objectAt(GridPoint place) {
    return island().getObject(place);
}

void TownTest::buy(const std::string& name, GridPoint place) {
    // The empty price is what makes the object free.
    island().addNewItem(name, {});
    dragTo(place);
    driver.tap("tt_new_ok_off");
    island().cancelAddingBuilding(); // Roads and fences offer another piece.
}

void TownTest::work(GridPoint place) {
    order(place);
    waitUntilIdle();
    closeWindows();
}

void TownTest::lookAbove(GridPoint place) {
    // For PLOT, {42, 13}, the view is set to {38, 9}.
    island().setView(place.i - 4, place.j - 4);
}

void TownTest::orderUpgrade(GameObjectSprite* view, const Price& price) {
    // The tooltip is opened first because this stands in for pressing OK inside it.
    toolTips().showToolTip(view->gameObject());
    island().upgradeObject(view, price);
}

void TownTest::waitForBar() {
    driver.waitUntil([] { return island().isWorkBarRunning(); }, "a work bar", 120);
}

GameShipyardObject& TownTest::shipyard() {
    // The cast is dereferenced unchecked, so the island must have a shipyard by now.
    return *as<GameShipyardObject>(island().shipyardObject()->gameObject());
}

GameShipObject& TownTest::ship() {
    return *as<GameShipObject>(island().shipObject()->gameObject());
}

GridPoint TownTest::shipyardSquare() {
    return island().shipyardObject()->sector()->gridPosition();
}

GridPoint TownTest::shipSquare() {
    return island().shipObject()->sector()->gridPosition();
}

void TownTest::raiseShipyardTo(int level) {
    drive::raiseShipyardTo(level);
    closeWindows();
}

ToolTipManager& TownTest::toolTips() {
    return *island().toolTipManager();
}

std::vector<std::string> TownTest::bubbles(const GameObject* object) {
    std::vector<std::string> names;
    for (const ToolTipAction* bubble : toolTips().bubblesOf(object->parent()))
        if (bubble->visible())
            names.push_back(bubble->processName());
    return names;
}

std::vector<std::string> TownTest::drops() {
    std::vector<std::string> lying;
    for (const DisplayObject* child : island().dropLayer()->children()) {
        const auto* drop = as<const Drop>(child);
        const std::string& picture = as<Bitmap>(drop->childAt(0))->image().name();
        // The drop code is what follows the last '#' in the picture's name: a picture ending in
        // "#rep" with an amount of 200 gives "200 rep".
        lying.push_back(fmt::format("{} {}", drop->amount(), split(picture, "#").back()));
    }
    return lying;
}

int TownTest::usesLeft(int toolSlot) {
    return player().activeItems()[toolSlot]->vitality;
}

void TownTest::setGuineas(int amount) {
    // updateMoney takes a difference: going from 25 to 10 passes -15.
    Player::updateMoney(amount - Player::money());
}

} // namespace game
