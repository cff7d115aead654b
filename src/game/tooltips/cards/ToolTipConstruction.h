#pragma once

#include "game/tooltips/cards/ToolTipCard.h"

namespace game {

/// The tooltip of a building site, with a bar above it that shows how much has been built.
class ToolTipConstruction : public ToolTipCard {
public:
    using ToolTipCard::ToolTipCard;

    void setIco(const std::string& name, const std::string& library);

private:
    void create() override;
    void addStageBar(int level);
};

} // namespace game
