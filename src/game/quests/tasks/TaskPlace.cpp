/*
 * Splits a task's detail at "_" into goal, map and scene, and takes the game type from the task's
 * type.
 */
#include "game/quests/tasks/TaskPlace.h"

#include "game/core/Constants.h"
#include "game/quests/TaskEvents.h"
#include "game/quests/tasks/Task.h"

namespace game {

TaskPlace::TaskPlace(const Task& task) {
    const bool miniGame = task.type() == TaskEvents::MG_EVENT || task.type() == TaskEvents::MG_ISLAND_EVENT;
    gameType = miniGame ? Constants::MG_GAME_TYPE : Constants::HOFD_GAME_TYPE;

    const auto words = split(task.detail(), "_");
    goal = words[0];
    // "getAnchors_3" gives map 3 and leaves scene at NO_SCENE; "resloveScene_0_2" gives map 0 and
    // scene 2.
    if (words.size() > 1)
        map = parseInt(words[1]);
    if (words.size() > 2)
        scene = parseInt(words[2]);
}

bool TaskPlace::isMiniGame() const {
    return gameType == Constants::MG_GAME_TYPE;
}

} // namespace game
