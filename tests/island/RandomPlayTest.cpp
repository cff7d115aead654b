/*
 * Plays hundreds of random moves on an island, then checks that a restart brings back the same
 * island. makeAMove picks a move by weight, and settle runs after each hundred to end whatever is
 * still open. survey then lists the movable objects and tests the flags of the squares as it goes.
 * It is called once before and once after the restart, and the two lists must be equal.
 */
#include "game/core/Core.h"
#include "game/island/ClickAction.h"
#include "game/island/GameScene.h"
#include "game/island/IsometricSquare.h"
#include "game/objects/GameResource.h"
#include "game/objects/buildings/GameConstructionObject.h"
#include "game/objects/figures/PlayerObject.h"
#include "game/objects/views/GameObjectSprite.h"
#include "game/player/Player.h"
#include "game/player/SaveManager.h"
#include "support/IslandTest.h"

#include <random>

namespace game {
namespace {

constexpr int MOVES = 600;
constexpr std::array WARES{"b1_1", "b1_2", "sb1_1_2x2", "sb2_2_3x3", "rt1_3x3", "r_1", "d_fc_1", "d_st_1", "da_ms_1"};

/// An impatient player who taps, buys, edits and leaves at random. Whatever the order, the grid must stay in step with
/// its rows, and the avatar's queue must run dry.
class RandomPlay : public IslandTest, public testing::WithParamInterface<int> {
protected:
    // Gives 0 to count - 1, so the count must be positive. The choices made in this class come
    // from this one generator.
    int below(int count) { return static_cast<int>(_random() % count); }
    // Rows 36 to 46 and columns 6 to 16.
    GridPoint nearby() { return {36 + below(11), 6 + below(11)}; }

    void makeAMove() {
        // The limits are cumulative: 45 in 100 moves are taps, 15 waits, 12 placing steps, 6
        // purchases, 8 mode changes, 6 upgrades, 3 absences, 2 glides and 3 restocks.
        const int move = below(100);
        if (move < 45)
            tapAround();
        else if (move < 60)
            driver.wait(below(40) / 10.0);
        else if (move < 72)
            continuePlacing();
        else if (move < 78)
            island().addNewItem(WARES[below(WARES.size())], {{Constants::MARKET_GOLD, 10}});
        else if (move < 86)
            switchMode(below(8));
        else if (move < 92)
            upgradeSomething();
        else if (move < 95)
            driver.away(below(2000));
        else if (move < 97)
            island().moveCameraToSquare(nearby().i, nearby().j, below(3) / 2.0);
        else
            restock();
        closeWindows();
    }

    void restock() {
        player().updateGold(5000);
        player().updateEnergy(20);
        player().updateFood(20);
        for (const char* kind : {"axe", "pickaxe", "machete", "hammer"})
            giveTool(fmt::format("item_{}_{}", kind, 1 + below(3)), 1 + below(9));
    }

    // The move is cancelled before the mode is cleared, because switchMode returns at once while
    // an object is being moved.
    void settle() {
        island().cancelMoving();
        island().cancelAddingBuilding();
        switchMode(0);
        driver.waitUntil(
            [this] {
                // Work that is still running can open further windows, so they are closed on each
                // check and not just once.
                closeWindows();
                return island().clikcAction()->queueLength() == 0 && !island().playerObject()->isMoving() &&
                       !ClickAction::isAction();
            },
            "the queue to run dry", 200);
    }

    /// What stands on every square, checked against the square's flags and the free list on the way.
    static std::vector<std::string> survey() {
        std::vector<std::string> things;
        for (const GridPoint place : island().geometry().footprint({49, 49}, 50, 50)) {
            const IsometricSquare& here = square(place);
            // Falls back to the surface object so that things lying on the ground layer are listed
            // too.
            const GameObjectSprite* view = here.object() ? here.object() : here.surfaceObject();
            if (view && !as<GameResource>(view->gameObject()) && as<Movable>(view->gameObject()))
                things.push_back(fmt::format("{} at {},{} stage {} sign {}", view->gameObject()->objectName(), place.i,
                                             place.j, here.state(), here.mirrorState()));
            if (here.isWater())
                continue;
            // A road square is not empty but still available, while an object's square is neither.
            // The two flags are therefore tested separately.
            EXPECT_EQ(here.empty(), !here.refSquare() && !here.isRoad()) << place.i << "," << place.j;
            EXPECT_EQ(here.available(), !here.refSquare()) << place.i << "," << place.j;
            // Only one direction is required: an occupied square may not be in the free list, but
            // an empty one may be missing from it.
            EXPECT_TRUE(here.empty() || island().pointIndexOf(place) < 0) << place.i << "," << place.j;
        }
        return things;
    }

private:
    void tapAround() {
        const GridPoint place = nearby();
        // A glide in progress is left alone, so the tap then lands wherever the camera happens to
        // be.
        if (!island().isGliding())
            island().setView(place.i, place.j);
        const Point point{540.0 + below(200), 250.0 + below(150)};
        // One to four taps on the same point, so an object may be merely selected or also given
        // work.
        for (int taps = 1 + below(4); taps > 0; --taps)
            driver.tap(point);
    }

    void continuePlacing() {
        if (!island().tempObject() || island().isGliding())
            return;
        dragTo(nearby());
        // Mirrors in one case out of three, then confirms in four out of five and cancels
        // otherwise. An empty name stands for no tap.
        for (const char* button :
             {below(3) ? "" : "tt_new_rotate_off", below(5) ? "tt_new_ok_off" : "tt_new_cancel_off"})
            if (*button && driver.sees(button))
                driver.tap(button);
    }

    void switchMode(int mode) {
        if (ClickAction::isMoving())
            return;
        // Numbers above 3 match none of the modes, so five of the eight values that makeAMove can
        // pass switch them all off.
        ClickAction::setMovingMode(mode == 1);
        ClickAction::setRotatingMode(mode == 2);
        ClickAction::setSellingMode(mode == 3);
    }

    void upgradeSomething() {
        // Takes the first building nearby that is finished and can be upgraded, and stops there,
        // so one move orders at most one upgrade.
        for (const GridPoint place : island().geometry().footprint(nearby(), 4, 4)) {
            const auto* building = as<GameConstructionObject>(island().getObject(place));
            if (!building || building->isConstructionSite() || !building->isUpgradeAvailable() ||
                island().tempObject() || ClickAction::inObjectEditMode())
                continue;
            GameManager::clickAction(building->parent());
            island().upgradeObject(building->parent(), {{Constants::MARKET_GOLD, 10}});
            return;
        }
    }

    // Seeded with the test parameter, so a failing run can be repeated with the same choices.
    std::mt19937 _random{static_cast<unsigned>(GetParam())};
};

TEST_P(RandomPlay, LeavesAnIslandThatLoadsAsItWasLeft) {
    restock();
    put("b1_1", {39, 10}, 4);
    put("sb2_2_3x3", {37, 14}, 4);
    put("t_1", {42, 11}, 4);
    for (int move = 1; move <= MOVES; ++move) {
        makeAMove();
        // 600 is a multiple of 100, so the last move is followed by a settle and the survey meets
        // no unfinished work.
        if (move % 100 == 0)
            settle();
    }

    const std::vector<std::string> left = survey();
    driver.restart();
    // Makes sure the island really comes from the saved files before the two surveys are compared.
    ASSERT_EQ(SaveManager::loadingMode(), SaveManager::SAVE_FILES);
    play();
    EXPECT_EQ(survey(), left);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Range(0, 3));

} // namespace
} // namespace game
