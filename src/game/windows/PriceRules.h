#pragma once

#include "game/island/Item.h"

namespace game {

/// The ways in which the windows read a row of "Prices.xml". They differ only in the currency line, which comes first;
/// the row's materials follow in file order.
namespace prices {

/// A name without a row is a fault, and gives the null row.
Xml row(std::string_view name);

/// Guineas, else real money, else gold, even 0.
Price forMarket(const Xml& row);
/// Gold, else guineas.
Price forUnlock(const Xml& row);
/// Guineas, else gold, even 0; in whole numbers.
Price forOrder(const Xml& row);
/// Gold, else guineas, else no currency line; in whole numbers.
Price forShip(const Xml& row);

/// Takes the price from the player. Otherwise the fitting shortage window opens and the answer is false.
bool pay(const Price& price);

} // namespace prices

} // namespace game
