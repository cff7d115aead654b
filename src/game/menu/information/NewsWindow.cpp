/*
 * Adds to the scroll a pair of arrows that slide out from behind the sheet once it is open and
 * back when it closes. A click goes through step to the inside's switchContent, whose answer
 * decides which arrow is enabled. Directions are -1 and 1, so one formula with a sign serves both
 * sides.
 */
#include "game/menu/information/NewsWindow.h"

#include "game/core/Core.h"
#include "game/menu/information/NewsWindowInside.h"

namespace game {
namespace {

constexpr std::array DIRECTIONS{InformationWindowInside::LEFT_MOVE, InformationWindowInside::RIGHT_MOVE};

/// Behind the sheet the arrows are small, and this share of its width from its middle.
constexpr double BUTTONS_START_SCALE = 0.4;
constexpr double HIDDEN_SHARE = 0.3;

constexpr double ARROW_OVERLAP = 13;
constexpr double ARROW_DROP = 20;
constexpr double ARROW_OUT_TIME = 0.6;
constexpr double ARROW_IN_TIME = 0.24;

} // namespace

Ref<InformationWindowInside> NewsWindow::makeInside() {
    return make<NewsWindowInside>(this);
}

void NewsWindow::addButtons() {
    InformationWindow::addButtons();
    for (const int direction : DIRECTIONS)
        addArrow(direction);
}

void NewsWindow::removeButtons() {
    InformationWindow::removeButtons();
    // An arrow is null if the window closes before it has finished opening, as the arrows are made
    // only then.
    for (const int direction : DIRECTIONS)
        if (Button* leaving = arrow(direction))
            tween(this, leaving, ARROW_IN_TIME, Ease::BounceIn)
                .x(hiddenX(direction))
                .scale(BUTTONS_START_SCALE)
                .onComplete([leaving] { leaving->destroy(); });
}

double NewsWindow::hiddenX(int direction) const {
    // For a sheet 700 wide this is 140 from its left edge for the left arrow and 560 for the right
    // one.
    return inside()->x() + inside()->insideWidth() * (0.5 + direction * HIDDEN_SHARE);
}

void NewsWindow::addArrow(int direction) {
    const std::string stem = direction < 0 ? "news_left" : "news_right";
    const double y = ARROW_DROP + bgDown()->boundsInParent().bottom() / 2;
    const auto button = addButton(_content, stem + "_on", stem + "_off", LIBRARY, {hiddenX(direction), y},
                                  {.align = direction < 0 ? 6 : 4});
    // Index 0 puts the arrow behind the sheet and both pieces of the scroll, which hide it until
    // it slides out.
    _content->addChildAt(button, 0);
    // A disabled arrow still asks, and is refused again.
    button->on(PointerEvent::CLICK, this, [this, direction] { step(direction); });
    button->setScale(BUTTONS_START_SCALE);

    const double halfWidth = inside()->insideWidth() / 2;
    tween(this, button, ARROW_OUT_TIME, Ease::BounceOut)
        .x(inside()->x() + halfWidth + direction * (halfWidth - ARROW_OVERLAP))
        .scale(1);
    arrow(direction) = button;
}

// An arrow is disabled when a step is refused, not on arrival at the last entry. Any step that
// succeeds leaves an entry to go back to, so the opposite arrow can be enabled again.
void NewsWindow::step(int direction) {
    // The inside deactivates the window while a change runs, and this keeps a second step from
    // starting before it ends.
    if (!active())
        return;
    if (inside()->switchContent(direction))
        arrow(-direction)->setEnabled(true);
    else
        arrow(direction)->setEnabled(false);
}

} // namespace game
