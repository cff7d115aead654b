#pragma once

#include "game/windows/inventory/InventoryItem.h"

namespace game {

/// A stored pack of food or energy, to use or to sell. It holds the pack's live record of the inventory save.
class InventoryConsumableItem : public InventoryItem {
public:
    InventoryConsumableItem(Xml record, InventoryBookmark* parentBookmark);

protected:
    void setUp() override;

private:
    void use();
    void sell();
    void discard();

    Xml _record;
};

} // namespace game
