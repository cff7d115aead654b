#pragma once

#include "game/objects/figures/GameAnimal.h"

namespace game {

/// A crab that scuttles from square to square until it tires of it or meets water or a building.
class GameCrab : public GameAnimal {
public:
    void show() override;

private:
    void create() override;
    void step();

    /// Pixels a second.
    double _speed = 10 + 20 * randomReal();
};

} // namespace game
