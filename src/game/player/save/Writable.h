#pragma once

#include "game/Prelude.h"

namespace game {

/// Translates between the game and one section of a save file, or the whole file when it is the only parser. Most
/// sections are edited in place by the game, and their parsers only say what a new file holds.
class Writable {
public:
    virtual ~Writable() = default;

    /// Appends what a new file holds to its root.
    virtual void prepareSourceXML(const Xml& root) = 0;
    /// The section built anew for a save; null when it is written as it stands.
    virtual Xml parseToXML() { return {}; }
    virtual void loadToGame(const Xml& /*section*/) {}
};

} // namespace game
