/*
 * Compares the buildings recorded in the inventory with what stands on the island's squares. One
 * pass counts the people those buildings house and sets the HUD's map lock and crew icon from the
 * result. The other settles differences between record and island. Both go from an entry to its
 * building by the square stored in the entry.
 */
#include "game/player/Player.h"

#include "game/core/Shortcuts.h"
#include "game/hud/HUD.h"
#include "game/island/GameScene.h"
#include "game/island/IsometricSquare.h"
#include "game/objects/buildings/GameBuilding.h"
#include "game/objects/countdowns/FeedingAction.h"
#include "game/objects/harbour/GameShipyardObject.h"
#include "game/objects/views/GameObjectSprite.h"
#include "game/player/SaveManager.h"
#include "game/player/save/InventorBuffor.h"

namespace game {

namespace {

constexpr int SHIP_OBJECT_FLAG = 2;

// The HUD receives these as icon numbers 0 to 3, so their order must stay.
enum CrewIcon { TOO_FEW_AND_HUNGRY, TOO_FEW, HUNGRY, READY };

void putBack(const GameScene& island, const std::string& name, GridPoint place) {
    const GameObject* prototype = island.findObject(name);
    // The bounds are tested before the squares are asked for, so a footprint reaching off the map
    // is turned down first.
    if (!prototype || !island.geometry().holdsFootprint(place, prototype->sizeX(), prototype->sizeY()) ||
        !std::ranges::all_of(island.footprint(place, *prototype), &IsometricSquare::empty))
        return;

    const Ref<GameObjectSprite> view = island.makeObjectView(name);
    IsometricSquare& square = *island.getSector(place);
    // The object and its built state are recorded before initState receives the square, so both
    // are there for it to read.
    square.recordObject(*view->gameObject());
    square.recordState(GameConstructionObject::BUILT, 1);
    square.addVirtualChild(view);
    view->gameObject()->activateActionObject();
    view->gameObject()->initState(&square);
}

} // namespace

void Player::countInhabitants() {
    const GameScene* island = currentIsland();
    if (!island || island->destroyed() || !SaveManager::inventor())
        return;

    // Cleared after the tests above, so the last counts stand while there is no island. A special
    // building of 4, a fed house of 3 and a hungry house of 2 then give 9 in all, 5 in houses and
    // 3 active.
    _inhabitants = _houseInhabitants = _activeInhabitants = 0;
    for (const Xml& entry : SaveManager::inventor()->objects().descendants("item")) {
        const auto* building = as<GameBuilding>(island->getObject(InventorBuffor::squareOf(entry)));
        if (!building || entry.intAttr("flag") >= SHIP_OBJECT_FLAG)
            continue;
        _inhabitants += building->inhabitants();
        if (building->isSpecial())
            continue;
        _houseInhabitants += building->inhabitants();
        if (!building->feedAction()->isHungry())
            _activeInhabitants += building->inhabitants();
    }
    showCrew(*island);
}

void Player::showCrew(const GameScene& island) const {
    HUD* hud = currentHud();
    if (!hud)
        return;
    hud->updateResourcesStatus("inhabitants", _houseInhabitants);
    // Without both a shipyard and a ship there is no crew to require, so the map lock and the icon
    // stay as they were.
    if (!island.shipyardObject() || !island.shipObject())
        return;

    const int required = as<GameShipyardObject>(island.shipyardObject()->gameObject())->requiredCrew();
    if (island.shipObject()->gameObject()->type() == Constants::SHIPYARD_SHIP && _activeInhabitants >= required)
        hud->unlockMap();
    else
        hud->lockMap();

    // With 10 required, 8 housed and 5 fed is too few and hungry, 8 and 8 is too few, 12 and 9 is
    // hungry, and 12 and 10 is ready.
    if (_houseInhabitants < required)
        hud->changeIco(_activeInhabitants < _houseInhabitants ? TOO_FEW_AND_HUNGRY : TOO_FEW);
    else
        hud->changeIco(_activeInhabitants < required ? HUNGRY : READY);
}

// Needs a current island and an inventory. An entry whose building cannot be put back is kept,
// since an entry is deleted just when a different object stands on its own square.
void Player::checkWorldMap() {
    const GameScene& island = *currentIsland();
    InventorBuffor& inventory = *SaveManager::inventor();
    for (const char* list : {"unique", "special", "residential"})
        for (const Xml& entry : inventory.objects().child(list).children()) {
            const GridPoint place = InventorBuffor::squareOf(entry);
            const GameObject* standing = island.getObject(place);
            if (!standing)
                putBack(island, entry.attr("id"), place);
            else if (standing->graphicsName() != entry.attr("id"))
                inventory.deleteEntry(entry);
        }
}

} // namespace game
