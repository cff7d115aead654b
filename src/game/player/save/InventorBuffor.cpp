/*
 * Creates, checks and edits the inventory document, which holds objects, tools, decorations and
 * consumables in that order. Each of the four parsers lays out one section, and the edits then
 * work directly on the XML, so stored counts have to change together with the entries. Tools also
 * live in the player's active slots: loading fills these from the entries marked as in use, and
 * adding the first tool of a list fills its slot at once.
 */
#include "game/player/save/InventorBuffor.h"

#include "game/core/Constants.h"
#include "game/core/GameManager.h"
#include "game/core/text/LyricsManager.h"
#include "game/objects/figures/PlayerObject.h"
#include "game/player/Player.h"
#include "game/quests/TaskEvents.h"

namespace game {

namespace {

// The order has to match the parsers that the constructor adds, because sections and parsers are
// paired by position.
constexpr std::array<std::string_view, 4> SECTIONS{"objects", "items", "decors", "consumables"};
// The position of the first three names is the flag that addBuilding stores, so reordering them
// would send new entries to the wrong list.
constexpr std::array<std::string_view, 4> OBJECT_LISTS{"residential", "special", "shipyardObjects", "unique"};
/// In the order of the player's slots.
constexpr std::array<std::string_view, 5> TOOL_LISTS{"axes", "pickaxes", "machetes", "hammers", "rods"};

bool isCounted(const Xml& objectList) {
    return objectList.name() != "shipyardObjects";
}

std::optional<int> slotOf(std::string_view id) {
    // The first marker found in the id decides. The numbers are positions in TOOL_LISTS, so a
    // hammer goes to 3, "hammers".
    constexpr std::array<std::pair<std::string_view, int>, 5> MARKERS{{{Constants::ITEM_HAMMER, 3},
                                                                       {Constants::ITEM_MACHETE, 2},
                                                                       {Constants::ITEM_AXE, 0},
                                                                       {Constants::ITEM_PICKAXE, 1},
                                                                       {Constants::ITEM_ROD, 4}}};
    for (const auto& [marker, slot] : MARKERS)
        if (contains(id, marker))
            return slot;
    return std::nullopt;
}

Xml appendEntry(const Xml& list, std::string_view element, std::string_view id, GridPoint square) {
    return list.append(element).set("id", id).set("i", square.i).set("j", square.j);
}

struct InventorObjectsParser : Writable {
    void prepareSourceXML(const Xml& root) override {
        const Xml section = root.append("objects");
        for (const std::string_view name : OBJECT_LISTS)
            if (const Xml list = section.append(name); isCounted(list))
                list.set("amount", 0);
    }
};

struct InventorItemsParser : Writable {
    void prepareSourceXML(const Xml& root) override {
        const Xml section = root.append("items");
        for (const std::string_view name : TOOL_LISTS)
            section.append(name).set("amount", 0);
    }

    void loadToGame(const Xml& section) override {
        Player::ToolSlots& slots = GameManager::instance().player()->activeItems();
        // The slot number is also the position of the tool list. A list without a tool in use
        // leaves its slot as it was.
        for (int slot = 0; slot < Constants::ITEMS_QUANTITY; ++slot)
            if (const Xml tool = section.child(slot).find("item", "inUse", "true"))
                slots[slot] = ActiveItem::of(tool);
    }
};

struct InventorDecorsParser : Writable {
    void prepareSourceXML(const Xml& root) override { root.append("decors"); }
};

struct InventorConsumablesParser : Writable {
    void prepareSourceXML(const Xml& root) override { root.append("consumables"); }
};

} // namespace

InventorBuffor::InventorBuffor(std::string folder) : SaveBuffor(std::move(folder), FILE_NAME, "inventor") {
    addParser<InventorObjectsParser>();
    addParser<InventorItemsParser>();
    addParser<InventorDecorsParser>();
    addParser<InventorConsumablesParser>();
}

bool InventorBuffor::isSound(const Xml& document) const {
    return beginsWith(document, SECTIONS) && beginsWith(document.child("objects"), OBJECT_LISTS) &&
           beginsWith(document.child("items"), TOOL_LISTS);
}

void InventorBuffor::addBuilding(std::string_view name, GridPoint square, bool special, bool shipObject) {
    // The old entry goes first, whichever of the object lists it is in, so that a square does not
    // end up with two buildings.
    deleteBuilding(square);
    // The ship flag matters only together with the special one: special alone gives 1, both give
    // 2, and a ship object that is not special still gives 0.
    const int flag = !special ? 0 : shipObject ? 2 : 1;
    const Xml list = objects().child(OBJECT_LISTS[flag]);
    if (isCounted(list))
        addTo(list, "amount", 1);
    appendEntry(list, "item", name, square).set("flag", flag);
}

void InventorBuffor::addGameUniqueBuilding(std::string_view name, GridPoint square) {
    deleteBuilding(square);
    const Xml list = objects().child("unique");
    addTo(list, "amount", 1);
    appendEntry(list, "building", name, square);
}

bool InventorBuffor::deleteBuilding(GridPoint square) {
    for (const Xml& list : objects().children())
        for (const Xml& entry : list.children())
            if (squareOf(entry) == square) {
                deleteEntry(entry);
                return true;
            }
    return false;
}

void InventorBuffor::deleteEntry(const Xml& entry) {
    // The count is lowered first, while the entry still has a parent to ask for.
    if (isCounted(entry.parent()))
        addTo(entry.parent(), "amount", -1);
    entry.remove();
}

void InventorBuffor::addDecor(std::string_view name, GridPoint square) {
    appendEntry(sourceXML().child("decors"), "item", name, square);
}

std::vector<Xml> InventorBuffor::searchObjects(std::string_view name, int limit) const {
    std::vector<Xml> found = objects().descendants("item");
    std::erase_if(found, [&](const Xml& entry) { return entry.attr("id") != name; });
    if (limit >= 0 && limit < std::ssize(found))
        found.resize(limit);
    return found;
}

int InventorBuffor::getAmountByName(std::string_view id, std::string_view element) const {
    // Entries are counted, not their contents, so a pack of ten is one. The search covers the
    // whole document, tools included.
    const auto hasId = [&](const Xml& entry) { return entry.attr("id") == id; };
    return static_cast<int>(std::ranges::count_if(sourceXML().descendants(element), hasId));
}

void InventorBuffor::addConsumable(std::string_view id, int quantity, std::string_view kind) {
    // On the pack, "amount" is how much it holds; on the list, renumber sets it to the number of
    // packs.
    consumables().append("item").set("id", id).set("amount", quantity).set("type", kind);
    renumber(consumables());
}

void InventorBuffor::deleteConsumable(int nr) {
    if (const Xml pack = consumables().find("item", "nr", std::to_string(nr))) {
        pack.remove();
        // Numbers close up after a removal: of packs 1, 2 and 3, deleting 2 turns 3 into 2, so a
        // number kept from before may now mean another pack.
        renumber(consumables());
    }
}

void InventorBuffor::addItem(const Xml& row) {
    const std::string id = row.attr("id");
    // An id without a known marker falls into slot 0, among the axes.
    const int slot = slotOf(id).value_or(0);
    const Xml list = items().child(slot);
    // Has to be read before the append, which would make the count at least 1.
    const bool first = list.childCount() == 0;
    const Xml tool = list.append("item");
    tool.set("id", id).set("vitality", row.attr("vitality")).set("dmg", row.attr("dmg"));
    tool.set("inUse", first ? "true" : "false");
    renumber(list);

    Player& player = *GameManager::instance().player();
    if (first)
        player.activeItems()[slot] = ActiveItem::of(tool);
    if (PlayerObject* avatar = player.playerObject())
        avatar->addFloatingText("+1 " + LyricsManager::getDescription(id));
    // Last, because a quest that this completes may award the next tool.
    inform(1, id, {TaskEvents::ITEMS_EVENT});
}

Xml InventorBuffor::searchItem(std::string_view id) const {
    return items().findDescendant("item", "id", id).parent();
}

int InventorBuffor::getItemsQuantity(std::string_view idPart) const {
    // The kind picks one list, and the full text then narrows it. Text without a marker gives 0,
    // even if some ids contain it.
    const std::optional<int> slot = slotOf(idPart);
    if (!slot)
        return 0;
    const auto matches = [&](const Xml& tool) { return contains(tool.attr("id"), idPart); };
    return static_cast<int>(std::ranges::count_if(items().child(*slot).children(), matches));
}

void InventorBuffor::renumber(const Xml& list) {
    int count = 0;
    for (const Xml& entry : list.children())
        entry.set("nr", ++count);
    list.set("amount", count);
}

} // namespace game
