#pragma once

#include "game/Prelude.h"
#include "game/core/clock/Inertial.h"

namespace game {

class GameObject;

/// A countdown on the game clock, owned by an island object. It keeps no hold on its clock entry, which dies whenever
/// the focus returns, but looks it up each time.
class Action : public Object, public Inertial {
public:
    explicit Action(GameObject* object = nullptr);

    /// Starts anew. A countdown of 0 s ends at the next tick. `type` is the owner's to read back.
    virtual void start(int seconds, int type = 0);
    /// Ends the countdown without its effects.
    virtual void stop();
    /// Ends a running countdown at once, with all its effects.
    void finishNow();

    /// Whole seconds left; 0 when it is not running.
    int time() const;
    /// The same as "01:02:05".
    std::string timeToString() const;
    int type() const { return _type; }
    GameObject* gameObject() const { return _gameObject; }

    void onTimerEvent(int id = -1) final;

protected:
    /// The effects of the end. This one rebuilds the open tooltip, whoever it belongs to.
    virtual void finished();
    void addBubble(int type, const std::string& processName) const;
    void onDestroy() override;

    int _type = 0;

private:
    Weak<GameObject> _gameObject;
    int _seconds = 0;
};

} // namespace game
