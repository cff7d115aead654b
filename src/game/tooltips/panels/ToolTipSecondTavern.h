#pragma once

#include "game/tooltips/panels/ToolTipSpecialHouse.h"

namespace game {

/// The tooltip of the fed, idle second tavern, which has an order window of its own.
class ToolTipSecondTavern : public ToolTipSpecialHouse {
public:
    using ToolTipSpecialHouse::ToolTipSpecialHouse;

private:
    void eventAction() override;
};

} // namespace game
