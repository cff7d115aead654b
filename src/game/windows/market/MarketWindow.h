#pragma once

#include "game/windows/ShelfWindow.h"

namespace game {

class MarketBookmark;
class MarketButton;

/// The island's shop: a row of bookmarks, each listing the rows of one data file as tiles. It reopens where the player
/// left it. Open it through `GameManager::openMarket` or `openBlockedMarket`.
class MarketWindow : public ShelfWindow {
public:
    /// A place in the market.
    struct Place {
        int bookmark = 0;
        int subBookmark = 0;
        int page = 0;

        bool operator==(const Place&) const = default;
    };

    /// A level of the place that is -1 is the remembered one, unless a level above it has changed.
    MarketWindow(int stageWidth, int stageHeight, int startBookmark = -1, int startSubBookmark = -1, int startPage = -1,
                 std::string availableItem = {});

    /// Opens the market from any screen. A bought building needs the island on screen with no placement running, so
    /// that is seen to first.
    static void openAtHome(int bookmark, int subBookmark);

    /// A negative value counts as 0. It works in a blocked market too.
    void changeBookmark(int bookmark, int subBookmark, int page);
    /// Aims the tutorial's arrow at a tile of the shown list.
    void setArrowToItem(std::string_view id);

    /// False once an object has been bought for placing.
    bool isBuyAvailable() const { return _isBuyAvailable; }
    void setBuyAvailable(bool available) { _isBuyAvailable = available; }

    /// What the window shows once its lists are built.
    void setStartPlace(Place place) { _start = place; }
    int numBookmarks() const { return static_cast<int>(_bookmarks.size()); }
    /// Null until a bookmark is shown.
    MarketBookmark* activeBookmark() const { return _activeBookmark; }

    /// Whether the library that the buy window draws on has loaded.
    bool isLibraryReady() const { return _buyWindowLibrary->ready(); }

    void keyboardBack() override;

protected:
    void setUp() override;
    void onDestroy() override;

private:
    Paging paging() const override;
    void turnToPage(int page) override;
    void slideInFinished() override;

    void addBookmark(const Xml& element, int index, int count);
    void selectBookmark(int index);
    void onTopButton(int index);
    void onBookmarkLoaded();

    Place _start;
    bool _isBuyAvailable = true;
    int _bookmarksLoaded = 0;
    std::shared_ptr<LibraryLease> _buyWindowLibrary;
    std::vector<Ref<MarketButton>> _topButtons;
    std::vector<Ref<MarketBookmark>> _bookmarks;
    Weak<MarketBookmark> _activeBookmark;
};

} // namespace game
