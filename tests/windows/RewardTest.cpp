/*
 * Covers the windows that reward, congratulate or ask the player to share or rate. The daily
 * reward tests write a saved record, reload it through the manager and move the clock, then
 * compare the gold gained and the record written back. The others open windows directly and check
 * their texts, their order and what each answer changes. Record and clock carry over from one
 * visit to the next within a test, so the order of the visits matters.
 */
#include "windows/WindowTest.h"

#include "game/windows/rewards/CreditsReceivedWindow.h"
#include "game/windows/rewards/DailyRewardManager.h"
#include "game/windows/rewards/DailyRewardWindow.h"
#include "game/windows/rewards/LevelUpWindow.h"
#include "game/windows/rewards/RateUsWindow.h"
#include "game/windows/rewards/ShareWindow.h"

namespace game {

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::MatchesRegex;

constexpr int MINUTE = 60, DAY = 24 * 3600;

class Rewards : public WindowTest {
protected:
    std::string record() const { return app().files().read(savePath("daily.json")).value_or(""); }

    void loadRecord(const std::string& text) {
        app().files().write(savePath("daily.json"), text);
        // The manager has to read the file again, as writing it alone would not change the state
        // it already holds.
        DailyRewardManager::init();
    }

    int goldAfter(int secondsAway) {
        // Windows are closed first so that a reward still on display does not get in the way of
        // the next one.
        closeWindows();
        const int before = player().gold();
        driver.away(secondsAway);
        return player().gold() - before;
    }
};

TEST_F(Rewards, EachDayOfTheSeriesComesBetweenOneAndTwoDaysAfterTheLast) {
    loadRecord("");
    const int guineas = Player::money();
    // Each pair is the time away and the gold it brings, counted on from the visit before. DAY
    // less a minute is too early and the next minute completes the day, giving 100. Two full days
    // break the series, back to 75. Going back a day gives nothing, and the two days after it end
    // just one day past the last reward, so 100 follows. After the seventh reward, 5000, the
    // series starts over at 75.
    const std::pair<int, int> visits[] = {
        {0, 75},    {DAY - MINUTE, 0}, {MINUTE, 100}, {2 * DAY, 75}, {-DAY, 0}, {2 * DAY, 100}, {2 * DAY - MINUTE, 300},
        {DAY, 600}, {DAY, 1000},       {DAY, 3000},   {DAY, 5000},   {DAY, 75}};
    for (const auto& [away, gold] : visits)
        EXPECT_EQ(goldAfter(away), gold) << "after " << away << " s";
    EXPECT_EQ(Player::money(), guineas + 5);
    // The new series has cleared the old stamps: one of twelve digits and six empty days are left.
    EXPECT_THAT(record(), MatchesRegex(R"(\{"days":\["[0-9]{12}"(,null){6}\]\})"));
}

TEST_F(Rewards, StampsKeepTheirFormAndADamagedRecordStartsAfresh) {
    const std::string now = std::to_string(DailyRewardManager::currentDate());
    // Two days are taken, one stamped as a number and one as a string. A day later the third
    // reward, 300, is due; both old stamps must be written back in their own form, with the new
    // one added as a number.
    loadRecord(R"({"days":[202601011200,")" + now + R"(",null,null,null,null,null]})");
    EXPECT_EQ(goldAfter(DAY), 300);
    EXPECT_THAT(record(), MatchesRegex(R"(\{"days":\[202601011200,"[0-9]{12}",[0-9]{12}(,null){4}\]\})"));

    for (const char* damaged :
         {"{", "[]", R"({"days":[null]})", R"({"days":["soon",null,null,null,null,null,null]})"}) {
        loadRecord(damaged);
        EXPECT_EQ(record(), R"({"days":[null,null,null,null,null,null,null]})");
    }
    // Stamps read as year, month, day, hour and minute, and the second argument is in minutes:
    // 2880 is two days, which here carries over the month and the year.
    EXPECT_EQ(DailyRewardManager::getUpdatedDate(202712312359, 2880), 202801022359);
}

TEST_F(Rewards, SharingSendsTheFilledMessageAndGivesTheSourceBackItsButtons) {
    recordPlatformCalls();
    // Days are counted from zero here, so 2 is the third day, matching the 3 in the shared text.
    DailyRewardManager::getDaily(2);
    settle();
    tap("btn_share");
    ASSERT_TRUE(front<ShareWindow>());
    back();
    // The second tap works only if closing the share window has given the reward window its button
    // back.
    tap("btn_share");
    tap("twitterOFF");
    EXPECT_THAT(takeCalls(),
                testing::IsSupersetOf({HasSubstr("PlayAgainOn3rdDay"),
                                       HasSubstr(textOf("tweet_dr", {"3"}) + "\n" + textOf("tweet_link"))}));
    ASSERT_TRUE(front<DailyRewardWindow>());
    tap("btn_close_off");
    EXPECT_TRUE(noWindows());
}

TEST_F(Rewards, EverySourceHasItsShareTexts) {
    for (const Xml& section : dataFile("share.xml").children()) {
        for (const Xml& row : section.descendants("asset"))
            EXPECT_NE(textOf(row.attr("value")), "Default");
    }
    for (const char* source : {"levelUpWindow", "hoStatsWindow", "questFinishWindow", "uniqueBuildingBuild"}) {
        open<ShareWindow>(std::string(source), std::vector<std::string>{"one", "two", "three"});
        // A "#d_" left in the text would be a placeholder that none of the three values filled.
        EXPECT_THAT(driver.dump(), testing::Not(HasSubstr("#d_")));
        back();
    }
}

TEST_F(Rewards, ALevelShowsOneThingOfEachKindBeforeASecondOfAny) {
    const auto catalogue = [](const char* file, std::initializer_list<const char*> ids) {
        const Xml root = Xml::element("data");
        for (const char* id : ids)
            root.append("asset").set("id", id).set("level", "5");
        // Equal to 5 as a number but not as text. It must not be listed, so levels are compared as
        // written.
        root.append("asset").set("id", "padded").set("level", "05");
        XMLContainer::instance().setDictXml(file, root);
    };
    catalogue("Buildings.xml", {"b1", "sb1", "sb2"});
    catalogue("Items.xml", {"item1", "item2", "item3"});
    catalogue("Decors.xml", {});
    // The first round takes one of each kind, sb1, b1 and item1, and the second begins again with
    // sb2. The list stops at four, which leaves out item2 and item3.
    EXPECT_THAT(LevelUpWindow::checkForItems(5), testing::ElementsAre("sb1", "b1", "item1", "sb2"));
    EXPECT_THAT(LevelUpWindow::checkForItems(6), testing::IsEmpty());
}

TEST_F(Rewards, LevelsMadeTogetherAreEachCompleteWhenShown) {
    // All nineteen windows are built before the first is shown, so anything they shared while
    // being built would show up as missing content or a wrong level.
    for (int level = 2; level <= 20; ++level)
        queuePopup(make<LevelUpWindow>(1280, 752, level));
    for (int level = 2; level <= 20; ++level) {
        driver.wait(0.3);
        ASSERT_EQ(front<LevelUpWindow>()->level(), level);
        driver.see("itemBg");
        driver.tap("btn_close_off");
    }
}

TEST_F(Rewards, OnlyLaterLeavesTheRatingOpen) {
    for (const auto& [answer, settled] : {std::pair("ru_later", false), {"ru_never", true}, {"ru_rate", true}}) {
        // Reset for each answer, because the one before may have settled the rating.
        DataManager::instance().setRateIt(false);
        open<RateUsWindow>();
        tap(answer);
        EXPECT_EQ(DataManager::instance().rateIt(), settled) << answer;
        EXPECT_TRUE(noWindows());
    }
}

TEST_F(Rewards, ReceivedCreditsAreOnlyReported) {
    const int guineas = Player::money();
    queuePopup(make<CreditsReceivedWindow>(11, 1280, 752));
    driver.see("+11");
    tap("btn_okay");
    EXPECT_TRUE(noWindows());
    EXPECT_EQ(Player::money(), guineas);
}

} // namespace

} // namespace game
