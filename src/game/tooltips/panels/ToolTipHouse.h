#pragma once

#include "game/tooltips/panels/ToolTipUpgradable.h"

namespace game {

class Action;

/// The tooltip of a fed house: when it gets hungry, how many live there, and the way to its next level. The other
/// buildings' tooltips are variations on it.
class ToolTipHouse : public ToolTipUpgradable {
public:
    using ToolTipUpgradable::ToolTipUpgradable;

protected:
    void create() override;
    void viewChanged(View view) override;

    /// Adds the two-line countdown at the top of the normal view.
    void addCountdown(const std::string& labelId, const Action* countdown);
    /// Adds an icon with a text to its right, the pair centred on height `y`.
    void addIconLine(Sprite* view, const std::string& icon, const std::string& text, const char* style, double y) const;
};

} // namespace game
