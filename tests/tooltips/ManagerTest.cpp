/*
 * Checks how tooltips and the bubbles over buildings come, go and give way to each other. The
 * tests set up a building through the fixture, force its countdowns to an end or let time pass,
 * and then look at the screen through the driver and at the manager's state. Many of them turn on
 * timing: a tooltip lives for fifteen seconds, so the waits are chosen to fall just before or well
 * after such a limit.
 */
#include "support/TownTest.h"

#include "game/core/Core.h"
#include "game/island/ClickAction.h"
#include "game/island/GameScene.h"
#include "game/island/IsometricSquare.h"
#include "game/objects/buildings/GameBuilding.h"
#include "game/objects/countdowns/FeedingAction.h"
#include "game/objects/countdowns/WorkAction.h"
#include "game/player/Player.h"
#include "game/tooltips/ToolTipAction.h"
#include "game/tooltips/ToolTipManager.h"
#include "game/tooltips/ToolTipNewBuilding.h"

namespace game {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using ToolTips = TownTest;

TEST_F(ToolTips, OneClosesAfterFifteenSecondsWithTheGlowAndBringsTheBubbleBack) {
    auto* house = build<GameBuilding>("b1_1", PLOT);
    house->feedAction()->finishNow();
    tapSquare(PLOT);
    EXPECT_THAT(bubbles(house), IsEmpty());
    // The two looks fall at about 13.5 and 15.5 seconds, on either side of the limit, with room
    // for the time that the tap itself takes.
    driver.wait(13.5);
    driver.see("feed");
    driver.wait(2);
    driver.unseen("feed");
    EXPECT_FALSE(house->parent()->isSelected());
    EXPECT_FALSE(island().clikcAction()->activeObject());
    EXPECT_THAT(bubbles(house), ElementsAre("tt_feed"));

    toolTips().showToolTip();
    EXPECT_FALSE(toolTips().toolTip()) << "there is no active object";
}

TEST_F(ToolTips, ATapOnACardOrdersTheWork) {
    put("t_1", PLOT, 12);
    driver.tap("hud_inventor_show_off");
    tapSquare(PLOT);
    EXPECT_LT(driver.boxOf("tt_res_1").x, driver.boxOf("tt_res_2").x);
    driver.tap("tt_res_bg");
    EXPECT_FALSE(toolTips().toolTip());
    waitUntilIdle();
    // The wood lies on the island as drops until collected, and the player's amount is compared
    // after that.
    island().collectAllDrops();
    EXPECT_GT(player().wood(), RICHES);
    driver.see(std::to_string(player().wood()));
}

TEST_F(ToolTips, OneAtTheEdgeOfTheStageStaysInSightAndOffThePointer) {
    const GameObjectSprite* view = build("sb1_1_2x2", PLOT)->parent();
    driver.tap("hud_inventor_show_off");
    driver.wait(1);
    const Rect strip = driver.boxOf("hud_inventor_bg");
    // The views that bring the building to the top left, the top and the top right.
    for (const GridPoint away : {GridPoint{6, 0}, {3, 3}, {0, 5}}) {
        // The tooltip of the round before is removed, so that each view has to place a new one.
        // For PLOT the views are {48, 13}, {45, 16} and {42, 18}.
        toolTips().removeCurrentToolTip();
        island().setView(PLOT.i + away.i, PLOT.j + away.j);
        // Taps 50 above the sprite's origin, and keeps the point to check that the box does not
        // cover it.
        const Point tapped = view->localToGlobal({0, -50});
        driver.tap(tapped);
        const Rect box = driver.boxOf("tt_sh_bg");
        EXPECT_GE(box.x, 0);
        EXPECT_GE(box.y, driver.boxOf("hud_top_bg").bottom());
        EXPECT_LE(box.right(), strip.x);
        EXPECT_FALSE(box.contains(tapped));
    }
}

TEST_F(ToolTips, ACountdownEndingInTheLastSecondGivesAFreshLife) {
    auto* house = build<GameBuilding>("b1_1", PLOT);
    // The feeding lasts exactly as long as a tooltip, so both run out together. The tooltip then
    // gets a second life: at 28 seconds it is still there, and at 31, past twice fifteen, it has
    // gone.
    house->startFeedAction(Constants::TOOLTIP_TIME);
    toolTips().showToolTip(house);
    driver.wait(28);
    driver.see("feed");
    driver.wait(3);
    EXPECT_FALSE(toolTips().toolTip());
}

TEST_F(ToolTips, HungerWaitsBehindAnOrder) {
    auto* shed = build<GameBuilding>("sb1_1_2x2", PLOT);
    shed->workAction()->setProcessName("tt_woodplank");
    shed->startWorkAction(100, 1);
    // The shed is hungry while it works, yet shows no bubble. The finished product comes first,
    // and the hunger shows after the product has been collected.
    shed->feedAction()->finishNow();
    EXPECT_THAT(bubbles(shed), IsEmpty());
    shed->workAction()->finishNow();
    EXPECT_THAT(bubbles(shed), ElementsAre("tt_woodplank"));
    work(PLOT);
    EXPECT_THAT(bubbles(shed), ElementsAre("tt_feed"));
}

TEST_F(ToolTips, ABubbleShowsOnlyInViewPlaysByTurnsAndGoesWithItsObject) {
    GameObjectSprite* view = build("b1_1", PLOT)->parent();
    island().setView(PLOT.i, PLOT.j);
    // The process name has no picture of its own, so the bubble appears with the one for special
    // items.
    toolTips().addToolTip(view, Constants::TT_COLLECT_TYPE, "tt_unknown");
    driver.see("tt_special_item");
    // A weak reference does not keep the bubble alive, so its end can be seen below.
    const Weak<ToolTipAction> bubble = toolTips().bubblesOf(view).front();
    island().setView(10, 30);
    island().update();
    // Out of view the bubble is taken off its parent but still exists, and its animation goes on
    // taking turns.
    EXPECT_FALSE(bubble->parent());

    driver.waitUntil([&] { return !bubble->animation()->stopped(); }, "the bubble to play");
    driver.waitUntil([&] { return bubble->animation()->stopped(); }, "the bubble to rest", 20);
    // Having come to rest, the bubble must still be resting 29 seconds later.
    driver.wait(29);
    EXPECT_TRUE(bubble->animation()->stopped());

    island().serviceSellingMode(view);
    EXPECT_FALSE(bubble);
}

TEST_F(ToolTips, FinishingAnOrderAtOnceCostsTenGuineas) {
    auto* shed = build<GameBuilding>("sb1_1_2x2", PLOT);
    lookAbove(PLOT);
    shed->workAction()->setProcessName("tt_woodplank");
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. The extra hundredth in the wait below
    // carries the clock safely past the second tick, to 01:02:03.
    shed->startWorkAction(3725, 1);
    tapSquare(PLOT);
    driver.see(textOf("tt_w_a") + " 01:02:05");
    driver.wait(2.01);
    driver.see(textOf("tt_w_a") + " 01:02:03");

    // One guinea short: a window comes up and the work goes on. With exactly ten the order is
    // finished and nothing is left.
    setGuineas(9);
    driver.tap("tt_w_c");
    EXPECT_FALSE(PopupManager::instance().isEmptyQueue());
    EXPECT_EQ(shed->workAction()->status(), Constants::WS_WORKING);

    closeWindows();
    setGuineas(10);
    driver.tap("tt_w_c");
    EXPECT_EQ(Player::money(), 0);
    driver.see("collect");
    driver.see("mbw_sb1");
}

TEST_F(ToolTips, ThePlacementToolbarOutlivesEverythingAndCarriesTheMirrorSign) {
    // This house later serves as the obstacle on the second plot.
    auto* house = build<GameBuilding>("b1_1", SECOND_PLOT);
    island().addNewItem("b1_2", {});
    house->feedAction()->finishNow();
    driver.away(5);
    closeWindows();
    // Longer than the life of an ordinary tooltip, which the toolbar must outlast, as it did the
    // hunger, the absence and the closing of windows.
    driver.wait(16);
    ASSERT_TRUE(as<ToolTipNewBuilding>(toolTips().toolTip()));

    dragTo(SECOND_PLOT);
    driver.tap("tt_new_rotate_off");
    driver.tap("tt_new_ok_off");
    // A refused OK keeps the object in hand, so it can be dragged on to the free plot.
    ASSERT_TRUE(island().tempObject()) << "the square is taken";
    dragTo(PLOT);
    driver.tap("tt_new_ok_off");
    // The one turn made before the refusal is kept and ends up as a negative state.
    EXPECT_EQ(square(PLOT).xmlData().intAttr("state"), -1);
    EXPECT_FALSE(toolTips().toolTip());
}

} // namespace

} // namespace game
