/*
 * Builds a window with one radio button and one page of offers for each tab, shows the page of the
 * chosen tab and animates the window by scaling its content. Buttons and pages are stored in the
 * same order, so one tab number finds both. Building ends by noting the fitted scale, to which
 * showing grows the content back from 0. The ad comes up with the building and goes at the close,
 * while a mere hide leaves it alone.
 */
#include "game/windows/shortage/OutOfWindow.h"

#include "game/bridges/Quorvex.h"
#include "game/core/Constants.h"
#include "game/core/Core.h"
#include "game/core/widgets/RadioButton.h"
#include "game/windows/Layout.h"
#include "game/windows/shortage/OutOfBookmark.h"

namespace game {

namespace {

constexpr int TAB_COUNT = 2;
constexpr double WIDTH = 1000;
constexpr double HEIGHT = 600;
/// The content's origin is the middle of the window, from which it grows.
constexpr Point CORNER{-WIDTH / 2, -HEIGHT / 2};
constexpr Point CLOSE{966, 50};
constexpr Point PAGE{36, 96};
constexpr double TAB_BUTTON_Y = 46;
constexpr double TAB_BUTTON_MARGIN = 150;
constexpr double QUICK_EXIT_TIME = 0.3;
constexpr double CLOSE_TIME = 0.5;

} // namespace

// The clamp lets selectTab index its vectors unchecked: a request for tab 5 opens tab 1, and -1
// opens tab 0.
OutOfWindow::OutOfWindow(int stageWidth, int stageHeight, std::string prefix, int openBookmark)
    : GameWindow(stageWidth, stageHeight), _prefix(std::move(prefix)),
      _currentTab(std::clamp(openBookmark, 0, TAB_COUNT - 1)) {}

void OutOfWindow::setUp() {
    GameWindow::setUp();
    addBitmap(_content, "oos_bg", "gui", CORNER);

    const auto group = std::make_shared<RadioGroup>();
    for (int tab = 0; tab < TAB_COUNT; ++tab) {
        const auto button = _content->add<RadioButton>(
            tab, imageOf("oos_btn_on", "gui"), imageOf("oos_btn_off", "gui"), group,
            ButtonOptions{
                .text = textOf(fmt::format("{}_title_{}", _prefix, tab)), .style = "OOE_TITLE", .textOffsetY = -4});
        // This is a left edge, while the button is placed by its middle, hence the half width
        // added below.
        const double left = spreadEvenly(tab, TAB_COUNT, button->width(), WIDTH, TAB_BUTTON_MARGIN);
        button->setXY(CORNER + Point{left + button->width() / 2, TAB_BUTTON_Y});
        button->onClick(this, [this, tab] { selectTab(tab); });
        _tabButtons.push_back(button);

        // The page keeps the same margin on both sides: 1000 - 2 * 36 = 928.
        _tabs.push_back(_content->add<OutOfBookmark>(this, tab, WIDTH - 2 * PAGE.x));
        _tabs.back()->setXY(CORNER + PAGE);
    }
    wire(addPushButton(_content, "btn_close", "gui", CORNER + CLOSE), [this] { close(QUICK_EXIT_TIME); });
    selectTab(_currentTab);

    scaleContent(Fit::Width);
    // Must be read before show() sets the scale to 0, or the window would have no size to grow to.
    _restingScale = _content->scaleX();
    _content->setXY(std::round(_stageWidth / 2.0), std::round(_stageHeight / 2.0));
    Quorvex::showAdAtBottom();
}

void OutOfWindow::selectTab(int tab) {
    _currentTab = tab;
    _tabButtons[tab]->select();
    for (int i = 0; i < TAB_COUNT; ++i)
        i == tab ? _tabs[i]->show() : _tabs[i]->hide();
}

void OutOfWindow::show() {
    GameWindow::show();
    setAlpha(0);
    _content->setScale(0);
    tween(this, this, Constants::POP_UP_SHOW_TIME).alpha(1);
    tween(this, _content, Constants::POP_UP_SHOW_TIME, Ease::CircOut).scale(_restingScale);
}

void OutOfWindow::hide(Delay hideTime) {
    const double seconds = hideTime.value_or(QUICK_EXIT_TIME);
    tween(this, _content, seconds).scale(0);
    GameWindow::hide(seconds);
}

void OutOfWindow::close(Delay closeTime) {
    // A second close, such as another click during the animation, must not start the shrinking
    // again.
    if (isClosing())
        return;
    const double seconds = closeTime.value_or(CLOSE_TIME);
    Quorvex::hideAd();
    tween(this, _content, seconds).scale(0);
    GameWindow::close(seconds);
}

} // namespace game
