/*
 * Checks the popup queue: which window is on screen, which ones wait, and what closing, covering
 * or removing one does to the rest. Windows are added to the shared manager and closed through the
 * back key or close(), with short waits between the steps because hiding takes time. The local
 * window type counts how often it was shown.
 */
#include "support/ServicesTest.h"

namespace game {
namespace {

struct Window : PopupWindow {
    explicit Window(bool staysVisible = false, int contentHeight = 100) : PopupWindow(1280, 752) {
        _hideWhenPopup = !staysVisible;
        _content->add<Bitmap>(Image::filled(200, contentHeight, 0));
        setPosition();
    }

    void show() override {
        ++shown;
        PopupWindow::show();
    }
    // Half a second unless the caller gives a delay. The waits of 0.3 s in the tests rely on this
    // to look once during the hiding and once after it.
    void hide(Delay delay = {}) override { PopupWindow::hide(delay.value_or(0.5)); }
    double contentY() const { return _content->y(); }

    int shown = 0;
};

struct Popups : ServicesTest {
    static bool onScreen(const Window* window) { return window->isOnStage() && window->visible(); }

    PopupManager& popups = PopupManager::instance();
    Ref<Window> first = make<Window>();
    Ref<Window> second = make<Window>();
    Ref<Window> third = make<Window>();
};

TEST_F(Popups, WaitTheirTurnAndHoldTheAnimationsMeanwhile) {
    const auto wave = make<AnimatedObject>();
    wave->create({Image(), Image()});
    wave->start();
    popups.addPopup(first, false, 3);
    popups.addPopup(second);
    // The queue does not take a window twice, nor the third one, which comes with 2 while a window
    // with 3 is shown. That leaves a length of 2.
    popups.addPopup(second);
    popups.addPopup(third, false, 2);
    EXPECT_EQ(popups.popupQueue().queueLength(), 2);
    EXPECT_TRUE(onScreen(first) && !onScreen(second) && wave->paused());

    driver.key(Key::Back);
    driver.wait(0.1);
    EXPECT_TRUE(first->destroyed() && onScreen(second) && wave->paused());
    second->close();
    // A repeated close must do no more than the first.
    second->close();
    driver.wait(0.1);
    EXPECT_TRUE(popups.isEmptyQueue() && !wave->paused());
}

TEST_F(Popups, OneInFrontHidesTheShownWindowUntilItHasClosed) {
    popups.addPopup(first);
    // Passing false puts a window in front. The first one needs 0.5 s to hide, and the third
    // overtakes the second in that time, so the second is not shown until the third has closed.
    popups.addPopup(second, false);
    popups.addPopup(third, false);
    driver.wait(0.3);
    EXPECT_TRUE(onScreen(first) && !onScreen(second) && !onScreen(third));
    driver.wait(0.3);
    EXPECT_TRUE(!onScreen(first) && !onScreen(second) && onScreen(third));

    for (int presses = 0; presses < 2; ++presses) {
        driver.key(Key::Back);
        driver.wait(0.1);
    }
    EXPECT_TRUE(onScreen(first));
    // Shown once at the start and once more after both windows in front of it were closed.
    EXPECT_EQ(first->shown, 2);
    EXPECT_EQ(second->shown, 1);
}

TEST_F(Popups, AWindowThatStaysVisibleIsCoveredAtOnceAndNotShownAgain) {
    // A window that stays visible has no hiding to wait for, so the next one appears at once. When
    // that closes, the market gets the back key again without another show().
    const auto market = make<Window>(true);
    popups.addPopup(market);
    popups.addPopup(first, false);
    EXPECT_TRUE(onScreen(market) && onScreen(first));
    driver.key(Key::Back);
    driver.wait(0.1);
    EXPECT_EQ(market->shown, 1);
    EXPECT_EQ(SpecialKeysManager::topHandler(), market.get());
}

TEST_F(Popups, AWaitingWindowThatClosesLeavesUnseenAndARemovedOneIsForgotten) {
    for (const auto& window : {first, second, third})
        popups.addPopup(window);
    second->close();
    driver.wait(0.1);
    EXPECT_TRUE(second->destroyed());
    EXPECT_EQ(second->shown, 0);

    first->close(0.2);
    // Removed while still closing, the window is no longer the queue's concern, so the end of its
    // closing does not bring up the third.
    popups.remove(first);
    driver.wait(0.5);
    EXPECT_EQ(third->shown, 0);
    EXPECT_EQ(SpecialKeysManager::topHandler(), nullptr);
}

TEST_F(Popups, PlaceTheirContentByTheRoomThatIsLeft) {
    // Content is centred in the 752 px height, (752 - 352) / 2 = 200, but starts no higher than 60
    // while it fits below that. Taller content is aligned to the bottom edge: 752 - 720 = 32 and
    // 752 - 800 = -48.
    for (const auto& [height, y] : {std::pair{352, 200}, {660, 60}, {720, 32}, {800, -48}})
        EXPECT_EQ(make<Window>(false, height)->contentY(), y);
}

} // namespace
} // namespace game
