#pragma once

#include "game/island/Item.h"

namespace game {

class Button;

/// One order of a workshop or tavern: what it yields, how long it takes and what it costs, over its button.
class OrderCard : public Sprite {
public:
    static constexpr char LIBRARY[] = "specialActionWindow";
    static constexpr double WIDTH = 212;
    /// Where the cards stand in their window, and the room that they keep beside them.
    static constexpr double TOP = 158;
    static constexpr double MARGIN = 39;

    struct Offer {
        std::string award;
        Image icon;
        /// None for an order that is ready at once.
        std::optional<int> seconds;
        Price price;
        /// How many price lines stand side by side.
        int priceColumns = 2;
        bool forGuineas = false;
        std::string captionId = "sa_button";
    };

    explicit OrderCard(const Offer& offer);

    Button* button() const { return _button; }

    /// "Ready in" over the time.
    static std::string readyInText(int seconds);

private:
    void addPrice(const Price& price, int columns);

    Ref<Button> _button;
};

} // namespace game
