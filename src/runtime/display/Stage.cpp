/*
 * Turns input at stage points into events on the object that the hit test finds there, or on the
 * stage itself. `press` opens a pair that `release` or `cancelPress` closes through `_pressed`, so
 * one press never gives two releases. `_pointer` keeps the last place for input that brings none
 * of its own.
 */
#include "runtime/display/Stage.h"

#include "runtime/display/HitTester.h"
#include "runtime/text/TextField.h"

namespace rt {

namespace {

constexpr double ZOOM_PER_NOTCH = 1.1;

} // namespace

Stage::Stage(int width, int height) : _width(width), _height(height), _root(add<Sprite>()), _overlay(add<Sprite>()) {
    _root->setTakesInput(false);
    _overlay->setTakesInput(false);
}

DisplayObject* Stage::targetAt(Point point) {
    DisplayObject* target = HitTester::targetAt(*this, point);
    return target ? target : this;
}

TextField* Stage::focus() const {
    // Checked on each call, so a field that leaves the stage loses the keyboard without `_focus`
    // being cleared.
    return _focus && _focus->editable() && _focus->isOnStage() ? _focus.get() : nullptr;
}

bool Stage::covers(Point point) const {
    return Rect{0, 0, 1.0 * _width, 1.0 * _height}.contains(point);
}

void Stage::setFocus(TextField* field) {
    _focus = field;
}

void Stage::press(Point point) {
    // An open press is ended first, while `_pointer` still has its last place.
    cancelPress();
    _pointer = point;
    // The bars beside a scaled stage belong to nothing, although a picture may reach into them.
    if (!covers(point))
        return;
    _pressed = true;
    _pressTarget = targetAt(point);
    if (auto* field = as<TextField>(_pressTarget))
        setFocus(field);
    _pressTarget->dispatch(PointerEvent(PointerEvent::PRESS, point));
}

void Stage::movePointer(Point point) {
    _pointer = point;
    targetAt(point)->dispatch(PointerEvent(PointerEvent::MOVE, point));
}

void Stage::release(Point point) {
    _pointer = point;
    if (!_pressed || !covers(point)) {
        cancelPress();
        return;
    }

    // Cleared before handlers run, so one that calls `cancelPress` raises no second release.
    _pressed = false;
    DisplayObject* target = targetAt(point);
    // Compared before the release is raised, since its handlers may start a new press or destroy
    // the target.
    const bool clicks = target == _pressTarget;
    target->dispatch(PointerEvent(PointerEvent::RELEASE, point));
    if (clicks)
        target->dispatch(PointerEvent(PointerEvent::CLICK, point));
}

void Stage::cancelPress() {
    if (!_pressed)
        return;
    _pressed = false;
    PointerEvent event(PointerEvent::RELEASE, _pointer);
    event.cancelled = true;
    dispatch(event);
}

void Stage::zoom(ZoomEvent::Phase phase, Point point, double factor) {
    targetAt(point)->dispatch(ZoomEvent(phase, point, factor));
}

void Stage::turnWheel(Point point, double notches) {
    cancelPress();
    _pointer = point;
    zoom(ZoomEvent::Phase::Begin, point, 1);
    // The factor is a power: two notches give 1.21, and minus two undo them.
    zoom(ZoomEvent::Phase::Update, point, std::pow(ZOOM_PER_NOTCH, notches));
    zoom(ZoomEvent::Phase::End, point, 1);
}

void Stage::pressKey(Key key) {
    if (key == Key::Backspace && focus())
        focus()->eraseLast();
    dispatch(KeyEvent(key));
}

void Stage::typeText(std::string_view text) {
    if (focus())
        focus()->type(text);
}

} // namespace rt
