#pragma once

#include "game/Prelude.h"

namespace game {

class InventoryItem;
class InventoryWindow;

/// One tab of the inventory. It makes its tiles once, shows them a page at a time, and prices worn tools.
class InventoryBookmark : public Sprite {
public:
    InventoryBookmark(InventoryWindow* window, int id);

    InventoryWindow* window() const { return _window; }
    const std::vector<Ref<InventoryItem>>& items() const { return _items; }

    void showItems();
    /// Shows nothing, and returns to the first page.
    void hideItems();
    /// Lets every tile refresh itself.
    void updateItems();
    /// Destroys the tile at that position and closes the gap. The page stays, even if it is now empty.
    void removeItem(int id);

    /// Pays half a tool's price in gold, less its wear.
    static void sellItem(std::string_view itemId, double vitality);

    int currentPage() const { return _currentPage; }
    void setCurrentPage(int page) { _currentPage = page; }
    /// The index of the last page.
    int maxPages() const;
    /// Goes to the page of the first tile of that name; false when there is none.
    bool turnToItem(std::string_view itemName);

protected:
    void setUp() override;
    void onDestroy() override;

private:
    void addConsumables();
    void addResources();
    void addTools();
    void renumber();

    Weak<InventoryWindow> _window;
    int _id;
    int _currentPage = 0;
    std::vector<Ref<InventoryItem>> _items;
};

} // namespace game
