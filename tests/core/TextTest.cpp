/*
 * Checks how placeholders in texts are filled, what stands in for missing texts and styles, and
 * how text sprites keep their anchor. Values are passed with their placeholder key, and the number
 * in a text picks a value by its position, counted from 1.
 */
#include "support/IslandTest.h"
#include "support/ServicesTest.h"

namespace game {
namespace {

using Texts = ServicesTest;

TEST_F(Texts, ValuePlaceholdersAreTheirKeyAndDigitsOnly) {
    // The second value looks like a placeholder itself but is inserted as it is, without another
    // scan. Key and position must both match: the third value belongs to another key, so #value_3
    // stays, as do 0 and a missing number.
    const StringConverter::Values values{{"7", "#value_0"}, {"#value_1", "#VALUE_9"}, {"x", "#other_0"}};
    for (const auto& [text, filled] :
         {std::pair{"#value_2, #VALUE_1.", "#value_1, 7."},
          {"#value_3 #value_0 #value_ #other_1 #", "#value_3 #value_0 #value_ #other_1 #"}})
        EXPECT_EQ(StringConverter::convertString(values, text), filled);
}

TEST_F(Texts, DynamicPlaceholdersAreScannedAgainButComeToAnEnd) {
    // Here inserted text is scanned again: #d_2 gives "#d_1!" and then "5!". #_n becomes a line
    // break, and #d_3 has no value and stays.
    EXPECT_EQ(StringConverter::convertDynamicString({"5", "#d_1!"}, "#d_2, #d_1.#_n#d_3"), "5!, 5.\n#d_3");
    // A value that contains its own placeholder must not loop for ever; one is left standing at
    // the end.
    EXPECT_THAT(StringConverter::convertDynamicString({"a#d_1"}, "#d_1"), testing::EndsWith("a#d_1"));
}

TEST_F(Texts, WhatIsMissingFallsBackWithAFault) {
    EXPECT_EQ(StringConverter::prepareValuesFromLyrics("btn_okay-#value_0-no_such_text"), "OKAYDefault");
    EXPECT_EQ(TextFormatsGenerator::getTextFormat("NO_SUCH_STYLE"),
              TextFormatsGenerator::getTextFormat("BRADY_BUNCH_1"));
    // One fault for the text and one for the style.
    EXPECT_EQ(driver.takeFaults().size(), 2U);
}

TEST_F(Texts, StayAnchoredAsTheyChange) {
    const auto text = make<GameTextSprite>("", 3);
    EXPECT_EQ(text->width(), 100);
    text->changeText("A much longer text");
    EXPECT_GT(text->width(), 100);
    // Anchor 3 is the bottom right corner, so longer text grows to the left and that corner stays
    // at zero.
    EXPECT_DOUBLE_EQ(text->localBounds().right(), 0);
    EXPECT_DOUBLE_EQ(text->localBounds().bottom(), 0);

    const auto narrow = make<GameTextSprite>("one two three", 5, DEFAULT_TEXT_STYLE, TextAlign::Center, 10);
    EXPECT_EQ(narrow->width(), 100);
    EXPECT_GT(narrow->gameTextField()->lineCount(), 1);
}

using ProfileTexts = ProfileTest;

TEST_F(ProfileTexts, ThePlayersNameFollowsTheGivenPlayers) {
    // The profile's own name, Anne, takes the position after the players that were passed in.
    EXPECT_EQ(StringConverter::convertString({{"Pip", "#player_0"}}, "#player_1 and #player_2"), "Pip and Anne");
}

} // namespace
} // namespace game
