#pragma once

#include "game/tooltips/cards/ToolTipCard.h"

namespace game {

/// The tooltip of a hungry building.
class ToolTipFeed : public ToolTipCard {
public:
    using ToolTipCard::ToolTipCard;

private:
    void create() override;
};

} // namespace game
