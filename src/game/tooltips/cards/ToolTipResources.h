#pragma once

#include "game/tooltips/cards/ToolTipCard.h"

namespace game {

/// The tooltip of a tree, stone or plant: a bar with the units left, and what the work yields.
class ToolTipResources : public ToolTipCard {
public:
    using ToolTipCard::ToolTipCard;

    /// Adds the icon, and over it the number of units.
    void setIco(const std::string& name, const std::string& library);

private:
    void create() override;

    Ref<Sprite> _digits;
};

} // namespace game
