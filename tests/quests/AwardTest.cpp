/*
 * Builds awards from an icon code and an amount text, and checks the picture they show and what
 * the player receives. rewardPlayer() hands back an effect that changes the holdings once it is
 * called; an empty effect means that nothing was awarded.
 */
#include "game/quests/Award.h"
#include "game/player/save/InventorBuffor.h"
#include "quests/QuestTest.h"

namespace game {
namespace {

using AwardTest = QuestTest;

Award resource(std::string_view icon, std::string_view amount, double probability = 1) {
    return {"test", icon, amount, probability, "default", Constants::RESOURCES_AWARD};
}

TEST_F(AwardTest, ThePictureFollowsTheAmount) {
    // The number in the picture's name grows with the amount: 3 food gives "food3" and 4 food
    // gives "food4". An unknown code after the # gives an empty name.
    const std::array<const char*, 3> cases[] = {{"food#fd", "3", "food3#fd"},      {"food#fd", "4", "food4#fd"},
                                                {"gold#gld", "25", "gold3#gld"},   {"gold#gld", "20000", "gold3#gld"},
                                                {"x#rep", "0", "reputation1#rep"}, {"x#unknown", "1", ""}};
    for (const auto& [icon, amount, picture] : cases)
        EXPECT_EQ(resource(icon, amount).icon(), picture);
}

TEST_F(AwardTest, ARangeIsDrawnOnceWithBothEndsAndTheChanceAtEveryRoll) {
    std::set<int> amounts;
    for (int n = 0; n < 200; ++n)
        amounts.insert(resource("wood#w", "2-4").amount());
    EXPECT_THAT(amounts, testing::ElementsAre(2, 3, 4));

    const Award rare = resource("wood#w", "1-30", 0.1);
    int given = 0;
    // At a chance of 0.1, 10000 rolls should give about 1000 awards with a standard deviation of
    // 30, so a margin of 150 is five deviations and chance alone hardly fails the test.
    for (int n = 0; n < 10000; ++n)
        given += bool(rare.rewardPlayer());
    EXPECT_NEAR(given, 1000, 150);
}

TEST_F(AwardTest, EffectsOutliveTheirAwardAndReachTheRightHolding) {
    const std::pair<const char*, int (Player::*)() const> holdings[] = {
        {"gld", &Player::gold},       {"w", &Player::wood},   {"wp", &Player::woodPlanks},
        {"s", &Player::stone},        {"cl", &Player::cloth}, {"ln", &Player::linen},
        {"sb", &Player::stoneBlocks}, {"rp", &Player::rope},  {"cn", &Player::canon},
        {"cy", &Player::crystal},     {"mt", &Player::metal}, {"exp", &Player::experience},
        {"rep", &Player::reputation}};
    for (const auto& [code, holding] : holdings) {
        // The award is a temporary that is gone after this line, so the effect must carry what it
        // needs and not refer back to it.
        const Award::Effect effect = resource(std::string("x#") + code, "7").rewardPlayer();
        effect();
        EXPECT_EQ((player().*holding)(), 7) << code;
    }
    EXPECT_FALSE(resource("money#mon", "5").rewardPlayer());
}

TEST_F(AwardTest, FoodComesAsAPackAndAnItemAsOneTool) {
    // The amount picks the pack: 14 still gives pack 1, 15 is the first to give pack 2, and 60
    // gives pack 3.
    for (const auto& [amount, pack] : {std::pair{"14", "1"}, {"15", "2"}, {"60", "3"}}) {
        resource("food#fd", amount).rewardPlayer()();
        EXPECT_EQ(SaveManager::inventor()->consumables().find("item", "amount", amount).attr("id"),
                  std::string("m_food_con_res_") + pack);
    }
    // The amount of 5 is ignored for an item, which arrives as a single tool.
    Award("test", "axe2#i", "5", 1, "default", Constants::ITEMS_AWARD).rewardPlayer()();
    EXPECT_EQ(player().getItemsQuantity("item_axe_2"), 1);
    EXPECT_FALSE(Award("test", "spoon1#i", "1", 1, "default", Constants::ITEMS_AWARD).rewardPlayer());
}

} // namespace
} // namespace game
