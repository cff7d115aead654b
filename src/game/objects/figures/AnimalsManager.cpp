/*
 * Keeps a fixed number of slots for wandering animals, held by one shared manager. init sizes the
 * pool, fillWithAnimals fills the gaps and books its own next run, and the scene collects the
 * visible ones through addRenderedAnimals. Removal empties a slot for the next refill.
 */
#include "game/objects/figures/AnimalsManager.h"

#include "game/core/Shortcuts.h"
#include "game/island/GameScene.h"
#include "game/objects/figures/GameBird.h"
#include "game/objects/figures/GameCrab.h"
#include "game/objects/figures/GameMonkey.h"
#include "game/objects/figures/GameWhale.h"

namespace game {

namespace {

constexpr double REFILL_SECONDS = 15;

AnimalsManager& manager() {
    return service<AnimalsManager>();
}

Ref<GameAnimal> randomAnimal() {
    switch (randomBelow(4)) {
    case 0: return make<GameMonkey>();
    case 1: return make<GameCrab>();
    case 2: return make<GameBird>();
    // randomBelow(4) gives 0 to 3, so 3 lands here and each kind has one chance in four.
    default: return make<GameWhale>();
    }
}

} // namespace

void AnimalsManager::init(int maximum) {
    // Only an empty pool is sized; a later call with another maximum changes nothing.
    if (manager()._pool.empty())
        manager()._pool.resize(maximum);
}

void AnimalsManager::fillWithAnimals() {
    GameScene* scene = currentIsland();
    // Returning here books no further refill, so the cycle must be started again once the island
    // has its player.
    if (!scene || !scene->playerObject())
        return;

    for (Ref<GameAnimal>& slot : manager()._pool) {
        if (slot)
            continue;
        slot = randomAnimal();
        slot->show();
    }
    scene->update();
    // Booked under the manager, the key by which deleteAnimals cancels it.
    after(&manager(), REFILL_SECONDS, [] { fillWithAnimals(); });
}

void AnimalsManager::deleteAnimals() {
    cancelCalls(&manager());
    // animals() returns a copy, so slots can be cleared during the loop.
    for (GameAnimal* animal : animals())
        removeRenderedAnimal(animal);
}

void AnimalsManager::addRenderedAnimals(std::vector<Ref<GameDisplayObject>>& list) {
    for (GameAnimal* animal : animals())
        if (animal->rendered() && animal->sector() &&
            currentIsland()->checkRectCollisionWithSceneRect(animal->getCollisionRect()))
            list.push_back(animal);
}

void AnimalsManager::removeRenderedAnimal(GameAnimal* animal) {
    animal->destroy();
    for (Ref<GameAnimal>& slot : manager()._pool)
        if (slot == animal)
            slot = nullptr;
    // The draw list holds its own reference, which must go too.
    if (GameScene* scene = currentIsland())
        std::erase_if(scene->renderObjectVector(),
                      [animal](const GameDisplayObject* drawn) { return drawn == animal; });
}

std::vector<Ref<GameAnimal>> AnimalsManager::animals() {
    std::vector<Ref<GameAnimal>> alive = manager()._pool;
    std::erase_if(alive, [](const GameAnimal* animal) { return !animal; });
    return alive;
}

} // namespace game
