#pragma once

#include "game/Prelude.h"

namespace game {

class Task;

/// Where a scene or island task is to be done, read from a detail such as "resloveScene_0_2" or "getAnchors_3".
struct TaskPlace {
    static constexpr int NO_SCENE = -1;

    explicit TaskPlace(const Task& task);

    bool isMiniGame() const;

    /// The detail's first word.
    std::string goal;
    /// "islands" or "minigames": the list of the scene save, and the kind of map.
    std::string gameType;
    int map = 0;
    int scene = NO_SCENE;
};

} // namespace game
