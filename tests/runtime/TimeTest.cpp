/*
 * Tests the timing calls of the runtime: frame callbacks, timers, tweens, easing and sound. A
 * Counter usually serves as both the owner of the calls and the object being moved, so its count
 * and its position show what ran and how far. Time moves through the driver or, where the
 * monitor's rate matters, by setting the run clock before each refresh.
 */
#include "support/GameTest.h"

namespace game {
namespace {

struct Counter : Sprite {
    void count() { ++calls; }
    int calls = 0;
};

class Time : public BareTest {
protected:
    Counter* counter() { return stage().root().add<Counter>(); }
};

/// Runs one second as a monitor of that rate would.
void runSecondAt(int rate) {
    const double start = app().runClock();
    for (int refresh = 1; refresh <= rate; ++refresh) {
        // Working from the start, not adding a step each time, keeps rounding errors from piling
        // up, so the last refresh lands on a full 1000 milliseconds at any rate.
        app().setRunClock(start + 1000.0 * refresh / rate);
        app().refresh();
    }
}

// Each tween starts the next as it ends, one pixel per hundredth of a second. At 20 refreshes a
// second, one refresh covers 50 milliseconds and must get through five of them; time lost between
// tweens would leave the walker short of 100.
void walkOn(Sprite* walker) {
    tween(walker, walker, 0.01, Ease::Linear).x(walker->x() + 1).onComplete([walker] { walkOn(walker); });
}

TEST_F(Time, FramesTimersAndChainedTweensKeepTheirPaceOnAnyMonitor) {
    for (const int rate : {20, 60, 144}) {
        Counter* frames = counter();
        Counter* ticks = counter();
        everyFrame(frames, &Counter::count);
        // The same method registered twice for one owner counts once per frame, otherwise the
        // total would be 48.
        everyFrame(frames, &Counter::count);
        every(ticks, 0.25, &Counter::count);
        walkOn(frames);

        runSecondAt(rate);
        EXPECT_EQ(frames->calls, 24) << rate;
        EXPECT_EQ(ticks->calls, 4) << rate;
        EXPECT_NEAR(frames->x(), 100, 0.01) << rate;
    }
}

TEST_F(Time, WhatTakesNoTimeStillWaitsForTheNextRefresh) {
    Counter* owner = counter();
    after(owner, 0, [owner] {
        // Scheduled with no delay from within a callback, both calls still wait for the next
        // refresh. Without that rule, a callback that reschedules itself could hold up a refresh
        // forever.
        after(owner, 0, &Counter::count);
        tween(owner, owner, 0).x(5).onComplete([owner] { owner->count(); });
    });
    driver.step();
    EXPECT_EQ(owner->calls, 0);
    driver.step();
    EXPECT_EQ(owner->calls, 2);
    EXPECT_EQ(owner->x(), 5);
    // Nothing is left to run, so the next due time is infinite.
    EXPECT_EQ(app().nextDue(), HUGE_VAL);
}

TEST_F(Time, CallsAreCancelledByHandleOrByMethod) {
    Counter* owner = counter();
    after(owner, 1, [owner] { owner->calls += 10; }).cancel();
    after(owner, 1, &Counter::count);
    afterFrames(owner, 3, &Counter::count);
    const Call kept = after(owner, 1, [owner] { owner->calls += 100; });
    // Drops the timer and the frame call that use count(), but not the function that adds 100. The
    // different amounts make the total of 100 tell exactly which call ran.
    cancelCalls(owner, &Counter::count);

    EXPECT_TRUE(kept.pending());
    driver.wait(1);
    EXPECT_EQ(owner->calls, 100);
    EXPECT_FALSE(kept.pending());
}

TEST_F(Time, ATweenLosesOnlyThePropertiesTakenFromItAndEndsWithTheLast) {
    Counter* partly = counter();
    Counter* wholly = counter();
    tween(partly, partly, 1).x(100).alpha(0).onComplete([partly] { partly->count(); });
    tween(wholly, wholly, 1).x(100).onComplete([wholly] { wholly->count(); });
    driver.wait(0.5);
    for (Counter* each : {partly, wholly})
        tween(each, each, 0.1).x(-7);
    driver.wait(1);

    EXPECT_EQ(partly->x(), -7);
    EXPECT_EQ(partly->alpha(), 0);
    EXPECT_EQ(partly->calls, 1);
    EXPECT_EQ(wholly->x(), -7);
    EXPECT_EQ(wholly->calls, 0);
}

TEST_F(Time, KillingStopsATweenWhereItIsAndCompletingEndsItAtOnce) {
    Counter* killed = counter();
    Counter* completed = counter();
    tween(killed, killed, 1, Ease::Linear).x(60).onComplete([killed] { killed->count(); }).onUpdate([killed] {
        // The threshold sits a little below the expected 30, so a rounding error cannot let the
        // tween run on for another step.
        if (killed->x() > 29.5)
            killTweens(killed);
    });
    tween(completed, completed, 9).x(60).onComplete([completed] { completed->count(); });
    // Jumps to the end value and reports completion once. The ten seconds that follow, longer than
    // the tween's own nine, must not bring a second call.
    completeTweens(completed);
    EXPECT_EQ(completed->x(), 60);

    driver.wait(10);
    EXPECT_NEAR(killed->x(), 30, 0.01);
    EXPECT_EQ(killed->calls, 0);
    EXPECT_EQ(completed->calls, 1);
}

TEST_F(Time, EveryEasingRunsFromZeroToOneWithoutAJump) {
    // Relies on the values of Ease running without gaps from 0 to ElasticOut.
    for (int index = 0; index <= static_cast<int>(Ease::ElasticOut); ++index)
        for (int step = 0; step < 2000; ++step)
            ASSERT_NEAR(eased(Ease(index), step / 2000.0), eased(Ease(index), (step + 1) / 2000.0), 0.04) << index;
}

TEST_F(Time, ASoundEndsWithoutAnAudioDevice) {
    Counter* ends = counter();
    const auto channel = make<SoundChannel>(SoundKind::Effect, "sound_0", 3, 1);
    channel->addListener(Event::COMPLETE, ends, &Counter::count);
    driver.wait(1.5);
    // With no device to play it, the channel must keep time itself: still playing after 1.5
    // seconds, finished and reported once by 2.5.
    EXPECT_TRUE(channel->playing());
    driver.wait(1);
    EXPECT_EQ(ends->calls, 1);
}

} // namespace
} // namespace game
