#pragma once

#include "game/Prelude.h"

namespace game {

class MenuWindow;
class NewPlayerWindow;

/// The start menu: the harbour backdrop and the windows on it. It starts the game at the first PLAY (by raising
/// `GameEvent::INIT_GAME`), comes back over a running game, and leaves again at every later PLAY.
class Menu : public Sprite {
public:
    /// There is at most one window of each kind.
    enum class Slot { Welcome, NewPlayer, AddPlayer, Credits, Exit, Main, DeletePlayer, PlayerList, Information };

    Menu(int stageWidth, int stageHeight);

    /// Builds the backdrop, without any window.
    void create();
    /// Plays the menu's music and activates the open windows.
    void activate();
    void deactivate();
    void addToParent(Sprite* parent) { parent->addChild(this); }
    /// Takes the menu off its layer and destroys every window.
    void remove();
    /// Removes the loading overlay and puts the main window back in its place.
    void reset();

    /// Opens the first windows: the name entry, the news after an update, or the main and welcome windows.
    void afterVerification();
    /// Brings the menu back over a running game with its first windows, unless it is already shown.
    void showOverGame();
    /// Starts or resumes the game.
    void playGame();

    /// `type` is `InformationWindow::NEWS_WINDOW` or `BOOKMARK_WINDOW`. With a caller it closes into the running game.
    void createInformationWindow(int type, DisplayObject* caller = nullptr);
    void destroyInformationWindow();

    // Opening a window destroys the one in its slot. Removing one animates it away and then destroys it.
    void createMainWindow();
    void removeMainWindow();
    void createWelcomeWindow();
    void removeWelcomeWindow();
    void createNewPlayerWindow();
    /// Also makes the profile that has just been named.
    void removeNewPlayerWindow();
    void createCreditsWindow();
    void removeCreditsWindow();
    void createExitWindow();
    void removeExitWindow();

    // The profile list and the windows reached from it.
    void createChangeWindow();
    void removeChangeWindow();
    void backChangeWindow();
    void createChangePlayerWindow();
    void removeChangePlayerWindow();
    void createDeletePlayer();
    void removeDeletePlayerWindow();
    /// Opens or makes the profile of that name, and greets it.
    void choosePlayer(const std::string& name);

    /// The name of the profile that the menu works with.
    const std::string& newPlayerName() const { return _newPlayerName; }
    void setNewPlayerName(const std::string& name) { _newPlayerName = name; }
    /// Whether the island has been built in this run.
    bool gameCreated() const { return _gameCreated; }
    void setGameCreated(bool created) { _gameCreated = created; }

    /// Null unless it is open.
    MenuWindow* window(Slot slot) const;
    NewPlayerWindow* newPlayerWindow() const;

protected:
    void onDestroy() override;

private:
    template <class Window, class... Args>
    Window* open(Slot slot, Args&&... args);
    std::vector<Ref<MenuWindow>> openWindows() const;
    void destroyWindow(Slot slot);
    void destroyCurrentwindow();
    void shrinkAway(Slot slot);
    void slideAway(Slot slot);
    void bringBackMainWindow();
    void resumeGame();

    int _stageWidth;
    int _stageHeight;
    Ref<Sprite> _content;
    std::map<Slot, Weak<MenuWindow>> _windows;
    Weak<MenuWindow> _currentAdditionalWindow;
    std::string _newPlayerName;
    bool _gameCreated = false;
};

} // namespace game
