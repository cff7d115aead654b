/*
 * Sends quest reports to GameplayManager and checks what they set off: special items on the
 * island, running quests, and popups waiting in the queue. Several cases repeat a report, or
 * restart the game with playAgain(), to show that a trigger which has done its work does not do it
 * twice. The last case walks through the quest and message data and shows each entry once, so a
 * broken entry turns up without anyone playing as far as that quest.
 */
#include "game/player/save/GamePlayBuffor.h"
#include "game/quests/GameplayManager.h"
#include "game/quests/SavedProgress.h"
#include "game/quests/windows/QuestWindow.h"
#include "game/windows/MessageWindow.h"
#include "game/windows/rewards/LevelUpWindow.h"
#include "quests/QuestTest.h"

namespace game {
namespace {

using TriggersTest = QuestTest;

TEST_F(TriggersTest, ConditionsMetAndTaskProgressSurviveARestart) {
    GameplayManager::report("QuestTask", "lq_1_1");
    player().updateWood(3);
    // The 3 wood is both saved progress and something the player still holds. A restart that added
    // the holding to the saved count would give 6 here.
    playAgain();
    EXPECT_EQ(lineQuest().tasks().front()->currentValue(), 3) << "the holding is not counted a second time";

    GameplayManager::report("QuestTask", "lq_1_2");
    EXPECT_EQ(island().activeSpecialItems(), 0);
    GameplayManager::report("QuestTask", "lq_1_3");
    EXPECT_TRUE(SavedProgress::activeItem("si_goldchest_1"));
    // The chest is recorded as active by now, so no special item may be left in the list of
    // updated elements, or the restart below could place it again.
    EXPECT_EQ(GameplayManager::instance()->getUpdatedElements().child("specialItems").childCount(), 0);

    playAgain();
    for (const char* task : {"lq_1_1", "lq_1_2", "lq_1_3"})
        GameplayManager::report("QuestTask", task);
    EXPECT_EQ(island().activeSpecialItems(), 1) << "what has been placed is not placed again";
}

TEST_F(TriggersTest, AStartedQuestBringsItsOwnFinds) {
    GameplayManager::report("QuestFinish", "lq_4");
    // Repeating the finish of lq_4 must not start the quest that follows a second time, hence a
    // size of 1.
    GameplayManager::report("QuestFinish", "lq_4");
    EXPECT_EQ(QuestsManager::qm()->currentDynamicQuests().size(), 1u);
    EXPECT_TRUE(SavedProgress::activeItem("si_cross_1"));
}

TEST_F(TriggersTest, NewsOfALevelComesBeforeItsWindow) {
    while (player().level() < 4) {
        // Windows are closed at the top of the loop, not the bottom, so those of the last level
        // gained stay open for the checks below.
        closeWindows();
        player().updateExperience(player().maxExperiencePerLvl());
    }
    driver.wait(1.5);
    driver.see("msg_levelnews_01_1");
    driver.key(Key::Back);
    driver.wait(1);
    EXPECT_TRUE(as<LevelUpWindow>(PopupManager::instance().popupQueue().getFirst()));
}

TEST_F(TriggersTest, AQuestsMessageWaitsForTheHomeIsland) {
    GameManager::instance().addGameMap();
    driver.wait(2);
    GameplayManager::report("QuestActive", "lq_4");
    // With the map showing, the message is held back and the queue stays empty; addGameScene()
    // alone releases it, with no new report.
    EXPECT_EQ(queued<MessageWindow>(), 0);
    GameManager::instance().addGameScene();
    EXPECT_EQ(queued<MessageWindow>(), 1);
}

TEST_F(TriggersTest, ARepeatableElementStartsWheneverAllItsConditionsHold) {
    // Xml is a handle, so even a const one can change its element. Both conditions are added
    // before the engine is made.
    const Xml conditions = dataFile("Messages.xml").find("message", "name", "xgiver").append("launchConditions");
    conditions.append("condition").set("activationType", "QuestActive").set("activationDetail", "lq_2");
    conditions.append("condition").set("activationType", "QuestTask").set("activationDetail", "lq_2_1");
    const auto engine = make<GameplayManager>(1280, 752);

    engine->checkForAction("QuestActive", "lq_2");
    EXPECT_EQ(queued<MessageWindow>(), 0);
    player().updateWood(4);
    // This is the same report as before. Just the wood has changed in between, so a condition that
    // held earlier is looked at again and not used up by the first, failed attempt.
    engine->checkForAction("QuestActive", "lq_2");
    EXPECT_EQ(queued<MessageWindow>(), 2);
}

TEST_F(TriggersTest, EveryQuestAndMessageOfTheDataCanBeShown) {
    for (const Xml& row : dataFile("Quests.xml").descendants("quest")) {
        SCOPED_TRACE(row.attr("id"));
        const auto quest = make<Quest>(row);
        quest->activate();
        EXPECT_EQ(quest->tasksLimit(), row.child("tasks").childCount());
        EXPECT_GT(quest->awardAmount("gld"), 0);
        EXPECT_GT(quest->awardAmount("exp"), 0);
        EXPECT_EQ(split(textOf(quest->id()), " # ").size(), 2u);
        // Clears whatever the activation may have opened, so that the window generated next is the
        // one on show during the wait.
        closeWindows();
        QuestWindow::generateWindow(quest);
        driver.wait(0.2);
        closeWindows();
        quest->destroy();
    }
    for (const Xml& row : dataFile("Messages.xml").children()) {
        queuePopup(make<MessageWindow>(1280, 752, row.attr("name")));
        driver.wait(0.2);
        closeWindows();
    }
}

} // namespace
} // namespace game
