/*
 * Queues message windows and records the name of each one when it reports that it was closed, so
 * the tests can compare the answers with what was queued. The first test closes them singly, the
 * second skips them together.
 */
#include "windows/WindowTest.h"

#include "game/core/GameEvent.h"
#include "game/windows/MessageWindow.h"
#include "game/windows/rewards/RateUsWindow.h"

namespace game {

namespace {

class Messages : public WindowTest {
protected:
    void queueMessage(const std::string& name) {
        const auto window = make<MessageWindow>(1280, 752, name);
        // The name is captured by value because the handler runs after queueMessage has returned.
        window->notices().on(GameEvent::MESSAGE_WINDOW_CLOSED, &player(), [this, name] { answered.push_back(name); });
        queuePopup(window);
    }

    std::vector<std::string> answered;
};

TEST_F(Messages, EveryMessageFitsTheStageAndIsAnsweredOnce) {
    // A name without a row in the data must still give a window that can be closed.
    std::vector<std::string> names{"no such message"};
    for (const Xml& row : dataFile("Messages.xml").children("message"))
        names.push_back(row.attr("name"));

    for (const std::string& name : names) {
        queueMessage(name);
        driver.wait(1.2);
        EXPECT_LE(driver.boxOf("okBtnOFF").bottom(), 752) << name;
        driver.key(Key::Back);
        driver.wait(0.1);
    }
    // Comparing whole lists catches a message answered twice, left out or answered out of turn.
    EXPECT_EQ(answered, names);
}

TEST_F(Messages, SkippingAnswersEveryQueuedMessageAndSparesOtherWindows) {
    queueMessage("crategiver");
    queueMessage("axegiver");
    queuePopup(make<RateUsWindow>(1280, 752));
    queueMessage("plankgiver");
    settle();
    tap("btn_skip_dialogs");
    EXPECT_THAT(answered, testing::UnorderedElementsAre("crategiver", "axegiver", "plankgiver"));
    EXPECT_TRUE(front<RateUsWindow>());
    EXPECT_EQ(queued<MessageWindow>(), 0);
}

} // namespace

} // namespace game
