/*
 * Drives the running game through its larger paths: time away and energy, saving, music, switching
 * between screens, the market and the first start. Screen changes run over many frames behind a
 * loader, so the tests start a switch and then wait for it before they look at layers, music or
 * the back key. The last test stands apart and checks an observer list that changes while it is
 * reporting.
 */
#include "game/adventure/hidden/HOIsland.h"
#include "game/core/Core.h"
#include "game/hud/HUD.h"
#include "game/island/GameScene.h"
#include "game/minigames/memory/MiniGame_0_0.h"
#include "game/player/Player.h"
#include "game/player/SaveManager.h"
#include "game/player/save/SceneBuffor.h"
#include "game/windows/market/MarketWindow.h"
#include "support/IslandTest.h"
#include "support/Reports.h"

namespace game {
namespace {

struct Playing : IslandTest {
    // Fetched anew at each call, so it shows the channel in use at that moment. It needs music to
    // be playing, as the pointer is dereferenced unchecked.
    static const SoundChannel& track() { return *SoundManager::instance().musicChannel(); }
    static GameManager& screens() { return GameManager::instance(); }

    // Call this right after the switch was started: it expects the loader to be up already. The
    // extra second lets the loader leave before its absence is checked.
    void awaitSwitch(int screen) {
        EXPECT_NE(screens().gameLoader(), nullptr);
        driver.waitUntil([] { return !screens().isSwitching(); }, "the screen");
        driver.wait(1);
        EXPECT_EQ(screens().currentScene(), screen);
        EXPECT_EQ(screens().gameLoader(), nullptr);
    }
    static void pressBack() { stage().pressKey(Key::Back); }
};

TEST_F(Playing, TimeAwayIsSilentAndIsPaidInEnergy) {
    player().updateEnergy(-5);
    driver.waitUntil([] { return player().timerEnergyEvent()->secondsLeft() == 100; }, "100 s to go", 100);
    app().setActive(false);
    EXPECT_EQ(track().volume(), 0);
    // Energy stands at 10 of 15 here and returns one point per 180 s. The first 100 s complete one
    // point, and the other 400 s hold two full periods and 40 s of a third: 10 + 3 = 13, with 180
    // - 40 = 140 s to go.
    driver.shiftWallClock(500);
    app().setActive(true);
    EXPECT_EQ(track().volume(), 0.3);
    EXPECT_EQ(player().energy(), 13);
    EXPECT_NEAR(player().timerEnergyEvent()->secondsLeft(), 140, 1);

    playAgain();
    // The time away has been paid already, so a new run must not pay it again.
    EXPECT_EQ(player().energy(), 13);
}

TEST_F(Playing, AutosavesEveryFiveMinutesAndOnABareExitingNotice) {
    // Killing the game skips the save made at a regular close, so the gold found afterwards is
    // what had been written before.
    const auto goldAfterACrash = [this] {
        driver.kill();
        driver.start();
        return player().gold();
    };
    // Set directly in the values, which does not save by itself. The autosave at 300 s writes 11,
    // and the later 22 is lost in the crash.
    player().values().gold = 11;
    driver.wait(302);
    player().values().gold = 22;
    EXPECT_EQ(goldAfterACrash(), 11);

    play();
    player().values().gold = 33;
    // The notice is dispatched alone, without closing the game, and must be enough to write the
    // 33.
    app().notices().dispatch(Event::EXITING);
    EXPECT_EQ(goldAfterACrash(), 33);
}

TEST_F(Playing, WhatIsPaidWithoutTheFocusIsSavedAtTheCloseAndTheTimeAwayStillCounts) {
    player().updateEnergy(-5);
    app().setActive(false);
    // This change comes after the loss of focus, so a save made at that moment cannot contain it.
    player().updateGold(75);
    const int gold = player().gold();
    driver.shiftWallClock(400);
    playAgain();
    EXPECT_EQ(player().gold(), gold);
    // The 400 s pass before the closing save, which must not swallow them: two full periods of 180
    // s bring 10 to 12.
    EXPECT_EQ(player().energy(), 12);
}

TEST_F(Playing, TheIslandAlternatesItsTracksAndRemembersTheMusicSwitch) {
    for (const char* button : {"hud_menu_show_off", "hud_menu_set_off", "hud_menu_music_off"}) {
        driver.tap(button);
        driver.wait(1);
    }
    // The tracks go on alternating while the music is switched off; the switch shows in the
    // volume, which is still 0 in the next run.
    for (const std::string next : {"music_menu", "music_scene"})
        driver.waitUntil([&] { return track().soundName() == next; }, next, 200);
    playAgain();
    EXPECT_EQ(track().soundName(), "music_scene");
    EXPECT_EQ(track().volume(), 0);
}

TEST_F(Playing, TheBackKeyLeadsFromASceneToTheChartAndIsIgnoredDuringASwitch) {
    // Unlocks the scene that is entered below.
    SaveManager::scene()->unlockScene(0, 0);
    closeWindows();
    screens().addGameMap();
    awaitSwitch(Constants::GAME_MAP_ON);
    EXPECT_FALSE(island().isOnStage());
    screens().addAdventureScene(nullptr, 0);
    awaitSwitch(Constants::ADVENTURE_SCENE_ON);

    screens().addHOScene(make<HOIsland>(0, 0, false));
    // Pressed while the switch to the new scene is running, so it must have no effect and the
    // scene must still appear.
    pressBack();
    awaitSwitch(Constants::HOFD_SCENE_ON);
    EXPECT_EQ(track().soundName(), "music_ho");

    for (const int screen : {Constants::ADVENTURE_SCENE_ON, Constants::GAME_MAP_ON}) {
        // The first press starts the way back and the second falls into that switch. If it
        // counted, a screen would be skipped.
        pressBack();
        pressBack();
        awaitSwitch(screen);
    }
    EXPECT_EQ(displayLayers().mapLayer()->numChildren(), 1) << "a dimmer was left behind";
    EXPECT_EQ(displayLayers().adventureLayer()->numChildren(), 0);

    pressBack();
    driver.waitUntil([] { return island().isOnStage(); }, "the island");
    EXPECT_EQ(displayLayers().mapLayer()->numChildren(), 0);
    EXPECT_EQ(track().soundName(), "music_scene");
    // The screens that were left must have given up the back key, or one of them would still be on
    // top of the island.
    EXPECT_EQ(SpecialKeysManager::topHandler(), &island());
}

TEST_F(Playing, ReturningHomeDestroysAMiniGameAndTakesItOffTheBackKey) {
    SaveManager::scene()->unlockScene(0, 0, Constants::MG_GAME_TYPE);
    closeWindows();
    // Held here so that the scene can still be asked whether it was destroyed after the game has
    // dropped it.
    const Ref<BaseScene> scene = make<MiniGame_0_0>(0, 0);
    screens().addHOScene(scene);
    awaitSwitch(Constants::HOFD_SCENE_ON);
    screens().addGameScene();
    EXPECT_TRUE(scene->destroyed());
    // With the island's own handler out of the way, a handler left behind by the mini game would
    // come to light.
    SpecialKeysManager::removeFromBackKeyListener(&island());
    EXPECT_EQ(SpecialKeysManager::topHandler(), nullptr);
}

TEST_F(Playing, TheMarketTakesAllTapsAndStaysUnderAShortageWindow) {
    const GridPoint before = avatarSquare();
    screens().openMarket(0, 0, 0);
    driver.wait(2);
    // This point lies off the market's buttons. A tap that got through to the island would make
    // the avatar walk.
    driver.tap(Point{8, 400});
    driver.wait(2);
    EXPECT_EQ(avatarSquare(), before);

    driver.tap("m_buy_off_0");
    driver.wait(2);
    // The purchase cannot be paid, so a second window joins the queue in front of the market,
    // which stays on screen beneath it.
    ASSERT_EQ(PopupManager::instance().popupQueue().queueLength(), 2);
    EXPECT_TRUE(screens().market()->isOnStage() && screens().market()->visible());
    // The first press closes the shortage window and leaves the market; the second closes the
    // market, whose pointer then becomes null.
    for (const int left : {1, 0}) {
        driver.key(Key::Back);
        driver.wait(1.5);
        EXPECT_EQ(PopupManager::instance().popupQueue().queueLength(), left);
        EXPECT_EQ(screens().market() != nullptr, left == 1);
    }
}

TEST_F(Playing, AHudButtonThatIsLeftBeforeTheReleaseSoundsButOpensNothing) {
    currentHud()->slideShowMenu();
    driver.wait(1);
    // Pressed on the market button and released far from it.
    driver.drag(driver.boxOf("hud_menu_mar_off").center(), {640, 300});
    driver.wait(1);
    EXPECT_EQ(SoundManager::instance().soundChannel()->soundName(), "okay");
    EXPECT_EQ(screens().market(), nullptr);
}

using FirstPlay = ProfileTest;

TEST_F(FirstPlay, ShowsAPercentageAndThenTheIslandWithItsTrack) {
    driver.wait(2);
    EXPECT_EQ(SoundManager::instance().musicChannel()->soundName(), "music_menu");
    driver.tap("btn_play_game");
    // The percentage exists only while loading, so it is awaited before the island is.
    driver.waitUntil([this] { return contains(driver.dump(), "%"); }, "a percentage", 5);
    driver.see("game_loader");
    driver.waitUntil([] { return displayLayers().menuLayer()->numChildren() == 0; }, "the island");
    EXPECT_EQ(SoundManager::instance().musicChannel()->soundName(), "music_scene");
    EXPECT_FALSE(GraphicsLoader::instance().isLoaded("surface"));
}

using Observers = BareTest;

TEST_F(Observers, ComeAndGoDuringAReportWithoutDisturbingIt) {
    Observable subject;
    const auto oldest = Reports::of(subject);
    const auto removed = Reports::of(subject);
    const auto newest = Reports::of(subject);
    const auto added = make<Reports>();
    // A second registration of the same observer has no effect: it receives each report once
    // below.
    subject.addObserver(oldest);
    // Observers are told newest first, so this runs before the others hear the outer report. It
    // takes itself off first, which keeps the nested report from coming back here.
    newest->onNext = [&] {
        subject.removeObserver(newest);
        subject.removeObserver(removed);
        subject.inform(2, "nested");
        subject.addObserver(added);
    };
    subject.inform(1, "outer");
    // The nested report completes inside the outer one and is therefore heard first. The observer
    // removed midway hears neither, and the one added midway is not drawn into the round in
    // progress.
    EXPECT_THAT(oldest->take(), testing::ElementsAre("2 nested ", "1 outer "));
    EXPECT_TRUE(removed->take().empty() && added->take().empty());
}

} // namespace
} // namespace game
