/*
 * Joins the label to the countdown's formatted time, once at set-up and then on a repeating timer.
 */
#include "game/tooltips/CountdownText.h"

#include "game/objects/countdowns/Action.h"

namespace game {

CountdownText::CountdownText(std::string label, const Action* countdown, std::string_view style)
    : GameTextSprite("", 8, style, TextAlign::Center), _label(std::move(label)), _countdown(countdown) {}

void CountdownText::setUp() {
    GameTextSprite::setUp();
    refresh();
    every(this, 1, &CountdownText::refresh);
}

void CountdownText::refresh() {
    // Once the countdown is gone, the last text stays.
    if (_countdown)
        changeText(_label + _countdown->timeToString());
}

} // namespace game
