#pragma once

#include "game/windows/inventory/InventoryItem.h"

namespace game {

/// An owned tool, to take in hand or to sell. It holds the tool's live record of the inventory save, which the avatar
/// may wear out while the window is open.
class InventoryToolItem : public InventoryItem {
public:
    InventoryToolItem(Xml record, InventoryBookmark* parentBookmark);

    void updateItem() override;

protected:
    void setUp() override;

private:
    void use();
    void sell();
    /// Takes the tile away if its tool has been used up.
    bool removeIfWornOut();

    Xml _record;
    Ref<Button> _useButton;
    Ref<Button> _inUseButton;
};

} // namespace game
