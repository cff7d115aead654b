/*
 * Adds what the player already has or has reached to a task's progress, each kind reading its own
 * part of the game. Every check here ends in Task::checkState, which alone decides whether the
 * task is finished and reports it. Quantities are topped up to the present count, while yes-or-no
 * conditions add 1.
 */
#include "game/quests/tasks/SimpleTasks.h"

#include "game/core/Core.h"
#include "game/objects/harbour/Harbour.h"
#include "game/player/Player.h"
#include "game/player/SaveManager.h"
#include "game/player/save/SceneBuffor.h"
#include "game/quests/SavedProgress.h"
#include "game/quests/tasks/TaskPlace.h"

namespace game {
namespace {

constexpr std::pair<std::string_view, int (Player::*)() const> HOLDINGS[] = {
    {"EXP", &Player::experience},  {"REP", &Player::reputation},
    {"GOLD", &Player::gold},       {"FOOD", &Player::food},
    {"WOOD", &Player::wood},       {"WOODPLANK", &Player::woodPlanks},
    {"STONE", &Player::stone},     {"STONEBLOCK", &Player::stoneBlocks},
    {"LINEN", &Player::linen},     {"ROPE", &Player::rope},
    {"CLOTH", &Player::cloth},     {"CANON", &Player::canon},
    {"CRYSTAL", &Player::crystal}, {"METAL", &Player::metal}};

} // namespace

int levelInName(std::string_view name) {
    const auto gap = name.find('_');
    // Only one character after the "_" is read: "ship_2" gives 2, but "ship_12" gives 1. A name
    // without "_" gives 0.
    return gap == std::string_view::npos ? 0 : parseInt(name.substr(gap + 1, 1));
}

void ResourcesTask::restore(int currentValue) {
    Task::restore(currentValue);
    // Keeps checkState from adding the present holding on top of the restored progress.
    _bySave = true;
}

void ResourcesTask::checkState(bool bySave) {
    // With no progress yet, a target of 100 and a holding of 250, addValue stops at 100 and the
    // check below reports the finish.
    for (const auto& [code, holding] : HOLDINGS)
        if (code == detail() && !_bySave)
            addValue((currentPlayer()->*holding)());
    Task::checkState(bySave);
}

void ItemsTask::checkState(bool bySave) {
    // With 2 counted and 5 in the inventory, 3 are added; with 1 in the inventory nothing changes.
    catchUpWith(currentPlayer()->getItemsQuantity(detail()));
    Task::checkState(bySave);
}

void SpecialItemTask::checkState(bool bySave) {
    if (SavedProgress::finishedItem(detail()))
        addValue(1);
    Task::checkState(bySave);
}

void ShipTask::checkState(bool bySave) {
    // A higher ship also counts: level 3 satisfies a detail that ends in "_2".
    if (harbour::shipLevel() >= levelInName(detail()))
        addValue(1);
    Task::checkState(bySave);
}

void ScenesTask::checkState(bool bySave) {
    const TaskPlace place(*this);
    const SceneBuffor& progress = *SaveManager::scene();
    // A goal that matches neither branch counts nothing here, so its progress comes from later
    // reports alone.
    if (place.goal == NEW_ANCHOR_SCENE)
        catchUpWith(progress.checkSceneAnchorsAmount(place.map, place.scene, place.gameType));
    else if (place.goal == UNLOCK_SCENE && progress.checkSceneAvailable(place.map, place.scene, place.gameType))
        addValue(1);
    Task::checkState(bySave);
}

void IslandsTask::checkState(bool bySave) {
    const TaskPlace place(*this);
    const SceneBuffor& progress = *SaveManager::scene();
    // Anchors are a quantity and are topped up; an island record's mere existence is worth 1.
    if (place.goal == ANCHOR_AMOUNT)
        catchUpWith(progress.checkIslandAnchorsAmount(place.map, place.gameType));
    else if (place.goal == UNLOCK_ISLAND && progress.islandRecord(place.map, place.gameType))
        addValue(1);
    Task::checkState(bySave);
}

} // namespace game
