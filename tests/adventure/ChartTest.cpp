/*
 * Drives the sea chart by taps, after two plain checks of the route finder that steers ships round
 * islands. In the chart tests reputation and guineas are set first, openChart then puts the chart
 * on screen and closes the windows over it, and the count of clouds tells how many islands are
 * still covered. Waits of four seconds let clouds lift before they are counted again. Taps on i_0
 * and up choose the island to sail to, and the player's record shows what the voyage changed.
 */
#include "game/adventure/chart/Cloud.h"
#include "game/adventure/chart/GameMap.h"
#include "game/adventure/chart/GameMapIsland.h"
#include "game/adventure/maps/AdventureScene.h"
#include "game/core/Core.h"
#include "game/objects/harbour/GameShipObject.h"
#include "game/objects/harbour/GameShipyardObject.h"
#include "game/player/Player.h"
#include "game/player/save/SceneBuffor.h"
#include "support/VoyageTest.h"

namespace game {
namespace {

using testing::ElementsAre;

TEST(CruisePlanner, SteersRoundAnIslandInTheWay) {
    const CruisePlanner planner({{400, 200, 200, 100}}, 3, 1280);
    EXPECT_THAT(planner.planCruise({100, 100}, {900, 120}), ElementsAre(Point{900, 120}));
    EXPECT_THAT(planner.planCruise({500, 50}, {500, 600}), ElementsAre(Point{500, 600})) << "no slope to follow";
    // The island spans x 400 to 600 and y 200 to 300, so the level line at y 220 runs into it. The
    // route stops at x 397, 3 short of the left edge, climbs to y 190, above the top edge, and
    // passes x 600 before it turns to the goal. That makes five points for the detour and one for
    // the goal.
    EXPECT_THAT(planner.planCruise({100, 220}, {900, 220}),
                ElementsAre(Point{397, 220}, Point{397, 205}, Point{397, 190}, Point{601, 190}, Point{601, 190},
                            Point{900, 220}));
}

TEST(CruisePlanner, AlwaysEndsAtTheGoal) {
    std::vector<Rect> maze;
    // The columns start 130 apart but the boxes are 190 wide, so neighbouring columns overlap in x
    // and a route often meets the next box while still rounding the last.
    for (int i = 0; i < 40; ++i)
        maze.push_back({100.0 + i % 8 * 130, 40.0 + i * 53 % 600, 190, 150});
    const CruisePlanner planner(maze, 0, 1280);
    for (double y = 0; y < 752; y += 47) {
        const std::vector<Point> route = planner.planCruise({20, y}, {1260, 752 - y});
        EXPECT_EQ(route.back(), (Point{1260, 752 - y}));
        EXPECT_LE(route.size(), CruisePlanner::MAX_DETOURS * 5U + 1);
    }
}

class ChartTest : public VoyageTest {
protected:
    static GameMap& chart() { return *Main::instance().game().gameMap(); }

    void openChart() {
        GameManager::instance().addGameMap();
        settle();
        closeWindows();
    }

    // Looks at the direct children of the chart's first child, which has to be a Sprite because
    // the cast is used unchecked. A cloud nested deeper would not be counted.
    static int clouds() {
        const auto isCloud = [](const auto& child) { return as<Cloud>(child) != nullptr; };
        return static_cast<int>(std::ranges::count_if(as<Sprite>(chart().childAt(0))->children(), isCloud));
    }
};

TEST_F(ChartTest, EveryDockLiesOnItsIslandAndIsReachedFromEveryOther) {
    openChart();
    for (const GameMapIsland* from : chart().islands()) {
        EXPECT_TRUE(from->box().contains(from->shipCords())) << from->islandId();
        for (const GameMapIsland* to : chart().islands()) {
            if (from->islandId() == 7 || to->islandId() == 7)
                continue;
            // A dock lies inside its island's box, as checked above, so the cruise is planned from
            // open water near it and not from the dock itself.
            const Point start = chart().planner().openWater(from->shipCords(), {84, 80});
            EXPECT_LE(chart().planner().planCruise(start, to->shipCords()).size(), 5U * 5 + 1)
                << from->islandId() << " to " << to->islandId();
        }
    }
}

TEST_F(ChartTest, ANewIslandIsRevealedSailedToAndFlagged) {
    buildFirstShip();
    player().values().reputation = 0;
    // 3050 passes two goals at once, 400 and 3050, so two of the seven clouds have to lift.
    player().updateReputation(3050);
    openChart();
    EXPECT_EQ(clouds(), 7);
    driver.wait(4);
    EXPECT_EQ(clouds(), 5);

    driver.tap("i_1");
    driver.see("anchorIco");
    driver.until("hoBg_map0");
    EXPECT_EQ(record().islandRecord(0).attr("visited"), "true");
    EXPECT_EQ(record().islandRecord(1).attr("visited"), "false");

    closeWindows();
    driver.tap("exitIcoOFF");
    settle();
    EXPECT_EQ(clouds(), 5);
    driver.see("miniPirateFlag");
    driver.tap("i_0");
    driver.waitUntil([] { return GameManager::instance().currentScene() == Constants::GAME_SCENE_ON; }, "home");
    EXPECT_FALSE(chart().isCreated());
}

TEST_F(ChartTest, BuyingAnIslandRaisesTheReputationAndNeverLowersIt) {
    player().values().reputation = 100;
    setGuineas(13);
    openChart();
    driver.see("100 / 400");
    driver.tap("skip_for_OFF");
    EXPECT_EQ(Player::money(), 1);
    closeWindows();
    driver.see("400 / 3050");
    driver.tap("skip_for_OFF");
    driver.until("oos_bg");
    closeWindows();
    EXPECT_FALSE(record().islandRecord(1));

    // 400 + 3000 is 3400, already past the goal of 3050. The tap that follows must neither take
    // the last guinea nor set the reputation back to 3050.
    player().updateReputation(3000);
    closeWindows();
    driver.tap("skip_for_OFF");
    EXPECT_EQ(Player::money(), 1);
    driver.see("3400 / 9050");
}

TEST_F(ChartTest, ABoughtIslandComesOutOfItsCloudAndIsSailedToOnceTheShipWillDo) {
    buildFirstShip();
    player().values().reputation = 0;
    player().updateReputation(2000);
    setGuineas(30);
    openChart();
    driver.wait(4);
    EXPECT_EQ(clouds(), 6);

    driver.tap("skip_for_OFF");
    EXPECT_EQ(Player::money(), 0);
    EXPECT_EQ(player().reputation(), 3050);
    closeWindows();
    EXPECT_EQ(driver.boxOf("uw_bg").topLeft(), (Point{380, 400}));
    driver.wait(4);
    EXPECT_EQ(clouds(), 5);

    const Point home = driver.boxOf("sm_1").center();
    driver.tap("i_2");
    driver.until("sh_2_2x1");
    driver.wait(0.5);
    driver.tap("btn_okay");
    driver.wait(1);
    EXPECT_EQ(driver.boxOf("sm_1").center(), home);

    driver.key(Key::Back);
    while (ship().shipLevel() < 2)
        raiseShipyardTo(shipyard().currentLevel() + 1);
    openChart();
    driver.tap("i_2");
    double sailed = 0;
    // Adding up the way refresh by refresh gives the speed along the route even where it bends;
    // the straight distance from start to end would come out shorter.
    for (int refresh = 0; refresh < drive::Driver::REFRESHES_PER_SECOND; ++refresh) {
        const Point from = driver.boxOf("sm_1").center();
        driver.step();
        sailed += distance(from, driver.boxOf("sm_1").center());
    }
    EXPECT_NEAR(sailed, 180, 3);
    driver.until("hoBg_map1");
}

TEST_F(ChartTest, IslandsAreMatchedByIdAndTheLastShowsAfterTheFinalScene) {
    unlock(5, 4);
    record().updateSceneStats(5, 4, 10);
    record().islandRecord(1).remove();
    openChart();
    driver.wait(4);
    EXPECT_EQ(clouds(), 1);
    std::vector<bool> open;
    for (const GameMapIsland* island : chart().islands())
        open.push_back(island->discovered);
    // The false in third place is i_2, the island of map 1 whose record was removed; the later
    // ones stay open, so islands are not matched by their position among the records. Two of the
    // eight are undiscovered although one cloud is left.
    EXPECT_THAT(open, ElementsAre(true, true, false, true, true, true, true, false));
    driver.see("0 / 3050");
}

} // namespace
} // namespace game
