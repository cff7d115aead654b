#pragma once

#include "game/island/Item.h"
#include "game/windows/orders/OrderWindow.h"

namespace game {

class GameShipyardObject;

/// Takes the order for the next ship: for its price and its full time, or ready at once for guineas.
class ShipyardWindow : public OrderWindow {
public:
    ShipyardWindow(int stageWidth, int stageHeight);

    /// `Constants::PRICE_UPGRADE` for the ship's price, `PRICE_UNLOCK` for that of having it at once.
    Price getPrice(int kind) const;

    void keyboardBack() override;

protected:
    void setUp() override;

private:
    void build();
    void addShip(const std::string& name, double centreX, double size);
    void addPriceList();
    void addButtons();
    int rebuildTime() const { return _row.child("ship").intAttr("rebuildTime"); }
    void order();
    void orderReadyNow();

    Weak<GameShipyardObject> _shipyard;
    Xml _row;
};

} // namespace game
