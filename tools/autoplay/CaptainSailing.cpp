/*
 * Chooses scenes and mini-games and clears away what keeps the player from them. Both the search
 * for an anchor and the search for profit end in play(), which checks the energy, then the parlour
 * or the ship and crew, before the hands start. A barrier that can be worked on becomes the move
 * instead, such as a meal, a house or reputation.
 */
#include "autoplay/Captain.h"

#include "game/core/Shortcuts.h"
#include "game/hud/HUD.h"
#include "game/objects/Catalogue.h"
#include "game/objects/buildings/GameBuilding.h"
#include "game/objects/buildings/GameMiniGameBuilding.h"
#include "game/objects/countdowns/FeedingAction.h"
#include "game/objects/harbour/GameShipObject.h"
#include "game/objects/harbour/GameShipyardObject.h"
#include "game/player/Player.h"
#include "game/player/SaveManager.h"
#include "game/player/save/SceneBuffor.h"

namespace game::autoplay {

namespace {

const SceneBuffor& record() {
    return *SaveManager::scene();
}

int shipLevelFor(int map) {
    return Catalogue::levelOf(dataFile("Islands.xml").child(map).attr("requiredShip"));
}

} // namespace

bool Captain::play(Place place) {
    // The last open scene is the way to any after it.
    place.scene = std::min(place.scene, record().checkAvScenesCount(place.map, place.gameType) - 1);
    if (place.scene < 0)
        return place.gameType == Constants::HOFD_GAME_TYPE && obtain(Constants::DROP_REPUTATION, 1);
    if (!hasEnergy(record().checkSceneEnergyCost(place.map, place.scene, place.gameType)))
        return false;

    if (place.gameType == Constants::MG_GAME_TYPE) {
        GameMiniGameBuilding& parlour = *_survey.all<GameMiniGameBuilding>().front();
        if (parlour.feedingAction()->isHungry())
            return feed(parlour);
    } else if (const GameShipObject& ship = *shipyard().relatedShip();
               ship.isUnderConstruction() || ship.shipLevel() < shipLevelFor(place.map)) {
        return false;
    } else if (currentHud()->isLocked()) {
        return readyCrew();
    }
    _hands.play(place);
    return true;
}

// Housing comes before meals: buildings are fed here only once there are enough inhabitants for
// the crew.
bool Captain::readyCrew() {
    if (currentPlayer()->houseInhabitants() < shipyard().requiredCrew())
        return raiseBest("inhabitants", true);
    return feedOneOf([](const GameBuilding& building) { return !building.isSpecial(); });
}

bool Captain::winAnchor(const std::string& gameType, int map) {
    // A scene with all its anchors counts as infinitely far, so it is chosen only when every open
    // scene is complete, and then it is scene 0.
    const auto pointsToGo = [&](int scene) {
        return record().checkSceneAnchorsAmount(map, scene, gameType) == Constants::ANCHORS_LIMIT
                   ? std::numeric_limits<int>::max()
                   : record().checkSceneAnchors(map, scene, gameType) - record().checkScenePoint(map, scene, gameType);
    };
    int nearest = 0;
    for (int scene = 1; scene < record().checkAvScenesCount(map, gameType); ++scene)
        if (pointsToGo(scene) < pointsToGo(nearest))
            nearest = scene;
    return play({gameType, map, nearest});
}

bool Captain::playForProfit() {
    // Playing can lead to reputation, a building, its price in gold and so back here. The "profit"
    // entry ends that circle.
    if (!_sought.emplace("profit").second)
        return false;
    // The furthest island in reach pays best. Without a ship there is still the Reef.
    const GameShipObject& ship = *shipyard().relatedShip();
    int map = static_cast<int>(dataFile("Islands.xml").children().size()) - 1;
    // Map 0 is the floor and is taken without a check of its record or the ship.
    while (map > 0 && (!record().islandRecord(map) || ship.shipLevel() < shipLevelFor(map)))
        --map;
    const bool moved =
        ship.isUnderConstruction() ? winAnchor(Constants::MG_GAME_TYPE, 0) : winAnchor(Constants::HOFD_GAME_TYPE, map);
    _sought.erase("profit");
    return moved;
}

} // namespace game::autoplay
