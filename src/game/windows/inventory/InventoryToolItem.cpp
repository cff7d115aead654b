/*
 * Shows an owned tool with its damage and remaining vitality, and lets the player equip or sell
 * it. The save record is shared with the game, so a record without a parent means that the tool
 * has been used up. Both actions test for this first and then only remove the stale tile. After a
 * change the whole tab is refreshed.
 */
#include "game/windows/inventory/InventoryToolItem.h"

#include "game/core/Core.h"
#include "game/player/Player.h"
#include "game/windows/Layout.h"
#include "game/windows/inventory/InventoryBookmark.h"
#include "game/windows/inventory/InventoryWindow.h"

namespace game {

namespace {

constexpr double FIGURES_MARGIN = 14;

} // namespace

InventoryToolItem::InventoryToolItem(Xml record, InventoryBookmark* parentBookmark)
    : InventoryItem(record.attr("id"), parentBookmark, imageOf(record.attr("id"), "objects")),
      _record(std::move(record)) {}

void InventoryToolItem::setUp() {
    const Xml tool = dataFile("Items.xml").find("asset", "id", itemName());
    addLabel(this, tool.attr("dmg") + " " + textOf("m_tool_dmg"), "INVENTORY_ITEM_TOOL_DMG",
             {FIGURES_MARGIN, FIGURES_Y}, WIDTH / 2, 4);
    addLabel(this, _record.attr("vitality") + "/" + tool.attr("vitality"), "INVENTORY_ITEM_TOOL_VITALITY",
             {WIDTH - FIGURES_MARGIN, FIGURES_Y}, WIDTH / 2 - 2 * FIGURES_MARGIN, 6);

    _useButton = addAction("i_use", Side::Left, [this] { use(); });
    // This button takes the same place as the one above, and updateItem() shows exactly one of the
    // two. It is disabled because it only marks the state.
    _inUseButton = addButton(this, "i_inuse_off", "i_inuse_off", "gui", buttonPosition(Side::Left),
                             {.text = textOf("i_inuse"), .style = "BTN_TEXT", .textOffsetY = -2});
    _inUseButton->setEnabled(false);
    fitCaption(*_inUseButton);
    addAction("i_sell", Side::Right, [this] { sell(); });
    // This has to come last, as it needs both buttons to exist.
    updateItem();
}

void InventoryToolItem::updateItem() {
    // A used-up tool does not count as in use, whatever its attribute still says.
    const bool inUse = _record.parent() && _record.attr("inUse") == "true";
    _useButton->setVisible(!inUse);
    _inUseButton->setVisible(inUse);
}

bool InventoryToolItem::removeIfWornOut() {
    if (_record.parent())
        return false;
    parentBookmark()->removeItem(id());
    parentBookmark()->updateItems();
    return true;
}

void InventoryToolItem::use() {
    if (removeIfWornOut())
        return;
    currentPlayer()->markItemAsUsing(itemName(), _record.intAttr("nr"));
    // Taking this tool in hand can change the state of another one, so every tile is refreshed.
    parentBookmark()->updateItems();
}

void InventoryToolItem::sell() {
    // The blocked test comes first, so a blocked window does not even remove a worn-out tile here.
    if (parentBookmark()->window()->blockAll() || removeIfWornOut())
        return;
    parentBookmark()->removeItem(id());
    currentPlayer()->deleteItem(itemName(), _record.intAttr("nr"));
    InventoryBookmark::sellItem(itemName(), _record.realAttr("vitality"));
    parentBookmark()->updateItems();
}

} // namespace game
