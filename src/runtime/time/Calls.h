#pragma once

#include "runtime/base/Method.h"
#include "runtime/base/Ref.h"

#include <functional>

/// Work for later. Every call names an owner and is cancelled when that owner is destroyed or freed; callbacks capture
/// `this` and values only. Nothing ever runs inside the function that schedules it.
namespace rt {

inline constexpr int FRAMES_PER_SECOND = 24;

/// A handle to a scheduled call. Dropping it leaves the call scheduled.
class Call {
public:
    struct State;

    Call() = default;
    explicit Call(std::weak_ptr<State> state) : _state(std::move(state)) {}

    bool pending() const;
    void cancel();

private:
    std::weak_ptr<State> _state;
};

/// Once, after that many seconds or frames; 0 means the next refresh or frame.
Call after(Object* owner, double seconds, std::function<void()> action, MethodKey key = {});
Call afterFrames(Object* owner, int frames, std::function<void()> action, MethodKey key = {});

/// Once a period, first one period from now. Starting the same method again restarts it.
Call every(Object* owner, double seconds, std::function<void()> action, MethodKey key = {});

/// 24 times a second, whatever the monitor does. Adding the same method twice keeps one.
Call everyFrame(Object* owner, std::function<void()> action, MethodKey key = {});

/// For every picture on the monitor: drags and staged builds. The loop cannot sleep meanwhile, so cancel it when idle.
Call everyRefresh(Object* owner, std::function<void()> action, MethodKey key = {});

/// Cancels whatever is scheduled for that method of the owner, delayed or repeating.
void cancelCalls(const Object* owner, MethodKey method);
/// Cancels everything that the owner has scheduled, tweens aside.
void cancelCalls(const Object* owner);

template <class Owner, Method M>
Call after(Owner* owner, double seconds, M method) {
    return after(
        owner, seconds, [owner, method] { (owner->*method)(); }, method);
}

template <class Owner, Method M>
Call afterFrames(Owner* owner, int frames, M method) {
    return afterFrames(
        owner, frames, [owner, method] { (owner->*method)(); }, method);
}

template <class Owner, Method M>
Call every(Owner* owner, double seconds, M method) {
    return every(
        owner, seconds, [owner, method] { (owner->*method)(); }, method);
}

template <class Owner, Method M>
Call everyFrame(Owner* owner, M method) {
    return everyFrame(
        owner, [owner, method] { (owner->*method)(); }, method);
}

template <class Owner, Method M>
Call everyRefresh(Owner* owner, M method) {
    return everyRefresh(
        owner, [owner, method] { (owner->*method)(); }, method);
}

} // namespace rt
