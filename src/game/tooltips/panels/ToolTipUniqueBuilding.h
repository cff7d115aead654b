#pragma once

#include "game/tooltips/panels/ToolTipHouse.h"

namespace game {

/// The tooltip of the town hall or the player's house while the next reward is awaited: the time left, the building's
/// own panel and the way to its next level.
class ToolTipUniqueBuilding : public ToolTipHouse {
public:
    using ToolTipHouse::ToolTipHouse;

private:
    void create() override;
    void viewChanged(View) override {}
};

} // namespace game
