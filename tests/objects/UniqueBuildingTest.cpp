/*
 * Plays the reward cycles of the town hall, the player's house and the mini-game building: a
 * countdown runs, a bubble appears, a work order collects the drops and the countdown starts over.
 * The town hall tests move time by restarting or finishing the countdown instead of waiting for
 * it. Where drops or windows could get in the way of the next step, they are cleared first.
 */
#include "support/TownTest.h"

#include "game/core/Core.h"
#include "game/island/GameScene.h"
#include "game/island/IsometricSquare.h"
#include "game/objects/buildings/GameBuilding.h"
#include "game/objects/buildings/GameMiniGameBuilding.h"
#include "game/objects/countdowns/FeedingAction.h"
#include "game/objects/countdowns/RewardAction.h"
#include "game/objects/figures/PlayerObject.h"
#include "game/player/Player.h"
#include "game/player/SaveManager.h"
#include "game/player/save/SceneBuffor.h"

namespace game {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class UniqueBuildings : public TownTest {
protected:
    /// A town hall for 30 inhabitants, with that much of its period behind it.
    GameUniqueBuilding* townHall(double percent) {
        GameBuilding::typeXML().find("asset", "id", "b1_1").set("inhabitants", 30);
        build("b1_1", FAR_PLOT);
        auto* hall = build<GameUniqueBuilding>("rt1_3x3", PLOT);
        // The argument is the time still to go: with 24.5 percent of the period behind it, 75.5
        // percent is left.
        hall->startRewardAction(toInt(hall->rewardTime() * (1 - percent / 100)));
        return hall;
    }
};

TEST_F(UniqueBuildings, TheTownHallPaysAShareEarlyOnTheSpotOrEverythingLater) {
    GameUniqueBuilding* hall = townHall(24.5);
    const int energy = player().energy();
    tapSquare(PLOT);
    lookAbove(PLOT);
    driver.see("7500");
    // The early offer is smaller than the share of time passed, as 24.5 percent of 7500 would be
    // about 1837.
    driver.tap("720");
    EXPECT_THAT(drops(), ElementsAre("720 gld"));
    EXPECT_EQ(player().energy(), energy - 1);
    EXPECT_FALSE(island().playerObject()->isMoving());
    EXPECT_FALSE(hall->parent()->isSelected());
    EXPECT_NEAR(hall->rewardAction()->time(), hall->rewardTime(), 1);

    hall->rewardAction()->finishNow();
    EXPECT_THAT(bubbles(hall), ElementsAre("tt_townhall"));
    work(PLOT);
    EXPECT_THAT(drops(), ElementsAre("7500 gld"));
    EXPECT_THAT(bubbles(hall), IsEmpty());
}

TEST_F(UniqueBuildings, AnEarlyOfferThatHasRunOutPaysAndCostsNothing) {
    GameUniqueBuilding* hall = townHall(95.5);
    const int energy = player().energy();
    tapSquare(PLOT);
    lookAbove(PLOT);
    // The countdown is replaced while the old button is still on screen, so the tap answers an
    // offer that no longer holds. It must neither pay, nor cost energy, nor start the period
    // again.
    hall->startRewardAction(100);
    driver.tap("tt_rt_collect_btn");
    EXPECT_THAT(drops(), IsEmpty());
    EXPECT_EQ(player().energy(), energy);
    EXPECT_LE(hall->rewardAction()->time(), 100);
    driver.see("rt_tooEarly");
}

TEST_F(UniqueBuildings, AnUpgradeTakesAwayTheBubbleOfTheOldReward) {
    GameUniqueBuilding* hall = townHall(50);
    orderUpgrade(hall->parent(), {});
    // The reward falls due after the upgrade is ordered and before the wait for its end, so a
    // bubble of the old building could be left behind.
    hall->rewardAction()->finishNow();
    waitUntilIdle();
    EXPECT_EQ(hall->objectName(), "rt2_3x3");
    EXPECT_THAT(bubbles(hall), IsEmpty());
}

TEST_F(UniqueBuildings, ThePlayersHouseOffersItsFirstRewardAtOnce) {
    auto* house = as<GameUniqueBuilding>(put("bp1_3x3", PLOT, 3)->gameObject());
    driver.see("csg1_3_3x3");
    work(PLOT);
    EXPECT_THAT(drops(), ElementsAre("100 rep"));
    island().collectAllDrops();
    driver.wait(1.1);
    EXPECT_THAT(bubbles(house), ElementsAre("tt_reward"));

    work(PLOT);
    EXPECT_LE(drops().size(), 1U);
    EXPECT_NEAR(house->rewardAction()->time(), house->rewardTime(), 1);
    island().collectAllDrops();
    order(PLOT);
    EXPECT_FALSE(house->parent()->isSelected());
}

TEST_F(UniqueBuildings, TheMiniGameBuildingUnlocksItsIslandAndLetsThePlayerThroughWhileFed) {
    auto* building = as<GameMiniGameBuilding>(put("mg1_1_3x3", PLOT, 2)->gameObject());
    driver.see("csg33_2_3x3");
    work(PLOT);
    driver.see("csg44_3_3x3");
    work(PLOT);
    EXPECT_TRUE(SaveManager::scene()->sourceXML().child("minigames").find("island", "id", "0"));
    island().collectAllDrops();
    closeWindows();
    driver.wait(1.1);

    // One food short of the 10 needed, so the building stays hungry; with 10 it is fed and nothing
    // is left.
    player().values().food = 9;
    work(PLOT);
    EXPECT_TRUE(building->feedingAction()->isHungry());
    player().values().food = 10;
    lookAbove(PLOT);
    driver.tap("feed");
    waitUntilIdle();
    EXPECT_EQ(player().food(), 0);

    island().collectAllDrops();
    closeWindows();
    tapSquare(PLOT);
    lookAbove(PLOT);
    driver.tap("tt_play_btn_off");
    driver.waitUntil([] { return GameManager::instance().currentScene() == Constants::ADVENTURE_SCENE_ON; }, "the map");
}

} // namespace

} // namespace game
