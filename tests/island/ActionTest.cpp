/*
 * Exercises the avatar's work queue, from a tap on the ground or a tree to the unit taken off at
 * the end of the work bar. The first tap on an object selects it and further taps add entries to
 * the queue, which the avatar works through one by one. Results are read from the units left in a
 * tree, the energy, the uses left in the tool and the queue length. A tool has to be given before
 * work is ordered, and waitUntilIdle lets the queue finish before the totals are compared.
 */
#include "game/core/Core.h"
#include "game/core/SoundManager.h"
#include "game/island/ClickAction.h"
#include "game/island/GameScene.h"
#include "game/island/IsometricSquare.h"
#include "game/objects/GameResource.h"
#include "game/objects/figures/PlayerObject.h"
#include "game/objects/views/GameObjectSprite.h"
#include "game/player/Player.h"
#include "game/quests/Award.h"
#include "game/tooltips/ToolTipManager.h"
#include "support/IslandTest.h"
#include "support/Reports.h"

namespace game {
namespace {

constexpr GridPoint TREE{41, 11};
constexpr GridPoint OTHER_TREE{43, 13};

class Actions : public IslandTest {
protected:
    static ClickAction& queue() { return *island().clikcAction(); }
    // The square must still hold a resource, because the cast result is used unchecked. A felled
    // tree is tested with getObject instead.
    static int unitsOf(GridPoint place) { return as<GameResource>(island().getObject(place))->resourcesLeft(); }
    static int axeUses() { return player().activeItems()[0]->vitality; }

    void waitForBar() {
        driver.waitUntil([] { return island().isWorkBarRunning(); }, "the work bar");
    }

    // The footprint extends from its given corner towards lower indices, so place + {1, 1} centres
    // the 3 by 3 block on the place. Its eight neighbours are closed and the place itself stays as
    // it was.
    void wallIn(GridPoint place) {
        for (const GridPoint wall : island().geometry().footprint(place + GridPoint{1, 1}, 3, 3))
            if (wall != place)
                square(wall).setAvailable(false);
    }
};

TEST_F(Actions, AGroundTapPlantsTheFlagAndANewOrderTurnsTheAvatar) {
    tapSquare({38, 12});
    driver.see("flagAnimation");
    driver.wait(1);
    tapSquare({43, 13});
    waitUntilIdle();
    EXPECT_EQ(avatarSquare(), (GridPoint{43, 13}));
    driver.unseen("flagAnimation");
}

TEST_F(Actions, OnlyAShortPressIsATap) {
    const Point ground = island().localToGlobal(square({42, 11}).worldPosition());
    // A press that moves 9 pixels is no longer a tap, while the 8 further down still are.
    driver.drag(ground, ground + Point{9, 0});
    EXPECT_FALSE(island().playerObject()->isMoving());
    stage().press(ground);
    driver.away(1);
    EXPECT_FALSE(island().playerObject()->isMoving());
    closeWindows();
    driver.drag(ground, ground + Point{8, 0});
    EXPECT_TRUE(island().playerObject()->isMoving());
}

TEST_F(Actions, WaterAndWalledInPlacesAreRefused) {
    tapSquare({48, 10});
    driver.see("nopath");
    const SoundChannel* effect = SoundManager::instance().soundChannel();
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->soundName(), "wrong");
    EXPECT_FALSE(island().playerObject()->isMoving());

    giveTool("item_axe_1");
    put("t_1", {37, 13}, 3);
    put("t_1", TREE, 3);
    put("t_1", OTHER_TREE, 3);
    // Only the middle tree is out of reach. Its order must fail without holding up the one queued
    // after it, hence 2, 3, 2.
    wallIn({37, 13});
    order(TREE);
    order({37, 13});
    order(OTHER_TREE);
    waitUntilIdle();
    EXPECT_THAT((std::array{unitsOf(TREE), unitsOf({37, 13}), unitsOf(OTHER_TREE)}), testing::ElementsAre(2, 3, 2));
}

TEST_F(Actions, OneTapSelectsAndTheSecondWorksForTwoSeconds) {
    giveTool("item_axe_1");
    const GameObjectSprite* tree = put("t_1", TREE, 2);
    tapSquare(TREE);
    EXPECT_EQ(tree->glowMode(), GameObjectSprite::SELECTED);
    EXPECT_TRUE(island().toolTipManager()->toolTip());
    EXPECT_EQ(queue().queueLength(), 0);

    tapSquare(TREE);
    waitForBar();
    // The two waits straddle the end of the two-second bar: nothing is charged at 1.9 seconds, and
    // at 2.1 one energy and one unit are gone.
    driver.wait(1.9);
    EXPECT_EQ(player().energy(), 15);
    driver.wait(0.2);
    EXPECT_EQ(player().energy(), 14);
    EXPECT_EQ(unitsOf(TREE), 1);
    EXPECT_FALSE(tree->isSelected());
}

TEST_F(Actions, FiveActionsQueueEachInItsOwnGlow) {
    giveTool("item_axe_1");
    const GameObjectSprite* first = put("t_1", {37, 13}, 2);
    const GameObjectSprite* second = put("t_1", {36, 15}, 9);
    order({37, 13});
    for (int taps = 0; taps < 2; ++taps)
        tapSquare({37, 13});
    // The first tap selects, and of the five that follow only three fit, because the queue holds
    // five and the first tree has taken two. That leaves 9 - 3 = 6 units.
    for (int taps = 0; taps < 6; ++taps)
        tapSquare({36, 15});
    EXPECT_EQ(queue().queueLength(), 5);
    EXPECT_EQ(first->glowMode(), 1);
    EXPECT_EQ(second->glowMode(), 4);

    waitUntilIdle();
    // The results are read after a reload, so they also show that the work was saved.
    playAgain();
    EXPECT_FALSE(island().getObject(37, 13));
    EXPECT_EQ(unitsOf({36, 15}), 6);
}

TEST_F(Actions, AGroundTapSparesTheRunningBarAndAFocusLossDoesNot) {
    giveTool("item_axe_1");
    put("t_1", TREE, 9);
    order(TREE);
    tapSquare(TREE);
    waitForBar();
    // The ground tap drops the second waiting entry but lets the running bar finish, so one unit
    // is taken and not two.
    tapSquare({43, 12});
    waitUntilIdle();
    EXPECT_EQ(unitsOf(TREE), 8);

    order(TREE);
    tapSquare(TREE);
    waitForBar();
    driver.away(1);
    driver.wait(5);
    EXPECT_EQ(unitsOf(TREE), 8);
    // Two uses are gone although only one unit came off: the bar broken by the focus loss had
    // already cost the axe a use.
    EXPECT_EQ(axeUses(), 43);
    EXPECT_EQ(queue().queueLength(), 0);
    EXPECT_FALSE(ClickAction::isAction());
}

TEST_F(Actions, AFelledTreeTakesItsWaitingEntriesWithIt) {
    giveTool("item_axe_1", 1);
    giveTool("item_axe_3");
    put("t_1", TREE, 4);
    const auto reports = Reports::of(island());
    // One tap selects and four queue. The first axe has a single use, so the second must take over
    // within the same queue.
    for (int taps = 0; taps < 5; ++taps)
        tapSquare(TREE);
    ASSERT_EQ(queue().queueLength(), 4);
    waitUntilIdle();
    EXPECT_EQ(axeUses(), 99);
    // Several entries aimed at the same tree, yet its removal may be reported only once.
    EXPECT_THAT(reports->take(), testing::Contains("1 t objects").Times(1));
}

TEST_F(Actions, WhatIsQueuedDuringAGlideStartsAtItsEnd) {
    giveTool("item_axe_1");
    GameObjectSprite* tree = put("t_1", TREE, 9);
    island().moveCameraToSquare(42, 10, 1);
    for (int taps = 0; taps < 6; ++taps)
        GameManager::clickAction(tree);
    EXPECT_FALSE(island().playerObject()->isMoving());
    waitForBar();

    // This glide starts while work is under way and must not stop it. All five entries count in
    // the end: 9 - 5 = 4 units.
    island().moveCameraToSquare(43, 10, 0.5);
    driver.wait(0.6);
    EXPECT_TRUE(ClickAction::isAction());
    waitUntilIdle();
    EXPECT_EQ(unitsOf(TREE), 4);
    EXPECT_EQ(axeUses(), 40);
}

TEST_F(Actions, AnEditBreaksTheRunningBarButAnEditModeAloneDoesNot) {
    giveTool("item_axe_1");
    put("t_1", TREE, 9);
    put("d_st_1", OTHER_TREE, 2);
    for (int taps = 0; taps < 4; ++taps)
        tapSquare(TREE);
    ClickAction::setRotatingMode(true);
    driver.waitUntil([] { return unitsOf(TREE) == 7; }, "two chops");
    island().collectAllDrops();
    // In rotating mode this tap mirrors the other object and thereby breaks the third chop, so the
    // tree stays at 7.
    tapSquare(OTHER_TREE);
    driver.wait(3);
    EXPECT_EQ(unitsOf(TREE), 7);
    // The minus sign marks a mirrored object, and the stage number behind it is unchanged.
    EXPECT_EQ(square(OTHER_TREE).xmlData().attr("state"), "-2");
}

TEST_F(Actions, AwardsAreLookedUpByActionAndPosition) {
    EXPECT_EQ(island().selectAwardGroup("cuttingTrees", 3).size(), 15u);
    EXPECT_TRUE(island().selectAwardGroup("").empty());
    EXPECT_EQ(island().findAwards("tree_gives", 2).at(0).name(), "tree_gives_gold");
    EXPECT_TRUE(island().findAwards("tree_gives", 5).empty());
}

} // namespace
} // namespace game
