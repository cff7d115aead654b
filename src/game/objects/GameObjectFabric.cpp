/*
 * Turns a name, picture offset, type code and ground type into an object of the matching class.
 * produceGameObject bundles the values in a Row and tests the type codes in turn; ordinary and
 * special buildings are first looked up by name in a shared registry, and a code that no test
 * matches gives a plain GameObject. init fills that registry and must run before buildings are
 * made, or the named ones come out as GameBuilding. copyGameObject sends a prototype's values down
 * the same path, so a copied resource, for example, draws its own units.
 */
#include "game/objects/GameObjectFabric.h"

#include "game/core/Constants.h"
#include "game/objects/GameControlObject.h"
#include "game/objects/GameSpecialItem.h"
#include "game/objects/GameTowerObject.h"
#include "game/objects/TutorialResource.h"
#include "game/objects/buildings/GameCityhallBuilding.h"
#include "game/objects/buildings/GameDecor.h"
#include "game/objects/buildings/GameMiniGameBuilding.h"
#include "game/objects/buildings/GamePlayerBuilding.h"
#include "game/objects/buildings/GameSecondTavernBuilding.h"
#include "game/objects/buildings/GameTavernBuilding.h"
#include "game/objects/harbour/GameShipObject.h"
#include "game/objects/harbour/GameShipyardObject.h"

namespace game {

namespace {

/// Player houses above this number stand on the larger kind of site; the other unique buildings ignore theirs.
constexpr int PLAYER_HOUSE_SITE = 2;
constexpr int UNIQUE_SITE = 3;

/// The values that every object is made from.
struct Row {
    // The strings are references, so a Row must not outlive the arguments it was built from. It is
    // used only within one produceGameObject call.
    const std::string& name;
    int x;
    int y;
    const std::string& type;
    const std::string& groundType;

    template <class T, class... More>
    Ref<T> produce(const More&... more) const {
        // The five common values go first, so a class made this way needs a constructor that
        // begins with them; extra arguments follow in the order given.
        return make<T>(name, x, y, type, groundType, more...);
    }

    Xml building() const { return GameBuilding::typeXML().find("asset", "id", name); }
};

// Takes nothing but the row, so that its instances fit the function pointers in Registry.
template <class T>
Ref<GameObject> produceBuilding(const Row& row) {
    const Xml building = row.building();
    return row.produce<T>(building.intAttr("inhabitants"), building.intAttr("starwingTimer"));
}

// The site number and further arguments do not fit the registry's pointer type, so these producers
// are called directly from the type tests.
template <class T, class... More>
Ref<GameObject> produceUnique(const Row& row, int site, const More&... more) {
    const Xml building = row.building();
    return row.produce<T>(building.intAttr("starwingTimer"), building.attr("award"), site,
                          building.intAttr("inhabitants"), more...);
}

/// The buildings that have a class of their own, by name.
struct Registry {
    std::map<std::string, Ref<GameObject> (*)(const Row&)> producers;
};

} // namespace

void GameObjectFabric::init() {
    // Assigns the whole map, so a second call replaces the entries instead of adding to them.
    // Another building with its own class needs just an entry here, as long as its constructor
    // takes what produceBuilding passes.
    service<Registry>().producers = {{"sb2_2_3x3", produceBuilding<GameTavernBuilding>},
                                     {"sb2_3_3x3", produceBuilding<GameSecondTavernBuilding>}};
}

Ref<GameObject> GameObjectFabric::produceGameObject(const std::string& name, int x, int y, const std::string& type,
                                                    const std::string& groundType, bool tutorial) {
    using namespace Constants;
    const Row row{name, x, y, type, groundType};

    // The explicit Ref<GameResource> gives both arms of the conditional the same type.
    if (type == TREES || type == STONES || type == PLANTS)
        return tutorial ? Ref<GameResource>(row.produce<TutorialResource>()) : row.produce<GameResource>();
    if (type == BUILDINGS || type == SPECIAL_BUILDINGS) {
        const auto& producers = service<Registry>().producers;
        const auto own = producers.find(name);
        // "sb2_2_3x3" finds the tavern's producer, while a name that is not registered falls back
        // to the common building class.
        return own != producers.end() ? own->second(row) : produceBuilding<GameBuilding>(row);
    }
    if (type == DECORATIONS || type == ANIMATED_DECORATIONS || type == ROADS)
        return row.produce<GameDecor>();
    if (type == SPECIAL_ITEMS) {
        const auto item = row.produce<GameSpecialItem>();
        // The constructor does not receive the icon, awards group and message. Without this call
        // the item would also stay unfixed, and objectAction would ignore it.
        item->setDetails(name);
        return item;
    }
    if (type == SHIPYARD)
        return row.produce<GameShipyardObject>(GameShipObject::typeXML());
    if (type == SHIPYARD_SHIP || type == SHIPYARD_SHIP_CS)
        return row.produce<GameShipObject>();
    if (type == PLAYER_BUILDING)
        return produceUnique<GamePlayerBuilding>(row, PLAYER_HOUSE_SITE);
    if (type == CITYHALL_BUILDING)
        return produceUnique<GameCityhallBuilding>(row, UNIQUE_SITE);
    if (type == MINIGAME_BUILDINGS)
        return produceUnique<GameMiniGameBuilding>(row, UNIQUE_SITE, row.building().attr("subType"));
    if (type == CONTROL_OBJECT)
        return row.produce<GameControlObject>();
    if (type == TOWER_OBJECT)
        return row.produce<GameTowerObject>();
    // Copies of big stones end here too: GameResource has changed their type to BIG_STONES, which
    // no test above names, so the copy is an object without units.
    return row.produce<GameObject>();
}

Ref<GameObject> GameObjectFabric::copyGameObject(const GameObject* prototype, bool tutorial) {
    if (!prototype)
        return nullptr;
    return produceGameObject(prototype->objectName(), prototype->xPos(), prototype->yPos(), prototype->type(),
                             prototype->groundType(), tutorial);
}

} // namespace game
