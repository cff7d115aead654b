/*
 * Turns a row of the price table into the list of items to be paid. Each of the window functions
 * first chooses at most one currency line by testing which amount is set, then hands it to a
 * shared step that appends the row's child elements as materials. Orders and ships also pass the
 * result through a rounding step. The finished list can then go to the payment function, which
 * checks it as a whole before booking it.
 */
#include "game/windows/PriceRules.h"

#include "game/core/Constants.h"
#include "game/core/Shortcuts.h"
#include "game/core/data/XMLContainer.h"
#include "game/player/Player.h"

namespace game {

namespace prices {
namespace {

Item gold(const Xml& row) {
    return {Constants::MARKET_GOLD, row.realAttr("gold")};
}

Item guineas(const Xml& row) {
    return {Constants::MARKET_MONEY, row.realAttr("money")};
}

Price withMaterials(Price price, const Xml& row) {
    for (const Xml& material : row.children())
        price.emplace_back(material.attr("type"), material.realAttr("value"));
    return price;
}

// Negative amounts are raised to 0 after conversion, so a line of -3 costs nothing instead of
// crediting the player.
Price inWholeNumbers(Price price) {
    for (Item& line : price)
        line.value = std::max(toInt(line.value), 0);
    return price;
}

} // namespace

Xml row(std::string_view name) {
    const Xml found = XMLContainer::instance().pricesDictXML(name);
    if (!found)
        log::fault("There is no price row \"{}\"", name);
    return found;
}

Price forMarket(const Xml& row) {
    if (guineas(row).value != 0)
        return withMaterials({guineas(row)}, row);
    if (const double dollars = row.realAttr("dollars"); dollars != 0)
        return withMaterials({Item(Constants::MARKET_DOLLAR, dollars)}, row);
    return withMaterials({gold(row)}, row);
}

Price forUnlock(const Xml& row) {
    return withMaterials({gold(row).value != 0 ? gold(row) : guineas(row)}, row);
}

Price forOrder(const Xml& row) {
    return inWholeNumbers(withMaterials({guineas(row).value != 0 ? guineas(row) : gold(row)}, row));
}

Price forShip(const Xml& row) {
    Price currency;
    // The attribute is compared as text. With both currencies at "0" the list starts empty and
    // holds materials only.
    if (row.attr("gold") != "0")
        currency = {gold(row)};
    else if (row.attr("money") != "0")
        currency = {guineas(row)};
    return inWholeNumbers(withMaterials(currency, row));
}

bool pay(const Price& price) {
    Player* player = currentPlayer();
    // The check covers the whole list before anything is booked, so a price is never paid in part.
    if (!player->checkAvailability(price))
        return false;
    player->updatePlayerBuyStats(price);
    return true;
}

} // namespace prices

} // namespace game
