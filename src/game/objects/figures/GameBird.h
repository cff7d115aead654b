#pragma once

#include "game/objects/figures/GameAnimal.h"

namespace game {

/// A bird that comes in from the right and crosses above everything else, up and to the left.
class GameBird : public GameAnimal {
public:
    void show() override;
    bool rendered() const override { return false; }

private:
    void create() override { useStillPicture("animal_bird"); }
    void showWhileInView();
};

} // namespace game
