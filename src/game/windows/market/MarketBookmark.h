#pragma once

#include "game/Prelude.h"

namespace game {

class MarketButton;
class MarketItem;
class MarketWindow;

/// One top bookmark of the market: the tiles of one data file, in a list of all and in sub-lists by id pattern, shown a
/// page at a time. A tile draws itself the first time it is shown, one after another.
class MarketBookmark : public Sprite {
public:
    MarketBookmark(MarketWindow* market, int bookmarkId, Xml element);

    /// Makes the tiles, then raises `GameEvent::MARKET_DATA_LOADED` on the market.
    void loadData();
    void showItems();

    int bookmarkId() const { return _bookmarkId; }
    /// The shown list, 0 being that of all tiles. Choosing one shows its first page; one that does not exist is
    /// ignored.
    int currentBookmark() const { return _currentBookmark; }
    void setCurrentBookmark(int list);
    /// Writing does not redraw.
    int currentPage() const { return _currentPage; }
    void setCurrentPage(int page) { _currentPage = page; }
    /// The index of the last page of the shown list.
    int maxPages() const;
    int numItems() const { return static_cast<int>(items().size()); }

    /// The tiles of the shown list.
    const std::vector<Ref<MarketItem>>& items() const { return _lists[_currentBookmark]; }
    /// The centre of a tile of the shown list; the origin when there is none.
    Point getItemCords(std::string_view id) const;

protected:
    void setUp() override;
    void onDestroy() override;

private:
    void addSubButton(int list, std::string_view labelId);
    void addToSubList(MarketItem& tile, int list);
    void scheduleContent(Event& showing);

    Weak<MarketWindow> _market;
    int _bookmarkId;
    Xml _element;
    std::vector<std::vector<Ref<MarketItem>>> _lists;
    std::vector<Ref<MarketButton>> _subButtons;
    Ref<Sprite> _grid;
    int _currentBookmark = 0;
    int _currentPage = 0;
    int _tilesScheduled = 0;
};

} // namespace game
