#pragma once

#include "game/objects/buildings/GameBuilding.h"

namespace game {

/// The first tavern. Its next level is of another class, so an upgrade replaces it with a new building.
class GameTavernBuilding : public GameBuilding {
public:
    using GameBuilding::GameBuilding;

private:
    void completeUpgrade() override;
};

} // namespace game
