/*
 * Draws a panel in one of three forms and carries out its purchase. toolPanel finds the tool and
 * picks the buy or the unlock form, while freePanel needs no tool. Each form begins with startForm
 * and then adds its own badge, price or button. Unlocking redraws the same panel in its buy form,
 * whereas buying closes the whole window.
 */
#include "game/windows/shortage/MiniItemBuyWindowElement.h"

#include "game/bridges/Quorvex.h"
#include "game/core/Constants.h"
#include "game/core/Core.h"
#include "game/player/Player.h"
#include "game/player/SaveManager.h"
#include "game/player/save/InventorBuffor.h"
#include "game/player/save/MarketBuffor.h"
#include "game/windows/Layout.h"
#include "game/windows/PriceRules.h"
#include "game/windows/PriceTag.h"
#include "game/windows/inventory/InventoryWindow.h"
#include "game/windows/shortage/MiniItemBuyWindow.h"

namespace game {

namespace {

constexpr auto LIBRARY = MiniItemBuyWindow::LIBRARY;
constexpr double MIDDLE = MiniItemBuyWindowElement::WIDTH / 2;
constexpr double TEXT_WIDTH = 0.8 * MiniItemBuyWindowElement::WIDTH;
constexpr Point HEADING{MIDDLE, 24};
constexpr Rect PICTURE{14, 52, 180, 160};
constexpr Point COVER{9, 45};
constexpr Point LOCK{40, 80};
constexpr Point BADGE{168, 80};
constexpr Point NAME{MIDDLE, 252};
constexpr Point PRICE{MIDDLE, 304};
constexpr double PRICE_ICON = 25;
constexpr Point BUTTON{MIDDLE, 354};

} // namespace

MiniItemBuyWindowElement::MiniItemBuyWindowElement(MiniItemBuyWindow* window) : _window(window) {}

void MiniItemBuyWindowElement::toolPanel(const std::string& toolId) {
    _tool = dataFile("Items.xml").find("asset", "id", toolId);
    // Either condition is enough: a tool of level 5 opens at level 5, or earlier if its unlocking
    // was paid for.
    if (SaveManager::market()->isUnlocked(toolId) || currentPlayer()->level() >= _tool.intAttr("level"))
        itemUnlocked();
    else
        itemLocked();
}

void MiniItemBuyWindowElement::freePanel() {
    startForm(MODE_FREE, "oofree_title", "oofree_desc", "free_money_pack_1");
    addCentred(this, imageOf("m_free", "gui"), BADGE);
    addAction(Constants::MARKET_MONEY, "btn_free", Quorvex::showOffers);
}

void MiniItemBuyWindowElement::itemUnlocked() {
    startForm(MODE_BUY, "mibw_tool", _tool.attr("id"), _tool.attr("id"));
    const Item price = priceLine("price");
    drawPrice(price);
    // The button's look follows the currency that the price row names.
    addAction(price.typeId(), "btn_buy", [this] { buy(); });
}

void MiniItemBuyWindowElement::itemLocked() {
    startForm(MODE_UNLOCK, "mibw_tool", _tool.attr("id"), _tool.attr("id"));
    addBitmap(this, "elementCover", LIBRARY, COVER);
    addCentred(this, imageOf("star", LIBRARY), BADGE);
    addText(this, _tool.attr("level"), "MARKET_ITEM_BUY_LVL", BADGE);
    addCentred(this, imageOf("m_lock", "gui"), LOCK);
    drawPrice(priceLine("unlockPrice"));
    addAction(Constants::MARKET_MONEY, "btn_unlock", [this] { unlock(); });
}

// Has to come first in every form, because it clears the panel. When a tool is unlocked, this is
// what removes the cover, the lock and the old button before the buy form is drawn.
void MiniItemBuyWindowElement::startForm(Mode mode, std::string_view headingId, std::string_view nameId,
                                         std::string_view picture) {
    _mode = mode;
    removeChildren();
    addBitmap(this, "elementBg", LIBRARY);
    addLabel(this, textOf(headingId), "OOE_E_VALUE", HEADING, TEXT_WIDTH);
    addFitted(this, imageOf(picture, "objects"), PICTURE);
    addText(this, textOf(nameId), "ACTION_TIME", NAME, 5, TextAlign::Center, TEXT_WIDTH);
}

Item MiniItemBuyWindowElement::priceLine(std::string_view attribute) const {
    // The tool's attribute holds the name of a price row, not an amount. The row must yield at
    // least one line, as front() has no answer for an empty list.
    return prices::forOrder(prices::row(_tool.attr(attribute))).front();
}

void MiniItemBuyWindowElement::drawPrice(const Item& line) {
    add<PriceTag>(line, "OOE_E_PRIZE", PRICE_ICON)->centreOn(PRICE);
}

void MiniItemBuyWindowElement::addAction(int look, std::string_view captionId, std::function<void()> action) {
    _window->wire(addBuyButton(this, BUTTON, look, captionId), std::move(action));
}

void MiniItemBuyWindowElement::buy() {
    // A failed payment leaves the window open and the inventory as it was.
    if (!prices::pay({priceLine("price")}))
        return;
    SaveManager::inventor()->addItem(_tool);
    // The offer closes before the inventory opens on its tools, where the new one can be found.
    _window->close();
    InventoryWindow::reopen(InventoryWindow::TOOLS);
}

void MiniItemBuyWindowElement::unlock() {
    if (!prices::pay({priceLine("unlockPrice")}))
        return;
    // Recording the unlock lets toolPanel choose the buy form the next time this tool is offered,
    // even below its level.
    SaveManager::market()->unlockItem(_tool.attr("id"));
    itemUnlocked();
}

} // namespace game
