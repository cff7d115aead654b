/*
 * Walks from the chart to an adventure map and into its scenes, checking what opens, what it costs
 * and where the Back key leads. Most cases open a map, set guineas or energy to just below or
 * exactly the price, and tap the panels. The outcome is read from the record, the queue of windows
 * and the current screen. The last case runs the tutorial over the same path, with stray input at
 * each stage.
 */
#include "adventure/SearchTest.h"
#include "game/adventure/hidden/TutorialIsland_1_1.h"
#include "game/adventure/maps/AdventureSceneManager.h"
#include "game/adventure/windows/EnterHOWindow.h"
#include "game/player/SaveManager.h"
#include "game/player/save/GamePlayBuffor.h"
#include "game/quests/tutorial/TutorialManager.h"

namespace game {
namespace {

using MapTest = SearchTest;

TEST_F(MapTest, TheRegistryKnowsSevenMaps) {
    const AdventureSceneManager& maps = AdventureSceneManager::instance();
    EXPECT_EQ(maps.getMap(5)->mapId(), 5);
    EXPECT_EQ(maps.getMap(0, "minigames")->gameType(), "minigames");
    // An unknown id, a negative one, an id that exists only for the other type and a type in the
    // wrong case all give null.
    for (const auto& [id, type] : {std::pair{6, "islands"}, {-1, "islands"}, {1, "minigames"}, {0, "Islands"}})
        EXPECT_EQ(maps.getMap(id, type), nullptr);
}

TEST_F(MapTest, ALockedSceneBlinksTheFirstLockedPanelEvenWhenScenesOpenedOutOfOrder) {
    unlock(0, 2);
    // Leaves a gap: scene 2 is open but scene 1 has no row, so the blinking panel must be the
    // second and not the one after the last open scene.
    record().sceneRecord(0, 1).remove();
    openMap(0);
    driver.tap("hoIco4_0");
    const Rect blinking = driver.boxOf("anchorUnlockON");
    EXPECT_NEAR(blinking.bottom(), 54 + 2 * 116, 30);
    EXPECT_EQ(queued<EnterHOWindow>(), 0);
}

TEST_F(MapTest, TheSpecialSceneIsBoughtAndOpensAtOnce) {
    openMap(0);
    setGuineas(19);
    driver.tap("unlockBtnOFF");
    driver.until("oos_bg");
    closeWindows();
    EXPECT_FALSE(record().checkSceneAvailable(0, 5));

    setGuineas(20);
    driver.tap("unlockBtnOFF");
    EXPECT_EQ(Player::money(), 0);
    // Buying the special scene must not open the ordinary scenes before it.
    EXPECT_FALSE(record().checkSceneAvailable(0, 1));
    const int energy = player().energy();
    enterFromMap(5);
    EXPECT_EQ(screen<HOScene>()->sceneId(), 5);
    EXPECT_EQ(player().energy(), energy - 1);
}

TEST_F(MapTest, WithoutEnergyOrWithoutConsentTheMapStays) {
    openMap(0);
    driver.tap("hoIco0_0");
    driver.wait(1);
    driver.key(Key::Back);
    driver.wait(1);
    // One less than the 2 energy that scene 0 costs, so consent alone is not enough and nothing is
    // taken.
    player().values().energy = 1;
    enterFromMap(0);
    driver.wait(1);
    driver.see("oos_bg");
    driver.key(Key::Back);
    driver.wait(1);
    EXPECT_TRUE(PopupManager::instance().isEmptyQueue());
    EXPECT_EQ(player().energy(), 1);

    driver.key(Key::Back);
    settle();
    driver.see("mapBg");
    EXPECT_FALSE(screen<AdventureScene>());
}

TEST_F(MapTest, TheBackKeyWaitsUntilTheNextScreenHasLoaded) {
    // Waits until a loader exists and presses Back while it is there. If the key were kept or
    // obeyed, the screen reached after settling would not be the one asked for.
    const auto pressBackWhileLoading = [this](std::string_view next) {
        driver.waitUntil([] { return GameManager::instance().gameLoader() != nullptr; }, next);
        driver.key(Key::Back);
        settle();
    };
    buildFirstShip();
    record().unlockIsland(0);
    GameManager::instance().addGameMap();
    settle();
    closeWindows();
    driver.tap("i_1");
    pressBackWhileLoading("the map");
    ASSERT_TRUE(screen<AdventureScene>());
    EXPECT_EQ(GameManager::instance().currentScene(), Constants::ADVENTURE_SCENE_ON);

    driver.tap(driver.boxOf("hoIco0_0").center());
    driver.wait(1);
    driver.tap("btn_enter");
    pressBackWhileLoading("the scene");
    EXPECT_TRUE(screen<HOScene>());
    EXPECT_EQ(displayLayers().adventureLayer()->numChildren(), 1);
}

TEST_F(MapTest, TheTutorialLeadsFromTheChartThroughTheFirstScene) {
    buildFirstShip();
    player().updateReputation(400);
    closeWindows();
    // The tutorial is marked as new before startTutorials, so that it is among those started; the
    // report then sets it going.
    SaveManager::gameplay()->updateTutorial("ho", Constants::TUTORIAL_NEW);
    TutorialManager::tm()->startTutorials();
    TutorialManager::report("ho", "begin");
    GameManager::instance().addGameMap();
    settle();
    const int energy = player().energy();
    const int experience = player().totalExperience();

    driver.key(Key::Back);
    // During the tutorial a tap elsewhere must lead nowhere. Only the place under the arrow takes
    // the player on to map 0.
    driver.tap("i_0");
    driver.tapArrow();
    driver.until("hoBg_map0");
    driver.tap("homeIcoOFF");
    driver.tapArrow();
    driver.wait(1);
    driver.tap("btn_enter");
    driver.until("deco");
    ASSERT_TRUE(screen<TutorialIsland_1_1>());
    EXPECT_EQ(player().energy(), energy - 2);

    driver.key(Key::Back);
    driver.tap("hofd_menu");
    driver.tap("butelka_item");
    missQuickly(5);
    // The Back key, the menu, another object and five misses have all been tried, and still six
    // objects are left: just the one under the arrow may be taken first.
    EXPECT_EQ(screen<HOScene>()->findableItems().size(), 6U);
    driver.tapArrow();
    driver.unseen(textOf("skorupa_zolwia_item"));
    EXPECT_EQ(findAll(), 5);

    // The first find gives 2. The next five give 5 * 2 plus combos of 0 + 2 + 4 + 6 + 8, which is
    // 30.
    EXPECT_EQ(awaitResults().baseScore, 2 + 30);
    driver.unseen("btn_share");
    EXPECT_EQ(player().totalExperience() - experience, 5);
    EXPECT_EQ(record().checkScenePoint(0, 0), 221);
    driver.tap("ho_ok_btn_off");
    settle();
    EXPECT_FALSE(TutorialManager::anyRunning());
    EXPECT_TRUE(screen<AdventureScene>());
    EXPECT_EQ(drive::lookFor("hoIcoShd").size(), 4U);
    EXPECT_FALSE(hasResumeFile(0, 0));
}

} // namespace
} // namespace game
