/*
 * Shows the credits as one long scrolling text between a title and a back button. The text is put
 * together from language entries when the window is built. The button and the back key both end in
 * keyboardBack, which stops listening to the key and then has the menu remove the window.
 */
#include "game/menu/CreditsWindow.h"

#include "game/core/Core.h"
#include "game/menu/Menu.h"

namespace game {
namespace {

constexpr double WINDOW_Y = 60;
constexpr double TITLE_Y = 37;
constexpr double TEXT_Y = 118;
constexpr double TEXT_WIDTH = 331;
constexpr double VIEW_HEIGHT = 300;
constexpr double VIEW_START = -150;
constexpr double VIEW_LOOP = 1220;
constexpr double BACK_Y = 492;

/// The text of each is a heading; that of the same id with "_names", if there is one, is what stands under it.
constexpr std::array ROLES{
    "credits_producent", "credits_project_lead", "credits_art_lead",   "credits_programmers",         "credits_art",
    "credits_animation", "credits_music",        "credits_sfx",        "credits_senior_tester",       "credits_tester",
    "credits_lumora",    "credits_lumora_ceo",   "credits_lumora_coo", "credits_lumora_sell_director"};

std::string creditsText() {
    std::string text;
    for (const std::string role : ROLES) {
        text += textOf(role) + "\n";
        // A role without names is left as a heading alone; the empty line below follows in either
        // case.
        if (LyricsManager::hasDescription(role + "_names"))
            text += textOf(role + "_names", {}) + "\n";
        text += "\n";
    }
    return text;
}

} // namespace

CreditsWindow::CreditsWindow(Menu* menu) : MenuWindow(menu) {
    // Half the background's width is the axis on which title, credits and button are centred.
    const double middle = addBitmap(_content, "menu_credits_bg", LIBRARY)->width() / 2;
    addText(_content, textOf("btn_credits"), "OKAY_BTN_QUEST", {middle, TITLE_Y});
    _credits = addText(_content, creditsText(), "MENU_CREDITS_TEXT", {0, TEXT_Y}, 8, TextAlign::Center, TEXT_WIDTH);
    _credits->setScrollingParameters(0, VIEW_HEIGHT, 0, VIEW_START, 0, VIEW_LOOP);
    _credits->moveBy(middle, 0);
    addAction("menu_exit", {middle, BACK_Y}, labelled("btn_back"), [this] { keyboardBack(); });

    centreAt(WINDOW_Y);
    growIn();
    // The key is listened to from the start, even while the window is still growing.
    SpecialKeysManager::addToBackKeyListener(this);
}

void CreditsWindow::keyboardBack() {
    // Taken off the key's listeners first, so that they do not keep a window that is about to be
    // removed.
    SpecialKeysManager::removeFromBackKeyListener(this);
    menu().removeCreditsWindow();
}

void CreditsWindow::onDestroy() {
    // The scrolling text is destroyed before the base class takes down the window.
    _credits->destroy();
    MenuWindow::onDestroy();
}

} // namespace game
