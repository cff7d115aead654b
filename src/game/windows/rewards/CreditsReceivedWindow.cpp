/*
 * Tells the player how many guineas have arrived and waits to be dismissed. It shows the number it
 * was given and changes no balance. The content is built directly in setUp, and both buttons lead
 * to the same close.
 */
#include "game/windows/rewards/CreditsReceivedWindow.h"

#include "game/core/Core.h"
#include "game/windows/Layout.h"

namespace game {

namespace {

constexpr char LIBRARY[] = "startMenu";
constexpr Point CLOSE{528, 32};
constexpr Point HEADER{280, 100};
constexpr double HEADER_WIDTH = 442;
constexpr Point ICON{226, 208};
constexpr Point AMOUNT{300, 208};
constexpr Point OKAY{280, 308};
constexpr double CLOSE_TIME = 0.3;

} // namespace

CreditsReceivedWindow::CreditsReceivedWindow(int credits, int stageWidth, int stageHeight)
    : GameWindow(stageWidth, stageHeight), _credits(credits) {}

void CreditsReceivedWindow::setUp() {
    GameWindow::setUp();
    // The number goes into the sentence and again beside the icon, where 50 reads "+50".
    const std::string amount = std::to_string(_credits);
    addBitmap(_content, "crw_bg", LIBRARY);
    addText(_content, textOf("guineas_received", {amount}), "CREDITS_RECEIVED", HEADER, 5, TextAlign::Center,
            HEADER_WIDTH);
    addCentred(_content, imageOf("crw_ico", LIBRARY), ICON);
    addText(_content, "+" + amount, "CREDITS_RECEIVED", AMOUNT, 4)->setScale(1.8);

    // Both buttons get a copy of this handler, so they close the window over the same 0.3 seconds.
    const auto dismiss = [this] { close(CLOSE_TIME); };
    wire(addPushButton(_content, "crw_close", LIBRARY, CLOSE), dismiss);
    wire(addPushButton(_content, "crw_btn", LIBRARY, OKAY, textOf("btn_okay"), "OKAY_BTN_QUEST"), dismiss);
    placeContent(Fit::Width);
}

} // namespace game
