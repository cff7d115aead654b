#pragma once

#include "game/tooltips/cards/ToolTipCard.h"

namespace game {

class GameShipyardObject;
class WorkAction;

/// The tooltip of a running order, at a production building or at the shipyard: the time left, and a button that
/// finishes it at once for guineas.
class ToolTipWork : public ToolTipCard {
public:
    using ToolTipCard::ToolTipCard;

private:
    void create() override;
    void eventCollectNow();

    Weak<WorkAction> _work;
    /// Set when the order is a ship.
    Weak<GameShipyardObject> _shipyard;
};

} // namespace game
