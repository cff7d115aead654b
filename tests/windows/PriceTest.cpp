/*
 * Checks how a price row turns into the amounts a window charges, then checks the shipped data
 * against the same rules. The first test builds rows by hand and compares the four window-specific
 * readings; the other two go through the data files for price names, currencies and upgrades.
 */
#include "windows/WindowTest.h"

#include "game/windows/PriceRules.h"

namespace game {

namespace {

using Prices = WindowTest;

TEST_F(Prices, EachWindowPicksItsOwnCurrency) {
    const auto row = [](const char* gold, const char* money, const char* dollars) {
        const Xml price = Xml::element("resources").set("gold", gold).set("money", money).set("dollars", dollars);
        price.append("resource").set("type", "4").set("value", "2.5");
        return price;
    };
    // The row asks for 2.5 of resource 4. The market and unlocking keep the fraction, while orders
    // and ships charge 2.
    const Item wood(4, 2.5), wholeWood(4, 2);
    // The market passes over the 100 gold: it takes guineas if there are some and otherwise
    // dollars.
    EXPECT_EQ(prices::forMarket(row("100", "25", "0.99")), (Price{{1, 25}, wood}));
    EXPECT_EQ(prices::forMarket(row("100", "0", "0.99")), (Price{{10, 0.99}, wood}));
    EXPECT_EQ(prices::forUnlock(row("100", "25", "0")), (Price{{0, 100}, wood}));
    EXPECT_EQ(prices::forOrder(row("100", "25", "0")), (Price{{1, 25}, wholeWood}));
    EXPECT_EQ(prices::forOrder(row("0", "0", "0")), (Price{{0, 0}, wholeWood}));
    EXPECT_EQ(prices::forShip(row("100", "25", "0")), (Price{{0, 100}, wholeWood}));
    // A free ship has no currency entry at all, unlike a free order, which keeps an entry of 0
    // gold.
    EXPECT_EQ(prices::forShip(row("0", "0", "0")), (Price{wholeWood}));
}

TEST_F(Prices, EveryNamedPriceExistsInOneCurrency) {
    for (const char* file : {"Buildings.xml", "SpecialBuildings.xml", "Decors.xml", "Items.xml", "Consumables.xml",
                             "Cash.xml", "specialActions.xml", "shipyardActions.xml"})
        for (const Xml& row : dataFile(file).descendants())
            for (const char* attribute : {"price", "unlockPrice"})
                if (row.hasAttr(attribute))
                    prices::row(row.attr(attribute));

    for (const Xml& row : dataFile("Prices.xml").children()) {
        // The comparison is textual, so anything other than a plain "0" counts as set. The three
        // flags add up as 0 or 1, and a row with none set is allowed.
        const auto isSet = [&row](const char* currency) { return row.attr(currency) != "0"; };
        EXPECT_LE(isSet("gold") + isSet("money") + isSet("dollars"), 1) << row.attr("name");
    }
}

TEST_F(Prices, EveryUpgradeCostsMoreAndComesLater) {
    const Xml buildings = dataFile("Buildings.xml");
    for (const Xml& row : buildings.children()) {
        if (row.attr("upgradeId").empty())
            continue;
        // Level and gold must both rise strictly, so an upgrade that costs the same as its base
        // fails.
        const Xml next = buildings.find("asset", "id", row.attr("upgradeId"));
        EXPECT_EQ(next.intAttr("unlockFlag"), 1) << row.attr("id");
        EXPECT_GT(next.intAttr("level"), row.intAttr("level")) << row.attr("id");
        EXPECT_GT(prices::row(next.attr("price")).intAttr("gold"), prices::row(row.attr("price")).intAttr("gold"))
            << row.attr("id");
    }
}

} // namespace

} // namespace game
