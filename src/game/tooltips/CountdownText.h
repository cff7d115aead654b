#pragma once

#include "game/core/text/GameTextSprite.h"

namespace game {

class Action;

/// A label followed by the time left on a countdown, rewritten every second. It is anchored at its top centre.
class CountdownText : public GameTextSprite {
public:
    /// `label` ends with whatever is to part it from the time.
    CountdownText(std::string label, const Action* countdown, std::string_view style);

private:
    void setUp() override;
    void refresh();

    std::string _label;
    Weak<const Action> _countdown;
};

} // namespace game
