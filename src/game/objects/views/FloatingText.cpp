/*
 * Queues texts and releases them one at a time from a call made each frame, which is cancelled
 * once the queue is empty. Each text sits in a line sprite of its own: the line rises and fades,
 * while the text inside it is nudged to make room. Keeping the two apart lets both tweens run
 * without fighting over one y.
 */
#include "game/objects/views/FloatingText.h"

#include "game/core/GameEvent.h"
#include "game/core/text/GameTextSprite.h"

namespace game {

namespace {

constexpr double RISE = 150;
constexpr double RISE_SECONDS = 2.5;
constexpr double SECONDS_BETWEEN_TEXTS = 0.2;
constexpr double LINE_HEIGHT = 28;
constexpr double NUDGE_SECONDS = 0.1;

} // namespace

FloatingText::FloatingText(std::string defaultStyle, std::string errorStyle)
    : _defaultStyle(std::move(defaultStyle)), _errorStyle(std::move(errorStyle)) {
    ignoreInput();
}

void FloatingText::addText(const std::string& text, const std::string& style) {
    const std::string& styleName = style == Constants::USE_DEFAULT_FONT ? _defaultStyle
                                   : style == Constants::USE_ERROR_FONT ? _errorStyle
                                                                        : style;
    _waiting.push_back(make<GameTextSprite>(text, 5, styleName, TextAlign::Center));
    everyFrame(this, &FloatingText::launchNext);
}

void FloatingText::launchNext() {
    // The call comes each frame, but this flag lets a text through only every 0.2 seconds.
    if (_floating)
        return;
    _floating = true;
    after(this, SECONDS_BETWEEN_TEXTS, [this] { _floating = false; });

    // Room is made before the new line is added, so the new text itself is not nudged.
    makeRoom();
    Sprite* line = add<Sprite>();
    line->addChild(_waiting.front());
    tween(this, line, RISE_SECONDS, Ease::Linear).y(-RISE).alpha(0).onComplete([this, line] { discard(line); });

    _waiting.pop_front();
    if (_waiting.empty())
        cancelCalls(this, &FloatingText::launchNext);
}

void FloatingText::makeRoom() {
    double free = -LINE_HEIGHT;
    for (int index = numChildren() - 1; index >= 0; --index) {
        const auto* line = as<Sprite>(childAt(index));
        DisplayObject* text = line->childAt(0);
        const double lift = std::min(text->y(), free - line->y());
        tween(this, text, NUDGE_SECONDS).y(lift);
        free = line->y() + lift - LINE_HEIGHT;
    }
}

void FloatingText::discard(DisplayObject* line) {
    line->destroy();
    if (_waiting.empty())
        dispatch(GameEvent::NO_FLOATING_TEXTS);
}

} // namespace game
