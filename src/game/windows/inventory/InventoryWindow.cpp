/*
 * Assembles the inventory from four tabs, each with a button and a bookmark at the same index in
 * two parallel lists. Selecting a tab shows its bookmark, hides the others and makes it the
 * current one, which paging then reads and changes. The frame must be built before a tab is
 * selected, because selection updates the arrows.
 */
#include "game/windows/inventory/InventoryWindow.h"

#include "game/core/Core.h"
#include "game/core/widgets/MarketButton.h"
#include "game/quests/tutorial/TutorialManager.h"
#include "game/windows/Layout.h"
#include "game/windows/inventory/InventoryBookmark.h"

namespace game {

InventoryWindow::InventoryWindow(int stageWidth, int stageHeight, std::string availableItem, int startBookmark)
    : ShelfWindow(stageWidth, stageHeight, std::move(availableItem)),
      _startBookmark(std::clamp(startBookmark, 0, TAB_COUNT - 1)) {}

void InventoryWindow::reopen(int tab) {
    if (InventoryWindow* old = GameManager::instance().inventory()) {
        // The old window is closed and taken out of the popup manager before its replacement is
        // queued.
        old->close();
        PopupManager::instance().remove(old);
    }
    queuePopup(make<InventoryWindow>(stage().stageWidth(), stage().stageHeight(), "", tab));
}

void InventoryWindow::setUp() {
    ShelfWindow::setUp();
    GameManager::instance().setInventory(this);
    buildFrame("i", "i_footer", "INVENTORY_FOOTER");
    // Every tab must exist before selectTab() runs, since it walks through all of them.
    for (int tab = 0; tab < TAB_COUNT; ++tab)
        addTab(tab);
    selectTab(_startBookmark);
}

void InventoryWindow::addTab(int tab) {
    const auto button =
        _content->add<MarketButton>(imageOf("i_bot_on", "gui"), imageOf("i_bot_off", "gui"),
                                    textOf(fmt::format("i_bookmark_{}", tab)), "INVENTORY_PAGE_NAME", 2);
    button->setXY(tabPosition(tab, TAB_COUNT));
    fitCaption(*button);
    wire(button, [this, tab] {
        if (!blockAll())
            selectTab(tab);
    });
    _tabButtons.push_back(button);

    _bookmarks.push_back(_content->add<InventoryBookmark>(this, tab));
    // The search needs the bookmark's tiles, so it follows the bookmark's creation. A hit also
    // sets that bookmark's page; if several tabs hold the item, the last one is opened.
    if (blockAll() && _bookmarks.back()->turnToItem(availableItem()))
        _startBookmark = tab;
}

void InventoryWindow::onDestroy() {
    GameManager::destroyVectors(_tabButtons, _bookmarks);
    ShelfWindow::onDestroy();
}

void InventoryWindow::selectTab(int tab) {
    for (int i = 0; i < TAB_COUNT; ++i) {
        i == tab ? _tabButtons[i]->press() : _tabButtons[i]->release();
        // Hiding resets a bookmark to page 0, while showing keeps its page. The page found for an
        // available item therefore survives the first selection.
        i == tab ? _bookmarks[i]->showItems() : _bookmarks[i]->hideItems();
    }
    _current = _bookmarks[tab];
    updateButtons();
}

ShelfWindow::Paging InventoryWindow::paging() const {
    return {_current->currentPage(), _current->maxPages()};
}

void InventoryWindow::turnToPage(int page) {
    _current->setCurrentPage(page);
    _current->showItems();
}

void InventoryWindow::activate() {
    ShelfWindow::activate();
    if (TutorialManager::atStep("cutTree", "inventor_window"))
        pointArrowAtCloseButton();
}

void InventoryWindow::keyboardBack() {
    // Going back counts as completing this tutorial step, so it is reported before the window
    // closes.
    TutorialManager::report("cutTree", "inventor_window");
    close();
}

} // namespace game
