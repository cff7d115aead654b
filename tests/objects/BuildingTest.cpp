/*
 * Raises, feeds, upgrades and works buildings and decorations in a town and checks what each step
 * costs and pays. Objects are placed first, then orders are queued and the tests wait until the
 * queue is idle before they read the square, the player's stock or the inventory. Drops and
 * windows left by one step are cleared before the next, so that exact lists of drops hold the
 * latest step alone. Reloads and skipped time show what survives while the game is closed.
 */
#include "support/TownTest.h"

#include "game/core/Core.h"
#include "game/island/ClickAction.h"
#include "game/island/GameScene.h"
#include "game/island/IsometricSquare.h"
#include "game/objects/buildings/GameDecor.h"
#include "game/objects/buildings/GameSecondTavernBuilding.h"
#include "game/objects/countdowns/FeedingAction.h"
#include "game/objects/countdowns/WorkAction.h"
#include "game/objects/figures/GamePirate.h"
#include "game/player/Player.h"
#include "game/player/SaveManager.h"
#include "game/player/save/InventorBuffor.h"
#include "support/Reports.h"

namespace game {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Buildings = TownTest;

TEST_F(Buildings, AHouseIsRaisedInThreeStepsAndThenFed) {
    buy("b1_1", PLOT);
    auto* house = objectOn<GameBuilding>(PLOT);
    ASSERT_TRUE(house);
    const auto reports = Reports::of(island());

    for (int stage = 1; stage <= 3; ++stage) {
        driver.see(fmt::format("csg11_{}", stage));
        // The limit is the number of steps still to do: 3, 2 and then 1. Each step costs one
        // energy and one use of tool 3, which goes from 45 to 42.
        EXPECT_EQ(house->countSelectionLimit(), 4 - stage);
        // Clearing the ground before every step leaves only the last step's drop, 200 rep, to be
        // found after the loop.
        island().collectAllDrops();
        const int energy = player().energy();
        work(PLOT);
        EXPECT_EQ(player().energy(), energy - 1);
        EXPECT_EQ(usesLeft(3), 45 - stage);
    }
    driver.see("b1_1");
    EXPECT_THAT(drops(), ElementsAre("200 rep"));
    EXPECT_THAT(reports->take(), ElementsAre("1 b1_1 buildings_quantity,buildings_new,buildings_new_build"));
    EXPECT_TRUE(house->pirate());
    island().collectAllDrops();
    closeWindows();
    driver.wait(1);
    EXPECT_THAT(bubbles(house), ElementsAre("tt_feed"));
    EXPECT_EQ(player().activeInhabitants(), 0);

    // The same call that did the building work now feeds the house, because the finished house is
    // hungry. Its inhabitants count as active only while it is fed.
    work(PLOT);
    EXPECT_EQ(player().food(), 40);
    EXPECT_EQ(player().activeInhabitants(), 2);
    EXPECT_NEAR(house->feedAction()->time(), 780, 1);
    EXPECT_THAT(bubbles(house), IsEmpty());
    // One second more than the 780 the meal lasts, followed by a short wait for the running game
    // to react.
    driver.away(781);
    driver.wait(1.1);
    EXPECT_EQ(player().activeInhabitants(), 0);
}

TEST_F(Buildings, AnOrderFinishesWhileTheGameIsClosedAndPaysOnlyItsOwnAward) {
    auto* shed = build<GameBuilding>("sb1_1_2x2", PLOT);
    tapSquare(PLOT);
    lookAbove(PLOT);
    driver.tap("tt_sh_a");
    driver.wait(2);
    // The lowest of these is the tooltip's own button, under the window.
    driver.tap(drive::lookFor("sa_button").at(1).box.center());
    ASSERT_EQ(shed->workAction()->type(), 1);
    closeWindows();
    driver.see(textOf("tt_w_a") + " 00:05:00");

    // The order shown as 00:05:00 needs 300 seconds, so 400 away outlast it.
    playAgain(400);
    driver.wait(1.1);
    // The reload has built new objects, so the shed must be looked up again before it is used.
    shed = objectOn<GameBuilding>(PLOT);
    EXPECT_THAT(bubbles(shed), ElementsAre("tt_woodplank"));
    const int energy = player().energy();
    work(PLOT);
    EXPECT_EQ(player().energy(), energy - 1);
    EXPECT_THAT(drops(), ElementsAre("10 wp"));
    EXPECT_EQ(shed->workAction()->type(), 0);
}

TEST_F(Buildings, EachQueuedUpgradePaysItsOwnPriceOrIsDropped) {
    const GameObject* first = build("b1_1", PLOT);
    const GameObject* second = build("b1_2", SECOND_PLOT);
    const GameObject* third = build("b1_3", FAR_PLOT);
    // The first upgrade takes 600 of the 1000 gold. The 400 left cannot pay the third's 900, so
    // that one is dropped and its house is no longer marked as upgrading, while the second is paid
    // in wood.
    player().values().gold = 1000;
    orderUpgrade(first->parent(), {{Constants::MARKET_GOLD, 600}});
    orderUpgrade(second->parent(), {{Constants::MARKET_WOOD, 7}});
    orderUpgrade(third->parent(), {{Constants::MARKET_GOLD, 900}});
    waitUntilIdle();

    EXPECT_EQ(square(PLOT).xmlData().attr("fg"), "b3_1");
    EXPECT_EQ(second->objectName(), "b3_2");
    EXPECT_EQ(third->objectName(), "b1_3");
    EXPECT_FALSE(third->upgrading());
    EXPECT_EQ(player().gold(), 400);
    EXPECT_EQ(player().wood(), RICHES - 7);
}

TEST_F(Buildings, HungerDuringTheWalkDoesNotTurnAnUpgradeIntoAMeal) {
    auto* house = build<GameBuilding>("b1_1", FAR_PLOT);
    player().values().food = 0;
    orderUpgrade(house->parent(), {});
    // Ending the meal after the order was given and before the avatar arrives makes the house
    // hungry in between. The entry must still carry out the upgrade it was queued for, which costs
    // one use of tool 3.
    house->feedAction()->finishNow();
    waitForBar();
    lookAbove(FAR_PLOT);
    driver.see("building");
    waitUntilIdle();
    EXPECT_EQ(house->objectName(), "b3_1");
    EXPECT_EQ(usesLeft(3), 44);
    EXPECT_EQ(player().inhabitants(), 8);
}

TEST_F(Buildings, AHouseFedDuringTheWalkDoesNotBlockTheQueue) {
    auto* house = build<GameBuilding>("b1_1", FAR_PLOT);
    house->feedAction()->finishNow();
    order(FAR_PLOT);
    // The queued meal has nothing left to do when the avatar arrives. Its entry must leave the
    // queue all the same, or the wait below could not end.
    island().feedAllResidential();
    waitUntilIdle();
    EXPECT_EQ(player().food(), 50);
}

TEST_F(Buildings, TheTavernIsReplacedWithoutDisturbingAPlacement) {
    GameObjectSprite* tavern = build("sb2_2_3x3", PLOT)->parent();
    // A state written to the square before the upgrade has to outlive the swap of the objects; it
    // is read back below as -4.
    square(PLOT).recordState(4, -1);
    orderUpgrade(tavern, {});
    waitForBar();
    // The placement begins while the upgrade's bar is running, so the old tavern is swapped under
    // an open placement. Dragging and confirming the new house afterwards shows that it was left
    // alone.
    island().addNewItem("b1_1", {});
    waitUntilIdle();

    auto* successor = objectOn<GameSecondTavernBuilding>(PLOT);
    ASSERT_TRUE(successor);
    EXPECT_EQ(square(PLOT).xmlData().intAttr("state"), -4);
    EXPECT_EQ(SaveManager::inventor()->getAmountByName("sb2_2_3x3"), 0);
    EXPECT_EQ(SaveManager::inventor()->getAmountByName("sb2_3_3x3"), 1);
    EXPECT_THAT(drops(), ElementsAre("2000 rep"));
    closeWindows();
    dragTo(SECOND_PLOT);
    driver.tap("tt_new_ok_off");
    EXPECT_TRUE(objectOn(SECOND_PLOT));

    island().collectAllDrops();
    closeWindows();
    successor->workAction()->setProcessName("tt_food");
    // With a duration of 0 the order is ready after the short wait, and its 30 comes back as 30
    // fd. This proves that the successor can work and pay.
    successor->startWorkAction(0, 30);
    driver.wait(1.1);
    work(PLOT);
    EXPECT_THAT(drops(), ElementsAre("30 fd"));
}

TEST_F(Buildings, FencesAreFinishedAtOnceAndOtherDecorationsInOneStep) {
    // The reputation drops without any work, so the fence has no building stage, and a later tap
    // does not select it.
    buy("d_fc_1", SECOND_PLOT);
    EXPECT_THAT(drops(), ElementsAre("23 rep"));
    island().collectAllDrops();
    tapSquare(SECOND_PLOT);
    EXPECT_FALSE(square(SECOND_PLOT).object()->isSelected());

    put("da_ms_1", PLOT, 0);
    driver.see("csd");
    EXPECT_EQ(objectOn(PLOT)->countSelectionLimit(), 1);
    work(PLOT);
    EXPECT_EQ(usesLeft(3), 44);
    EXPECT_EQ(SaveManager::inventor()->getAmountByName("da_ms_1"), 1);

    playAgain();
    EXPECT_FALSE(objectOn<GameDecor>(PLOT)->isConstructionSite());
    // Two pictures taken 0.3 seconds apart must differ, which shows that the finished decoration
    // is animated after the reload.
    const Image frame = square(PLOT).object()->contentBitmapData();
    driver.wait(0.3);
    EXPECT_NE(square(PLOT).object()->contentBitmapData(), frame);
}

} // namespace

} // namespace game
