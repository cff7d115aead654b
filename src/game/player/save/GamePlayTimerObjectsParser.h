#pragma once

#include "game/player/save/Writable.h"

namespace game {

/// The countdowns of the shipyard, the buildings, energy and food. It notes them with the time of day, and restarts
/// them less the time that has passed since.
class GamePlayTimerObjectsParser : public Writable {
public:
    void prepareSourceXML(const Xml& root) override;
    Xml parseToXML() override;
    void loadToGame(const Xml& section) override;

    /// Keeps the noted section until it has been replayed. While the game clock stands still, noting the same
    /// countdowns with a later time would lose the time away.
    void freeze() { _frozen = true; }

private:
    bool _frozen = false;
};

} // namespace game
