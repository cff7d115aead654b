/*
 * Plays hidden-object scenes and checks scoring, fines, hints, the lens, zooming and what a resume
 * file brings back. Most cases start a scene, act through the driver and then compare the scene's
 * list of names, which changes with a find and so shows whether a tap counted. Leaving through the
 * menu or the Back key saves the play, and savedParams reads the figures from that file. Others
 * prepare a file first, so that the scene opens with a known or an unusable play. Payment is
 * checked against the player's gold, experience and energy taken beforehand.
 */
#include "adventure/SearchTest.h"
#include "game/adventure/windows/EnterHOWindow.h"
#include "game/adventure/windows/HOPunishWindow.h"
#include "game/adventure/windows/HOStatsWindow.h"
#include "support/Reports.h"

namespace game {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class HiddenObjectTest : public SearchTest {
protected:
    /// A resume file for a play not yet begun, of twelve groups of one object each.
    void prepareSinglesPlay(int sceneId) {
        const Xml data =
            DataManager::loadXML(fmt::format("{}ScenesManager/ho/Island_0_{}.xml", DataManager::xmlDir(), sceneId));
        const Xml play = Xml::element("data");
        const Xml assets = play.append("assets");
        for (const Xml& asset : data.child("active").children()) {
            // The place is counted from the assets already written, so entries skipped for a #
            // leave no gap. Places 1 to 6 are shown at once in their slots; 7 to 12 are written as
            // not ready, with position 0.
            const int place = assets.childCount() + 1;
            if (place <= 12 && !contains(asset.attr("name"), "#"))
                assets.append("asset")
                    .set("name", asset.attr("name"))
                    .set("ready", place <= 6)
                    .set("pos", place <= 6 ? place : 0);
        }
        writeResumeFile(0, sceneId, play.toString());
    }

    // Reads the file from disk, so it gives the figures of the last save and not those of the
    // running scene.
    Xml savedParams(int sceneId) { return DataManager::loadXML(resumeFile(0, sceneId)).child("params"); }
};

TEST_F(HiddenObjectTest, APerfectPlayIsScoredPaidAndBookedOnce) {
    prepareSinglesPlay(1);
    HOScene& scene = start<HOScene>(0, 1);
    const Ref<Reports> reports = Reports::of(record());
    const int gold = player().gold();
    const int experience = player().totalExperience();

    for (int found = 0; found < 12; ++found) {
        // Six names are listed and six more wait to replace them. Slots stay empty from the
        // seventh find on: after 8 finds there are 2.
        EXPECT_EQ(std::ranges::count(scene.itemNames(), ""), std::max(0, found - 6));
        // Gaps of 2 seconds keep the chain alive, and the last find falls at 8.4 + 22 = 30.4
        // seconds.
        waitForPlayTime(8.4 + 2 * found);
        ASSERT_TRUE(findOne());
    }
    driver.key(Key::Back);

    // The combos give 0 + 2 + ... + 22 = 132, and the base of 156 is 2 for each of the 12 finds
    // plus those 132. Time gives 120 - 30 = 90, and 100 remains because no hint was used. These
    // four add up to the 478 shown in the window, while the gold is a little higher at 488.
    EXPECT_THAT(figuresOf(awaitResults()), ElementsAre(156, 132, 90, 100, 488, 26));
    driver.see("478");
    driver.see("high_score_order");
    driver.tap("btn_share");
    driver.wait(1);
    driver.key(Key::Back);
    driver.wait(1);
    EXPECT_EQ(player().gold() - gold, 488);
    EXPECT_EQ(player().totalExperience() - experience, 26);
    EXPECT_EQ(record().checkSceneAnchorsAmount(0, 1), 1);
    EXPECT_EQ(record().checkScenePoint(0, 1), 479);
    EXPECT_TRUE(record().checkSceneAvailable(0, 2));
    EXPECT_THAT(reports->take(), testing::IsSupersetOf({"1 resloveScene_0_1 scenes", "1 playOnIsland_0 islands"}));

    driver.key(Key::Back);
    settle();
    EXPECT_TRUE(screen<AdventureScene>());
    EXPECT_FALSE(hasResumeFile(0, 1));
}

TEST_F(HiddenObjectTest, HurriedMissesAreFinedAndThePlayResumesForFreeAsItWasLeft) {
    openMap(0);
    const int energy = player().energy();
    enterFromMap(0);
    EXPECT_EQ(player().energy(), energy - 2);
    HOScene& scene = *screen<HOScene>();
    const std::string found = scene.findableItems().front()->itemName();
    findOne();
    driver.wait(1);

    missQuickly(4);
    driver.see("hofdpw_header");
    driver.see("5");
    // The Back key must not shorten the penalty; the window goes by itself when its time is up.
    driver.key(Key::Back);
    EXPECT_EQ(queued<HOPunishWindow>(), 1);
    driver.wait(5);
    EXPECT_EQ(queued<HOPunishWindow>(), 0);

    const std::vector<std::string> names = scene.itemNames();
    const int seconds = scene.clock().wholeSeconds();
    EXPECT_NEAR(seconds, 37, 1);
    driver.tap("hofd_menu");
    settle();
    // One find earned 2 and the fine took 5, so the saved base score is -3. It has to be stored
    // below zero, or leaving and coming back would wipe out part of the fine.
    EXPECT_EQ(savedParams(0).intAttr("baseScore"), 2 - 5);

    enterFromMap(0);
    EXPECT_EQ(player().energy(), energy - 2);
    EXPECT_EQ(screen<HOScene>()->itemNames(), names);
    EXPECT_NEAR(screen<HOScene>()->clock().wholeSeconds(), seconds, 1);
    driver.unseen(found);
    findAll();
    // The resumed clock goes on from about 37 seconds, so the time bonus must stay below the 83
    // left at that point.
    EXPECT_LT(awaitResults().timeBonus, 120 - 37);
}

TEST_F(HiddenObjectTest, TheCountdownWaitsBehindAnotherWindowAndSurvivesALossOfFocus) {
    start(0, 0);
    missQuickly(4);
    const Ref<EnterHOWindow> inFront = make<EnterHOWindow>(1280, 752, false);
    queuePopupInFront(inFront);
    // Seven seconds are more than the penalty takes when it is in front, so a countdown running
    // behind the other window would have closed it by now.
    driver.wait(7);
    driver.away(100);
    EXPECT_EQ(queued<HOPunishWindow>(), 1);

    inFront->close();
    driver.wait(2);
    driver.away(100);
    driver.wait(5);
    EXPECT_EQ(queued<HOPunishWindow>(), 0);
}

TEST_F(HiddenObjectTest, TimeWithoutTheFocusIsNotCountedHoweverOftenThePlayIsSaved) {
    BaseScene& scene = start(0, 0);
    driver.wait(3);
    app().setActive(false);
    driver.wait(20);
    scene.saveGame();
    app().setActive(true);
    driver.wait(2);
    scene.saveGame();
    // Saves twice at the same moment after a save made without the focus. If a save added the time
    // since the last change of focus again, the total would exceed the 3 + 2 seconds of play.
    scene.saveGame();
    EXPECT_NEAR(savedParams(0).intAttr("time"), 5000, 200);
}

TEST_F(HiddenObjectTest, AResumeFileThatLeavesNothingToFindGivesANewPlay) {
    prepareSinglesPlay(0);
    // Leaves a well-formed file with known objects in which none is shown, so the play could not
    // go on.
    const std::string nothingShown = replaceAll(*app().files().read(resumeFile(0, 0)), "ready=\"1\"", "ready=\"0\"");
    for (const std::string& text :
         {std::string("<data><par"), std::string("<data/>"), nothingShown,
          std::string(R"(<data><assets><asset name="gone_item" found="0" ready="1" pos="1"/></assets></data>)")}) {
        writeResumeFile(0, 0, text);
        EXPECT_THAT(start<HOScene>(0, 0).itemNames(), Each(Not(IsEmpty()))) << text;
        EXPECT_FALSE(hasResumeFile(0, 0));
        GameManager::instance().addGameScene();
    }
}

TEST_F(HiddenObjectTest, AHintHoldsTapsUntilItHasLandedAndLeavingCancelsWhateverFlies) {
    HOScene& scene = start<HOScene>(0, 0);
    const std::vector<std::string> names = scene.itemNames();
    driver.tap("bird1");
    driver.unseen("bird1");
    driver.tap("hofd_hint");
    // A hint is still in flight, so this tap on a real object must change nothing. The same call
    // works once the bird is back.
    findOne();
    EXPECT_EQ(scene.itemNames(), names);
    driver.until("bird1");

    findOne();
    EXPECT_NE(scene.itemNames(), names);
    driver.tap("hofd_hint");
    driver.key(Key::Back);
    driver.wait(10);
    driver.unseen("hint_paritcle");
    // Of the three taps on the bird and the hint button two are counted: the one made during the
    // first flight is not, while the hint cancelled by leaving is.
    EXPECT_EQ(savedParams(0).intAttr("hint"), 2);
}

TEST_F(HiddenObjectTest, PlayingAgainCostsEnergyAndLeavesWhenThereIsNone) {
    start(0, 0);
    record().updateSceneStats(0, 0, 0, 4);
    const int points = record().checkScenePoint(0, 0);
    findAll();
    const SceneResult result = awaitResults();
    // With these stats gold and experience come down to a quarter, cut to whole numbers, so 22 / 4
    // gives 5. The points below still grow by the full total.
    EXPECT_EQ(result.gold, result.total() / 4);
    EXPECT_EQ(result.experience, 22 / 4);
    EXPECT_EQ(record().checkScenePoint(0, 0), points + result.total());

    player().values().energy = 3;
    driver.tap("ho_playAgain_btn_off");
    settle();
    driver.wait(0.5);
    EXPECT_EQ(player().energy(), 1);
    driver.see("ho_game_info");
    // Idling for 30 seconds lowers the time bonus, which keeps this play from being a new high
    // score.
    waitForPlayTime(30);
    EXPECT_GE(findAll(), 12);
    awaitResults();
    driver.unseen("high_score_order");

    // One energy is less than the 2 that playing again costs, as the step from 3 to 1 above shows.
    player().values().energy = 1;
    driver.tap("ho_playAgain_btn_off");
    settle();
    EXPECT_TRUE(screen<AdventureScene>());
    driver.see("oos_bg");
    driver.key(Key::Back);
    driver.wait(2);
    EXPECT_EQ(queued<HOStatsWindow>(), 0);
    driver.unseen("oos_bg");
    EXPECT_TRUE(screen<AdventureScene>());
}

TEST_F(HiddenObjectTest, ASceneWithoutAProgressRowBooksNothingButIsReported) {
    const Ref<Reports> reports = Reports::of(record());
    // The scene is added directly, with nothing unlocked for it first, so the record has no row to
    // book the result in.
    GameManager::instance().addHOScene(make<HOIsland>(0, 0, false));
    settle();
    findAll();
    EXPECT_EQ(awaitResults().experience, 5);
    EXPECT_THAT(reports->take(), Contains("1 resloveScene_0_0 scenes"));
    EXPECT_FALSE(record().checkSceneAvailable(0, 0));
}

TEST_F(HiddenObjectTest, ASceneThatCannotBeBuiltGoesBackToItsMap) {
    openMap(0);
    // The first lacks the magnifier's pictures, the second its library.
    for (const auto& [sceneId, masking] : {std::pair{0, true}, {9, false}}) {
        GameManager::instance().addHOScene(make<HOIsland>(0, sceneId, masking));
        // The key comes before the change of screens has settled. The map must still come back,
        // and just once, as the single child of the layer shows.
        driver.key(Key::Back);
        settle();
        EXPECT_TRUE(screen<AdventureScene>());
        EXPECT_EQ(displayLayers().adventureLayer()->numChildren(), 1);
    }
    // Each also holds for an empty list, so this says that no fault names anything but scene 9;
    // the missing pictures of the first case must raise none.
    EXPECT_THAT(driver.takeFaults(), Each(testing::HasSubstr("Island_0_9")));
}

TEST_F(HiddenObjectTest, ObjectsShowOnlyInsideTheLensWhichFollowsADrag) {
    HOScene& scene = start<HOScene>(3, 4);
    HOItem& item = *scene.findableItems().front();
    // Draws the whole stage with and without the object and compares the pixels, because an object
    // hidden by the lens still counts as visible. It leaves the object visible, so it must have
    // been so before.
    const auto shows = [&item] {
        const auto drawn = [] { return stage().toImage(stage().stageWidth(), stage().stageHeight()).pixels(); };
        const Pixels with = drawn();
        item.setVisible(false);
        const Pixels without = drawn();
        item.setVisible(true);
        return with != without;
    };
    const Point near = item.globalBounds().center();
    // Moves 500 sideways towards the farther side, which keeps the point on the 1280 wide stage:
    // 600 becomes 1100 and 700 becomes 200.
    const Point far{near.x < 640 ? near.x + 500 : near.x - 500, 300};

    driver.drag(near, far);
    EXPECT_NEAR(distance(driver.boxOf("lens_rim").center(), far), 0, 2);
    EXPECT_FALSE(shows());
    // Puts the lens's centre 1 below the object's lower edge, so the object shows through the area
    // of the lens and not merely at its centre.
    driver.drag(far, near + Point{0, item.height() / 2 + 1});
    EXPECT_TRUE(shows());
    driver.tap("magnifier");
    EXPECT_FALSE(shows());
}

TEST_F(HiddenObjectTest, WithTheLensOffNothingCanBeFound) {
    HOScene& scene = start<HOScene>(3, 4);
    const std::vector<std::string> names = scene.itemNames();
    driver.tap("magnifier");
    findOne();
    EXPECT_EQ(scene.itemNames(), names);

    driver.tap("magnifier");
    EXPECT_GE(findAll(), 12);
    missQuickly(4);
    awaitResults();
}

TEST_F(HiddenObjectTest, ASmallScreenZoomsAndDragsAndADragIsNoTap) {
    // The dpi is set before the restart because the running game has already taken its metrics.
    driver.options().launch.dpi = 213;
    playAgain();
    HOScene& scene = start<HOScene>(0, 0);
    const Rect whole{0, 0, 1280, 752};
    const auto picture = [&] { return drive::lookFor("deco").front().object->globalBounds(); };
    driver.wheel({640, 300}, -1);
    EXPECT_EQ(picture(), whole);
    driver.wheel({640, 300}, 1);
    EXPECT_GT(picture().width, whole.width);

    const std::vector<std::string> names = scene.itemNames();
    const Point item = scene.findableItems().front()->globalBounds().center();
    // The drag begins on an object that could be found, so a press mistaken for a tap would change
    // the names. Pulling down by 200 must stop with the picture's top edge at 0, leaving no bare
    // strip on the stage.
    driver.drag(item, item + Point{0, 200});
    driver.wait(0.6);
    EXPECT_EQ(scene.itemNames(), names);
    EXPECT_EQ(picture().y, 0);
    EXPECT_EQ(picture().intersection(whole), whole);
}

} // namespace
} // namespace game
