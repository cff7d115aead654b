/*
 * Covers the menu from the first name entry through profiles, credits and the network time check
 * to its use over a running game. Windows slide in and out, so many tests press keys at different
 * moments and then count main windows: exactly one must remain and still work. NameEntry starts
 * without a profile, StartMenu and NetworkTime with one, and OverTheGame from an open island.
 */
#include "game/menu/Menu.h"
#include "game/bridges/device/DeviceInfo.h"
#include "game/core/Core.h"
#include "game/hud/HUD.h"
#include "game/island/GameScene.h"
#include "game/menu/MainWindow.h"
#include "game/menu/profiles/ChangeWindow.h"
#include "game/player/Player.h"
#include "support/IslandTest.h"
#include "support/ScriptedContext.h"

namespace game {
namespace {

using testing::ElementsAre;

Menu& menu() {
    return *Main::instance().menu();
}

std::string track() {
    return SoundManager::instance().musicChannel()->soundName();
}

// Counts play buttons on the stage, so a main window left behind by an interrupted change shows up
// as 2.
std::size_t mainWindows() {
    return drive::lookFor("btn_play_game").size();
}

struct NameEntry : GameTest {
    NameEntry() {
        driver.until("alert_title");
        driver.wait(2);
    }

    // Sends as many backspaces as a name can have characters, which empties the field whatever it
    // held.
    void retype(std::string_view name) {
        for (int letters = 0; letters < Constants::MAX_CHAR_NAME; ++letters)
            driver.key(Key::Backspace);
        driver.type(name);
    }
};

TEST_F(NameEntry, TakesOneNameThatCanBeAFolder) {
    // Typed before the alert is dismissed, so it must not turn up in the name field.
    stage().typeText("early");
    driver.tap("alert_ok");
    driver.unseen("early");
    // A name becomes a folder under the save directory, so separators and the two relative
    // directory names must be refused, with a message that has to be closed.
    for (const char* name : {"a/b", "a\\b", "..", "."}) {
        retype(name);
        driver.see("menu_not_ok");
        driver.key(Key::Enter);
        driver.tap("btn_okay");
    }
    // The tab is dropped and the rest cut to ten characters. The accented letter counts as one
    // although it takes two bytes in UTF-8, so the text ends at 678.
    retype("Añne\t<&\"6789012");
    driver.see("Añne<&\"678");

    driver.tap(Point{20, 700});
    retype("Captain");
    driver.key(Key::Enter);
    // A second Enter straight after the first must not create another profile.
    driver.key(Key::Enter);
    EXPECT_THAT(DataManager::instance().getPlayersList(), ElementsAre("Captain"));
    const auto files = app().files().list(DataManager::playersSaveDir() + "Captain");
    EXPECT_EQ(std::ranges::count_if(files, [](const auto& file) { return file.ends_with(".xml"); }), 12);
}

TEST_F(NameEntry, CancellingTheExitGivesAFreshField) {
    driver.tap("alert_ok");
    driver.type("Anne");
    driver.key(Key::Back);
    // Enter goes to the exit question here and must not accept the name typed beneath it.
    driver.key(Key::Enter);
    driver.wait(1);
    driver.tap("btn_cancel");
    driver.wait(2);
    driver.type("Mary");
    driver.key(Key::Enter);
    // Neither Anne nor AnneMary may appear, so the field has to come back empty.
    EXPECT_THAT(DataManager::instance().getPlayersList(), ElementsAre("Mary"));
}

struct StartMenu : ProfileTest {
    StartMenu() { driver.wait(2); }

    void addProfile(const std::string& name) {
        menu().createChangeWindow();
        driver.wait(1);
        driver.tap("menu_add_player_off");
        driver.wait(1);
        driver.type(name);
        driver.tap("menu_ok_off");
        driver.wait(1.5);
    }
};

TEST_F(StartMenu, AnyRunOfBackKeysLeavesOneWorkingMainWindow) {
    // The pauses place the key presses at different stages of the windows' movement, from all at
    // once to more than half a second apart.
    for (const double pause : {0.0, 0.2, 0.55}) {
        driver.tap("btn_credits");
        for (int presses = 0; presses < 5; ++presses) {
            driver.wait(pause);
            driver.key(Key::Back);
        }
        driver.wait(1);
        // Depending on the timing, the run of keys may end on the exit question, which is closed
        // before counting.
        if (driver.sees("menu_exit"))
            driver.tap("btn_cancel");
        driver.wait(1);
        ASSERT_EQ(mainWindows(), 1U) << pause;
    }
    play();
}

TEST_F(StartMenu, CancellingTheExitEvenInMidSlideLeavesOneMainWindowInPlace) {
    // The shorter pause cancels while the windows are still sliding, the longer one after they
    // have settled.
    for (const double pause : {0.25, 1.0}) {
        driver.key(Key::Back);
        driver.wait(pause);
        driver.tap("btn_cancel");
        driver.wait(1);
        ASSERT_EQ(mainWindows(), 1U) << pause;
        const auto* main = as<MainWindow>(menu().window(Menu::Slot::Main));
        // A slide that was interrupted could leave the window off its place even though the count
        // is right.
        EXPECT_EQ(main->x(), main->getDefaultXPos()) << pause;
    }
    play();
}

TEST_F(StartMenu, TheCreditsFitTheirLoopAndComeRoundAgain) {
    driver.tap("btn_credits");
    driver.wait(1);
    const auto seen = drive::lookAtStage();
    const auto credits =
        std::ranges::find_if(seen, [](const auto& each) { return contains(each.label, "FluidSynth"); });
    // Has to stop the test here, because the lines below read through the iterator.
    ASSERT_NE(credits, seen.end());
    EXPECT_LT(credits->object->height(), 1220);
    driver.wait(29);
    // Thirty seconds after opening, a negative offset means that the visible area starts above the
    // text, so the credits are coming in from below again.
    EXPECT_LT(credits->object->parent()->scrollRect()->y, 0);
}

TEST_F(StartMenu, ThePrivacyPageOpensOnceEvenIfTheWindowHasGone) {
    adjustEnvironment(driver,
                      [](Environment& environment) { environment.settings["privacyPolicyUrl"] = "file:privacy"; });
    // The changed setting is picked up by the new start.
    driver.restart();
    driver.until("btn_privacy");
    driver.tap("btn_privacy");
    driver.tap("btn_privacy");
    // Leaves the main window at once, so the page must open once despite both the double tap and
    // the window's departure.
    driver.tap("btn_help");
    driver.wait(2);
    EXPECT_THAT(driver.openedUrls(), ElementsAre("file:privacy"));
}

TEST_F(StartMenu, ProfilesAreAddedChosenAndDeletedThroughTheList) {
    for (const char* name : {"Bess", "Cole", "Dirk", "Edda"})
        addProfile(name);
    EXPECT_EQ(player().playerName(), "Edda");
    EXPECT_EQ(mainWindows(), 1U);

    menu().createChangeWindow();
    driver.wait(1);
    // Five profiles exist and the newest is chosen. Position 2 is the end of the list, so Bess at
    // index 1 is hidden until one step up.
    EXPECT_EQ(as<ChangeWindow>(menu().window(Menu::Slot::PlayerList))->currentPos(), 2);
    driver.see("menu_scroll_down_inactive");
    driver.tap("menu_scroll_up_off");
    driver.tap("Bess");
    EXPECT_EQ(player().playerName(), "Bess");

    driver.tap("menu_delete_player_off");
    driver.wait(1);
    driver.tap("menu_ok_off");
    driver.wait(1.5);
    EXPECT_FALSE(DataManager::fileExists(DataManager::playersSaveDir() + "Bess"));
    // The order of the remaining names is kept. The deleted profile was the current one, and Anne,
    // now first, takes its place.
    EXPECT_THAT(DataManager::instance().getPlayersList(), ElementsAre("Anne", "Cole", "Dirk", "Edda"));
    EXPECT_EQ(mainWindows(), 1U);
    play();
    EXPECT_EQ(player().playerName(), "Anne");
}

// With no profile left there is neither a current player nor a main window, and the menu goes back
// to asking for a name.
TEST_F(StartMenu, DeletingTheLastProfileAsksForAName) {
    menu().createChangeWindow();
    driver.wait(1);
    driver.tap("menu_delete_player_off");
    driver.wait(1);
    driver.tap("menu_ok_off");
    driver.wait(2);
    driver.see("menu_enter_name");
    EXPECT_EQ(menu().window(Menu::Slot::Main), nullptr);
    EXPECT_EQ(currentPlayer(), nullptr);
}

struct NetworkTime : ProfileTest {
    NetworkTime() {
        skipTutorials();
        // The scripted answers and the host setting are put in place before the restart, so that
        // the new start finds both.
        ScriptedContext::install(driver, DeviceInfo::CONTEXT_ID, true);
        adjustEnvironment(driver, [](Environment& environment) { environment.settings["timeHost"] = "harbour"; });
        driver.restart();
        driver.until("btn_play_game");
    }

    static void setNetworkAhead(std::int64_t milliseconds) {
        // wallClock is in seconds and the answer in milliseconds. Adding 0.0 turns the whole
        // number into a double.
        ScriptedContext::of(DeviceInfo::CONTEXT_ID).answers["serverTime"] =
            std::llround(app().wallClock() * 1000) + milliseconds + 0.0;
    }

    /// Within one instant, so that the difference is exact.
    void pressPlayWithNetworkAhead(std::int64_t milliseconds) {
        setNetworkAhead(milliseconds);
        const Point button = driver.boxOf("btn_play_game").center();
        stage().press(button);
        stage().release(button);
    }
};

TEST_F(NetworkTime, PlayNeedsTheClocksWithinNinetySeconds) {
    // One millisecond beyond the limit is refused in either direction, and no loader may have been
    // created. Exactly 90000 is still accepted.
    for (const int difference : {90001, -90001}) {
        pressPlayWithNetworkAhead(difference);
        driver.until("time_error");
        EXPECT_EQ(GameManager::instance().gameLoader(), nullptr);
        driver.tap("alert_ok");
    }
    pressPlayWithNetworkAhead(90000);
    driver.see("gl_loading");
}

TEST_F(NetworkTime, TheAlertAtARegainBringsBackAMenuThatWorks) {
    play();
    closeWindows();
    // The second time the menu is already there.
    for (int regains = 0; regains < 2; ++regains) {
        // 500 seconds is well beyond the limit, so the check made on return raises the alert.
        setNetworkAhead(500000);
        driver.away(1);
        driver.tap("alert_ok");
        driver.wait(1.5);
        EXPECT_EQ(mainWindows(), 1U);
    }
    // With the clocks equal again, play must lead back into the game and take the menu away.
    pressPlayWithNetworkAhead(0);
    EXPECT_FALSE(menu().isOnStage());
}

using OverTheGame = IslandTest;

TEST_F(OverTheGame, PlayReturnsAtOnceAndQuittingSaves) {
    driver.key(Key::Back);
    driver.wait(1.5);
    driver.see("menu_welcome");
    EXPECT_EQ(track(), "music_menu");
    driver.tap("btn_play_game");
    // Checked without any wait, because the game was kept beneath the menu and needs no loading.
    EXPECT_EQ(displayLayers().menuLayer()->numChildren(), 0);
    EXPECT_EQ(track(), "music_scene");

    player().updateGold(77);
    // The first key opens the menu over the game and the second asks about leaving.
    driver.key(Key::Back);
    driver.key(Key::Back);
    driver.wait(1);
    driver.tap("btn_okay");
    EXPECT_FALSE(driver.running());
    driver.kill();
    driver.start();
    // The new process state can know this amount only from what quitting saved.
    EXPECT_EQ(player().gold(), 77);
}

TEST_F(OverTheGame, TheHelpBookOfTheHudClosesIntoTheGame) {
    currentHud()->slideShowMenu();
    driver.wait(1);
    currentHud()->button("help")->dispatch(PointerEvent(PointerEvent::CLICK));
    driver.until("btn_back");
    driver.tap("btn_back");
    // Pressed while the book is still closing; it must not open the menu over the game. The island
    // then has to be the top key handler again.
    driver.key(Key::Back);
    driver.wait(1);
    EXPECT_FALSE(menu().isOnStage());
    EXPECT_EQ(SpecialKeysManager::topHandler(), &island());
}

} // namespace
} // namespace game
