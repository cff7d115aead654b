#pragma once

#include "game/windows/inventory/InventoryItem.h"

namespace game {

/// A material and how much of it the player holds.
class InventoryResourceItem : public InventoryItem {
public:
    InventoryResourceItem(std::string itemName, int count, int priceType, InventoryBookmark* parentBookmark);
};

} // namespace game
