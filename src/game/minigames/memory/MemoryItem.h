#pragma once

#include "game/minigames/memory/TwoSidedCard.h"

namespace game {

/// One card of a memory game: the cover is its front and the picture its back. It always turns the same way round.
class MemoryItem : public TwoSidedCard {
public:
    static constexpr double TURN_TIME = 0.25;

    /// `type` names the reward bar that the card's pair counts on, if any.
    MemoryItem(const Image& cover, const Image& face, std::string_view name, std::string type);

    const std::string& type() const { return _type; }
    MemoryItem* pair() const { return _pair; }
    void pairWith(MemoryItem& twin);

    /// Turns face up, unless it is already; either way it no longer waits to turn back.
    void press();
    /// Turns back after the delay, and can be pressed again from then on.
    void release(double delay = TURN_TIME);
    /// Face up at once.
    void reveal();
    /// Swells and fades away.
    void vanish();
    /// Covered, whole and not found, at once: ready to be dealt.
    void prepareToPut();

    bool found = false;
    /// Its column and row on the board.
    int iPos = 0;
    int jPos = 0;

private:
    void turnTo(double degrees);
    void turnBack();
    void stopMoving();

    std::string _type;
    Weak<MemoryItem> _pair;
    bool _enabled = true;
};

} // namespace game
