/*
 * Takes a window through showing, hiding and closing. Hiding and closing deactivate it at once but
 * finish in a delayed call, which makes it invisible, clears the shown flag and raises the notice.
 * A pending hide is kept in _hiding so that a show or a close can cancel it. Closing is final:
 * nothing here clears _isClosing again.
 */
#include "game/core/popups/PopupWindow.h"

#include "game/core/Constants.h"

namespace game {
namespace {

constexpr double BACKDROP_ALPHA = 0.8;

} // namespace

PopupWindow::PopupWindow(int stageWidth, int stageHeight)
    : _stageWidth(stageWidth), _stageHeight(stageHeight), _content(add<Sprite>()) {
    PopupWindow::refresh();
}

void PopupWindow::refresh() {
    _isShown = false;
    _hideWhenPopup = true;
    removeBackdrop();
    _bgSprite = make<Sprite>();
    _bgSprite->add<Shape>(Rect{0, 0, 1.0 * _stageWidth, 1.0 * _stageHeight});
    _bgSprite->setAlpha(BACKDROP_ALPHA);
    addChildAt(_bgSprite, 0);
}

void PopupWindow::show() {
    _hiding.cancel();
    SpecialKeysManager::addToBackKeyListener(this);
    activate();
    setVisible(true);
    _isShown = true;
}

void PopupWindow::hide(Delay hideTime) {
    deactivate();
    // A closing window needs no hide, as windowClosingComplete makes it invisible anyway.
    if (_isClosing)
        return;
    _hiding.cancel();
    _hiding = after(this, hideTime.value_or(0), &PopupWindow::windowHidingComplete);
}

void PopupWindow::close(Delay closeTime) {
    if (std::exchange(_isClosing, true))
        return;
    _hiding.cancel();
    SpecialKeysManager::removeFromBackKeyListener(this);
    deactivate();
    after(this, closeTime.value_or(0), &PopupWindow::windowClosingComplete);
}

void PopupWindow::windowHidingComplete() {
    _hiding.cancel();
    _isShown = false;
    setVisible(false);
    dispatch(PopupEvent::HIDING_COMPLETE);
}

void PopupWindow::windowClosingComplete() {
    setVisible(false);
    _isShown = false;
    dispatch(PopupEvent::CLOSING_COMPLETE);
}

void PopupWindow::setPosition() {
    // With a top of 20, a free height of 100 centres the content at y 50, and 30 puts it at 20. A
    // free height of -10 gives -10, so the bottom edges meet and the overflow is at the top.
    const double top = Constants::WINDOW_TOP_OFFSET * _content->scaleY();
    const double freeHeight = std::trunc(_stageHeight - _content->height());
    _content->setXY((_stageWidth - _content->width()) / 2,
                    freeHeight > 2 * top ? freeHeight / 2 : std::min(freeHeight, top));
}

void PopupWindow::removeBackdrop() {
    _bgSprite.destroyAndReset();
}

void PopupWindow::onDestroy() {
    deactivate();
    Sprite::onDestroy();
}

} // namespace game
