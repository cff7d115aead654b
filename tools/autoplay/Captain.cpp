/*
 * Ranks what there is to do and stops at the first thing that gives a move. Chores on the island
 * come first, then the line quest, then the dynamic quests, and only then stock and profit. Each
 * kind of task is translated into a call on the means, building or sailing methods, whose answer
 * travels straight back up. The order matters beyond the choice itself: prices that a blocked task
 * has put into _setAside stay reserved while later tasks are tried.
 */
#include "autoplay/Captain.h"

#include "autoplay/Goods.h"
#include "game/core/Shortcuts.h"
#include "game/island/GameScene.h"
#include "game/objects/GameResource.h"
#include "game/objects/buildings/GameBuilding.h"
#include "game/objects/buildings/GameMiniGameBuilding.h"
#include "game/objects/countdowns/FeedingAction.h"
#include "game/objects/countdowns/RewardAction.h"
#include "game/objects/countdowns/WorkAction.h"
#include "game/objects/harbour/GameShipyardObject.h"
#include "game/objects/views/GameObjectSprite.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestsManager.h"
#include "game/quests/TaskEvents.h"
#include "game/quests/tasks/GroupTask.h"
#include "game/quests/tasks/SimpleTasks.h"
#include "game/quests/tasks/TaskPlace.h"

namespace game::autoplay {

namespace {

/// Of each raw material. Energy that no task needs goes into this stock first, and then into searching.
constexpr int COMFORTABLE_STOCK = 30;

} // namespace

bool Captain::makeMove() {
    if (doChores())
        return true;
    const QuestsManager& quests = *QuestsManager::qm();
    if (quests.currentLineQuest() && pursue(*quests.currentLineQuest()))
        return true;
    for (const Quest* quest : quests.currentDynamicQuests())
        if (pursue(*quest))
            return true;
    return passTheTime();
}

// A site can give a move even without a hammer in hand, because withTool() then buys one or goes
// after gold.
bool Captain::doChores() {
    for (GameConstructionObject* object : _survey.all<GameConstructionObject>()) {
        const auto* workshop = as<GameBuilding>(object);
        const auto* unique = as<GameUniqueBuilding>(object);
        const bool ready =
            (workshop && workshop->workAction()->status() == Constants::WS_FINISHED) ||
            (unique && unique->rewardAction() && unique->rewardAction()->status() == Constants::RS_READY);
        if (object->isConstructionSite() ? withTool(Constants::ITEM_HAMMER, [&] { return work(*object); })
                                         : ready && work(*object))
            return true;
    }
    if (shipyard().workAction()->status() == Constants::WS_FINISHED)
        return work(shipyard());
    // A ship that is not yet covered is skipped here instead of being saved up for, so that chores
    // never hold up the quests.
    if (shipyard().isActionAvailable() && holds(priceOfNextShip()))
        return launchNextShip();
    return currentIsland()->activeSpecialItems() > 0 && work(*currentIsland()->getSpecialItem(0)->gameObject());
}

bool Captain::pursue(const Quest& quest) {
    for (const Task* task : quest.tasks())
        if (!task->isFinished() && pursue(*task))
            return true;
    return false;
}

// The group is null unless the task is a GroupTask, so inGroup may only be called in the branches
// for group kinds. What matches none of the kinds is read as a place to play.
bool Captain::pursue(const Task& task) {
    using namespace TaskEvents;
    const std::string& kind = task.type();
    const std::string& detail = task.detail();
    const auto* group = as<const GroupTask>(&task);
    const auto inGroup = [&](const GameObject& object) {
        return std::ranges::count(group->members(), object.objectName()) > 0;
    };

    // With an end value of 10 and a current value of 4, WOODPLANK becomes obtain("wp", 6).
    if (kind == RESOURCES_EVENT)
        return obtain(goodsBy(&Goods::taskCode, detail).dropCode, task.endValue() - task.currentValue());
    if (kind == ITEMS_EVENT)
        return buyTool(detail);
    if (kind == SHIP_EVENT)
        return launchNextShip();
    if (kind.starts_with("buildings"))
        return raise(detail);
    if (kind == GROUP_DECORS)
        return raise(group->members().front());
    if (kind == OBJECT_EVENT)
        return cut(_survey.nearest([&](const GameResource& resource) { return resource.type() == detail; }));
    if (kind == GROUP_RESOURCES)
        return cut(_survey.nearest(inGroup));
    if (kind == GROUP_FEEDING) {
        // Parlours keep their hunger in feedingAction(), which feedOneOf() does not look at, so
        // they are searched separately.
        for (GameMiniGameBuilding* parlour : _survey.all<GameMiniGameBuilding>())
            if (inGroup(*parlour) && parlour->feedingAction()->isHungry())
                return feed(*parlour);
        return feedOneOf(inGroup);
    }
    if (kind == SPECIAL_ITEMS_EVENT)
        return false; // Finds are a chore.

    const TaskPlace place(task);
    if (place.goal == IslandsTask::UNLOCK_ISLAND)
        return obtain(Constants::DROP_REPUTATION, 1);
    if (place.scene == TaskPlace::NO_SCENE)
        return winAnchor(place.gameType, place.map);
    return play({place.gameType, place.map, place.scene});
}

// With 29 wood it looks for a tree; from 30 on, stone is next and then linen, in the order of
// GOODS.
bool Captain::passTheTime() {
    for (const Goods& goods : GOODS)
        if (!goods.source.empty() && currentPlayer()->values().*goods.amount < COMFORTABLE_STOCK &&
            obtain(goods.dropCode, COMFORTABLE_STOCK))
            return true;
    return playForProfit();
}

} // namespace game::autoplay
