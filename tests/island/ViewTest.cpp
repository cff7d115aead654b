/*
 * Plays the island scene through simulated input and direct calls, then checks the camera, drawing
 * order, waves, resource regrowth and ship moves. The tests read state back through island(),
 * square() and the counters of GameResource, and let time pass with driver.wait, so each expected
 * number depends on the waits before it. The first test starts from the menu to watch the island
 * being built, while the others begin on an island that is already open. Clearing adds a way to
 * strip the grid of resources, so that regrowth can be counted from zero.
 */
#include "game/core/Core.h"
#include "game/hud/HUD.h"
#include "game/island/GameScene.h"
#include "game/island/IsometricCamera.h"
#include "game/island/IsometricSquare.h"
#include "game/objects/GameResource.h"
#include "game/objects/buildings/GameBuilding.h"
#include "game/objects/figures/GamePirate.h"
#include "game/objects/figures/PlayerObject.h"
#include "game/objects/views/GameObjectSprite.h"
#include "support/IslandTest.h"

namespace game {
namespace {

using View = IslandTest;

// Where the avatar stands on the screen when the island opens. Drags start here and the wheel
// turns here, so shifts can be measured from it.
constexpr Point MIDDLE{640, 376};

// The order is trees, stones, plants, and the expected triples below rely on it.
std::array<int, 3> resourceCounts() {
    return {GameResource::treesNumber(), GameResource::stonesNumber(), GameResource::plantsNumber()};
}

TEST_F(ProfileTest, TheOverlayCountsUpWhileTheIslandIsBuilt) {
    driver.until("btn_play_game");
    driver.wait(2);
    driver.tap("btn_play_game");
    for (const char* progress : {"2%", "50%", "100%"})
        driver.waitUntil([&] { return driver.sees(progress); }, progress, 5);
    // Reaching 100% is not yet completion: the game counts as created one refresh later, so the
    // two checks must stay on either side of the single step.
    EXPECT_FALSE(island().gameCreated());
    driver.step();
    EXPECT_TRUE(island().gameCreated());
}

TEST_F(View, OpensOnTheAvatarAndDragsAsFarAsTheRim) {
    EXPECT_EQ(island().playerObject()->localToGlobal({}), MIDDLE);
    // The scene follows the pointer one to one, so the avatar's place on the screen shifts by
    // exactly the drag.
    driver.drag(MIDDLE, MIDDLE + Point{-120, 60});
    EXPECT_EQ(island().playerObject()->localToGlobal({}), (MIDDLE + Point{-120, 60}));
    EXPECT_FALSE(island().playerObject()->isMoving()) << "a drag is no tap";

    // Together the drags ask for 2400 to the left and 1200 down, far more than there is to show,
    // so the camera has to stop at the rim, where j is 1.
    for (int drags = 0; drags < 8; ++drags)
        driver.drag(MIDDLE, MIDDLE + Point{-300, 150});
    EXPECT_EQ(island().camera()->currentSector().j, 1);
}

// Walks along the outer border of an 8 by 8 set of tiles, surface_00 to surface_77, column first.
// Inner tiles are loaded but not compared, and a corner tile is sampled along two sides.
TEST_F(View, TheGroundPictureFadesIntoTheOpenSeaAtItsFrame) {
    // Near the island's corners the camera looks past the picture onto the stage's plain sea.
    static constexpr Pixel OPEN_SEA{0x0d, 0x8c, 0xc6, 0xff};
    constexpr int LAST = 7;
    // Distance of the sampled line from the outer edge, in pixels of the tile.
    constexpr int INSET = 12;
    const auto expectSea = [](const Pixels& tile, int x, int y) {
        const Pixel pixel = tile.at(x, y);
        // The tolerance is on the sum over three channels: being off by 2 in each gives 6 and
        // passes, while 7 in a single channel fails. Alpha is not compared.
        EXPECT_LE(std::abs(pixel.r - OPEN_SEA.r) + std::abs(pixel.g - OPEN_SEA.g) + std::abs(pixel.b - OPEN_SEA.b), 6)
            << "at " << x << ", " << y;
    };
    GraphicsLoader::instance().load("surface");
    // Loading goes on in the background, so the tiles may be read only after this wait. The unload
    // at the end pairs with the load above.
    driver.waitUntil([] { return GraphicsLoader::instance().isLoaded("surface"); }, "the ground picture");
    for (int column = 0; column <= LAST; ++column)
        for (int row = 0; row <= LAST; ++row) {
            const Pixels tile = imageOf(fmt::format("surface_{}{}", column, row), "surface").pixels();
            for (int x = 0; x < tile.width; x += 8) {
                if (row == 0)
                    expectSea(tile, x, INSET);
                if (row == LAST)
                    expectSea(tile, x, tile.height - 1 - INSET);
            }
            for (int y = 0; y < tile.height; y += 8) {
                if (column == 0)
                    expectSea(tile, INSET, y);
                if (column == LAST)
                    expectSea(tile, tile.width - 1 - INSET, y);
            }
        }
    GraphicsLoader::instance().unload("surface");
}

TEST_F(View, ZoomKeepsItsCentreAndItsLimits) {
    // Twenty turns are enough to reach either end. The second pass starts from the upper end, so
    // it crosses the whole range.
    for (const double notch : {1, -1}) {
        for (int turns = 0; turns < 20; ++turns)
            driver.wheel(MIDDLE, notch);
        // Both limits are exclusive: the zoom comes within 0.06 of 1.5 or 0.7 but must not reach
        // them.
        EXPECT_THAT(island().zoomValue(), testing::AllOf(testing::Gt(0.7), testing::Lt(1.5)));
        EXPECT_NEAR(island().zoomValue(), notch > 0 ? 1.5 : 0.7, 0.06);
        // The avatar is under the pointer while the wheel turns, so it has to stay there at both
        // extremes.
        EXPECT_LT(distance(island().playerObject()->localToGlobal({}), MIDDLE), 0.01);
    }
    // Taps must still find the right square when zoomed out, which shows that the conversion from
    // screen to grid follows the zoom.
    tapSquare({42, 11});
    waitUntilIdle();
    EXPECT_EQ(avatarSquare(), (GridPoint{42, 11}));
}

TEST_F(View, AGlideHidesTheHudAndALaterOneReplacesIt) {
    island().moveCameraToSquare(20, 20, 1, true);
    driver.wait(0.5);
    EXPECT_FALSE(currentHud()->isOnStage());
    // Starts while the first glide is half done. If the first were still running, its end could
    // pull the camera to 20, 20 or bring the HUD back too early.
    island().moveCameraToSquare(30, 30, 1);
    driver.wait(1.1);
    EXPECT_EQ(island().camera()->currentSector(), (GridPoint{30, 30}));
    EXPECT_TRUE(currentHud()->isOnStage());
    EXPECT_FALSE(island().blockMoving());
}

// A glide normally brings the HUD back when it ends. Here the map replaces the island halfway, and
// the late end must not put the HUD over the map.
TEST_F(View, AGlideThatEndsOnAnotherScreenLeavesTheHudOff) {
    island().moveCameraToSquare(20, 20, 2);
    GameManager::instance().addGameMap();
    driver.wait(3);
    EXPECT_FALSE(currentHud()->isOnStage());
}

TEST_F(View, OnlyWhatIsInViewIsDrawnBackToFront) {
    const GameObjectSprite* behind = put("t_1", {43, 9}, 1);
    const GameObjectSprite* before = put("t_1", {45, 11}, 1);
    const Sprite& layer = *island().getLayerByKey("objects");
    // A lower child index is drawn earlier, so the object at 43, 9 lies behind the avatar and the
    // one at 45, 11 in front.
    EXPECT_LT(layer.indexOf(behind), layer.indexOf(island().playerObject()));
    EXPECT_GT(layer.indexOf(before), layer.indexOf(island().playerObject()));

    // Moves the view far enough that the first object is taken off the stage, not merely drawn
    // outside the screen.
    island().setView(43, 25);
    EXPECT_FALSE(behind->isOnStage());
    EXPECT_TRUE(island().shipObject()->isOnStage()) << "the wreck is linked to no square";
}

// Across six refreshes, at most five waves exist and exactly one of the two wave pictures is in
// view. Comparing the two booleans for inequality rejects both neither and both.
TEST_F(View, WavesBreakOnOneSideOfTheVisibleShore) {
    for (int refresh = 0; refresh < 6; ++refresh) {
        driver.wait(3);
        island().update();
        EXPECT_LE(island().surfaceObjects()->numChildren(), 5);
        EXPECT_NE(driver.sees("wave_0"), driver.sees("wave_1"));
    }
}

TEST_F(View, UnderTheMarketTheWavesStandStillWhileThePiratesWalk) {
    const GamePirate* pirate = as<GameBuilding>(put("b1_1", {42, 11}, 4)->gameObject())->pirate();
    // Takes the current frame of each wave. Comparing two such lists notices a changed number of
    // waves as well as a changed frame.
    const auto frames = [] {
        std::vector<int> shown;
        for (const auto& wave : island().surfaceObjects()->children())
            shown.push_back(as<AnimatedObject>(wave)->currentFrame());
        return shown;
    };
    island().update();
    driver.tap("hud_menu_show_off");
    driver.wait(1);
    driver.tap("hud_menu_mar_off");
    const auto before = frames();
    // Without this check an island with no waves would pass, since two empty lists are equal.
    ASSERT_FALSE(before.empty());

    const Point start = pirate->xy();
    // The walk proves that time still runs in the scene, so the still waves are not just the
    // result of everything being halted.
    driver.waitUntil([&] { return pirate->xy() != start; }, "the pirate's walk");
    island().update();
    driver.wait(7);
    EXPECT_EQ(frames(), before);

    driver.key(Key::Back);
    driver.waitUntil([&] { return frames() != before; }, "the waves", 2);
}

class Clearing : public IslandTest {
protected:
    // Empties the squares directly, so the counters have to be lowered by hand, and the type is
    // read while the resource is still linked to its square. The footprint reaches from its corner
    // towards lower indices, so 50 by 50 from 49, 49 covers 0 to 49 both ways.
    static void clearResources() {
        for (const GridPoint place : island().geometry().footprint({49, 49}, 50, 50))
            if (const auto* resource = as<GameResource>(island().getObject(place))) {
                GameResource::updateResourcesCount(resource->type(), -1);
                square(place).removeVirtualChild();
                square(place).clearRecord();
            }
    }
};

// A new island already stands at the caps, so the first two minutes add nothing. After clearing,
// one period gives 5 of each; being away for 3600 adds 30 more, making 35. A negative absence
// changes nothing, and a huge one stops at the caps.
TEST_F(Clearing, FiveOfEachKindGrowBackEveryTwoMinutesUpToTheCaps) {
    driver.wait(121);
    EXPECT_THAT(resourceCounts(), testing::ElementsAre(115, 180, 232));

    clearResources();
    driver.wait(120);
    EXPECT_THAT(resourceCounts(), testing::ElementsAre(5, 5, 5));
    playAgain(3600);
    EXPECT_THAT(resourceCounts(), testing::ElementsAre(35, 35, 35));
    playAgain(-500);
    EXPECT_THAT(resourceCounts(), testing::ElementsAre(35, 35, 35));
    playAgain(1e9);
    EXPECT_THAT(resourceCounts(), testing::ElementsAre(115, 180, 232));
}

TEST_F(Clearing, RegrowthWaitsForAPlacementAndUsesOnlyEmptyGround) {
    clearResources();
    // Iterates over a copy, because removing squares changes the list that is being walked.
    for (const GridPoint place : std::vector(island().emptySquares()))
        island().removeEmptySquare(place.i, place.j);
    const GridPoint ship = island().shipObject()->sector()->gridPosition();
    // Offers four squares, of which just 40, 12 can take a resource: the others are the ship's
    // square, the grid's corner and the avatar's square.
    for (const GridPoint place : {ship, GridPoint{0, 0}, avatarSquare(), GridPoint{40, 12}})
        island().addEmptySquare(place);

    island().addNewItem("d_st_1", {});
    // Longer than the two-minute period, so growth falls due while the placement is still open.
    driver.wait(130);
    EXPECT_THAT(resourceCounts(), testing::ElementsAre(0, 0, 0));
    island().cancelAddingBuilding();
    // The 15 seconds are far less than a new period, so the growth that was held back must come
    // now. One tree takes the single usable square and leaves no room for a stone or a plant.
    driver.wait(15);
    EXPECT_THAT(resourceCounts(), testing::ElementsAre(1, 0, 0));
    EXPECT_EQ(square({40, 12}).xmlData().attr("fgType"), "t");
}

TEST_F(Clearing, AShipLeavesNoLinksAndNoWalkableWaterBehind) {
    const Ref<GameObjectSprite> ship = put("sh_2_2x1", {47, 22});
    // From 47 this leads to i 0, where the second square of the footprint would be at -1. The next
    // move leads to i 50, beyond the last index 49. Both must be refused without touching the old
    // links.
    island().moveObject(ship->gameObject(), -47, 0);
    island().moveObject(ship->gameObject(), 3, 0);
    EXPECT_EQ(ship->sector(), &square({47, 22})) << "neither footprint is inside the grid";

    // This move is valid: the ship now covers 46, 20 and 45, 20, and the squares it left must
    // carry no trace of it.
    island().moveObject(ship->gameObject(), -1, -2);
    EXPECT_EQ(square({47, 22}).xmlData().attr("fg"), "");
    EXPECT_EQ(square({46, 20}).xmlData().attr("fg"), "sh_2_2x1");
    island().takeOffGrid(ship);
    // Both the old and the new footprint are checked. The squares are water, so even when empty
    // they must be neither available nor listed as points to walk to.
    for (const GridPoint place : {GridPoint{47, 22}, {46, 22}, {46, 20}, {45, 20}}) {
        EXPECT_TRUE(square(place).empty() && !square(place).object() && !square(place).refSquare());
        EXPECT_FALSE(square(place).available());
        EXPECT_EQ(island().pointIndexOf(place), -1);
    }
}

TEST_F(View, ClosingTheGameLetsASecondIslandBeBuilt) {
    // Leaves a placement open on purpose, so that the first island is torn down in the middle of
    // an action.
    island().addNewItem("r_1", {});
    Main::instance().game().loadPlayer("Anne");
    GraphicsLoader::instance().load("surface");
    Main::instance().initPlayerDependContents();
    driver.waitUntil([] { return island().gameCreated(); }, "the second island");
    closeWindows();
    // Walking proves that input and path finding are bound to the new island.
    tapSquare({42, 11});
    waitUntilIdle();
    EXPECT_EQ(avatarSquare(), (GridPoint{42, 11}));
}

} // namespace
} // namespace game
