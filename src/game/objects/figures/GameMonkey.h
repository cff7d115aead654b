#pragma once

#include "game/objects/figures/GameAnimal.h"

namespace game {

/// A monkey that plays on one spot for a while.
class GameMonkey : public GameAnimal {
public:
    void show() override;

private:
    void create() override;
};

} // namespace game
