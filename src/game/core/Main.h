#pragma once

#include "game/Prelude.h"
#include "game/core/clock/Inertial.h"

namespace game {

class ExpansionCheck;
class Game;
class GameplayManager;
class HUD;
class Layers;
class Menu;
class QuestsManager;
class TutorialManager;

/// The application object. It starts the services, leads from the splashes through the start menu into the game, and
/// autosaves. It raises `GameEvent::FOCUS_LOST` and `FOCUS_REGAIN` on itself.
class Main : public Sprite, public Inertial {
public:
    /// The libraries that the first PLAY loads.
    static constexpr std::array GAME_LIBRARIES{
        "objects",         "drop",    "gui",          "progress_bar_skins", "leftPanel", "questsWindow",
        "animatedObjects", "surface", "messageWindow"};

    static Main& instance() { return service<Main>(); }

    /// Starts the services and shows the first splash.
    void start();
    /// The first half of `start`: the layers, data, profile, texts and keys, with nothing on screen. False when the
    /// installation is too incomplete to run.
    bool startServices();

    Layers& layers() const { return *_layers; }
    Game& game() const { return *_game; }

    /// Each is null until it is built: the menu after the splashes, the HUD at PLAY, the managers with the island.
    Menu* menu() const { return _menu; }
    HUD* hud() const { return _hud; }
    QuestsManager* questManager() const { return _questManager; }
    GameplayManager* gamePlayManager() const { return _gamePlayManager; }

    bool hasFocus() const { return _hasFocus; }

    /// Builds the island, the sea chart and the HUD for the open profile.
    void initPlayerDependContents();

    /// Arms the autosave for a full period from now.
    void startAutoSave();
    void onTimerEvent(int id = -1) override;

    /// Starts the download of the expansion archives.
    void startUpdate();

protected:
    void setUp() override;

private:
    void showSplash(const std::string& name);
    void showStudioSplash();
    void loadStartMenu();
    void createStartMenu();

    void loadGameLibraries();
    void pollGameLibraries();
    void onGameCreated();
    void startManagers();

    void onActivated();
    void onDeactivated();
    void onExiting();
    void onNetworkChanged();
    void onKeyDown(KeyEvent& event);

    Ref<Layers> _layers;
    Ref<Game> _game;
    Ref<Menu> _menu;
    Ref<HUD> _hud;
    Ref<TutorialManager> _tutorialManager;
    Ref<QuestsManager> _questManager;
    Ref<GameplayManager> _gamePlayManager;
    Ref<ExpansionCheck> _expansionCheck;
    Ref<Bitmap> _splash;
    bool _hasFocus = false;
};

} // namespace game
