/*
 * Builds a popup of three stacked answers to a request for a rating. The first opens the store
 * page and then, like the third, sets the profile's flag and closes; the second closes without
 * touching it.
 */
#include "game/windows/rewards/RateUsWindow.h"

#include "game/bridges/Device.h"
#include "game/core/Core.h"
#include "game/windows/Layout.h"

namespace game {

namespace {

constexpr double MIDDLE = 260;
constexpr Point TITLE{MIDDLE, 164};
constexpr double TITLE_WIDTH = 410;
constexpr double MIDDLE_HEIGHT = 216;
constexpr double FIRST_BUTTON_Y = 264;
constexpr double BUTTON_STEP = 70;

} // namespace

void RateUsWindow::setUp() {
    GameWindow::setUp();
    addStretchedFrame(_content, imageOf("rate_us_top", "gui"), imageOf("rate_us_mid", "gui"),
                      imageOf("rate_us_bot", "gui"), MIDDLE_HEIGHT);
    addLabel(_content, textOf("ru_header", {}), "DAILY_HEADER", TITLE, TITLE_WIDTH);
    addAnswer(0, "ru_rate", [this] {
        Device::openStorePage();
        stopAsking();
    });
    addAnswer(1, "ru_later", [this] { close(); });
    addAnswer(2, "ru_never", [this] { stopAsking(); });
    placeContent(Fit::Design);
}

// Rows count downwards from 0, so row 2 is centred at 264 + 2 * 70 = 404. The caption is looked up
// here, so callers pass a text id.
void RateUsWindow::addAnswer(int row, std::string_view captionId, std::function<void()> action) {
    const Point centre{MIDDLE, FIRST_BUTTON_Y + row * BUTTON_STEP};
    wire(addPushButton(_content, "rate_us_btn", "gui", centre, textOf(captionId), "BTN_RATE"), std::move(action));
}

void RateUsWindow::stopAsking() {
    DataManager::instance().setRateIt(true);
    close();
}

} // namespace game
