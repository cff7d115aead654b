/*
 * Builds tasks from quest rows and carries them from the first check to the finish. A table ties
 * each type name to the class that serves it and to the object whose reports it needs.
 * generateListener attaches the quest and that object, then checks what is done already;
 * afterwards update counts the matching reports. Whichever of the two reaches the target first
 * stops the observing and then tells the quest.
 */
#include "game/quests/tasks/Task.h"

#include "game/core/Core.h"
#include "game/island/GameScene.h"
#include "game/player/Player.h"
#include "game/player/SaveManager.h"
#include "game/player/save/InventorBuffor.h"
#include "game/player/save/SceneBuffor.h"
#include "game/quests/Quest.h"
#include "game/quests/TaskEvents.h"
#include "game/quests/tasks/BuildingsTask.h"
#include "game/quests/tasks/GroupTask.h"
#include "game/quests/tasks/SimpleTasks.h"

namespace game {
namespace {

// Which object of the running game a kind observes.
enum class Subject { Player, Inventory, Voyages, Island };

struct Kind {
    std::string_view name;
    Ref<Task> (*build)(const Xml& row);
    Subject subject;
};

// Gives every class the same function signature, so that one constexpr table can hold them all.
template <class T>
Ref<Task> build(const Xml& row) {
    return make<T>(row);
}

// Several names may share a class, which can tell them apart by type(). A name that is absent here
// makes fromRow return null.
constexpr Kind KINDS[] = {{TaskEvents::RESOURCES_EVENT, build<ResourcesTask>, Subject::Player},
                          {TaskEvents::ITEMS_EVENT, build<ItemsTask>, Subject::Inventory},
                          {TaskEvents::HO_EVENT, build<ScenesTask>, Subject::Voyages},
                          {TaskEvents::MG_EVENT, build<ScenesTask>, Subject::Voyages},
                          {TaskEvents::ISLAND_EVENT, build<IslandsTask>, Subject::Voyages},
                          {TaskEvents::MG_ISLAND_EVENT, build<IslandsTask>, Subject::Voyages},
                          {TaskEvents::SPECIAL_ITEMS_EVENT, build<SpecialItemTask>, Subject::Island},
                          {TaskEvents::SHIP_EVENT, build<ShipTask>, Subject::Island},
                          {TaskEvents::OBJECT_EVENT, build<ObjectsTask>, Subject::Island},
                          {TaskEvents::BUILDINGS_NEW_BUILD, build<BuildingsTask>, Subject::Island},
                          {TaskEvents::BUILDINGS_NEW, build<BuildingsTask>, Subject::Island},
                          {TaskEvents::BUILDINGS_NEW_UPGRADE, build<BuildingsTask>, Subject::Island},
                          {TaskEvents::BUILDINGS_QUANTITY, build<BuildingsTask>, Subject::Island},
                          {TaskEvents::GROUP_RESOURCES, build<GroupTask>, Subject::Island},
                          {TaskEvents::GROUP_DECORS, build<GroupTask>, Subject::Island},
                          {TaskEvents::GROUP_FEEDING, build<GroupTask>, Subject::Island}};

const Kind* kindNamed(std::string_view name) {
    const auto found = std::ranges::find(KINDS, name, &Kind::name);
    return found == std::end(KINDS) ? nullptr : found;
}

Observable* observableOf(Subject subject) {
    switch (subject) {
    case Subject::Player: return currentPlayer();
    case Subject::Inventory: return SaveManager::inventor();
    case Subject::Voyages: return SaveManager::scene();
    case Subject::Island: break;
    }
    // Island leaves the switch by its break and ends here, which also gives the function a return
    // value on every path.
    return currentIsland();
}

} // namespace

Task::Task(const Xml& row)
    : _currentValue(row.intAttr("currentValue")), _type(row.attr("type")), _detail(row.attr("detail")),
      _id(row.intAttr("id")), _endValue(row.intAttr("endValue")) {}

Ref<Task> Task::fromRow(const Xml& row) {
    const Kind* kind = kindNamed(row.attr("type"));
    return kind ? kind->build(row) : nullptr;
}

void Task::generateListener(Quest* quest, bool bySave) {
    if (!quest)
        return;
    // Must be set before the check below, because checkState and tellQuest do nothing for a task
    // without a quest.
    _parentObject = quest;
    if (const Kind* kind = kindNamed(_type))
        _observable = observableOf(kind->subject);
    if (_observable)
        _observable->addObserver(this);
    // Comes last because it can finish the task at once, and stopObserving must then find the
    // observer that was just added.
    checkState(bySave);
}

void Task::onDestroy() {
    // Detaches before the task goes away, so the observable is not left holding a destroyed
    // observer.
    stopObserving();
    _parentObject = nullptr;
}

void Task::stopObserving() {
    if (_observable)
        _observable->removeObserver(this);
    _observable = nullptr;
}

void Task::update(int value, const std::string& detail, const std::vector<std::string>& kinds) {
    // addValue stands last because it changes the progress: it runs only for a report with this
    // task's exact detail and with its type among the kinds.
    if (!_parentObject || detail != _detail || std::ranges::count(kinds, _type) == 0 || !addValue(value))
        return;
    // Detached before the quest hears of it, so that nothing the quest sets off in reply comes
    // back as a further report.
    stopObserving();
    tellQuest(TaskEvents::TASK_FINISHED);
}

bool Task::addValue(int value) {
    // The sum is made in double so that large ints cannot overflow. With a target of 5, 4 plus 3
    // gives 5 and 4 minus 9 gives 0. The inner max keeps the upper bound from falling below the
    // lower one, which std::clamp requires.
    _currentValue = toInt(std::clamp(double(_currentValue) + value, 0.0, std::max(0.0, double(_endValue))));
    _isFinished = _currentValue >= _endValue;
    if (!_isFinished)
        tellQuest(TaskEvents::TASK_PROGRESS);
    return _isFinished;
}

void Task::catchUpWith(int count) {
    // Never lowers the progress. The result of addValue is dropped, so a caller has to run
    // checkState afterwards to have a finish reported.
    if (count > _currentValue)
        addValue(toInt(double(count) - _currentValue));
}

void Task::checkState(bool bySave) {
    if (!_parentObject || _currentValue < _endValue)
        return;
    // The row and restore set the value without a limit, so a restored 7 of 5 is brought back to 5
    // here.
    _currentValue = _endValue;
    _isFinished = true;
    stopObserving();
    tellQuest(TaskEvents::TASK_FINISHED, bySave);
}

void Task::skipTask() {
    if (_isFinished)
        return;
    // Moving the value to the target lets the ordinary check do the finishing. For a plain task
    // without a quest only the value changes, and the check in generateListener finishes it later.
    _currentValue = _endValue;
    checkState();
}

void Task::tellQuest(std::string_view state, bool bySave) {
    if (_parentObject)
        _parentObject->onTaskStateChanged(_id, state, bySave);
}

} // namespace game
