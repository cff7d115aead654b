#pragma once

#include "game/objects/buildings/GameBuilding.h"

namespace game {

/// The second tavern, which cooks just as much as the island needs. The type of its order is the amount of food.
class GameSecondTavernBuilding : public GameBuilding {
public:
    using GameBuilding::GameBuilding;

private:
    Ref<ToolTipHouse> idleToolTip() override;
    std::vector<Award> finishedProduct() const override;
};

} // namespace game
