/*
 * Drives the quest window through the real interface: it taps quest icons, arrows, skip, travel
 * and "show me" buttons, then checks the window queue, the holdings and the scene on show. Most
 * tests make up a quest with startTask(), open its window by its icon and press a button. The
 * front of the popup queue counts as the window the player sees, so a window can be queued without
 * being shown. Waits after the taps let animations end before the next check.
 */
#include "game/quests/windows/QuestWindow.h"
#include "drive/Profiles.h"
#include "game/adventure/maps/AdventureScene.h"
#include "game/adventure/maps/AdventureSceneManager.h"
#include "game/adventure/scenes/BaseScene.h"
#include "game/hud/HUD.h"
#include "game/hud/Icon.h"
#include "game/hud/IconsPanel.h"
#include "game/objects/buildings/GameMiniGameBuilding.h"
#include "game/objects/views/GameObjectSprite.h"
#include "game/player/save/MarketBuffor.h"
#include "game/player/save/SceneBuffor.h"
#include "game/quests/SavedProgress.h"
#include "game/quests/shortcuts/TaskSkip.h"
#include "game/quests/shortcuts/TaskTravel.h"
#include "game/quests/tasks/TaskPlace.h"
#include "game/quests/windows/QuestFinishWindow.h"
#include "game/windows/shortage/CannotEnterMapWindow.h"
#include "game/windows/shortage/OutOfWindow.h"
#include "quests/QuestTest.h"

namespace game {
namespace {

class QuestWindowTest : public QuestTest {
protected:
    void open(const Quest& quest) {
        driver.tap(quest.questIcon()->inside()->globalBounds().center());
        driver.wait(0.5);
    }

    void tapAndWait(std::string_view name) {
        driver.tap(name);
        driver.wait(1.5);
    }

    /// Taps a row's travel button, and dismisses the window that says why not. Answers that window's mode.
    int obstacleTo(std::string_view button) {
        tapAndWait(button);
        const auto* window = shown<CannotEnterMapWindow>();
        // The -1 stands for no such window in front, so that a missing explanation shows up as a
        // wrong mode and not as a null access.
        const int mode = window ? window->mode() : -1;
        driver.key(Key::Back);
        driver.wait(2);
        return mode;
    }

    template <class Window>
    static Window* shown() {
        // Gives null if the front window is of another type, which lets the tests use the result
        // as a yes or no.
        return as<Window>(PopupManager::instance().popupQueue().getFirst());
    }
};

TEST_F(QuestWindowTest, SlidesAlongTheColumnAndMarksEachQuestAsOpened) {
    // The column runs lq_2, dq_2, dq_9: the dynamic quest started later stands before the earlier
    // one. That is why the line quest has no left arrow and dq_9 no right arrow.
    Quest& last = startDynamic("dq_9");
    Quest& middle = startDynamic("dq_2");
    open(lineQuest());
    driver.unseen("left_OFF");

    const Point arrow = driver.boxOf("right_OFF").center();
    // Both taps go to a remembered point with no wait between them, so the second lands while the
    // window still slides. It must not carry on to dq_9.
    driver.tap(arrow);
    driver.tap(arrow);
    driver.wait(1);
    EXPECT_EQ(shown<QuestWindow>()->quest(), &middle) << "a tap during the slide is ignored";
    // Reaching dq_2 by sliding counts as opening it and is saved, while dq_9 has not been on show
    // yet and keeps its first click.
    EXPECT_EQ(SavedProgress::activeQuest("dq_2").attr("firstClick"), "0");
    EXPECT_TRUE(last.firstClick());

    tapAndWait("right_OFF");
    driver.unseen("right_OFF");
    tapAndWait("left_OFF");
    tapAndWait("left_OFF");
    driver.see("lq_2_task_1");
    driver.unseen("dq_2_task_1");
    tapAndWait("btn_okay");
    EXPECT_TRUE(PopupManager::instance().isEmptyQueue());
}

TEST_F(QuestWindowTest, SkipAddsTheMissingWoodUnlessGuineasAreShort) {
    player().updateWood(5);
    open(*startTask("resources", "WOOD", 16, 8).parentObject());
    // Adding the difference sets the guineas to exactly 7, one short of the price of 8, whatever
    // the player held before.
    Player::updateMoney(7 - Player::money());
    tapAndWait("btn_skip_for");
    EXPECT_TRUE(shown<OutOfWindow>());
    EXPECT_EQ(Player::money(), 7);

    driver.key(Key::Back);
    driver.wait(2);
    // With the eighth guinea the skip goes through: the price takes the money to 0, and the 11
    // missing wood raise the 5 in hand to 16.
    Player::updateMoney(1);
    tapAndWait("btn_skip_for");
    EXPECT_EQ(Player::money(), 0);
    EXPECT_EQ(player().wood(), 16);
    driver.see("16/16");
    driver.see("doneMark");
    driver.unseen("btn_skip_for");
}

TEST_F(QuestWindowTest, ALongCountStaysOnItsIcon) {
    player().updateGold(3000 - player().gold());
    open(*startTask("resources", "GOLD", 3000).parentObject());
    // The box is found by its text, so the count must read exactly 3000/3000; the gold was set to
    // the target for that.
    const rt::Rect count = driver.boxOf("3000/3000");
    const rt::Rect description = driver.boxOf("lq_7_task_1");
    EXPECT_LT(count.right(), description.x - 10) << "it ran over the icon's frame into the description";
}

TEST_F(QuestWindowTest, SkippingTheLastTaskReplacesTheWindowByTheFinishWindow) {
    Quest& quest = *startTask("resources", "WOOD", 3, 1).parentObject();
    // The made-up quest has two tasks. Finishing the second here leaves the first as the last one
    // open, so the skip in the window ends the quest.
    quest.tasks()[1]->skipTask();
    open(quest);
    tapAndWait("btn_skip_for");
    EXPECT_TRUE(shown<QuestFinishWindow>());
    EXPECT_EQ(queued<QuestWindow>(), 0);
}

TEST_F(QuestWindowTest, AnEndingQuestClosesOnlyTheWindowThatIsStillInTheQueue) {
    Quest& quest = *startTask("resources", "WOOD", 3, 1).parentObject();
    quest.tasks()[1]->skipTask();
    open(quest);
    tapAndWait("btn_okay");
    // Enough experience for a whole level brings up the level-up window, which then holds the
    // front of the queue.
    player().updateExperience(player().maxExperiencePerLvl());
    driver.wait(1);
    // The quest window is now queued but not shown, the state in which the quest is about to end.
    QuestWindow::generateWindow(&quest);
    driver.wait(1);
    ASSERT_EQ(queued<QuestWindow>(), 1) << "it waits behind the level-up window";

    // Five wood meet the target of 3, so the quest ends while its window is still waiting. That
    // window must leave the queue, or it would later open for a finished quest.
    player().updateWood(5);
    driver.wait(1);
    EXPECT_TRUE(shown<QuestFinishWindow>());
    EXPECT_EQ(queued<QuestWindow>(), 0);
}

TEST_F(QuestWindowTest, ShowMeCostsOneEnergyAndGlidesToTheSpot) {
    open(startDynamic("dq_16"));
    ASSERT_EQ(island().activeSpecialItems(), 3);
    const int energy = player().energy();
    tapAndWait("btn_show_me_for");
    // The glide has no fixed length here, so the test waits for the camera to stop before it
    // measures.
    driver.waitUntil([] { return !island().isGliding(); }, "the camera");
    EXPECT_EQ(player().energy(), energy - 1);
    // Of the three special items, the camera must stop within 2 units of the one at index 2.
    EXPECT_LT(distance(island().getSpecialItem(2)->xy(), {island().cameraPosX(), island().cameraPosY()}), 2);
}

TEST_F(QuestWindowTest, TravelExplainsEachObstacleAndThenStartsTheSceneForItsFee) {
    Quest& quest = *startTask("scenes", "resloveScene_0_0", 1).parentObject();
    // The quest window is opened once and stays beneath the explanations, so the same button can
    // be pressed again after each obstacle is removed.
    open(quest);
    EXPECT_EQ(obstacleTo("btn_play_scene_for"), Constants::CEMW_WRONG_SHIP_MODE);

    // Two free skips provide the second shipyard level and the ship, which clears the first
    // obstacle and uncovers the next, the locked island.
    TaskSkip::skip(startTask("buildings_quantity", "sp_2_7x8", 1), 0);
    TaskSkip::skip(startTask("ship", "sh_1_1x1", 1), 0);
    EXPECT_EQ(obstacleTo("btn_play_scene_for"), Constants::CEMW_LOCKED_ISLAND_MODE);

    SaveManager::scene()->unlockIsland(0);
    // With the ship and the island in place, a locked map is the one obstacle left.
    currentHud()->lockMap();
    EXPECT_EQ(obstacleTo("btn_play_scene_for"), Constants::CEMW_NORMAL_MODE);

    currentHud()->unlockMap();
    const int energy = player().energy();
    tapAndWait("btn_play_scene_for");
    // The failed attempts are not charged: the energy is read after them, and the successful start
    // takes 2.
    EXPECT_EQ(player().energy(), energy - 2);
    EXPECT_EQ(GameManager::instance().currentScene(), Constants::HOFD_SCENE_ON);
    EXPECT_EQ(SaveManager::scene()->islandRecord(0).attr("visited"), "true");
}

TEST_F(QuestWindowTest, TravelLeadsFromHomeToAMapAndFromThereToAnotherAndToAScene) {
    const auto shownMap = [] { return as<AdventureScene>(displayLayers().adventureLayer()->childAt(0)); };
    const auto travel = [this](const Quest& quest, std::string_view button) {
        open(quest);
        tapAndWait(button);
        drive::awaitScreen(driver);
        EXPECT_EQ(queued<QuestWindow>(), 0);
    };
    drive::raiseShipyardTo(5);
    closeWindows();
    for (const int map : {0, 1})
        SaveManager::scene()->unlockIsland(map);
    currentHud()->unlockMap();

    // The three trips go from home to map 0, from map 0 to itself, and from map 0 to map 1.
    for (const int map : {0, 0, 1}) {
        Quest& quest = *startTask("islands", fmt::format("playOnIsland_{}", map), 1).parentObject();
        travel(quest, "btn_go_to_the_island");
        EXPECT_EQ(shownMap(), AdventureSceneManager::instance().getMap(map, Constants::HOFD_GAME_TYPE));
        // The quest is removed after its trip, so the next round works with a new quest of its
        // own.
        quest.destroy();
    }
    // The last trip starts on map 1 and enters a scene of that same map.
    travel(*startTask("scenes", "resloveScene_1_0", 1).parentObject(), "btn_play_scene_for");
    EXPECT_EQ(GameManager::instance().currentScene(), Constants::HOFD_SCENE_ON);
}

TEST_F(QuestWindowTest, TravelToTheMiniGamesNeedsTheirBuildingFinishedAndFed) {
    constexpr GridPoint PLOT{37, 14};
    Quest& toMap = *startTask("mg_islands", "playOnIsland_0", 1).parentObject();
    open(toMap);
    EXPECT_EQ(obstacleTo("btn_go_to_the_mg_island"), Constants::CEMW_NO_HOUSE_MODE);
    // Marking the building as acquired without placing one moves the refusal on to the locked
    // scene, and unlocking the island moves it on to the construction site.
    SaveManager::market()->setAquired("mg0", true);
    EXPECT_EQ(obstacleTo("btn_go_to_the_mg_island"), Constants::CEMW_LOCKED_SCENE_MODE);
    SaveManager::scene()->unlockIsland(0, Constants::MG_GAME_TYPE);
    EXPECT_EQ(obstacleTo("btn_go_to_the_mg_island"), Constants::CEMW_CONSTRUCTION_SITE_HOUSE_MODE);

    auto* building = as<GameMiniGameBuilding>(put("mg1_1_3x3", PLOT, 4)->gameObject());
    // The short reward action runs out during the wait. The first press then offers a meal in
    // place of the trip, so the window has to be opened and the button pressed again after
    // feeding.
    building->startRewardAction(1);
    driver.wait(3);
    tapAndWait("btn_go_to_the_mg_island");
    tapAndWait("FEED FOR 4");
    open(toMap);
    tapAndWait("btn_go_to_the_mg_island");
    drive::awaitScreen(driver);
    EXPECT_EQ(GameManager::instance().currentScene(), Constants::ADVENTURE_SCENE_ON);
    toMap.destroy();

    // The energy is read after the trip to the map, so the comparison covers the fee of the mini
    // game alone.
    const int energy = player().energy();
    Task& game = startTask("minigames", "resloveScene_0_0", 1);
    open(*game.parentObject());
    tapAndWait("btn_play_minigames_for");
    drive::awaitScreen(driver);
    EXPECT_EQ(GameManager::instance().currentScene(), Constants::HOFD_SCENE_ON);
    EXPECT_EQ(player().energy(), energy - TaskTravel::energyCost(TaskPlace(game)));
}

TEST_F(QuestWindowTest, AQuestPaysOnceAndTheNextComesOnlyAfterItsFinishWindow) {
    finishTasks(lineQuest());
    driver.wait(1);
    EXPECT_EQ(player().gold(), 250);
    EXPECT_EQ(player().totalExperience(), 30);
    driver.see("250");

    // Sharing and coming back must leave the finish window open, with no quest icon on the left
    // panel yet.
    tapAndWait("btn_share");
    driver.key(Key::Back);
    driver.wait(2);
    EXPECT_TRUE(shown<QuestFinishWindow>());
    EXPECT_THAT(IconsPanel::leftPanel().iconsArray(), testing::IsEmpty());

    // The restart falls between the payment and the closing of the finish window. The sums must
    // stay at 250 and 30, and lq_2 is still the current quest.
    driver.restart();
    play();
    driver.wait(1);
    EXPECT_EQ(player().gold(), 250);
    EXPECT_EQ(player().totalExperience(), 30);
    EXPECT_EQ(lineQuest().id(), "lq_2");

    // Closing the finish window is what moves the line on to lq_3 and puts its icon on the panel.
    tapAndWait("closeBtnOFF");
    EXPECT_EQ(lineQuest().id(), "lq_3");
    EXPECT_EQ(IconsPanel::leftPanel().iconsArray().size(), 1u);
    driver.see("NEW QUEST");
}

TEST_F(QuestWindowTest, AQuestThatIsDoneAtItsStartShowsItsFinishWindowAfterTheLast) {
    // The wood, the planks and the shipyard level are provided beforehand, so that lq_3 is already
    // fulfilled when lq_2 hands over to it.
    player().updateWood(10);
    player().updateWoodPlanks(10);
    TaskSkip::skip(startTask("buildings_quantity", "sp_2_7x8", 1), 0);
    finishTasks(lineQuest());
    driver.wait(1);
    tapAndWait("closeBtnOFF");
    driver.see("Former Glory");
    // This closes the finish window of lq_3, which ended as soon as it began; lq_4 follows, and
    // lq_3 is no longer among the active quests.
    tapAndWait("closeBtnOFF");
    EXPECT_EQ(lineQuest().id(), "lq_4");
    EXPECT_FALSE(SavedProgress::activeQuest("lq_3"));
}

} // namespace
} // namespace game
