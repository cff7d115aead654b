/*
 * Fades order windows in and out and lays out the frame they share. Hiding and closing both go
 * through fadeOut, which starts the fade and returns its length, so the base class is given the
 * same time that the tween runs. Derived windows call buildFrame first while building and place
 * their own content from the width it returns.
 */
#include "game/windows/orders/OrderWindow.h"

#include "game/core/Constants.h"
#include "game/core/Shortcuts.h"
#include "game/core/text/GameTextSprite.h"
#include "game/windows/Layout.h"

namespace game {

namespace {

constexpr double TITLE_Y = 42;
constexpr double TITLE_WIDTH = 380;
constexpr double DESCRIPTION_Y = 124;
constexpr double DESCRIPTION_MARGIN = 75;
/// From the background's top-right corner.
constexpr Point CLOSE{-34, 46};
constexpr double FADE_OUT_TIME = 0.5;

} // namespace

double OrderWindow::buildFrame(std::string_view background, const std::string& titleId,
                               const std::string& descriptionId) {
    const double width = addPicture(background)->width();
    // Both texts centre on half the picture's width, and the description wraps inside the margins:
    // a 900 wide background leaves 900 - 2 * 75 = 750.
    addLabel(_content, textOf(titleId), "ACTION_TITLE", {width / 2, TITLE_Y}, TITLE_WIDTH);
    addText(_content, textOf(descriptionId), "ACTION_DESC", {width / 2, DESCRIPTION_Y}, 5, TextAlign::Center,
            width - 2 * DESCRIPTION_MARGIN);
    addCloseButton(CLOSE + Point{width, 0});
    return width;
}

void OrderWindow::show() {
    GameWindow::show();
    setAlpha(0);
    tween(this, this, Constants::POP_UP_SHOW_TIME).alpha(1);
}

void OrderWindow::hide(Delay hideTime) {
    GameWindow::hide(fadeOut(hideTime));
}

void OrderWindow::close(Delay closeTime) {
    // Without this test a second close would start another fade and pass the base a new time.
    if (!isClosing())
        GameWindow::close(fadeOut(closeTime));
}

double OrderWindow::fadeOut(Delay time) {
    const double seconds = time.value_or(FADE_OUT_TIME);
    tween(this, this, seconds).alpha(0);
    return seconds;
}

} // namespace game
