#pragma once

#include "game/windows/GameWindow.h"

namespace game {

class MarketItem;

/// The details of one market tile: its description, its price with what the player lacks, the facts that matter for its
/// kind, and one button that hands the purchase or the unlock back to the tile.
class MarketBuyWindow : public GameWindow {
public:
    MarketBuyWindow(int stageWidth, int stageHeight, MarketItem* item);

    void activate() override;
    void keyboardBack() override;

protected:
    void setUp() override;

private:
    void drawOffer();
    void drawPrice();
    void drawRequiredLevel();
    void createSpecialInfo();
    void addFact(int row, const std::string& icon, const std::string& value);
    void onBuy();

    Weak<MarketItem> _item;
    /// All that an unlock changes.
    Ref<Sprite> _offer;
    Ref<Button> _buyButton;
};

} // namespace game
