/*
 * Gives playable scenes their common life: loading pictures, giving up, leaving for the map,
 * handling the resume file and paying out the results. The progress methods pass the scene's map,
 * number and game type to the one shared save record, so the scene keeps no copy of those values.
 * Subclasses move `_state` on from Loading, and `dismantle` sets it back for a replay.
 */
#include "game/adventure/scenes/BaseScene.h"

#include "game/adventure/maps/AdventureScene.h"
#include "game/adventure/maps/AdventureSceneManager.h"
#include "game/adventure/scenes/SceneTable.h"
#include "game/adventure/windows/HOStatsWindow.h"
#include "game/core/Core.h"
#include "game/hud/HUD.h"
#include "game/player/Player.h"
#include "game/player/SaveManager.h"
#include "game/player/save/SceneBuffor.h"

namespace game {
namespace {

SceneBuffor& record() {
    return *SaveManager::scene();
}

} // namespace

// `_file` is declared before `_gameType` and so is initialised first, while `gameType` still holds
// its text. With the two fields swapped, the path would be made from a string already moved away.
BaseScene::BaseScene(int mapId, int sceneId, std::string gameType)
    : _file(SceneTable::resumeFile(gameType, mapId, sceneId)), _mapId(mapId), _sceneId(sceneId),
      _gameType(std::move(gameType)) {}

void BaseScene::dismantle() {
    // Saving comes first, while the state and the subclass's parts are still those of the play.
    saveGame();
    deactivate();
    cancelCalls(this);
    _resultsLibrary.release();
    _state = State::Loading;
}

void BaseScene::onDestroy() {
    // The call is virtual, so a subclass's own clearing up runs too. `_library` is released here
    // and not in `dismantle`, so a replay keeps its hold on the scene's pictures.
    dismantle();
    _library.release();
    Sprite::onDestroy();
}

void BaseScene::eventMenu() {
    if (canLeave())
        GameManager::instance().removeHOScene(this);
}

bool BaseScene::canLeave() const {
    return _state == State::Playing && !GameManager::instance().gameLoader();
}

void BaseScene::loadLibrary(const std::string& name, std::function<void()> whenReady) {
    // Listening starts before the load is asked for, so that a failure raised at once is heard as
    // well.
    GraphicsLoader::instance().getLibrary(name)->on(Event::FAILED, this, [this] { abandon("no library"); });
    _library.load(this, name, std::move(whenReady));
}

void BaseScene::abandon(std::string_view reason) {
    log::debug(4, "Scene {} cannot be played: {}", SceneTable::dataName(_gameType, _mapId, _sceneId), reason);
    // Later, because the switch that asked for this scene may still be under way.
    after(this, 0, &BaseScene::returnToMap);
}

void BaseScene::returnToMap() {
    // Destroying runs `dismantle`, so a scene given up half built still gets `saveGame` and
    // `deactivate`. Overrides of both must cope with parts that were never made.
    destroy();
    GameManager::instance().removeLoader();
    GameManager::instance().addAdventureScene(AdventureSceneManager::instance().getMap(_mapId, _gameType));
}

Xml BaseScene::loadResumeFile() const {
    return DataManager::fileExists(_file) ? DataManager::loadXML(_file) : Xml();
}

void BaseScene::deleteResumeFile() const {
    if (!app().files().remove(_file))
        log::debug(4, "{}", app().files().lastError());
}

void BaseScene::prepareResults(std::function<void()> whenReady) {
    _resultsLibrary.load(this, HOStatsWindow::LIBRARY, std::move(whenReady));
}

void BaseScene::showStatsWindow(const SceneResult& result, bool lendPanel) {
    const Ref<HOStatsWindow> window = make<HOStatsWindow>(stage().stageWidth(), stage().stageHeight(), result, this);
    // The window keeps this listener, so it is there whenever the listener runs.
    window->on(HOStatsWindow::CREATED, this,
               [this, shown = window.get(), lendPanel] { updateStats(*shown, lendPanel); });
    queuePopup(window);
}

void BaseScene::updateStats(HOStatsWindow& window, bool lendPanel) {
    // Dropping the listener first means the reward is paid once, even if the window raises CREATED
    // again.
    window.removeListeners(this);
    // The file goes before the payment, so that a stop between the two does not leave a play that
    // could be resumed and paid a second time.
    deleteResumeFile();
    if (lendPanel)
        currentHud()->addPanelToParent(&window);
    currentPlayer()->updateExperience(window.result().experience);
    currentPlayer()->updateGold(window.result().gold);
}

int BaseScene::checkSceneAnchors() const {
    return record().checkSceneAnchors(_mapId, _sceneId, _gameType);
}

int BaseScene::checkSceneAnchorsAmount() const {
    return record().checkSceneAnchorsAmount(_mapId, _sceneId, _gameType);
}

int BaseScene::checkLastSceneAnchors() const {
    return record().checkLastSceneAnchors(_mapId, _sceneId, _gameType);
}

int BaseScene::checkScenePoint() const {
    return record().checkScenePoint(_mapId, _sceneId, _gameType);
}

void BaseScene::updateSceneStats(int points, int nextAnchor) {
    record().updateSceneStats(_mapId, _sceneId, points, nextAnchor, _gameType);
}

int BaseScene::checkSceneEnergyCost() const {
    return record().checkSceneEnergyCost(_mapId, _sceneId, _gameType);
}

double BaseScene::checkSceneAward() const {
    return record().checkSceneAward(_mapId, _sceneId, _gameType);
}

int BaseScene::checkSceneXpReward() const {
    return record().checkSceneXpReward(_mapId, _sceneId, _gameType);
}

int BaseScene::checkSceneHighScore() const {
    return record().checkSceneHightScore(_mapId, _sceneId, _gameType);
}

bool BaseScene::checkAndUpdateSceneHighScore(int score) {
    return record().checkAndUpdateSceneHightScore(_mapId, _sceneId, score, _gameType);
}

std::string BaseScene::checkUniqueValueScene(std::string_view name) const {
    return record().checkUniqueValueScene(_mapId, _sceneId, name, _gameType);
}

void BaseScene::changeUniqueValueScene(std::string_view name, std::string_view value) {
    record().changeUniqueValueScene(_mapId, _sceneId, name, value, _gameType);
}

} // namespace game
