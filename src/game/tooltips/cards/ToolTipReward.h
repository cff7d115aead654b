#pragma once

#include "game/tooltips/cards/ToolTipCard.h"

namespace game {

/// The tooltip of a unique building whose reward is ready.
class ToolTipReward : public ToolTipCard {
public:
    using ToolTipCard::ToolTipCard;

    void setIcoName(const std::string& name);

private:
    void create() override;

    Ref<Bitmap> _ico;
};

} // namespace game
