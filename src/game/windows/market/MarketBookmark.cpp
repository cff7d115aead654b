/*
 * Fills one market tab with the goods on sale and shows them a page at a time. List 0 holds every
 * tile, and the lists after it hold the same tiles sorted by the patterns of the tab's "page"
 * elements. loadData() creates the tiles and announces when it is done; setCurrentBookmark() then
 * picks a list and lays out its first page. A tile's content is created with a delay when it is
 * first announced as showing, not when the tile is made.
 */
#include "game/windows/market/MarketBookmark.h"

#include "game/core/Core.h"
#include "game/core/GameEvent.h"
#include "game/core/widgets/MarketButton.h"
#include "game/player/SaveManager.h"
#include "game/player/save/MarketBuffor.h"
#include "game/windows/Layout.h"
#include "game/windows/market/MarketItem.h"
#include "game/windows/market/MarketWindow.h"

#include <regex>

namespace game {

namespace {

constexpr Point GRID{90, 146};
constexpr Point CELL{MarketItem::WIDTH + 8, MarketItem::HEIGHT + 4};
constexpr Point SUB_BUTTONS{550, 668};
constexpr double SUB_BUTTON_STEP = 172;
constexpr double STAGING_STEP = 0.1;
constexpr int PAGE = ShelfWindow::ITEMS_PER_PAGE;

/// Upgrades are never sold, nor is a unique building of a kind that stands on the island.
bool isOnSale(const Xml& row) {
    // Without a subtype, the first two characters of the id stand for the kind: "ab12" is looked
    // up as "ab".
    const std::string kind = row.attr("subType").empty() ? row.attr("id").substr(0, 2) : row.attr("subType");
    return row.intAttr("unlockFlag") == 0 && !SaveManager::market()->getAquired(kind);
}

/// Later patterns are the narrower ones, so the last that is found wins. 0 stands for none.
int subListOf(const std::string& id, const std::vector<std::regex>& patterns) {
    int list = static_cast<int>(patterns.size());
    // List numbers are one higher than pattern indexes. If the first and third of three patterns
    // match, the result is 3. A match anywhere in the id is enough.
    while (list > 0 && !std::regex_search(id, patterns[list - 1]))
        --list;
    return list;
}

Point placeOnPage(int position) {
    // The position counts through the whole list, so it is first reduced to a place on its page:
    // 13 becomes rank 5, in column 1 of row 1.
    const int rank = position % PAGE;
    const int row = rank / ShelfWindow::COLUMNS;
    return GRID + Point{rank % ShelfWindow::COLUMNS * CELL.x, row * CELL.y};
}

} // namespace

// The extra list is number 0, for all tiles, so the element's pages are numbered from 1 in file
// order.
MarketBookmark::MarketBookmark(MarketWindow* market, int bookmarkId, Xml element)
    : _market(market), _bookmarkId(bookmarkId), _element(std::move(element)),
      _lists(_element.children("page").size() + 1), _grid(add<Sprite>()) {}

void MarketBookmark::setUp() {
    const auto pages = _element.children("page");
    if (!pages.empty())
        addSubButton(0, "m_bookmark_all");
    // The button count is the next list number, because the "all" button has already taken 0. A
    // tab without pages gets no buttons.
    for (const Xml& page : pages)
        addSubButton(static_cast<int>(_subButtons.size()), page.attr("name"));
}

void MarketBookmark::addSubButton(int list, std::string_view labelId) {
    const auto button = add<MarketButton>(imageOf("m_bot_on", "gui"), imageOf("m_bot_off", "gui"), textOf(labelId),
                                          "MARKET_BOT", 5, list == 0);
    const double middle = static_cast<double>(_lists.size() - 1) / 2;
    // The row is centred: with three pages there are four buttons, and the first stands at 550 -
    // 1.5 * 172 = 292.
    button->setXY(SUB_BUTTONS + Point{(list - middle) * SUB_BUTTON_STEP, 0});
    fitCaption(*button);
    _market->wire(button, [this, list] {
        if (_market->blockAll())
            return;
        setCurrentBookmark(list);
        _market->updateButtons();
    });
    _subButtons.push_back(button);
}

void MarketBookmark::onDestroy() {
    // The first list alone is enough, as the others refer to the same tiles.
    GameManager::destroyVectors(_subButtons, _lists.front());
    Sprite::onDestroy();
}

void MarketBookmark::loadData() {
    std::vector<std::regex> patterns;
    for (const Xml& page : _element.children("page"))
        patterns.emplace_back(page.attr("type"));

    auto& all = _lists.front();
    for (const Xml& row : dataFile(_element.attr("xmlName")).children()) {
        if (!isOnSale(row))
            continue;
        // The tile's number is its index in the full list, so it must be taken before the tile is
        // appended.
        const auto tile = make<MarketItem>(static_cast<int>(all.size()), row, _market.get());
        // The listener has to be in place before showItems() can send this event.
        tile->addListener(GameEvent::MARKET_ITEM_CONTENT_SHOWING, this, &MarketBookmark::scheduleContent);
        all.push_back(tile);
        if (const int list = subListOf(tile->icoName(), patterns); list > 0)
            addToSubList(*tile, list);
    }
    // Sent only after all lists are filled and a start place, if found, is set.
    _market->dispatch(GameEvent::MARKET_DATA_LOADED);
}

void MarketBookmark::addToSubList(MarketItem& tile, int list) {
    tile.itemBookmark = list;
    // The page is worked out before the tile is appended: with 8 tiles already in the list, this
    // one goes to page 1.
    tile.itemPage = static_cast<int>(_lists[list].size()) / PAGE;
    _lists[list].emplace_back(&tile);
    if (tile.icoName() == _market->availableItem())
        _market->setStartPlace({_bookmarkId, list, tile.itemPage});
}

void MarketBookmark::setCurrentBookmark(int list) {
    // An unknown list number is ignored and the current view stays as it is.
    if (list < 0 || list >= std::ssize(_lists))
        return;
    _currentBookmark = list;
    for (int i = 0; i < std::ssize(_subButtons); ++i)
        i == list ? _subButtons[i]->press() : _subButtons[i]->release();
    _currentPage = 0;
    showItems();
}

int MarketBookmark::maxPages() const {
    return ShelfWindow::lastPageOf(numItems());
}

void MarketBookmark::showItems() {
    _grid->removeChildren();
    // The count restarts with each layout, so the delays of a new page begin again from the
    // shortest.
    _tilesScheduled = 0;
    for (int i = _currentPage * PAGE; i < std::min((_currentPage + 1) * PAGE, numItems()); ++i) {
        MarketItem* tile = items()[i];
        tile->setXY(placeOnPage(i));
        _grid->addChild(tile);
        // Until the library is ready the tiles are placed without their content being requested.
        if (_market->isLibraryReady())
            tile->dispatch(GameEvent::MARKET_ITEM_CONTENT_SHOWING);
    }
}

void MarketBookmark::scheduleContent(Event& showing) {
    auto* tile = as<MarketItem>(showing.target());
    // Dropping the listener makes this happen once per tile, so paging back does not create the
    // content again.
    tile->removeListeners(this);
    // The tiles fill in one after another: the first after 0.2 seconds, the second after 0.3, the
    // eighth after 0.9.
    after(tile, STAGING_STEP * (1 + ++_tilesScheduled), [tile] {
        tile->createContent();
        tile->createContentIcon();
    });
}

// Gives the centre of the tile's place on its own page, even if another page is on screen. An id
// that is not listed gives a default point.
Point MarketBookmark::getItemCords(std::string_view id) const {
    for (int i = 0; i < numItems(); ++i)
        if (items()[i]->icoName() == id)
            return placeOnPage(i) + Point{MarketItem::WIDTH / 2, MarketItem::HEIGHT / 2};
    return {};
}

} // namespace game
