/*
 * Adds the held amount to a tile whose picture is chosen by the price type, so type 3 uses
 * "i_resource_3".
 */
#include "game/windows/inventory/InventoryResourceItem.h"

#include "game/core/Shortcuts.h"
#include "game/core/text/GameTextSprite.h"
#include "game/windows/Layout.h"

namespace game {

namespace {

constexpr Point COUNT{InventoryItem::WIDTH / 2, 220};

} // namespace

InventoryResourceItem::InventoryResourceItem(std::string itemName, int count, int priceType,
                                             InventoryBookmark* parentBookmark)
    : InventoryItem(std::move(itemName), parentBookmark, imageOf(fmt::format("i_resource_{}", priceType), "gui")) {
    // The count is written once as text; a later change to the player's stock does not alter it.
    addLabel(this, std::to_string(count), "INVENTORY_ITEM_RES_AMOUNT", COUNT, WIDTH);
}

} // namespace game
