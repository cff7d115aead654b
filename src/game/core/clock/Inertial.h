#pragma once

namespace game {

/// A client of the game clock. Whatever implements it must be an `Object`; once that is destroyed it is not called.
class Inertial {
public:
    virtual ~Inertial() = default;

    /// `id` is the entry's id, -1 for none.
    virtual void onTimerEvent(int id = -1) = 0;
};

} // namespace game
