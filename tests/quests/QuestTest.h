#pragma once

#include "game/core/Core.h"
#include "game/island/GameScene.h"
#include "game/player/Player.h"
#include "game/player/SaveManager.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestsManager.h"
#include "game/quests/tasks/Task.h"
#include "support/IslandTest.h"

namespace game {

/// A test in free play with "lq_2" running, which can start further quests.
class QuestTest : public IslandTest {
protected:
    static Quest& lineQuest() { return *QuestsManager::qm()->currentLineQuest(); }

    static Quest& startDynamic(std::string_view id) {
        QuestsManager& quests = *QuestsManager::qm();
        quests.addNewDynamicQuest(dataFile("Quests.xml").child("dynamicQuests").find("quest", "id", id).index());
        return *quests.currentDynamicQuests().back();
    }

    /// Starts a made-up quest with that task and, so that it stays open, one that is never done.
    Task& startTask(std::string_view kind, std::string_view detail, int target, int skipFor = 0) {
        const Xml row = dataFile("Quests.xml").findDescendant("quest", "id", "lq_7").copy();
        const Xml tasks = row.child("tasks");
        tasks.child(0).set("type", kind).set("detail", detail).set("endValue", target);
        tasks.child(0).set("skipFor", skipFor).set("goToMarket", "-1");
        tasks.child(1).set("type", "objects").set("detail", "s").set("skipFor", 0).set("goToMarket", "-1");
        tasks.child(2).remove();
        _madeUp.push_back(make<Quest>(row));
        _madeUp.back()->activate();
        return *_madeUp.back()->tasks().front();
    }

    static void finishTasks(Quest& quest) {
        for (const auto& task : std::vector(quest.tasks()))
            task->skipTask();
    }

private:
    std::vector<Ref<Quest>> _madeUp;
};

} // namespace game
