/*
 * Checks the shipped tables of wares, prices, workshops, shipyards and awards against each other
 * and against the texts and pictures they name. The tests walk the rows and hand each reference to
 * an expectation of ContentTest, which reports a missing name and lets the walk go on, so one run
 * lists many gaps. Where numbers or prices matter, the values are read through the game's own
 * Catalogue and Award.
 */
#include "content_data/ContentTest.h"

#include "game/objects/Catalogue.h"
#include "game/quests/Award.h"

namespace game {
namespace {

using Wares = ContentTest;

bool containsAny(std::string_view id, std::initializer_list<const char*> parts) {
    return std::ranges::any_of(parts, [id](const char* part) { return contains(id, part); });
}

TEST_F(Wares, HaveTheirPicturesTextsPricesAndAwards) {
    for (const char* catalogue : {"Buildings.xml", "Decors.xml", "Items.xml", "Consumables.xml", "Cash.xml"}) {
        for (const Xml& row : rowsOf(catalogue)) {
            const std::string id = row.attr("id");
            expectPicture(id, "objects");
            expectText(id);
            // A ware with a billingId is excused from having a description.
            if (row.attr("billingId").empty())
                expectText(id + "_desc");
            // Both prices are required of every ware, whereas an upgrade and an award are looked
            // up only where the row names one.
            expectRow("Prices.xml", "name", row.attr("price"));
            expectRow("Prices.xml", "name", row.attr("unlockPrice"));
            if (!row.attr("upgradeId").empty())
                expectRow(catalogue, "id", row.attr("upgradeId"));
            if (!row.attr("award").empty())
                expectAwards(row.attr("award"));
            // Comparing the text with the number read from it refuses a level that is written
            // differently, such as "03", which reads as 3 and is written back as "3".
            EXPECT_EQ(row.attr("level"), std::to_string(row.intAttr("level"))) << id;
        }
    }
    expectUnique(rowsOf("Prices.xml"), "name");
    for (const Xml& page : dataFile("market.xml").descendants())
        expectText(page.attr("name"));
    for (const Xml& resource : rowsOf("MapResources.xml")) {
        expectPicture(resource.attr("id"), "objects");
        expectText(resource.attr("id"));
    }
}

// The game tells kinds apart by parts of their ids.
TEST_F(Wares, HaveIdsThatCannotBeTakenForAnotherKind) {
    for (const char* catalogue : {"Buildings.xml", "Decors.xml", "Items.xml"}) {
        expectUnique(rowsOf(catalogue), "id");
        for (const Xml& row : rowsOf(catalogue))
            EXPECT_FALSE(containsAny(row.attr("id"), {"free", "money", "gold", "_res_"})) << row.attr("id");
    }
    // The ban is as wide as a single letter: a decoration with a "b" anywhere in its id fails.
    for (const Xml& row : rowsOf("Decors.xml"))
        EXPECT_FALSE(containsAny(row.attr("id"), {"b", "m_"})) << row.attr("id");
    for (const Xml& row : rowsOf("Buildings.xml")) {
        // The first letter is left out, so a building's id may begin with one of these parts but
        // not contain it later: "bp_x" is searched as "p_x" and passes, while "x_bp" fails.
        EXPECT_FALSE(containsAny(row.attr("id").substr(1), {"sb", "bp", "rt", "mg", "m_"})) << row.attr("id");
        EXPECT_GT(row.intAttr("starwingTimer"), 0) << row.attr("id");
    }
}

TEST_F(Wares, UnlockSomethingAtEveryLevelUpToTheLast) {
    std::set<int> levels;
    for (const char* catalogue : {"Buildings.xml", "Decors.xml", "Items.xml"})
        for (const Xml& row : rowsOf(catalogue))
            levels.insert(row.intAttr("level"));
    // For levels counted from 1, the number of different levels equals the highest one only if
    // there is no gap: 1, 2 and 4 are three levels but end at 4.
    EXPECT_EQ(std::ssize(levels), *levels.rbegin());
}

TEST_F(Wares, ToolsCostNoMaterials) {
    for (const Xml& tool : rowsOf("Items.xml")) {
        expectRow("Actions.xml", "name", tool.attr("playerAction"));
        // A tool's price must be a single line of whatever kind, while its unlock price must be a
        // single line in guineas.
        EXPECT_EQ(Catalogue::price(tool.attr("price")).size(), 1u) << tool.attr("id");
        EXPECT_THAT(Catalogue::price(tool.attr("unlockPrice")),
                    testing::ElementsAre(testing::Property(&Item::typeId, Constants::MARKET_MONEY)));
    }
}

TEST_F(Wares, WorkshopsHaveFourOrdersOfWhichTheLastIsForGuineas) {
    constexpr std::size_t LINES_ON_A_CARD = 4;
    for (const Xml& workshop : rowsOf("specialActions.xml")) {
        SCOPED_TRACE(workshop.attr("id"));
        expectRow("Buildings.xml", "id", workshop.attr("id"));
        // The part of the id before the first underscore names the trade, and its title and award
        // texts are built from that.
        const std::string trade = split(workshop.attr("id"), "_").front();
        expectText(trade + "_title");
        expectText(trade + "_awdesc");
        EXPECT_EQ(workshop.childCount(), 4);
        EXPECT_EQ(Award::rowsOfGroup(workshop.attr("award")).size(), 4u);
        for (const Xml& order : workshop.children()) {
            expectPicture(order.attr("icon"), "objects");
            const Price price = Catalogue::price(order.attr("price"));
            // Fatal, because front() below must not be called on an empty price.
            ASSERT_FALSE(price.empty());
            EXPECT_LE(price.size(), LINES_ON_A_CARD);
            // The index counts from 0, so 3 is the fourth order. Only the first line of a price is
            // compared, and the lines after it may be of any kind.
            EXPECT_EQ(price.front().typeId(), order.index() == 3 ? Constants::MARKET_MONEY : Constants::MARKET_GOLD);
        }
    }
}

TEST_F(Wares, ShipyardsHaveTheirShipsAndStages) {
    for (const Xml& shipyard : rowsOf("shipyardActions.xml")) {
        const Xml ship = shipyard.child("ship");
        expectRow("SpecialBuildings.xml", "id", shipyard.attr("id"));
        expectRow("Prices.xml", "name", ship.attr("price"));
        expectRow("Prices.xml", "name", ship.attr("unlockPrice"));
        expectAwards(ship.attr("award"));
        // The yard names the present ship and the next one, and both need a text and a picture.
        for (const char* attribute : {"id", "nextShip"}) {
            expectText(shipyard.attr(attribute));
            expectPicture(shipyard.attr(attribute), "objects");
        }
        for (const Xml& stage : shipyard.child("rebuild").children())
            expectPicture(stage.attr("id"), "objects");
    }
}

TEST_F(Wares, AwardsHaveSomethingToThrow) {
    // The rows of this table are the groups, and the awards are nested inside them. Other tables
    // refer to a group by its awardGroup, so a repeated one would be ambiguous.
    expectUnique(rowsOf("Awards.xml"), "awardGroup");
    for (const Xml& drop : dataFile("DropValues.xml").descendants("item"))
        expectPicture(drop.attr("icon"), "drop");
    for (const Xml& award : dataFile("Awards.xml").descendants("award")) {
        // Takes what follows the last "#", or the whole icon if there is none: "a#b" gives "b".
        // For awards other than items this code must be an entry of DropValues.xml.
        const std::string code = split(award.attr("icon"), "#").back();
        const bool onlyShown = award.parent().attr("awardGroup") == "oogd_1"; // The store's guineas.
        if (award.attr("awardType") == "item")
            expectPicture(award.attr("icon"), "drop");
        else
            EXPECT_TRUE(onlyShown || dataFile("DropValues.xml").child(code)) << award.attr("name");
    }
    // An action's awardType names an award group, except for "building", which is left out of this
    // check.
    for (const Xml& action : rowsOf("Actions.xml"))
        if (action.attr("name") != "building")
            expectAwards(action.attr("awardType"));
    for (const Xml& day : file("dailyReward.xml").descendants("day")) {
        expectPicture(day.attr("icon"), "objects");
        for (const Xml& award : day.children())
            expectPicture(award.attr("icon"), "gui");
    }
}

} // namespace
} // namespace game
