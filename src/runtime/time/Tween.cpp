/*
 * Collects what a tween should change and leaves starting, stopping and stepping to the
 * application's Tweener. Display properties go through drive, which wraps a getter and a setter;
 * value brings its own setter and starting number. Both end in add, which stores the track and, if
 * the tween has already started, begins it right away.
 */
#include "runtime/time/Tween.h"

#include "runtime/Application.h"
#include "runtime/base/Log.h"
#include "runtime/time/Tweener.h"

namespace rt {

Tween& Tween::x(double to) {
    return drive("x", &DisplayObject::x, &DisplayObject::setX, to);
}

Tween& Tween::y(double to) {
    return drive("y", &DisplayObject::y, &DisplayObject::setY, to);
}

Tween& Tween::scaleX(double to) {
    return drive("scaleX", &DisplayObject::scaleX, &DisplayObject::setScaleX, to);
}

Tween& Tween::scaleY(double to) {
    return drive("scaleY", &DisplayObject::scaleY, &DisplayObject::setScaleY, to);
}

Tween& Tween::height(double to) {
    return drive("height", &DisplayObject::height, &DisplayObject::setHeight, to);
}

Tween& Tween::alpha(double to) {
    return drive("alpha", &DisplayObject::alpha, &DisplayObject::setAlpha, to);
}

Tween& Tween::value(std::string_view property, double from, double to, std::function<void(double)> set) {
    return add({std::string(property), {}, std::move(set), from, to});
}

Tween& Tween::onUpdate(std::function<void()> action) {
    _onUpdate = std::move(action);
    return *this;
}

Tween& Tween::onComplete(std::function<void()> action) {
    _onComplete = std::move(action);
    return *this;
}

Tween& Tween::drive(std::string_view property, double (DisplayObject::*get)() const, void (DisplayObject::*set)(double),
                    double to) {
    // A target that is gone is passed over quietly, while one of another type is logged; the chain
    // goes on either way.
    auto* object = as<DisplayObject>(_target);
    if (!object) {
        if (_target)
            log::fault("only a display object has \"{}\" to tween", property);
        return *this;
    }
    // The 0 is replaced by the property's value when the track begins, so a delayed tween sets off
    // from where the object is then.
    return add(
        {std::string(property), [=] { return (object->*get)(); }, [=](double value) { (object->*set)(value); }, 0, to});
}

Tween& Tween::add(Track track) {
    _tracks.push_back(std::move(track));
    // A tween still in its delay takes the property from others only when its time comes.
    if (_started && running())
        app().tweener().begin(*this, _tracks.back());
    return *this;
}

Tween& tween(Object* owner, Object* target, double seconds, Ease ease, double delay) {
    return app().tweener().add(owner, target, seconds, ease, delay);
}

void killTweens(const Object* target) {
    app().tweener().kill(target);
}

void completeTweens(const Object* target) {
    app().tweener().complete(target);
}

// Also true while a tween waits out its delay.
bool isTweening(const Object* target) {
    return app().tweener().moves(target);
}

} // namespace rt
