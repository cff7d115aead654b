/*
 * Draws the card, name and picture common to the inventory tiles, and gives derived tiles a way to
 * add buttons. Button actions are wired through the window that owns the tab, so a tile needs a
 * bookmark whose window is already set.
 */
#include "game/windows/inventory/InventoryItem.h"

#include "game/core/Shortcuts.h"
#include "game/core/text/GameTextSprite.h"
#include "game/core/widgets/Button.h"
#include "game/windows/Layout.h"
#include "game/windows/inventory/InventoryBookmark.h"
#include "game/windows/inventory/InventoryWindow.h"

namespace game {

namespace {

constexpr Point NAME{InventoryItem::WIDTH / 2, 21};
constexpr double NAME_WIDTH = InventoryItem::WIDTH - 20;
constexpr Rect ICON{14, 44, InventoryItem::WIDTH - 28, 128};
constexpr double BUTTON_Y = 240;
constexpr double BUTTON_OFFSET = 53;

} // namespace

InventoryItem::InventoryItem(std::string itemName, InventoryBookmark* parentBookmark, const Image& icon)
    : _itemName(std::move(itemName)), _parentBookmark(parentBookmark) {
    addBitmap(this, "i_item_bg", "gui");
    // The member is used because the parameter was moved from above.
    addLabel(this, textOf(_itemName), "INVENTORY_ITEM_NAME", NAME, NAME_WIDTH);
    addFitted(this, icon, ICON);
}

Point InventoryItem::buttonPosition(Side side) {
    // The two buttons sit symmetrically about the card's middle at 114, so their centres are at x
    // 61 and 167.
    return {WIDTH / 2 + (side == Side::Left ? -BUTTON_OFFSET : BUTTON_OFFSET), BUTTON_Y};
}

Ref<Button> InventoryItem::addAction(const std::string& name, Side side, std::function<void()> action) {
    auto button = addPushButton(this, name, "gui", buttonPosition(side), textOf(name), "BTN_TEXT");
    _parentBookmark->window()->wire(button, std::move(action));
    return button;
}

} // namespace game
