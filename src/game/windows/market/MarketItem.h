#pragma once

#include "game/island/Item.h"

namespace game {

class Button;
class MarketWindow;

/// One tile of the market: a row of a data file with its picture, price and level lock. It also carries out the
/// purchase, which depends on the kind that the row's id names.
class MarketItem : public Sprite {
public:
    static constexpr double WIDTH = 224;
    static constexpr double HEIGHT = 246;

    MarketItem(int id, Xml itemInfo, MarketWindow* market);

    /// The costly parts, each built once. The tile answers taps from the first.
    void createContent();
    void createContentIcon();

    /// Buys the item or, while it is locked, unlocks it. False when the player is short or the market takes no more.
    bool buyItem();

    /// The position in the list of all tiles.
    int id() const { return _id; }
    const Xml& itemInfo() const { return _itemInfo; }
    /// The row's id, which also names the picture.
    const std::string& icoName() const { return _icoName; }
    std::string itemName() const;
    std::string desc() const;
    int quantity() const { return std::max(_itemInfo.intAttr("quantity"), 1); }
    int reqLvl() const { return _itemInfo.intAttr("level"); }
    bool locked() const { return _locked; }
    bool isFree() const { return rt::contains(_icoName, "free"); }
    /// The unlock price while the item is locked, else its price.
    const Price& vecItems() const { return _locked ? _unlockPrice : _buyPrice; }
    bool isForVirtualCurrency() const;

    /// The tile's sub-list, 0 for none, and its page there.
    int itemBookmark = 0;
    int itemPage = 0;

protected:
    void setUp() override;

private:
    bool isCurrencyPack() const;
    void checkLevelRequirements();
    void drawFace();
    void drawPicture();
    void drawPrice();
    void drawButton();
    void eventItem();

    void unlock();
    void startPlacing();
    void buyPack();
    void buyCurrency();
    void buyTool();
    void moveOnToInventory(int tab);

    int _id;
    Xml _itemInfo;
    std::string _icoName;
    Weak<MarketWindow> _market;
    Price _buyPrice;
    Price _unlockPrice;
    bool _forRealMoney = false;
    bool _locked = false;
    bool _pictureBuilt = false;
    /// Null until the content is built.
    Ref<Sprite> _face;
    Ref<Button> _buyButton;
};

} // namespace game
