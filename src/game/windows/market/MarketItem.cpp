/*
 * Draws a market tile in stages, so that a tile which is never shown costs little. Setting up
 * reads the prices and the lock and adds only the background; the face with its button comes
 * later, and the picture after that. What is drawn follows the lock, which decides whether the
 * current price is that of the unlock or of the item. When the lock changes, both the face and the
 * button have to be drawn again.
 */
#include "game/windows/market/MarketItem.h"

#include "game/core/Constants.h"
#include "game/core/Core.h"
#include "game/player/Player.h"
#include "game/player/SaveManager.h"
#include "game/player/save/MarketBuffor.h"
#include "game/windows/Layout.h"
#include "game/windows/PriceRules.h"
#include "game/windows/PriceTag.h"
#include "game/windows/market/MarketWindow.h"

namespace game {

namespace {

constexpr Point NAME{MarketItem::WIDTH / 2, 21};
constexpr double NAME_WIDTH = MarketItem::WIDTH - 20;
constexpr Point VEIL{9, 39};
constexpr Point LOCK{40, 72};
constexpr Point FREE_BADGE{MarketItem::WIDTH - 40, 70};
constexpr Rect PICTURE{12, 52, MarketItem::WIDTH - 24, 125};
constexpr Rect PICTURE_BESIDE_MATERIALS{12, 52, 0.7 * MarketItem::WIDTH, 125};
constexpr Point CURRENCY{17, 179};
constexpr double CURRENCY_ICON = 25;
constexpr Point MATERIALS{190, 57};
constexpr double MATERIAL_STEP = 49;
constexpr double MATERIAL_ICON = 25;
constexpr double MATERIAL_VALUE_DROP = 22;
constexpr Point BUY_BUTTON{MarketItem::WIDTH / 2, 221};

} // namespace

MarketItem::MarketItem(int id, Xml itemInfo, MarketWindow* market)
    : _id(id), _itemInfo(std::move(itemInfo)), _icoName(_itemInfo.attr("id")), _market(market) {}

void MarketItem::setUp() {
    const Xml priceRow = prices::row(_itemInfo.attr("price"));
    _buyPrice = prices::forMarket(priceRow);
    _forRealMoney = priceRow.realAttr("dollars") != 0;
    _unlockPrice = prices::forUnlock(prices::row(_itemInfo.attr("unlockPrice")));
    checkLevelRequirements();
    addButton(this, "m_bg_item_on", "m_item_bg", "gui", {}, {.align = 7});
}

std::string MarketItem::itemName() const {
    return textOf(_icoName);
}

std::string MarketItem::desc() const {
    return _forRealMoney ? "" : textOf(_icoName + "_desc");
}

bool MarketItem::isForVirtualCurrency() const {
    return Player::isForVirtualCurrency(vecItems());
}

// Locked while the player is below the required level and has not unlocked the item: with a
// required level of 5, level 4 is locked and level 5 is not.
void MarketItem::checkLevelRequirements() {
    _locked = !SaveManager::market()->isUnlocked(_icoName) && currentPlayer()->level() < reqLvl();
}

void MarketItem::createContent() {
    if (_face)
        return;
    // The level may have risen since setUp, so the lock is worked out again before the first
    // drawing.
    checkLevelRequirements();
    _face = add<Sprite>();
    // The face lies over the background button and must let taps through to it.
    _face->ignoreInput();
    drawFace();
    drawButton();
    addListener(PointerEvent::CLICK, this, &MarketItem::eventItem);
}

void MarketItem::createContentIcon() {
    // Without a face the flag stays unset, so a call that comes too early does not use up the one
    // drawing.
    if (_face && !std::exchange(_pictureBuilt, true))
        drawPicture();
}

void MarketItem::drawFace() {
    _face->removeChildren();
    const std::string name = quantity() > 1 ? fmt::format("{} {}", quantity(), itemName()) : itemName();
    addLabel(_face, name, "MARKET_ITEM_NAME", NAME, NAME_WIDTH);
    // The wipe above took the picture as well, so a redraw puts it back. On the first drawing the
    // flag is still false and the picture waits for createContentIcon.
    if (_pictureBuilt)
        drawPicture();
    if (isFree())
        return;

    if (_locked)
        addBitmap(_face, "m_dark_bg", "gui", VEIL);
    drawPrice();
    if (_locked)
        addCentred(_face, imageOf("m_lock", "gui"), LOCK);
}

void MarketItem::drawPicture() {
    // Further price lines stand in a column at the right, so the picture narrows to 0.7 * 224 =
    // 156.8 and ends at about 169, short of their place at 190.
    const Rect box = vecItems().size() > 1 ? PICTURE_BESIDE_MATERIALS : PICTURE;
    // Index 0 puts the picture beneath the veil, name and price, although it arrives after them.
    _face->addChildAt(addFitted(_face, imageOf(_icoName, "objects"), box), 0);
    if (isFree())
        addCentred(_face, imageOf("m_free", "gui"), FREE_BADGE);
}

void MarketItem::drawPrice() {
    const Price& price = vecItems();
    if (_forRealMoney) {
        const Item dollars(Constants::MARKET_DOLLAR, prices::row(_itemInfo.attr("price")).realAttr("dollars"));
        addText(_face, PriceTag::valueText(dollars), "MARKET_ITEM_DOLLAR", CURRENCY, 4);
        return;
    }

    _face->add<PriceTag>(price.front(), "MARKET_ITEM_PRIZE", CURRENCY_ICON)->setXY(CURRENCY);
    Point place = MATERIALS;
    // The first line is already drawn at the bottom; the rest are stacked at y 57, 106, 155 and so
    // on.
    for (const Item& line : std::span(price).subspan(1)) {
        // An empty rect grown by half the icon size makes a 25 by 25 box centred on the place.
        addFitted(_face, imageOf("m_ico_" + line.type, "gui"),
                  Rect{place.x, place.y, 0, 0}.inflated(MATERIAL_ICON / 2));
        addText(_face, toText(line.value), "MARKET_ITEM_PRIZE", place + Point{0, MATERIAL_VALUE_DROP});
        place.y += MATERIAL_STEP;
    }
}

void MarketItem::drawButton() {
    // The old button goes first, or a redraw after an unlock would leave two on top of each other.
    _buyButton.destroyAndReset();
    if (isFree())
        _buyButton = addBuyButton(this, BUY_BUTTON, Constants::MARKET_MONEY, "btn_free");
    else if (_locked)
        _buyButton = addBuyButton(this, BUY_BUTTON, Constants::MARKET_UNLOCK, "btn_unlock");
    else
        _buyButton = addBuyButton(this, BUY_BUTTON, _buyPrice.front().typeId(), "btn_buy");
}

} // namespace game
