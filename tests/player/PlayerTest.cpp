/*
 * Checks what a player owns and how it changes: prices, resource limits, energy, levels,
 * reputation, tools, and the time that passes while the game is closed or out of focus. The
 * economy tests change a value and read back the holdings, queued windows and reports. The time
 * tests move the wall clock, through playAgain for a restart or away for a lost focus, and compare
 * energy and countdowns with whole periods of 180 seconds.
 */
#include "game/player/Player.h"
#include "game/core/Core.h"
#include "game/island/GameScene.h"
#include "game/island/IsometricSquare.h"
#include "game/objects/buildings/GameBuilding.h"
#include "game/objects/countdowns/FeedingAction.h"
#include "game/objects/countdowns/WorkAction.h"
#include "game/objects/views/GameObjectSprite.h"
#include "game/player/SaveManager.h"
#include "game/player/save/GamePlayBuffor.h"
#include "game/player/save/InventorBuffor.h"
#include "game/player/save/SceneBuffor.h"
#include "game/quests/tutorial/TutorialManager.h"
#include "game/windows/rewards/LevelUpWindow.h"
#include "game/windows/rewards/RateUsWindow.h"
#include "game/windows/shortage/CannotDoWindow.h"
#include "game/windows/shortage/MiniItemBuyWindow.h"
#include "game/windows/shortage/OutOfWindow.h"
#include "support/IslandTest.h"
#include "support/Reports.h"

#include <limits>

namespace game {
namespace {

using testing::ElementsAre;

using Economy = IslandTest;
using TimeAway = IslandTest;

// Gives -1 when no energy timer is running, which is how the tests recognise that energy is full.
int secondsToNextEnergy() {
    const TimerManagerEvents* entry = currentPlayer()->timerEnergyEvent();
    return entry ? entry->secondsLeft() : -1;
}

TEST_F(Economy, TheFirstShortLineOpensItsWindowAndPricesArePaidWhole) {
    player().updateGold(12);
    EXPECT_FALSE(player().checkAvailability({{0, 12.5}, {4, 10}}));
    EXPECT_EQ(queued<OutOfWindow>(), 1);
    EXPECT_EQ(queued<CannotDoWindow>(), 0);
    // Lines are checked in order and the first short one decides the window: 12 gold falls short
    // of 12.5 but covers 12, and only then does the line of type 4 come up.
    EXPECT_FALSE(player().checkAvailability({{0, 12}, {4, 10}}));
    EXPECT_EQ(queued<CannotDoWindow>(), 1);

    player().updateGold(3);
    const Price price{{0, 12.5}, {"food", 1}, {1, 10}, {2, 99}, {10, 99}, {77, 99}};
    EXPECT_TRUE(player().checkAvailability(price));
    player().updatePlayerBuyStats(price);
    // The half is charged as a whole unit: 15 gold less 13 leaves 2. The lines of types 2, 10 and
    // 77 block nothing.
    EXPECT_EQ(player().gold(), 2);
    EXPECT_EQ(Player::money(), 90);
    EXPECT_EQ(DataManager::instance().moneySpentOffline(), -10);
}

TEST_F(Economy, HoldingsStayInRangeAndOnlyGainsAreReported) {
    const auto reports = Reports::of(player());
    player().addResources("m_stoneblock_mat_res_2", 30);
    player().addResources("m_woodplank_1", 3);
    player().addResources("nothing", 3);
    player().updateResourcesQuantity("REP", 3);
    player().updateWoodPlanks(-5);
    EXPECT_THAT(reports->take(), ElementsAre("30 STONEBLOCK resources", "3 WOODPLANK resources"));
    EXPECT_EQ(player().woodPlanks(), 0);

    constexpr int MOST = std::numeric_limits<int>::max();
    // There are 30 blocks already, so a plain addition would overflow; the sum stops at the
    // largest int.
    player().updateStoneBlocks(MOST);
    EXPECT_EQ(player().stoneBlocks(), MOST);
}

TEST_F(Economy, EnergyIsSpentFromTheExtraPoolFirstAndRegenerates) {
    player().updateEnergy(5, true);
    player().updateEnergy(-3);
    EXPECT_EQ(secondsToNextEnergy(), -1);
    player().updateEnergy(-4);
    // Of the 7 spent, 5 come from the extra pool and 2 from the 15 regular points, which is what
    // starts the timer.
    EXPECT_EQ(std::pair(player().energy(), player().extraEnergy()), std::pair(13, 0));
    EXPECT_TRUE(player().checkEnergy(-13));

    driver.wait(181);
    EXPECT_EQ(player().energy(), 14);
    driver.wait(180);
    EXPECT_EQ(player().energy(), 15);
    EXPECT_EQ(secondsToNextEnergy(), -1);

    EXPECT_FALSE(player().checkAndUpdateEnergy(-16));
    EXPECT_EQ(player().energy(), 15);
    driver.until("noenergy");
    EXPECT_EQ(queued<OutOfWindow>(), 1);
}

TEST_F(Economy, ALevelUpRefillsRaisesTheLimitsAndCarriesTheRestOver) {
    player().updateEnergy(-9);
    player().updateExperience(20);
    const auto reports = Reports::of(player());
    EXPECT_EQ(player().updateExperience(50), 1);
    // The 70 points fill the first limit of 30 and carry 40 over; the report names this rest, not
    // the 50 that were added.
    EXPECT_THAT(reports->take(), ElementsAre("15 FOOD resources", "40 EXP resources"));
    EXPECT_THAT((std::array{player().energy(), player().maxEnergyPerLvl(), player().food(), player().maxFoodLvl(),
                            player().experience(), player().maxExperiencePerLvl(), player().totalExperience()}),
                ElementsAre(16, 16, 15, 15, 40, 60, 70));
    EXPECT_EQ(queued<LevelUpWindow>(), 1);

    // The first 20 complete the 60 of level two, and 120 and 210 fill the next two levels exactly,
    // so the player reaches level 5 with nothing over.
    EXPECT_EQ(player().updateExperience(20 + 120 + 210), 3);
    EXPECT_EQ(queued<LevelUpWindow>(), 4);
    EXPECT_EQ(queued<RateUsWindow>(), 1);
    playAgain();
    EXPECT_THAT((std::array{player().level(), player().maxExperiencePerLvl(), player().maxEnergyPerLvl(),
                            player().maxFoodLvl()}),
                ElementsAre(5, 330, 19, 30));

    player().updateExperience(200000);
    EXPECT_EQ(std::pair(player().maxEnergyPerLvl(), player().maxFoodLvl()), std::pair(30, 150));
}

TEST_F(Economy, ReputationOpensIslandsForGood) {
    player().updateReputation(390);
    EXPECT_FALSE(SaveManager::scene()->islandRecord(0));
    player().updateReputation(20);
    player().updateReputation(-500);
    EXPECT_EQ(player().reputation(), 0);
    EXPECT_TRUE(SaveManager::scene()->islandRecord(0));

    player().updateReputation(2000000);
    EXPECT_EQ(player().reputation(), 999999);
    EXPECT_FALSE(SaveManager::scene()->islandRecord(1)) << "reaching the cap unlocks nothing";
}

TEST_F(Economy, TheLastAxeWearsOutAndTheNextTreeOffersANewOne) {
    giveTool("item_axe_1", 1);
    put("t_1", {42, 10}, 3);
    order({42, 10});
    waitUntilIdle();
    driver.until("-1 " + textOf("item_axe_1"));
    EXPECT_FALSE(player().activeItems()[0]);

    order({42, 10});
    waitUntilIdle();
    EXPECT_EQ(queued<MiniItemBuyWindow>(), 1);
    // Only the first swing was paid for; the order without an axe ends at the window and costs
    // nothing.
    EXPECT_EQ(player().energy(), 14);
}

TEST_F(Economy, RecordedBuildingsArePutBackOnlyOnEmptyGround) {
    put("t_1", {36, 13}, 3);
    put("t_1", {42, 10}, 3);
    InventorBuffor& inventory = *SaveManager::inventor();
    // Of these five records only the first can be put back: the others meet a tree, have an
    // unknown name or lie off the map.
    inventory.addBuilding("b1_1", {40, 12});
    inventory.addGameUniqueBuilding("bp1_3x3", {37, 14});
    inventory.addBuilding("no_such_house", {40, 13});
    inventory.addBuilding("b1_1", {42, 10});
    inventory.addBuilding("b1_1", {-4, 900});
    playAgain();

    EXPECT_THAT((std::array{square({40, 12}).xmlData().attr("fg"), square({40, 12}).xmlData().attr("state")}),
                ElementsAre("b1_1", "4"));
    EXPECT_EQ(player().houseInhabitants(), 2);
    EXPECT_FALSE(island().getObject(37, 14));
    EXPECT_EQ(square({40, 13}).state(), 0);
    // Records that could not be placed are kept, so all three b1_1 entries still count though one
    // house stands.
    EXPECT_EQ(SaveManager::inventor()->objects().child("residential").attr("amount"), "3");
    island().feedAllResidential();
    EXPECT_EQ(player().activeInhabitants(), 2);
}

TEST_F(TimeAway, ClosingTheWindowSavesAndTheTimeAwayIsCaughtUp) {
    giveTool("item_axe_1");
    put("t_1", {41, 11}, 5);
    order({41, 11});
    for (int more = 0; more < 4; ++more)
        tapSquare({41, 11});
    waitUntilIdle();
    island().collectAllDrops();
    player().updateEnergy(10 - player().energy());
    player().updateGold(7);
    const auto state = [] {
        return std::tuple(player().gold(), player().wood(), player().activeItems()[0]->vitality, avatarSquare());
    };
    const auto before = state();
    // Kept as an absolute time, so that it can be compared after the restart: 400 seconds hold two
    // whole periods, which give 2 energy and move the due time by 360.
    const double due = app().wallClock() + secondsToNextEnergy();

    playAgain(400);
    EXPECT_EQ(state(), before);
    EXPECT_EQ(player().activeItems()[0]->vitality, 40);
    EXPECT_FALSE(island().getObject(41, 11));
    EXPECT_EQ(player().energy(), 12);
    EXPECT_NEAR(app().wallClock() + secondsToNextEnergy(), due + 360, 2);
}

TEST_F(TimeAway, CountdownsGoOnWithoutTheFocusButNeverBackward) {
    const auto* house = as<GameBuilding>(put("b1_1", {41, 11}, 4)->gameObject());
    player().updateEnergy(-10);
    driver.away(500);
    EXPECT_EQ(player().energy(), 7);
    // Energy went from 5 to 7 in 360 of the 500 seconds; the other 140 count toward the next point
    // and leave 40.
    EXPECT_NEAR(secondsToNextEnergy(), 40, 1);
    EXPECT_NEAR(house->feedAction()->time(), 280, 1);

    driver.away(-9000);
    EXPECT_EQ(player().energy(), 7);
    EXPECT_NEAR(house->feedAction()->time(), 280, 2);

    // A save in mid-absence, as when a walk ends in a new tutorial, must not swallow the time before it.
    app().setActive(false);
    driver.shiftWallClock(3000);
    SaveManager::instance().saveGame();
    app().setActive(true);
    driver.wait(1.1);
    // The first point needs the remaining 40 seconds and the other seven 1260, so 3000 are plenty
    // to fill up from 7 to 15.
    EXPECT_EQ(player().energy(), 15);
    EXPECT_EQ(secondsToNextEnergy(), -1);
    EXPECT_TRUE(house->feedAction()->isHungry());
}

TEST_F(TimeAway, ADamagedPeriodCountsAsTheNormalOne) {
    player().updateEnergy(-10);
    app().setActive(false);
    // A period of 0 gives no usable step, so the normal 180 seconds apply: 400 seconds raise the
    // energy from 5 to 7.
    SaveManager::gameplay()->sourceXML().findDescendant("asset", "objectsId", "1").set("baseTime", 0);
    driver.shiftWallClock(400);
    app().setActive(true);
    EXPECT_EQ(player().energy(), 7);
}

TEST_F(ProfileTest, ATutorialKeepsItsRecordsThroughAFocusChangeAndItsGuineasToTheNextSave) {
    play();
    ASSERT_TRUE(TutorialManager::running("start"));
    SaveManager::gameplay()->startSpecialItem("chest", "si_1");
    player().updateEnergy(-10);
    Player::updateMoney(25);
    driver.away(200);
    // The 200 seconds before paid one point, from 5 to 6; this second absence must not count them
    // again.
    driver.away(1);

    EXPECT_EQ(player().energy(), 6) << "the same period is not paid twice";
    EXPECT_TRUE(SaveManager::gameplay()->sourceXML().findDescendant("item", "id", "si_1"));
    EXPECT_FALSE(savedFile("gamePlay.xml").findDescendant("item", "id", "si_1"));

    TutorialManager::tm()->destroy();
    // Guineas are kept in the configuration file, and with the tutorial gone this save writes 100
    // plus 25.
    SaveManager::instance().saveGame();
    EXPECT_EQ(DataManager::loadXML(DataManager::configDir()).child("data").intAttr("money"), 125);
}

} // namespace
} // namespace game
