/*
 * Plays the memory game by taps, from the map to the results, and checks rewards, saving and
 * resuming. A game left unfinished is kept in a resume file, which later starts read and a
 * finished or rejected game removes. The tests compare the board, the clock, energy and gold
 * before and after such breaks.
 */
#include "game/adventure/windows/EnterHOWindow.h"
#include "minigames/MemoryTest.h"

namespace game {
namespace {

using ClassicTest = MemoryTest;

TEST_F(ClassicTest, TheMapOffersOneGameAndLeadsHome) {
    openMap(0);
    driver.see("mgPanel_comingSoon");
    driver.unseen("exitIcoOFF");
    // The tap on this panel must have no effect; the anchor notice appears only after the other
    // icon is tapped.
    driver.tap("mgPanel_comingSoon");
    driver.unseen("anchorUnlockON");
    driver.tap("hoIcoShd");
    driver.see("anchorUnlockON");
    EXPECT_EQ(queued<EnterHOWindow>(), 0);
    driver.key(Key::Back);
    EXPECT_EQ(GameManager::instance().currentScene(), Constants::GAME_SCENE_ON);
}

TEST_F(ClassicTest, AFaultlessGameWinsAnAnchorAndOpensTheSlotMachine) {
    openMap(0);
    const int energy = player().energy();
    const int gold = player().gold();
    enterFromMap(0);
    EXPECT_EQ(player().energy(), energy - 5);
    for (int pair = 0; pair < 10; ++pair) {
        // Spaces the pairs two seconds apart, from 12.2 to 30.2, so that the time-dependent
        // figures come out the same in each run.
        driver.waitUntil([&] { return game().time() >= 12.2 + 2 * pair; }, "the game time");
        takePair(game().board().front());
    }
    // The board is already empty, so these inputs must neither spend a hint nor leave the game
    // before its results.
    driver.tap("hofd_hint");
    driver.tap("btn_menu");
    driver.key(Key::Back);

    EXPECT_THAT(figuresOf(awaitResults()), testing::ElementsAre(20, 88, 89, 100, 386, 112));
    EXPECT_EQ(player().gold() - gold, 386);
    EXPECT_EQ(record().checkSceneAnchorsAmount(0, 0, gameType), 1);
    EXPECT_TRUE(record().checkSceneAvailable(0, 1, gameType));
    driver.tap("btn_share");
    driver.wait(1);
    EXPECT_THAT(driver.dump(),
                testing::AllOf(testing::HasSubstr(textOf("game_0_0")), testing::HasSubstr(textOf("mg_island_0"))));
}

TEST_F(ClassicTest, AMismatchHoldsTheBoardForASecond) {
    start(0, 0);
    BaseMemoryGame::Cards cards = game().board();
    // Takes the twin of the first card out of the local copy, so that cards 0 and 1 cannot match.
    std::erase(cards, cards[0]->pair());
    // The second tap hits a card already face up and the last one comes while a mismatch is
    // showing. Both must be ignored, which leaves two faces up.
    for (const int card : {0, 0, 1, 2})
        tapOn(*cards[card]);
    driver.wait(0.3);
    EXPECT_EQ(facesUp(), 2);
    driver.wait(1);
    EXPECT_EQ(facesUp(), 0);
    takePair(cards[1]);
    EXPECT_EQ(game().board().size(), 18U);
}

TEST_F(ClassicTest, AGameThatWasLeftResumesForFreeAsItLay) {
    start(0, 0);
    takePair(game().board().front());
    takePair(game().board().front());
    driver.tap("hofd_hint");
    driver.wait(1.5);
    EXPECT_EQ(facesUp(), 2);
    driver.wait(1);
    EXPECT_EQ(facesUp(), 0);
    const std::vector<std::string> before = layout();
    const double time = game().time();
    driver.tap("btn_menu");
    settle();

    // With no energy left, entering works only if resuming costs nothing.
    player().values().energy = 0;
    enterFromMap(0);
    EXPECT_EQ(layout(), before);
    EXPECT_NEAR(game().time(), time, 0.6);
    takeAll();
    const SceneResult result = awaitResults();
    EXPECT_EQ(result.baseScore, 20);
    EXPECT_EQ(result.hintBonus, 75);
    EXPECT_FALSE(hasResumeFile(0, 0));
}

TEST_F(ClassicTest, ClosingTheGameAfterTheLastPairPutsTheRewardOff) {
    const int gold = player().gold();
    start(0, 0);
    takeAll();
    // Closes the game before the results were reached, so no gold may have been paid yet. Starting
    // again then leads straight to them.
    playAgain();
    EXPECT_EQ(player().gold(), gold);

    start(0, 0);
    const SceneResult result = awaitResults();
    EXPECT_EQ(result.baseScore, 20);
    // Closes the game while the results are still showing; the gold must be added all the same,
    // and the resume file must be gone.
    playAgain();
    EXPECT_EQ(player().gold(), gold + result.gold);
    EXPECT_FALSE(hasResumeFile(0, 0));
}

TEST_F(ClassicTest, LosingTheFocusSavesTheGameAndStopsItsClock) {
    start(0, 0);
    driver.tap("hofd_hint");
    app().setActive(false);
    EXPECT_TRUE(hasResumeFile(0, 0));
    // Read after the focus is lost, so one second of waiting must leave it unchanged. After the
    // return, the clock goes on from the same value.
    const double time = game().time();
    driver.wait(1);
    EXPECT_EQ(game().time(), time);
    app().setActive(true);
    driver.wait(0.5);
    EXPECT_NEAR(game().time(), time + 0.5, 0.05);
    // With the hint still showing.
    driver.key(Key::Back);
    driver.wait(5);
}

TEST_F(ClassicTest, PastTheTimeLimitTheBarIsEmptyAndTheBonusIsNothing) {
    // Starts at 119 seconds with a single pair, so that the wait of 5 seconds carries the game
    // past its limit.
    writeResumeFile(0, 0, R"(<data><params time="119"/><assets>
        <asset name="item_0" i="0" j="0"/><asset name="item_0_clone" i="1" j="0"/></assets></data>)");
    start(0, 0);
    driver.see("menu_progress_active");
    driver.wait(5);
    driver.unseen("menu_progress_active");
    takeAll();
    EXPECT_EQ(awaitResults().timeBonus, 0);
}

TEST_F(ClassicTest, OpeningAProfileTakesTheGameDownAndSavesIt) {
    start(0, 0);
    // Passes its own copy of the name, which does not depend on the player being replaced by the
    // call.
    GameManager::loadPlayer(std::string(player().playerName()));
    EXPECT_FALSE(screen<BaseScene>());
    EXPECT_TRUE(hasResumeFile(0, 0));
}

TEST_F(ClassicTest, ABoardThatCannotBeFinishedIsDealtAfresh) {
    // In turn: no cards, a card without its twin, an item the game does not have, two cards on one
    // place, and a card outside the board.
    for (const char* cards : {"", R"(<asset name="item_0" i="0" j="0"/>)",
                              R"(<asset name="item_77" i="0" j="0"/><asset name="item_77_clone" i="1" j="0"/>)",
                              R"(<asset name="item_0" i="0" j="0"/><asset name="item_0_clone" i="0" j="0"/>)",
                              R"(<asset name="item_0" i="0" j="0"/><asset name="item_0_clone" i="5" j="0"/>)"}) {
        writeResumeFile(0, 0, fmt::format(R"(<data><params time="50"/><assets>{}</assets></data>)", cards));
        start(0, 0);
        EXPECT_EQ(game().board().size(), 20U) << cards;
        // The saved 50 seconds are dropped along with the cards.
        EXPECT_LT(game().time(), 1);
        EXPECT_FALSE(hasResumeFile(0, 0));
        GameManager::instance().addGameScene();
    }
}

} // namespace
} // namespace game
