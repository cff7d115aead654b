#pragma once

#include "runtime/time/Tween.h"

namespace rt {

/// Runs the application's tweens. Times are on the run clock, in milliseconds.
class Tweener {
public:
    Tween& add(Object* owner, Object* target, double seconds, Ease ease, double delay);
    void kill(const Object* target);
    void complete(const Object* target);
    bool moves(const Object* target) const;

    /// Reads where a track starts from, and takes its property from the target's other tweens.
    void begin(Tween& tween, Tween::Track& track);

    /// Opens a refresh: of the tweens made from here on, only the links of a chain move in it.
    void mark() { _marked = _tweens.size(); }
    void advance(double now);
    double nextDue() const;

private:
    void step(Tween& tween, double now);
    void show(Tween& tween, double share);
    void finish(Tween& tween);

    std::vector<std::unique_ptr<Tween>> _tweens;
    std::size_t _marked = 0;
    /// While an end action runs: when its tween was due to end.
    std::optional<double> _chainStart;
};

} // namespace rt
