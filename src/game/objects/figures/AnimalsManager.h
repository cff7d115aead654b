#pragma once

#include "game/Prelude.h"

namespace game {

class GameAnimal;
class GameDisplayObject;

/// The small pool of animals that liven up the part of the island in view, refilled every 15 s.
class AnimalsManager : public Object {
public:
    static void init(int maximum);
    /// Fills the empty slots now and again every 15 s.
    static void fillWithAnimals();
    /// Removes every animal and stops the refills. Call it when the island closes, too.
    static void deleteAnimals();
    /// Appends the visible animals that are drawn among the objects.
    static void addRenderedAnimals(std::vector<Ref<GameDisplayObject>>& list);
    /// Frees the animal's slot and destroys it.
    static void removeRenderedAnimal(GameAnimal* animal);

    /// The animals now in the pool.
    static std::vector<Ref<GameAnimal>> animals();

private:
    std::vector<Ref<GameAnimal>> _pool;
};

} // namespace game
