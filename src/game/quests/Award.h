#pragma once

#include "game/Prelude.h"

namespace game {

/// One reward: of a quest, a felled tree, a find or a pack. Its amount is drawn once, when it is made, so that a window
/// shows what will be paid; whether it is given at all is rolled anew each time. A plain value that can be copied.
class Award {
public:
    /// Pays the award to whoever is the player when it is called. It outlives the award.
    using Effect = std::function<void()>;

    /// `icon` is a picture and a drop code joined by "#"; `amount` is a number, or a range such as "1-30".
    Award(std::string_view name, std::string_view icon, std::string_view amount, double propability = 1,
          std::string_view group = "default", std::string_view type = "default");

    /// From an `award` row of "Awards.xml".
    static Award fromRow(const Xml& row, std::string_view group = "default");
    /// The rows of a group of "Awards.xml", and their awards, in file order. Both are empty for an unknown group.
    static std::vector<Xml> rowsOfGroup(std::string_view group);
    static std::vector<Award> fromGroup(std::string_view group);

    /// Pays that much of a drop code's holding without a roll. Empty for a code that names no holding.
    static Effect resourceEffect(std::string_view code, int amount);
    /// The inventory's pack, small, middling or large, for that much "food" or "energy".
    static std::string packFor(std::string_view kind, int amount);

    /// Rolls the award. The effect is empty when the roll fails or the award gives nothing.
    Effect rewardPlayer() const;
    bool propRandom() const;

    const std::string& name() const { return _name; }
    /// The picture in the library "drop", chosen by the amount for a resource.
    const std::string& icon() const { return _icon; }
    const std::string& dropCode() const { return _dropCode; }
    const std::string& group() const { return _group; }
    const std::string& type() const { return _type; }
    int amount() const { return _amount; }
    /// True for energy and food.
    bool isConsumable() const;

private:
    std::string _name;
    std::string _icon;
    std::string _dropCode;
    std::string _group;
    std::string _type;
    int _amount;
    double _propability;
};

} // namespace game
