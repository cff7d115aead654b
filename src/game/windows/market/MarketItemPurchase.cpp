/*
 * Carries out what a tap on a tile leads to. Free tiles and currency packs act at once, while
 * others open the buy window, which calls buyItem in its turn. That method is the common gate: it
 * checks the market and the player's means, then takes one path by the lock and the id. Paths that
 * settle in game resources charge the player before they grant anything, while placing passes the
 * price on with the object.
 */
#include "game/windows/market/MarketItem.h"

#include "game/core/Core.h"
#include "game/island/GameScene.h"
#include "game/island/IsometricSquare.h"
#include "game/player/Player.h"
#include "game/player/SaveManager.h"
#include "game/player/save/InventorBuffor.h"
#include "game/player/save/MarketBuffor.h"
#include "game/quests/tutorial/TutorialManager.h"
#include "game/windows/PriceRules.h"
#include "game/windows/Store.h"
#include "game/windows/inventory/InventoryWindow.h"
#include "game/windows/market/MarketBuyWindow.h"
#include "game/windows/market/MarketWindow.h"

namespace game {

namespace {

/// Where the tutorial has the player build the first house.
constexpr GridPoint TUTORIAL_PLOT{36, 12};
constexpr double TUTORIAL_GLIDE_TIME = 2;

// An id can be placed when its row in the objects list has a type that is not empty.
bool isPlaceable(std::string_view id) {
    return !dataFile("objectsList.xml").find("asset", "name", id).attr("type").empty();
}

} // namespace

bool MarketItem::isCurrencyPack() const {
    return rt::contains(_icoName, "money") || rt::contains(_icoName, "gold");
}

void MarketItem::eventItem() {
    if (!_market || _market->isClosing())
        return;
    if (isFree() || isCurrencyPack()) {
        buyItem();
        return;
    }
    // A blocked market reacts only to the one item it makes available.
    if (_market->blockAll() && _icoName != _market->availableItem())
        return;

    TutorialManager::report("hammer", "market_window_1");
    TutorialManager::report("hammer", "market_window_2");
    queuePopupInFront(make<MarketBuyWindow>(stage().stageWidth(), stage().stageHeight(), this));
}

bool MarketItem::buyItem() {
    if (!_market || !_market->isBuyAvailable() || !currentPlayer()->checkAvailability(vecItems()))
        return false;

    // The first match wins, so a locked tile is only unlocked, whatever its kind, and buying it
    // takes a second call.
    if (_locked)
        unlock();
    else if (isPlaceable(_icoName))
        startPlacing();
    else if (isFree())
        store::openOfferWall();
    else if (rt::contains(_icoName, "_res_"))
        buyPack();
    else if (isCurrencyPack())
        buyCurrency();
    else
        buyTool();
    // True says that a path was taken, not that a store purchase has been completed.
    return true;
}

void MarketItem::unlock() {
    currentPlayer()->updatePlayerBuyStats(_unlockPrice);
    SaveManager::market()->unlockItem(_icoName);
    _locked = false;
    // A tile with no face yet needs no redraw, as createContent will find it unlocked.
    if (_face) {
        drawFace();
        drawButton();
    }
}

void MarketItem::startPlacing() {
    // Cleared first, so that another tap while the market closes cannot start a second placement.
    _market->setBuyAvailable(false);
    GameManager::addToGameScene(_icoName, _buyPrice);
    _market->close();

    if (TutorialManager::atStep("hammer", "buying_building")) {
        TutorialManager::report("hammer", "buying_building");
        const IsometricSquare* plot = currentIsland()->getSector(TUTORIAL_PLOT);
        currentIsland()->moveCameraTo(plot->xPos(), plot->yPos(), TUTORIAL_GLIDE_TIME, true);
    }
}

void MarketItem::buyPack() {
    currentPlayer()->updatePlayerBuyStats(_buyPrice);
    currentPlayer()->addResources(_icoName, quantity());
    // Only these packs lead on to the inventory; after others the market stays open.
    if (rt::contains(_icoName, "energy") || rt::contains(_icoName, "food"))
        moveOnToInventory(InventoryWindow::CONSUMABLES);
}

void MarketItem::buyCurrency() {
    if (_forRealMoney) {
        // Nothing is charged or granted here; the store gets the billing id.
        store::purchase(_itemInfo.attr("billingId"));
        return;
    }
    currentPlayer()->updatePlayerBuyStats(_buyPrice);
    currentPlayer()->addResources(_icoName, quantity());
}

void MarketItem::buyTool() {
    currentPlayer()->updatePlayerBuyStats(_buyPrice);
    SaveManager::inventor()->addItem(_itemInfo);
    moveOnToInventory(InventoryWindow::TOOLS);
}

void MarketItem::moveOnToInventory(int tab) {
    // During the tutorial the market stays open after a purchase.
    if (isTutorialRunning())
        return;
    _market->close();
    InventoryWindow::reopen(tab);
}

} // namespace game
