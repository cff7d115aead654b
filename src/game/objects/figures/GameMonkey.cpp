/*
 * Plays one of two monkey sheets for 5 to 19 passes and leaves when the animation reports its end.
 */
#include "game/objects/figures/GameMonkey.h"

#include "game/core/graphics/AnimatedObject.h"

namespace game {

void GameMonkey::create() {
    // Replaces the position from setUp with one between 34 and 38.
    setSortPos(34 + 4 * randomReal());
    const std::string sheet = fmt::format("animal_monkey{}", 1 + randomBelow(2));
    useSheet(sheet, 5 + randomBelow(15));
}

void GameMonkey::show() {
    appearOnLand([this] { _objectAnimation->on(AnimatedObject::ANIMATION_FINISHED, this, [this] { leave(); }); });
}

} // namespace game
