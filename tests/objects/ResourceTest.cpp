/*
 * Works trees and stones unit by unit and checks what each unit costs, what it yields and when
 * thrown drops reach the player. The first tap selects a resource and further taps queue work,
 * with energy, a tool use and a drop for each unit done. A drop is credited when it is tapped,
 * after a while by itself, or at the next throw, so the stock lags behind the work.
 */
#include "support/TownTest.h"

#include "game/core/Core.h"
#include "game/island/ClickAction.h"
#include "game/island/GameScene.h"
#include "game/island/IsometricSquare.h"
#include "game/objects/GameResource.h"
#include "game/objects/figures/PlayerObject.h"
#include "game/objects/views/DropManager.h"
#include "game/player/Player.h"
#include "support/Reports.h"

namespace game {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

using Resources = TownTest;

TEST_F(Resources, ATreeIsChoppedUnitByUnitAndStaysGone) {
    const Weak<GameObjectSprite> tree = put("t_1", PLOT, 3);
    const int energy = player().energy();
    const int uses = usesLeft(0);

    tapSquare(PLOT);
    EXPECT_EQ(tree->glowMode(), GameObjectSprite::SELECTED);
    driver.see("chop");
    tapSquare(PLOT);
    waitForBar();
    driver.see("chopping");
    driver.see("tt_res_3");
    EXPECT_NE(island().playerObject()->xy(), square(PLOT).worldPosition()) << "the avatar stops at the picture";
    // The tool is charged as soon as the bar appears, but the energy only when the unit is done,
    // about 2 seconds later.
    EXPECT_EQ(usesLeft(0), uses - 1);

    driver.wait(1.9);
    EXPECT_EQ(player().energy(), energy);
    driver.wait(0.2);
    EXPECT_EQ(player().energy(), energy - 1);
    EXPECT_THAT(drops(), Contains(EndsWith(" w")));
    EXPECT_EQ(square(PLOT).xmlData().intAttr("state"), 2);

    // The wood is not credited while its drop lies on the ground. It collects itself about 20
    // seconds after it fell.
    driver.wait(9.5);
    EXPECT_EQ(player().wood(), RICHES);
    driver.wait(10.5);
    EXPECT_THAT(drops(), IsEmpty());
    EXPECT_GT(player().wood(), RICHES);

    order(PLOT);
    for (int more = 0; more < 3; ++more)
        tapSquare(PLOT);
    EXPECT_EQ(island().clikcAction()->queueLength(), 2) << "one entry for each unit left";
    waitUntilIdle();
    EXPECT_FALSE(tree);
    // The reload shows that the felled tree was also removed from the saved map.
    playAgain();
    EXPECT_FALSE(objectOn(PLOT));
}

TEST_F(Resources, EntriesLeftOverByAStrongerToolCostNothing) {
    // The axe in hand breaks after one unit and the stronger one fells the rest in one stroke. Of
    // the four entries two are then left over, and they must cost no use and send no second
    // report.
    player().activeItems()[0]->vitality = 1;
    giveTool("item_axe_3");
    put("t_1", PLOT, 4);
    const int trees = GameResource::treesNumber();
    const auto reports = Reports::of(island());

    order(PLOT);
    tapSquare(PLOT);
    tapSquare(PLOT);
    tapSquare(PLOT);
    ASSERT_EQ(island().clikcAction()->queueLength(), 4);
    waitUntilIdle();

    EXPECT_EQ(usesLeft(0), 99);
    EXPECT_EQ(GameResource::treesNumber(), trees - 1);
    EXPECT_THAT(reports->take(), ElementsAre("1 t objects", "1 t_1 groupResources"));
}

TEST_F(Resources, WithoutEnergyOrToolNothingIsTaken) {
    const auto* stone = as<GameResource>(put("s_1", PLOT, 3)->gameObject());
    const int energy = player().energy();
    work(PLOT);
    EXPECT_EQ(stone->resourcesLeft(), 3);
    EXPECT_EQ(player().energy(), energy);

    // Now the tool is there and the energy is missing; the attempt must not cost a use of the
    // pickaxe either.
    giveTool("item_pickaxe_1");
    player().values().energy = 0;
    work(PLOT);
    EXPECT_EQ(stone->resourcesLeft(), 3);
    EXPECT_EQ(usesLeft(1), 45);
    driver.see("mine");
}

TEST_F(Resources, ADropPaysOnceByATapOrByTheNextThrow) {
    const auto throwGold = [](int amount) {
        DropManager::dropResource(island().playerObject(), "test", "gold#gld", amount);
    };
    throwGold(5);
    throwGold(700);
    // The second throw pays out the first drop at once, while its own 700 still lies on the
    // ground.
    EXPECT_EQ(player().gold(), RICHES + 5);

    driver.wait(1);
    driver.tap("gold3#gld");
    // The tap belongs to the drop and must not send the avatar walking.
    EXPECT_FALSE(island().playerObject()->isMoving());
    // Waits past the time at which a drop collects itself. A drop paid by the tap and then again
    // would bring 1405 instead of 705.
    driver.wait(21);
    EXPECT_EQ(player().gold(), RICHES + 705);
}

} // namespace

} // namespace game
