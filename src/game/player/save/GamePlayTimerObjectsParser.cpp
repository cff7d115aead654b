/*
 * Carries countdowns across time in which the game does not count. parseToXML writes the seconds
 * left at the shipyard, the buildings and the global timers under one timestamp; loadToGame
 * subtracts the time passed since then and starts them again. Buildings are matched by their grid
 * square, energy and food by timer id. While the parser is frozen, parseToXML gives no section,
 * and loadToGame ends that state.
 */
#include "game/player/save/GamePlayTimerObjectsParser.h"

#include "game/core/Shortcuts.h"
#include "game/core/clock/TimerManager.h"
#include "game/hud/HUD.h"
#include "game/island/GameScene.h"
#include "game/objects/buildings/GameBuilding.h"
#include "game/objects/buildings/GameMiniGameBuilding.h"
#include "game/objects/countdowns/FeedingAction.h"
#include "game/objects/countdowns/RewardAction.h"
#include "game/objects/countdowns/WorkAction.h"
#include "game/objects/harbour/GameShipyardObject.h"
#include "game/objects/views/GameObjectSprite.h"
#include "game/player/Player.h"
#include "game/player/SaveManager.h"
#include "game/player/save/InventorBuffor.h"

namespace game {

namespace {

// The date is in seconds. A new profile gets 0, as nothing has been noted yet.
Xml emptySection(double date) {
    const Xml section = Xml::element("timerObjects").set("date", date);
    for (const char* name : {"shipyard", "buildings", "world", "global"})
        section.append(name);
    return section;
}

GameShipyardObject* shipyardOf(const GameScene& island) {
    return island.shipyardObject() ? as<GameShipyardObject>(island.shipyardObject()->gameObject()) : nullptr;
}

// workType holds the status for the shipyard but the type of work for a building, and the two
// replay functions read it accordingly.
void noteWork(const Xml& item, int type, const WorkAction& work) {
    item.set("workType", type).set("workTime", work.time()).set("processName", work.processName());
}

// An idle shipyard leaves the list empty. At most one item is written, and loadToGame reads just
// one.
void noteShipyard(const Xml& list, const GameScene& island) {
    const GameShipyardObject* shipyard = shipyardOf(island);
    if (shipyard && shipyard->workAction()->status() != Constants::WS_NOT_WORKING)
        noteWork(list.append("item"), shipyard->workAction()->status(), *shipyard->workAction());
}

void noteBuildings(const Xml& list, const GameScene& island) {
    const auto note = [&](GridPoint square, int feedingTime) {
        return list.append("item").set("i", square.i).set("j", square.j).set("feedingTime", feedingTime);
    };
    // The saved inventory supplies the squares and the island the live objects. A square without a
    // matching building is skipped.
    for (const Xml& entry : SaveManager::inventor()->objects().descendants("item")) {
        const GridPoint square = InventorBuffor::squareOf(entry);
        if (const auto* building = as<GameBuilding>(island.getObject(square))) {
            const Xml item = note(square, building->feedAction()->time());
            if (building->isSpecial())
                noteWork(item, building->workAction()->type(), *building->workAction());
        }
    }
    for (const Xml& entry : SaveManager::inventor()->objects().child("unique").children("building")) {
        const GridPoint square = InventorBuffor::squareOf(entry);
        // These buildings share the feedingTime attribute: for a GameUniqueBuilding without a mini
        // game it holds the reward countdown, which replayBuilding hands back to
        // startRewardAction.
        if (const auto* miniGame = as<GameMiniGameBuilding>(island.getObject(square)))
            note(square, miniGame->feedingAction()->time());
        else if (const auto* unique = as<GameUniqueBuilding>(island.getObject(square)))
            note(square, unique->rewardAction()->time());
    }
}

int secondsLeft(const Xml& item, std::string_view attribute, double elapsed) {
    // With 90 seconds noted and 60 elapsed, 30 remain. With 120 elapsed the result is 0, and the
    // callers still start the action with it instead of skipping it.
    return std::max(0, toInt(item.realAttr(attribute) - elapsed));
}

void replayShipyard(const Xml& item, const GameScene& island, double elapsed) {
    GameShipyardObject* shipyard = shipyardOf(island);
    const int status = item.intAttr("workType");
    if (!shipyard || status == Constants::WS_NOT_WORKING)
        return;
    shipyard->workAction()->setProcessName(Constants::TT_SHIP_ACTION);
    shipyard->startShipRebuildAction(secondsLeft(item, "workTime", elapsed), status, toInt(elapsed), true);
}

void replayBuilding(const Xml& item, const GameScene& island, double elapsed) {
    GameObject* object = island.getObject(InventorBuffor::squareOf(item));
    if (auto* building = as<GameBuilding>(object)) {
        // A workType of 0 means that no work was going on. Feeding is restarted either way.
        if (building->isSpecial() && item.intAttr("workType") != 0) {
            building->workAction()->setProcessName(item.attr("processName"));
            building->startWorkAction(secondsLeft(item, "workTime", elapsed), item.intAttr("workType"));
        }
        building->startFeedAction(secondsLeft(item, "feedingTime", elapsed));
    } else if (auto* unique = as<GameUniqueBuilding>(object)) {
        unique->startRewardAction(secondsLeft(item, "feedingTime", elapsed));
    }
}

void replayRegeneration(const Xml& asset, Player& player, double elapsed) {
    const int id = asset.intAttr("objectsId");
    const std::int64_t left = toInt(asset.realAttr("timeLeft") - elapsed);
    if (left > 0) {
        player.refreshTimerEvent(id, static_cast<int>(left));
        return;
    }
    // A missing or invalid period falls back to the supply's usual one, which also keeps the
    // division below from dividing by zero.
    int period = asset.intAttr("baseTime");
    if (period <= 0)
        period = id == Constants::ENERGY_TIMER_ID ? Constants::ENERGY_UPDATE_TIMER : Constants::FOOD_UPDATE_TIMER;
    // The countdown that was running gives one unit, and each full period after it one more. With
    // 40 seconds noted, 250 elapsed and a period of 100, left is -210: 3 units are credited, and
    // the next is due in -210 + 300 = 90 seconds.
    const std::int64_t units = -left / period + 1;
    player.updateGlobalValues(id, toInt(static_cast<double>(units)), static_cast<int>(left + units * period));
}

} // namespace

void GamePlayTimerObjectsParser::prepareSourceXML(const Xml& root) {
    root.append(emptySection(0));
}

Xml GamePlayTimerObjectsParser::parseToXML() {
    // Countdowns that the clock has dropped since the freeze must not be taken for the current
    // state, so nothing is collected.
    if (_frozen)
        return {};
    // Rounded to milliseconds: 12.34567 is stored as 12.346.
    const Xml section = emptySection(std::round(app().wallClock() * 1000) / 1000);
    if (const GameScene* island = currentIsland()) {
        noteShipyard(section.child("shipyard"), *island);
        noteBuildings(section.child("buildings"), *island);
    }
    // Timers that return an empty Xml take no part in saving.
    for (const auto& entry : TimerManager::timerManager().eventsQueue())
        if (const Xml asset = entry->saveForTimer())
            section.child("global").append(asset);
    return section;
}

void GamePlayTimerObjectsParser::loadToGame(const Xml& section) {
    _frozen = false;
    // A clock that was set back would give a negative time and lengthen the countdowns, so it
    // counts as no time passed.
    const double elapsed = std::max(0.0, app().wallClock() - section.realAttr("date"));
    if (const GameScene* island = currentIsland()) {
        replayShipyard(section.child("shipyard").child("item"), *island, elapsed);
        for (const Xml& item : section.child("buildings").children("item"))
            replayBuilding(item, *island, elapsed);
    }

    Player& player = *currentPlayer();
    for (const Xml& asset : section.child("global").children("asset"))
        replayRegeneration(asset, player, elapsed);
    // Has to follow the saved timers. It credits the whole absence to a supply that is neither
    // full nor counting down, and one restored above would otherwise be credited twice.
    player.checkAndStartTimers(toInt(elapsed));
    if (HUD* hud = currentHud())
        hud->infoTextShow();
}

} // namespace game
