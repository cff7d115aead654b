/*
 * Checks the rules of the object model without taps: footprints, grounds, the class the factory
 * picks, prices, upgrades and the town hall's gold. The first group makes its objects through the
 * factory, by name or as copies of the island's catalogue entries. The gold tests call static
 * functions with plain numbers and need no island.
 */
#include "support/TownTest.h"

#include "game/core/Core.h"
#include "game/island/GameScene.h"
#include "game/objects/Catalogue.h"
#include "game/objects/GameObjectFabric.h"
#include "game/objects/TutorialResource.h"
#include "game/objects/buildings/GameCityhallBuilding.h"
#include "game/objects/buildings/GameDecor.h"
#include "game/objects/buildings/GameSecondTavernBuilding.h"
#include "game/objects/buildings/GameTavernBuilding.h"

namespace game {

namespace {

using testing::ElementsAre;

class ObjectModel : public IslandTest {
protected:
    // Takes name and ground as given, so a test can pair a name with a ground of its choice.
    static Ref<GameObject> plain(const std::string& name, const std::string& ground = "g") {
        return GameObjectFabric::produceGameObject(name, 0, 0, "a", ground);
    }
    static Ref<GameObject> copyOf(const std::string& name, bool tutorial = false) {
        return GameObjectFabric::copyGameObject(island().findObject(name), tutorial);
    }
};

TEST_F(ObjectModel, FootprintAndGroundComeFromTheCatalogueRow) {
    // The size is read from the digits around the x at the end of the name. One digit on each side
    // counts, so 12x3 gives 2 by 3; a 0 is raised to 1, and a name without a size is 1 by 1.
    const std::pair<const char*, GridPoint> footprints[] = {{"sp_1_7x8", {7, 8}}, {"b1_1", {1, 1}},
                                                            {"a_12x3", {2, 3}},   {"a_0x2", {1, 2}},
                                                            {"si_axe_1", {1, 1}}, {"x", {1, 1}}};
    for (const auto& [name, size] : footprints)
        EXPECT_EQ((GridPoint{plain(name)->sizeX(), plain(name)->sizeY()}), size) << name;

    // Each letter in the middle column is the ground of one square. With a single letter needed,
    // all squares must have it; with two, the order matters and "ws" fails on "ww". An empty list
    // suits "g" but not "gs", and "any" takes a mix.
    const std::tuple<const char*, std::string, bool> fits[] = {
        {"g", "gg", true},   {"g", "gs", false}, {"g", "", true},   {"ws", "ws", true}, {"ws", "ww", false},
        {"ws", "sg", false}, {"gs", "gs", true}, {"gs", "", false}, {"any", "wg", true}};
    for (const auto& [needs, squares, expected] : fits) {
        std::vector<GameObject*> grounds;
        for (const char kind : squares)
            grounds.push_back(island().findObject(kind == 'g' ? "g_1" : kind == 'w' ? "g_2" : "g_4"));
        EXPECT_EQ(plain("a", needs)->checkTypeMatching(grounds), expected) << needs << " on " << squares;
    }
}

TEST_F(ObjectModel, TheFactoryPicksTheClass) {
    // The same row gives a different class depending on the tutorial flag alone.
    EXPECT_TRUE(as<TutorialResource>(copyOf("t_1", true)));
    EXPECT_FALSE(as<TutorialResource>(copyOf("t_1")));
    EXPECT_TRUE(as<GameTavernBuilding>(copyOf("sb2_2_3x3")));
    EXPECT_TRUE(as<GameSecondTavernBuilding>(copyOf("sb2_3_3x3")));
    EXPECT_EQ(as<GameDecor>(copyOf("d_fc_1"))->decorType(), "_fc_");
    // Despite the s_ that it shares with the stone s_1, this one is no resource.
    EXPECT_EQ(copyOf("s_3_5x5")->type(), "bs");
    EXPECT_FALSE(as<GameResource>(copyOf("s_3_5x5")));
    EXPECT_FALSE(copyOf("no such row"));

    std::set<int> units;
    // Stones get a random number of units. 200 copies make it very unlikely that one of the seven
    // values is missed, and the sorted set must hold 3 to 9 and nothing else.
    for (int stone = 0; stone < 200; ++stone)
        units.insert(as<GameResource>(copyOf("s_1"))->resourcesLeft());
    EXPECT_THAT(units, ElementsAre(3, 4, 5, 6, 7, 8, 9));
}

TEST_F(ObjectModel, APriceHasOneCurrencyAndThenItsMaterials) {
    const Xml row = XMLContainer::instance().pricesDictXML("g_800wp");
    // Gold comes first: while the row has a gold price, the 5 money is ignored. Once gold is 0,
    // two pieces cost 2 * 5 = 10 money, and the material doubles from 10 to 20. The edits reach
    // getPrice() because the row is a handle to the shared data.
    row.set("money", 5);
    EXPECT_EQ(copyOf("b1_1")->getPrice(Constants::PRICE_CURRENT), (Price{{0, 800}, {6, 10}}));
    row.set("gold", 0);
    EXPECT_EQ(copyOf("b1_1")->getPrice(Constants::PRICE_CURRENT, 2), (Price{{1, 10}, {6, 20}}));
    EXPECT_TRUE(copyOf("b3_1")->getPrice(Constants::PRICE_UPGRADE).empty());
}

TEST_F(ObjectModel, EveryUpgradeKeepsItsFootprintAndEverySiteHasItsPictures) {
    for (const char* file : {"Buildings.xml", "SpecialBuildings.xml", "Decors.xml"}) {
        for (const Xml& row : dataFile(file).children("asset")) {
            SCOPED_TRACE(row.attr("id"));
            const Ref<GameObjectSprite> view = island().makeObjectView(row.attr("id"));
            ASSERT_TRUE(view);
            auto& object = *as<GameConstructionObject>(view->gameObject());
            // Only movable objects go through the three building stages, and each stage's picture
            // name needs a row of its own.
            for (int stage = 1; stage <= 3 && as<Movable>(&object); ++stage) {
                object.setConstructionSite(stage, view);
                EXPECT_TRUE(Catalogue::objectRow(object.constructionSiteName()));
            }

            // No icon name means that there is nothing to upgrade to, so the checks on the
            // successor and the prices do not apply.
            if (object.getUpgradeIcoName().empty())
                continue;
            const GameObject* next = island().findObject(object.getUpgradeIcoName());
            ASSERT_TRUE(next);
            const auto shape = [](const GameObject& o) {
                return std::tuple(o.sizeX(), o.sizeY(), o.type(), o.groundType());
            };
            // The successor takes over the squares of the old object, so size, type and ground
            // must be the same.
            EXPECT_EQ(shape(*next), shape(object));
            EXPECT_FALSE(object.getPrice(Constants::PRICE_UPGRADE).empty());
            EXPECT_EQ(object.getPrice(Constants::PRICE_UNLOCK).size(), 1U);
        }
    }
}

TEST(TownHallGold, GrowsWithInhabitantsUpToTheLevelsCap) {
    // An empty town still earns 100. For the same 250 inhabitants the gold rises with the level,
    // so on levels 1 to 3 it is the cap that decides.
    const std::array<int, 3> cases[] = {{0, 1, 100},     {30, 1, 7500},    {250, 1, 50000},
                                        {250, 2, 75000}, {250, 3, 100000}, {250, 4, 250000}};
    for (const auto& [inhabitants, level, gold] : cases)
        EXPECT_EQ(GameCityhallBuilding::finalReward(inhabitants, level), gold);
}

TEST(TownHallGold, TheEarlyShareFallsInSteps) {
    // The share is taken from the gold earned so far and drops at certain percentages. At 24
    // percent it is 0.4 of 1800, or 720; at 25 a quarter of 1875, or 469; at 60 it is 0.15 of
    // 4500, or 675.
    const std::pair<int, int> cases[] = {{0, 0},    {3, 0},    {20, 601}, {24, 720},
                                         {25, 469}, {40, 750}, {60, 675}, {96, 0}};
    for (const auto& [percent, gold] : cases)
        EXPECT_EQ(GameCityhallBuilding::earlyReward(7500, percent).value_or(0), gold) << percent;
    // 40 percent of 1000 is 400, and a quarter of that is 100.
    EXPECT_FALSE(GameCityhallBuilding::earlyReward(1000, 40)) << "exactly 100 is too little";
}

} // namespace

} // namespace game
