#pragma once

#include "game/tooltips/panels/ToolTipHouse.h"

namespace game {

/// The tooltip of a fed, idle production building. ACTION opens its order window, and the upgrade view also shows how
/// fast the next level works.
class ToolTipSpecialHouse : public ToolTipHouse {
public:
    using ToolTipHouse::ToolTipHouse;

protected:
    virtual void eventAction();

private:
    void create() override;
    void viewChanged(View view) override;
    void addWorkTimeClass();
};

} // namespace game
