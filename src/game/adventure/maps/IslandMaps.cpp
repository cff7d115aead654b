/*
 * Changes how two of the maps start a scene: one swaps in the tutorial's version, the other loads
 * a story page first and gives up its own screen afterwards.
 */
#include "game/adventure/maps/IslandMaps.h"

#include "game/adventure/hidden/TutorialIsland_1_1.h"
#include "game/adventure/scenes/EmptyBook.h"
#include "game/core/Core.h"

namespace game {

void Map_1::openScene(int id) {
    if (id == 0 && guided())
        GameManager::instance().addHOScene(make<TutorialIsland_1_1>());
    else
        AdventureScene::openScene(id);
}

void Map_5::openScene(int id) {
    const Ref<EmptyBook> page = make<EmptyBook>(mapId(), id);
    // Registered before create, so an event raised inside that call is heard too.
    page->addListener(GameEvent::DATA_LOADED, this, &Map_5::eventPageLoaded);
    page->addToParent(displayLayers().adventureLayer());
    GameManager::instance().addLoader(this);
    GameManager::removeHud();
    GameManager::removeLeftPanel();
    page->create();
}

void Map_5::eventPageLoaded() {
    GameManager::instance().removeLoader();
    dismantle();
}

} // namespace game
