#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/time/Easing.h"

namespace rt {

/// A timed change of some properties of one target, described by chaining:
/// `tween(this, panel, 0.5).y(0).alpha(1).onComplete([this] { activate(); });`
///
/// It advances at every refresh and ends, without its end action, when its owner or target is destroyed. On starting it
/// takes its properties from any other tween of the target; a tween that loses them all is cancelled, end action
/// included. A tween started by another's end action inherits the time left over, so a chain keeps its pace on any
/// monitor. One of 0 s completes at the next refresh.
class Tween {
public:
    Tween& x(double to);
    Tween& y(double to);
    Tween& xy(double toX, double toY) { return x(toX).y(toY); }
    Tween& scaleX(double to);
    Tween& scaleY(double to);
    Tween& scale(double to) { return scaleX(to).scaleY(to); }
    Tween& height(double to);
    Tween& alpha(double to);

    /// Any other number, of any target: `set` is given each value from `from` to `to`.
    Tween& value(std::string_view property, double from, double to, std::function<void(double)> set);

    Tween& onUpdate(std::function<void()> action);
    Tween& onComplete(std::function<void()> action);

private:
    friend class Tweener;

    struct Track {
        std::string property;
        std::function<double()> get;
        std::function<void(double)> set;
        double from = 0;
        double to = 0;
    };

    Tween& add(Track track);
    Tween& drive(std::string_view property, double (DisplayObject::*get)() const, void (DisplayObject::*set)(double),
                 double to);
    bool running() const { return !_over && _owner && _target; }

    Weak<Object> _owner;
    Weak<Object> _target;
    double _start = 0;
    double _duration = 0;
    Ease _ease = Ease::Linear;
    bool _started = false;
    bool _over = false;
    std::vector<Track> _tracks;
    std::function<void()> _onUpdate;
    std::function<void()> _onComplete;
};

/// Starts a tween, after `delay` seconds. Describe it at once and keep no reference to it.
Tween& tween(Object* owner, Object* target, double seconds, Ease ease = Ease::QuadOut, double delay = 0);

/// Stops the target's tweens where they are, without their end actions. Safe inside their own callbacks.
void killTweens(const Object* target);

/// Takes the target's tweens to their ends at once and runs their end actions.
void completeTweens(const Object* target);

bool isTweening(const Object* target);

} // namespace rt
