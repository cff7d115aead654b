#pragma once

#include "game/tooltips/ToolTip.h"

namespace game {

/// The tooltip of the fed mini-game building: when it gets hungry, and PLAY, which opens the mini-game island.
class ToolTipMiniGameBuilding : public ToolTip {
public:
    using ToolTip::ToolTip;

private:
    void create() override;
    void eventPlay();
};

} // namespace game
