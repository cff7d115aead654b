/*
 * Opens the help, questions and news pages from the main menu and checks scrolling, tab changes,
 * paging and closing. Positions are read from the column of the current tab, whose top rests at y
 * 28; a page is reached by dragging or by tapping its title in the list.
 */
#include "game/core/Core.h"
#include "game/menu/Menu.h"
#include "game/menu/information/BookmarkWindowInside.h"
#include "game/menu/information/InformationWindow.h"
#include "support/IslandTest.h"

namespace game {
namespace {

struct Information : ProfileTest {
    Information() { driver.wait(2); }

    // Looks the column up anew at each call, so after a tab change it gives the new tab's column.
    // The information window must be open.
    static Sprite& column() {
        const auto* window = as<InformationWindow>(Main::instance().menu()->window(Menu::Slot::Information));
        return *as<BookmarkWindowInside>(window->inside())->currentBookmark();
    }

    void openBook() {
        driver.tap("btn_help");
        driver.wait(2);
    }

    /// One pixel a refresh.
    void dragSlowly(int distance) {
        // Moves in single pixels with a refresh after each, so that a drag made of tiny steps
        // still has to add up. The sign of the distance gives the direction.
        Point pointer{940, 400};
        stage().press(pointer);
        for (int moved = 0; moved < std::abs(distance); ++moved) {
            pointer.y += distance < 0 ? -1 : 1;
            stage().movePointer(pointer);
            driver.step();
        }
        stage().release(pointer);
        driver.wait(0.3);
    }
};

TEST_F(Information, TheBookFollowsASlowDragAndJumpsToThePageFromAnywhere) {
    openBook();
    // One child for the list of titles, then one for each page, which is why page 12 is child 12.
    EXPECT_EQ(column().numChildren(), 1 + 24);
    dragSlowly(20);
    // Already at the top, so pulling down moves nothing.
    EXPECT_EQ(column().y(), 28);
    dragSlowly(-60);
    EXPECT_EQ(column().y(), -32);
    dragSlowly(60);
    EXPECT_EQ(column().y(), 19);

    driver.tap("12. " + textOf("help12_title"));
    // The chosen page lands where the top of the column rests.
    EXPECT_EQ(column().y() + column().childAt(12)->y(), 28);
    driver.wait(0.5);
    driver.tap("bw_list_OFF");
    EXPECT_EQ(column().y(), 28);

    driver.wait(0.5);
    driver.tap("24. " + textOf("help24_title"));
    // The last page is too near the end to reach the top, so the jump stops with the column's
    // lower edge at 521.
    EXPECT_EQ(column().y() + column().height(), 521);
}

TEST_F(Information, ALongPressOnALineIsNoTap) {
    openBook();
    const Point line = driver.boxOf("3. " + textOf("help03_title")).center();
    stage().press(line);
    // Holding for 0.3 seconds is enough to turn the press into something other than a tap, so the
    // list does not jump.
    driver.wait(0.3);
    stage().release(line);
    EXPECT_EQ(column().y(), 28);
}

TEST_F(Information, TabsChangeEvenInMidFade) {
    openBook();
    driver.tap("btn_faq");
    // Tapped with no wait, while the other tab is still fading in. The page asked for last has to
    // win.
    driver.tap("btn_htp");
    driver.wait(1);
    driver.see("1. " + textOf("help01_title"));
    driver.tap("btn_faq");
    driver.wait(2.5);
    EXPECT_EQ(column().numChildren(), 1 + 36);
}

TEST_F(Information, ClosesAtAnyMomentIntoTheMainAndWelcomeWindows) {
    for (const char* button : {"btn_help", "btn_news"})
        for (const double pause : {0.1, 0.7}) {
            driver.tap(button);
            driver.wait(pause);
            driver.key(Key::Back);
            driver.wait(2);
            driver.see("menu_welcome");
            driver.unseen("btn_back");
            ASSERT_EQ(drive::lookFor("btn_play_game").size(), 1U);
        }
}

TEST_F(Information, TheNewsOpensAloneOnceAfterAnUpdateAndDoesNotWrap) {
    const Xml config = DataManager::loadXML(DataManager::configDir());
    // An older version in the saved settings makes the next start open the news in place of the
    // menu.
    config.child("data").set("lastVersion", "0.9");
    DataManager::saveXML(DataManager::configDir(), config);
    driver.restart();
    driver.until("01_title");
    driver.unseen("btn_play_game");
    driver.wait(1);

    // The fourth tap is made on the last page and has to stay there.
    for (const char* title : {"02_title", "03_title", "04_title", "04_title"}) {
        driver.tap("news_right_off");
        driver.wait(0.7);
        driver.see(title);
    }
    driver.unseen("news_01");
    driver.tap("news_left_off");
    driver.wait(0.7);
    driver.see("03_title");
    driver.see("news_01");
    driver.tap("btn_back");
    driver.until("menu_welcome");

    // The first showing was recorded, so this start goes straight to the menu.
    driver.restart();
    driver.until("btn_play_game");
}

} // namespace
} // namespace game
