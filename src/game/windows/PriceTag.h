#pragma once

#include "game/island/Item.h"

namespace game {

/// One line of a price on screen: the icon of its type with the value to its right. The origin is the middle of its
/// left edge, and it takes no input.
class PriceTag : public Sprite {
public:
    PriceTag(const Item& line, std::string_view style, double iconSize);

    /// "960", or "$0.99" for real money.
    static std::string valueText(const Item& line);
    /// Says by its style whether the player can pay the line.
    static Ref<PriceTag> forOrder(const Item& line, double iconSize);

    void centreOn(Point centre) { setXY(centre.x - width() / 2, centre.y); }
};

} // namespace game
