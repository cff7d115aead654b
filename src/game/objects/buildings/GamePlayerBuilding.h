#pragma once

#include "game/objects/buildings/GameUniqueBuilding.h"

namespace game {

/// The player's own house. Each period it offers one reward, drawn from its award group.
class GamePlayerBuilding : public GameUniqueBuilding {
public:
    using GameUniqueBuilding::GameUniqueBuilding;

    Ref<ToolTipUniqueContent> generateToolTipContent(double ttWidth, double ttHeight) override;
    bool selectedBehaviour() override { return needsHammer() || isRewardReady(); }

private:
    std::string generatePatern() const override;
    void throwReward() override;
};

} // namespace game
