#pragma once

#include "game/Prelude.h"
#include "game/core/clock/Inertial.h"

namespace game {

/// One entry of the game clock. It is destroyed when it fires or is dropped: a `Weak` handle then reads as null, and
/// one held by `Ref` has a duration of 0.
class TimerManagerEvents : public Object {
public:
    TimerManagerEvents(Inertial* obj, int duration, int id, int baseDuration);

    Inertial* obj() const { return _obj; }
    /// The due second, on the clock's counter.
    int duration() const { return _duration; }
    int id() const { return _id; }
    /// The period or length by which the client names the entry.
    int baseDuration() const { return _baseDuration; }

    /// The duration less the clock's counter, never below 0.
    int secondsLeft() const;

    /// Calls the client, then destroys the entry.
    void generateAction();
    void changeDuration(int lowerBy) { _duration -= lowerBy; }

    /// The "asset" element that saves a food or energy entry; null for any other entry.
    Xml saveForTimer() const;

protected:
    void onDestroy() override;

private:
    Weak<Inertial> _obj;
    int _duration;
    int _id;
    int _baseDuration;
};

} // namespace game
