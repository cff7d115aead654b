/*
 * Drives the heads-up display with simulated taps, drags and elapsed time, then checks which parts
 * have slid into view and which edit mode is on. The fixture reads open and closed from positions:
 * a button name becomes its global box, compared with the stage width or a height of 50. Gestures
 * wait 0.6 seconds afterwards, so checks see where a panel has settled rather than a frame of its
 * slide. The later tests compare the panels with the ClickAction mode flags, the queued windows
 * and the current scene.
 */
#include "game/hud/HUD.h"
#include "game/core/Core.h"
#include "game/island/ClickAction.h"
#include "game/island/GameScene.h"
#include "game/island/IsometricSquare.h"
#include "game/player/Player.h"
#include "game/quests/QuestsManager.h"
#include "game/windows/market/MarketWindow.h"
#include "game/windows/shortage/CannotEnterMapWindow.h"
#include "game/windows/shortage/OutOfWindow.h"
#include "support/IslandTest.h"

namespace game {
namespace {

class HudTest : public IslandTest {
protected:
    HudTest() { driver.wait(1); }

    // The box is looked up on each call, so it follows a button that has slid since the last one.
    static Rect boxOf(std::string_view button) { return currentHud()->button(button)->globalBounds(); }
    // The "set" button lies beyond the right edge of the stage while the menu is closed, so its
    // left edge alone tells the state.
    static bool isMenuOpen() { return boxOf("set").x < stage().stageWidth(); }
    static bool isOfferDown(int number) { return boxOf(fmt::format("plusButtons_{}", number)).y > 50; }
    // The text must be on screen before its box is asked for, so the order of the two conditions
    // matters.
    bool isDown(std::string_view text) const { return driver.sees(text) && driver.boxOf(text).y > 50; }

    // Each position is read only when its turn comes. In {"menuShow", "obj"} the second button is
    // located after the menu has had 0.6 seconds to slide in.
    void press(std::initializer_list<std::string_view> buttons) {
        for (const std::string_view button : buttons) {
            driver.tap(boxOf(button).center());
            driver.wait(0.6);
        }
    }

    void dragHandle(double by) {
        const Point grip = boxOf("menuShow").center();
        driver.drag(grip, grip + Point{by, 0});
        driver.wait(0.6);
    }

    // Joins the names of all modes that are on. None gives "", and two at once would give
    // something like "movesell", which matches no expected value.
    static std::string mode() {
        return std::string(ClickAction::movingMode() ? "move" : "") + (ClickAction::rotatingMode() ? "rot" : "") +
               (ClickAction::sellingMode() ? "sell" : "");
    }
};

TEST_F(HudTest, EnergySlideDropsWhenShortCountsDownAndOffersMore) {
    // The update is a difference, so this brings the energy to exactly 4 from any start. One point
    // less then drops the slide.
    player().updateEnergy(4 - player().energy());
    driver.wait(1);
    EXPECT_FALSE(isOfferDown(0));

    player().updateEnergy(-1);
    driver.wait(9.5);
    EXPECT_TRUE(isOfferDown(0));
    EXPECT_THAT(driver.dump(), testing::ContainsRegex("MORE IN 02:(49|50)"));

    driver.away(60);
    // Time away counts in full: 60 + 10 seconds after 02:50 leaves 01:40, and the lower values
    // allow for time spent between the readings.
    driver.wait(10);
    closeWindows();
    EXPECT_THAT(driver.dump(), testing::ContainsRegex("MORE IN 01:(38|39|40)"));

    press({"invisibleButtons_0"});
    driver.wait(4);
    EXPECT_TRUE(isOfferDown(0)) << "a tap does not close a slide whose value is short";
    press({"plusButtons_0"});
    EXPECT_EQ(queued<OutOfWindow>(), 1);
}

TEST_F(HudTest, GoldSlideIsOpenAt100AndClosesAt101) {
    player().updateGold(100);
    driver.wait(1);
    EXPECT_TRUE(isOfferDown(2));
    // Updates add up, so this makes 101, the first amount at which the slide closes.
    player().updateGold(1);
    driver.wait(1);
    EXPECT_FALSE(isOfferDown(2));
}

TEST_F(HudTest, ATapShowsAHintForThreeSecondsOrUntilTheNextTap) {
    player().updateExperience(12);
    player().updateReputation(150);
    press({"invisibleButtons_2", "invisibleButtons_3"});
    // The hints show what is still missing: 12 + 18 = 30 experience and 150 + 250 = 400
    // reputation.
    EXPECT_TRUE(isDown("18 XP TO LEVEL 2"));
    EXPECT_TRUE(isDown("250 TO UNLOCK"));

    press({"invisibleButtons_3"});
    EXPECT_FALSE(isDown("250 TO UNLOCK"));
    // Runs past the three seconds of both hints. The second one was closed by hand, so its timer
    // would have fired during this wait.
    driver.wait(3.5);
    EXPECT_FALSE(isDown("18 XP TO LEVEL 2"));
    EXPECT_FALSE(isDown("250 TO UNLOCK")) << "the cancelled auto-close must not open it again";
}

TEST_F(HudTest, ValuesAboveTheLimitBrightenTheBarAndMaterialsReachTheStrip) {
    player().updateEnergy(2, true);
    player().updateRope(4321);
    press({"inventorShow"});
    driver.see("17");
    driver.see("barFullEnergy");
    driver.see("4321");
    // Back from 17 to 15, which is no longer above the limit, so the bright bar must go.
    player().updateEnergy(-2);
    driver.unseen("barFullEnergy");
}

TEST_F(HudTest, ADragOfTheHandleSettlesByWhereItEndsInEitherDirection) {
    // The pairs run in order on one menu that starts closed, so each result depends on the one
    // before. A drag of 60 falls back to the old state, 250 carries the menu over, and 6 in either
    // direction toggles it like a tap.
    const std::pair<double, bool> drags[] = {{-60, false}, {-250, true}, {60, true},
                                             {250, false}, {6, true},    {-6, false}};
    for (const auto& [by, open] : drags) {
        dragHandle(by);
        EXPECT_EQ(isMenuOpen(), open) << "after a drag by " << by;
    }
}

TEST_F(HudTest, EditModesReplaceEachOtherAndEndWithTheirPanel) {
    struct Step {
        const char* button;
        const char* mode;
        bool editor;
    };
    // A second "rot" switches its mode off but keeps the editor. "cnc" first ends the mode and
    // only then, on another press, the editor, while "set" and "menuShow" leave both at once.
    const Step steps[] = {{"obj", "", true},      {"move", "move", true}, {"rot", "rot", true}, {"rot", "", true},
                          {"sell", "sell", true}, {"cnc", "", true},      {"cnc", "", false},   {"obj", "", true},
                          {"move", "move", true}, {"set", "", false},     {"obj", "", true},    {"sell", "sell", true},
                          {"menuShow", "", false}};
    press({"menuShow"});
    for (const Step& step : steps) {
        // The index identifies the failing step, since the same button occurs several times.
        SCOPED_TRACE(&step - steps);
        press({step.button});
        EXPECT_EQ(mode(), step.mode);
        EXPECT_EQ(driver.sees("hud_top_bg"), !step.editor);
        // An empty mode name starts with the terminating zero, so the beam is expected only while
        // a mode is on.
        EXPECT_EQ(driver.sees("hud_wood_beam_bg"), *step.mode != 0);
    }
}

TEST_F(HudTest, AQuestsMarketButtonEndsTheEditModeEvenInTheMiddleOfAMove) {
    const GridPoint house{42, 12};
    put("b1_1", house, 4);
    QuestsManager::qm()->addNewDynamicQuest(0);
    press({"menuShow", "obj", "move"});
    tapSquare(house);
    // Without a house in hand the rest would pass without testing the interrupted move.
    ASSERT_TRUE(ClickAction::isMoving());

    driver.tap("ico_X_Marks");
    driver.tap("btn_gtm");
    driver.wait(2);
    EXPECT_EQ(queued<MarketWindow>(), 1);
    EXPECT_EQ(mode(), "");
    EXPECT_FALSE(ClickAction::isMoving());
    EXPECT_TRUE(currentHud()->button("mar")->enabled());
    driver.see("hud_top_bg");
}

TEST_F(HudTest, LeavingTheIslandEndsTheEditMode) {
    press({"menuShow", "obj", "sell"});
    GameManager::instance().addGameMap();
    driver.wait(2);
    EXPECT_EQ(mode(), "");
    GameManager::instance().addGameScene();
    driver.see("hud_top_bg");
}

TEST_F(HudTest, PlacingLocksTheMenuAndAMissingShipLocksOnlyTheChart) {
    press({"menuShow"});
    island().addNewItem("b1_1", {});
    driver.wait(1);
    // The placement has already closed the menu, and this tap must not open it again until the
    // placement is cancelled.
    press({"menuShow"});
    EXPECT_FALSE(isMenuOpen());

    island().cancelAddingBuilding();
    press({"menuShow", "map"});
    EXPECT_EQ(queued<CannotEnterMapWindow>(), 1);
    EXPECT_EQ(GameManager::instance().currentScene(), Constants::GAME_SCENE_ON);
}

TEST_F(HudTest, SoundSwitchesAreKeptOverARestart) {
    press({"menuShow", "set", "music"});
    EXPECT_FALSE(SoundManager::instance().musicOn());
    playAgain();
    press({"menuShow", "set"});
    // Only the music switch was pressed, so after the restart the two switches must show different
    // pictures.
    driver.see("hud_menu_music_press");
    driver.see("hud_menu_voice_off");
}

} // namespace
} // namespace game
