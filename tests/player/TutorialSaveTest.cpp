/*
 * Plays the tutorial up to a chosen step, then sends the app away or restarts it and checks where
 * the player ends up. The save file is read at the end to confirm that the "start" tutorial is
 * still stored as done.
 */
#include "game/core/Core.h"
#include "game/player/Player.h"
#include "game/quests/tutorial/TutorialManager.h"
#include "support/IslandTest.h"

namespace game {
namespace {

class TutorialSaves : public ProfileTest {
protected:
    /// Answers the windows and follows the arrow until the tutorial has come to that step.
    void playUntil(const std::string& tutorial, const std::string& step) {
        // A turn makes at most one tap and then waits, so the step is looked up again before the
        // next tap.
        for (int turns = 0; !TutorialManager::atStep(tutorial, step); ++turns) {
            ASSERT_LT(turns, 60) << "the tutorial never reached " << step;
            if (driver.sees("btn_okay"))
                driver.tap("btn_okay");
            else if (TutorialManager::tm()->arrow())
                driver.tapArrow();
            driver.wait(4);
        }
    }
};

TEST_F(TutorialSaves, AFocusChangeInOneTutorialDoesNotBringAnEarlierOneBack) {
    play();
    playUntil("cutTree", "cut_tree");
    const int energy = player().energy();
    driver.away(180);
    driver.away(1);
    EXPECT_EQ(player().energy(), energy + 1);

    playUntil("hammer", "menu_market");
    driver.restart();
    play();
    // "hammer" was left at "menu_market" but resumes at "open_quest" after the restart.
    EXPECT_TRUE(TutorialManager::atStep("hammer", "open_quest"));
    EXPECT_EQ(savedFile("gamePlay.xml").findDescendant("tutorial", "name", "start").attr("status"), "done");
}

} // namespace
} // namespace game
