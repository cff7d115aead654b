/*
 * Keeps one profile's map and puts it in the registry under the name the island reads. A new map
 * is copied from the starting rows, while a loaded one takes the registry's entry as it is. Both
 * kinds are judged by findFlaw: a flaw makes a loaded document unsound, but in a newly created one
 * it aborts the program.
 */
#include "game/player/save/WorldMapBuffor.h"

#include "game/core/Constants.h"
#include "game/core/data/XMLContainer.h"

namespace game {

namespace {

/// The registry's entry as it was read at the start, before any profile's map took its place. It is never edited.
struct StartingMap {
    Xml rows = XMLContainer::instance().dictXmls(WorldMapBuffor::FILE_NAME);
};

struct WorldMapParser : Writable {
    void prepareSourceXML(const Xml& root) override {
        // Copies are needed because the island edits the registered map in place, which would
        // otherwise spoil the starting rows for the next new profile.
        for (const Xml& row : _startingMap.children())
            root.append(row.copy());
        loadToGame(root);
    }

    void loadToGame(const Xml& root) override { XMLContainer::instance().setDictXml(WorldMapBuffor::FILE_NAME, root); }

private:
    Xml _startingMap = service<StartingMap>().rows;
};

std::map<std::string, std::string> typesByName() {
    std::map<std::string, std::string> types;
    // When a name occurs twice, emplace keeps the type of its first row.
    for (const Xml& row : XMLContainer::instance().dictXmls("objectsList.xml").children())
        types.emplace(row.attr("name"), row.attr("type"));
    return types;
}

} // namespace

WorldMapBuffor::WorldMapBuffor(std::string folder) : SaveBuffor(std::move(folder), FILE_NAME, "data") {
    addParser<WorldMapParser>();
}

void WorldMapBuffor::create() {
    SaveBuffor::create();
    // A new map holds just the starting rows, so a flaw here lies in the game's own data and there
    // is no better map to fall back on.
    if (const std::string flaw = findFlaw(sourceXML()); !flaw.empty())
        app().abort(fmt::format("The starting map (xml/{}) cannot be used: {}.", FILE_NAME, flaw));
}

bool WorldMapBuffor::isSound(const Xml& document) const {
    return findFlaw(document).empty();
}

std::string WorldMapBuffor::findFlaw(const Xml& map) {
    constexpr int ROWS = Constants::SCENE_SIZE_I * Constants::SCENE_SIZE_J;
    if (map.childCount() != ROWS)
        return fmt::format("it has {} squares instead of {}", map.childCount(), ROWS);

    std::map<std::string, std::string> types = typesByName();
    int index = 0;
    int shipyards = 0;
    int ships = 0;
    for (const Xml& row : map.children()) {
        // Rows run through j first and then i. With a SCENE_SIZE_J of 10, for example, row 23 must
        // hold i = 2 and j = 3.
        if (row.intAttr("i") != index / Constants::SCENE_SIZE_J || row.intAttr("j") != index % Constants::SCENE_SIZE_J)
            return fmt::format("square {} is out of order", index);
        // Looking up a name that is not in the list adds it with an empty type, which cannot
        // match, so an unknown ground is reported here.
        if (types[row.attr("bkg")] != Constants::SURFACE)
            return fmt::format("square {} has the unknown ground \"{}\"", index, row.attr("bkg"));
        const std::string& type = types[row.attr("fg")];
        // Each comparison adds 1 or 0. A foreground of another type is not counted and is no flaw.
        shipyards += type == Constants::SHIPYARD;
        ships += type == Constants::SHIPYARD_SHIP || type == Constants::SHIPYARD_SHIP_CS;
        ++index;
    }
    if (shipyards != 1 || ships != 1)
        return fmt::format("it has {} shipyards and {} ships instead of one each", shipyards, ships);
    return "";
}

} // namespace game
