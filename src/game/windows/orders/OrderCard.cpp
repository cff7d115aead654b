/*
 * Lays out one order from its offer, all in the constructor: award, picture, time, price and
 * button from top to bottom. Only the button is kept, so that the owner of the card can reach it.
 */
#include "game/windows/orders/OrderCard.h"

#include "game/core/Core.h"
#include "game/windows/Layout.h"
#include "game/windows/PriceTag.h"

namespace game {

namespace {

constexpr double MIDDLE = OrderCard::WIDTH / 2;
constexpr Point AWARD{MIDDLE, 24};
constexpr Rect ICON{14, 50, OrderCard::WIDTH - 28, 138};
constexpr Point TIME{MIDDLE, 226};
constexpr double TIME_LEADING = -3;
constexpr Rect PRICE_STRIP{12, 262, OrderCard::WIDTH - 24, 56};
constexpr double PRICE_INSET = 10;
constexpr double PRICE_COLUMN_STEP = 104;
constexpr double PRICE_ICON = 25;
constexpr Point BUTTON{MIDDLE, 362};

} // namespace

OrderCard::OrderCard(const Offer& offer) {
    addBitmap(this, "sa_item_bg", LIBRARY);
    addLabel(this, offer.award, "ACTION_AWARD", AWARD, WIDTH - 20);
    addFitted(this, offer.icon, ICON);
    // Presence counts, not the value: an offer of 0 seconds still shows a time.
    if (offer.seconds)
        addText(this, readyInText(*offer.seconds), "ACTION_TIME", TIME, 5, TextAlign::Center, 0, TIME_LEADING);
    else
        addText(this, textOf("sa_ready_now"), "ACTION_NOW", TIME);
    addPrice(offer.price, offer.priceColumns);
    _button = addPushButton(this, offer.forGuineas ? "sa_dong_order" : "sa_gold_btn", LIBRARY, BUTTON,
                            textOf(offer.captionId), "ACTION_ORDER");
}

std::string OrderCard::readyInText(int seconds) {
    return textOf("sa_ready") + "\n" + TimeManager::toTimeStringInSeconds(seconds);
}

void OrderCard::addPrice(const Price& price, int columns) {
    const int count = static_cast<int>(price.size());
    // No more columns than lines, and one for an empty price, which keeps the division below
    // valid.
    columns = std::clamp(count, 1, columns);
    // Rounds up: three lines in two columns take (3 + 1) / 2 = 2 rows, centred at y 276 and 304.
    const int rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const auto tag = PriceTag::forOrder(price[i], PRICE_ICON);
        tag->centreOn({MIDDLE, PRICE_STRIP.y + (row + 0.5) * PRICE_STRIP.height / rows});
        // Several columns start at fixed x positions, 22 and 126 for two, while a single one stays
        // centred.
        if (columns > 1)
            tag->setX(PRICE_STRIP.x + PRICE_INSET + i % columns * PRICE_COLUMN_STEP);
        addChild(tag);
    }
}

} // namespace game
