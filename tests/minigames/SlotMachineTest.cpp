/*
 * Plays the slot machine memory game on screen 0, 1 through its buttons and checks the reels, the
 * spins left, the progress bars and the payout. A test starts either a new game or, through a
 * resume file, a small one whose three pairs come in a known order. The bars are seeded and read
 * back through the player's record, and restarting the game shows what has been kept.
 */
#include "game/minigames/memory/MiniGame_0_1.h"
#include "game/player/SaveManager.h"
#include "game/player/save/InventorBuffor.h"
#include "minigames/MemoryTest.h"

namespace game {
namespace {

class SlotMachineTest : public MemoryTest {
protected:
    SlotMachineTest() { unlock(0, 1); }

    static MiniGame_0_1& machine() { return *screen<MiniGame_0_1>(); }

    // Returns once the reels stand still, so that the next pull or a look at the cards meets a
    // settled board.
    void spin() {
        driver.tap("lever");
        driver.waitUntil([] { return !machine().spinning(); }, "the reels", 15);
    }

    std::string stored(std::string_view name) { return record().checkUniqueValueScene(0, 1, name, gameType); }
    void store(std::string_view name, std::string_view value) {
        record().changeUniqueValueScene(0, 1, name, value, gameType);
    }

    /// Resumes a started game of one energy pair, one reputation pair and one plain pair, in that order.
    void startSmallGame() {
        std::string cards;
        int column = 0;
        // Picture 4 lands in column 0, 12 in column 1 and 20 in column 2, the card at j 0 and its
        // clone at j 2. Row 1, the one a spin turns up, stays empty.
        for (const int picture : {4, 12, 20})
            cards +=
                fmt::format(R"(<asset name="item_{0}" i="{1}" j="0"/><asset name="item_{0}_clone" i="{1}" j="2"/>)",
                            picture, column++);
        writeResumeFile(0, 1,
                        fmt::format(R"(<data><params spin="2" gameStarted="true"/><assets>{}</assets></data>)", cards));
        start(0, 1);
    }
};

TEST_F(SlotMachineTest, SpinsRevealTheSecondRowFromLeftToRightUntilNoneIsLeft) {
    start(0, 1);
    driver.see("mg_0_1_txt");
    tapOn(*game().board().front());
    driver.tap("hofd_hint");
    driver.wait(0.5);
    EXPECT_EQ(facesUp(), 0);

    driver.tap("spinGlow");
    driver.wait(1.5);
    // Neither the menu button nor Back may stop a running spin; the reels below still come to
    // rest.
    driver.tap("btn_menu");
    driver.key(Key::Back);
    // Waiting for more than `column` faces and then asking for exactly one more proves that the
    // reels stop singly. Two stopping together would show 2 faces where 1 is expected.
    for (int column = 0; column < 5; ++column) {
        driver.waitUntil([&] { return facesUp() > column; }, "a reel", 5);
        EXPECT_EQ(facesUp(), column + 1);
        const MemoryItem* card = game().revealed()[column];
        EXPECT_TRUE(card->showsBack() && card->iPos == column && card->jPos == 1);
    }
    spin();
    spin();
    // The glow and both calls of spin() have used up the three spins, so this pull must leave the
    // reels still.
    driver.tap("lever");
    EXPECT_FALSE(machine().spinning());
    driver.see("mg_0_1_noSpin");
    EXPECT_EQ(game().time(), 0);

    const BaseMemoryGame::Cards row = game().revealed();
    // Looks for a shown card whose partner is covered, because tapping that partner alone must
    // find both. The clock, at 0 through all spins, runs only from then on.
    const MemoryItem* covered = (*std::ranges::find_if_not(row, isRevealed, &MemoryItem::pair))->pair();
    tapOn(*covered);
    EXPECT_TRUE(covered->found && covered->pair()->found);
    EXPECT_GT(game().time(), 0);
}

TEST_F(SlotMachineTest, ClosingTheGameDuringASpinKeepsItsBoardAndSpendsTheSpin) {
    int spinsLeft = 3;
    // Before the old board is cleared, while there is none, and after the new one is dealt.
    for (const double seconds : {0.2, 1.5, 5.0}) {
        start(0, 1);
        driver.tap("lever");
        driver.wait(seconds);
        playAgain();
        start(0, 1);
        // A spin cut short still counts, so the passes expect 2, 1 and 0, and its five cards are
        // already showing.
        EXPECT_EQ(machine().allowedSpins(), --spinsLeft);
        EXPECT_EQ(game().board().size(), 20U);
        EXPECT_EQ(facesUp(), 5);
        GameManager::instance().addGameScene();
    }
}

TEST_F(SlotMachineTest, AFullBarKeepsItsPrizeUntilItIsTappedOrTheGameIsLeft) {
    // A pair adds one point, so 29 is one short of a full bar and the first two pairs fill both.
    store("energy", "29");
    store("rep", "29");
    startSmallGame();
    takePair(game().board().front());
    takePair(game().board().front());
    driver.see("progressBarGlow_0");
    driver.see("mg_0_1_maxProgress");

    playAgain();
    start(0, 1);
    const int reputation = player().reputation();
    driver.see("mg_0_1_maxProgress");
    driver.tap("progressBarGlow_0");
    driver.unseen("progressBarGlow_0");
    EXPECT_THAT(SaveManager::inventor()->consumables().toString(), testing::HasSubstr("m_energy_con_res_2"));
    // The energy prize was taken by its tap. The reputation prize was not, so leaving has to pay
    // its 200.
    driver.tap("btn_menu");
    settle();
    EXPECT_EQ(player().reputation(), reputation + 200);
    EXPECT_EQ(stored("energy") + stored("energy_full") + stored("rep") + stored("rep_full"), "0000");
}

TEST_F(SlotMachineTest, PlayingAgainResetsEverythingButTheBars) {
    store("energy", "7");
    startSmallGame();
    takeAll();
    const SceneResult result = awaitResults();
    EXPECT_EQ(result.experience, 116);
    EXPECT_EQ(result.gold, roundToInt(result.total() * 1.32));

    const int energy = player().energy();
    driver.tap("ho_playAgain_btn_off");
    driver.wait(1);
    EXPECT_EQ(player().energy(), energy - 5);
    EXPECT_EQ(game().board().size(), 20U);
    EXPECT_EQ(facesUp(), 0);
    EXPECT_EQ(machine().allowedSpins(), 3);
    EXPECT_EQ(game().time(), 0);
    // The small game's one energy pair raised the stored 7 to 8, and the new deal must not reset
    // it.
    EXPECT_EQ(stored("energy"), "8");
    driver.see("mg_0_1_txt");

    spin();
    takeAll();
    EXPECT_EQ(awaitResults().baseScore, 20);
}

} // namespace
} // namespace game
