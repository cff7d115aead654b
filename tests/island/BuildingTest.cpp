/*
 * Takes buildings, roads and decorations through purchase, placement, construction, moving,
 * upgrading and sale. addNewItem or a tap in move mode puts an object in hand, dragTo carries it
 * to a square, and the buttons confirm, mirror or cancel. Gold is taken when a placement is
 * confirmed, or when an upgrade is carried out, not when it is chosen. Most results are read from
 * the square's own row as an object name and a stage, where a negative stage means mirrored.
 */
#include "game/core/Core.h"
#include "game/island/ClickAction.h"
#include "game/island/GameScene.h"
#include "game/island/IsometricSquare.h"
#include "game/objects/buildings/GameBuilding.h"
#include "game/objects/views/GameObjectSprite.h"
#include "game/player/Player.h"
#include "game/player/SaveManager.h"
#include "game/player/save/InventorBuffor.h"
#include "game/player/save/MarketBuffor.h"
#include "game/windows/shortage/OutOfWindow.h"
#include "support/IslandTest.h"
#include "support/Reports.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr char OK[] = "tt_new_ok_off";
constexpr char ROTATE[] = "tt_new_rotate_off";
constexpr char CANCEL[] = "tt_new_cancel_off";
constexpr GridPoint HOUSE{41, 11};
constexpr GridPoint FREE{43, 12};
// The stage of a finished house. Its mirrored form is stored as -4.
constexpr int BUILT = 4;

class Building : public IslandTest {
protected:
    // The expected sums below count from this 1000.
    Building() { player().updateGold(1000); }

    static Price gold(double amount) { return {{Constants::MARKET_GOLD, amount}}; }

    // Reads the stored row, not the view, so it shows what a save would contain. A vacant square
    // gives " 0".
    static std::string rowOf(GridPoint place) {
        return square(place).xmlData().attr("fg") + " " + square(place).xmlData().attr("state");
    }

    /// Taps an object in move mode, and sets it down where it stood.
    void pickUp(GridPoint place) {
        ClickAction::setMovingMode(true);
        tapSquare(place);
        // Tapping at the unchanged pointer position sets the object down without shifting it. The
        // move itself stays open until it is confirmed, cancelled or replaced.
        driver.tap(stage().pointerPosition());
    }

    void orderUpgrade(GameObjectSprite* view, double price) {
        GameManager::clickAction(view);
        island().upgradeObject(view, gold(price));
    }
};

TEST_F(Building, AHouseIsPlacedOnGreenOnlyAndPaidOnce) {
    put("t_1", HOUSE, 3);
    island().addNewItem("b1_1", gold(300));
    // An occupied square can be the avatar's, a tree's or water. Confirming there must neither
    // place the house nor end the placement.
    for (const GridPoint blocked : {avatarSquare(), HOUSE, GridPoint{48, 10}}) {
        dragTo(blocked);
        driver.see("redSquare");
        driver.tap(OK);
        ASSERT_TRUE(ClickAction::isBuilding());
    }
    dragTo({44, 11});
    driver.see("greenSquare");
    driver.tap(ROTATE);
    driver.tap(OK);

    EXPECT_EQ(rowOf({44, 11}), "b1_1 -1");
    EXPECT_TRUE(as<GameBuilding>(island().getObject(44, 11))->isConstructionSite());
    EXPECT_FALSE(square({44, 11}).available());
    // One price is gone, so the refused attempts cost nothing.
    EXPECT_EQ(player().gold(), 700);
    EXPECT_FALSE(ClickAction::isBuilding());
    driver.unseen("greenSquare");
}

TEST_F(Building, AHouseIsBoughtBuiltMovedAndSoldByTapsAlone) {
    const auto tapAll = [this](std::initializer_list<const char*> names) {
        for (const char* name : names) {
            driver.tap(name);
            driver.wait(2);
        }
    };
    player().values().level = 2;
    player().updateWood(6);
    giveTool("item_hammer_1");
    tapAll({"hud_menu_show_off", "hud_menu_mar_off", "m_build", "b1_2", "btn_buy"});
    driver.drag(island().tempObject()->localToGlobal({}), island().localToGlobal(square(FREE).worldPosition()));
    tapAll({OK});
    EXPECT_EQ(player().gold(), 700);
    // The first tap selects the site and the other three take it from stage 1 to 4.
    for (int taps = 0; taps < 4; ++taps)
        tapSquare(FREE);
    waitUntilIdle();
    EXPECT_EQ(rowOf(FREE), "b1_2 4");

    driver.wait(21);
    closeWindows();
    tapAll({"hud_menu_show_off", "hud_menu_obj_off", "hud_menu_move_off"});
    tapSquare(FREE);
    // Shifts the pointer by the distance between the two squares, so the object travels the same
    // way from wherever it was gripped.
    driver.tap(stage().pointerPosition() + square({42, 10}).worldPosition() - square(FREE).worldPosition());
    tapAll({ROTATE, OK});
    EXPECT_EQ(rowOf({42, 10}), "b1_2 -4");

    // Read right before the sale, so gold that came in earlier does not disturb the sum.
    const int before = player().gold();
    tapAll({"hud_menu_sell_off"});
    tapSquare({42, 10});
    // Half of the full value is paid, with each of the 6 wood counted as 75 gold: (300 + 450) / 2
    // = 375.
    EXPECT_EQ(player().gold(), before + (300 + 6 * 75) / 2);
}

TEST_F(Building, RoadsAreLaidUntilTheGoldRunsOut) {
    island().addNewItem("r_1", gold(300));
    // Each confirmed road puts the next one in hand. After three, 1000 - 900 = 100 no longer pays
    // for a fourth, so the placement ends with a window.
    for (const GridPoint place : {GridPoint{44, 10}, {43, 10}, {42, 10}}) {
        dragTo(place);
        driver.tap(OK);
        EXPECT_EQ(rowOf(place), "r_1 2");
        EXPECT_TRUE(square(place).available());
    }
    EXPECT_EQ(player().gold(), 100);
    EXPECT_EQ(queued<OutOfWindow>(), 1);
    EXPECT_FALSE(island().tempObject());
}

TEST_F(Building, OkTestsTheGroundAndThePurseAgain) {
    island().addNewItem("b1_1", gold(300));
    dragTo(FREE);
    // The square was free when the house was dragged there, so only a new test at confirmation can
    // notice the tree.
    put("t_1", FREE, 3);
    driver.tap(OK);
    EXPECT_EQ(rowOf(FREE), "t_1 3");

    dragTo(HOUSE);
    // Leaves 200 for a price of 300. This time the placement ends, unlike on blocked ground, and
    // nothing is charged.
    player().updateGold(-800);
    driver.tap(OK);
    EXPECT_EQ(rowOf(HOUSE), " 0");
    EXPECT_EQ(player().gold(), 200);
    EXPECT_FALSE(ClickAction::isBuilding());
}

TEST_F(Building, TheEdgeOfTheStageScrollsWithTheObjectUnderThePointer) {
    island().addNewItem("b1_1", gold(300));
    const Point grip = island().tempObject()->localToGlobal({0, -10});
    const double before = island().x();
    stage().press(grip);
    stage().movePointer({80, grip.y});
    driver.wait(1);
    // The island should have moved by about 24 steps of 20, or 480, and the tolerance is one step.
    EXPECT_NEAR(island().x(), before + 24 * 20, 20);
    // The object stays at the pointer's 80 while the island slides away beneath it.
    EXPECT_NEAR(island().tempObject()->localToGlobal({}).x, 80, 0.01);
}

TEST_F(Building, APurchaseEndsAMoveInProgress) {
    const GameObjectSprite* house = put("b1_1", HOUSE, BUILT);
    pickUp(HOUSE);
    island().addNewItem("d_st_1", gold(300));
    EXPECT_FALSE(ClickAction::isMoving());
    // The interrupted move must put the house back in its layer and leave only the new object in
    // the temporary one.
    EXPECT_EQ(house->parent(), island().getLayerByKey("objects"));
    EXPECT_EQ(island().getLayerByKey("tempObject")->numChildren(), 1);

    dragTo(HOUSE);
    driver.see("redSquare");
    driver.tap(CANCEL);
    EXPECT_EQ(island().getLayerByKey("tempObject")->numChildren(), 0);
    EXPECT_EQ(player().gold(), 1000);
}

TEST_F(Building, AMovedAndMirroredHouseStaysSoAndACancelUndoesBoth) {
    // Taken before the move, so that the comparison after the cancel would reveal a leftover
    // mirroring.
    const Image picture = put("b1_1", HOUSE, BUILT)->contentBitmapData();
    pickUp(HOUSE);
    dragTo(FREE);
    driver.tap(ROTATE);
    driver.tap(CANCEL);
    EXPECT_EQ(square(HOUSE).object()->contentBitmapData(), picture);
    EXPECT_EQ(square(HOUSE).object()->xy(), square(HOUSE).worldPosition());

    pickUp(HOUSE);
    dragTo(FREE);
    driver.tap(ROTATE);
    driver.tap(OK);
    // The vacated square must return to the list of free squares.
    EXPECT_GE(island().pointIndexOf(HOUSE), 0);
    playAgain();
    EXPECT_THAT((std::array{rowOf(HOUSE), rowOf(FREE)}), ElementsAre(" 0", "b1_1 -4"));
    // A negative source width is how the mirrored picture shows after loading.
    EXPECT_LT(square(FREE).object()->contentBitmapData().source().width, 0);
    EXPECT_EQ(InventorBuffor::squareOf(SaveManager::inventor()->searchObjects("b1_1").at(0)), FREE);
}

TEST_F(Building, OnlyItsOwnOldSquaresDoNotBlockAMovedObject) {
    put("sb1_1_2x2", {41, 12}, BUILT);
    pickUp({41, 12});
    // The old footprint covers rows 40 to 41 and the new one 41 to 42, so the object overlaps its
    // own row 41. That must not block it, and row 40 must become empty.
    dragTo({42, 12});
    driver.tap(OK);
    EXPECT_EQ(square({41, 11}).refSquare(), &square({42, 12}));
    EXPECT_TRUE(square({40, 11}).empty());

    put("r_1", {43, 13}, 2);
    const GameObjectSprite* road = put("r_2", {44, 12}, 2);
    pickUp({44, 12});
    dragTo({43, 13});
    driver.tap(OK);
    EXPECT_EQ(rowOf({43, 13}), "r_1 2");
    island().update();
    // A road may not be laid on another road. The refused one is still in hand, even after an
    // update.
    EXPECT_EQ(road->parent(), island().getLayerByKey("tempObject"));
}

TEST_F(Building, SellingPaysHalfAndTakesTheReputationBack) {
    // The data is changed before the house is put up, which fixes the sums: (500 + 10 * 75) / 2 =
    // 625 gold gained and 20 - 5 = 15 reputation left.
    const Xml row = dataFile("Buildings.xml").find("asset", "id", "b1_1").set("repoAward", 5);
    const Xml price = XMLContainer::instance().pricesDictXML(row.attr("price")).set("gold", 500);
    price.removeChildren();
    price.append("resource").set("type", Constants::MARKET_WOOD).set("value", 10);
    player().updateReputation(20);
    put("b1_1", HOUSE, BUILT);
    const auto reports = Reports::of(island());

    ClickAction::setSellingMode(true);
    tapSquare(HOUSE);
    EXPECT_THAT((std::array{player().gold(), player().reputation(), player().houseInhabitants()}),
                ElementsAre(1625, 15, 0));
    EXPECT_EQ(rowOf(HOUSE), " 0");
    EXPECT_TRUE(square(HOUSE).available());

    put("bp1_3x3", {37, 14}, BUILT);
    SaveManager::market()->setAquired("bp", true);
    tapSquare({37, 14});
    EXPECT_FALSE(SaveManager::market()->getAquired("bp"));
    // Exactly one report is allowed, so the earlier sale of the house must not have added one.
    EXPECT_THAT(reports->take(), ElementsAre("-1 bp1_3x3 buildings_new_build,buildings_quantity"));
}

TEST_F(Building, EachUpgradeAndPlacementPaysItsOwnPrice) {
    giveTool("item_hammer_1");
    orderUpgrade(put("b1_1", {37, 13}, BUILT), 100);
    orderUpgrade(put("b1_1", {35, 13}, BUILT), 20);
    orderUpgrade(put("b1_1", {35, 15}, BUILT), 1000);
    island().addNewItem("d_fc_1", gold(3));
    dragTo(FREE);
    driver.tap(OK);
    // Another decoration is in hand after the first was placed. Cancelling it keeps the total at
    // 1000 - 3 = 997, with no upgrade charged yet.
    driver.tap(CANCEL);
    EXPECT_EQ(player().gold(), 997);

    waitUntilIdle();
    // The upgrades are paid in turn: 997 - 100 - 20 = 877. The third costs 1000, so that house
    // stays as it is.
    EXPECT_EQ(player().gold(), 877);
    EXPECT_THAT((std::array{rowOf({37, 13}), rowOf({35, 13}), rowOf({35, 15}), rowOf(FREE)}),
                ElementsAre("b3_1 4", "b3_1 4", "b1_1 4", "d_fc_1 2"));
}

TEST_F(Building, TheTavernIsReplacedWithoutDisturbingAPlacement) {
    giveTool("item_hammer_1");
    GameObjectSprite* tavern = put("sb2_2_3x3", {37, 14}, BUILT);
    // Mirrored first, so that the -4 below shows the replacement keeping the orientation.
    island().serviceRotatingMode(tavern);
    orderUpgrade(tavern, 100);
    // The decoration is in hand while the upgrade runs, and it must still be placeable afterwards.
    island().addNewItem("d_st_1", gold(3));
    waitUntilIdle();
    EXPECT_EQ(rowOf({37, 14}), "sb2_3_3x3 -4");

    closeWindows();
    dragTo(FREE);
    driver.tap(OK);
    EXPECT_EQ(rowOf(FREE), "d_st_1 1");
    EXPECT_EQ(player().gold(), 897);
}

} // namespace
} // namespace game
