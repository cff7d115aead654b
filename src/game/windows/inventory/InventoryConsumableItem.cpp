/*
 * Shows a stored pack with its amount and type, and lets the player consume it or turn it into
 * gold. Both actions go through one step that deletes the pack from the save and removes its tile,
 * and only then credit the player.
 */
#include "game/windows/inventory/InventoryConsumableItem.h"

#include "game/core/Constants.h"
#include "game/core/Core.h"
#include "game/player/Player.h"
#include "game/player/SaveManager.h"
#include "game/player/save/InventorBuffor.h"
#include "game/windows/Layout.h"
#include "game/windows/inventory/InventoryBookmark.h"

namespace game {

// The base class is initialised first, so the record is read for the name and icon before it is
// moved into the member.
InventoryConsumableItem::InventoryConsumableItem(Xml record, InventoryBookmark* parentBookmark)
    : InventoryItem(record.attr("id"), parentBookmark, imageOf(record.attr("id"), "objects")),
      _record(std::move(record)) {}

void InventoryConsumableItem::setUp() {
    addLabel(this, toUpper(fmt::format("+{} {}", _record.attr("amount"), _record.attr("type"))),
             "INVENTORY_ITEM_CON_AMOUNT", {WIDTH / 2, FIGURES_Y}, WIDTH);
    addAction("i_use", Side::Left, [this] { use(); });
    addAction("i_sell", Side::Right, [this] { sell(); });
}

void InventoryConsumableItem::use() {
    // The amount is read before the pack's record is deleted.
    const int amount = _record.intAttr("amount");
    discard();
    if (_record.attr("type") == "energy")
        currentPlayer()->updateEnergy(amount, true);
    else if (_record.attr("type") == "food")
        currentPlayer()->updateFood(amount, true);
}

void InventoryConsumableItem::sell() {
    // The second part of the name is the conversion key: "x_food_2" looks up "food". A name
    // without an underscore has a unit value of 0.
    const auto words = split(itemName(), "_");
    const double unitValue = words.size() > 1 ? XMLContainer::instance().conversionsDictXML(words[1]).value_or(0) : 0;
    discard();
    currentPlayer()->updateGold(toInt(unitValue * _record.intAttr("amount") * Constants::PRICE_SELL_MULTIPLE));
}

void InventoryConsumableItem::discard() {
    // The save knows the pack by its "nr", the tab by its position in the list; the two numbers
    // are not interchangeable.
    SaveManager::inventor()->deleteConsumable(_record.intAttr("nr"));
    parentBookmark()->removeItem(id());
}

} // namespace game
