#pragma once

#include "game/tooltips/cards/ToolTipCard.h"

namespace game {

/// The tooltip of something that waits for the avatar: a product, a new ship, a find or a decoration's site.
class ToolTipCollect : public ToolTipCard {
public:
    using ToolTipCard::ToolTipCard;

    void setIco(const std::string& name, const std::string& library) { addIcon(name, library, {94, 70, 47, 47}); }

private:
    void create() override {
        buildCard(WORK_LOOK);
        forwardTaps();
    }
};

} // namespace game
