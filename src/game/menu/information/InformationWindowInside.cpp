/*
 * Rolls a sheet open and shut by tweening the height of its background. Derived classes fill it
 * once it is fully open, so they can lay out by its final height, and empty it before it starts to
 * shrink.
 */
#include "game/menu/information/InformationWindowInside.h"

#include "game/core/Shortcuts.h"
#include "game/menu/information/InformationWindow.h"

namespace game {

InformationWindowInside::InformationWindowInside(InformationWindow* window, std::string_view bgGraphics)
    : _window(window), _insideBg(addBitmap(this, bgGraphics, MenuWindow::LIBRARY)) {}

void InformationWindowInside::animateSlideDown() {
    // One pixel more than the bottom piece travels, so that no gap shows between them.
    _insideBg->setHeight(1);
    tween(this, _insideBg, InformationWindow::SLIDE_DOWN_TIME, Ease::Linear)
        .height(InformationWindow::INSIDE_HEIGHT + 1)
        .onComplete([this] { addContent(); });
}

void InformationWindowInside::animateSlideUp() {
    setChildrenTakeInput(false);
    removeContent();
    tween(this, _insideBg, InformationWindow::SLIDE_UP_TIME, Ease::Linear).height(0).onComplete([this] { destroy(); });
}

void InformationWindowInside::onDestroy() {
    // Raised on any destruction, not just after a roll-up, so an owner that destroys the sheet
    // itself has to detach its listener first.
    dispatch(GameEvent::OBJECT_DESTORYED);
    Sprite::onDestroy();
}

} // namespace game
