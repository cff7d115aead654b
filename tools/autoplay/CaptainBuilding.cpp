/*
 * Turns the wish for a building, decoration or ship into the next step towards it: clearing the
 * plot, placing, feeding, hammering or earning what is lacking. Building walks down the chain of
 * upgrades until it meets something that stands or something to buy. Prices go through
 * whenAffordable() even when the level or a running order bars the step, so the cost stays
 * reserved meanwhile. The shipyard shares the upgrade path with the buildings, but launches a ship
 * first whenever one is available.
 */
#include "autoplay/Captain.h"

#include "game/core/Shortcuts.h"
#include "game/island/GameScene.h"
#include "game/objects/Catalogue.h"
#include "game/objects/buildings/GameBuilding.h"
#include "game/objects/countdowns/FeedingAction.h"
#include "game/objects/countdowns/WorkAction.h"
#include "game/objects/harbour/GameShipyardObject.h"
#include "game/objects/views/GameObjectSprite.h"
#include "game/player/Player.h"

namespace game::autoplay {

GameShipyardObject& Captain::shipyard() {
    return *as<GameShipyardObject>(currentIsland()->shipyardObject()->gameObject());
}

// A site of the same id is already on its way, and doChores() hammers it. If A grows into B and B
// into C, a call for C with neither A nor B standing calls itself for B, then for A, and buys A.
bool Captain::raise(const std::string& id) {
    for (const GameConstructionObject* site : _survey.all<GameConstructionObject>())
        if (site->isConstructionSite() && site->objectName() == id)
            return false;
    const Xml row = marketRowOf(id);
    if (const Xml lower = row.parent().find("asset", "upgradeId", id)) {
        GameConstructionObject* building = _survey.building(lower.attr("id"));
        return building ? upgrade(*building) : raise(lower.attr("id"));
    }

    const bool allowed = currentPlayer()->checkLevelRequirements(row.intAttr("level"));
    const auto build = [&] {
        const GameObject& prototype = *currentIsland()->findObject(id);
        const GridPoint plot = _survey.plotFor(prototype);
        // Growth is cut one piece per move, and the building is placed by a later captain, once
        // the plot is clear.
        if (GameResource* growth = Survey::growthOn(plot, prototype))
            return cut(growth);
        _hands.build(id, plot);
        return true;
    };
    return whenAffordable(Catalogue::price(row.attr("price")), [&] { return allowed && hasEnergy() && build(); }) ||
           (!allowed && obtain(Constants::DROP_EXPERIENCE, 1));
}

bool Captain::upgrade(GameConstructionObject& building) {
    if (&building == &shipyard() && shipyard().isActionAvailable())
        return launchNextShip();
    const auto* workshop = as<GameBuilding>(&building);
    // This stays null for what is neither workshop nor shipyard, so such a building never counts
    // as busy.
    const WorkAction* order = workshop                   ? workshop->workAction()
                              : &building == &shipyard() ? shipyard().workAction()
                                                         : nullptr;
    const bool busy = order && order->status() != Constants::WS_NOT_WORKING;
    const bool allowed = currentPlayer()->checkLevelRequirements(building.getLevel());

    const auto start = [&] {
        // A hungry building's tooltip offers nothing but a meal.
        if (workshop && workshop->feedAction()->isHungry())
            return feed(building);
        return withTool(Constants::ITEM_HAMMER, [&] { return goTo(building, [&] { _hands.upgrade(building); }); });
    };
    return whenAffordable(upgradePriceOf(building), [&] { return allowed && !busy && start(); }) ||
           (!allowed && obtain(Constants::DROP_EXPERIENCE, 1));
}

bool Captain::raiseBest(const char* attribute, bool housesOnly) {
    Xml best;
    for (const char* file : {"Buildings.xml", "Decors.xml"})
        for (const Xml& row : dataFile(file).children()) {
            const std::string id = row.attr("id");
            const bool isHouse = id.starts_with("b") && !id.starts_with("bp");
            // The comparison is strict, so the first of equal rows wins, and Buildings.xml goes
            // before Decors.xml.
            if ((isHouse || (!housesOnly && isDecoration(id))) && row.intAttr("level") < currentPlayer()->level() &&
                row.intAttr(attribute) > best.intAttr(attribute))
                best = row;
        }
    return best && raise(best.attr("id"));
}

Price Captain::priceOfNextShip() {
    return Catalogue::price(shipyard().shipyardXML().child("ship").attr("price"));
}

// This and upgrade() cannot call each other for ever: upgrade() comes here only while an action is
// available, and this goes there only while none is. While the yard is at work, the wait is used
// for houses if the crew is short, say 8 inhabitants where 10 are required.
bool Captain::launchNextShip() {
    if (shipyard().workAction()->status() != Constants::WS_NOT_WORKING)
        return currentPlayer()->houseInhabitants() < shipyard().shipyardXML().intAttr("requiredCrew") &&
               raiseBest("inhabitants", true);
    if (!shipyard().isActionAvailable())
        return upgrade(shipyard());
    return whenAffordable(priceOfNextShip(), [&] {
        _hands.orderShip();
        return true;
    });
}

} // namespace game::autoplay
