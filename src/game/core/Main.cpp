/*
 * Carries the application from launch to a running game through a chain of callbacks. `start`
 * brings up the services and two splashes, the completed menu library builds the start menu, and
 * the menu's INIT_GAME starts the loading of the game libraries. Once these are in, CREATE_GAME
 * builds the island and the HUD, and the island's GAME_CREATED retires the menu, makes the
 * managers, loads the saved game and arms the autosave. The rest answers focus, exit and key
 * events; `SoundManager` consults `_hasFocus` for the volume of a new channel.
 */
#include "game/core/Main.h"

#include "game/adventure/maps/AdventureSceneManager.h"
#include "game/bridges/Device.h"
#include "game/bridges/Quorvex.h"
#include "game/bridges/Social.h"
#include "game/bridges/expansion/ExpansionCheck.h"
#include "game/core/Core.h"
#include "game/core/MainAlertCallback.h"
#include "game/core/clock/ClockCheck.h"
#include "game/core/data/SharedData.h"
#include "game/hud/HUD.h"
#include "game/hud/IconsPanel.h"
#include "game/island/GameScene.h"
#include "game/menu/Menu.h"
#include "game/menu/profiles/NewPlayerWindow.h"
#include "game/objects/GameObjectFabric.h"
#include "game/player/SaveManager.h"
#include "game/quests/GameplayManager.h"
#include "game/quests/QuestsManager.h"
#include "game/quests/tutorial/TutorialManager.h"
#include "game/windows/rewards/DailyRewardManager.h"

namespace game {
namespace {

// Applies to both splashes in turn, so the start menu begins to load after twice this time.
constexpr double SPLASH_TIME = 3;
constexpr int LIGHTS_OUT_MILLISECONDS = 10000;

} // namespace

void Main::setUp() {
    _layers = add<Layers>();
    _layers->advertiseLayer()->setVisible(false);
    _game = make<Game>(stage().stageWidth(), stage().stageHeight());
}

void Main::start() {
    if (!startServices())
        return;
    GraphicsLoader::instance().load("fonts");
    GraphicsLoader::instance().load("sound");
    showSplash("splash_publisher");
    after(this, SPLASH_TIME, &Main::showStudioSplash);
}

bool Main::startServices() {
    stage().root().addChild(this);
    // Asked of the application, since the listeners below report later changes. `SoundManager`
    // starts its channels at volume 0 while this is false.
    _hasFocus = app().isActive();

    SharedData::init();
    DataManager::init();
    // On failure the function ends before the event listeners are added, and `start` shows no
    // splash.
    if (!XMLContainer::instance().init())
        return false;
    // Comes before the first use of `SoundManager`, whose constructor copies the music and sound
    // switches from `DataManager`.
    DataManager::instance().loadConfig();
    GameObjectFabric::init();
    Device::init();
    Device::lightsOut(LIGHTS_OUT_MILLISECONDS);
    Social::init(app().setting("facebookAppId"), app().setting("twitterApiKey"), app().setting("twitterSecretKey"));
    TextFormatsGenerator::init();
    StringConverter::init();
    GraphicsLoader::instance().init(DataManager::libDir());
    LyricsManager::init();

    EventDispatcher& notices = app().notices();
    notices.addListener(Event::EXITING, this, &Main::onExiting);
    notices.addListener(Event::NETWORK_CHANGED, this, &Main::onNetworkChanged);
    notices.addListener(Event::DEACTIVATED, this, &Main::onDeactivated);
    notices.addListener(Event::ACTIVATED, this, &Main::onActivated);
    stage().addListener(KeyEvent::KEY_DOWN, this, &Main::onKeyDown);
    SpecialKeysManager::init();
    return true;
}

// Replaces the splash on show and stretches the new one to the stage. Without the file, the bitmap
// gets an empty image.
void Main::showSplash(const std::string& name) {
    const auto png = app().files().read(DataManager::applicationDir() + "pictures/" + name + ".png");
    if (!png)
        log::fault("There is no picture \"{}\"", name);
    _splash.destroyAndReset();
    _splash = add<Bitmap>(png ? Image::fromPng(*png, name) : Image());
    _splash->setSize(stage().stageWidth(), stage().stageHeight());
}

void Main::showStudioSplash() {
    showSplash("splash_studio");
    after(this, SPLASH_TIME, &Main::loadStartMenu);
}

void Main::loadStartMenu() {
    GraphicsLoader& loader = GraphicsLoader::instance();
    // Listens before loading, so that a library that completes at once is not missed.
    loader.getLibrary("startMenu")->addListener(GameEvent::ASSETS_LOAD_COMPLETE, this, &Main::createStartMenu);
    loader.load("startMenu");
}

void Main::createStartMenu() {
    GraphicsLoader::instance().getLibrary("startMenu")->removeListeners(this);
    TimerManager::timerManager().init();

    _menu = make<Menu>(stage().stageWidth(), stage().stageHeight());
    _menu->create();
    _menu->activate();
    _menu->addToParent(_layers->menuLayer());
    _menu->addListener(GameEvent::INIT_GAME, this, &Main::loadGameLibraries);
    // The splash was added to this object after the layers and so covers them. Removing it once
    // the menu is in place leaves no empty stage between the two.
    _splash.destroyAndReset();

    Quorvex::init();
    Quorvex::loadAd();
    _expansionCheck = make<ExpansionCheck>(_menu);
}

void Main::startUpdate() {
    _expansionCheck->startUpdate();
}

void Main::loadGameLibraries() {
    // Taken off first, so that a second INIT_GAME does not load and build everything again.
    _menu->removeListener(GameEvent::INIT_GAME, this, &Main::loadGameLibraries);
    addListener(GameEvent::CREATE_GAME, this, &Main::initPlayerDependContents);
    everyFrame(this, &Main::pollGameLibraries);
    for (const char* library : GAME_LIBRARIES)
        GraphicsLoader::instance().load(library);
}

// Runs every frame and waits for the slowest of the nine libraries: with eight loaded it still
// returns. The polling is cancelled before CREATE_GAME goes out, so that one loading builds one
// game.
void Main::pollGameLibraries() {
    if (!std::ranges::all_of(GAME_LIBRARIES,
                             [](const char* name) { return GraphicsLoader::instance().isLoaded(name); }))
        return;
    cancelCalls(this, &Main::pollGameLibraries);
    dispatch(GameEvent::CREATE_GAME);
}

// Can run more than once: the managers and the HUD of the last game are destroyed before anything
// new is built. The managers then stay null until `onGameCreated`.
void Main::initPlayerDependContents() {
    TimerManager::timerManager().init();
    _gamePlayManager.destroyAndReset();
    _questManager.destroyAndReset();
    _tutorialManager.destroyAndReset();
    _hud.destroyAndReset();

    AdventureSceneManager::instance().init(stage().stageWidth(), stage().stageHeight());
    _game->play();
    // Added after `play`, so it hears a GAME_CREATED that is raised once `play` has returned.
    _game->gameScene()->addListener(GameEvent::GAME_CREATED, this, &Main::onGameCreated);
    _game->gameScene()->addToParent(_layers->gameLayer());

    _hud = make<HUD>(stage().stageWidth(), stage().stageHeight());
    _hud->addToParent();
    _hud->create();
    _hud->activate();
    _hud->updateTopBars();
    IconsPanel::leftPanel().init();
    IconsPanel::leftPanel().addToParent();
}

void Main::onGameCreated() {
    GameScene& island = *_game->gameScene();
    island.removeListener(GameEvent::GAME_CREATED, this, &Main::onGameCreated);
    GraphicsLoader::instance().unload("surface");

    _menu->reset();
    _menu->remove();
    _menu->setGameCreated(true);
    Quorvex::hideAd();

    // The island joins before any window can open, so that the back key closes the windows first.
    SpecialKeysManager::addToBackKeyListener(&island);
    startManagers();
    DailyRewardManager::checkDaily();
    Quorvex::checkMessages();
    // The first period starts once the saved game is loaded and the managers run.
    startAutoSave();
}

void Main::startManagers() {
    GameScene& island = *_game->gameScene();
    _tutorialManager = make<TutorialManager>(stage().stageWidth(), stage().stageHeight());
    _questManager = make<QuestsManager>();
    _gamePlayManager = make<GameplayManager>(stage().stageWidth(), stage().stageHeight());
    // All three managers exist by now, so code that runs during loading can reach them through the
    // getters. False skips the two steps that build on a loaded save.
    if (_game->loadGame()) {
        SaveManager::instance().loadAdditionalData();
        island.addNewResourcesAtStart();
    }
    SoundManager::instance().playMusic("music_scene");
    _gamePlayManager->refreshElements();
    island.activate();
    island.startTimers();

    _tutorialManager->startTutorials();
    _questManager->startQuests();
    // Comes after the tutorials and quests have started, so that the HUD takes in what they
    // change.
    _hud->refreshHud();
    if (_tutorialManager->isAnyTutorialActive())
        _tutorialManager->activeTutorial();
    _tutorialManager->completeTutorialTask("start", "begin");
}

void Main::startAutoSave() {
    // Drops a pending autosave first, so repeated calls leave one timer. A call halfway through
    // the delay starts the full delay anew.
    TimerManager::timerManager().removeElementByObject(this);
    TimerManager::timerManager().addElement(this, Constants::AUTOSAVE_DELAY);
}

void Main::onTimerEvent(int) {
    log::debug(2, "Autosave");
    SaveManager::instance().saveGame();
    // Armed again after the save, so the next delay counts from the end of this one.
    startAutoSave();
}

void Main::onActivated() {
    Quorvex::facebookPublishInstall();
    // Set before FOCUS_REGAIN goes out, so that a sound started by one of its listeners gets its
    // normal volume.
    _hasFocus = true;
    SoundManager::instance().unmuteSound();
    dispatch(GameEvent::FOCUS_REGAIN);
    // The alert's button acts through the menu, so the clock is not checked before there is one.
    if (_menu)
        checkDeviceClock(std::make_shared<MainAlertCallback>());
}

void Main::onDeactivated() {
    _hasFocus = false;
    SoundManager::instance().muteSound();
    dispatch(GameEvent::FOCUS_LOST);
}

void Main::onExiting() {
    log::debug(2, "Exiting");
    // The island and an open scene save when the focus goes. They save again if it went earlier, since the game does
    // not stand still behind other windows: it may have finished loading, or paid a reward.
    onDeactivated();
    // Follows the focus loss, whose listeners still have to save.
    Quorvex::destroy();
    app().quit();
}

void Main::onNetworkChanged() {
    log::debug(2, "The network has changed");
}

// The back key is left to `SpecialKeysManager`, which has its own listener. Enter ends the typing
// of a name if the menu is on display and has its new player window.
void Main::onKeyDown(KeyEvent& event) {
    if (event.key == Key::Menu || event.key == Key::Search)
        log::debug(2, "The {} key does nothing", event.key == Key::Menu ? "menu" : "search");
    else if (event.key == Key::Enter && _menu && _menu->parent() && _menu->newPlayerWindow())
        _menu->newPlayerWindow()->eventFinishNameTyping();
}

} // namespace game
