#pragma once

#include "game/Prelude.h"

namespace game {

class AdventureScene;
class BaseSceneHOFD;
class GameMap;
class GameScene;
class IsometricCamera;
class Player;

/// One game: the open profile's player, the home island with its camera, and the sea chart. Opening a profile first
/// closes whatever game was open.
class Game : public Object {
public:
    Game(int stageWidth, int stageHeight);

    /// Closes the game and marks the next as new; its player comes with `createNewPlayer`.
    void createPlayer();
    /// Makes the profile named in the start menu. If its folder already holds saves, they are opened instead.
    void createNewPlayer();
    void loadPlayer(const std::string& name);

    /// Makes the island and the sea chart.
    void play();

    /// Null until `play`.
    GameScene* gameScene() const { return _gameScene; }
    GameMap* gameMap() const { return _gameMap; }
    /// The adventure map that the ship has reached, only while it loads.
    AdventureScene* adventureScene() const;
    /// Null until a profile is opened or made.
    Player* currentPlayer() const { return _currentPlayer; }

    /// The hidden-object or find-the-differences scene being played; it registers itself.
    BaseSceneHOFD* currentScene() const { return _currentScene; }
    void setCurrentScene(BaseSceneHOFD* scene);

    /// Whether the profile was opened from its saves.
    bool loadGame() const { return _loadGame; }
    /// Whether a profile exists.
    bool playerCreated() const { return _playerCreated; }
    void setPlayerCreated(bool created) { _playerCreated = created; }

private:
    void closeGame();
    void closeAdventure();

    int _stageWidth;
    int _stageHeight;
    Ref<IsometricCamera> _camera;
    Ref<GameScene> _gameScene;
    Ref<GameMap> _gameMap;
    Weak<BaseSceneHOFD> _currentScene;
    Ref<Player> _currentPlayer;
    bool _loadGame = false;
    bool _playerCreated = false;
};

} // namespace game
