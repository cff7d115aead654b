#pragma once

#include "game/core/Constants.h"
#include "game/objects/views/GameDisplayObject.h"

namespace game {

/// A point from which short texts rise and fade, one after another. It raises `GameEvent::NO_FLOATING_TEXTS` whenever
/// a text has faded and none is waiting.
class FloatingText : public GameDisplayObject {
public:
    explicit FloatingText(std::string defaultStyle = "FLOATING_TEXT", std::string errorStyle = "FLOATING_TEXT_ERROR");

    /// `style` is `Constants::USE_DEFAULT_FONT`, `USE_ERROR_FONT` or the name of a text style.
    void addText(const std::string& text, const std::string& style = Constants::USE_DEFAULT_FONT);

private:
    void launchNext();
    /// Texts start faster than they rise, so those under way are nudged up to keep the next one legible.
    void makeRoom();
    void discard(DisplayObject* line);

    std::string _defaultStyle;
    std::string _errorStyle;
    std::deque<Ref<DisplayObject>> _waiting;
    bool _floating = false;
};

} // namespace game
