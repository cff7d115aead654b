/*
 * Runs the timer manager against a simulated clock that driver.wait moves forward, with clients
 * that record the ids they are called with. Entries wait in one queue sorted by the time left and
 * lose a second at each tick. A client may add, remove or destroy things from inside its own
 * callback, so several tests do exactly that.
 */
#include "support/ServicesTest.h"

namespace game {
namespace {

using testing::ElementsAre;

struct Client : Object, Inertial {
    void onTimerEvent(int id) override {
        fired.push_back(id);
        if (action)
            action(id);
    }

    std::vector<int> fired;
    std::function<void(int)> action;
};

struct Clock : ServicesTest {
    TimerManager& clock = TimerManager::timerManager();
    Ref<Client> client = make<Client>();
};

TEST_F(Clock, FiresEntriesAtWholeTicksInDueOrder) {
    clock.addElement(client, 5, 50);
    clock.addElement(client, 2, 20);
    clock.addElement(client, 0, 0);
    driver.wait(1.4);
    // The rest of this second counts as a whole one, and an equal due time goes last.
    clock.addElement(client, 1, 21);
    EXPECT_EQ(clock.getElement(client, 0, 50)->secondsLeft(), 4);
    driver.wait(0.7);
    EXPECT_THAT(client->fired, ElementsAre(0, 20, 21));

    driver.wait(4.5);
    EXPECT_THAT(client->fired, ElementsAre(0, 20, 21, 50));
    // Id 50 fired at 5 s and emptied the queue, which stops the clock. The entry added at 6.6 s is
    // therefore due at 7.6 s, and a wait until 7.5 s must not reach it.
    EXPECT_FALSE(clock.running());
    clock.addElement(client, 1, 7);
    driver.wait(0.9);
    EXPECT_EQ(client->fired.size(), 4U) << "a stopped clock starts a whole second anew";
}

TEST_F(Clock, EntriesDueTogetherAllFireUnlessTheirClientIsDestroyed) {
    const auto doomed = make<Client>();
    clock.addElement(client, 1, 1);
    const Ref<TimerManagerEvents> second = clock.addElement(client, 1, 2);
    clock.addElement(doomed, 1, 3);
    // By the time the first callback runs, the entries of this tick have left the queue. Removing
    // id 2 finds nothing and it still fires, while the destroyed client is skipped.
    client->action = [&](int) {
        EXPECT_FALSE(clock.removeElement(client, 1, 2));
        doomed->destroy();
    };
    driver.wait(1.1);
    EXPECT_THAT(client->fired, ElementsAre(1, 2));
    EXPECT_THAT(doomed->fired, ElementsAre());
    EXPECT_EQ(second->duration(), 0);
}

TEST_F(Clock, NamesEntriesByClientIdAndBaseDuration) {
    clock.addElement(client, 100, 1, true, 180);
    // Same client, id and base duration 180, so this replaces the first entry instead of joining
    // it, and the time left goes from 100 to 180.
    clock.addElement(client, 180, 1, true);
    EXPECT_EQ(clock.eventsQueue().size(), 1U);
    clock.addElement(client, 120, 1, true);
    // With an id given, the lookup asks for 180 but returns the entry due first under that id, the
    // one of 120.
    EXPECT_EQ(clock.getElement(client, 180, 1)->baseDuration(), 120);
    EXPECT_EQ(clock.getElement(client, 120), nullptr);

    driver.wait(20.5);
    const Xml saved = clock.eventsQueue().back()->saveForTimer();
    // Twenty ticks have passed: 180 - 20 = 160, while the base stays 180.
    EXPECT_EQ(saved.intAttr("timeLeft"), 160);
    EXPECT_EQ(saved.intAttr("baseTime"), 180);
    EXPECT_FALSE(clock.addElement(client, 9, Constants::WAVES_TIMER_ID)->saveForTimer());
}

TEST_F(Clock, FinishingEarlyLeavesTheOthersAloneEvenWhenTheClientRearms) {
    clock.addElement(client, 10, 1);
    auto* early = clock.addElement(client, 30, 2);
    driver.wait(3.5);
    // The callback removes the entry it is called for and adds another, so finishNow must cope
    // with a queue that changes under it. Three ticks leave 10 - 3 = 7 for the untouched entry.
    client->action = [&](int) {
        clock.removeElement(client, 30, 2);
        clock.addElement(client, 20, 3);
    };
    clock.finishNow(early);
    EXPECT_THAT(client->fired, ElementsAre(2));
    ASSERT_EQ(clock.eventsQueue().size(), 2U);
    EXPECT_EQ(clock.eventsQueue()[0]->secondsLeft(), 7);
    EXPECT_EQ(clock.eventsQueue()[1]->secondsLeft(), 20);
}

TEST_F(Clock, StopsWithTheFocusAndDropsItsEntriesAtTheRegainEvenWithoutAnIsland) {
    clock.addElement(client, 2);
    app().setActive(false);
    clock.lostFocus();
    driver.wait(5);
    app().setActive(true);
    driver.wait(5);
    EXPECT_THAT(client->fired, ElementsAre());
}

TEST_F(Clock, FormatsDurations) {
    EXPECT_EQ(TimeManager::toTimeStringInSeconds(59.7), "00:00:59");
    EXPECT_EQ(TimeManager::toTimeStringInSeconds(360061), "100:01:01");
    EXPECT_EQ(TimeManager::toTimeStringInMiliseconds(3723004), "01:02:03:004");
    // The first call has no earlier one to measure from and returns -1; the next returns the
    // milliseconds in between.
    EXPECT_EQ(TimeManager::getLastCallDifference(), -1);
    driver.wait(0.5);
    EXPECT_NEAR(TimeManager::getLastCallDifference(), 500, 1);
}

} // namespace
} // namespace game
