/*
 * Keeps the document of everything in progress, split into six sections with a parser for each.
 * The parsers lay out the sections of a new profile and, where needed, collect live state for a
 * save or put saved state back into the game. Quests, special items, messages and tutorials are
 * edited in the document as they happen, so a save need not gather them. Countdowns take their own
 * route: noteTimers records and freezes them, and loadTimer replays them later.
 */
#include "game/player/save/GamePlayBuffor.h"

#include "game/core/Main.h"
#include "game/core/Shortcuts.h"
#include "game/island/GameScene.h"
#include "game/objects/GameSpecialItem.h"
#include "game/objects/countdowns/WorkAction.h"
#include "game/objects/harbour/GameShipyardObject.h"
#include "game/objects/views/GameObjectSprite.h"
#include "game/player/SaveManager.h"
#include "game/player/save/GamePlayTimerObjectsParser.h"
#include "game/quests/GameplayManager.h"
#include "game/quests/Quest.h"
#include "game/quests/tasks/Task.h"
#include "game/quests/tutorial/TutorialManager.h"
#include "game/tooltips/ToolTipManager.h"
#include "game/windows/MessageWindow.h"

namespace game {

namespace {

/// Sections are handed to their parsers by position, so this order is part of the format.
enum Section { QUESTS, SPECIAL_ITEMS, TIMERS, MESSAGES, TUTORIALS, UPDATED_ELEMENTS };
// Indexed by Section. The constructor adds the parsers in this same order, and isSound checks a
// document against it, so all three must change together.
constexpr std::array<std::string_view, 6> SECTION_NAMES{"quests",   "specialItems", "timerObjects",
                                                        "messages", "tutorials",    "updatedElements"};
constexpr std::array<std::string_view, 2> RECORD_LISTS{"finished", "active"};

// Both lists start with an amount of 0, which every later edit has to keep in step with the
// records it adds or removes.
Xml appendRecordLists(const Xml& section) {
    for (const std::string_view name : RECORD_LISTS)
        section.append(name).set("amount", 0);
    return section;
}

// Only lays out the section, since startQuest, updateQuest and finishQuest edit it in place.
struct GamePlayQuestParser : Writable {
    void prepareSourceXML(const Xml& root) override {
        appendRecordLists(root.append(SECTION_NAMES[QUESTS])).append("queue").set("amount", 0);
    }
};

struct GamePlaySpecialItemParser : Writable {
    void prepareSourceXML(const Xml& root) override { appendRecordLists(root.append(SECTION_NAMES[SPECIAL_ITEMS])); }

    // Active items alone are put back. Finished ones stay in the document so that startSpecialItem
    // can turn them down.
    void loadToGame(const Xml& section) override {
        for (const Xml& item : section.child("active").children("item"))
            GameSpecialItem::activateSpecialItem(item.attr("icon"), item.attr("id"), true);
    }
};

struct GamePlayMessagesParser : Writable {
    void prepareSourceXML(const Xml& root) override { root.append(SECTION_NAMES[MESSAGES]); }
    // Ignores the section it is given and goes through the open buffer, so the document must be in
    // place before this runs.
    void loadToGame(const Xml&) override { SaveManager::gameplay()->displayMessagesQueue(); }
};

// Filled directly by updateTutorial, so there is nothing to collect or replay here.
struct GamePlayTutorialParser : Writable {
    void prepareSourceXML(const Xml& root) override { root.append(SECTION_NAMES[TUTORIALS]); }
};

struct GamePlayUpdatedElementsParser : Writable {
    void prepareSourceXML(const Xml& root) override {
        const Xml section = root.append(SECTION_NAMES[UPDATED_ELEMENTS]);
        for (const char* group : {"specialItems", "messages", "quests"})
            section.append(group);
    }

    Xml parseToXML() override {
        const GameplayManager* engine = GameplayManager::instance();
        // Without a GameplayManager there is no progress to collect, and the result is an empty
        // Xml.
        return engine ? engine->getUpdatedElements() : Xml();
    }
};

/// Quests are told apart by id and type, special items by id and icon.
Xml findRecord(const Xml& list, std::string_view id, std::string_view attribute, std::string_view value) {
    for (const Xml& record : list.findAll("", "id", id))
        if (record.attr(attribute) == value)
            return record;
    return {};
}

// Serves new tasks and updates alike. The end value is written each time too, so the record
// follows the task if its goal changes.
void writeProgress(const Xml& record, const Task& task) {
    record.set("id", task.id()).set("currentValue", task.currentValue()).set("endValue", task.endValue());
}

/// The tutorial's ship must not be left waiting for a countdown that the game clock has dropped.
void finishTutorialShip(const GameScene& island) {
    // At any other tutorial step the shipyard keeps what the replay of the countdowns gave it.
    if (!TutorialManager::atStep("shipyard_2", "wait_for_ship") &&
        !TutorialManager::atStep("shipyard_2", "accept_ship"))
        return;
    constexpr int SECONDS_PASSED = 10;
    auto* shipyard = as<GameShipyardObject>(island.shipyardObject()->gameObject());
    shipyard->workAction()->setProcessName(Constants::TT_SHIP_ACTION);
    shipyard->startShipRebuildAction(0, Constants::WS_FINISHED, SECONDS_PASSED, true);
}

void restoreSpecialItemBubbles(GameScene& island) {
    // An item that has no sector, is selected or is already activated gets no bubble to collect it
    // by.
    for (const auto& view : island.activeSpecialItemsVector())
        if (view->sector() && !view->isSelected() && !as<GameSpecialItem>(view->gameObject())->activated())
            island.toolTipManager()->addToolTip(view, Constants::TT_COLLECT_TYPE, Constants::TT_SPECIALITEM_ACTION);
    island.update();
}

} // namespace

GamePlayBuffor::GamePlayBuffor(std::string folder) : SaveBuffor(std::move(folder), FILE_NAME, "gameplay") {
    addParser<GamePlayQuestParser>();
    addParser<GamePlaySpecialItemParser>();
    addParser<GamePlayTimerObjectsParser>();
    addParser<GamePlayMessagesParser>();
    addParser<GamePlayTutorialParser>();
    addParser<GamePlayUpdatedElementsParser>();
}

bool GamePlayBuffor::isSound(const Xml& document) const {
    // A document may lack its last sections: with four present, the first four names must match in
    // order. A missing section passes, but a quests or special items section that exists must
    // begin with its two record lists, finished before active.
    const std::size_t present = std::min<std::size_t>(document.childCount(), SECTION_NAMES.size());
    const auto hasRecordLists = [&](Section section) {
        return !document.child(section) || beginsWith(document.child(section), RECORD_LISTS);
    };
    return beginsWith(document, std::span(SECTION_NAMES).first(present)) && hasRecordLists(QUESTS) &&
           hasRecordLists(SPECIAL_ITEMS);
}

void GamePlayBuffor::noteTimers() {
    // The order matters: once frozen, the timer parser returns nothing, so the section has to be
    // filled first.
    updateSection(TIMERS);
    static_cast<GamePlayTimerObjectsParser&>(parser(TIMERS)).freeze();
}

void GamePlayBuffor::loadTimer() {
    GameScene* island = currentIsland();
    if (!sourceXML() || !island)
        return;
    // The replay also lifts the freeze set by noteTimers. The tutorial's ship comes after it, so
    // that its finished state replaces whatever the replay gave the shipyard, and auto-save starts
    // once the countdowns are back.
    parser(TIMERS).loadToGame(sourceXML().child(TIMERS));
    finishTutorialShip(*island);
    restoreSpecialItemBubbles(*island);
    Main::instance().startAutoSave();
    island->startTimers();
}

double GamePlayBuffor::getSavedTimer() const {
    return sourceXML().child(TIMERS).realAttr("date");
}

void GamePlayBuffor::startQuest(const Quest& quest) {
    const Xml active = sourceXML().child(QUESTS).child("active");
    // A quest that is already active keeps its recorded progress and is not counted twice.
    if (active.find("quest", "id", quest.id()))
        return;
    addTo(active, "amount", 1);
    const Xml record = active.append("quest");
    record.set("id", quest.id()).set("type", quest.type()).set("firstClick", quest.firstClick() ? 1 : 0);
    for (const auto& task : quest.tasks())
        writeProgress(record.append("task"), *task);
}

void GamePlayBuffor::updateQuest(const Quest& quest) {
    const Xml record = findRecord(sourceXML().child(QUESTS).child("active"), quest.id(), "type", quest.type());
    record.set("firstClick", quest.firstClick() ? 1 : 0);
    // Tasks are matched by id, so their order in the quest does not matter.
    for (const auto& task : quest.tasks())
        writeProgress(record.find("task", "id", std::to_string(task->id())), *task);
}

void GamePlayBuffor::finishQuest(const std::string& id, const std::string& type) {
    // The finished record is a new one with just the id and type, so the task progress is dropped.
    // The report comes last, when rules that react to it can already find the quest among the
    // finished.
    finishRecord(sourceXML().child(QUESTS), Xml::element("quest").set("id", id).set("type", type), "type");
    GameplayManager::report(Constants::ACTION_QUEST_FINISH, id);
}

int GamePlayBuffor::finishedQuestsNumber() const {
    return sourceXML().child(QUESTS).child("finished").intAttr("amount");
}

void GamePlayBuffor::startSpecialItem(std::string_view icon, std::string_view id) {
    const Xml section = sourceXML().child(SPECIAL_ITEMS);
    const Xml active = section.child("active");
    // Looking through the finished list as well keeps an item that is done with from becoming
    // active again.
    if (findRecord(active, id, "icon", icon) || findRecord(section.child("finished"), id, "icon", icon))
        return;
    addTo(active, "amount", 1);
    active.append("item").set("id", id).set("icon", icon);
}

void GamePlayBuffor::finishSpecialItem(std::string_view icon, std::string_view id) {
    finishRecord(sourceXML().child(SPECIAL_ITEMS), Xml::element("item").set("id", id).set("icon", icon), "icon");
}

void GamePlayBuffor::finishRecord(const Xml& section, const Xml& record, std::string_view key) {
    // The active amount drops only when a record was really removed. Something that was not active
    // is still entered as finished.
    if (const Xml active = findRecord(section.child("active"), record.attr("id"), key, record.attr(key))) {
        active.remove();
        addTo(section.child("active"), "amount", -1);
    }
    addTo(section.child("finished"), "amount", 1);
    section.child("finished").append(record);
}

void GamePlayBuffor::addToMessagesQueue(std::string_view id) {
    const Xml queue = sourceXML().child(MESSAGES);
    if (!queue.find("message", "id", id))
        queue.append("message").set("id", id);
}

void GamePlayBuffor::displayMessagesQueue() {
    // The waiting messages are taken out and the queue is emptied before a window is made. A
    // message queued in the meantime therefore stays for the next call, and those taken here are
    // not shown again.
    const std::vector<Xml> waiting = sourceXML().child(MESSAGES).children("message");
    sourceXML().child(MESSAGES).removeChildren();
    for (const Xml& message : waiting)
        if (const std::string id = message.attr("id"); !id.empty())
            queuePopup(make<MessageWindow>(stage().stageWidth(), stage().stageHeight(), id));
}

void GamePlayBuffor::updateTutorial(std::string_view name, std::string_view status) {
    // There is one record per tutorial name, and a later status overwrites the earlier one.
    const Xml section = sourceXML().child(TUTORIALS);
    const Xml known = section.find("tutorial", "name", name);
    (known ? known : section.append("tutorial")).set("name", name).set("status", status);
}

} // namespace game
