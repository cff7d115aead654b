/*
 * Plays the inventory window through taps on a running game and checks what selling, using and
 * paging do to the player's gold, tools and packs. Each test hands out items first, then opens the
 * window, taps sprites by name and reads the result from the player or the saved axes. The indexes
 * passed to tap rely on newer tools being listed before older ones.
 */
#include "windows/WindowTest.h"

#include "game/player/SaveManager.h"
#include "game/player/save/InventorBuffor.h"
#include "game/windows/inventory/InventoryBookmark.h"
#include "game/windows/inventory/InventoryWindow.h"

namespace game {

namespace {

class Inventory : public WindowTest {
protected:
    static Xml axes() { return SaveManager::inventor()->items().child("axes"); }
};

TEST_F(Inventory, AToolSellsForHalfItsPriceLessItsWear) {
    const struct {
        const char* id;
        // Both item_axe_1 rows come to 32/3 gold per use left: 30 uses give 320, and 44 give
        // 469.33, expected as 469 because the fraction is dropped.
        int usesLeft, gold;
    } cases[] = {{"item_axe_1", 30, 320}, {"item_axe_1", 44, 469}, {"item_axe_3", -1, 1050}};
    for (const auto& [id, usesLeft, gold] : cases) {
        player().values().gold = 0;
        giveTool(id, usesLeft);
        open<InventoryWindow>("", InventoryWindow::TOOLS);
        tap("i_sell");
        EXPECT_EQ(player().gold(), gold);
        EXPECT_FALSE(player().activeItems()[0]);
        back();
    }
}

TEST_F(Inventory, SellingTheToolInUseHandsOverToTheOldest) {
    for (const char* id : {"item_axe_1", "item_axe_2", "item_axe_3"})
        giveTool(id);
    open<InventoryWindow>("", InventoryWindow::TOOLS);
    tap("i_use", 0);
    EXPECT_EQ(player().getUsedItemDamage(0), 3);
    tap("i_sell", 0);
    EXPECT_EQ(player().getUsedItemDamage(0), 1);
    EXPECT_GT(nth("i_inuse", 0).x, nth("i_use", 0).x);
}

TEST_F(Inventory, TheTileOfAToolThatWoreOutMeanwhileSellsNothing) {
    giveTool("item_axe_1", 1);
    giveTool("item_axe_2");
    const auto* window = open<InventoryWindow>("", InventoryWindow::TOOLS);
    const int gold = player().gold();
    // Spends the last use of item_axe_1 behind the open window, so the second tile now stands for
    // a tool that is gone.
    player().useAxe();

    tap("i_sell", 1);
    EXPECT_EQ(player().gold(), gold);
    EXPECT_EQ(axes().childCount(), 1);
    EXPECT_EQ(window->currentBookmark()->items().size(), 1u);
    driver.see("i_inuse");
}

TEST_F(Inventory, AnEmptiedLastPageStaysShown) {
    // A page holds eight tiles, so the ninth pack stands alone on the second page and using it
    // empties that page.
    for (int i = 0; i < 9; ++i)
        player().addResources("m_food_con_res_1", 5);
    open<InventoryWindow>();
    tap("i_right_off");
    tap("i_use");
    EXPECT_EQ(player().extraFood(), 5);
    driver.unseen("i_item_bg");
    driver.see("i_right_inactive");
    tap("i_left_off");
    EXPECT_EQ(drive::lookFor("i_item_bg").size(), 8u);
}

TEST_F(Inventory, WhenBlockedItOpensOnTheItemsPageAndSellsNoTool) {
    giveTool("item_axe_1");
    // Eight newer hammers push the axe to the second page, index 1.
    for (int i = 0; i < 8; ++i)
        giveTool("item_hammer_1");
    const auto* window = open<InventoryWindow>("item_axe_1");
    for (const char* name : {"i_sell", "i_bookmark_0", "i_left_inactive"})
        tap(name);
    EXPECT_EQ(window->currentBookmark()->currentPage(), 1);
    driver.see("item_axe_1");
    EXPECT_EQ(axes().childCount(), 1);
}

} // namespace

} // namespace game
