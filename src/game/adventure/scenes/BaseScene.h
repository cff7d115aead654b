#pragma once

#include "game/adventure/scenes/SceneResult.h"
#include "game/core/SpecialKeysManager.h"
#include "game/core/graphics/LibraryLease.h"

namespace game {

class HOStatsWindow;

/// The base of every playable scene: who it is, its row of the progress record, its resume file and its way out.
/// The `GameManager` calls `create` and `activate`; the scene raises `GameEvent::DATA_LOADED` when it can be played. A
/// replay is `dismantle`, `create(true)` and `activate` on the same object.
class BaseScene : public Sprite, public ISpecialKeys {
public:
    BaseScene(int mapId, int sceneId, std::string gameType);

    int mapId() const { return _mapId; }
    int sceneId() const { return _sceneId; }
    /// `Constants::HOFD_GAME_TYPE` or `MG_GAME_TYPE`.
    const std::string& gameType() const { return _gameType; }

    virtual void create(bool byReset = false) = 0;
    virtual void activate() = 0;
    virtual void deactivate() = 0;
    /// Writes the resume file of a play that is under way.
    virtual void saveGame() = 0;
    /// Saves and ends the play, with everything it has scheduled. Destroying the scene does this too.
    virtual void dismantle();

    void addToParent(Sprite* parent) { parent->addChild(this); }
    void remove() { removeFromParent(); }
    void keyboardBack() override { eventMenu(); }

    // The scene's row of the progress record; see `SceneBuffor`.

    int checkSceneAnchors() const;
    int checkSceneAnchorsAmount() const;
    int checkLastSceneAnchors() const;
    int checkScenePoint() const;
    void updateSceneStats(int points, int nextAnchor);
    int checkSceneEnergyCost() const;
    double checkSceneAward() const;
    int checkSceneXpReward() const;
    int checkSceneHighScore() const;
    bool checkAndUpdateSceneHighScore(int score);
    std::string checkUniqueValueScene(std::string_view name) const;
    void changeUniqueValueScene(std::string_view name, std::string_view value);

protected:
    enum class State { Loading, Playing, Finished };

    void onDestroy() override;

    /// Leaves for the map. A finished play is not left this way, or its reward would be lost.
    virtual void eventMenu();
    bool canLeave() const;

    /// Holds the scene's own pictures in `_library`; a library that cannot be loaded ends the visit.
    void loadLibrary(const std::string& name, std::function<void()> whenReady);
    /// Gives up on a scene that cannot be built and goes back to its map.
    void abandon(std::string_view reason);

    /// Null when there is no resume file, or none that can be read.
    Xml loadResumeFile() const;
    void deleteResumeFile() const;

    /// Loads the results window's pictures.
    void prepareResults(std::function<void()> whenReady);
    /// Queues the results window, and pays what it shows once it is shown.
    void showStatsWindow(const SceneResult& result, bool lendPanel = true);

    State _state = State::Loading;
    LibraryLease _library;
    /// The path of the resume file.
    std::string _file;

private:
    void returnToMap();
    void updateStats(HOStatsWindow& window, bool lendPanel);

    int _mapId;
    int _sceneId;
    std::string _gameType;
    LibraryLease _resultsLibrary;
};

} // namespace game
