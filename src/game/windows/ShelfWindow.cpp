/*
 * Provides the frame, paging arrows and sliding motion shared by the shelf windows. A derived
 * class reports its page through paging() and changes it in turnToPage(); the arrows call both and
 * then refresh their own state. buildFrame() must run before show() or updateButtons(), because it
 * creates the arrows and records the resting position that the slide ends at.
 */
#include "game/windows/ShelfWindow.h"

#include "game/bridges/Quorvex.h"
#include "game/core/Constants.h"
#include "game/core/Shortcuts.h"
#include "game/core/widgets/Button.h"
#include "game/windows/Layout.h"

namespace game {

namespace {

constexpr double WIDTH = 1100;
constexpr Point TITLE_PLATE{WIDTH / 2, 46};
constexpr Point TITLE{WIDTH / 2, 42};
constexpr double TITLE_WIDTH = 340;
constexpr Point CLOSE{1064, 48};
constexpr Point LEFT_ARROW{34, 400};
constexpr Point RIGHT_ARROW{WIDTH - 34, 400};
constexpr double TAB_STEP = 182;
constexpr double TAB_BOTTOM = 138;
constexpr double SLIDE_OUT_TIME = 0.5;

} // namespace

// The blocked flag is read from the stored member, since the parameter has been moved from by
// then.
ShelfWindow::ShelfWindow(int stageWidth, int stageHeight, std::string availableItem)
    : GameWindow(stageWidth, stageHeight), _availableItem(std::move(availableItem)),
      _blockAll(!_availableItem.empty()) {}

void ShelfWindow::buildFrame(const std::string& prefix, std::string_view titleId, std::string_view titleStyle) {
    addBitmap(_content, prefix + "_bg", "gui");
    addCentred(_content, imageOf("m_footer", "gui"), TITLE_PLATE);
    addLabel(_content, textOf(titleId), titleStyle, TITLE, TITLE_WIDTH);
    addCloseButton(CLOSE);
    _leftArrow = addArrow(prefix + "_left", LEFT_ARROW, -1);
    _rightArrow = addArrow(prefix + "_right", RIGHT_ARROW, 1);
    placeContent(Fit::Height);
    _restingX = _content->x();
}

Ref<Button> ShelfWindow::addArrow(const std::string& name, Point position, int step) {
    auto arrow = addPushButton(_content, name, "gui", position);
    arrow->setInactive(imageOf(name + "_inactive", "gui"));
    // Both arrows stay off until updateButtons() knows the page count.
    arrow->setEnabled(false);
    wire(arrow, [this, step] {
        turnToPage(paging().page + step);
        updateButtons();
    });
    return arrow;
}

// The row is centred as a whole: with four tabs the first is at 550 - 1.5 * 182 = 277 and the last
// at 823.
Point ShelfWindow::tabPosition(int index, int count) {
    return {WIDTH / 2 + (index - (count - 1) / 2.0) * TAB_STEP, TAB_BOTTOM};
}

void ShelfWindow::pointArrowAtCloseButton() const {
    // The content may still be sliding, so the missing distance is added to aim at the button's
    // final place. Dividing by the scale turns it into content units: 300 short at scale 0.5 adds
    // 600.
    pointArrowAt(CLOSE + Point{(_restingX - _content->x()) / _content->scaleX(), 0});
}

void ShelfWindow::updateButtons() {
    const auto [page, lastPage] = paging();
    _leftArrow->setEnabled(!_blockAll && page > 0);
    _rightArrow->setEnabled(!_blockAll && page < lastPage);
}

void ShelfWindow::show() {
    GameWindow::show();
    _hideWhenPopup = false;
    _content->setX(_restingX - _content->width());
    tween(this, _content, Constants::POP_UP_SHOW_TIME, Ease::ElasticOut).x(_restingX).onComplete([this] {
        slideInFinished();
    });
}

void ShelfWindow::slideInFinished() {
    Quorvex::showAdAtBottomLeft();
}

void ShelfWindow::hide(Delay hideTime) {
    GameWindow::hide(slideOut(hideTime));
}

void ShelfWindow::close(Delay closeTime) {
    // A second call would restart the slide, so it ends here.
    if (isClosing())
        return;
    Quorvex::hideAd();
    GameWindow::close(slideOut(closeTime));
}

double ShelfWindow::slideOut(Delay time) {
    // Only an absent time takes the default; an explicit 0 is kept. The base class is given the
    // same duration as the tween.
    const double seconds = time.value_or(SLIDE_OUT_TIME);
    tween(this, _content, seconds, Ease::Linear).x(2 * _content->width());
    return seconds;
}

} // namespace game
