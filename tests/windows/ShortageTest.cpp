/*
 * Checks the windows that appear when the player lacks something: gold, guineas, energy, food, a
 * tool, a ship, a crew or a house. Each test creates the lack, opens the window or provokes it,
 * and follows one of its ways out to a purchase, an offer, the market or a plain acknowledgement.
 * Balances are set beforehand so that a price can be read from the difference. Where a double tap
 * or an early key matters, the driver is used without settling in between.
 */
#include "windows/WindowTest.h"

#include "game/core/Constants.h"
#include "game/island/GameScene.h"
#include "game/objects/buildings/GameUniqueBuilding.h"
#include "game/objects/views/GameObjectSprite.h"
#include "game/player/SaveManager.h"
#include "game/player/save/InventorBuffor.h"
#include "game/windows/inventory/InventoryWindow.h"
#include "game/windows/market/MarketWindow.h"
#include "game/windows/shortage/CannotDoWindow.h"
#include "game/windows/shortage/CannotEnterMapWindow.h"
#include "game/windows/shortage/MiniItemBuyWindow.h"
#include "game/windows/shortage/OutOfWindow.h"

namespace game {

namespace {

using Shortage = WindowTest;

TEST_F(Shortage, ADoubleTapOnACardBuysOnePackAndOpensTheInventory) {
    setGuineas(100);
    open<OutOfWindow>("ooef", 0);
    // The point is looked up once, before the first tap changes the screen, so that both taps land
    // on the same spot.
    const Point secondCard = nth("btn_buy", 1);
    driver.tap(secondCard);
    driver.tap(secondCard);
    settle();

    // One pack costs 9 guineas; a second purchase would leave 82.
    EXPECT_EQ(Player::money(), 91);
    const auto packs = SaveManager::inventor()->consumables().children();
    ASSERT_EQ(packs.size(), 1u);
    EXPECT_EQ(packs[0].attr("id"), "m_food_con_res_2");
    EXPECT_EQ(packs[0].attr("amount"), "10");
    EXPECT_TRUE(front<InventoryWindow>());
}

TEST_F(Shortage, AnUnaffordableCardStacksOneOfferWindowAndComesBackOnItsTab) {
    setGuineas(0);
    const auto* offers = open<OutOfWindow>("ooef", 0);
    tap("ooef_title_1");
    const Point card = nth("btn_buy", 0);
    driver.tap(card);
    driver.tap(card);
    settle();
    // The original window and one offer on top of it. The second tap must not add a third.
    EXPECT_EQ(queued<OutOfWindow>(), 2);
    back();
    // Compares the window itself, so a newly built one with the same content would not pass.
    EXPECT_EQ(front<OutOfWindow>(), offers);
    driver.see("ooef_info_1");
}

TEST_F(Shortage, StoreAndOfferWallCardsCreditNothingAndLeaveTheWindowOpen) {
    // Comes first because it starts the game again, which would close a window opened before it.
    recordPlatformCalls();
    const int guineas = Player::money();
    open<OutOfWindow>("oogd", 1);
    tap("btn_buy", 1);
    tap("btn_free");
    EXPECT_THAT(takeCalls(),
                testing::IsSupersetOf({testing::HasSubstr(" money_pack_04"), testing::HasSubstr("BUTTON_OFFERWALL")}));
    EXPECT_EQ(Player::money(), guineas);
    EXPECT_TRUE(front<OutOfWindow>());
}

TEST_F(Shortage, AMissingToolIsOfferedInThreeTiersToUnlockAndBuy) {
    setGuineas(100);
    player().values().gold = 0;
    // Without an axe the attempt itself brings up the window with the tools on offer.
    player().useAxe();
    settle();
    ASSERT_TRUE(front<MiniItemBuyWindow>());
    // Unlocking takes 5 guineas and no gold, and gives no tool yet.
    tap("btn_unlock", 0);
    EXPECT_EQ(Player::money(), 95);
    EXPECT_FALSE(player().activeItems()[0]);

    // The first tier needed no unlocking, so index 1 is the buy button of the tier just unlocked.
    // It costs 1800 gold, and the shortage window must leave the tool window in place for another
    // try.
    tap("btn_buy", 1);
    ASSERT_TRUE(front<OutOfWindow>());
    back();
    player().values().gold = 1800;
    tap("btn_buy", 1);
    EXPECT_EQ(player().gold(), 0);
    EXPECT_EQ(player().getUsedItemDamage(0), 2);
    ASSERT_TRUE(front<InventoryWindow>());
    driver.see("i_inuse");
}

TEST_F(Shortage, AWindowMayBeShownOrClosedBeforeItsLibraryHasLoaded) {
    queuePopup(make<CannotDoWindow>(1280, 752, "pirate_2", "msg_no_res"));
    // Sent right after queueing, with no wait for the graphics. The library is still not loaded
    // afterwards, which shows that the window was closed before it could be drawn; opening it
    // again must then work normally.
    driver.key(Key::Back);
    settle();
    EXPECT_TRUE(noWindows());
    EXPECT_FALSE(GraphicsLoader::instance().isLoaded("cannotEnterMapWindow"));

    open<CannotDoWindow>("pirate_2", "msg_no_res");
    tap("btn_cancel");
    EXPECT_TRUE(noWindows());
}

TEST_F(Shortage, ObstaclesWithoutAShortcutAreOnlyAcknowledged) {
    // Counts through the constants from first to last, so it relies on the modes between them
    // being ones that offer just an acknowledgement. A mode with another button, put in between,
    // would fail here.
    for (int mode = Constants::CEMW_WRONG_SHIP_MODE; mode <= Constants::CEMW_CONSTRUCTION_SITE_HOUSE_MODE; ++mode) {
        open<CannotEnterMapWindow>(mode);
        driver.unseen("btn_cancel");
        tap("btn_okay");
        EXPECT_TRUE(noWindows());
    }
}

TEST_F(Shortage, TheMiniGameBuildingIsFedForAGuineaAHead) {
    setGuineas(10);
    // The building is handed over after the window has opened, and the price follows from it: four
    // heads cost 4 of the 10 guineas.
    open<CannotEnterMapWindow>(Constants::CEMW_HUNGRY_HOUSE_MODE)
        ->setGameObject(as<GameUniqueBuilding>(put("mg1_1_3x3", {37, 14}, 4)->gameObject()));
    tap("FEED FOR 4");
    EXPECT_EQ(Player::money(), 6);
}

TEST_F(Shortage, TheWayToTheMarketLeadsHomeFirstAndEndsAPlacement) {
    // Puts the player on the map, from where the market can be reached only by way of the home
    // scene.
    GameManager::instance().addGameMap();
    settle();
    open<CannotEnterMapWindow>(Constants::CEMW_NO_HOUSE_MODE);
    tap("btn_gtm");
    EXPECT_EQ(GameManager::instance().currentScene(), Constants::GAME_SCENE_ON);
    driver.see("mg1_1_3x3");
    back();

    // Starts placing a house and leaves it unfinished; going to the market must drop the temporary
    // object.
    GameManager::addToGameScene("b1_2", {});
    open<CannotEnterMapWindow>(Constants::CEMW_NO_HOUSE_MODE);
    tap("btn_gtm");
    EXPECT_FALSE(island().tempObject());
}

} // namespace

} // namespace game
