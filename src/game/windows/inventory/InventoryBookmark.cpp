/*
 * Builds and manages the tiles of one inventory tab. The tab's id selects consumables, materials
 * or tools as the source, and another id leaves the list empty. The tiles stay in one list while
 * only those of the current page are children of this sprite. Each tile's id equals its index in
 * that list, which page lookup and removal depend on, so the list is renumbered after it is built
 * or shortened.
 */
#include "game/windows/inventory/InventoryBookmark.h"

#include "game/core/Constants.h"
#include "game/core/Core.h"
#include "game/player/Player.h"
#include "game/player/SaveManager.h"
#include "game/player/save/InventorBuffor.h"
#include "game/windows/PriceRules.h"
#include "game/windows/inventory/InventoryConsumableItem.h"
#include "game/windows/inventory/InventoryResourceItem.h"
#include "game/windows/inventory/InventoryToolItem.h"
#include "game/windows/inventory/InventoryWindow.h"

namespace game {

namespace {

constexpr Point GRID{90, 146};
constexpr Point CELL{InventoryItem::WIDTH + 3, InventoryItem::HEIGHT + 5};
constexpr int PAGE = ShelfWindow::ITEMS_PER_PAGE;

// Links a tile's name to the player's counter, through a pointer to member, and to the number that
// completes the name of its picture.
struct Material {
    const char* name;
    int PlayerValues::*count;
    int priceType;
};

constexpr Material MATERIALS[] = {
    {"i_wood", &PlayerValues::wood, Constants::MARKET_WOOD},
    {"i_wood_planks", &PlayerValues::woodPlanks, Constants::MARKET_WOOD_PLANK},
    {"i_stone", &PlayerValues::stone, Constants::MARKET_STONE},
    {"i_stone_blocks", &PlayerValues::stoneBlocks, Constants::MARKET_STONE_BLOCK},
    {"i_linen", &PlayerValues::linen, Constants::MARKET_LINEN},
    {"i_rope", &PlayerValues::rope, Constants::MARKET_ROPE},
    {"i_cloth", &PlayerValues::cloth, Constants::MARKET_CLOTH},
    {"i_canon", &PlayerValues::canon, Constants::MARKET_CANON},
    {"i_crystal", &PlayerValues::crystal, Constants::MARKET_CRYSTAL},
    {"i_metal", &PlayerValues::metal, Constants::MARKET_METAL},
};

} // namespace

InventoryBookmark::InventoryBookmark(InventoryWindow* window, int id) : _window(window), _id(id) {}

void InventoryBookmark::setUp() {
    if (_id == InventoryWindow::CONSUMABLES)
        addConsumables();
    else if (_id == InventoryWindow::RESOURCES)
        addResources();
    else if (_id == InventoryWindow::TOOLS)
        addTools();
    renumber();
}

void InventoryBookmark::onDestroy() {
    // Tiles of other pages are not children of this sprite, so they have to be reached through the
    // list.
    GameManager::destroyVectors(_items);
    Sprite::onDestroy();
}

void InventoryBookmark::addConsumables() {
    for (const Xml& record : SaveManager::inventor()->consumables().children("item"))
        _items.emplace_back(make<InventoryConsumableItem>(record, this));
    // The save is read in file order, so reversing puts its last record on the first page.
    std::ranges::reverse(_items);
}

void InventoryBookmark::addResources() {
    for (const Material& material : MATERIALS)
        if (const int count = currentPlayer()->values().*material.count; count > 0)
            _items.emplace_back(make<InventoryResourceItem>(material.name, count, material.priceType, this));
}

void InventoryBookmark::addTools() {
    for (const Xml& record : SaveManager::inventor()->items().descendants("item"))
        _items.emplace_back(make<InventoryToolItem>(record, this));
    std::ranges::reverse(_items);
}

void InventoryBookmark::renumber() {
    for (int i = 0; i < std::ssize(_items); ++i)
        _items[i]->setId(i);
}

int InventoryBookmark::maxPages() const {
    return ShelfWindow::lastPageOf(static_cast<int>(_items.size()));
}

bool InventoryBookmark::turnToItem(std::string_view itemName) {
    const auto found = std::ranges::find_if(_items, [&](const auto& item) { return item->itemName() == itemName; });
    if (found == _items.end())
        return false;
    // Integer division gives the page: the tile with id 9 is on page 1, as a page holds 8.
    _currentPage = (*found)->id() / PAGE;
    return true;
}

void InventoryBookmark::showItems() {
    removeChildren();
    // The second bound handles a short last page: with 10 tiles, page 1 shows only 8 and 9.
    for (int rank = 0; rank < PAGE && _currentPage * PAGE + rank < std::ssize(_items); ++rank) {
        InventoryItem* item = _items[_currentPage * PAGE + rank];
        const int row = rank / ShelfWindow::COLUMNS;
        // Rank 5 falls in column 1 of row 1, at x 90 + 231 = 321 and y 146 + 275 = 421.
        item->setXY(GRID + Point{rank % ShelfWindow::COLUMNS * CELL.x, row * CELL.y});
        addChild(item);
    }
}

void InventoryBookmark::hideItems() {
    removeChildren();
    _currentPage = 0;
}

void InventoryBookmark::updateItems() {
    // An updateItem() must not remove its tile, because erasing from the list would break this
    // loop.
    for (const auto& item : _items)
        item->updateItem();
    showItems();
}

// The id must be a valid index; it is not checked. The arrows are refreshed last because the page
// count may drop: going from 9 tiles to 8 leaves one page.
void InventoryBookmark::removeItem(int id) {
    _items[id]->destroy();
    _items.erase(_items.begin() + id);
    renumber();
    showItems();
    _window->updateButtons();
}

void InventoryBookmark::sellItem(std::string_view itemId, double vitality) {
    const Xml tool = dataFile("Items.xml").find("asset", "id", itemId);
    const Xml price = prices::row(tool.attr("price"));
    const int guineaValue = toInt(XMLContainer::instance().conversionsDictXML("1").value_or(0));
    // Guineas are converted so that both currencies add up in gold: 100 gold and 2 guineas at 50
    // each are worth 200. A tool with neither pays nothing.
    const int worth = price.intAttr("gold") + guineaValue * price.intAttr("money");
    if (worth == 0)
        return;
    const int whenNew = toInt(worth * Constants::PRICE_SELL_MULTIPLE);
    // Wear scales the resale value linearly. If a new tool would bring 100 gold, one with 30 of 40
    // vitality left brings 75.
    currentPlayer()->updateGold(toInt(whenNew * (vitality / tool.realAttr("vitality"))));
}

} // namespace game
