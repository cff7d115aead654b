/*
 * Loads the game's data files, keeps each document under its bare file name, builds lookup tables
 * for prices and conversion rates, and passes some of the documents on to the object classes. The
 * two files behind those tables are required, and without either the start is aborted. Any other
 * that fails is logged and kept as null, so users of a document must be ready for that. The
 * lookups find nothing before init has run.
 */
#include "game/core/data/XMLContainer.h"

#include "game/core/data/DataManager.h"
#include "game/objects/GameResource.h"
#include "game/objects/GameSpecialItem.h"
#include "game/objects/buildings/GameBuilding.h"
#include "game/objects/buildings/GameDecor.h"
#include "game/objects/harbour/GameShipyardObject.h"

namespace game {
namespace {

// `path` is relative to the XML folder and brings its own closing slash, as init joins the parts
// without adding one.
struct DataFolder {
    std::string_view path;
    std::vector<std::string> files;
};

// File names must differ across all folders, since a document is kept by its name alone and a
// second one would replace the first.
std::vector<DataFolder> dataFolders() {
    return {
        {"MarketManager/",
         {"Buildings.xml", "Decors.xml", "SpecialBuildings.xml", "Items.xml", "Cash.xml", "Consumables.xml",
          "market.xml", "Prices.xml"}},
        {"GameScene/",
         {"Awards.xml", "DropValues.xml", "objectsList.xml", "MapResources.xml", "SpecialItems.xml",
          "specialItemsList.xml"}},
        {"ScenesManager/",
         {"Islands.xml", "MiniGames.xml", "mapObjects.xml", "memoryGameSceneObjects.xml", "adventureSceneObjects.xml",
          "bookText.xml"}},
        {"PlayerManager/", {"Actions.xml", "Messages.xml", "levelUp.xml"}},
        {"QuestsManager/", {"Quests.xml", "Tasks.xml", "TutorialQuests.xml", "GroupTasks.xml"}},
        {"SpecialActions/", {"shipyardActions.xml", "specialActions.xml", "miniGameAction.xml"}},
        {"TutorialManager/", {"tutorial.xml"}},
        {"player/", {"actionAnimations.xml", "playerStats.xml"}},
        {"Menu/", {"News.xml", "Help.xml", "FAQ.xml"}},
        {"", {"Animations.xml", "SellConversion.xml", "worldMap.xml", "conversionKeys.xml", "share.xml"}},
    };
}

} // namespace

// A repeated call starts from an empty container, which also drops whatever setDictXml put in.
// After a false result the container is partly filled and the object classes have not been
// prepared.
bool XMLContainer::init() {
    *this = {};
    for (const auto& [folder, files] : dataFolders())
        for (const std::string& file : files) {
            const std::string path = DataManager::xmlDir().append(folder).append(file);
            // Stored even when null, so dictXmls answers the same for a failed file as for an
            // unknown key.
            _documents[file] = DataManager::loadXML(path);
            if (_documents[file])
                continue;
            if (file == "Prices.xml" || file == "SellConversion.xml") {
                app().abort(fmt::format("The installation is incomplete: {} is missing or damaged", path));
                // Leaving here keeps the tables and the object classes from being built on
                // incomplete data.
                return false;
            }
            log::fault("The data file {} is missing or damaged", file);
        }

    // If two rows share a name, the later one wins; the same goes for the conversion types below.
    for (const Xml& row : dictXmls("Prices.xml").children())
        _prices[row.attr("name")] = row;
    for (const Xml& row : dictXmls("SellConversion.xml").children())
        _conversions[row.attr("type")] = row.realAttr("gold");

    // Runs once all files have been tried. A document that failed to load is passed on as null.
    GameBuilding::prepareXML(dictXmls("Buildings.xml"));
    GameDecor::prepareXML(dictXmls("Decors.xml"));
    GameSpecialItem::prepareXML(dictXmls("SpecialItems.xml"));
    GameShipyardObject::prepareXML(dictXmls("SpecialBuildings.xml"));
    GameResource::prepareXML(dictXmls("MapResources.xml"));
    return true;
}

Xml XMLContainer::dictXmls(std::string_view key) const {
    const auto found = _documents.find(key);
    return found == _documents.end() ? Xml() : found->second;
}

void XMLContainer::setDictXml(const std::string& key, const Xml& document) {
    // Only the document is replaced. The price and conversion tables keep their old contents, and
    // prepareXML is not called again.
    _documents[key] = document;
}

Xml XMLContainer::pricesDictXML(std::string_view name) const {
    const auto found = _prices.find(name);
    return found == _prices.end() ? Xml() : found->second;
}

std::optional<double> XMLContainer::conversionsDictXML(std::string_view type) const {
    const auto found = _conversions.find(type);
    // An empty result sets an unknown type apart from a rate of 0.
    return found == _conversions.end() ? std::nullopt : std::optional(found->second);
}

} // namespace game
