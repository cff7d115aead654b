/*
 * Runs the start menu as a set of slots, each holding at most one window, and moves windows in and
 * out as the player goes from one to another. Opening goes through one template that clears the
 * slot, attaches the window and activates it. Leaving windows stay in their slots until their
 * animation ends and destroys them, so a lookup can still find one that is on its way out. The
 * slots hold weak references, while the content sprite is the parent of the windows. The first
 * PLAY raises an event to build the game, and later ones take the menu off the running game.
 */
#include "game/menu/Menu.h"

#include "game/bridges/Device.h"
#include "game/bridges/Quorvex.h"
#include "game/core/Core.h"
#include "game/menu/CreditsWindow.h"
#include "game/menu/ExitWindow.h"
#include "game/menu/MainWindow.h"
#include "game/menu/WelcomeWindow.h"
#include "game/menu/information/NewsWindow.h"
#include "game/menu/profiles/ChangePlayerWindow.h"
#include "game/menu/profiles/ChangeWindow.h"
#include "game/menu/profiles/DeletePlayerWindow.h"
#include "game/menu/profiles/NewPlayerWindow.h"
#include "game/windows/shortage/OutOfWindow.h"

namespace game {
namespace {

constexpr double MOTION_TIME = MenuWindow::MOTION_TIME;
/// In widths of the stage, or of the window itself for the welcome window.
constexpr double SLIDE_DISTANCE = 1.5;

constexpr Point VERSION_FROM_CORNER{20, 10};
constexpr double WELCOME_Y = 23;
constexpr double WELCOME_DROP_TIME = 1;
constexpr double NAME_ENTRY_Y = 91;
constexpr double NAME_ENTRY_TIME = 1.5;

void showWelcomeAlert() {
    Device::alert()
        .setTitle(textOf("alert_title"))
        .setMessage(textOf("alert_message"))
        .setIcon(imageOf("menu_welcome_ico", MenuWindow::LIBRARY))
        .setPositiveButton(textOf("alert_ok"))
        .show();
}

/// Puts the banner back where the running game had it.
void restoreBanner() {
    // The map, the market and the inventory take the banner at the bottom left. Failing those, an
    // out-of-something popup at the head of the queue takes it at the bottom, and in other cases
    // it is hidden.
    const GameManager& manager = GameManager::instance();
    if (manager.currentScene() == Constants::GAME_MAP_ON || manager.market() || manager.inventory())
        Quorvex::showAdAtBottomLeft();
    else if (as<OutOfWindow>(PopupManager::instance().popupQueue().getFirst()))
        Quorvex::showAdAtBottom();
    else
        Quorvex::hideAd();
}

} // namespace

Menu::Menu(int stageWidth, int stageHeight) : _stageWidth(stageWidth), _stageHeight(stageHeight) {}

void Menu::create() {
    using Constants::DEFAULT_HEIGHT;
    _content = add<Sprite>();
    addBitmap(_content, "bg", MenuWindow::LIBRARY);
    addText(_content, Constants::VANTORRA_VERSION, "MENU_VERSION",
            {VERSION_FROM_CORNER.x, DEFAULT_HEIGHT - VERSION_FROM_CORNER.y}, 1);
    // Each axis is scaled on its own, so the design fills a stage of another shape by stretching.
    // The factor 1.0 keeps the division from being done in integers.
    _content->setScale(1.0 * _stageWidth / Constants::DEFAULT_WIDTH, 1.0 * _stageHeight / DEFAULT_HEIGHT);
    _gameCreated = false;
}

void Menu::activate() {
    SoundManager::instance().playMusic("music_menu");
    // Without a current player the banner is left as it is.
    if (currentPlayer())
        Quorvex::showAdAtBottom();
    for (const auto& window : openWindows())
        window->activate();
}

void Menu::deactivate() {
    for (const auto& window : openWindows())
        window->deactivate();
}

void Menu::remove() {
    // Windows are destroyed at once here, without their leaving animations.
    removeFromParent();
    for (const auto& window : openWindows())
        window->destroy();
}

void Menu::reset() {
    GameManager::instance().removeLoader();
    // The main window may have been moved aside or be absent; only an existing one is put back.
    if (auto* main = as<MainWindow>(window(Slot::Main)))
        main->setXY(main->getDefaultXPos(), main->getDefaultYPos());
}

void Menu::afterVerification() {
    // Without a created player there is nobody to greet, so the name entry opens in place of the
    // main and welcome windows.
    if (!Main::instance().game().playerCreated()) {
        createNewPlayerWindow();
        showWelcomeAlert();
        return;
    }
    // The name has to be set before the welcome window opens, since that window is built with it.
    _newPlayerName = DataManager::instance().getCurrentPlayerName();
    if (!_gameCreated && DataManager::newVersion()) {
        // Clearing the flag first makes the news open once for an update. Once the game has been
        // created the news is passed over, and the flag stays as it is.
        DataManager::setNewVersion(false);
        createInformationWindow(InformationWindow::NEWS_WINDOW);
        return;
    }
    createMainWindow();
    createWelcomeWindow();
}

void Menu::showOverGame() {
    // Having a parent means that the menu is already on its layer, and opening the first windows
    // again would replace those in use.
    if (parent())
        return;
    afterVerification();
    activate();
    addToParent(displayLayers().menuLayer());
}

void Menu::playGame() {
    Quorvex::logEvent(Quorvex::FLURRY_LOG_PLAY);
    if (_gameCreated) {
        resumeGame();
        return;
    }
    // The loader covers the menu while the event's listeners build the game. The flag tested above
    // is set from outside, through the setter.
    GameManager::instance().addLoader(displayLayers().menuLayer());
    removeMainWindow();
    dispatch(GameEvent::INIT_GAME);
}

void Menu::resumeGame() {
    remove();
    // The scene chooses the music: the island has its own track, and everything else gets the
    // other.
    const bool onIsland = GameManager::instance().currentScene() == Constants::GAME_SCENE_ON;
    SoundManager::instance().playMusic(onIsland ? "music_scene" : "music_ho");
    restoreBanner();
}

void Menu::createInformationWindow(int type, DisplayObject* caller) {
    if (type == InformationWindow::NEWS_WINDOW)
        _currentAdditionalWindow = open<NewsWindow>(Slot::Information);
    else
        _currentAdditionalWindow = open<InformationWindow>(Slot::Information, caller);
    Quorvex::hideAd();
}

void Menu::destroyInformationWindow() {
    // This window goes at once, without an animation, and the banner hidden at its opening
    // returns.
    destroyWindow(Slot::Information);
    Quorvex::showAdAtBottom();
}

void Menu::createMainWindow() {
    open<MainWindow>(Slot::Main);
}

void Menu::removeMainWindow() {
    // The window stays in its slot for the half second of the fade and does not lose its active
    // state here, so callers deactivate it beforehand if its buttons must stop.
    if (MenuWindow* main = window(Slot::Main))
        tween(main, main, MOTION_TIME, Ease::ElasticOut).alpha(0).onComplete([main] { main->destroy(); });
}

void Menu::createWelcomeWindow() {
    // With no profile there is no name to greet, so the name entry takes its place.
    if (DataManager::numPlayers() == 0) {
        createNewPlayerWindow();
        return;
    }
    auto* welcome = open<WelcomeWindow>(Slot::Welcome, _newPlayerName);
    tween(welcome, welcome, WELCOME_DROP_TIME, Ease::ElasticOut).y(WELCOME_Y);
}

void Menu::removeWelcomeWindow() {
    if (MenuWindow* welcome = window(Slot::Welcome))
        tween(welcome, welcome, MOTION_TIME).x(-SLIDE_DISTANCE * welcome->width()).onComplete([welcome] {
            welcome->destroy();
        });
}

void Menu::createNewPlayerWindow() {
    removeWelcomeWindow();
    auto* entry = open<NewPlayerWindow>(Slot::NewPlayer);
    tween(entry, entry, NAME_ENTRY_TIME).y(NAME_ENTRY_Y).alpha(1);
}

void Menu::removeNewPlayerWindow() {
    shrinkAway(Slot::NewPlayer);
    createWelcomeWindow();
    createMainWindow();
    Main::instance().game().createNewPlayer();
}

void Menu::createCreditsWindow() {
    _currentAdditionalWindow = open<CreditsWindow>(Slot::Credits);
    slideAway(Slot::Main);
}

void Menu::removeCreditsWindow() {
    shrinkAway(Slot::Credits);
    // Opening the credits slid the main window away to be destroyed, so a new one is made. If the
    // old one is still sliding, opening destroys it.
    createMainWindow();
}

void Menu::createExitWindow() {
    if (window(Slot::Exit))
        return;
    // The window for adding a player is not recorded as the current additional one, so it needs
    // its own call.
    destroyCurrentwindow();
    destroyWindow(Slot::AddPlayer);
    open<ExitWindow>(Slot::Exit);
    // Either the main window or the name entry can be behind the question, and whichever is there
    // makes room.
    if (window(Slot::Main))
        slideAway(Slot::Main);
    else
        shrinkAway(Slot::NewPlayer);
}

void Menu::removeExitWindow() {
    shrinkAway(Slot::Exit);
    if (!Main::instance().game().playerCreated()) {
        createNewPlayerWindow();
        return;
    }
    if (!window(Slot::Welcome))
        createWelcomeWindow();
    bringBackMainWindow();
}

void Menu::createChangeWindow() {
    MenuWindow* list = open<ChangeWindow>(Slot::PlayerList);
    _currentAdditionalWindow = list;
    const double restingX = list->x();
    // On a stage 1000 wide the list starts 2000 to the right of its resting place and slides in,
    // while the main window goes 1500 to the left of its own. The main window is only moved, not
    // destroyed, so that going back can return it.
    list->moveBy(2.0 * _stageWidth, 0);
    tween(list, list, MOTION_TIME).x(restingX);
    if (auto* main = as<MainWindow>(window(Slot::Main)))
        tween(main, main, MOTION_TIME).x(main->getDefaultXPos() - SLIDE_DISTANCE * _stageWidth);
}

void Menu::removeChangeWindow() {
    shrinkAway(Slot::PlayerList);
}

void Menu::backChangeWindow() {
    removeChangeWindow();
    bringBackMainWindow();
}

void Menu::createChangePlayerWindow() {
    open<ChangePlayerWindow>(Slot::AddPlayer);
    slideAway(Slot::PlayerList);
}

void Menu::removeChangePlayerWindow() {
    shrinkAway(Slot::AddPlayer);
}

void Menu::createDeletePlayer() {
    _currentAdditionalWindow = open<DeletePlayerWindow>(Slot::DeletePlayer);
    slideAway(Slot::PlayerList);
}

void Menu::removeDeletePlayerWindow() {
    shrinkAway(Slot::DeletePlayer);
}

void Menu::choosePlayer(const std::string& name) {
    // The name is checked before the switch is tried, and if either fails, the current name and
    // the welcome window stay as they are.
    if (!DataManager::isValidProfileName(name) || !DataManager::instance().changeCurrentPlayer(name))
        return;
    _newPlayerName = name;
    GameManager::loadPlayer(name);
    createWelcomeWindow();
}

MenuWindow* Menu::window(Slot slot) const {
    // Searching, rather than indexing, leaves the map unchanged when the slot has not been used.
    const auto found = _windows.find(slot);
    return found == _windows.end() ? nullptr : found->second.get();
}

NewPlayerWindow* Menu::newPlayerWindow() const {
    return as<NewPlayerWindow>(window(Slot::NewPlayer));
}

void Menu::onDestroy() {
    remove();
    GameManager::instance().removeLoader();
    Sprite::onDestroy();
}

template <class Window, class... Args>
Window* Menu::open(Slot slot, Args&&... args) {
    // The slot is emptied before the new window is made, which also ends a predecessor that is
    // still animating out. The slot is filled before activation, so the window can already be
    // found through it.
    destroyWindow(slot);
    const auto opened = _content->add<Window>(this, std::forward<Args>(args)...);
    _windows[slot] = opened;
    opened->activate();
    return opened;
}

// Gives strong references in the order of the slots. Callers walk this copy, so a window that is
// destroyed or opened on the way does not disturb the loop.
std::vector<Ref<MenuWindow>> Menu::openWindows() const {
    std::vector<Ref<MenuWindow>> windows;
    for (const auto& [slot, window] : _windows)
        if (window)
            windows.emplace_back(window);
    return windows;
}

void Menu::destroyWindow(Slot slot) {
    if (MenuWindow* open = window(slot))
        open->destroy();
}

void Menu::destroyCurrentwindow() {
    if (_currentAdditionalWindow)
        _currentAdditionalWindow->destroy();
}

void Menu::shrinkAway(Slot slot) {
    MenuWindow* leaving = window(slot);
    if (!leaving)
        return;
    // The buttons stop answering at once, not when the window has shrunk to nothing.
    leaving->deactivate();
    tween(leaving, leaving, MOTION_TIME).scale(0).alpha(0).onComplete([leaving] { leaving->destroy(); });
}

void Menu::slideAway(Slot slot) {
    if (MenuWindow* leaving = window(slot))
        tween(leaving, leaving, MOTION_TIME).x(leaving->x() - SLIDE_DISTANCE * _stageWidth).onComplete([leaving] {
            leaving->destroy();
        });
}

/// A main window that has only been moved aside slides back; one that was closing for good is replaced.
void Menu::bringBackMainWindow() {
    auto* main = as<MainWindow>(window(Slot::Main));
    // An inactive main window has already handed over to another window or to the game, so it
    // counts as closing.
    if (!main || !main->active()) {
        createMainWindow();
        return;
    }
    // A new window registers for the back key while it is set up. One that is kept does not go
    // through that again, so it is registered here.
    SpecialKeysManager::addToBackKeyListener(main);
    tween(main, main, MOTION_TIME).x(main->getDefaultXPos());
}

} // namespace game
