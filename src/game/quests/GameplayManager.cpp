/*
 * Matches reported actions against the launch conditions of special items, messages and dynamic
 * quests, and starts what is ready. A unique element collects its conditions over time: each one
 * met is removed from the catalogue, and the remainder is mirrored in _updatedElements for the
 * save. A repeatable element keeps its conditions; a matching report only prompts a check of them
 * all against the present state. Selection is finished before the first start, because starting
 * something can report further actions. After a save is loaded, refreshElements() must run, or the
 * collected progress is not applied.
 */
#include "game/quests/GameplayManager.h"

#include "game/core/Core.h"
#include "game/objects/GameSpecialItem.h"
#include "game/player/Player.h"
#include "game/player/SaveManager.h"
#include "game/player/save/GamePlayBuffor.h"
#include "game/player/save/SceneBuffor.h"
#include "game/quests/QuestsManager.h"
#include "game/quests/SavedProgress.h"
#include "game/windows/MessageWindow.h"

namespace game {
namespace {

// Follows the order of Kind, because the groups of _updatedElements, both here and in the save,
// are reached by position.
constexpr const char* GROUP_NAMES[] = {"specialItems", "messages", "quests"};

struct Newest {
    Weak<GameplayManager> engine;
};

std::vector<Xml> conditionsOf(const Xml& element) {
    return element.child("launchConditions").children("condition");
}

bool isUnique(const Xml& element) {
    return element.child("launchConditions").attr("activationBehaviour") == "unique";
}

// Tells whether a report meets one condition. For a condition value of 5, a report of level 7
// meets ACTION_LEVEL, which asks for at least 5, but not ACTION_CURRENT_LEVEL, which asks for
// exactly 5. An island condition can accept "any" island, and the remaining types compare the
// detail as text.
bool meets(const Xml& condition, std::string_view source, std::string_view detail) {
    if (condition.attr("activationType") != source)
        return false;
    const int value = condition.intAttr("activationValue");
    if (source == Constants::ACTION_CURRENT_LEVEL)
        return value == parseInt(detail);
    if (source == Constants::ACTION_LEVEL)
        return value <= parseInt(detail);
    if (source == Constants::ACTION_ISLAND_UNLOCK)
        return condition.attr("activationDetail") == "any" || value == parseInt(detail);
    return condition.attr("activationDetail") == detail;
}

bool hasRun(std::string_view id) {
    using namespace SavedProgress;
    return activeQuest(id) || finishedQuest(id) || activeItem(id) || finishedItem(id);
}

/// The detail is the quest's id, "_" and the task's.
bool isQuestTaskDone(const std::string& detail) {
    // The split is at the last "_", because a quest id may contain one itself: "a_b_3" is task "3"
    // of quest "a_b".
    const auto gap = detail.rfind('_');
    const std::string quest = detail.substr(0, gap);
    return SavedProgress::finishedQuest(quest) ||
           SavedProgress::isTaskDone(SavedProgress::activeQuest(quest).find("task", "id", detail.substr(gap + 1)));
}

} // namespace

// The catalogue is copied because conditions are removed from it during play. The shared data
// files stay whole, and the next engine starts with full conditions.
GameplayManager::GameplayManager(int stageWidth, int stageHeight)
    : _stageWidth(stageWidth),
      _stageHeight(stageHeight), _catalogue{dataFile("SpecialItems.xml").copy(), dataFile("Messages.xml").copy(),
                                            dataFile("Quests.xml").child("dynamicQuests").copy()},
      _updatedElements(Xml::element("updatedElements")) {
    for (const char* name : GROUP_NAMES)
        _updatedElements.append(name);
}

void GameplayManager::setUp() {
    service<Newest>().engine = this;
}

GameplayManager* GameplayManager::instance() {
    return service<Newest>().engine;
}

// With no engine the action is dropped, not kept for later.
void GameplayManager::report(std::string_view source, std::string_view detail) {
    if (GameplayManager* engine = instance())
        engine->checkForAction(source, detail);
}

void GameplayManager::refreshElements() {
    const Xml saved = SavedProgress::section("updatedElements");
    for (int kind = 0; kind < KIND_COUNT; ++kind) {
        const char* key = keyAttribute(kind);
        // The old progress is cleared first, so refreshing twice does not list an element twice.
        _updatedElements.child(kind).removeChildren();
        for (const Xml& element : saved.child(kind).children()) {
            // Two separate copies are made: one stays here for the next save, and the other
            // replaces the catalogue's element so that matching goes on from the saved remainder.
            // An element that the catalogue no longer has is still kept for the save.
            _updatedElements.child(kind).append(element.copy());
            if (const Xml fresh = _catalogue[kind].find("", key, element.attr(key)))
                _catalogue[kind].replace(fresh, element.copy());
        }
    }
}

Xml GameplayManager::getUpdatedElements() const {
    return _updatedElements.copy();
}

void GameplayManager::checkForAction(std::string_view source, std::string_view detail) {
    // The selection is complete before anything starts, since a start can come back here.
    for (const ItemsData& item : selectElements(source, detail))
        runElementAction(item, source);
}

std::vector<GameplayManager::ItemsData> GameplayManager::selectElements(std::string_view source,
                                                                        std::string_view detail) {
    std::vector<ItemsData> chosen;
    for (const Kind kind : {SPECIAL_ITEM, MESSAGE, DYNAMIC_QUEST}) {
        for (const Xml& element : _catalogue[kind].children()) {
            std::vector<Xml> met = conditionsOf(element);
            // What remains are handles to the element's own conditions, not copies, so
            // advanceUnique can remove them from the catalogue. An element without conditions is
            // never chosen.
            std::erase_if(met, [&](const Xml& condition) { return !meets(condition, source, detail); });
            if (met.empty())
                continue;
            const std::string id = element.attr(keyAttribute(kind));
            // The order matters: advanceUnique comes first, so conditions are consumed even for an
            // element that has already run. hasRun then stops a quest or item from starting again
            // when a new engine, with its full catalogue, sees the conditions met once more.
            if (isUnique(element) ? advanceUnique(kind, element, met) && !hasRun(id) : allConditionsHold(element))
                chosen.push_back({id, kind == SPECIAL_ITEM ? element.attr("icon") : id, kind});
        }
    }
    return chosen;
}

/// Consumes the conditions, and answers whether they were the last.
bool GameplayManager::advanceUnique(Kind kind, const Xml& element, const std::vector<Xml>& met) {
    for (const Xml& condition : met)
        condition.remove();
    // Any earlier remainder is replaced, not added to. Of three conditions, a report that meets
    // one leaves a copy with two; a later report that meets both leaves no copy and returns true.
    const Xml partlyMet = _updatedElements.child(kind);
    partlyMet.find("", keyAttribute(kind), element.attr(keyAttribute(kind))).remove();
    if (conditionsOf(element).empty())
        return true;
    partlyMet.append(element.copy());
    return false;
}

// The report that led here is not taken into account: even the condition it matched must hold
// again in the present state.
bool GameplayManager::allConditionsHold(const Xml& element) const {
    return std::ranges::all_of(conditionsOf(element), [this](const Xml& condition) {
        return checkMultipleConditions(condition.attr("activationType"), condition.attr("activationDetail"),
                                       condition.intAttr("activationValue"));
    });
}

// A type with no branch here counts as not met, so a repeatable element that uses one does not
// start.
bool GameplayManager::checkMultipleConditions(std::string_view type, const std::string& detail, int value) const {
    using namespace SavedProgress;
    if (type == Constants::ACTION_QUEST_ACTIVE)
        return bool(activeQuest(detail));
    if (type == Constants::ACTION_QUEST_FINISH)
        return bool(finishedQuest(detail));
    if (type == Constants::ACTION_TASK_FINISH)
        return isQuestTaskDone(detail);
    if (type == Constants::ACTION_SPECIAL_ITEM)
        return bool(activeItem(detail));
    if (type == Constants::ACTION_LEVEL)
        return currentPlayer()->level() <= value;
    if (type == Constants::ACTION_ISLAND_UNLOCK)
        return bool(SaveManager::scene()->sourceXML().child("islands").find("island", "id", detail));
    // A finished quest counts as clicked, whatever its click count was.
    if (type == Constants::ACTION_FIRST_CLICK)
        return finishedQuest(detail) || activeQuest(detail).intAttr("firstClick") > 0;
    return false;
}

void GameplayManager::runElementAction(const ItemsData& item, std::string_view activator) {
    if (item.type == SPECIAL_ITEM)
        GameSpecialItem::activateSpecialItem(item.icon, item.id);
    else if (item.type == MESSAGE)
        addMessageWindow(item.id, activator);
    else
        addDynamicQuest(item.id);
}

void GameplayManager::addDynamicQuest(const std::string& id) {
    QuestsManager* quests = QuestsManager::qm();
    // The quests manager takes a position, not an id, so the id is looked up first. Without a
    // manager, or with an id not in its list, nothing starts.
    for (int position = 0; quests && position < std::ssize(quests->dynamicQuests()); ++position) {
        if (quests->dynamicQuests()[position].attr("id") == id) {
            quests->addNewDynamicQuest(position);
            return;
        }
    }
}

void GameplayManager::addMessageWindow(const std::string& name, std::string_view activator) {
    // Quests and levels can also be reported outside the game scene. Their messages are then put
    // by name in the gameplay save's queue, while messages from other actions go straight to the
    // popup queue in whatever scene is showing.
    const bool canWait = activator == Constants::ACTION_QUEST_ACTIVE || activator == Constants::ACTION_LEVEL;
    if (canWait && GameManager::instance().currentScene() != Constants::GAME_SCENE_ON)
        SaveManager::gameplay()->addToMessagesQueue(name);
    else
        queuePopup(make<MessageWindow>(_stageWidth, _stageHeight, name));
}

} // namespace game
