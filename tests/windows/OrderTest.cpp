/*
 * Gives orders to workshops, the second tavern and the shipyard, and checks that each is paid for
 * once, runs its countdown and yields its result. The fixture places buildings straight on the
 * island and steps the shipyard through levels and ships without waiting, after which the tests
 * open the order windows by tap or directly. Costs show up as differences from the stock that a
 * test sets beforehand, so gold, materials and guineas are set after any step that could change
 * them.
 */
#include "windows/WindowTest.h"

#include "game/core/Constants.h"
#include "game/hud/HUD.h"
#include "game/island/GameScene.h"
#include "game/island/IsometricSquare.h"
#include "game/objects/buildings/GameBuilding.h"
#include "game/objects/countdowns/FeedingAction.h"
#include "game/objects/countdowns/WorkAction.h"
#include "game/objects/harbour/GameShipyardObject.h"
#include "game/objects/views/GameObjectSprite.h"
#include "game/windows/market/MarketWindow.h"
#include "game/windows/orders/ShipyardWindow.h"
#include "game/windows/orders/SpecialActionSecondTavernWindow.h"
#include "game/windows/orders/SpecialActionWindow.h"
#include "game/windows/shortage/CannotDoWindow.h"
#include "game/windows/shortage/CannotEnterMapWindow.h"
#include "game/windows/shortage/OutOfWindow.h"

namespace game {

namespace {

constexpr GridPoint PLOT{37, 14};

class Orders : public WindowTest {
protected:
    GameBuilding* build(const std::string& name, GridPoint place = PLOT) {
        return as<GameBuilding>(put(name, place, 4)->gameObject());
    }

    GameBuilding* buildHungry(const std::string& name, GridPoint place) {
        GameBuilding* building = build(name, place);
        // Ends the running feeding countdown at once, which leaves the building hungry without any
        // waiting.
        building->feedAction()->finishNow();
        return building;
    }

    static GameShipyardObject& shipyard() { return *as<GameShipyardObject>(island().shipyardObject()->gameObject()); }

    /// Upgrades the shipyard, and builds each ship on the way but the last level's.
    static void raiseShipyardTo(int level) {
        // Runs even if the level is already reached. Inside the loop each launch is followed by an
        // upgrade, so the ship of the final level is left for the test to order or launch.
        shipyard().upgrade(island().shipyardObject());
        while (shipyard().currentLevel() < level) {
            launchShip();
            shipyard().upgrade(island().shipyardObject());
        }
    }

    static void launchShip() {
        shipyard().startShipRebuildAction(0, 0);
        // Stops the action by hand so that updateShip can complete the ship at once. The
        // inhabitants are counted again afterwards, since the tests read the crew from that count.
        shipyard().workAction()->setStatus(Constants::WS_NOT_WORKING);
        shipyard().updateShip();
        player().countInhabitants();
    }

    static void stockUp() {
        PlayerValues& values = player().values();
        values.gold = 10000;
        values.wood = values.woodPlanks = values.cloth = 100;
    }
};

TEST_F(Orders, AWorkshopOrderIsPaidOnceCountsDownAndYieldsItsOwnAward) {
    stockUp();
    const GameBuilding* workshop = build("sb1_1_2x2");
    tapSquare(PLOT);
    tap("tt_sh_a");
    // Both points are taken before the first tap, because the window starts to close on an
    // accepted order. The second tap then hits a place where a button was and must not pay for
    // another order.
    const Point second = nth("sa_gold_btn_off", 1), third = nth("sa_gold_btn_off", 2);
    driver.tap(second);
    EXPECT_THAT(driver.dump(), testing::HasSubstr(textOf("tt_w_a") + " 00:09:00"));
    driver.tap(third);
    // The second order takes 9 wood from 100; paying for the third as well would change the amount
    // or the process name.
    EXPECT_EQ(player().wood(), 91);
    EXPECT_EQ(workshop->workAction()->processName(), "tt_woodplank");

    // Nine minutes are 540 seconds, so 541 takes the order just past its end. The award still has
    // to be collected from the building, and adds 20 planks to the 100.
    driver.away(541);
    closeWindows();
    driver.wait(2);
    order(PLOT);
    driver.waitUntil([] { return player().woodPlanks() != 100; }, "the planks");
    EXPECT_EQ(player().woodPlanks(), 120);
}

TEST_F(Orders, NothingIsPaidWhenShortOrClosingOrTheBuildingIsGone) {
    player().values().gold = 1000;
    GameBuilding* workshop = build("sb1_1_2x2");
    tapSquare(PLOT);
    tap("tt_sh_a");
    tap("sa_gold_btn_off", 1);
    ASSERT_TRUE(front<CannotDoWindow>());
    // The shortage window takes the place of the order window instead of stacking on it.
    EXPECT_EQ(queued<SpecialActionWindow>(), 0);
    tap("btn_gtm");
    driver.see("m_res_1");
    back();

    player().values().wood = 100;
    open<SpecialActionWindow>(workshop);
    // Closing is sent without settling, so the order button is tapped while the window is on its
    // way out.
    driver.tap("btn_close_off");
    tap("sa_gold_btn_off", 0);

    open<SpecialActionWindow>(workshop);
    // Removes the workshop while its order window is open; the pointer is not used again after
    // this. The single gold check at the end covers all three attempts.
    island().serviceSellingMode(workshop->parent(), false);
    tap("sa_gold_btn_off", 0);
    EXPECT_TRUE(noWindows());
    EXPECT_EQ(player().gold(), 1000);
}

TEST_F(Orders, EveryWorkshopOffersFourOrders) {
    for (const Xml& row : dataFile("specialActions.xml").children()) {
        // The building is made for the window alone and not placed on the island. The local view
        // keeps it alive until the end of the pass, so the windows are closed before that.
        const auto view = island().makeObjectView(row.attr("id"));
        ASSERT_TRUE(view) << row.attr("id");
        queuePopup(make<SpecialActionWindow>(1280, 752, view->gameObject()));
        driver.wait(0.5);
        EXPECT_EQ(drive::lookFor("sa_gold_btn_off").size(), 3u) << row.attr("id");
        EXPECT_EQ(drive::lookFor("sa_dong_order_off").size(), 1u) << row.attr("id");
        closeWindows();
    }
}

TEST_F(Orders, TheSecondTavernFeedsTheHungryOnlyWhenBothGoldLinesAreCovered) {
    GameBuilding* tavern = build("sb2_3_3x3");
    const GameBuilding* house = buildHungry("b1_2", {44, 11});
    buildHungry("b1_3", {43, 7});

    // One gold below the 3000 that feeding costs in total, so nobody may be fed, not even from the
    // part that would be covered.
    player().values().gold = 2999;
    open<SpecialActionSecondTavernWindow>(tavern);
    tap("btn_feed", 0);
    ASSERT_TRUE(front<OutOfWindow>());
    EXPECT_TRUE(house->feedAction()->isHungry());
    back();

    player().values().gold = 2400;
    open<SpecialActionSecondTavernWindow>(tavern);
    driver.tap("sa_button");
    // Read before settling, while the countdown still shows its full time.
    EXPECT_EQ(tavern->workAction()->time(), 2400);
    EXPECT_EQ(tavern->workAction()->type(), 20);
    settle();

    player().values().gold = 3000;
    open<SpecialActionSecondTavernWindow>(tavern);
    tap("btn_feed", 0);
    EXPECT_EQ(player().gold(), 0);
    EXPECT_EQ(player().activeInhabitants(), 5);
}

TEST_F(Orders, AShipOrderedAfterLongReadingCanBeFinishedForTenGuineas) {
    raiseShipyardTo(3);
    closeWindows();
    stockUp();
    setGuineas(25);
    tapSquare(shipyard().controlObject()->sector()->gridPosition());
    tap("tt_sh_a");
    // The time spent reading must not count towards the order: after 20 seconds in the window the
    // countdown still starts at the full 45 minutes.
    driver.wait(20);
    driver.tap("sa_button");
    EXPECT_THAT(driver.dump(), testing::HasSubstr(textOf("tt_w_a") + " 00:45:00"));
    EXPECT_EQ(player().woodPlanks(), 70);
    settle();

    closeWindows();
    currentHud()->slideShowMenu();
    settle();
    tap("hud_menu_map_off");
    // Going to the map with an unfinished ship brings up the window that offers to finish it, here
    // for 10 of the 25 guineas.
    tap("btn_finish_for");
    EXPECT_EQ(Player::money(), 15);
    EXPECT_EQ(shipyard().workAction()->status(), Constants::WS_FINISHED);
    open<CannotEnterMapWindow>();
    driver.see("btn_okay");
}

TEST_F(Orders, AShipThatFinishedMeanwhileIsNotPaidFor) {
    raiseShipyardTo(3);
    shipyard().startShipRebuildAction(10, 0);
    closeWindows();
    setGuineas(25);
    open<CannotEnterMapWindow>();
    // The ten-second rebuild runs out while its window is open, so the button is tapped for a ship
    // that is already done and must cost nothing.
    driver.wait(10);
    tap("btn_finish_for");
    EXPECT_EQ(Player::money(), 25);
    EXPECT_TRUE(noWindows());
}

TEST_F(Orders, ReadyNowWaitsBehindTheShortageAndCanBeTriedAgain) {
    raiseShipyardTo(3);
    closeWindows();
    // One guinea short of the price of 30. The shipyard window stays behind the shortage window,
    // so the second attempt needs no new window.
    setGuineas(29);
    open<ShipyardWindow>();
    tap("spo_ready_now");
    ASSERT_TRUE(front<OutOfWindow>());
    back();
    setGuineas(30);
    tap("spo_ready_now");
    EXPECT_EQ(Player::money(), 0);
    EXPECT_EQ(shipyard().workAction()->status(), Constants::WS_FINISHED);
}

TEST_F(Orders, AShortCrewIsSentToTheMarketAndAHungryOneFedForGuineas) {
    raiseShipyardTo(3);
    // Launches the last ship too, so that the crew and no longer the ship is what keeps the player
    // from the map.
    launchShip();
    closeWindows();
    open<CannotEnterMapWindow>();
    tap("btn_gtm");
    driver.see("b1_2");
    back();

    build("b1_2", {44, 11});
    buildHungry("b2_1_2x2", PLOT);
    // Exactly the price on the button, so the balance must end at 0 and the fed house must count
    // towards the ten active inhabitants.
    setGuineas(8);
    open<CannotEnterMapWindow>();
    tap("FEED FOR 8");
    EXPECT_EQ(Player::money(), 0);
    EXPECT_EQ(player().activeInhabitants(), 10);
}

} // namespace

} // namespace game
