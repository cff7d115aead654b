/*
 * Walks the market from its bookmarks down to a purchase and checks where it opens, what it lists
 * and what a tap costs. A place is a bookmark, a sub-bookmark and a page; the fixture opens the
 * market at one and reads the place back from the active bookmark. Buying then leads on to the
 * detail window, the inventory, a shortage window or a placement on the island, and the tests
 * compare balances before and after. Steps that must happen during a slide use the driver
 * directly, because the fixture's own helpers settle first.
 */
#include "windows/WindowTest.h"

#include "game/island/GameScene.h"
#include "game/player/SaveManager.h"
#include "game/player/save/InventorBuffor.h"
#include "game/player/save/MarketBuffor.h"
#include "game/windows/inventory/InventoryWindow.h"
#include "game/windows/market/MarketBookmark.h"
#include "game/windows/market/MarketBuyWindow.h"
#include "game/windows/market/MarketItem.h"
#include "game/windows/market/MarketWindow.h"
#include "game/windows/shortage/CannotDoWindow.h"
#include "game/windows/shortage/OutOfWindow.h"

namespace game {

namespace {

using Place = MarketWindow::Place;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class Market : public WindowTest {
protected:
    // An argument of -1 leaves that level open, and the market fills it from the place it
    // remembers or from its first entry.
    void openAt(int bookmark = -1, int subBookmark = -1, int page = -1) {
        GameManager::instance().openMarket(bookmark, subBookmark, page);
        settle();
    }

    static MarketBookmark& shown() { return *GameManager::instance().market()->activeBookmark(); }
    static Place place() { return {shown().bookmarkId(), shown().currentBookmark(), shown().currentPage()}; }

    static std::vector<std::string> listed() {
        std::vector<std::string> ids;
        for (const auto& tile : shown().items())
            ids.push_back(tile->icoName());
        return ids;
    }
};

TEST_F(Market, EveryTileAndItsDetailsCanBeShown) {
    openAt();
    for (int bookmark = 0; bookmark < 5; ++bookmark) {
        openAt(bookmark, 0, 0);
        ASSERT_GT(shown().numItems(), 0);
        for (const auto& tile : shown().items()) {
            tile->createContent();
            tile->createContentIcon();
            // The two levels build the detail window for a player at the bottom and for one far
            // on. The window is never queued, so it is destroyed by hand.
            for (const int level : {1, 99}) {
                player().values().level = level;
                make<MarketBuyWindow>(1280, 752, make<MarketItem>(0, tile->itemInfo(), nullptr).get())->destroy();
            }
        }
    }
}

TEST_F(Market, RemembersEachLevelOfItsPlaceWhileThoseAboveAreUnchanged) {
    const struct {
        Place asked, opened;
    } cases[] = {
        {{-1, -1, -1}, {2, 4, 1}}, {{2, -1, -1}, {2, 4, 1}}, {{2, 1, -1}, {2, 1, 0}}, {{3, -1, -1}, {3, 0, 0}}};
    for (const auto& [asked, opened] : cases) {
        openAt(2, 4, 0);
        tap("m_right_off");
        back();
        openAt(asked.bookmark, asked.subBookmark, asked.page);
        EXPECT_EQ(place(), opened);
        back();
    }
}

TEST_F(Market, ListsRowsUnderTheNarrowestPatternAndHidesUpgradesAndOwnedLandmarks) {
    // Has to be set before the market opens, so that the lists are built with mg0 already owned.
    SaveManager::market()->setAquired("mg0", true);
    openAt(1, 1);
    EXPECT_THAT(listed(), testing::AllOf(Contains("b1_1"), Not(Contains("b3_1")), Not(Contains("sb1_1_2x2"))));
    tap("m_build_2");
    EXPECT_THAT(listed(), testing::Each(testing::StartsWith("sb")));
    tap("m_build_3");
    // An exact list, so an owned mg0 or a row belonging to another sub-bookmark would make it
    // fail.
    EXPECT_THAT(listed(), testing::ElementsAre("bp1_3x3", "rt1_3x3"));
    driver.see("m_right_inactive");
}

TEST_F(Market, SellsGoldForGuineasStraightFromTheTile) {
    setGuineas(100);
    settle();
    tap("hud_btn_add_2");
    tap("6000 Gold", 0);
    EXPECT_EQ(Player::money(), 60);
    const int gold = player().gold();
    // Only a lower bound, since the player may hold some gold before the purchase.
    EXPECT_GE(gold, 6000);
    ASSERT_TRUE(front<MarketWindow>());

    // The tile costs 40 guineas, as the drop from 100 to 60 shows, so 39 is one short. The tap
    // must then change neither balance, and the market must still be there behind the shortage
    // window.
    setGuineas(39);
    tap("6000 Gold", 0);
    ASSERT_TRUE(front<OutOfWindow>());
    EXPECT_EQ(front<OutOfWindow>()->prefix(), "oogd");
    EXPECT_EQ(front<OutOfWindow>()->currentTab(), 1);
    EXPECT_EQ(Player::money(), 39);
    EXPECT_EQ(player().gold(), gold);
    driver.see("m_market");
}

TEST_F(Market, AsksTheStoreForATilesOwnProductAndCreditsNothing) {
    recordPlatformCalls();
    const int gold = player().gold();
    openAt(4, 2);
    tap("3000 Gold");
    // The recorder joins a call's name and its text arguments with spaces, so the leading space in
    // " gold_pack_01" ties the match to the start of an argument. The recorded call gives no
    // answer back, so no gold may arrive.
    EXPECT_THAT(takeCalls(), testing::AllOf(Contains(HasSubstr("BUTTON_PURCHASE_GOLD_PACK_01")),
                                            Contains(HasSubstr(" gold_pack_01"))));
    EXPECT_EQ(player().gold(), gold);
    EXPECT_TRUE(front<MarketWindow>());
}

TEST_F(Market, AnEnergyPackLeadsToTheInventoryWhereItIsUsedOrSold) {
    setGuineas(100);
    // Two packs at 18 guineas each take 100 down to 64. The second round has to close the
    // inventory left by the first before it can open the market again.
    for (int i = 0; i < 2; ++i) {
        closeWindows();
        openAt(3, 1, 0);
        tap("m_energy_con_res_2");
        tap("btn_buy");
        ASSERT_TRUE(front<InventoryWindow>());
    }
    EXPECT_EQ(Player::money(), 64);
    EXPECT_EQ(queued<MarketWindow>(), 0);

    const int gold = player().gold();
    tap("i_use");
    // Energy may pass the level's maximum, so the sum with the extra part is compared: one pack
    // adds 10 above the maximum.
    EXPECT_EQ(player().energy() + player().extraEnergy(), player().maxEnergyPerLvl() + 10);
    tap("i_sell");
    EXPECT_EQ(player().gold(), gold + 1500);
    EXPECT_EQ(SaveManager::inventor()->consumables().childCount(), 0);
}

TEST_F(Market, UnlockingTakesOneTapAndBuyingAnotherAndTheUnlockIsKept) {
    setGuineas(100);
    player().values().gold = 5000;
    openAt(0);
    tap("item_axe_2");
    driver.see("mbw_req");
    tap("btn_unlock");
    // Unlocking costs 5 guineas and leaves the detail window in front with its requirement gone.
    // The tool itself is bought by the second tap for 1800 gold, 5000 less 3200.
    ASSERT_TRUE(front<MarketBuyWindow>());
    driver.unseen("mbw_req");
    EXPECT_EQ(Player::money(), 95);
    EXPECT_EQ(player().getItemsQuantity("item_axe_2"), 0);

    tap("btn_buy");
    EXPECT_EQ(player().getItemsQuantity("item_axe_2"), 1);
    EXPECT_EQ(player().gold(), 3200);
    ASSERT_TRUE(front<InventoryWindow>());

    // Starting the game again shows that the unlock was saved and not just held by the open
    // window.
    playAgain();
    openAt(0);
    tap("item_axe_2");
    driver.unseen("mbw_req");
}

TEST_F(Market, ABuildingIsHandedToTheIslandUnpaidUnlessAMaterialIsShort) {
    player().values().gold = 2000;
    openAt(1, 3);
    tap("bp1_3x3");
    tap("btn_buy");
    ASSERT_TRUE(front<CannotDoWindow>());
    tap("btn_gtm");
    // The way out of the shortage leads to one market, opened at the first page of bookmark 3, not
    // to a second one on top of the first.
    EXPECT_EQ(queued<MarketWindow>(), 1);
    EXPECT_EQ(place(), (Place{3, 0, 0}));

    player().values().wood = 10;
    openAt(1, 3);
    tap("bp1_3x3");
    tap("btn_buy");
    EXPECT_TRUE(noWindows());
    // With enough wood the building becomes the island's temporary object, and the gold stays at
    // 2000 while it waits to be placed.
    EXPECT_TRUE(island().tempObject());
    EXPECT_EQ(player().gold(), 2000);
}

TEST_F(Market, TilesIgnoreTapsOnceItHasBegunToClose) {
    openAt(0);
    // Sent without settling, so the tap on the tile arrives while the window is still closing.
    driver.key(Key::Back);
    driver.tap("item_axe_1");
    EXPECT_EQ(queued<MarketBuyWindow>(), 0);
}

TEST_F(Market, ABookmarkChosenDuringTheSlideInGivesWayToTheStartingOne) {
    GameManager::instance().openMarket(1);
    driver.wait(0.9);
    driver.tap("m_deco");
    settle();
    // One lit bookmark and a single page of eight tiles show that the early tap did not leave two
    // bookmarks open at once.
    EXPECT_EQ(drive::lookFor("m_top_on").size(), 1u);
    EXPECT_EQ(drive::lookFor("m_item_bg").size(), 8u);
}

TEST_F(Market, WindowsStayOnAStageOfAnyShape) {
    for (const auto& [width, height] : {std::pair(1024, 768), {2560, 1080}}) {
        driver.options().launch.width = width;
        driver.options().launch.height = height;
        // The launch size is read at start, so the game has to be started again for each shape.
        // Both close buttons must then be reachable by a tap.
        playAgain();
        openAt();
        tap("btn_close_off");
        open<OutOfWindow>("ooef");
        tap("btn_close_off");
        EXPECT_TRUE(noWindows()) << width;
    }
}

TEST_F(Market, WhenBlockedOnlyTheAllowedTileAnswers) {
    GameManager::openBlockedMarket("item_hammer_1");
    settle();
    for (const char* name : {"item_axe_1", "m_build", "m_right_inactive"})
        tap(name);
    ASSERT_TRUE(front<MarketWindow>());
    // A default Place is what the blocked market reports, so equality shows that neither the
    // bookmark nor the arrow moved it.
    EXPECT_EQ(place(), Place());
    tap("item_hammer_1");
    EXPECT_TRUE(front<MarketBuyWindow>());
}

} // namespace

} // namespace game
