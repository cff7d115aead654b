/*
 * Manages the tools the player works with. Each slot has a list of entries in the saved inventory
 * with at most one in use, and _activeItems mirrors that one; takeInHand brings the two in line.
 * useItem wears the mirrored tool down and leaves its id and damage for later steps, while
 * deleteItem removes an entry and puts the next tool in hand.
 */
#include "game/player/Player.h"

#include "game/core/Shortcuts.h"
#include "game/island/ClickAction.h"
#include "game/island/GameScene.h"
#include "game/player/SaveManager.h"
#include "game/player/save/InventorBuffor.h"
#include "game/windows/shortage/MiniItemBuyWindow.h"

namespace game {

namespace {

constexpr std::array<int, Constants::ITEMS_QUANTITY> SOUND_LOOPS{
    Constants::AXE_SOUND_LOOPS, Constants::PICKAXE_SOUND_LOOPS, Constants::MACHETE_SOUND_LOOPS,
    Constants::HAMMER_SOUND_LOOPS, 1};

bool isSlot(int slot) {
    return slot >= 0 && slot < Constants::ITEMS_QUANTITY;
}

Xml toolNumbered(const Xml& list, int nr) {
    return list.find("item", "nr", std::to_string(nr));
}

} // namespace

bool Player::useItem(int slot) {
    log::debug(3, "Using the tool of slot {}", slot);
    if (!isSlot(slot))
        return false;
    std::optional<ActiveItem>& tool = _activeItems[slot];
    if (!tool) {
        reportMissingTool(slot);
        return false;
    }

    playEffect(fmt::format("sound_{}", slot), SOUND_LOOPS[slot]);
    const bool wornOut = tool->useItem();
    const Xml entry = toolNumbered(SaveManager::inventor()->items().child(slot), tool->nr);
    // The active tool is a separate copy, so its wear has to be written to the saved entry as
    // well.
    entry.set("vitality", tool->vitality);
    _currentItemId = entry.attr("id");
    _currentItemDamage = entry.intAttr("dmg");
    // The reference to the tool must not be relied on after this call, as deleteItem refills or
    // clears the slot behind it.
    if (wornOut)
        deleteItem(_currentItemId, tool->nr);
    return true;
}

void Player::reportMissingTool(int slot) {
    if (isTutorialRunning()) {
        refuse(std::to_string(slot));
        return;
    }
    queuePopup(make<MiniItemBuyWindow>(stage().stageWidth(), stage().stageHeight(), slot));
    if (const GameScene* island = currentIsland(); island && island->clikcAction())
        island->clikcAction()->breakActionsByItem(slot);
}

int Player::getUsedItemDamage(int slot) const {
    return isSlot(slot) && _activeItems[slot] ? _activeItems[slot]->dmg : 0;
}

std::string Player::currentItem() {
    // Taking the id also clears it, so one use of a tool yields its action once.
    return dataFile("Items.xml").findDescendant("asset", "id", std::exchange(_currentItemId, {})).attr("playerAction");
}

void Player::markItemAsUsing(std::string_view id, int nr) {
    const Xml list = SaveManager::inventor()->searchItem(id);
    if (const Xml tool = toolNumbered(list, nr))
        takeInHand(list, tool);
}

bool Player::deleteItem(std::string_view id, int nr) {
    const Xml list = SaveManager::inventor()->searchItem(id);
    const Xml tool = toolNumbered(list, nr);
    if (!tool)
        return false;
    if (_playerObject)
        _currentItemName = textOf(tool.attr("id"));

    tool.remove();
    // Renumbering can change the number of the tool in hand too. That is why it is taken in hand
    // again even when a different one was removed; useItem would otherwise look it up by a stale
    // number.
    InventorBuffor::renumber(list);
    const bool wasInUse = tool.attr("inUse") == "true";
    // When the tool in use goes, the first one left takes over. An empty result clears the slot.
    takeInHand(list, wasInUse ? list.child(0) : list.find("item", "inUse", "true"));
    return wasInUse;
}

void Player::takeInHand(const Xml& list, const Xml& tool) {
    for (const Xml& entry : list.children())
        entry.set("inUse", entry == tool ? "true" : "false");
    // The list's position among its siblings is the slot, the same index by which useItem finds
    // the list.
    if (const int slot = list.index(); isSlot(slot))
        _activeItems[slot] = tool ? std::optional(ActiveItem::of(tool)) : std::nullopt;
}

int Player::getItemsQuantity(std::string_view idPart) const {
    return SaveManager::inventor()->getItemsQuantity(idPart);
}

} // namespace game
