/*
 * Plays the tutorial by scripted journeys and by direct reports, and checks the step
 * TutorialManager stands at afterwards. A journey picks up where the one before it ended, so the
 * names given to playThrough() must follow the order of the tutorial. Restarts between journeys
 * show from which step an interrupted tutorial resumes and what is kept in the saved progress. The
 * last cases leave the story aside and test the arrow and the overlays directly.
 */
#include "game/core/Core.h"
#include "game/island/ClickAction.h"
#include "game/island/GameScene.h"
#include "game/island/IsometricSquare.h"
#include "game/player/Player.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestsManager.h"
#include "game/quests/SavedProgress.h"
#include "game/quests/tutorial/TutorialArrow.h"
#include "game/quests/tutorial/TutorialManager.h"
#include "support/IslandTest.h"

namespace game {
namespace {

class TutorialTest : public ProfileTest {
protected:
    // Every case therefore begins inside a running game, before its own first line.
    TutorialTest() { play(); }

    void playThrough(std::initializer_list<const char*> parts) {
        for (const char* part : parts)
            runJourney(std::string("tutorial/") + part);
    }

    // The constructor's play() does not carry over to the new run, so it is repeated here; the
    // second of waiting lets the game settle before a step is checked.
    void restart() {
        driver.restart(60);
        play();
        driver.wait(1);
    }

    static bool at(std::string_view tutorial, std::string_view step) { return TutorialManager::atStep(tutorial, step); }
};

TEST_F(TutorialTest, ReportsOutOfTurnAreIgnoredAndAGameClosedEarlyStartsOver) {
    // One report names a later step of the running tutorial, the other a step of a tutorial that
    // has not begun. Neither may move the current step.
    TutorialManager::report("start", "special_item_1");
    TutorialManager::report("hammer", "begin");
    EXPECT_TRUE(at("start", "action_on_player"));
    // The limit on queued actions is 2 while the tutorial runs; the case that plays to the end
    // finds it raised to 5.
    EXPECT_EQ(Constants::ACITONS_QUEUE_SIZE(), 2);

    playThrough({"start"});
    EXPECT_TRUE(at("cutTree", "menu_inventor"));
    restart();
    // Although cutTree had been reached, the restart goes back to the very first step and the gold
    // is 0 again, so the start can be played through once more.
    EXPECT_TRUE(at("start", "action_on_player"));
    EXPECT_EQ(player().gold(), 0);
    playThrough({"start"});
}

TEST_F(TutorialTest, ALostFocusCostsNoRecordsAndHammerResumesAtItsFirstStep) {
    playThrough({"start"});
    driver.away(30);
    playThrough({"cut_tree", "house"});
    restart();

    // House had been played, yet hammer reopens at its first step. The quest and the axe must come
    // through the restart exactly once, since playing house again would otherwise meet a second
    // quest or a second axe.
    EXPECT_TRUE(at("hammer", "open_quest"));
    EXPECT_EQ(SavedProgress::section("quests").child("active").childCount(), 1);
    EXPECT_EQ(QuestsManager::qm()->currentLineQuest()->id(), "lq_2");
    EXPECT_EQ(player().getItemsQuantity("item_axe_1"), 1);
    driver.closeWindows();
    playThrough({"house"});
}

TEST_F(TutorialTest, WoodGatheredBeforeThePlanksStillEndsHammer) {
    playThrough({"start", "cut_tree", "house"});
    for (int round = 0; player().wood() < 10; ++round) {
        // Bounds the loop: if ten rounds of chopping do not bring 10 wood, the case fails instead
        // of running forever.
        ASSERT_LT(round, 10);
        playThrough({"chop"});
    }
    // Having enough wood already must not skip the planks. The step stays until they are picked
    // up, and hammer then gives way to shipyard_1.
    EXPECT_TRUE(at("hammer", "si_woodplank_1"));
    // The chopping has taken the planks out of sight, and the player drags them back.
    driver.drag(island().localToGlobal(island().getSector(39, 16)->worldPosition()), {640, 376});
    playThrough({"planks"});
    EXPECT_TRUE(at("shipyard_1", "shipyard_1"));
    playThrough({"shipyard"});
}

TEST_F(TutorialTest, ChoppingThatWasStillOrderedDoesNotCloseTheShipyardsTooltip) {
    playThrough({"start", "cut_tree", "house", "planks"});
    // Each tree gets two taps, and the four taps together leave two orders in the queue.
    for (const GridPoint tree : {GridPoint{44, 15}, {42, 16}}) {
        driver.tapSquare(tree.i, tree.j);
        driver.tapSquare(tree.i, tree.j);
    }
    ASSERT_EQ(island().clikcAction()->queueLength(), 2);
    // Grants the wood while both orders are still waiting, so the goal is met before the chopping
    // ends. The long wait then lets the orders run out, and their late results must not disturb
    // the step the arrow points at.
    player().updateWood(10);
    driver.tapArrow();
    driver.wait(40);
    driver.closeWindows();

    driver.tapArrow();
    driver.tapArrow();
    driver.until("fqw_text");
}

TEST_F(TutorialTest, TheShipyardAndTheVoyageResumeAfterARestart) {
    playThrough({"start", "cut_tree", "house", "planks", "wood"});
    restart();
    EXPECT_TRUE(at("shipyard_1", "shipyard_1"));
    playThrough({"shipyard"});
    restart();
    EXPECT_TRUE(at("ho", "menu_map"));
    playThrough({"sail"});

    // The back key belongs to the window in front: the quest's over the results, and the share window over the island.
    driver.until("fqw_text");
    driver.wait(1);
    driver.key(Key::Back);
    driver.until("msg_tutorial_35_1");
    driver.see("tutorial_arrow");
    driver.tap("btn_okay");
    driver.until("closeOFF");
    driver.wait(2);
    driver.key(Key::Back);
    driver.wait(2);
    driver.unseen("msg_tutorial");

    EXPECT_FALSE(TutorialManager::anyRunning());
    // Status is counted in the saved progress as well, since anyRunning() would also be false for
    // a tutorial that had merely stopped.
    EXPECT_EQ(SavedProgress::section("tutorials").findAll("tutorial", "status", "done").size(), 6u);
    EXPECT_EQ(Constants::ACITONS_QUEUE_SIZE(), 5);
}

TEST_F(TutorialTest, PointingAtAMissingFindStopsWithItsStep) {
    // Steps are reported directly instead of being played, which brings the tutorial to a find
    // that is not on the island. No arrow may show for it, and the later reports must still bring
    // the arrow back for a step that has something to point at.
    for (const char* step : {"action_on_player", "player_animation", "starter_03"})
        TutorialManager::report("start", step);
    driver.wait(1);
    driver.unseen("tutorial_arrow");

    for (const char* step : {"special_item_1", "starter_04", "special_item_2", "axegiver"})
        TutorialManager::report("start", step);
    driver.wait(1);
    driver.see("tutorial_arrow");
}

TEST_F(TutorialTest, NothingShowsTheOverlaysWhileAPopupCoversThem) {
    // Covering comes first, so both requests are made while the overlays are hidden. They have to
    // be remembered, because uncovering shows the arrow and the window without being asked again.
    TutorialManager::coverOverlays();
    TutorialManager::tm()->setArrowPosition({0, 0});
    TutorialManager::tm()->showTutorialWindow();
    driver.unseen("tutorial_arrow");
    driver.unseen("msg_tutorial");
    TutorialManager::uncoverOverlays();
    driver.see("tutorial_arrow");
    driver.see("msg_tutorial");
}

TEST_F(TutorialTest, TheArrowScalesScreenPointsAndWaitsAtTheEdgeForFarScenePoints) {
    const auto arrow = make<TutorialArrow>(1920, 1080);
    arrow->newArrow(Xml::parse(R"(<task onScene="false" arrowX="640" arrowY="100"/>)"));
    // With onScene set to false the place passed in has no effect: the arrow stays at its screen
    // point. The axes scale separately, 640 becoming 960 and 100 becoming 143 on this larger
    // stage.
    arrow->place({});
    EXPECT_EQ(arrow->xy(), (Point{960, 143}));

    arrow->newArrow(Xml::parse(R"(<task arrowX="-3000" arrowY="500" rotation="-90" allowedRotation="false"/>)"));
    // Seen from x 0, the point at -3000 is far off to the left, so the arrow stops at x 50 and
    // turns inwards. Once the place reaches the point itself, the arrow leaves the edge and hangs
    // above it.
    arrow->place({0, 500});
    EXPECT_NEAR(arrow->x(), 50, 0.01);
    EXPECT_GT(arrow->boundsInParent().x, 50) << "it lies towards the middle";
    arrow->place({-3000, 500});
    EXPECT_LT(arrow->boundsInParent().bottom(), 540) << "it hangs above its point again";
}

} // namespace
} // namespace game
