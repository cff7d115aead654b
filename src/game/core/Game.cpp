/*
 * Opens, runs and closes the game of one profile. Opening a profile closes the old game, points
 * the save paths at the new folder, sets up the save manager and only then makes the player, who
 * is told whether to start afresh. `play` builds the island and the chart around that player, so
 * it comes after a profile is open.
 */
#include "game/core/Game.h"

#include "game/adventure/chart/GameMap.h"
#include "game/adventure/maps/AdventureScene.h"
#include "game/adventure/scenes/BaseSceneHOFD.h"
#include "game/core/Core.h"
#include "game/island/GameScene.h"
#include "game/island/IsometricCamera.h"
#include "game/player/Player.h"
#include "game/player/SaveManager.h"

namespace game {

using Constants::SCENE_SIZE_I;
using Constants::SCENE_SIZE_J;

Game::Game(int stageWidth, int stageHeight)
    : _stageWidth(stageWidth), _stageHeight(stageHeight),
      _camera(make<IsometricCamera>(SCENE_SIZE_I, SCENE_SIZE_J, stageWidth, stageHeight, stageWidth, stageHeight)) {}

void Game::createPlayer() {
    _loadGame = false;
    closeGame();
}

void Game::createNewPlayer() {
    const std::string name = GameManager::getNewPlayerName();
    // A refused name returns before anything is closed, so the open game stays as it was.
    if (!DataManager::isValidProfileName(name))
        return;
    // A lost configuration file forgets the profiles but not their folders.
    if (SaveManager::holdsSaveFiles(DataManager::playersSaveDir() + name + "/")) {
        loadPlayer(name);
        return;
    }
    // Closing comes before the new paths are set, so scenes saved on the way out still go to the
    // old profile's folder.
    createPlayer();
    DataManager::initSavePaths(name);
    SaveManager::init();
    _currentPlayer = make<Player>(name, true);
    _currentPlayer->init();
    _playerCreated = true;
}

void Game::loadPlayer(const std::string& name) {
    if (!DataManager::isValidProfileName(name))
        return;
    closeGame();
    DataManager::initSavePaths(name);
    SaveManager::init();
    SaveManager::instance().validateSaveFiles();
    // A profile without one sound copy of each file starts anew, and the save manager sets aside what there is.
    _loadGame = SaveManager::instance().canLoad();
    // Stored before `init` runs, so that code reached from there can already find the player
    // through `currentPlayer`.
    _currentPlayer = make<Player>(name, !_loadGame);
    _currentPlayer->init();
    _playerCreated = true;
}

void Game::play() {
    // The camera is made once, in the constructor, and outlives each game, so the last view has to
    // be cleared.
    _camera->reset();
    _gameScene = make<GameScene>(SCENE_SIZE_I, SCENE_SIZE_J, _stageWidth, _stageHeight, _camera, _currentPlayer);
    _gameMap = make<GameMap>(_stageWidth, _stageHeight);
}

AdventureScene* Game::adventureScene() const {
    return _gameMap ? _gameMap->currentAdvScene() : nullptr;
}

void Game::setCurrentScene(BaseSceneHOFD* scene) {
    _currentScene = scene;
}

void Game::closeGame() {
    PopupManager::instance().removeAll();
    SaveManager::instance().dismantle();
    closeAdventure();
    if (_gameScene) {
        _gameScene->remove();
        _gameScene->deactivate();
        _gameScene->destroy();
        _gameScene = nullptr;
    }
    // The player goes last and so still exists while the screens are destroyed and saved.
    _currentPlayer.destroyAndReset();
}

void Game::closeAdventure() {
    // Destroying a scene saves it. The maps go too: the next game makes its own.
    for (const auto& screen : displayLayers().adventureLayer()->children())
        screen->destroy();
    if (AdventureScene* map = adventureScene())
        map->dismantle();
    _gameMap.destroyAndReset();
}

} // namespace game
