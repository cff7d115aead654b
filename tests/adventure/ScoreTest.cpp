/*
 * Feeds finds, misses and hints at chosen times straight into the score and compares the figures,
 * without a scene or a clock.
 */
#include "game/adventure/scenes/SearchScore.h"
#include "support/VoyageTest.h"

namespace game {
namespace {

using testing::ElementsAre;

TEST(SearchScore, ASecondChainStartsAtTwoAgainButEarnsMore) {
    SearchScore score;
    std::vector<int> chains;
    for (const double time : {0, 1000, 4500, 10000, 11000}) {
        score.addFind(time);
        chains.push_back(score.comboValue());
    }
    EXPECT_THAT(chains, ElementsAre(1, 2, 3, 1, 2));
    // The combos are 2 + 4 in the first chain and 6 in the second, 12 in all. With 25 for time and
    // 100 for hints the sum is 159, and 159 * 1.02 gives 162.
    EXPECT_THAT(figuresOf(score.result(95, 1.02)), ElementsAre(22, 12, 25, 100, 162, 0));
}

TEST(SearchScore, OnlyHurriedMissesCountAndOnlyAFindForgivesThem) {
    SearchScore score;
    for (const double sinceLastTap : {-1, 350, 351, 0})
        EXPECT_FALSE(score.addMiss(sinceLastTap));
    EXPECT_TRUE(score.addMiss(100));

    score.addMiss(100);
    score.addMiss(100);
    score.addFind(0);
    EXPECT_FALSE(score.addMiss(100));
}

TEST(SearchScore, PenaltiesCostGoldButNeverShowBelowZero) {
    SearchScore score;
    score.readFrom(Xml::parse(R"(<params hint="3" baseScore="-15" comboBonus="0"/>)"));
    // The base is shown as 0, but its -15 still counts: 25 - 15 leaves 10 gold.
    EXPECT_THAT(figuresOf(score.result(120, 1)), ElementsAre(0, 0, 0, 25, 10, 0));
    score.addHint();
    score.addHint();
    EXPECT_THAT(figuresOf(score.result(500, 1)), ElementsAre(0, 0, 0, 0, 0, 0));
}

TEST(SearchScore, GoldIsRoundedOrCutAsTheRulesSay) {
    // 65 for time and 100 for hints make 165. Times 1.4 that falls a hair below 231 in floating
    // point, so cutting gives 230.
    EXPECT_EQ(SearchScore().result(55, 1.4).gold, 231);
    EXPECT_EQ(SearchScore({.roundsGold = false}).result(55, 1.4).gold, 230);
}

} // namespace
} // namespace game
