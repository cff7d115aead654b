#pragma once

#include "game/tooltips/cards/ToolTipCard.h"

namespace game {

/// The tooltip of the finished ship: how to sail, and how many fed crew that takes.
class ToolTipShip : public ToolTipCard {
public:
    using ToolTipCard::ToolTipCard;

    /// The crew count stands above the icon, in red while the fed crew is smaller; -1 leaves it out.
    void setIco(const std::string& icoId, const std::string& library, int crewAmount = -1);

private:
    void create() override;
};

} // namespace game
