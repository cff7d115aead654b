/*
 * Starts tasks of many kinds and checks how they count, finish and are skipped. Progress comes
 * from three sources: what the player already has at the start, later changes in the holdings, and
 * reports sent through the island. The skip tests look at the game as well as the task, because a
 * skip can hand out the ship, buildings, anchors or meals that its task asks for.
 */
#include "game/objects/buildings/GameBuilding.h"
#include "game/objects/countdowns/FeedingAction.h"
#include "game/objects/harbour/GameShipObject.h"
#include "game/objects/harbour/GameShipyardObject.h"
#include "game/objects/views/GameObjectSprite.h"
#include "game/player/save/SceneBuffor.h"
#include "game/quests/shortcuts/TaskSkip.h"
#include "quests/QuestTest.h"

namespace game {
namespace {

using TaskTest = QuestTest;

TEST_F(TaskTest, ResourcesCountTheHoldingAndThenOnlyGains) {
    player().updateWood(6);
    EXPECT_TRUE(startTask("resources", "WOOD", 4).isFinished());

    const Task& task = startTask("resources", "WOOD", 10);
    // Losing the wood does not lower the count: it stays at the 6 held at the start, and the stone
    // adds nothing. The 9 new wood would make 15, but the count stops at the target of 10.
    player().updateWood(-6);
    player().updateStone(9);
    EXPECT_EQ(task.currentValue(), 6);
    player().updateWood(9);
    EXPECT_EQ(task.currentValue(), 10);
    EXPECT_EQ(task.parentObject()->tasksFinished(), 1);
}

TEST_F(TaskTest, AStartCountsWhatIsAlreadyDone) {
    giveTool("item_axe_1");
    // One building of each kind is enough for several cases below: b3_1 also counts for b1_1 but
    // not for b1_3, and bp3_3x3 counts for bp1_3x3 but not for bp4_3x3.
    put("b3_1", {42, 12}, 4);
    put("bp3_3x3", {37, 14}, 4);
    SaveManager::scene()->unlockIsland(0);
    SaveManager::scene()->updateSceneStats(0, 0, 0, 3);

    struct Case {
        const char* kind;
        const char* detail;
        int progress;
    };
    // "buildings_new" ignores what already stands, and the mini games do not share the progress of
    // the scenes.
    const Case cases[] = {{"items", "item_axe_1", 1},
                          {"items", "item_axe_2", 0},
                          {"buildings_quantity", "b1_1", 1},
                          {"buildings_quantity", "b1_3", 0},
                          {"buildings_new", "b3_1", 0},
                          {"buildings_quantity", "bp1_3x3", 1},
                          {"buildings_quantity", "bp4_3x3", 0},
                          {"buildings_quantity", "sp_1_7x8", 1},
                          {"buildings_quantity", "sp_2_7x8", 0},
                          {"ship", "sh_1_1x1", 0},
                          {"scenes", "newAnchorScene_0_0", 3},
                          {"scenes", "unlockScene_0_1", 1},
                          {"scenes", "resloveScene_0_0", 0},
                          {"minigames", "unlockScene_0_0", 0},
                          {"islands", "getAnchors_0", 3},
                          {"islands", "unlockIsland_0", 1},
                          {"islands", "unlockIsland_1", 0}};
    // The target of 4 lies above the highest expected progress of 3, so no count is cut off by it.
    for (const Case& each : cases)
        EXPECT_EQ(startTask(each.kind, each.detail, 4).currentValue(), each.progress)
            << each.kind << " " << each.detail;
}

TEST_F(TaskTest, AGroupTaskCountsItsMembersFallsBackAndFinishesAgain) {
    const Task& task = startTask("groupDecors", "decors", 2);
    struct Report {
        int amount;
        const char* name;
        int progress;
    };
    // The first loss does not go below 0, and r_1 is no member and leaves the 1 alone. The count
    // may pass the target to 3; falling from 2 to 1 reopens the task, and the last gain finishes
    // it again.
    const Report reports[] = {{-1, "d_ms_1", 0}, {1, "d_ms_1", 1},  {1, "r_1", 1},     {1, "d_ms_2", 2},
                              {1, "d_ms_2", 3},  {-1, "d_ms_2", 2}, {-1, "d_ms_2", 1}, {1, "d_ms_1", 2}};
    for (const Report& report : reports) {
        island().inform(report.amount, report.name, {"buildings_new", "groupDecors"});
        EXPECT_EQ(task.currentValue(), report.progress);
        EXPECT_EQ(task.parentObject()->tasksFinished(), report.progress >= 2 ? 1 : 0);
    }
}

TEST_F(TaskTest, APaidSkipAlwaysFinishesItsTaskAndGivesNothingUnasked) {
    // The kinds are chosen so that the test can look for unwanted gifts afterwards: the shipyard
    // keeps its level, no experience is added and no record of island 0 appears.
    const std::pair<const char*, const char*> tasks[] = {
        {"buildings_quantity", "b1_1"}, {"resources", "EXP"},          {"objects", "t"},
        {"scenes", "resloveScene_2_0"}, {"islands", "playOnIsland_3"}, {"groupFeeding", "ppls"}};
    for (const auto& [kind, detail] : tasks) {
        const int guineas = Player::money();
        Task& task = startTask(kind, detail, 5);
        EXPECT_TRUE(TaskSkip::skip(task, 3));
        EXPECT_TRUE(task.isFinished()) << detail;
        EXPECT_EQ(task.parentObject()->tasksFinished(), 1) << detail;
        EXPECT_EQ(Player::money(), guineas - 3);
    }
    EXPECT_EQ(island().shipyardObject()->gameObject()->objectName(), "sp_1_7x8");
    EXPECT_EQ(player().totalExperience(), 0);
    EXPECT_FALSE(SaveManager::scene()->islandRecord(0));
}

TEST_F(TaskTest, SkippingTheShipyardDeliversItsShipAndUpgradesItEvenWithoutEnergy) {
    // With the energy at zero, an upgrade that charged the usual way could not be paid, so the
    // skip has to work without it.
    player().updateEnergy(-player().energy());
    for (const char* level : {"sp_2_7x8", "sp_3_7x8"}) {
        TaskSkip::skip(startTask("buildings_quantity", level, 1), 1);
        EXPECT_EQ(island().shipyardObject()->gameObject()->objectName(), level);
    }
    // No ship was asked for here; it came along with the shipyard skips.
    EXPECT_EQ(island().shipObject()->gameObject()->objectName(), "sh_1_1x1");

    // A ship rebuild is already under way when the skip comes, and the skip must still end with
    // the new ship in place.
    as<GameShipyardObject>(island().shipyardObject()->gameObject())->startShipRebuildAction(2700, 0);
    TaskSkip::skip(startTask("ship", "sh_2_2x1", 1), 1);
    EXPECT_EQ(island().shipObject()->gameObject()->objectName(), "sh_2_2x1");
}

TEST_F(TaskTest, SkipsHandOutAnchorsInSceneOrderAndFeedTheHungry) {
    SceneBuffor& progress = *SaveManager::scene();
    progress.unlockIsland(0);
    progress.updateSceneStats(0, 0, 0, 4);
    progress.updateSceneStats(0, 1, 0, 2);
    // The scenes hold 4 and 2 anchors, so 5 of the 11 are missing. Scene 1 is filled up to 4 with
    // two of them, and the other three go to scene 2.
    TaskSkip::skip(startTask("islands", "getAnchors_0", 11), 1);
    EXPECT_EQ(progress.checkSceneAnchorsAmount(0, 1), 4);
    EXPECT_EQ(progress.checkSceneAnchorsAmount(0, 2), 3);
    EXPECT_EQ(progress.checkIslandAnchorsAmount(0), 11);

    FeedingAction& meal = *as<GameBuilding>(put("b1_1", {42, 12}, 4)->gameObject())->feedAction();
    // The meal is ended first, so that the skip finds someone to feed.
    meal.finishNow();
    TaskSkip::skip(startTask("groupFeeding", "ppls", 1), 1);
    EXPECT_FALSE(meal.isHungry());
}

} // namespace
} // namespace game
