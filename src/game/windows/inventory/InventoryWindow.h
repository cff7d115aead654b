#pragma once

#include "game/windows/ShelfWindow.h"

namespace game {

class InventoryBookmark;
class MarketButton;

/// What the player keeps in store, in four tabs: packs of food and energy, materials, tools, and one that is always
/// empty. It shows the state at the moment it was made, and is `GameManager::inventory()` while it lives.
class InventoryWindow : public ShelfWindow {
public:
    enum Tab { CONSUMABLES, RESOURCES, TOOLS, TAB_COUNT = 4 };

    /// With an available item the window is blocked, on the page that holds that item.
    InventoryWindow(int stageWidth, int stageHeight, std::string availableItem = {}, int startBookmark = 0);

    /// Queues a new window in place of any that exists, so that what was just bought is listed.
    static void reopen(int tab);

    int startBookmark() const { return _startBookmark; }
    InventoryBookmark* currentBookmark() const { return _current; }

    void activate() override;
    void keyboardBack() override;

protected:
    void setUp() override;
    void onDestroy() override;

private:
    Paging paging() const override;
    void turnToPage(int page) override;

    void addTab(int tab);
    void selectTab(int tab);

    int _startBookmark;
    std::vector<Ref<MarketButton>> _tabButtons;
    std::vector<Ref<InventoryBookmark>> _bookmarks;
    Weak<InventoryBookmark> _current;
};

} // namespace game
