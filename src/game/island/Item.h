#pragma once

#include "game/Prelude.h"

namespace game {

/// One line of a price or an amount: a price type id, held as text, and a value.
struct Item {
    std::string type;
    double value = 0;

    Item() = default;
    Item(std::string type, double value) : type(std::move(type)), value(value) {}
    Item(int typeId, double value) : type(std::to_string(typeId)), value(value) {}

    /// One of `Constants::MARKET_GOLD` and its kin. A type that is no number counts as gold.
    int typeId() const { return parseInt(type); }

    bool operator==(const Item&) const = default;
};

/// The lines of a price, its currency first. An empty list is no price at all.
using Price = std::vector<Item>;

} // namespace game
