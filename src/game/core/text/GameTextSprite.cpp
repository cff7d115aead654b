/*
 * Wraps one text field in a sprite, so that scaling and scrolling act on the container while the
 * field keeps its own anchoring. Scrolling moves the sprite's scroll rectangle over the text once
 * a frame, from the values that setScrollingParameters stores.
 */
#include "game/core/text/GameTextSprite.h"

namespace game {

GameTextSprite::GameTextSprite(std::string_view text, int orientacjaTekstu, std::string_view textFormatId,
                               TextAlign autoSize, double maxWidthSize, double leading, bool inputField,
                               double maxHeightSize)
    : _field(add<GameTextField>(text, orientacjaTekstu, textFormatId, autoSize, maxWidthSize, leading, inputField,
                                maxHeightSize)) {}

void GameTextSprite::shrinkToFit(double maxWidth, double maxHeight) {
    // A text 200 wide with a limit of 100 gives 0.5, and one that fits gives 1. The smaller share
    // of the two axes is used for both, which keeps the proportions.
    const auto share = [](double limit, double extent) { return limit > 0 && extent > limit ? limit / extent : 1.0; };
    setScale(std::min(share(maxWidth, _field->textWidth()), share(maxHeight, _field->textHeight())));
}

Image GameTextSprite::toBitmapData() const {
    const Rect bounds = localBounds();
    // The bounds may start left of or above the origin, so the text is shifted to begin at the
    // image's corner.
    const Matrix transform = Matrix::scaling(scaleX(), scaleY()) * Matrix::translation(-bounds.x, -bounds.y);
    return toImage(toInt(std::ceil(width())), toInt(std::ceil(height() * 1.5)), transform).named(text());
}

void GameTextSprite::setScrollingParameters(double windowWidth, double windowHeight, double startX, double startY,
                                            double loopX, double loopY, double speed) {
    // The old window is cleared first, so that the bounds cover the whole text and not the part
    // last shown.
    setScrollRect(std::nullopt);
    const Rect whole = localBounds();
    setScrollRect(Rect{startX != 0 ? startX : -whole.width / 2, startY, windowWidth > 0 ? windowWidth : whole.width,
                       windowHeight > 0 ? windowHeight : whole.height});
    setX(-width() / 2);
    _loop = {loopX, loopY};
    _speed = speed;
    startScrolling();
}

void GameTextSprite::startScrolling() {
    everyFrame(this, &GameTextSprite::scroll);
}

void GameTextSprite::stopScrolling() {
    cancelCalls(this, &GameTextSprite::scroll);
}

void GameTextSprite::scroll() {
    if (!scrollRect())
        return;
    Rect window = *scrollRect();
    // With a loop of 100, a height of 40 and a speed of 2, y runs up to 98, then restarts at -40,
    // one window height above the origin.
    if (_loop.y != 0)
        window.y = window.y + _speed >= _loop.y ? -window.height : window.y + _speed;
    else if (_loop.x != 0)
        window.x = window.x + _speed >= _loop.x ? -window.width : window.x + _speed;
    setScrollRect(window);
}

} // namespace game
