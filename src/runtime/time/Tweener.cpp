/*
 * Owns the tweens and moves them along with the clock. advance steps the eligible ones; step
 * begins a tween's tracks on its first turn, then shows an intermediate value or finishes it.
 * Callbacks may add, kill or complete tweens meanwhile, so those operations only append or set
 * `_over`, and advance erases at its end.
 */
#include "runtime/time/Tweener.h"

#include "runtime/Application.h"

#include <algorithm>

namespace rt {

namespace {

/// After a stall a chain makes up no more than this, and then simply runs late.
constexpr double MOST_CATCH_UP_MS = 100;
/// Shorter links wait for the next refresh, or an endless chain of them would never let go.
constexpr double SHORTEST_LINK_MS = 0.5;
constexpr double TOLERANCE_MS = 1e-6;

} // namespace

Tween& Tweener::add(Object* owner, Object* target, double seconds, Ease ease, double delay) {
    Tween& tween = *_tweens.emplace_back(std::make_unique<Tween>());
    tween._owner = owner;
    tween._target = target;
    tween._ease = ease;
    tween._duration = seconds > 0 ? seconds * 1000 : 0;
    tween._started = !(delay > 0);
    // During an end action, _chainStart holds the moment from which a follower should count,
    // instead of the current clock.
    tween._start = _chainStart.value_or(app().runClock()) + (tween._started ? 0 : delay * 1000);
    return tween;
}

void Tweener::kill(const Object* target) {
    for (const auto& tween : _tweens)
        if (tween->_target == target)
            tween->_over = true;
}

void Tweener::complete(const Object* target) {
    // Taken beforehand, so tweens added by end actions are not completed too. One still in its
    // delay jumps to its end without having begun.
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Tween& tween = *_tweens[i]; tween.running() && tween._target == target)
            finish(tween);
}

bool Tweener::moves(const Object* target) const {
    return std::ranges::any_of(_tweens, [&](const auto& each) { return each->_target == target && each->running(); });
}

void Tweener::begin(Tween& tween, Tween::Track& track) {
    if (track.get)
        track.from = track.get();
    const auto same = [&](const Tween::Track& other) { return other.set && other.property == track.property; };
    for (const auto& other : _tweens) {
        if (other.get() == &tween || other->_target != tween._target || !other->_started)
            continue;
        const auto lost = std::ranges::find_if(other->_tracks, same);
        if (lost == other->_tracks.end())
            continue;
        // Emptied rather than erased: the other tween may be walking its tracks right now.
        lost->set = nullptr;
        if (std::ranges::none_of(other->_tracks, [](const Tween::Track& left) { return left.set != nullptr; }))
            other->_over = true;
    }
}

void Tweener::advance(double now) {
    // By index, as callbacks can append and move the vector's storage. Tweens from _marked on
    // wait, unless they are long enough and began before `now`.
    for (std::size_t i = 0; i < _tweens.size(); ++i) {
        Tween& tween = *_tweens[i];
        const bool chained = tween._start < now && tween._duration >= SHORTEST_LINK_MS;
        if (tween.running() && (i < _marked || chained))
            step(tween, now);
    }
    std::erase_if(_tweens, [](const auto& tween) { return !tween->running(); });
}

void Tweener::step(Tween& tween, double now) {
    const double elapsed = now - tween._start + TOLERANCE_MS;
    if (elapsed < 0)
        return;
    if (!std::exchange(tween._started, true))
        for (Tween::Track& track : tween._tracks)
            begin(tween, track);

    // A duration of 0 never reaches the division, as elapsed is not negative here.
    if (elapsed < tween._duration) {
        show(tween, eased(tween._ease, elapsed / tween._duration));
        return;
    }
    // A tween that should end at 100 but is stepped at 112 gives its follower the start 100, so 12
    // ms have already passed for it; stepped at 300, it gives 200.
    _chainStart = std::clamp(tween._start + tween._duration, now - MOST_CATCH_UP_MS, now);
    finish(tween);
    _chainStart.reset();
}

void Tweener::show(Tween& tween, double share) {
    // Running is checked before each setter, since the one before may have killed the tween or
    // destroyed its target. A share of 1 gives exactly `to`, free of rounding.
    for (const Tween::Track& track : tween._tracks) {
        // A copy, since the setter may start a tween that takes this very track.
        if (const auto set = track.set; set && tween.running())
            set(share == 1 ? track.to : track.from + (track.to - track.from) * share);
    }
    if (tween._onUpdate && tween.running())
        tween._onUpdate();
}

void Tweener::finish(Tween& tween) {
    show(tween, 1);
    if (!tween.running())
        return;
    // Set before the end action, so that this tween no longer counts as running there. One stopped
    // by its own setters or update action has already returned above.
    tween._over = true;
    if (tween._onComplete)
        tween._onComplete();
}

// A started tween has its start behind it and so is due at once; a delayed one is due when its
// delay ends.
double Tweener::nextDue() const {
    double due = HUGE_VAL;
    for (const auto& tween : _tweens)
        if (tween->running())
            due = std::min(due, tween->_start);
    return due;
}

} // namespace rt
