/*
 * Runs a chest through its life in a test town: activating it, walking to it, answering its
 * message and loading the save again. The same chest and home square serve each test; what differs
 * is the ground, which is free, occupied or used up before the chest looks for a place. Whatever
 * is to stand in its way therefore has to be there before activateChest is called.
 */
#include "support/TownTest.h"

#include "game/core/Core.h"
#include "game/island/GameScene.h"
#include "game/island/IsometricSquare.h"
#include "game/objects/GameResource.h"
#include "game/objects/GameSpecialItem.h"
#include "game/player/Player.h"
#include "game/player/SaveManager.h"
#include "game/player/save/GamePlayBuffor.h"
#include "game/windows/MessageWindow.h"

namespace game {

namespace {

using testing::ElementsAre;

class SpecialItems : public TownTest {
protected:
    static constexpr char CHEST[] = "si_goldchest_1";
    static constexpr GridPoint HOME{44, 11};

    GameObjectSprite* activateChest() {
        GameSpecialItem::activateSpecialItem(CHEST, CHEST);
        driver.wait(0.5);
        return island().getSpecialItem(-1);
    }
    static void takeAllFreeGround() {
        // The loop walks over a copy, because removeEmptySquare takes entries out of the list that
        // is being read.
        for (const GridPoint free : std::vector(island().emptySquares())) {
            square(free).setEmpty(false);
            island().removeEmptySquare(free.i, free.j);
        }
    }
};

TEST_F(SpecialItems, AFindPaysOnceWhenItsMessageIsAnswered) {
    const GameObjectSprite* chest = activateChest();
    ASSERT_EQ(chest->sector(), &square(HOME));
    EXPECT_THAT(bubbles(chest->gameObject()), ElementsAre("tt_special_item"));
    const int energy = player().energy();

    order(HOME);
    driver.waitUntil([] { return queued<MessageWindow>() == 1; }, "the message");
    EXPECT_EQ(player().energy(), energy - 1);
    // Reaching the chest costs energy at once, but the reward waits for the button, so gold is
    // still unchanged here.
    EXPECT_EQ(player().gold(), RICHES);
    driver.wait(2);
    driver.tap("btn_okay");
    waitUntilIdle();
    EXPECT_EQ(player().gold(), RICHES + 3000);
    EXPECT_EQ(player().wood(), RICHES + 10);
    EXPECT_EQ(player().experience(), 5);

    playAgain();
    driver.wait(0.5);
    EXPECT_FALSE(objectOn<GameSpecialItem>(HOME));
}

TEST_F(SpecialItems, ATakenHomeSendsItToTheNearestSquareAndBackThereAfterALoad) {
    put("t_1", HOME, 1);
    const GridPoint beside = HOME - GridPoint{1, 0};
    EXPECT_EQ(activateChest()->sector(), &square(beside));
    playAgain();
    driver.wait(0.5);
    EXPECT_TRUE(objectOn<GameSpecialItem>(beside));
}

TEST_F(SpecialItems, OnAFullIslandItClearsAPlant) {
    put("p_1", HOME, 1);
    takeAllFreeGround();
    const int plants = GameResource::plantsNumber();
    EXPECT_EQ(activateChest()->sector(), &square(HOME));
    EXPECT_EQ(GameResource::plantsNumber(), plants - 1);
    EXPECT_EQ(square(HOME).xmlData().attr("fg"), "");
}

TEST_F(SpecialItems, OneThatFindsNoSquareIsKeptForTheNextLoad) {
    takeAllFreeGround();
    // Without a home of its own and without free ground the chest exists but stands nowhere, so
    // its sector is null.
    dataFile("specialItemsList.xml").find("item", "name", CHEST).set("i", -1);
    EXPECT_FALSE(activateChest()->sector());
    driver.away(5);
    playAgain();
    driver.wait(0.5);
    EXPECT_TRUE(objectOn<GameSpecialItem>(HOME));
}

} // namespace

} // namespace game
