/*
 * Builds the greeting panel with the player's name, a share button and a rate button, all in the
 * constructor. The window only places itself out of sight; the menu moves it in and out.
 */
#include "game/menu/WelcomeWindow.h"

#include "game/bridges/Device.h"
#include "game/bridges/Social.h"
#include "game/core/Core.h"

namespace game {
namespace {

constexpr double WINDOW_X = 21;
constexpr Point ICON{22, 25};
constexpr Point GREETING{226, 54};
constexpr Point NAME{226, 94};
constexpr double TEXT_WIDTH = 196;

constexpr Point SOCIAL_STRIP{40, 132};
constexpr Point SHARE_BUTTON{100, 200};
constexpr Point RATE_BUTTON{220, 200};

} // namespace

WelcomeWindow::WelcomeWindow(Menu* menu, const std::string& playerName) : MenuWindow(menu) {
    // The strip is added before the panel, so the panel covers it where they overlap.
    addBitmap(_content, "menu_social_bg", LIBRARY, SOCIAL_STRIP);
    addBitmap(_content, "menu_welcome_bg", LIBRARY);
    addBitmap(_content, "menu_welcome_ico", LIBRARY, ICON);
    addText(_content, textOf("menu_welcome"), "MENU_WELCOME_NAME", GREETING)->shrinkToFit(TEXT_WIDTH);
    addText(_content, playerName, "MENU_WELCOME_NAME", NAME)->shrinkToFit(TEXT_WIDTH);

    addAction("menu_twitter", SHARE_BUTTON, {},
              [] { Social::twitterShare(textOf("tweet_message") + "\n" + textOf("tweet_link")); });
    ButtonOptions rate = labelled("btn_rate");
    rate.style = "BTN_TEXT";
    addAction("menu_rate", RATE_BUTTON, rate, &Device::openStorePage);

    keepProportions();
    // The height is read after scaling. A window 200 high starts at y -300, so its lower edge is
    // still 100 above the stage.
    setXY(WINDOW_X, -1.5 * height());
}

} // namespace game
