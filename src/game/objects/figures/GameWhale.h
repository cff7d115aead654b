#pragma once

#include "game/objects/figures/GameAnimal.h"

namespace game {

/// A whale that surfaces in open water, swims a short way and dives again.
class GameWhale : public GameAnimal {
public:
    void show() override;

private:
    void create() override { useStillPicture("animal_whale"); }
    bool hasOpenWater() const;
    void swim(double toScale, std::function<void()> then);
};

} // namespace game
