/*
 * Follows the moving things of the town: the avatar on a path, a pirate near his house, passing
 * animals and rising texts. The tests let the game run for set times and then read positions,
 * sheet names or child counts, so the waits are part of what is expected. Figures that the game
 * deletes are held weakly, since such a pointer turns empty with its figure.
 */
#include "support/TownTest.h"

#include "game/core/Core.h"
#include "game/island/GameScene.h"
#include "game/island/IsometricSquare.h"
#include "game/objects/buildings/GameBuilding.h"
#include "game/objects/figures/AnimalsManager.h"
#include "game/objects/figures/GameAnimal.h"
#include "game/objects/figures/GamePirate.h"
#include "game/objects/figures/PlayerObject.h"
#include "game/objects/views/FloatingText.h"

namespace game {

namespace {

class Figures : public TownTest {
protected:
    static PlayerObject& avatar() { return *island().playerObject(); }
    static const std::string& sheetOf(const GameDisplayObject& figure) {
        return figure.objectAnimation()->bitmap()->image().name();
    }
};

TEST_F(Figures, TheAvatarFacesItsWayAndItsWorkAndIdlesLater) {
    const GridPoint start = avatarSquare();
    // The first step goes by {-1, -1} and the second by {-1, 1}, so the avatar turns halfway and
    // its sheet changes from walking_8 to walking_4.
    avatar().setPath({&square(start + GridPoint{-1, -1}), &square(start + GridPoint{-2, 0})});
    avatar().move();
    driver.wait(0.9);
    EXPECT_EQ(sheetOf(avatar()), "walking_8");
    driver.wait(0.6);
    EXPECT_EQ(sheetOf(avatar()), "walking_4");
    driver.wait(0.1);
    EXPECT_FALSE(avatar().isMoving());
    EXPECT_EQ(avatar().xy(), square(start + GridPoint{-2, 0}).worldPosition());

    EXPECT_EQ(avatar().action(Constants::PA_CHOPPING), textOf("chopping"));
    EXPECT_EQ(sheetOf(avatar()), "chopping_1");
    driver.wait(31);
    EXPECT_EQ(sheetOf(avatar()), "walking_5");
    driver.wait(2);
    EXPECT_THAT(sheetOf(avatar()), testing::StartsWith("idle_"));
}

TEST_F(Figures, APirateKeepsToHisBuildingAndStandsStillUnderAWindow) {
    const Weak<GamePirate> pirate = build<GameBuilding>("b1_1", PLOT)->pirate();
    std::set<const IsometricSquare*> visited;
    for (int second = 0; second < 60; ++second) {
        driver.wait(1);
        const GridPoint away = pirate->currentPos()->gridPosition() - PLOT;
        // The larger of both distances counts, so the range is a square block around the house:
        // {2, -3} is 3 away.
        ASSERT_LE(std::max(std::abs(away.i), std::abs(away.j)), Constants::PIRATE_RANGE);
        visited.insert(pirate->currentPos());
    }
    EXPECT_GT(visited.size(), 4U);

    GameManager::instance().openMarket();
    // Gives a step already under way time to end before the resting place is noted.
    driver.wait(3);
    const Point place = pirate->xy();
    driver.wait(5);
    EXPECT_EQ(pirate->xy(), place);
    driver.key(Key::Back);
    driver.waitUntil([&] { return pirate->xy() != place; }, "the pirate to walk on");

    // Selling the house must delete its pirate too, which empties the weak pointer.
    island().serviceSellingMode(square(PLOT).object());
    EXPECT_FALSE(pirate);
}

TEST_F(Figures, AnimalsComeAndGoUntilTheyAreSentAway) {
    std::vector<Weak<GameAnimal>> met;
    for (int refill = 0; refill < 12; ++refill) {
        driver.wait(15);
        ASSERT_LE(std::ssize(AnimalsManager::animals()), Constants::MAX_ANIMALS);
        for (GameAnimal* animal : AnimalsManager::animals())
            met.emplace_back(animal);
    }
    ASSERT_FALSE(met.empty());
    // The first animal met must be gone after the twelve rounds, which proves that animals leave
    // by themselves.
    EXPECT_FALSE(met.front());

    AnimalsManager::deleteAnimals();
    // Longer than one of the 15 second rounds above, so a refill that was still active could show
    // itself.
    driver.wait(16);
    EXPECT_TRUE(AnimalsManager::animals().empty());
    EXPECT_FALSE(met.back());
}

TEST_F(Figures, TextsRiseOneAfterAnother) {
    const auto holder = make<FloatingText>();
    int notices = 0;
    holder->on(GameEvent::NO_FLOATING_TEXTS, holder, [&] { ++notices; });
    holder->addText("first");
    holder->addText("second", Constants::USE_ERROR_FONT);

    driver.wait(0.15);
    EXPECT_EQ(holder->numChildren(), 1);
    // At 2.45 seconds both texts are up and no notice has come; both notices arrive within the
    // next half second, when the holder has emptied.
    driver.wait(2.3);
    EXPECT_EQ(holder->numChildren(), 2);
    EXPECT_EQ(notices, 0);
    driver.wait(0.5);
    EXPECT_EQ(holder->numChildren(), 0);
    EXPECT_EQ(notices, 2);
}

} // namespace

} // namespace game
