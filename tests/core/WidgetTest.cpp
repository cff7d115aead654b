/*
 * Checks the widgets on a bare stage: buttons, radio buttons, progress bars, frame animations and
 * the fitting of images into a box. The fixtures build a widget, attach listeners that count or
 * record its events, and then move time by seconds or by frames. Many expectations concern order,
 * such as which event comes first or what happens when a widget is destroyed halfway.
 */
#include "game/core/widgets/RadioButton.h"
#include "support/ServicesTest.h"

namespace game {
namespace {

using testing::ElementsAre;

// The name lets a test tell which face a button shows, as the pictures are all alike.
Image face(const char* name) {
    return Image::filled(100, 40, 0xffffff).named(name);
}

struct Buttons : ServicesTest {
    Ref<Button> place(const ButtonOptions& options = {}) {
        const auto button = stage().root().add<Button>(face("on"), face("off"), face("inactive"), options);
        button->setXY(spot);
        // Counts the pointer event itself, which a disabled button still delivers; a handler set
        // through onClick is a separate matter.
        button->on(PointerEvent::CLICK, button, [this] { ++clicks; });
        return button;
    }
    static std::string faceOf(const Button* button) { return button->content()->image().name(); }
    static bool sounded() { return SoundManager::instance().soundChannel() != nullptr; }

    const Point spot{300, 300};
    int clicks = 0;
};

TEST_F(Buttons, SlidingOffSoundsWithoutAClick) {
    const auto button = place();
    stage().press(spot);
    EXPECT_EQ(faceOf(button), "on");
    stage().release({900, 300});
    EXPECT_EQ(faceOf(button), "off");
    EXPECT_TRUE(sounded());
    EXPECT_EQ(clicks, 0);
}

TEST_F(Buttons, DisabledOrDestroyedTheyAreSilentButADisabledOneStillDeliversClicks) {
    const auto button = place();
    button->onClick(button, [] { FAIL(); });
    button->setEnabled(false);
    driver.tap(spot);
    EXPECT_EQ(faceOf(button), "inactive");
    EXPECT_EQ(clicks, 1);

    button->setEnabled(true);
    stage().press(spot);
    button->destroy();
    stage().release(spot);
    // Covers both halves: neither the tap on the disabled button nor the release after the
    // destruction may have opened a sound channel.
    EXPECT_FALSE(sounded());
}

TEST_F(Buttons, AnchorFaceAndText) {
    // Anchors follow the numeric keypad. 9 puts the top right corner at (300, 300), so the face
    // starts at x = 200. 6 anchors the text at the middle of its right edge: 300 - 55 = 245, and
    // 300 + 40 / 2 = 320.
    const auto button = place({.text = "Go", .align = 9, .textAlign = 6, .textOffsetX = -55});
    EXPECT_EQ(button->content()->globalBounds(), (Rect{200, 300, 100, 40}));
    const Rect text = button->gameTextSprite()->globalBounds();
    EXPECT_DOUBLE_EQ(text.right(), 245);
    EXPECT_DOUBLE_EQ(text.center().y, 320);
}

TEST_F(Buttons, TogglesSwapAndRadioButtonsKeepExactlyOneOn) {
    const auto toggle = place({.kind = ButtonKind::Toggle});
    for (const char* expected : {"on", "off", "on"}) {
        driver.tap(spot);
        EXPECT_EQ(faceOf(toggle), expected);
    }

    const auto group = std::make_shared<RadioGroup>();
    for (const int index : {0, 1})
        stage()
            .root()
            .add<RadioButton>(index, face("on"), face("off"), group, ButtonOptions{.state = index == 0})
            ->setXY(100 + 200 * index, 600);
    // The second tap hits the button that is already on and must not switch it off.
    for (int taps = 0; taps < 2; ++taps) {
        driver.tap(Point{300, 600});
        EXPECT_EQ(faceOf(group->front()) + " " + faceOf(group->back()), "off on");
    }
}

struct Bars : ServicesTest {
    Ref<ProgressBar> place(int max, int current, double speed) {
        const auto parent = stage().root().add<Sprite>();
        // Listens at the parent, and does so before the bar is created, so nothing the bar reports
        // is missed.
        for (const char* type : {ProgressEvent::STATE_CHANGED, ProgressEvent::MAX_REACHED, ProgressEvent::MIN_REACHED,
                                 ProgressEvent::LEVEL_CHANGED, ProgressEvent::FINISHED})
            parent->on(type, parent, [this, type] { _heard.emplace_back(type); });
        return parent->add<ProgressBar>(0, max, 300, 10, make<ProgressBarSkin>(300, 10), Image(), current, speed);
    }
    // Hands over the events and empties the list, so each check sees what came since the one
    // before.
    std::vector<std::string> heard() { return std::exchange(_heard, {}); }

private:
    std::vector<std::string> _heard;
};

TEST_F(Bars, FillInWholeSecondsAndThenReport) {
    const auto bar = place(200, 0, 2.4);
    bar->moveBarPer(100);
    // The value jumps to its target at once; the fill follows. At 2.4 the full way takes two whole
    // seconds, so after one second half of the 300 px is filled.
    EXPECT_EQ(bar->currValue(), 200);
    driver.wait(1);
    EXPECT_NEAR(bar->bar()->fillWidth(), 150, 3);
    EXPECT_THAT(heard(), ElementsAre("currentValueChanged"));
    driver.wait(1.05);
    EXPECT_THAT(heard(), ElementsAre("maxValueReached", "progressBarSet"));

    bar->moveBarTo(200);
    // Already at the maximum, so there is nothing to animate and no change to report. The maximum
    // is reported once at the start and once at the end, all within the call.
    EXPECT_THAT(heard(), ElementsAre("maxValueReached", "maxValueReached", "progressBarSet"));
}

TEST_F(Bars, CompleteTheirMoveWhenBrokenOrDestroyed) {
    for (const bool destroy : {false, true}) {
        const auto bar = place(200, 0, 2.4);
        bar->moveBarPer(100);
        driver.wait(1);
        // Either way the move is finished on the spot: the final events are sent and the fill
        // jumps to the full 300. The reference keeps a destroyed bar readable.
        destroy ? bar->destroy() : bar->breakProgress();
        EXPECT_THAT(heard(), ElementsAre("currentValueChanged", "maxValueReached", "progressBarSet"));
        EXPECT_DOUBLE_EQ(bar->bar()->fillWidth(), 300);
    }
}

TEST_F(Bars, ReportTheMinimumOnlyWhenAMoveStartsThere) {
    const auto bar = place(100, 100, 3.5);
    bar->moveBarVal(-100);
    driver.wait(4.05);
    // The first move arrives at 0 without reporting the minimum. This one starts there, so the
    // minimum is reported.
    bar->moveBarVal(-1);
    EXPECT_THAT(heard(), ElementsAre("currentValueChanged", "progressBarSet", "minValueReached", "progressBarSet"));
    // With -1 the move is made without animation, and the change of value is reported after the
    // end instead of before it.
    bar->moveBarVal(100, false, -1);
    EXPECT_THAT(heard(), ElementsAre("maxValueReached", "progressBarSet", "currentValueChanged"));
}

TEST_F(Bars, WrapIntoTheNextLevelBeforeTheRemainderIsApplied) {
    const auto bar = place(100, 20, 3);
    bar->moveBarTo(100, true, 0, 150);
    // Arrives while the first move is running and forces it to finish: the level changes and the
    // maximum becomes 150 before this move begins. The fill ends at 30 / 150 of 300 = 60 px; with
    // the old maximum it would be 90.
    bar->moveBarTo(30, true);
    EXPECT_THAT(heard(), ElementsAre("currentValueChanged", "levelChanged", "progressBarSet", "currentValueChanged"));
    driver.wait(1.05);
    EXPECT_EQ(bar->maxValue(), 150);
    EXPECT_DOUBLE_EQ(bar->bar()->fillWidth(), 60);
}

struct Animations : ServicesTest {
    // With loops at 0 the animation runs without end.
    Ref<AnimatedObject> started(int frames, int loops, AnimatedObject::Holder holder = {}) {
        const auto animation = stage().root().add<AnimatedObject>(24, false, holder);
        animation->create(std::vector(frames, face("frame")), 0, loops);
        animation->on(AnimatedObject::ANIMATION_FINISHED, animation, [this] { ++finished; });
        animation->start();
        return animation;
    }
    static Ref<AnimatedObject> bottle(double time = 0, int loops = 0, int intro = 0, int timeType = 0) {
        const auto animation = make<AnimatedObject>();
        animation->createFromBitmapData("animation_bottle", 20, 20, time, loops, intro, timeType, true, "startMenu");
        return animation;
    }

    int finished = 0;
};

TEST_F(Animations, OneThatFinishesKeepsItsLastFrameAndCostsTheOthersNoStep) {
    // Started first, so it drops out of the running animations ahead of the endless one, which
    // must not miss a step through that.
    const auto once = started(5, 1);
    const auto endless = started(9, 0);
    waitFrames(6);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(once->currentFrame(), 4);
    EXPECT_EQ(endless->currentFrame(), 6);
}

TEST_F(Animations, LoopBackToTheirIntroAndKeepTheirPace) {
    const auto flag = bottle(0, 0, 7);
    const auto slow = bottle(1.0 / 8);
    flag->start();
    slow->start();
    waitFrames(21);
    // The sheet has 20 frames. Step 19 shows frame 19, step 20 returns to 7, where the intro ends,
    // and step 21 shows 8.
    EXPECT_EQ(flag->currentFrame(), 8);
    // An eighth of a second per frame is 3 steps at 24 per second: 21 / 3 = 7.
    EXPECT_EQ(slow->currentFrame(), 7);
}

TEST_F(Animations, StartInsideTheirTime) {
    // Ten seconds over 20 frames make half a second each, so 2.6 s falls in frame 5. Starting
    // exactly at the end still gives the notice; starting beyond it shows the last frame in
    // silence.
    for (const auto& [seconds, frame, notices] : {std::tuple{2.6, 5, 0}, {10, 19, 1}, {20, 19, 0}}) {
        finished = 0;
        const auto hourglass = bottle(10, 1, 0, AnimatedObject::ANIM_TIME_LOOP);
        hourglass->on(AnimatedObject::ANIMATION_FINISHED, hourglass, [this] { ++finished; });
        hourglass->startAt(seconds);
        waitFrames(2);
        EXPECT_EQ(hourglass->currentFrame(), frame);
        EXPECT_EQ(finished, notices);
        EXPECT_EQ(hourglass->stopped(), seconds >= 10);
    }
}

TEST_F(Animations, ResumeByGroupAndShareTheirSheets) {
    const auto pirate = started(9, 0, "pirates");
    const auto wave = started(9, 0);
    AnimatedObject::suspendAll();
    AnimatedObject::resumeAll("pirates");
    // Stopping and starting again must not lift the suspension of the default group.
    wave->stop();
    wave->start();
    waitFrames(3);
    EXPECT_EQ(pirate->currentFrame(), 3);
    EXPECT_EQ(wave->currentFrame(), 0);

    const auto first = bottle();
    const auto second = bottle();
    first->destroy();
    // Both bottles use one cached sheet, which is let go when the last of them is destroyed.
    EXPECT_EQ(AnimatedObject::cacheUseCount("animation_bottle"), 1);
    second->destroy();
    EXPECT_EQ(AnimatedObject::cacheUseCount("animation_bottle"), 0);
}

using Fitting = ServicesTest;

TEST_F(Fitting, ShrinksOnlyWhatIsTooLargeAndAlwaysCentres) {
    const auto fitted = [](int width, int height) {
        return GameManager::scaleDisplayObject(make<Bitmap>(Image::filled(width, height, 0)), 100, 50, 20, 10)
            ->boundsInParent();
    };
    // The margins are totals for both sides, so 80 x 40 remain. 160 x 20 is halved to fit the
    // width; 200 x 160 is scaled by min(80 / 200, 40 / 160) = 0.25 to 50 x 40 and centred at (25,
    // 5).
    EXPECT_EQ(fitted(20, 10), (Rect{40, 20, 20, 10}));
    EXPECT_EQ(fitted(160, 20), (Rect{10, 20, 80, 10}));
    EXPECT_EQ(fitted(200, 160), (Rect{25, 5, 50, 40}));
}

} // namespace
} // namespace game
