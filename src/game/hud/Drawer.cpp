/*
 * Moves a panel between two resting x positions, by tween or by dragging its handle. A press
 * starts listening on the stage, moves shift the panel, and the release picks a side and calls
 * `slide()`. `place()` and `addHandle()` must come before `open()` or `close()`, which use the
 * positions and the handle.
 */
#include "game/hud/Drawer.h"

#include "game/core/Core.h"

namespace game {
namespace {

constexpr double SLIDE_TIME = 0.5;

} // namespace

void Drawer::open() {
    slide(true);
}

void Drawer::close() {
    slide(false);
}

void Drawer::place(double openX, double closedX, double y) {
    _openX = openX;
    _closedX = closedX;
    setXY(closedX, y);
}

void Drawer::addHandle(const std::string& name, const std::string& pictures, Point position) {
    _handlePictures = pictures;
    _handle = addControl(this, name, pictures + "_show", position);
    _handle->addListener(PointerEvent::PRESS, this, &Drawer::onPress);
}

Button* Drawer::addControl(Sprite* parent, const std::string& name, const std::string& pictures, Point position,
                           std::function<void()> action) {
    const auto button =
        addButton(parent, pictures + "_on", pictures + "_off", "gui", position, {.align = 7, .name = name});
    if (action)
        button->onClick(this, [this, action = std::move(action)] {
            // Read at each click, so `setActive()` also governs buttons added earlier.
            if (_active)
                action();
        });
    return _buttons.emplace_back(button);
}

void Drawer::slide(bool open) {
    _open = open;
    showHandle(open);
    killTweens(this);
    tween(this, this, SLIDE_TIME).x(open ? _openX : _closedX);
}

void Drawer::showHandle(bool open) {
    const std::string pictures = _handlePictures + (open ? "_hide" : "_show");
    _handle->setBtnOn(imageOf(pictures + "_on", "gui"));
    _handle->setBtnOff(imageOf(pictures + "_off", "gui"));
}

bool Drawer::isMostlyOutside() const {
    return boundsInParent().center().x > stage().stageWidth();
}

void Drawer::onPress(PointerEvent& event) {
    if (!_active || !_handle->enabled())
        return;
    _pressX = _lastX = event.stagePoint.x;
    // A slide still running would pull against the drag.
    killTweens(this);
    stage().addListener(PointerEvent::MOVE, this, &Drawer::onMove, {.capture = true});
    stage().addListener(PointerEvent::RELEASE, this, &Drawer::onRelease, {.capture = true});
}

void Drawer::onMove(PointerEvent& event) {
    // Moves by the pointer's step since the last event, and no further left than the open
    // position: from x 700, a pointer going from 650 to 640 gives 690.
    setX(std::max(_openX, x() + event.stagePoint.x - _lastX));
    _lastX = event.stagePoint.x;
}

void Drawer::onRelease() {
    stage().removeListeners(this);
    // Compares only the start and end of the gesture, so a drag that returns to its start counts
    // as a tap.
    const bool tapped = std::abs(_lastX - _pressX) <= Constants::HOFD_CLICK_OFFSET;
    slide(tapped ? !_open : !isMostlyOutside());
    if (!_open)
        closedByHand();
}

} // namespace game
