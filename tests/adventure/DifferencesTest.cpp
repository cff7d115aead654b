/*
 * Plays find-the-differences scenes from entry to payment and through a restart in between. Finds
 * come from SearchTest, which taps the left and right halves in turn, and the results are then
 * compared with the gold, the energy and the resume file. The markers on screen serve as a second
 * count: an open difference accounts for one and a found one for two.
 */
#include "adventure/SearchTest.h"
#include "game/adventure/scenes/EmptyBook.h"

namespace game {
namespace {

using DifferencesTest = SearchTest;

TEST_F(DifferencesTest, EightFindsOnEitherHalfAreScoredAndPaid) {
    openMap(2);
    const int energy = player().energy();
    const int gold = player().gold();
    enterFromMap(0);
    EXPECT_EQ(player().energy(), energy - 4);
    driver.tap("hofd_hint");
    driver.until("bird2");

    for (int found = 0; found < 8; ++found) {
        // The last gap would be too long for a combo in a hidden-object scene.
        waitForPlayTime(found < 7 ? 12 + 0.5 * found : 20.4);
        ASSERT_TRUE(findOne());
    }
    // The combos give 0 + 2 + ... + 14 = 56, and the base of 72 is 2 for each of the eight finds
    // plus those 56. The last find at 20.4 seconds leaves 120 - 20 = 100 for time, and the one
    // hint lowers 100 to 75.
    EXPECT_THAT(figuresOf(awaitResults()), testing::ElementsAre(72, 56, 100, 75, 363, 78));
    EXPECT_EQ(drive::lookFor("obj_selection").size(), 16U);
    EXPECT_EQ(player().gold() - gold, 363);

    driver.tap("ho_playAgain_btn_off");
    settle();
    EXPECT_EQ(screen<FDScene>()->remainingItems().size(), 8U);
    EXPECT_EQ(drive::lookFor("obj_selection").size(), 8U);
}

TEST_F(DifferencesTest, ClosingTheGameKeepsThePlayWithItsMarkers) {
    // Asks for the current screen at each call, so it serves before and after the restart. The
    // names are copied, which lets them outlive the items they came from.
    const auto remaining = [] {
        std::vector<std::string> names;
        for (const FDItem* item : screen<FDScene>()->remainingItems())
            names.push_back(item->itemBitmapName());
        return names;
    };
    start(2, 0);
    for (int i = 0; i < 3; ++i)
        findOne();
    const std::vector<std::string> left = remaining();

    playAgain();
    start(2, 0);
    EXPECT_EQ(remaining(), left);
    EXPECT_EQ(drive::lookFor("obj_selection").size(), 3U * 2 + 5);
    EXPECT_EQ(findAll(), 5);
    // The chain does not carry over the restart: three finds earn 0 + 2 + 4, and the five after it
    // begin at 0 again.
    EXPECT_EQ(awaitResults().comboBonus, (2 + 4) + (2 + 4 + 6 + 8));
}

TEST_F(DifferencesTest, ClosingTheGameAfterTheLastFindPutsTheRewardOffInEitherKindOfSearch) {
    for (const int mapId : {1, 2}) {
        const int gold = player().gold();
        start(mapId, 0);
        findAll();
        // Closes the game between the last find and the results, so the gold must be unchanged and
        // the file must still be there to pay from.
        playAgain();
        EXPECT_EQ(player().gold(), gold);
        ASSERT_TRUE(hasResumeFile(mapId, 0));

        start(mapId, 0);
        const SceneResult result = awaitResults();
        EXPECT_GT(result.comboBonus, 0);
        const int paid = player().gold();
        EXPECT_GE(paid - gold, result.gold);
        playAgain();
        EXPECT_EQ(player().gold(), paid);
        EXPECT_FALSE(hasResumeFile(mapId, 0));
    }
}

TEST_F(DifferencesTest, AnUnusableOrOutdatedResumeFileGivesANewPlay) {
    // The scene's own list of candidates is well-formed XML but no saved play, so it stands beside
    // the broken, empty and unknown entries below.
    const Xml candidates = DataManager::loadXML(DataManager::xmlDir() + "ScenesManager/fd/Island_2_0.xml");
    for (const std::string& text :
         {std::string("not xml"), std::string("<data><active/></data>"), candidates.toString(),
          std::string(R"(<data><active><asset fd1="gone"/></active></data>)")}) {
        writeResumeFile(2, 0, text);
        EXPECT_EQ(start<FDScene>(2, 0).remainingItems().size(), 8U) << text;
        EXPECT_FALSE(hasResumeFile(2, 0));
        GameManager::instance().addGameScene();
    }
}

TEST_F(DifferencesTest, ATallTaleOpensWithItsPageAndIsPaidForOnce) {
    openMap(4);
    const int energy = player().energy();
    enterFromMap(0);
    ASSERT_TRUE(screen<EmptyBook>());
    driver.see("Island_4_0");
    driver.unseen("hoBg_map4");
    EXPECT_EQ(player().energy(), energy - 6);

    driver.tap(Point{640, 376});
    settle();
    EXPECT_TRUE(screen<FDScene>());
    // The page has to be gone from the layer once the scene is up, and turning it must not take
    // the 6 energy a second time.
    EXPECT_EQ(displayLayers().adventureLayer()->numChildren(), 1);
    EXPECT_EQ(player().energy(), energy - 6);
}

} // namespace
} // namespace game
