#include "support/GameTest.h"

namespace game {
namespace {

constexpr std::uint64_t SEED = 7;

class Replay : public GameTest {
protected:
    Replay() : GameTest({.seed = SEED}) {}

    /// The name, the tutorial's first steps and ten minutes on the island, with nothing drawn before the end.
    static Pixels play(drive::Driver& player) {
        player.runScript(journeyPath("first_start"));
        player.tap("btn_play_game");
        player.runScript(journeyPath("tutorial/start"));
        player.wait(600);
        EXPECT_THAT(player.takeFaults(), testing::IsEmpty());
        return player.screenshot();
    }

    /// Only one application runs at a time, so the fixture's own has ended by now.
    static Pixels playAnew(std::uint64_t seed) {
        drive::Driver player({.seed = seed});
        return play(player);
    }
};

TEST_F(Replay, TheSameSeedAndInputGiveTheSameGameDrawnByOpenGL) {
    const Pixels first = play(driver);
    driver.kill();
    EXPECT_TRUE(playAnew(SEED) == first);
    EXPECT_FALSE(playAnew(SEED + 1) == first);
}

} // namespace
} // namespace game
