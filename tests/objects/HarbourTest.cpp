/*
 * Plays the harbour: the shipyard's upgrades, the order that rebuilds the ship, and the taps and
 * tooltips that shipyard, gate and ship share. Starting a rebuild moves the ship from its berth to
 * the slip, where its picture changes in three stages, and completing the order puts the new ship
 * on the old berth. Because the ship moves and objects are replaced, the tests ask for squares and
 * objects again after each step. Most of them raise the shipyard to the level they need first.
 */
#include "support/TownTest.h"

#include "game/core/Core.h"
#include "game/island/ClickAction.h"
#include "game/island/GameScene.h"
#include "game/island/IsometricSquare.h"
#include "game/objects/countdowns/WorkAction.h"
#include "game/objects/harbour/GameShipObject.h"
#include "game/objects/harbour/GameShipyardObject.h"
#include "game/player/Player.h"
#include "game/tooltips/ToolTipManager.h"
#include "game/tooltips/ToolTipNewBuilding.h"
#include "game/windows/shortage/CannotEnterMapWindow.h"

namespace game {

namespace {

using testing::Contains;
using testing::ElementsAre;

class Harbour : public TownTest {
protected:
    static std::string shipPicture() { return island().shipObject()->contentBitmapData().name(); }
    // Footprints reach from an object's own square towards lower i and j, as the ship's squares do
    // further down. The shipyard is 7 by 8, so an offset of 6 is its last column.
    static GridPoint gateSquare() { return shipyardSquare() - GridPoint{6, 4}; }
    // Counts the clock's entries that belong to a ship, which tells whether a stage change is
    // still due.
    static int shipsClockEntries() {
        const auto isShips = [](const auto& entry) { return as<GameShipObject>(entry->obj()) != nullptr; };
        return static_cast<int>(std::ranges::count_if(TimerManager::timerManager().eventsQueue(), isShips));
    }
};

TEST_F(Harbour, FromTheWreckToTheSeaChartByTaps) {
    // A tap on the wreck selects the shipyard and its gate in the wreck's place.
    tapSquare(shipSquare());
    driver.see("shcsw11_1_1_1x1");
    EXPECT_TRUE(island().shipyardObject()->isSelected());
    EXPECT_TRUE(shipyard().controlObject()->isSelected());
    // The gate is brought into view before the tooltip's upgrade button is tapped.
    driver.showSquare(gateSquare().i, gateSquare().j);
    driver.tap("tt_sh_u");
    driver.tap("tt_house_ok_off");
    waitUntilIdle();
    // Shipyard and gate are stored on separate squares, so an upgrade has to rename both.
    EXPECT_EQ(square(shipyardSquare()).xmlData().attr("fg"), "sp_2_7x8");
    EXPECT_EQ(square(gateSquare()).xmlData().attr("fg"), "bsp_2");
    EXPECT_THAT(drops(), ElementsAre("160 rep"));
    EXPECT_EQ(player().woodPlanks(), RICHES - 10);

    playAgain();
    tapSquare(gateSquare());
    EXPECT_TRUE(island().shipyardObject()->isSelected());
    driver.tap("tt_sh_a");
    driver.wait(2);
    driver.tap("sa_button");
    // Leaves the new order time to finish, so that the bubble for the new ship is there to tap.
    driver.wait(6);
    closeWindows();
    driver.tap("newship");
    waitUntilIdle();
    EXPECT_EQ(ship().objectName(), "sh_1_1x1");
    EXPECT_THAT(drops(), Contains("140 rep"));

    island().collectAllDrops();
    closeWindows();
    order(shipSquare());
    driver.waitUntil([] { return GameManager::instance().currentScene() == Constants::GAME_MAP_ON; }, "the chart");
}

TEST_F(Harbour, ARebuildSurvivesAReloadAndEndsOnTheOldBerth) {
    raiseShipyardTo(3);
    const GridPoint berth = shipSquare();
    const GridPoint slip = berth - GridPoint{1, 2};
    shipyard().startShipRebuildAction(2700, 0);
    EXPECT_EQ(shipSquare(), slip);
    EXPECT_EQ(shipPicture(), "shcsw21_2_1_2x1");

    // The 2700 seconds are split into three stages of 900. After 870 the first still shows, 31
    // more make 901 and the second, 1000 more make 1901 and the third, and the last 800 pass the
    // end at 2701.
    playAgain(870);
    EXPECT_EQ(shipSquare(), slip);
    EXPECT_EQ(shipPicture(), "shcsw21_2_1_2x1");
    driver.wait(31);
    EXPECT_EQ(shipPicture(), "shcsw21_2_2_2x1");
    driver.away(1000);
    EXPECT_EQ(shipPicture(), "shcsw21_2_3_2x1");
    driver.away(800);
    closeWindows();
    EXPECT_THAT(bubbles(&shipyard()), ElementsAre("tt_ship"));

    // The finished ship still lies on the slip, so the work is done there and not at the berth.
    work(slip);
    EXPECT_EQ(ship().objectName(), "sh_2_2x1");
    EXPECT_EQ(shipSquare(), berth);
    EXPECT_FALSE(square(slip).object());
    // The new 2x1 ship covers the berth and the square beside it, and the slip is empty again.
    // None of the three may be built on or walked on, whether it is covered or not.
    for (const GridPoint water : {berth, berth - GridPoint{1, 0}, slip}) {
        EXPECT_EQ(square(water).empty(), water == slip);
        EXPECT_FALSE(square(water).available());
        EXPECT_EQ(island().pointIndexOf(water), -1);
    }

    island().collectAllDrops();
    closeWindows();
    order(berth);
    EXPECT_EQ(queued<CannotEnterMapWindow>(), 1);

    raiseShipyardTo(4);
    playAgain();
    EXPECT_EQ(shipyard().requiredCrew(), 5) << "the crew belongs to the ship, not to the shipyard's level";
}

TEST_F(Harbour, EveryLevelsShipLeavesForTheSlipAndComesBackToABlockedBerth) {
    struct Order {
        int level;
        GridPoint slipOffset;
        const char* lastStage;
        const char* ship;
    };
    // The passes share one town and rise in level, so each goes on with what the one before has
    // left.
    const Order orders[] = {{3, {1, 2}, "shcsw21_2_3_2x1", "sh_2_2x1"},
                            {4, {0, 3}, "shcsw41_4_3_4x1", "sh_3_4x1"},
                            {5, {0, 3}, "shcsw41_4_3_4x1", "sh_4_4x1"},
                            {6, {0, 3}, "shcsw41_5_3_4x1", "sh_5_4x2"},
                            {7, {0, 3}, "shcsw41_6_3_4x1", "sh_6_4x2"}};
    for (const auto& [level, slipOffset, lastStage, name] : orders) {
        SCOPED_TRACE(level);
        raiseShipyardTo(level);
        const GridPoint berth = shipSquare();
        // With a duration of 0 all stages are over at once, so the last picture shows after the
        // short wait.
        shipyard().startShipRebuildAction(0, 0);
        driver.wait(1.1);
        EXPECT_EQ(shipSquare(), (berth - slipOffset));
        EXPECT_EQ(shipPicture(), lastStage);
        EXPECT_THAT(bubbles(&shipyard()), ElementsAre("tt_ship"));

        shipyard().actionComplete();
        island().collectAllDrops();
        closeWindows();
        ASSERT_EQ(ship().objectName(), name);
        EXPECT_EQ(shipSquare(), berth);
        // Checks every square under the ship: a 4x2 ship covers eight, from the berth to {3, 1}
        // before it.
        for (int i = 0; i < ship().sizeX(); ++i) {
            for (int j = 0; j < ship().sizeY(); ++j) {
                const GridPoint water = berth - GridPoint{i, j};
                EXPECT_FALSE(square(water).empty());
                EXPECT_FALSE(square(water).available());
                EXPECT_EQ(island().pointIndexOf(water), -1);
            }
        }
    }
    // Level 7 is the end of the line, with no further ship to order and no further upgrade.
    EXPECT_FALSE(shipyard().isActionAvailable());
    EXPECT_FALSE(shipyard().isUpgradeAvailable());
}

TEST_F(Harbour, FinishingARestoredOrderLeavesNoStageOnTheClock) {
    raiseShipyardTo(3);
    shipyard().startShipRebuildAction(2700, 0);
    driver.away(100);
    closeWindows();
    // After 100 of 2700 seconds the ship is still in its first stage, with a single entry waiting
    // for the next change.
    ASSERT_EQ(shipsClockEntries(), 1);

    setGuineas(10);
    tapSquare(gateSquare());
    driver.tap("tt_w_c");
    driver.see("newship");
    // Finishing early skips from the first picture to the last. The waiting entry must go as well,
    // or a stage change would still be due for a finished ship.
    EXPECT_EQ(shipPicture(), "shcsw21_2_3_2x1");
    EXPECT_EQ(shipsClockEntries(), 0);
}

TEST_F(Harbour, TheGateAndTheShipyardAreOneObjectToTaps) {
    tapSquare(gateSquare());
    driver.tap("tt_sh_u");
    driver.tap("tt_house_ok_off");
    waitUntilIdle();
    ASSERT_EQ(shipyard().currentLevel(), 2);

    shipyard().startShipRebuildAction(0, 0);
    closeWindows();
    tapSquare(gateSquare());
    // The gate, the shipyard and its control object are tapped in turn. All three must lead to the
    // same job, so the queue holds one entry and not three.
    island().clikcAction()->sceneTap(island().shipyardObject());
    island().clikcAction()->sceneTap(shipyard().controlObject());
    EXPECT_EQ(island().clikcAction()->queueLength(), 1);
}

TEST_F(Harbour, TheShipIgnoresTapsDuringAPlacement) {
    raiseShipyardTo(3);
    island().addNewItem("b1_1", {});
    // The first tap normally selects and the second acts, so both are tried. Neither may close the
    // placement's tooltip or start the switch to the chart.
    island().clikcAction()->sceneTap(island().shipObject());
    island().clikcAction()->sceneTap(island().shipObject());
    EXPECT_TRUE(as<ToolTipNewBuilding>(toolTips().toolTip()));
    EXPECT_FALSE(GameManager::instance().isSwitching());
}

TEST_F(Harbour, ItsTooltipStaysOnTheStageWhenOnlyTheShipIsInSight) {
    const Rect onStage{0, 0, double(stage().stageWidth()), double(stage().stageHeight())};
    const auto tapShipAt = [&](Point spot) {
        toolTips().removeCurrentToolTip();
        driver.showSquare(shipyardSquare().i, shipyardSquare().j);
        driver.wait(0.5);
        const Point from = onStage.center();
        // Drags the map by the distance from the ship's present centre to the wanted spot. From a
        // centre at {500, 300} to {-20, 400} that is {-520, 100}.
        driver.drag(from, from + spot - ship().parent()->contentBitmap()->globalBounds().center());
        driver.wait(0.5);
        // At x -20 the ship's centre is off the stage, so the tap goes to the middle of the part
        // that can still be seen.
        driver.tap(ship().parent()->contentBitmap()->globalBounds().intersection(onStage).center());
    };
    // The shipyard's picture lies beyond the left edge, or its top at the bottom edge, with the ship still in sight.
    for (const bool rebuilding : {false, true}) {
        // The second pass repeats both spots during a rebuild, when the tooltip is the one for
        // running work.
        if (rebuilding) {
            raiseShipyardTo(3);
            shipyard().startShipRebuildAction(2700, 0);
            closeWindows();
        }
        const char* background = rebuilding ? "tt_work_bg" : "tt_shipyard_bg";
        for (const Point spot : {Point{-20, 400}, {640, 760}}) {
            SCOPED_TRACE(testing::Message() << background << " " << spot.x << ", " << spot.y);
            tapShipAt(spot);
            const Rect box = driver.boxOf(background);
            EXPECT_GE(box.x, 0);
            EXPECT_LE(box.right(), onStage.right());
            EXPECT_LE(box.bottom(), onStage.bottom());
        }
    }
}

TEST_F(Harbour, TheShipyardSelectedThroughTheWreckIsLetGoByTheNextTap) {
    // The shipyard was selected by a tap on another object, so the next tap elsewhere must still
    // know what to let go.
    tapSquare(shipSquare());
    tapSquare(PLOT);
    EXPECT_FALSE(island().shipyardObject()->isSelected());
}

} // namespace

} // namespace game
