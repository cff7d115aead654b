#pragma once

#include "game/tooltips/panels/ToolTipUpgradable.h"

namespace game {

class GameShipyardObject;

/// The tooltip of the idle shipyard: the ship that lies there, ACTION to order the next, and the way to the next
/// level. The two shipyard tutorials lead through its buttons.
class ToolTipShipyard : public ToolTipUpgradable {
public:
    using ToolTipUpgradable::ToolTipUpgradable;

private:
    void create() override;
    void viewChanged(View view) override;
    std::string upgradeTitle() const override;
    void eventUpgrade() override;
    void eventTouchUpgrade() override;
    void eventTouchCancel() override;
    void orderUpgrade(const Price& price) override;
    void eventAction();
    GameShipyardObject* shipyard() const;
};

} // namespace game
