#include "game/quests/Quest.h"

#include "game/core/Core.h"
#include "game/hud/Icon.h"
#include "game/player/SaveManager.h"
#include "game/player/save/GamePlayBuffor.h"
#include "game/quests/GameplayManager.h"
#include "game/quests/QuestsManager.h"
#include "game/quests/SavedProgress.h"
#include "game/quests/TaskEvents.h"
#include "game/quests/tasks/Task.h"
#include "game/quests/tutorial/TutorialManager.h"
#include "game/quests/windows/QuestFinishWindow.h"
#include "game/quests/windows/QuestWindow.h"

namespace game {

Quest::Quest(Xml row, Xml saved)
    : _row(std::move(row)), _saved(std::move(saved)), _id(_row.attr("id")), _type(_row.attr("type")),
      _awards(Award::fromGroup(_row.attr("award"))) {}

void Quest::setUp() {
    setTasksToQuest();

    // A quest pays when its last task is done, but stays in the save until its finish window has closed.
    const auto savedTasks = _saved.children("task");
    _paidBeforeSave = !savedTasks.empty() && std::ranges::all_of(savedTasks, SavedProgress::isTaskDone);

    if (const std::string icon = _row.attr("icon"); !icon.empty())
        _questIcon = make<Icon>(_type, icon, "leftPanel", _row.intAttr("importance"), false, this,
                                !_saved || _saved.intAttr("firstClick") > 0);
}

void Quest::setTasksToQuest() {
    for (const Xml& row : _row.child("tasks").children("task")) {
        const Ref<Task> task = Task::fromRow(row);
        if (!task)
            continue;
        if (const Xml saved = _saved.find("task", "id", row.attr("id")))
            task->restore(saved.intAttr("currentValue"));
        _tasks.push_back(task);
    }
}

void Quest::onDestroy() {
    GameManager::destroyVectors(_tasks);
    if (_questIcon)
        _questIcon->removeIcoFromPanel();
    _questIcon.destroyAndReset();
}

void Quest::activate(bool bySave) {
    // A quest without an icon can finish, and be destroyed, in the middle of this.
    for (const auto& task : std::vector(_tasks))
        if (!task->destroyed())
            task->generateListener(this, bySave);
    if (Icon* icon = questIcon())
        icon->addIcoToPanel();
}

Xml Quest::taskRow(const Task& task) const {
    return _row.child("tasks").find("task", "id", std::to_string(task.id()));
}

int Quest::awardAmount(std::string_view dropCode) const {
    const auto found = std::ranges::find(_awards, dropCode, &Award::dropCode);
    return found == _awards.end() ? 0 : found->amount();
}

Icon* Quest::questIcon() const {
    return _questIcon && !_questIcon->destroyed() ? _questIcon.get() : nullptr;
}

bool Quest::firstClick() const {
    return !_questIcon || _questIcon->firstClick();
}

void Quest::setQuestWindow(QuestWindow* window) {
    _questWindow = window;
}

void Quest::onTaskStateChanged(int taskId, std::string_view state, bool bySave) {
    SaveManager::gameplay()->updateQuest(*this);
    if (state == TaskEvents::TASK_STATE_CHANGE)
        _tasksFinished = std::max(0, _tasksFinished - 1);
    else if (state == TaskEvents::TASK_FINISHED && !_isFinished)
        onTaskFinished(taskId, bySave);
}

void Quest::onTaskFinished(int taskId, bool bySave) {
    GameplayManager::report(Constants::ACTION_TASK_FINISH, fmt::format("{}_{}", _id, taskId));
    if (++_tasksFinished >= tasksLimit()) {
        complete();
        return;
    }
    if (_id == "lq_3" && _tasksFinished == tasksLimit() - 1)
        TutorialManager::report("hammer", "tasks");

    const bool underStartMenu = displayLayers().menuLayer()->numChildren() > 0;
    if (questIcon() && !bySave && !underStartMenu)
        _questIcon->showProgress();
}

void Quest::complete() {
    if (_questWindow && _questWindow->holds(this))
        _questWindow->close();
    _isFinished = true;
    if (!_paidBeforeSave)
        questReward();

    if (!_questIcon) {
        QuestsManager::qm()->finishQuest(this);
        return;
    }
    _questIcon->removeIcoFromPanel();
    queuePopupInFront(make<QuestFinishWindow>(stage().stageWidth(), stage().stageHeight(), this));
}

void Quest::questReward() {
    for (const Award& award : _awards)
        if (const Award::Effect effect = award.rewardPlayer())
            effect();
}

} // namespace game
