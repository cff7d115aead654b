/*
 * Slides a two-piece scroll open and shut around an inside sheet. Opening starts two slides of
 * equal length, one for the bottom piece and one for the sheet, and the buttons come when the
 * bottom piece arrives. Closing drops the buttons and reverses both slides; the sheet's
 * destruction event then removes this window and picks the next screen.
 */
#include "game/menu/information/InformationWindow.h"

#include "game/core/Core.h"
#include "game/menu/Menu.h"
#include "game/menu/information/BookmarkWindowInside.h"

namespace game {
namespace {

constexpr double WINDOW_Y = 20;
constexpr double BACK_BUTTON_LIFT = 15;

} // namespace

InformationWindow::InformationWindow(Menu* menu, DisplayObject* caller) : InformationWindow(menu, "bw_up", "bw_down") {
    _caller = caller;
}

InformationWindow::InformationWindow(Menu* menu, std::string_view upBackgroundBmp, std::string_view downBackgroundBmp)
    : MenuWindow(menu), _bgTop(addBitmap(_content, upBackgroundBmp, LIBRARY)),
      _bgDown(bitmapOf(downBackgroundBmp, LIBRARY, {0, _bgTop->height()})) {}

// makeInside is virtual, so it is called here and not in the constructor, where an override in a
// derived class would not be reached.
void InformationWindow::setUp() {
    _inside = makeInside();
    _inside->setXY(std::round((_bgTop->width() - _inside->insideWidth()) / 2), _bgDown->y());
    _content->addChild(_inside);
    // Added after the inside, so the bottom piece is drawn over the sheet's lower edge.
    _content->addChild(_bgDown);
    _content->setXY(std::round((Constants::DEFAULT_WIDTH - _bgTop->width()) / 2), WINDOW_Y);

    _inside->animateSlideDown();
    tween(this, _bgDown, SLIDE_DOWN_TIME, Ease::Linear).y(_bgDown->y() + INSIDE_HEIGHT).onComplete([this] {
        addButtons();
    });
    SpecialKeysManager::addToBackKeyListener(this);
}

void InformationWindow::keyboardBack() {
    SpecialKeysManager::removeFromBackKeyListener(this);
    removeButtons();
    tween(this, _bgDown, SLIDE_UP_TIME, Ease::Linear).y(_inside->y());
    _inside->addListener(GameEvent::OBJECT_DESTORYED, this, &InformationWindow::onInsideDestroyed);
    _inside->animateSlideUp();
}

void InformationWindow::onDestroy() {
    // Destroying the inside raises the event that onInsideDestroyed listens for. Without this
    // line, tearing down the window would also switch screens.
    _inside->removeListeners(this);
    _inside->destroy();
    MenuWindow::onDestroy();
}

Ref<InformationWindowInside> InformationWindow::makeInside() {
    return make<BookmarkWindowInside>(this);
}

void InformationWindow::addButtons() {
    _backBtn = addAction("menu_exit", {_bgTop->width() / 2, _bgDown->y() - BACK_BUTTON_LIFT}, labelled("btn_back", 8),
                         [this] { keyboardBack(); });
}

void InformationWindow::removeButtons() {
    _backBtn.destroyAndReset();
}

void InformationWindow::onInsideDestroyed() {
    Menu& owner = menu();
    // Read before the window is destroyed, because the members must not be touched after that
    // call.
    const bool overGame = _caller != nullptr;
    owner.destroyInformationWindow();
    if (overGame) {
        owner.playGame();
    } else {
        owner.createWelcomeWindow();
        owner.createMainWindow();
    }
}

} // namespace game
