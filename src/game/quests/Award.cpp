/*
 * Turns award rows into rewards and rewards into effects that pay the player. Construction splits
 * the drop code from the icon and, for a resource, draws the amount and picks a picture to suit
 * it. rewardPlayer() then rolls the chance and returns a function instead of paying at once, so
 * the caller decides when payment happens. Resources are paid through a table from drop code to
 * player method, while tools are looked up in "Items.xml" and put in the inventory.
 */
#include "game/quests/Award.h"

#include "game/core/Core.h"
#include "game/player/Player.h"
#include "game/player/SaveManager.h"
#include "game/player/save/InventorBuffor.h"

namespace game {
namespace {

using Payment = void (*)(Player& player, int amount);

// The player's method is a template argument, so each instance is a plain function that fits in
// the PAYMENTS table.
template <auto updater>
void pay(Player& player, int amount) {
    (player.*updater)(amount);
}

void payEnergy(Player& player, int amount) {
    player.updateEnergy(amount);
}

/// Food comes as a pack in the inventory.
void payFood(Player& player, int amount) {
    player.addResources(Award::packFor("food", amount), amount);
}

// A drop code missing from this table has no payment, and resourceEffect returns an empty effect
// for it.
constexpr std::pair<std::string_view, Payment> PAYMENTS[] = {
    {Constants::DROP_ENERGY, payEnergy},
    {Constants::DROP_FOOD, payFood},
    {Constants::DROP_EXPERIENCE, pay<&Player::updateExperience>},
    {Constants::DROP_REPUTATION, pay<&Player::updateReputation>},
    {Constants::DROP_GOLD, pay<&Player::updateGold>},
    {Constants::DROP_WOOD, pay<&Player::updateWood>},
    {Constants::DROP_WOODPLANK, pay<&Player::updateWoodPlanks>},
    {Constants::DROP_STONE, pay<&Player::updateStone>},
    {Constants::DROP_STONEBLOCK, pay<&Player::updateStoneBlocks>},
    {Constants::DROP_CLOTH, pay<&Player::updateCloth>},
    {Constants::DROP_LINEN, pay<&Player::updateLinen>},
    {Constants::DROP_ROPE, pay<&Player::updateRope>},
    {Constants::DROP_CANON, pay<&Player::updateCanon>},
    {Constants::DROP_CRYSTAL, pay<&Player::updateCrystal>},
    {Constants::DROP_METAL, pay<&Player::updateMetal>}};

// Text without the mark comes back whole, so an icon with no "#" is its own drop code.
std::string_view textAfter(std::string_view text, char mark) {
    const auto at = text.find(mark);
    return at == std::string_view::npos ? text : text.substr(at + 1);
}

int drawAmount(std::string_view text) {
    const auto dash = text.find('-');
    if (dash == std::string_view::npos)
        return parseInt(text);
    const double least = parseInt(text.substr(0, dash));
    const double most = parseInt(text.substr(dash + 1));
    // Both ends can be drawn. For "1-30", a random 0.5 gives 1 + floor(0.5 * 30) = 16.
    return toInt(least + std::floor(randomReal() * (most - least + 1)));
}

std::string dropPicture(std::string_view code, int amount) {
    const auto rows = dataFile("DropValues.xml").child(code).children();
    // The first row that reaches the amount wins, so the rows must be in rising order. With values
    // 10 and 50, an amount of 20 takes the second picture, and 80, beyond both, takes the last
    // one.
    for (const Xml& row : rows)
        if (row.intAttr("value") >= amount)
            return row.attr("icon");
    return rows.empty() ? "" : rows.back().attr("icon");
}

/// "axe1#i" names "item_axe_1".
Xml toolOf(std::string_view icon) {
    const std::string_view key = icon.substr(0, icon.find('#'));
    for (const Xml& row : dataFile("Items.xml").children()) {
        // Brings the id to the form used in icons: "item_axe_1" becomes "axe_1", and dropping the
        // first remaining "_" gives "axe1".
        std::string name(textAfter(row.attr("id"), '_'));
        if (const auto gap = name.find('_'); gap != std::string::npos)
            name.erase(gap, 1);
        if (name == key)
            return row;
    }
    return {};
}

Award::Effect toolEffect(const Xml& tool) {
    if (!tool)
        return {};
    // The inventory is looked up when the effect runs, not when it is made, and without one
    // nothing is added.
    return [tool] {
        if (InventorBuffor* inventory = SaveManager::inventor())
            inventory->addItem(tool);
    };
}

} // namespace

Award::Award(std::string_view name, std::string_view icon, std::string_view amount, double propability,
             std::string_view group, std::string_view type)
    : _name(name), _icon(icon), _dropCode(textAfter(icon, '#')), _group(group), _type(type), _amount(parseInt(amount)),
      _propability(propability) {
    // Other types keep the parsed amount and the full icon, which toolOf later needs to find the
    // tool.
    if (_type != Constants::RESOURCES_AWARD)
        return;
    _amount = drawAmount(amount);
    _icon = dropPicture(_dropCode, _amount);
}

Award Award::fromRow(const Xml& row, std::string_view group) {
    return {row.attr("name"),     row.attr("icon"), row.attr("quantity"), row.realAttr("propability"), group,
            row.attr("awardType")};
}

std::vector<Xml> Award::rowsOfGroup(std::string_view group) {
    std::vector<Xml> rows;
    // A group may be spread over several elements, whose awards are joined in file order.
    for (const Xml& part : dataFile("Awards.xml").findAll("", "awardGroup", group))
        std::ranges::copy(part.children("award"), std::back_inserter(rows));
    return rows;
}

std::vector<Award> Award::fromGroup(std::string_view group) {
    std::vector<Award> awards;
    for (const Xml& row : rowsOfGroup(group))
        awards.push_back(fromRow(row, group));
    return awards;
}

Award::Effect Award::resourceEffect(std::string_view code, int amount) {
    // The effect holds copies of the payment and the amount, so it does not depend on the award.
    // The player is looked up at the call. Test the result before calling it, since calling an
    // empty std::function throws.
    for (const auto& [each, payment] : PAYMENTS)
        if (each == code)
            return [give = payment, amount] {
                if (Player* player = currentPlayer())
                    give(*player, amount);
            };
    return {};
}

std::string Award::packFor(std::string_view kind, int amount) {
    // Amounts up to 14 take pack 1, 15 to 59 pack 2, and 60 or more pack 3: 20 of "food" gives
    // "m_food_con_res_2".
    return fmt::format("m_{}_con_res_{}", kind, amount < 15 ? 1 : amount < 60 ? 2 : 3);
}

bool Award::propRandom() const {
    return randomReal() <= _propability;
}

// Each call rolls again, so call it once per reward and keep the effect. An award of the "default"
// type gives nothing even when the roll succeeds.
Award::Effect Award::rewardPlayer() const {
    if (!propRandom())
        return {};
    if (_type == Constants::RESOURCES_AWARD)
        return resourceEffect(_dropCode, _amount);
    if (_type == Constants::ITEMS_AWARD && _dropCode == Constants::DROP_ITEM)
        return toolEffect(toolOf(_icon));
    return {};
}

bool Award::isConsumable() const {
    return _dropCode == Constants::DROP_ENERGY || _dropCode == Constants::DROP_FOOD;
}

} // namespace game
