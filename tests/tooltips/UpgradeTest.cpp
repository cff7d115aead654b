/*
 * Checks what the upgrade panel offers, what it charges and when. The fixture's helpers rewrite
 * prices and levels in the loaded data, so they have to run before the panel that reads them is
 * opened. Taps then lead from the tooltip to the panel, and the tests compare the player's gold,
 * wood and guineas with what is shown.
 */
#include "support/TownTest.h"

#include "game/core/Core.h"
#include "game/island/GameScene.h"
#include "game/objects/buildings/GameBuilding.h"
#include "game/objects/harbour/GameShipyardObject.h"
#include "game/player/Player.h"
#include "game/tooltips/ToolTipManager.h"
#include "game/tooltips/panels/ToolTipUpgradable.h"
#include "game/windows/orders/SpecialActionSecondTavernWindow.h"
#include "game/windows/orders/SpecialActionWindow.h"

namespace game {

namespace {

class Upgrades : public TownTest {
protected:
    static void setPrice(const std::string& building, int gold, int wood) {
        const std::string name = GameBuilding::typeXML().find("asset", "id", building).attr("price");
        // The row is a handle on the loaded price table: setting attributes changes the table
        // itself, although the handle is const. Clearing the children first leaves wood as the one
        // resource in the price.
        const Xml row = XMLContainer::instance().pricesDictXML(name);
        row.set("gold", gold).removeChildren();
        row.append("resource").set("type", Constants::MARKET_WOOD).set("value", wood);
    }
    static Xml lock(const std::string& building) {
        // One level above the player's, so 31 against 30. The row is returned for further changes.
        return GameBuilding::typeXML().find("asset", "id", building).set("level", LEVEL + 1);
    }
};

TEST_F(Upgrades, AnUnlockIsPaidOnceAndTheDifferenceWhenTheWorkIsDone) {
    // The upgrade costs the difference between the two prices: 1000 - 400 = 600 gold. For wood it
    // is 50 - 60, which is below zero, so none is asked for and none is given back.
    setPrice("b1_1", 400, 60);
    setPrice("b3_1", 1000, 50);
    lock("b3_1");
    setGuineas(25);
    const GameObject* house = build("b1_1", PLOT);

    tapSquare(PLOT);
    driver.tap("tt_sh_u");
    driver.see("tt_level");
    driver.unseen("tt_house_bg2");
    driver.tap("tt_house_unlock_off");
    driver.unseen("tt_level");
    driver.tap("tt_house_cancel_off");
    driver.tap("tt_sh_u");
    // Unlocking took 10 of the 25 guineas. It was paid before the panel was cancelled, and opening
    // the panel again neither locks the building nor charges a second time.
    EXPECT_EQ(Player::money(), 15);

    // The old panel was still sliding away, and must not take the new one with it.
    driver.wait(1);
    // Exactly one match shows that a single panel is left, with the gold difference on it.
    EXPECT_EQ(drive::lookFor("600").size(), 1U);
    driver.unseen("m_ico_4");

    driver.tap("tt_house_ok_off");
    EXPECT_FALSE(toolTips().toolTip());
    waitForBar();
    // The work has begun but the gold is still whole; it is taken when the work is done.
    EXPECT_EQ(player().gold(), RICHES);
    waitUntilIdle();
    EXPECT_EQ(house->objectName(), "b3_1");
    EXPECT_EQ(player().gold(), RICHES - 600);
    EXPECT_EQ(player().wood(), RICHES);
}

TEST_F(Upgrades, AShortageLeavesTheOfferOpen) {
    const GameObject* house = build("b1_1", PLOT);
    player().values().gold = 0;
    tapSquare(PLOT);
    driver.tap("tt_sh_u");
    driver.tap("tt_house_ok_off");
    EXPECT_FALSE(PopupManager::instance().isEmptyQueue());
    // The refused order must not leave the house marked as upgrading, and the panel stays for
    // another try.
    EXPECT_FALSE(house->upgrading());
    driver.see("tt_h_u");
}

TEST_F(Upgrades, NothingIsOfferedThatTheDataDoesNotPrice) {
    build("b3_1", FAR_PLOT);
    tapSquare(FAR_PLOT);
    // This building has no further stage on offer, so its button is the inactive one and opens no
    // panel.
    driver.tap("tt_house_btn_inactive");
    driver.unseen("tt_h_u");

    // Without a price for the unlock, the panel still names the level needed but gives no button
    // to unlock or to confirm.
    lock("b3_1").set("unlockPrice", "empty");
    build("b1_1", PLOT);
    tapSquare(PLOT);
    driver.tap("tt_sh_u");
    driver.see("tt_level");
    driver.unseen("tt_house_unlock_off");
    driver.unseen("tt_house_ok_off");
}

TEST_F(Upgrades, ProductionBuildingsShowTheNextPaceAndOpenTheirOwnWindow) {
    build("sb1_1_2x2", PLOT);
    tapSquare(PLOT);
    driver.tap("tt_sh_u");
    // The panel shows the next stage's working time and hides the button for orders, which returns
    // after cancelling.
    driver.see("tt_sh_time_2");
    driver.unseen("tt_sh_a");
    driver.tap("tt_house_cancel_off");
    driver.tap("tt_sh_a");
    EXPECT_EQ(queued<SpecialActionWindow>(), 1);

    // The first window and the tooltip's panel are out of the way before the second building is
    // tapped, which opens a window of another class.
    closeWindows();
    build("sb2_3_3x3", FAR_PLOT);
    tapSquare(FAR_PLOT);
    driver.tap("tt_sh_a");
    EXPECT_EQ(queued<SpecialActionSecondTavernWindow>(), 1);
}

TEST_F(Upgrades, AShipCanBeOrderedAfterTheTooltipHasTimedOutUnderTheWindow) {
    raiseShipyardTo(3);
    tapSquare(shipyardSquare());
    driver.tap("tt_sh_a");
    // Longer than a tooltip's fifteen seconds, so the order below is given when the tooltip it
    // came from has gone.
    driver.wait(20);
    driver.tap("sa_button");
    closeWindows();
    // The work started all the same, with 45 minutes on its clock.
    driver.see(textOf("tt_w_a") + " 00:45:00");
}

} // namespace

} // namespace game
