/*
 * Runs the shop window from the place where it opens to the place it remembers. Setting up makes a
 * tab and a bookmark for each element of the data file, but the tiles are made only once the
 * window has slid in. Each bookmark reports when it is done, and the last report shows the
 * starting place. From then on tabs and page turns work through the active bookmark, which is null
 * until that moment. On destruction its position is stored for the next opening.
 */
#include "game/windows/market/MarketWindow.h"

#include "game/core/Constants.h"
#include "game/core/Core.h"
#include "game/core/GameEvent.h"
#include "game/core/widgets/MarketButton.h"
#include "game/hud/HUD.h"
#include "game/island/GameScene.h"
#include "game/quests/tutorial/TutorialEvent.h"
#include "game/quests/tutorial/TutorialManager.h"
#include "game/tooltips/ToolTipManager.h"
#include "game/tooltips/ToolTipNewBuilding.h"
#include "game/windows/Layout.h"
#include "game/windows/market/MarketBookmark.h"

namespace game {

namespace {

/// The library outlives the window by this long, in case the market is opened again.
constexpr double LIBRARY_LINGER_TIME = 1;

// Kept outside the window, so that the place outlasts it.
struct MarketMemory {
    MarketWindow::Place lastPlace;
};

// With {1, 2, 3} remembered, asking for bookmark 1 alone returns all of it, bookmark 2 alone gives
// {2, 0, 0}, sub-list 0 alone gives {1, 0, 0} and page 0 alone gives {1, 2, 0}.
MarketWindow::Place startingPlace(int bookmark, int subBookmark, int page) {
    MarketWindow::Place place = service<MarketMemory>().lastPlace;
    if (bookmark >= 0 && bookmark != place.bookmark)
        place = {bookmark, 0, 0};
    if (subBookmark >= 0 && subBookmark != place.subBookmark)
        place = {place.bookmark, subBookmark, 0};
    // The page comes last, because a change of either level above resets it to 0.
    if (page >= 0)
        place.page = page;
    return place;
}

} // namespace

MarketWindow::MarketWindow(int stageWidth, int stageHeight, int startBookmark, int startSubBookmark, int startPage,
                           std::string availableItem)
    : ShelfWindow(stageWidth, stageHeight, std::move(availableItem)),
      _start(startingPlace(startBookmark, startSubBookmark, startPage)),
      _buyWindowLibrary(std::make_shared<LibraryLease>()) {}

void MarketWindow::openAtHome(int bookmark, int subBookmark) {
    GameManager& manager = GameManager::instance();
    // The scene comes first, since the steps after it work on the current island and its HUD.
    if (manager.currentScene() != Constants::GAME_SCENE_ON)
        manager.addGameScene();
    if (auto* placement = as<ToolTipNewBuilding>(currentIsland()->toolTipManager()->toolTip()))
        placement->eventTapCancel();
    currentHud()->leaveEditor();
    manager.openMarket(bookmark, subBookmark);
}

void MarketWindow::setUp() {
    ShelfWindow::setUp();
    GameManager::instance().setMarket(this);
    buildFrame("m", "m_market", "MARKET_FOOTER");

    const auto elements = dataFile("market.xml").children("bookmark");
    // numBookmarks() grows with each pass and so serves as the index, while the full count is
    // needed to place the tabs.
    for (const Xml& element : elements)
        addBookmark(element, numBookmarks(), static_cast<int>(elements.size()));

    addListener(GameEvent::MARKET_DATA_LOADED, this, &MarketWindow::onBookmarkLoaded);
    // The library may arrive after the tiles are on show, so they are shown again. If no bookmark
    // is active yet, changeBookmark does it later.
    _buyWindowLibrary->load(this, "market", [this] {
        if (_activeBookmark)
            _activeBookmark->showItems();
    });
}

void MarketWindow::addBookmark(const Xml& element, int index, int count) {
    // In a blocked market no tab starts pressed; one is selected when the lists have loaded.
    const bool chosen = index == _start.bookmark && !blockAll();
    const auto button = _content->add<MarketButton>(imageOf("m_top_on", "gui"), imageOf("m_top_off", "gui"),
                                                    textOf(element.attr("name")), "MARKET_TOP", 2, chosen);
    button->setXY(tabPosition(index, count));
    fitCaption(*button);
    wire(button, [this, index] { onTopButton(index); });
    _topButtons.push_back(button);

    _bookmarks.push_back(_content->add<MarketBookmark>(this, index, element));
    _bookmarks.back()->setVisible(chosen);
}

void MarketWindow::onDestroy() {
    // Read before the bookmarks are destroyed below. A window closed before its lists were ready
    // leaves the remembered place untouched.
    if (_activeBookmark)
        service<MarketMemory>().lastPlace = {_activeBookmark->bookmarkId(), _activeBookmark->currentBookmark(),
                                             _activeBookmark->currentPage()};
    _isBuyAvailable = false;
    GameManager::destroyVectors(_bookmarks);
    // The timer belongs to the game manager because this window will be gone when it fires. The
    // captured pointer keeps the lease alive until then.
    after(&GameManager::instance(), LIBRARY_LINGER_TIME, [library = _buyWindowLibrary] { library->release(); });
    ShelfWindow::onDestroy();
}

// Waiting for the end of the slide keeps the making of tiles out of the animation.
void MarketWindow::slideInFinished() {
    ShelfWindow::slideInFinished();
    for (const auto& bookmark : _bookmarks)
        bookmark->loadData();
}

void MarketWindow::onBookmarkLoaded() {
    // Acts on the last report only: with five bookmarks the first four return here.
    if (++_bookmarksLoaded != numBookmarks())
        return;
    // The start is read only now, so setStartPlace has an effect up to this point.
    changeBookmark(_start.bookmark, _start.subBookmark, _start.page);
    if (auto* tutorial = TutorialManager::tm(); tutorial && blockAll())
        tutorial->dispatch(TutorialEvent::TUTORIAL_MARKET_LOADED);
}

// The index must be in range; changeBookmark clamps it beforehand.
void MarketWindow::selectBookmark(int index) {
    for (int i = 0; i < numBookmarks(); ++i) {
        i == index ? _topButtons[i]->press() : _topButtons[i]->release();
        _bookmarks[i]->setVisible(i == index);
    }
    _activeBookmark = _bookmarks[index];
}

void MarketWindow::changeBookmark(int bookmark, int subBookmark, int page) {
    // With no bookmarks the clamp below would have an upper bound of -1, under its lower one.
    if (_bookmarks.empty())
        return;
    selectBookmark(std::clamp(bookmark, 0, numBookmarks() - 1));
    // Choosing a list goes to its first page, so the wanted page has to be set afterwards.
    _activeBookmark->setCurrentBookmark(std::max(subBookmark, 0));
    turnToPage(std::max(page, 0));
    updateButtons();
}

// A tab returns to the sub-list last chosen there, but to its first page.
void MarketWindow::onTopButton(int index) {
    if (!blockAll())
        changeBookmark(index, _bookmarks[index]->currentBookmark(), 0);
}

ShelfWindow::Paging MarketWindow::paging() const {
    if (!_activeBookmark)
        return {};
    return {_activeBookmark->currentPage(), _activeBookmark->maxPages()};
}

// Needs an active bookmark. Setting the page does not redraw, hence the second call.
void MarketWindow::turnToPage(int page) {
    _activeBookmark->setCurrentPage(page);
    _activeBookmark->showItems();
}

void MarketWindow::setArrowToItem(std::string_view id) {
    pointArrowAt(_activeBookmark ? _activeBookmark->getItemCords(id) : Point());
}

void MarketWindow::keyboardBack() {
    if (!TutorialManager::atStep("hammer", "market_window_1") && !TutorialManager::atStep("hammer", "market_window_2"))
        close();
}

} // namespace game
