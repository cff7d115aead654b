/*
 * Creates the map screens for both game types and finds them by type and id. A map's id is its
 * index in its list, which the lookup relies on, and there is nothing to find until init has run.
 */
#include "game/adventure/maps/AdventureSceneManager.h"

#include "game/adventure/maps/IslandMaps.h"
#include "game/core/GameManager.h"
#include "game/minigames/MinigameMap_1.h"

namespace game {
namespace {

/// One map of each class, numbered in the order given.
template <class... Maps>
std::vector<Ref<AdventureScene>> makeMaps(int stageWidth, int stageHeight) {
    int mapId = 0;
    // Braced lists are evaluated from left to right, so the first class gets 0 and the next 1.
    return {Ref<AdventureScene>(make<Maps>(stageWidth, stageHeight, mapId++))...};
}

} // namespace

void AdventureSceneManager::init(int stageWidth, int stageHeight) {
    GameManager::destroyVectors(_ho, _mg);
    _ho = makeMaps<Map_1, Map_2, Map_3, Map_4, Map_5, Map_6>(stageWidth, stageHeight);
    _mg = makeMaps<MinigameMap_1>(stageWidth, stageHeight);
}

AdventureScene* AdventureSceneManager::getMap(int id, std::string_view type) const {
    if (type != Constants::HOFD_GAME_TYPE && type != Constants::MG_GAME_TYPE)
        return nullptr;
    const auto& maps = type == Constants::HOFD_GAME_TYPE ? _ho : _mg;
    // With six maps, ids 0 to 5 are answered.
    return id >= 0 && id < std::ssize(maps) ? maps[id].get() : nullptr;
}

} // namespace game
