/*
 * Exercises the save documents through their own methods and the player's: records of buildings,
 * tools, packs, unlocks, scenes and special items. A test changes records, in some cases saves and
 * restarts, and then reads the documents back as lists of attribute values. Several lists carry
 * their own counts and numbers, so the expectations compare these with the entries after adding,
 * replacing and deleting.
 */
#include "game/player/Player.h"
#include "game/player/SaveManager.h"
#include "game/player/save/GamePlayBuffor.h"
#include "game/player/save/InventorBuffor.h"
#include "game/player/save/MarketBuffor.h"
#include "game/player/save/SceneBuffor.h"
#include "support/IslandTest.h"
#include "support/Reports.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Records : public ProfileTest {
protected:
    static InventorBuffor& inventory() { return *SaveManager::inventor(); }
    static SceneBuffor& scenes() { return *SaveManager::scene(); }

    static void addTool(const std::string& id, int vitality, int dmg = 1) {
        inventory().addItem(Xml::element("asset").set("id", id).set("vitality", vitality).set("dmg", dmg));
    }

    // Collects one attribute from each direct child, in document order; a child without it gives
    // an empty string.
    static std::vector<std::string> column(const Xml& list, std::string_view attribute) {
        std::vector<std::string> values;
        for (const Xml& entry : list.children())
            values.push_back(entry.attr(attribute));
        return values;
    }
};

TEST_F(Records, ASquareHoldsOneBuildingAndTheCountsFollow) {
    inventory().addBuilding("b1_1", {20, 20});
    inventory().addBuilding("b1_1", {21, 20});
    inventory().addBuilding("sh_1_1x1", {5, 5}, true, true);
    inventory().addGameUniqueBuilding("rt1_3x3", {20, 20});
    // The unique building takes the square of the first house, whose record goes, so two houses
    // become one. The empty value belongs to the shipyard list, which keeps no amount.
    EXPECT_THAT(column(inventory().objects(), "amount"), ElementsAre("1", "0", "", "1"));
    EXPECT_EQ(inventory().getAmountByName("rt1_3x3", "building"), 1);
    EXPECT_EQ(inventory().searchObjects("b1_1").size(), 1u);
    EXPECT_THAT(inventory().searchObjects("b1_1", 0), IsEmpty());

    EXPECT_TRUE(inventory().deleteBuilding({5, 5}));
    EXPECT_FALSE(inventory().deleteBuilding({5, 5}));
    EXPECT_FALSE(inventory().objects().child("shipyardObjects").hasAttr("amount"));
}

TEST_F(Records, PacksAreRenumberedWhenOneIsUsed) {
    for (const int quantity : {5, 10, 20})
        player().addResources("m_food_con_res_3", quantity);
    inventory().deleteConsumable(2);
    // There is no ninth pack, so this call changes nothing, while removing the second has turned
    // number 3 into number 2.
    inventory().deleteConsumable(9);
    EXPECT_THAT(column(inventory().consumables(), "amount"), ElementsAre("5", "20"));
    EXPECT_THAT(column(inventory().consumables(), "nr"), ElementsAre("1", "2"));
    EXPECT_EQ(inventory().consumables().attr("amount"), "2");
    EXPECT_EQ(player().food(), 10);
}

TEST_F(Records, ToolsWearOutAndHandOverAcrossASave) {
    addTool("item_axe_1", 9);
    addTool("item_axe_2", 9, 2);
    addTool("item_axe_3", 2, 3);
    addTool("item_pickaxe_1", 9);
    player().markItemAsUsing("item_axe_3", 3);
    EXPECT_FALSE(player().deleteItem("item_axe_1", 1));
    // With the first axe gone, the one in use moves from number 3 to 2, and the active entry has
    // to follow.
    EXPECT_EQ(player().activeItems()[0]->nr, 2);
    EXPECT_TRUE(player().useAxe());

    SaveManager::instance().saveGame();
    driver.restart();
    // The second of its two uses wears out the third axe, after which axe 2 takes over with damage
    // 2. The damage of the last blow is still the 3 of the old axe.
    EXPECT_TRUE(player().useAxe());
    EXPECT_EQ(player().getItemDamage(), 3);
    EXPECT_EQ(player().currentItem(), "cuttingTrees");
    // Reading the current item clears it, so the second call gives an empty string.
    EXPECT_EQ(player().currentItem(), "");
    EXPECT_EQ(player().getUsedItemDamage(0), 2);
    EXPECT_EQ(player().getUsedItemDamage(7), 0);
    EXPECT_EQ(player().getItemsQuantity("_axe_"), 1);
    EXPECT_THAT(column(inventory().items().child("axes"), "inUse"), ElementsAre("true"));
}

TEST_F(Records, AToolAwardedForGettingAToolQueuesBehindIt) {
    const auto reports = Reports::of(inventory());
    // The award comes from inside the report of the first axe, so that axe must already be
    // recorded by then to stay in front and in use.
    reports->onNext = [] { addTool("item_axe_2", 60, 2); };
    addTool("item_axe_1", 45);
    EXPECT_THAT(reports->take(), ElementsAre("1 item_axe_1 items", "1 item_axe_2 items"));
    EXPECT_THAT(column(inventory().items().child("axes"), "id"), ElementsAre("item_axe_1", "item_axe_2"));
    EXPECT_EQ(player().getUsedItemDamage(0), 1);
}

TEST_F(Records, UnlocksAndAcquisitionsSurviveASave) {
    SaveManager::market()->unlockItem("b1_1");
    SaveManager::market()->unlockItem("b1_1");
    for (const auto& [id, aquired] : {std::pair("rt", true), {"bp", true}, {"rt", false}})
        SaveManager::market()->setAquired(id, aquired);
    SaveManager::instance().saveGame();
    driver.restart();
    EXPECT_TRUE(SaveManager::market()->isUnlocked("b1_1"));
    EXPECT_EQ(savedFile("unlock.xml").child("unlock").childCount(), 1);
    EXPECT_TRUE(SaveManager::market()->getAquired("bp"));
    EXPECT_FALSE(SaveManager::market()->getAquired("rt"));
}

TEST_F(Records, AnchorsOpenTheNextSceneAndStopAtFour) {
    const auto reports = Reports::of(scenes());
    scenes().unlockIsland(0);
    scenes().unlockIsland(0);
    EXPECT_THAT(reports->take(), ElementsAre("1 unlockIsland_0 islands", "1 unlockScene_0_0 scenes"));
    EXPECT_EQ(scenes().checkSceneAnchorsAmount(0, 1), -1);

    const int first = scenes().checkSceneAnchors(0, 0);
    scenes().updateSceneStats(0, 0, 0, 1);
    scenes().updateSceneStats(0, 0, 30);
    EXPECT_THAT(reports->take(),
                ElementsAre("1 newAnchorScene_0_0 scenes", "1 getAnchors_0 islands", "1 unlockScene_0_1 scenes"));
    // The anchor lifts the points to one above its limit, and the 30 come on top of that.
    EXPECT_EQ(scenes().checkScenePoint(0, 0), first + 31);
    EXPECT_EQ(scenes().checkSceneResolved(0, 0), 2);

    scenes().updateSceneStats(0, 0, 0, 9);
    scenes().updateSceneStats(0, 0, 0, 1);
    // One anchor was held, so of the nine only three fit under the limit of four, and the call
    // after that adds nothing.
    EXPECT_THAT(reports->take(), ElementsAre("3 newAnchorScene_0_0 scenes", "3 getAnchors_0 islands"));
    EXPECT_EQ(scenes().checkScenePoint(0, 0), scenes().checkLastSceneAnchors(0, 0) + 1);

    EXPECT_TRUE(scenes().checkAndUpdateSceneHightScore(0, 0, 50));
    EXPECT_FALSE(scenes().checkAndUpdateSceneHightScore(0, 0, 50));
    // Scene 0 has opened scene 1, and the anchors in scenes 1 to 3 open the next one each; the
    // anchor in scene 4 opens nothing more.
    for (int scene = 1; scene < 5; ++scene)
        scenes().updateSceneStats(0, scene, 0, 1);
    EXPECT_EQ(scenes().checkAvScenesCount(0), 5);
    EXPECT_FALSE(scenes().checkSceneAvailable(0, 5)) << "the last scene is bought";
}

TEST_F(Records, UnlockingOutOfOrderFillsTheGaps) {
    scenes().unlockIsland(2);
    scenes().unlockScene(2, 3);
    // Scene 5 is exempt from the filling: it is added alone and does not raise the amount of its
    // island.
    scenes().unlockScene(1, 5);
    EXPECT_THAT(column(scenes().sourceXML().child("islands"), "id"), ElementsAre("0", "1", "2"));
    EXPECT_THAT(column(scenes().sourceXML().child("islands"), "scenesAmount"), ElementsAre("1", "1", "4"));
    EXPECT_THAT(column(scenes().islandRecord(2), "id"), ElementsAre("0", "1", "2", "3"));
    EXPECT_THAT(column(scenes().islandRecord(1), "id"), ElementsAre("0", "5"));

    scenes().unlockIsland(0, "minigames");
    scenes().unlockScene(0, 2, "minigames");
    EXPECT_EQ(scenes().checkAvScenesCount(0, "minigames"), 1) << "a scene without data opens nothing";
}

TEST_F(Records, AFoundItemIsNeverActiveAgain) {
    GamePlayBuffor& gameplay = *SaveManager::gameplay();
    gameplay.startSpecialItem("chest", "si_1");
    gameplay.startSpecialItem("chest", "si_1");
    // The handle refers to the live document, so it shows later changes without being fetched
    // again.
    const Xml items = gameplay.sourceXML().child("specialItems");
    EXPECT_THAT(column(items, "amount"), ElementsAre("0", "1"));
    gameplay.finishSpecialItem("chest", "si_1");
    gameplay.startSpecialItem("chest", "si_1");
    // Finishing moves the item from the second list to the first, where it blocks a new start.
    EXPECT_THAT(column(items, "amount"), ElementsAre("1", "0"));
    EXPECT_EQ(items.child("active").childCount(), 0);
}

} // namespace
} // namespace game
